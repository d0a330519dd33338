/*
 * Checks the program's texts: their English defaults, their replacement by a translation, and the
 * messages, small dialogs and file names built from them. The accessors in core look a text up
 * when they are called, so installing a translator changes what they return from then on. Tests
 * that need German install a small translator for their own scope; the others count on none being
 * installed. Expected values are often built from the same accessors, so such rows check how a
 * message is put together and not its wording.
 */
#include <QTranslator>

#include "common/TestMain.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"

using namespace core;
using core::TextLanguage;

namespace {

// Answers a fixed set of (context, constant name) keys, as a translation catalogue would; every
// other text falls back to its English default.
class KeyedTranslator : public QTranslator
{
public:
    explicit KeyedTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {
    }

    // The key is the context, a dot and the disambiguation, which carries the constant's name; the
    // English source text is ignored. For a key not in the map the result is a null QString, which
    // Qt takes as "not translated" and answers with the source text.
    QString translate(const char *context, const char *, const char *disambiguation,
                      int) const override
    {
        return m_texts.value(QLatin1String(context) + u'.' + QLatin1String(disambiguation));
    }
    // A QTranslator that has loaded no file counts as empty. This one keeps its texts in a map
    // instead, so it has to say that it has some.
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_texts;
};

// Installs a translator for one test and removes it again, also when the test fails.
class ScopedTranslator
{
public:
    explicit ScopedTranslator(QHash<QString, QString> texts)
        : m_translator(std::move(texts))
    {
        // Qt keeps only the pointer, so the translator is a member and lives as long as it is
        // installed.
        QCoreApplication::installTranslator(&m_translator);
    }
    // A failing QCOMPARE returns from the test function at once. Removal in the destructor happens
    // on that way out too, so German texts do not leak into the next test.
    ~ScopedTranslator() { QCoreApplication::removeTranslator(&m_translator); }

private:
    // Holds the texts and is what Qt calls during the scope's life.
    KeyedTranslator m_translator;
};

} // namespace

class TestTexts : public QObject
{
    Q_OBJECT

private slots:
    void englishDefaultsKeepTheirCharacters();
    void translationsAreKeyedByConstantName();
    void composedMessages_data();
    void composedMessages();
    void placeholders_data();
    void placeholders();
    void tokensIgnoreLetterCase();
    void smallSheet_data();
    void smallSheet();
    void resetSheetNamesItsSize_data();
    void resetSheetNamesItsSize();
    void fileNames_data();
    void fileNames();
    void languageWord_data();
    void languageWord();
    void germanTextsChooseGermanCopyName();
};

void TestTexts::englishDefaultsKeepTheirCharacters()
{
    // Non-ASCII characters and access-key marks must come through the translation lookup intact.
    QCOMPARE(core::BrowseText(), QStringLiteral(u"Browse\u2026"));
    // The "&" marks the access key and is part of the text that the accessor returns.
    QCOMPARE(core::FileMenuText(), QStringLiteral("&File"));
    QCOMPARE(core::AddGameShortText(), QStringLiteral(u"Add Game\u2026"));
    // English texts quote as English does.
    QVERIFY(core::VadiConfFldrDescrText().contains(QStringLiteral("'dosbox-SVN-Vadi.conf'")));
    // The language word is itself one of the translatable texts, so a catalogue names its own
    // language by translating it.
    QCOMPARE(core::mvlanguage(), QStringLiteral("english"));
}

void TestTexts::translationsAreKeyedByConstantName()
{
    // Two constants with the same English text keep their own translations.
    ScopedTranslator german({{"Languages.EditMenuText", "&Bearbeiten"},
                             {"Languages.EditMenuShortText", "&Bearb."},
                             {"FileTypeTexts.FileTypeMvGameslistText_x86", "Liste x86"}});
    // Both constants read the same in English, so a lookup by source text alone could not tell
    // them apart. The name in the disambiguation does.
    QCOMPARE(core::EditMenuText(), QStringLiteral("&Bearbeiten"));
    QCOMPARE(core::EditMenuShortText(), QStringLiteral("&Bearb."));
    QCOMPARE(core::FileTypeMvGameslistText_x86(), QStringLiteral("Liste x86"));
    // This constant is not in the map and falls back to English, although its x86 counterpart is
    // translated.
    QCOMPARE(core::FileTypeMvGameslistText_x64(), QStringLiteral("Morvalinth User's Games list"));
    QCOMPARE(core::CancelText(), QStringLiteral("Cancel"));
}

// The messages are composed while the table is built, with no translator installed, and stored as
// finished texts.
void TestTexts::composedMessages_data()
{
    QTest::addColumn<QString>("composed");
    QTest::addColumn<QStringList>("lines");

    using namespace core;
    QTest::newRow("null object") << errorMessage(FailureKind::NullObject, "app.ReadPrefs80")
                                 << QStringList {Fehlermeldungtext(),
                                                 "Subprogram: 'app.ReadPrefs80'"};
    QTest::newRow("out of bounds")
        << errorMessage(FailureKind::OutOfBounds, "app.Close")
        << QStringList {BoundsFehlermeldungText(), "Subprogram: 'app.Close'"};
    // An empty line separates the title from the two sentences, so the title is followed by two
    // line breaks.
    QTest::newRow("newer games list")
        << newerGameslistMessage()
        << QStringList {NewerGameslistTitle(), "", NewerGameslist1Text(), NewerGameslist2Text()};
    // Without a title the brackets and the blank before them disappear too, instead of leaving
    // "Game info ()".
    QTest::newRow("game info, no title") << gameInfoMenuText("") << QStringList {"Game info\u2026"};
    QTest::newRow("game info, title")
        << gameInfoMenuText("Doom") << QStringList {"Game info (Doom)\u2026"};
    // The flag decides, not the title: with an empty list "Doom" is ignored and the short caption
    // is used.
    QTest::newRow("tolbrek, empty list")
        << dbinfMenuText("Doom", false) << QStringList {"Run DB-INFO.BAT"};
    QTest::newRow("tolbrek, list with rows")
        << dbinfMenuText("Doom", true)
        << QStringList {"Run DB-INFO.BAT with the settings of 'Doom'"};
    QTest::newRow("show emulator, named")
        << openDbInFinderText("DOSBox-X")
        << QStringList {replacePlaceholder(OpenDbInFinderText(), u"#CurrentDosbName", "DOSBox-X")};
    // An empty emulator name falls back to "DOSBox", so the caption never shows a gap where the
    // name belongs.
    QTest::newRow("show emulator, unnamed")
        << openDbInFinderText("")
        << QStringList {replacePlaceholder(OpenDbInFinderText(), u"#CurrentDosbName", "DOSBox")};
    QTest::newRow("remove menu item") << delEntryText("Doom") << QStringList {"Remove Doom\u2026"};
    QTest::newRow("folder not found") << folderNotFoundMessage("/home/x/GAMES")
                                      << QStringList {"Can't find the folder '/home/x/GAMES'."};
    QTest::newRow("folder not opened") << folderCouldNotBeOpenedMessage("mapper")
                                       << QStringList {"The folder 'mapper' could not be opened."};
    // The caller passes the home folder; the message adds "/.dosbox" to it.
    QTest::newRow("vadi folder not found")
        << vadiConfFolderNotFoundMessage("/home/anna")
        << QStringList {"Can't find the folder '/home/anna/.dosbox'."};
}

void TestTexts::composedMessages()
{
    QFETCH(QString, composed);
    QFETCH(QStringList, lines);
    // Splitting keeps empty parts, so a missing or extra line break changes the number of lines
    // and is noticed.
    QCOMPARE(composed.split(lineBreak), lines);
}

// One call replaces the first occurrence of one placeholder. A text with several placeholders
// needs a call for each.
void TestTexts::placeholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("caseSensitive");

    QTest::newRow("replaced") << "Run '#GameTitle'"
                              << "#GameTitle"
                              << "Doom"
                              << "Run 'Doom'" << false;
    QTest::newRow("letter case ignored") << "Run '#gametitle'"
                                         << "#GameTitle"
                                         << "Doom"
                                         << "Run 'Doom'" << false;
    // Only the first "#A" is replaced; the second stays for another call.
    QTest::newRow("first occurrence only") << "#A and #A"
                                           << "#A"
                                           << "x"
                                           << "x and #A" << false;
    // A placeholder that does not occur changes nothing, and the other one in the text is left for
    // its own call.
    QTest::newRow("absent placeholder stays") << "Run '#GameTitle'"
                                              << "#FldrName"
                                              << "x"
                                              << "Run '#GameTitle'" << false;
    // The inserted value is not searched again. Otherwise a folder that happens to be named like
    // the placeholder would be replaced over and over.
    QTest::newRow("value holding the placeholder") << "#FldrName!"
                                                   << "#FldrName"
                                                   << "#FldrName"
                                                   << "#FldrName!" << false;
    QTest::newRow("empty value") << "Remove #GameTitle?"
                                 << "#GameTitle"
                                 << ""
                                 << "Remove ?" << false;
    // A drive's letter is no "#Word": it keeps its case, and the "t:" of "Text:" is none of it.
    QTest::newRow("letter case kept where asked") << "Text: T:/ULTRASND"
                                                  << "T:"
                                                  << "E:"
                                                  << "Text: E:/ULTRASND" << true;
    // With letter case respected, neither the "t:" at the end of "Text:" nor the drive "t:"
    // matches "T:", so the text is unchanged.
    QTest::newRow("letter case kept, absent") << "Text: t:/ULTRASND"
                                              << "T:"
                                              << "E:"
                                              << "Text: t:/ULTRASND" << true;
}

void TestTexts::placeholders()
{
    QFETCH(QString, text);
    QFETCH(QString, placeholder);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QFETCH(bool, caseSensitive);
    QCOMPARE(replacePlaceholder(text, placeholder, value,
                                caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive),
             expected);
}

// The stored word is put in capitals to show that isToken() ignores letter case. The second check
// makes sure that it still tells two different words apart.
void TestTexts::tokensIgnoreLetterCase()
{
    const QString stored = core::TabPnlMemText().toUpper();
    QVERIFY(isToken(stored, core::TabPnlMemText()));
    QVERIFY(!isToken(stored, core::TabPnlSndText()));
}

// A small dialog is chosen by a token, which is one of the program's own texts. Which text serves
// differs: the title for the running emulator, the menu item for the window size, the description
// for the configuration folder. In rows that are not known the remaining columns are only fillers.
void TestTexts::smallSheet_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("showCancel");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<bool>("reportsAnswer");

    using namespace core;
    QTest::newRow("still running")
        << DosbisCurrentlyRunningTitleText() << true << DosbisCurrentlyRunningTitleText()
        << DosbisCurrentlyRunningDescrText() << true << core::FileQuitText() << true;
    // The token may come in other letter case, but the heading is the constant as written and not
    // an echo of the token.
    QTest::newRow("still running, other case")
        << DosbisCurrentlyRunningTitleText().toLower() << true << DosbisCurrentlyRunningTitleText()
        << DosbisCurrentlyRunningDescrText() << true << core::FileQuitText() << true;
    QTest::newRow("window size") << core::FileResetWndwSizeText() << true
                                 << core::ResetWndwSizeTitleText() << core::ResetWndwSizeDescrText()
                                 << true << "OK" << true;
    // A mere notice: it has no Cancel button and reports no answer, and its button reads "OK".
    QTest::newRow("vadi folder") << VadiConfFldrDescrText() << true << VadiConfFldrTitleText()
                                 << VadiConfFldrDescrText() << false << "OK" << false;
    QTest::newRow("boxer") << DbCantExecuteTitleText() << true << DbCantExecuteTitleText()
                           << DbCantExecuteDescrText() << false << "OK" << false;
    // The heading of a sheet is not its token.
    QTest::newRow("vadi heading is no token") << VadiConfFldrTitleText() << false << ""
                                              << "" << false << "" << false;
    QTest::newRow("empty") << "" << false << ""
                           << "" << false << "" << false;
    QTest::newRow("other message") << "Disk full" << false << ""
                                   << "" << false << "" << false;
}

void TestTexts::smallSheet()
{
    QFETCH(QString, token);
    QFETCH(bool, known);
    const auto sheet = smallSheetFor(token);
    // An unknown token gives an empty optional. The test has to leave here, since reading the
    // sheet behind an empty optional is undefined.
    QCOMPARE(sheet.has_value(), known);
    if (!known)
        return;
    QFETCH(QString, heading);
    QFETCH(QString, text);
    QFETCH(bool, showCancel);
    QFETCH(QString, confirm);
    QFETCH(bool, reportsAnswer);
    QCOMPARE(sheet->heading, heading);
    QCOMPARE(sheet->text, text);
    QCOMPARE(sheet->showCancel, showCancel);
    // The caption of the Cancel button is filled in even for sheets that do not show the button.
    QCOMPARE(sheet->cancelCaption, core::CancelText());
    QCOMPARE(sheet->confirmCaption, confirm);
    QCOMPARE(sheet->reportsAnswer, reportsAnswer);
}

// The window-size question names the size the window gets: the initial size in the program's
// own words, a larger one as it is.
void TestTexts::resetSheetNamesItsSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("named");
    QTest::newRow("initial size") << 860 << 480 << "860 x 480";
    QTest::newRow("wider for the lists") << 884 << 480 << "884 x 480";
    QTest::newRow("taller") << 860 << 512 << "860 x 512";
}

void TestTexts::resetSheetNamesItsSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, named);
    const SmallSheetContent sheet = resetWindowSizeSheet(width, height);
    QCOMPARE(sheet.heading, core::ResetWndwSizeTitleText());
    // Prints the whole sheet text on failure, since a bare "false" would not show which size it
    // named.
    QVERIFY2(sheet.text.contains(named), qPrintable(sheet.text));
    // Placeholders begin with "#", so one that was left unreplaced would show up here.
    QVERIFY(!sheet.text.contains(QLatin1Char('#')));
    // A larger window must not be announced together with the initial size. The row for 860 x 480
    // is left out, because there the two are the same.
    if (named != QLatin1String("860 x 480"))
        QVERIFY(!sheet.text.contains(QLatin1String("860 x 480")));
    // The sheet built from a size and the one found by its token ask the same question, so their
    // confirm captions have to agree.
    QCOMPARE(sheet.confirmCaption, smallSheetFor(core::FileResetWndwSizeText())->confirmCaption);
    QVERIFY(sheet.showCancel && sheet.reportsAnswer);
}

// An empty refusal means that the item is accepted. Endings are compared without regard to letter
// case, as "Notes.PAGES" shows, and application bundles get a message of their own.
void TestTexts::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("exe") << "GAME.EXE"
                         << "";
    QTest::newRow("com") << "cmd.Com"
                         << "";
    QTest::newRow("bat") << "start.bat"
                         << "";
    QTest::newRow("text") << "readme.txt"
                          << "";
    QTest::newRow("suffix only in the middle") << "game.exe.txt"
                                               << "";
    QTest::newRow("iwork") << "Notes.PAGES" << core::CantHandleiWorkFilesText();
    QTest::newRow("keynote") << "talk.key" << core::CantHandleiWorkFilesText();
    QTest::newRow("bundle") << "DOSBox.app" << core::CantHandleAppFilesText();
}

void TestTexts::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    QCOMPARE(unsupportedItemMessage(name), refusal);
}

// Two things depend on the word: the language, and the name given to a copy of the games list in
// the current and the previous format. English puts " Copy" behind the name, German puts "Kopie
// von " in front, and the formats differ in base name and suffix.
void TestTexts::languageWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<TextLanguage>("language");
    QTest::addColumn<QString>("copyName");
    QTest::addColumn<QString>("previousCopyName");

    QTest::newRow("english") << "english" << TextLanguage::English
                             << "User's Games8 Copy.MvGamesX64"
                             << "User's Games Copy.mv_games_x64";
    QTest::newRow("deutsch") << "deutsch" << TextLanguage::German
                             << "Kopie von User's Games8.MvGamesX64"
                             << "Kopie von User's Games.mv_games_x64";
    QTest::newRow("letter case") << "Deutsch" << TextLanguage::German
                                 << "Kopie von User's Games8.MvGamesX64"
                                 << "Kopie von User's Games.mv_games_x64";
    // A third language is neither; it names copies as English does.
    QTest::newRow("third language")
        << "francais" << TextLanguage::Other << "User's Games8 Copy.MvGamesX64"
        << "User's Games Copy.mv_games_x64";
    // An empty word counts as Other and not as English, though the copy is named the same way.
    QTest::newRow("empty") << "" << TextLanguage::Other << "User's Games8 Copy.MvGamesX64"
                           << "User's Games Copy.mv_games_x64";
}

void TestTexts::languageWord()
{
    QFETCH(QString, word);
    QFETCH(TextLanguage, language);
    QFETCH(QString, copyName);
    QFETCH(QString, previousCopyName);
    // The word is passed in directly, so these rows need no translator; the form without an
    // argument is tested below.
    QCOMPARE(core::textLanguage(word), language);
    QCOMPARE(gamesListCopyName(GamesListFormat::Current, language), copyName);
    QCOMPARE(gamesListCopyName(GamesListFormat::Previous, language), previousCopyName);
}

void TestTexts::germanTextsChooseGermanCopyName()
{
    // Checked before the translator is installed, so that the later change to German is known to
    // come from it. It also shows that the language is asked for anew and not remembered from the
    // first call.
    QCOMPARE(core::textLanguage(), TextLanguage::English);
    // One translated text is enough, because the language is read from the word "deutsch" and not
    // guessed from the other texts.
    ScopedTranslator german({{"MorvalinthTexts.mvlanguage", "deutsch"}});
    QCOMPARE(core::textLanguage(), TextLanguage::German);
    QCOMPARE(gamesListCopyName(GamesListFormat::Current, core::textLanguage()),
             QStringLiteral("Kopie von User's Games8.MvGamesX64"));
}

MV_TEST_MAIN(TestTexts)
#include "tst_texts.moc"
