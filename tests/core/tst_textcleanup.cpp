/*
 * Checks the functions that clean paths, names and captions before they are stored or shown, by
 * comparing their results with tables of expected texts. A function ending in _data builds a
 * table, and the slot of the same name without that ending is run once for each row and reads the
 * row's values by column name. The platform is not asked for: whether paths are volume-relative,
 * and which folder is the home, are passed as arguments, so macOS and Linux rows run on either
 * system. Four of the tests also feed the result back in, because a cleaned text has to stay as it
 * is on a second pass.
 */
#include <QTest>

#include "common/TestMain.h"
#include "core/TextCleanup.h"
#include "platform/PathForms.h"

using namespace core;

// Qt Test finds the tests through the private slots and pairs a slot with its table by name alone,
// so both have to be renamed together. The class is declared in a .cpp file, which is why the
// generated .moc file is included at the end; without it the meta-object would be undefined.
class TestPathStrings : public QObject
{
    Q_OBJECT

private slots:
    void doubledSlashes_data();
    void doubledSlashes();
    void doubledVolumes_data();
    void doubledVolumes();
    void slashBeforeTilde_data();
    void slashBeforeTilde();
    void singleLineText_data();
    void singleLineText();
    void shownNames_data();
    void shownNames();
    void openedWindowTitle_data();
    void openedWindowTitle();
    void fullPath_data();
    void fullPath();
    void ownerHome_data();
    void ownerHome();
    void dosAscii_data();
    void dosAscii();
};

// A run of slashes of any length becomes one slash wherever it stands, at the start as well:
// "///Games" gives "/Games". A slash at the end is reduced to one but not removed, so "/a/b//"
// gives "/a/b/".
void TestPathStrings::doubledSlashes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cleaned");

    QTest::newRow("two doubles") << "/Users/x//Games//Doom"
                                 << "/Users/x/Games/Doom";
    QTest::newRow("three at the start") << "///Games"
                                        << "/Games";
    QTest::newRow("four inside") << "a////b"
                                 << "a/b";
    QTest::newRow("none") << "/home/ann/Games"
                          << "/home/ann/Games";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("after the tilde") << "~//Library/x"
                                     << "~/Library/x";
    QTest::newRow("trailing slash kept") << "/a/b/"
                                         << "/a/b/";
    QTest::newRow("trailing doubled") << "/a/b//"
                                      << "/a/b/";
    QTest::newRow("only slashes") << "////"
                                  << "/";
    // With the C++ escapes resolved, both sides hold two backslashes. Only forward slashes are
    // collapsed; DOS separators pass through untouched.
    QTest::newRow("backslashes untouched") << "C:\\\\GAMES"
                                           << "C:\\\\GAMES";
    // The two blanks in "DOS  Games" have to survive, since they are part of a folder's name; only
    // the doubled slash behind them shrinks.
    QTest::newRow("blanks and letters kept") << "/home/ann/DOS  Games//Übung"
                                             << "/home/ann/DOS  Games/Übung";
}

void TestPathStrings::doubledSlashes()
{
    QFETCH(QString, path);
    QFETCH(QString, cleaned);
    QCOMPARE(core::collapseSlashes(path), cleaned);
    // Cleaning is complete in one call.
    QCOMPARE(core::collapseSlashes(cleaned), cleaned);
}

// One "Volumes" is dropped when the path starts with two such folders in a row and volumeRelative
// is true. With false the path is returned as it came, because on Linux a folder may really be
// named like that.
void TestPathStrings::doubledVolumes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("volumeRelative");
    QTest::addColumn<QString>("cleaned");

    QTest::newRow("doubled prefix")
        << "/Volumes/Volumes/Disk/Games" << true << "/Volumes/Disk/Games";
    QTest::newRow("doubled prefix, Linux")
        << "/Volumes/Volumes/Disk/Games" << false << "/Volumes/Volumes/Disk/Games";
    // A single call removes a single folder, so three become two and a further call would remove
    // one more. That is why doubledVolumes() does not repeat the call on its result, as the slash
    // test does.
    QTest::newRow("tripled loses one")
        << "/Volumes/Volumes/Volumes/x" << true << "/Volumes/Volumes/x";
    QTest::newRow("no leading slash") << "Volumes/Volumes/x" << true << "Volumes/Volumes/x";
    // The comparison ignores letter case, but the folder that remains is spelled "/Volumes"
    // whatever the input used.
    QTest::newRow("letter case") << "/volumes/VOLUMES/x" << true << "/Volumes/x";
    QTest::newRow("only the pair") << "/Volumes/Volumes" << true << "/Volumes";
    // The pair counts only at the very start of the path. Here the path starts with "/Users", so
    // even three "Volumes" folders in a row are left alone.
    QTest::newRow("Volumes inside a name") << "/Users/a/MyVolumes/Volumes/Volumes/Volumes" << true
                                           << "/Users/a/MyVolumes/Volumes/Volumes/Volumes";
    // The second folder must be "Volumes" as a whole name. A plain prefix comparison would take
    // "VolumesArchive" for a second "Volumes" and damage the path.
    QTest::newRow("longer folder name")
        << "/Volumes/VolumesArchive/x" << true << "/Volumes/VolumesArchive/x";
    QTest::newRow("further in the path")
        << "/Volumes/Data/Volumes/Volumes" << true << "/Volumes/Data/Volumes/Volumes";
    QTest::newRow("Linux folder named Volumes")
        << "/home/ann/Volumes/Volumes" << false << "/home/ann/Volumes/Volumes";
    QTest::newRow("empty") << "" << true << "";
}

void TestPathStrings::doubledVolumes()
{
    QFETCH(QString, path);
    QFETCH(bool, volumeRelative);
    QFETCH(QString, cleaned);
    QCOMPARE(core::removeDoubledVolumes(path, volumeRelative), cleaned);
}

// The leading slash goes only when the first folder is exactly "~". A tilde further in, or one
// that merely begins a longer name, belongs to an ordinary folder and is kept.
void TestPathStrings::slashBeforeTilde_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cleaned");

    QTest::newRow("slash before tilde") << "/~/DOS/Keen"
                                        << "~/DOS/Keen";
    QTest::newRow("folder named tilde further in") << "/~/DOS/~/Keen"
                                                   << "~/DOS/~/Keen";
    QTest::newRow("already home-relative") << "~/DOS"
                                           << "~/DOS";
    QTest::newRow("tilde folder in a full path") << "/home/ann/~/x"
                                                 << "/home/ann/~/x";
    // A bare "/~" does not just lose its slash: the result is "~/", the form with the slash behind
    // the tilde.
    QTest::newRow("home itself") << "/~"
                                 << "~/";
    QTest::newRow("folder starting with tilde") << "/~backup/x"
                                                << "/~backup/x";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPathStrings::slashBeforeTilde()
{
    QFETCH(QString, path);
    QFETCH(QString, cleaned);
    QCOMPARE(core::removeSlashBeforeTilde(path), cleaned);
}

// Two groups of characters are treated differently. Line breaks and tabs become a blank, one for a
// whole run, and breaks at either end of the text vanish. Other control characters are removed
// without leaving a blank.
void TestPathStrings::singleLineText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<bool>("hasControl");

    // The third column is derived, not written out: a text holds a control character exactly when
    // cleaning changes it. This ties hasControlCharacter() to toSingleLine(), so a character added
    // to one has to be added to the other.
    auto row = [](const char *name, const QString &text, const QString &cleaned) {
        QTest::newRow(name) << text << cleaned << (text != cleaned);
    };
    // QString() is null, and a null and an empty QString compare as equal, so this row does not
    // fix which of the two is returned.
    row("empty", QString(), QString());
    row("only a carriage return", QStringLiteral("\r"), QString());
    row("trailing carriage return", QStringLiteral("Keen\r"), QStringLiteral("Keen"));
    row("trailing Windows line end", QStringLiteral("Keen\r\n"), QStringLiteral("Keen"));
    row("leading line feed", QStringLiteral("\nKeen"), QStringLiteral("Keen"));
    row("carriage return inside", QStringLiteral("Ke\ren"), QStringLiteral("Ke en"));
    row("carriage return and vertical tab", QStringLiteral("a\r\vb"), QStringLiteral("a b"));
    row("two carriage returns", QStringLiteral("a\r\rb"), QStringLiteral("a b"));
    row("vertical tab then carriage return", QStringLiteral("a\v\rb"), QStringLiteral("a b"));
    row("line feed", QStringLiteral("first\nsecond"), QStringLiteral("first second"));
    row("Windows line end", QStringLiteral("first\r\nsecond"), QStringLiteral("first second"));
    // The blank in front of the line feed is text and not part of the break. It stays, and the
    // break adds its own blank, which makes two.
    row("blank before a line end stays", QStringLiteral("a \nb"), QStringLiteral("a  b"));
    row("tab", QStringLiteral("a\tb"), QStringLiteral("a b"));
    row("form feed and escape", QStringLiteral("a\fb\x1b"), QStringLiteral("a b"));
    // Only the escape character itself goes. The "[1m" behind it is printable text and stays,
    // since terminal sequences are not parsed.
    row("escape inside a word", QStringLiteral("a\x1b[1mb"), QStringLiteral("a[1mb"));
    // The bell is removed without a replacement, so the blanks on both sides of it meet. In the
    // literal, the blank after \x07 also ends the hex escape, which would otherwise swallow the
    // "be" of "bell".
    row("bell between blanks", QStringLiteral("echo \x07 bell"), QStringLiteral("echo  bell"));
    // A control character between two breaks does not split the run: line feed, U+0001 and line
    // feed give one blank, not two.
    row("control inside a run of breaks", QStringLiteral("a\n\x01\nb"), QStringLiteral("a b"));
    // The NUL is an ordinary character inside the QString, so the cleaner has to go by the
    // string's length and not stop there.
    row("NUL", QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")), QStringLiteral("ab"));
    row("DEL", QStringLiteral("a\x7f"), QStringLiteral("a"));
    // U+0085 lies in the C1 range but means a line end, so it turns into a blank, while its
    // neighbours in the next row vanish.
    row("next line (C1)", QString::fromUtf16(u"a\u0085b"), QStringLiteral("a b"));
    // U+0080 and U+009F are the two ends of the C1 range, so both limits of the check are covered.
    row("other C1 controls", QString::fromUtf16(u"\u0080a\u009bb\u009f"), QStringLiteral("ab"));
    // U+2028 and U+2029 are not control characters in Unicode's classes. They break a line all the
    // same, so hasControlCharacter() has to report them too.
    row("line and paragraph separators", QString::fromUtf16(u"a\u2028b\u2029c"),
        QStringLiteral("a b c"));
    // U+00A0 directly follows the C1 range. It has to stay a no-break space, neither removed nor
    // turned into a plain blank.
    row("first printable after C1", QString::fromUtf16(u"\u00a0\u00e9"),
        QString::fromUtf16(u"\u00a0\u00e9"));
    // The emoji takes two UTF-16 units. Neither half may be mistaken for a control character.
    row("letters of other scripts", QString::fromUtf16(u"Übung Größe ñ 日本語 🎮"),
        QString::fromUtf16(u"Übung Größe ñ 日本語 🎮"));
    row("slashes and tildes are text here", QStringLiteral("C:\\DOS //x ~/ "),
        QStringLiteral("C:\\DOS //x ~/ "));
}

void TestPathStrings::singleLineText()
{
    QFETCH(QString, text);
    QFETCH(QString, cleaned);
    QFETCH(bool, hasControl);
    QCOMPARE(core::toSingleLine(text), cleaned);
    QCOMPARE(core::hasControlCharacter(text), hasControl);
    // Cleaning is done once: the cleaned text is clean and passes through unchanged.
    QVERIFY(!core::hasControlCharacter(cleaned));
    QCOMPARE(core::toSingleLine(cleaned), cleaned);
}

// Characters that are invisible or change the reading direction are spelled out as "<U+XXXX>", so
// that a name cannot look like another one. Letters, blanks and the joiners that scripts need are
// left alone.
void TestPathStrings::shownNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // The expected text is read up to its terminating zero, so it cannot hold a NUL itself. The
    // name is passed as a QString because one row does need a NUL in it.
    const auto row = [](const char *what, const QString &name, const char16_t *shown) {
        QTest::newRow(what) << name << QString::fromUtf16(shown);
    };
    row("override", QString::fromUtf16(u"a\u202Eb"), u"a<U+202E>b");
    row("every isolate", QString::fromUtf16(u"\u2066\u2067\u2068\u2069"),
        u"<U+2066><U+2067><U+2068><U+2069>");
    row("marks", QString::fromUtf16(u"\u200E\u200F\u061C"), u"<U+200E><U+200F><U+061C>");
    row("invisible operators", QString::fromUtf16(u"a\u2061\u2064b"), u"a<U+2061><U+2064>b");
    // NUL and, in the next row, DEL have visible symbols of their own, U+2400 and U+2421, and are
    // shown with these instead of the code in angle brackets.
    row("NUL", QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")), u"a\u2400b");
    row("DEL", QStringLiteral("a\x7f"), u"a\u2421");
    row("C1", QString::fromUtf16(u"\u009b1m"), u"<U+009B>1m");
    row("mongolian vowel separator", QString::fromUtf16(u"a\u180Eb"), u"a<U+180E>b");
    // The joiner U+200D sits right beside the marks U+200E and U+200F, which are spelled out. It
    // must not be caught with them: it shapes the Devanagari letters and binds the two emoji into
    // one picture.
    row("joiners of scripts stay",
        QString::fromUtf16(u"\u0915\u094D\u200D\u0937 \U0001F469\u200D\U0001F4BB"),
        u"\u0915\u094D\u200D\u0937 \U0001F469\u200D\U0001F4BB");
    // A tag character takes two UTF-16 units but is shown as one code with five digits. The halves
    // have to be joined before the character is judged.
    row("tags beyond U+FFFF", QString::fromUtf16(u"README\U000E0041\U000E007F.TXT"),
        u"README<U+E0041><U+E007F>.TXT");
    // The black flag, the tags U+E0067 and U+E0062 and the closing U+E007F form one picture and
    // stay. U+E0041 comes after the closing tag, belongs to no flag and is spelled out.
    row("a region's flag stays, a tag after it does not",
        QString::fromUtf16(u"\U0001F3F4\U000E0067\U000E0062\U000E007F\U000E0041\U0001F600"),
        u"\U0001F3F4\U000E0067\U000E0062\U000E007F<U+E0041>\U0001F600");
    // A Hebrew letter is written from right to left by nature and needs no warning; only the
    // invisible direction marks are spelled out.
    row("letters and blanks stay", QString::fromUtf16(u"Spiel f\u00FCr \u05D0 \u00A0x"),
        u"Spiel f\u00FCr \u05D0 \u00A0x");
}

void TestPathStrings::shownNames()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(core::shownName(name), shown);
    // A shown name hides nothing more: showing it again changes nothing.
    QCOMPARE(core::shownName(shown), shown);
}

// A window opened from a menu item takes its title from the item's caption, without the access-key
// mark and without the ellipsis at the end, written as one character or as three dots.
void TestPathStrings::openedWindowTitle_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::newRow("access key and ellipsis")
        << QString::fromUtf8("&Edit game parameters…") << "Edit game parameters";
    QTest::newRow("three dots") << "Remove #GameTitle..."
                                << "Remove #GameTitle";
    // In a caption "&&" stands for one literal ampersand. Deleting each "&" would lose it; the
    // title has to read "Save & restore".
    QTest::newRow("doubled ampersand stays one")
        << QString::fromUtf8("Save && restore…") << "Save & restore";
    QTest::newRow("an ellipsis inside stays")
        << QString::fromUtf8("A… B") << QString::fromUtf8("A… B");
    QTest::newRow("no ellipsis") << "Game info"
                                 << "Game info";
}

void TestPathStrings::openedWindowTitle()
{
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QCOMPARE(core::titleOfOpenedWindow(caption), title);
}

// Turns a stored path into one the system can open. A leading "~" becomes the home folder on both
// platforms. With volumeRelative, a path gets "/Volumes" in front unless it already starts with a
// folder such as Users, Volumes or Applications.
void TestPathStrings::fullPath_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("volumeRelative");
    QTest::addColumn<QString>("full");

    const QString home = QStringLiteral("/home/ann");
    QTest::newRow("home-relative")
        << "~/Library/DOSBox/german.lng" << false << home + "/Library/DOSBox/german.lng";
    QTest::newRow("home-relative, macOS")
        << "~/Library/DOSBox/german.lng" << true << home + "/Library/DOSBox/german.lng";
    QTest::newRow("home itself") << "~" << false << home;
    QTest::newRow("Linux full path") << "/Data/lang/german.lng" << false << "/Data/lang/german.lng";
    QTest::newRow("volume-relative on macOS")
        << "/Data/lang/german.lng" << true << "/Volumes/Data/lang/german.lng";
    QTest::newRow("volume-relative without slash") << "Data/x" << true << "/Volumes/Data/x";
    // "users" is recognised in lower case, and the path keeps its own spelling.
    QTest::newRow("users in lower case")
        << "/users/ann/german.lng" << true << "/users/ann/german.lng";
    QTest::newRow("already on a volume") << "/Volumes/Data/x" << true << "/Volumes/Data/x";
    QTest::newRow("applications") << "/Applications/DOSBox.app" << true
                                  << "/Applications/DOSBox.app";
    // The first folder is compared as a whole name, so "VolumesData" is taken as a disk's name and
    // gets the prefix.
    QTest::newRow("name beginning like Volumes")
        << "/VolumesData/x" << true << "/Volumes/VolumesData/x";
    QTest::newRow("tilde inside") << "/mnt/~/x" << false << "/mnt/~/x";
    QTest::newRow("empty") << "" << true << "";
}

void TestPathStrings::fullPath()
{
    QFETCH(QString, stored);
    QFETCH(bool, volumeRelative);
    QFETCH(QString, full);
    // The home folder is fixed here and has to match the one the table builds its results from.
    // The outcome does not depend on who runs the test.
    QCOMPARE(platform::fullHostPath(stored, QStringLiteral("/home/ann"), volumeRelative), full);
}

// The home part of a path becomes "~" in three shapes: the given home folder, "/Users/" with the
// owner's name, and the same below "/Volumes/" and a disk. Paths of other users are kept in full.
void TestPathStrings::ownerHome_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("stored");

    QTest::newRow("inside the home folder") << "/home/ann/Games"
                                            << "ann"
                                            << "~/Games";
    QTest::newRow("the home folder") << "/home/ann"
                                     << "ann"
                                     << "~/";
    QTest::newRow("home with trailing slash") << "/home/ann/"
                                              << "ann"
                                              << "~/";
    // "/home/anna" begins with the letters of "/home/ann". The match has to end at a slash or at
    // the end of the path, or another user's folder would be shortened.
    QTest::newRow("sibling starting like home") << "/home/anna/Games"
                                                << "ann"
                                                << "/home/anna/Games";
    QTest::newRow("macOS home, other case") << "/Users/Anna/Games"
                                            << "anna"
                                            << "~/Games";
    QTest::newRow("macOS home itself") << "/Users/anna"
                                       << "anna"
                                       << "~/";
    QTest::newRow("longer owner name") << "/Users/annabel/Games"
                                       << "anna"
                                       << "/Users/annabel/Games";
    QTest::newRow("another user") << "/Users/bob/Games"
                                  << "anna"
                                  << "/Users/bob/Games";
    QTest::newRow("home on another volume") << "/Volumes/Work/Users/Anna/Shots"
                                            << "anna"
                                            << "~/Shots";
    QTest::newRow("volume without a home") << "/Volumes/Work/Shots"
                                           << "anna"
                                           << "/Volumes/Work/Shots";
    QTest::newRow("owner's name in a game's name") << "~/Games/Anna Quest"
                                                   << "anna"
                                                   << "~/Games/Anna Quest";
    // A path that starts with "~" is already in its stored form. Folders further in that look like
    // a home are not touched.
    QTest::newRow("home-like folders inside home") << "~/Backups/Users/anna/Shots"
                                                   << "anna"
                                                   << "~/Backups/Users/anna/Shots";
    QTest::newRow("home-like folders elsewhere") << "/Backups/Users/anna/Shots"
                                                 << "anna"
                                                 << "/Backups/Users/anna/Shots";
    // With an empty owner name there is nothing to compare the folder below "/Users" with, so the
    // path stays.
    QTest::newRow("no owner name") << "/Users/anna/Games"
                                   << ""
                                   << "/Users/anna/Games";
    // A list from a Mac holds the owner's name decomposed, as the Mac keeps names; the name of
    // the Linux home is composed.
    QTest::newRow("macOS home of a decomposed owner name")
        << u"/Users/Ju\u0308rgen/Games"_qs << u"j\u00fcrgen"_qs << "~/Games";
    // The reverse of the row above: here the path is composed and the owner's name decomposed.
    // Both sides have to be brought to one form before they are compared.
    QTest::newRow("home on another volume, decomposed owner name")
        << u"/Volumes/Work/Users/J\u00fcrgen/Shots"_qs << u"ju\u0308rgen"_qs << "~/Shots";
    // The names differ in the letter under the two dots, "a" against "u", so this is another user.
    // The path is returned decomposed as it came, without being normalised on the way.
    QTest::newRow("another accented owner")
        << u"/Users/Ja\u0308rgen/Games"_qs << u"j\u00fcrgen"_qs << u"/Users/Ja\u0308rgen/Games"_qs;
    QTest::newRow("empty") << ""
                           << "ann"
                           << "";
}

void TestPathStrings::ownerHome()
{
    QFETCH(QString, path);
    QFETCH(QString, owner);
    QFETCH(QString, stored);
    QCOMPARE(platform::shortenOwnerHome(path, owner, QStringLiteral("/home/ann")), stored);
    // The stored form is final: a second pass changes nothing.
    QCOMPARE(platform::shortenOwnerHome(stored, owner, QStringLiteral("/home/ann")), stored);
}

// The program's own texts as DOS shows them: an accented letter keeps its base letter in either
// form (a decomposed one as a Mac writes it included), what has no ASCII form is one "?".
void TestPathStrings::dosAscii_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dos");
    QTest::newRow("ASCII") << "GUS ready"
                           << "GUS ready";
    QTest::newRow("composed") << u"F\u00fcr \u00c4rger"_qs << "Fur Arger";
    QTest::newRow("decomposed") << u"Fu\u0308r A\u0308rger"_qs << "Fur Arger";
    // Unicode has no single character for "q" with these marks, so composing does not help; the
    // marks have to be dropped one by one.
    QTest::newRow("two marks") << u"q\u0307\u0323"_qs << "q";
    QTest::newRow("quotes and dash") << u"\u201eja\u201c \u2013 nein"_qs << "\"ja\" - nein";
    // Three code points make up one Hangul syllable. The result is one "?", since the question
    // mark stands for a whole character and not for a code point.
    QTest::newRow("Hangul letters") << u"\u1112\u1161\u11ab"_qs << "?";
}

void TestPathStrings::dosAscii()
{
    QFETCH(QString, text);
    QFETCH(QString, dos);
    QCOMPARE(core::toDosAscii(text), dos);
}

MV_TEST_MAIN(TestPathStrings)
#include "tst_textcleanup.moc"
