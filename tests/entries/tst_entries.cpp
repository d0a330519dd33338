// The game entries without a window: profile short names and folders, the "~/" form of stored
// paths, the old ":" form, a game from a DOS program, the clean-up of a removed game's profile
// folder and the reserving, giving back, accepting and removing of slots.

#include <cerrno>
#include <unistd.h>

#include <array>

#include <QDirIterator>
#include <QTest>

#include "common/LetterForms.h"
#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "common/UnseenNames.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/StoredPathForm.h"
#include "data/ArraySizing.h"
#include "data/GamesList7Reader.h"
#include "data/GamesListWriter.h"
#include "emulator/RunCommands.h"
#include "entries/CapturesFolder.h"
#include "entries/GameEntries.h"
#include "entries/HomePaths.h"
#include "entries/ProfileFolder.h"
#include "entries/ProfileNames.h"
#include "entries/ProgramEntry.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "startup/Fixes.h"

using namespace entries;
using mvtest::decomposed;

namespace {

// The blank in front belongs to the mark, so "Keen" becomes "Keen (deactivated)" by plain joining.
// The rows of profileFolders_data and the paths in the tests spell the marked name out, so they
// have to change together with this text.
const QString kMark = QStringLiteral(" (deactivated)");

QString home()
{
    return mvtest::homePath();
}

// The folder is looked up again on each call and not kept, so a test sees the place that holds
// after init() has reset the application's state.
QString configurations()
{
    return emulator::configurationsFolder();
}

// Every file and folder under `root` with its size (folders -1, links "->" their target), so that a
// comparison before and after names any change.
QStringList listing(const QString &root)
{
    // What a line tells is name and size, not content: "keen_000.png 3" stays the same if three
    // other bytes are written. Tests that care about the bytes read them with mvtest::fileBytes.
    QStringList lines;
    // Hidden brings in names such as ".conf", and System brings in links whose target is gone.
    // FollowSymlinks is not given, so a link to a folder is one line and the folder behind it is
    // not walked a second time.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo item(it.next());
        // Names are taken relative to `root`, so listings of the same folder compare equal however
        // its path is written, and a test can cut off a known prefix.
        const QString name = QDir(root).relativeFilePath(item.filePath());
        // The link is asked for first, as isDir() and size() would answer for the target and a
        // link would then look like the folder or file it points to.
        if (item.isSymLink())
            lines << name + QStringLiteral(" -> ") + item.symLinkTarget();
        else
            lines << name + u' ' + QString::number(item.isDir() ? -1 : item.size());
    }
    // The iterator promises no order, so the lines are sorted by character code. A blank comes
    // before "/", hence "Keen (deactivated) -1" stands before "Keen (deactivated)/keen_000.png 3";
    // the expected lists in profileFolders_data are written in this order.
    lines.sort();
    return lines;
}

// Takes the write right away but leaves reading and, for a folder, entering. In such a folder
// files can still be listed and looked at, while making, renaming or deleting an entry is refused,
// which is the failure the tests want to provoke.
void makeReadOnly(const QString &path)
{
    QFile::setPermissions(path,
                          QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther
                              | QFile::ExeOwner | QFile::ExeUser);
}

// Undoes makeReadOnly so that later steps, among them the removal of the Configurations folder in
// init(), can delete what is inside. The path may have been renamed or deleted by then:
// setPermissions() then returns false, and that is ignored.
void makeWritable(const QString &path)
{
    QFile::setPermissions(path,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                              | QFile::WriteUser | QFile::ExeUser);
}

// The clean-up of a removed game's folder as the program runs it once the list on the disk leaves
// the game out: the slot is marked removed and the folder is looked at by its short name.
ProfileCleanup cleanUpRemovedGame(qint64 slot)
{
    // The mark has to be set before the call. While the slot counts as a live game, its own short
    // name would claim the folder and the clean-up would leave it untouched, as the "shared" row
    // of profileFolders shows for a neighbour.
    slotAt(slot).GameHasBeenDeleted = true;
    return cleanUpUnusedProfileFolder(slotAt(slot).ProfilShortname.toString(), kMark);
}

} // namespace

// Qt Test calls the private slots in the order they are declared; a slot ending in _data fills the
// table for the test of the same name, which then runs once for each row. The tests work on the
// one global App and on real files below the test's home folder, so what a test needs beyond
// init() it sets up itself.
class EntriesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and before each row of a table, so no row sees slots or profile
    // folders of the one before. Of the files, just the Configurations folder is emptied here:
    // what a test puts elsewhere under home() may still lie there in the next row, which is why
    // tests compare listings taken before and after.
    void init()
    {
        resetAppForTesting();
        // The count is set first because sizeGameSlots() takes the size of the slot array from it.
        // With 20 games, slots 14 to 20 are the ones the tests use for games of the user, and 21
        // is the next free one.
        App.NumberOfGames = 20;
        data::sizeGameSlots();
        // Starts as "nothing to save", so that a test can tell from the flag turning false that a
        // call changed the list, and from it staying true that it did not.
        App.GamesHasBeenSaved = true;
        App.PathToConfigurations.clear();
        QDir(configurations()).removeRecursively();
        QDir().mkpath(configurations());
    }

    // ---- Short names ----

    void shortNameCandidates_data()
    {
        // The columns are the three fields the name may be made of and the name itself. Where
        // folder, title and program would give different names, the expected one tells which of
        // them was used.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short folder") << "DOOM"
                                      << "Doom"
                                      << "DOOM.EXE"
                                      << "DOOM";
        // Eight letters would be short enough for a name, as MÜNCHEN1 further down shows, yet this
        // folder is passed over. The name comes from the program without its ending: the 4 in
        // KEEN4 is in neither the folder nor the title.
        QTest::newRow("OldGames folder") << "OldGames"
                                         << "Keen"
                                         << "KEEN4.EXE"
                                         << "KEEN4";
        QTest::newRow("dosgames folder") << "dosgames"
                                         << "Keen"
                                         << "KEEN4.EXE"
                                         << "KEEN4";
        // The folder has 14 characters and is too long to be the name, so the title is used with
        // its blanks taken out; the one-letter program is not.
        QTest::newRow("long folder") << "Commander Keen"
                                     << "Commander Keen 4"
                                     << "K.EXE"
                                     << "CommanderKeen4";
        // The colon goes as the blanks do, while the capitals stay and keep the words apart.
        QTest::newRow("no folder") << ""
                                   << "Wing Commander: Privateer"
                                   << ""
                                   << "WingCommanderPrivateer";
        QTest::newRow("short title") << ""
                                     << "XY"
                                     << "XY.COM"
                                     << "XY";
        // A title that is really a program's file name loses its ending, so the profile is "setup"
        // and not "setupexe".
        QTest::newRow("title with ending") << ""
                                           << "setup.exe"
                                           << ""
                                           << "setup";
        // "DOSC" is short enough but equals the base folder for drive C that the test hands over,
        // so it says nothing about the game. The capitals of "TOOL" show that the program gave the
        // name and not the title "Tool".
        QTest::newRow("base drive C") << "DOSC"
                                      << "Tool"
                                      << "TOOL.BAT"
                                      << "TOOL";
        // Two letters are too few for a title to be used and there is no program to fall back on,
        // so the name is "Game" and the slot number, here the 27 given in the call.
        QTest::newRow("nothing") << ""
                                 << "XY"
                                 << ""
                                 << "Game27";
        // The title is long enough as typed, but nothing is left once its characters are removed.
        // The length therefore has to be judged after the removal, or the name would be empty and
        // mean the Configurations folder itself.
        QTest::newRow("only removed characters") << ""
                                                 << "- + . / ;"
                                                 << ""
                                                 << "Game27";
        // A name of dots would be read by the file system as a hidden entry or, for one or two
        // dots, as the folder itself or its parent.
        QTest::newRow("dots only") << ""
                                   << "..."
                                   << ""
                                   << "Game27";
        // Line feed, tab and DEL go, the exclamation mark stays. A line break left in the name
        // would end up in file names and in the paths made from them.
        QTest::newRow("control characters") << ""
                                            << "Zo\nrk\t\x7f!"
                                            << ""
                                            << "Zork!";
        QTest::newRow("blanks only") << ""
                                     << "      "
                                     << ""
                                     << "Game27";
        // Of this title just the blanks go: umlauts, "%", "&" and the brackets are valid in a file
        // name and stay.
        QTest::newRow("umlauts and marks") << ""
                                           << "Über 100% & (Rätsel)"
                                           << ""
                                           << "Über100%&(Rätsel)";
        QTest::newRow("other scripts") << ""
                                       << "ドラゴン 2"
                                       << ""
                                       << "ドラゴン2";
        // A joiner makes one emoji of two and stays; between letters, or as a tag beyond U+FFFF,
        // a character that shows nothing would give a name looking like another game's.
        const QString family = QStringLiteral(u"\U0001F468\u200D\U0001F469\u200D\U0001F467");
        // Two joiners hold three emoji together as one sign. Both stay while the blank before
        // "Quest" goes, so removing invisible characters cannot be done by their class alone.
        QTest::newRow("joined emoji")
            << "" << family + QStringLiteral(" Quest") << "" << family + QStringLiteral("Quest");
        // Before the first joiner stands a variation selector and before the second a skin tone,
        // not the emoji itself. Looking back from a joiner has to step over these, or the sign
        // would fall apart.
        QTest::newRow("joined emoji with a tone and a selector")
            << ""
            << QStringLiteral(
                   u"\u2764\uFE0F\u200D\U0001F525 Hot\U0001F469\U0001F3FD\u200D\U0001F52C")
            << ""
            << QStringLiteral(
                   u"\u2764\uFE0F\u200D\U0001F525Hot\U0001F469\U0001F3FD\u200D\U0001F52C");
        // Without the removal this would be a second name that reads "Doom" but compares as
        // different, and two folders would look the same to the user.
        QTest::newRow("joiner between letters") << "" << QStringLiteral(u"Do\u200Dom") << ""
                                                << "Doom";
        // With nothing behind it the joiner joins nothing, so it is dropped although an emoji
        // stands before it.
        QTest::newRow("joiner at the end of an emoji")
            << "" << QStringLiteral(u"Doom\U0001F600\u200D") << ""
            << QStringLiteral(u"Doom\U0001F600");
        // A flag emoji, five tag letters and the closing tag U+E007F, shown as one flag. The tag
        // characters lie beyond U+FFFF and take two QChars each, so the rules have to work on
        // whole code points.
        const QString scotland = QStringLiteral(
            u"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F");
        QTest::newRow("a region's flag")
            << "" << scotland + QStringLiteral("Golf") << "" << scotland + QStringLiteral("Golf");
        // The same kind of characters as in the flag above, but after a letter, where they show
        // nothing; even the closing tag goes.
        QTest::newRow("tags without a flag")
            << "" << QStringLiteral(u"Doom\U000E0041\U000E007F") << ""
            << "Doom";
        // The closing tag ends the flag. A tag after it belongs to no sign any more and is
        // dropped, while the flag before it stays whole.
        QTest::newRow("tag after a region's flag ended")
            << "" << scotland + QStringLiteral(u"\U000E0041Golf") << ""
            << scotland + QStringLiteral("Golf");
        // An override at the start could make the rest of the name read backwards. The five
        // controls go and the letters keep the order in which they are stored.
        QTest::newRow("bidirectional controls and a word joiner")
            << "" << QStringLiteral(u"\u202EDoom\u202C\u2066II\u2069\u2060!") << ""
            << "DoomII!";
        // The "2" stands behind the NUL and is still in the result, so the name is cleared of the
        // NUL and not cut at it.
        QTest::newRow("byte-order mark, soft hyphen, C1 and NUL")
            << "" << QStringLiteral(u"Do\uFEFFo\u00ADm\u0085") + QChar(0) + u'2' << ""
            << "Doom2";
        // The selector comes from the same high range as the tags above, but here it picks the
        // form of the ideograph before it and so is part of what the reader sees.
        QTest::newRow("variation selector of an ideograph stays")
            << "" << QStringLiteral(u"\u845B\U000E0100\u57CE") << ""
            << QStringLiteral(u"\u845B\U000E0100\u57CE");
        // A list from a Mac holds its letters decomposed: the name made of them is the composed
        // one its twin typed on Linux gives.
        QTest::newRow("decomposed title") << "" << decomposed("Über 100% & (Rätsel)") << ""
                                          << "Über100%&(Rätsel)";
        QTest::newRow("decomposed short folder") << decomposed("ÄRGER") << "Ärger"
                                                 << "AERGER.EXE"
                                                 << "ÄRGER";
        QTest::newRow("composed folder of eight letters") << "MÜNCHEN1"
                                                          << "Munich"
                                                          << "M.EXE"
                                                          << "MÜNCHEN1";
        // Decomposed, the folder has nine QChars, as the Ü is a U and a mark. It still counts as
        // eight letters and gives the same name as the row above, so the letters have to be
        // composed before they are counted.
        QTest::newRow("decomposed folder of eight letters") << decomposed("MÜNCHEN1") << "Munich"
                                                            << "M.EXE"
                                                            << "MÜNCHEN1";
        // The two-letter title gives way to the program, whose letters are composed as those of a
        // title are.
        QTest::newRow("decomposed program") << ""
                                            << "XY" << decomposed("ÄRGER.EXE") << "ÄRGER";
        // A title longer than a name may be is cut where a whole character ends: a letter keeps
        // the mark no composed letter holds, an emoji its skin tone.
        const QString a198(198, u'a');
        // In UTF-8 the 198 letters are followed by one byte for the x and two for its mark, 201 in
        // all. The cut takes the x along with the mark, as an x on its own would be another
        // character than the one typed.
        QTest::newRow("long title, a letter and its mark")
            << "" << a198 + QStringLiteral("x\u0332yz") << "X.EXE" << a198;
        // The thumb ends at byte 200 and its tone at byte 204. As the tone no longer fits, the
        // thumb goes too, since without it the sign would have another colour.
        QTest::newRow("long title, an emoji and its tone")
            << "" << QString(196, u'a') + QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD")
            << "X.EXE" << QString(196, u'a');
        // The Hebrew letter ends at byte 200, its point at byte 202. Letter and point are dropped
        // together, leaving the 198 letters before them.
        QTest::newRow("long title, right to left with a point")
            << "" << a198 + QStringLiteral("\u05E9\u05B8\u05DC") << "X.EXE" << a198;
    }
    // Works on a slot of its own, so the games in App play no part: the candidate depends on the
    // three fields, the slot number and the base folder alone. Making it unique is left to
    // uniqueShortName.
    void shortNameCandidates()
    {
        QFETCH(QString, folder);
        QFETCH(QString, title);
        QFETCH(QString, program);
        QFETCH(QString, expected);
        GameSlot game;
        game.Gamefolder = folder;
        game.GameTitle = title;
        game.GameExefile = program;
        QCOMPARE(shortNameCandidate(game, 27, QStringLiteral("DOSC")), expected);
    }

    // 300 letters "ä" are 600 bytes, more than a file name may have on common Linux file systems,
    // so the name has to come back shortened but not empty.
    void longTitlesFitAFileName()
    {
        GameSlot game;
        game.GameTitle = QString(300, u'ä');
        const QString name = shortNameCandidate(game, 14, {});
        QVERIFY(!name.isEmpty());
        // Checks the longest name later made from the short one: the mark takes 14 bytes and "
        // 99.conf" 8, which leaves 233 of the 255 for the name, or 116 letters "ä". Bytes are
        // counted, as the limit holds for them and not for QChars.
        QVERIFY((name + kMark + QStringLiteral(" 99.conf")).toUtf8().size() <= 255);
        // Has the file system itself confirm that it takes the name.
        QVERIFY(QDir().mkpath(profileFolderPath(name)));
    }

    // `earlier` goes into slots 14 and up, and the name is asked for slot 19. Further names and
    // folders the rows refer to are set up in uniqueNames(), the same for every row.
    void uniqueNames_data()
    {
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList {"Keen"} << "Doom"
                              << "Doom";
        QTest::newRow("Doom, Doom1") << QStringList {"Doom", "Doom1"} << "Doom"
                                     << "Doom2";
        // Doom is taken by the second slot and becomes Doom1, which the first slot already has.
        // One pass over the slots is not enough: after each change of the name the search has to
        // begin again.
        QTest::newRow("Doom1 before Doom") << QStringList {"Doom1", "Doom"} << "Doom"
                                           << "Doom2";
        // Names that differ in letter case count as one, while the result keeps the letters of the
        // candidate: "doom1", not "DOOM1".
        QTest::newRow("letter case") << QStringList {"DOOM"} << "doom"
                                     << "doom1";
        // A digit at the end is counted up and not added to: 9 becomes 10, which makes the name
        // one character longer, and not "Doom91".
        QTest::newRow("nine") << QStringList {"Doom9"} << "Doom9"
                              << "Doom10";
        // A zero at the end is not counted up. It is taken as part of the name and a 1 is added,
        // giving "Doom01".
        QTest::newRow("zero") << QStringList {"Doom0"} << "Doom0"
                              << "Doom01";
        // Slot 0 holds "DOSGame1", set in uniqueNames(), so the standard profile's name is taken
        // as well, whatever its letter case.
        QTest::newRow("standard profile") << QStringList {} << "dosgame1"
                                          << "dosgame2";
        // A folder no game names: an empty one left behind is used, one that holds a game's
        // files (kept after a restore) is not, nor is a link to a folder.
        QTest::newRow("empty folder left") << QStringList {} << "Left"
                                           << "Left";
        QTest::newRow("kept folder") << QStringList {} << "Kept"
                                     << "Kept1";
        QTest::newRow("link to a folder") << QStringList {} << "Linked"
                                          << "Linked1";
        // An empty folder another game keeps its captures or key map in is that game's.
        QTest::newRow("empty folder of another game's captures") << QStringList {} << "Shots"
                                                                 << "Shots1";
        QTest::newRow("empty folder of another game's key map") << QStringList {} << "Keys"
                                                                << "Keys1";
        // Two names that differ only in the form of a letter are one name to the user.
        QTest::newRow("decomposed twin") << QStringList {decomposed("Rätsel")} << "Rätsel"
                                         << "Rätsel1";
        // The comparison ignores form and case, but the result is the candidate's own decomposed
        // text with the number behind it; the name is not composed at this step.
        QTest::newRow("composed twin in capitals")
            << QStringList {"RÄTSEL"} << decomposed("rätsel") << decomposed("rätsel1");
    }
    void uniqueNames()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QString, candidate);
        QFETCH(QString, expected);
        slotAt(0).ProfilShortname = QStringLiteral("DOSGame1");
        mvtest::putFile(profileFolderPath(QStringLiteral("Plain")), "a file");
        QFile::link(home() + QStringLiteral("/nowhere"),
                    profileFolderPath(QStringLiteral("Dangling")));
        QDir().mkpath(profileFolderPath(QStringLiteral("Left")));
        mvtest::putFile(profileFolderPath(QStringLiteral("Kept")) + QStringLiteral("/Kept.conf"),
                        "[autoexec]\n");
        // The target is the empty folder Left, which on its own would be free. The name is refused
        // because the entry is a link, not because of anything inside it.
        QFile::link(profileFolderPath(QStringLiteral("Left")),
                    profileFolderPath(QStringLiteral("Linked")));
        QDir().mkpath(profileFolderPath(QStringLiteral("Shots")));
        // This path is stored in its "~/" form and the key map below as a full path with a slash
        // at the end. Both have to be recognised as the same kind of folder, so paths must be
        // brought to one form before they are compared.
        slotAt(12).capturesfldr = platform::shortenHome(profileFolderPath(QStringLiteral("Shots")));
        QDir().mkpath(profileFolderPath(QStringLiteral("Keys")));
        slotAt(13).PathToMapper = profileFolderPath(QStringLiteral("Keys")) + u'/';
        for (int i = 0; i < earlier.size(); ++i)
            slotAt(14 + i).ProfilShortname = earlier[i];
        QCOMPARE(uniqueShortName(candidate, 19), expected);
    }

    // Slot 15 finds "Doom" held by the removed slot 14 and gets Doom1. Slot 16 then finds Doom,
    // the new Doom1 and the "doom2" of slot 20 taken and gets DOOM3. The result rests on the slots
    // being named in rising order, each name counting for the next.
    void namingGivesFoldersAndCaptures()
    {
        slotAt(14).GameTitle = QStringLiteral("Doom");
        slotAt(14).ProfilShortname = QStringLiteral("Doom");
        slotAt(14).GameHasBeenDeleted = true; // removed, its folder may still be there
        slotAt(15).GameTitle = QStringLiteral("Doom");
        slotAt(16).GameTitle = QStringLiteral("DOOM");
        slotAt(16).PathToMapper = QStringLiteral("///x/mapper.txt");
        slotAt(17).GameTitle = QStringLiteral("Named");
        slotAt(17).ProfilShortname = QStringLiteral("Keep");
        slotAt(17).capturesfldr = QStringLiteral("/elsewhere");
        slotAt(20).ProfilShortname = QStringLiteral("doom2"); // a later slot counts too
        // The key-mapper path of an untitled slot is not tidied.
        slotAt(18).PathToMapper = QStringLiteral("//y");
        const QList<qint64> named = nameUnnamedProfiles();
        // Reported are the slots that got a name. 14 and 17 had one already, and 18 has no title.
        QCOMPARE(named, (QList<qint64> {15, 16}));
        QCOMPARE(slotAt(15).ProfilShortname, QStringLiteral("Doom1"));
        QCOMPARE(slotAt(16).ProfilShortname, QStringLiteral("DOOM3"));
        // A game that has a name keeps it although its title differs, and its captures folder
        // outside is not replaced; a new name would cut it off from the files it has.
        QCOMPARE(slotAt(17).ProfilShortname, QStringLiteral("Keep"));
        QCOMPARE(slotAt(17).capturesfldr, QStringLiteral("/elsewhere"));
        QCOMPARE(slotAt(16).PathToMapper, QStringLiteral("/x/mapper.txt"));
        QCOMPARE(slotAt(18).PathToMapper, QStringLiteral("//y"));
        QVERIFY(QFileInfo(configurations() + QStringLiteral("/Doom1")).isDir());
        QVERIFY(QFileInfo(configurations() + QStringLiteral("/DOOM3")).isDir());
        QVERIFY(slotAt(15).capturesfldr.startsWith(QLatin1String("~/")));
        // mid(2) drops the "~/", and the rest is resolved against the home folder. Both sides are
        // cleaned, so the test holds however the path to the Configurations folder is written.
        QCOMPARE(QDir::cleanPath(QDir::home().filePath(slotAt(15).capturesfldr.mid(2))),
                 QDir::cleanPath(configurations() + QStringLiteral("/Doom1")));
        QVERIFY(!App.GamesHasBeenSaved);
    }

    // A folder that holds files no game of the list names (kept when an older list was restored)
    // is not handed to a new game of the same name: it gets a folder of its own, and the kept
    // one keeps its files.
    void keptFolderIsNotTakenOver()
    {
        mvtest::putFile(configurations() + QStringLiteral("/Zork/shot.png"), "png");
        mvtest::putFile(configurations() + QStringLiteral("/Zork/Zork.conf"), "[autoexec]\n");
        slotAt(14).GameTitle = QStringLiteral("Zork");
        // The folder Zork holds two files, so the free short name alone does not make it
        // available: slot 14 moves on to Zork1.
        nameUnnamedProfiles();
        QCOMPARE(slotAt(14).ProfilShortname, QStringLiteral("Zork1"));
        QVERIFY(QFileInfo(configurations() + QStringLiteral("/Zork1")).isDir());
        QCOMPARE(mvtest::fileBytes(configurations() + QStringLiteral("/Zork/shot.png")),
                 QByteArray("png"));
        QCOMPARE(mvtest::fileBytes(configurations() + QStringLiteral("/Zork/Zork.conf")),
                 QByteArray("[autoexec]\n"));
    }

    // ---- Home-relative paths ----

    void homeRules_data()
    {
        // The rows are read for the owner "ann" with the home folder /home/ann, both given by the
        // test, so they do not depend on the machine. homeRulesOverManyGames uses the same table.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        const QString h = QStringLiteral("/home/ann");
        QTest::newRow("home") << h + "/Games/X"
                              << "~/Games/X";
        // The home folder alone becomes "~/" with its slash, so a stored home path begins the same
        // way in every row.
        QTest::newRow("home itself") << h << "~/";
        // "/home/anna" begins with the text "/home/ann", so a match has to end at a slash or at
        // the end of the path; otherwise this would become "~a/Games".
        QTest::newRow("another home") << "/home/anna/Games"
                                      << "/home/anna/Games";
        // A home folder from a Mac is known by "/Users/" and the owner's name, without regard to
        // letter case, although it is not the home folder of this machine.
        QTest::newRow("macOS home") << "/Users/ANN/Games/X"
                                    << "~/Games/X";
        QTest::newRow("macOS home of another") << "/Users/annx/Games"
                                               << "/Users/annx/Games";
        // The same on a named volume: the volume's name, here "Data", may be anything, but "Users"
        // and the owner have to follow it.
        QTest::newRow("volume home") << "/Volumes/Data/Users/ann/DOS"
                                     << "~/DOS";
        // The owner's name alone does not make a home folder; it counts behind "/Users/".
        QTest::newRow("owner folder at the top") << "/ann/Games"
                                                 << "/ann/Games";
        QTest::newRow("owner name beginning a folder") << "/annx/caps"
                                                       << "/annx/caps";
        QTest::newRow("stray slash") << "/~/Games"
                                     << "~/Games";
        // The slash before the first tilde goes. The second "~" is a folder with that name and
        // must stay, so the repair applies to the start of the path and is not a replacement all
        // through it.
        QTest::newRow("stray slash, tilde folder further in") << "/~/DOS/~/Keen"
                                                              << "~/DOS/~/Keen";
        QTest::newRow("tilde inside") << "a/~/b"
                                      << "a/~/b";
        QTest::newRow("doubled slash") << "~//Games"
                                       << "~/Games";
        QTest::newRow("tripled slash") << "~///Games"
                                       << "~/Games";
        QTest::newRow("already stored") << "~/Games"
                                        << "~/Games";
        QTest::newRow("elsewhere") << "/media/usb/DOS"
                                   << "/media/usb/DOS";
        // The machine's own home folder is compared letter by letter, as Linux tells /HOME from
        // /home. That differs from the "/Users/" rule, which ignores case.
        QTest::newRow("home in other letter case") << "/HOME/ann/Games"
                                                   << "/HOME/ann/Games";
        QTest::newRow("home, beyond ASCII")
            << h + QStringLiteral("/Spiele/\u00C4rger") << QStringLiteral("~/Spiele/\u00C4rger");
        QTest::newRow("elsewhere, beyond ASCII")
            << QStringLiteral("/media/usb/\u00C4rger") << QStringLiteral("/media/usb/\u00C4rger");
        // The long s folds to "s" as QString compares without letter case.
        QTest::newRow("macOS home, long s") << QStringLiteral("/U\u017Fers/ann/Games") << "~/Games";
        QTest::newRow("volume home, other letter case") << "/VOLUMES/Data/users/Ann/DOS"
                                                        << "~/DOS";
    }
    void homeRules()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(core::homeRelativePath(path, QStringLiteral("ann"), QStringLiteral("/home/ann")),
                 expected);
    }

    // The same rules for a path among the games of a big library, whose other paths lie elsewhere.
    void homeRulesOverManyGames_data() { homeRules_data(); }
    // Checks the pass over the whole list against the rule for a single path: the outcome has to
    // be the same for a path among thousands that need no change.
    void homeRulesOverManyGames()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        App.Ownername = QStringLiteral("ann");
        // The array has to grow before slots up to 3000 are touched; init() sized it for 20 games.
        App.NumberOfGames = 3000;
        data::sizeGameSlots();
        for (qint64 s = 0; s <= App.NumberOfGames; ++s) {
            // One path lies elsewhere and one is stored in short form already, so these two give
            // no slot a reason to be reported.
            slotAt(s).PathToGameFldr = QStringLiteral("/media/usb/DOS");
            slotAt(s).Drivepathes[1] = QStringLiteral("~/C");
        }
        // The first, a middle and the last slot; the count itself is a valid slot number, which a
        // loop ending one too early would miss.
        const QList<qint64> at {0, 1500, App.NumberOfGames};
        for (const qint64 s : at)
            slotAt(s).Drivepathes[4] = path;
        // A row whose path stays as it is must report no slot, while a changed one reports all
        // three in rising order.
        QCOMPARE(shortenHomePaths(QStringLiteral("/home/ann")),
                 expected == path ? QList<qint64> {} : at);
        for (const qint64 s : at)
            QCOMPARE(slotAt(s).Drivepathes[4], expected);
        QCOMPARE(slotAt(1).PathToGameFldr, QStringLiteral("/media/usb/DOS"));
    }

    void everyStoredPathOfEveryGame()
    {
        App.Ownername = QStringLiteral("ann");
        const QString h = home();
        GameSlot &game = slotAt(15);
        // The paths of a removed game are shortened too: slot 15 is among the slots reported
        // below.
        game.GameHasBeenDeleted = true;
        for (std::size_t d = 0; d < game.Drivepathes.size(); ++d)
            game.Drivepathes[d] = h + QStringLiteral("/drive") + QString::number(d);
        game.PathToMapper = h + QStringLiteral("/m/mapper.txt");
        // The macOS form is mixed in with paths of this machine's home, so both rules have to
        // apply within one slot.
        game.capturesfldr = QStringLiteral("/Users/ann/caps");
        game.PathToGameFldr = h + QStringLiteral("/g");
        slotAt(0).Drivepathes[1] = h + QStringLiteral("/C");
        slotAt(16).Drivepathes[1] = QStringLiteral("/media/x");
        App.GamesHasBeenSaved = true;
        // Slot 0, the standard profile, counts as well. Slot 16 has just a path on another drive
        // and is not reported.
        QCOMPARE(shortenHomePaths(), (QList<qint64> {0, 15}));
        for (std::size_t d = 0; d < game.Drivepathes.size(); ++d)
            QCOMPARE(game.Drivepathes[d], QStringLiteral("~/drive") + QString::number(d));
        QCOMPARE(game.PathToMapper, QStringLiteral("~/m/mapper.txt"));
        QCOMPARE(game.capturesfldr, QStringLiteral("~/caps"));
        QCOMPARE(game.PathToGameFldr, QStringLiteral("~/g"));
        QCOMPARE(slotAt(0).Drivepathes[1], QStringLiteral("~/C"));
        QCOMPARE(slotAt(16).Drivepathes[1], QStringLiteral("/media/x"));
        QVERIFY(!App.GamesHasBeenSaved);
        // A second pass changes nothing and marks nothing.
        App.GamesHasBeenSaved = true;
        QVERIFY(shortenHomePaths().isEmpty());
        QVERIFY(App.GamesHasBeenSaved);
    }

    // ---- The ":" form of format 7 lists ----

    void colonPaths_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        // Without a slash in front the text before the first colon is the volume, and it becomes
        // the top folder: the colons turn into slashes and one is put at the start.
        QTest::newRow("volume") << "HD:Games:Quest"
                                << "/HD/Games/Quest";
        // A path from the home folder mixes both forms. Its colon is changed, but it gets no slash
        // in front, as "/~/Games" would be a different place.
        QTest::newRow("home") << "~/Games:Quest"
                              << "~/Games/Quest";
        QTest::newRow("home colon") << "~:Games"
                                    << "~/Games";
        QTest::newRow("doubled") << "/Volumes/HD/Games//Quest"
                                 << "/Volumes/HD/Games/Quest";
        QTest::newRow("relative") << "Games"
                                  << "/Games";
        QTest::newRow("slash form") << "/a/b"
                                    << "/a/b";
        // An unset path stays empty. With a slash put in front it would become "/", and the whole
        // disk would look like a chosen folder.
        QTest::newRow("empty") << ""
                               << "";
    }
    // First checks the conversion of one text, then which fields of a slot it is applied to. The
    // same text is stored in six fields, so any field converted by mistake shows.
    void colonPaths()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QCOMPARE(data::colonPathToSlashes(stored), expected);
        GameSlot game;
        game.Drivepathes[1] = stored;
        game.PathToGameFldr = stored;
        game.Mntpnt1 = stored;
        game.MntMinPath = stored;
        game.Drivepathes[0] = stored;
        game.Drivepathes[2] = stored;
        data::convertColonPaths(game);
        QCOMPARE(game.Drivepathes[1], expected);
        QCOMPARE(game.PathToGameFldr, expected);
        QCOMPARE(game.Mntpnt1, expected);
        QCOMPARE(game.MntMinPath, expected);
        // The other drives are not converted.
        QCOMPARE(game.Drivepathes[0], stored);
        QCOMPARE(game.Drivepathes[2], stored);
    }

    // ---- A game from a DOS program ----

    void programs_data()
    {
        // The outcomes travel as int, which Qt Test can store and print without the enum being
        // registered.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("outcome");
        QTest::newRow("GAME.EXE") << "GAME.EXE" << int(ProgramOutcome::Taken);
        QTest::newRow("game.exe") << "game.exe" << int(ProgramOutcome::Taken);
        QTest::newRow("Setup.Bat") << "Setup.Bat" << int(ProgramOutcome::Taken);
        QTest::newRow("RUN.Com") << "RUN.Com" << int(ProgramOutcome::Taken);
        // The ending has to be whole: "EX" is not taken for "EXE".
        QTest::newRow("GAME.EX") << "GAME.EX" << int(ProgramOutcome::NotDosProgram);
        QTest::newRow("README.TXT") << "README.TXT" << int(ProgramOutcome::NotDosProgram);
        QTest::newRow("no ending") << "GAME" << int(ProgramOutcome::NotDosProgram);
        // The last ending decides, so ".exe" further forward does not make this a program.
        QTest::newRow("ending only") << ".exe.txt" << int(ProgramOutcome::NotDosProgram);
        // DOSBox cannot mount the folder: refused when chosen, not stored with a blank.
        QTest::newRow("a line break in the folder's name")
            << "../GA\nME/GAME.EXE" << int(ProgramOutcome::Unmountable);
    }
    // A file and an icon are put in a folder, and the slot already names an older program. A
    // refusal must leave that older program in place; a success must replace it together with its
    // folder.
    void programs()
    {
        QFETCH(QString, name);
        QFETCH(int, outcome);
        mvtest::RecordingSink sink;
        const QString folder = home() + QStringLiteral("/DOS/GAME");
        // The name may lead out of the folder: "../GA\nME/GAME.EXE" makes a second folder beside
        // GAME, whose own name holds the line break.
        mvtest::putFile(folder + u'/' + name, "MZ");
        mvtest::putFile(folder + QStringLiteral("/game.ico"), "ico");
        GameSlot &game = slotAt(20);
        game.GameExefile = QStringLiteral("OLD.EXE");
        // A copy, not a reference, since `game` refers to the slot that the call below may change.
        const GameSlot before = game;
        // The slot has no folder for drive C yet, so the dialog would start in the documents
        // folder; programChoices covers the other case.
        QCOMPARE(QDir::cleanPath(programRequest(20).startFolder),
                 QDir::cleanPath(platform::documentsFolder()));
        QCOMPARE(int(fillSlotFromProgram(20, folder + u'/' + name)), outcome);
        if (outcome == int(ProgramOutcome::Taken)) {
            QVERIFY(sink.messages.isEmpty());
            QCOMPARE(game.GameExefile, name);
            QCOMPARE(game.Gamefolder, QStringLiteral("GAME"));
            // The folder of the file is stored and not the file, in the short "~/" form, both as
            // the game's folder and as drive C. OldDrivePath next to them keeps the full path.
            QCOMPARE(game.PathToGameFldr, core::homeRelativePath(folder, App.Ownername));
            QCOMPARE(game.Drivepathes[1], core::homeRelativePath(folder, App.Ownername));
            QCOMPARE(game.OldDrivePath, folder);
            QCOMPARE(game.Mntnumber, 0);
            QCOMPARE(game.Mntpath[0], QStringLiteral("GAME"));
            QCOMPARE(game.Mntpnt1, QStringLiteral("~/DOS/GAME"));
            // The slot had no icon, so the one lying beside the program is taken. In the refused
            // rows it is not, although the same file is there.
            QCOMPARE(game.Gameicofile, QStringLiteral("game.ico"));
        } else {
            // Each refusal gives exactly one message, and its text depends on the reason: a folder
            // DOSBox cannot mount or a file that is no program.
            if (outcome == int(ProgramOutcome::Unmountable))
                QVERIFY2(sink.messages.size() == 1
                             && sink.messages.first().contains(QLatin1String("line break")),
                         qPrintable(sink.messages.join(u'\n')));
            else
                QCOMPARE(sink.messages, QStringList {QStringLiteral("Not a DOS executable file.")});
            QCOMPARE(game.GameExefile, before.GameExefile);
            QCOMPARE(game.PathToGameFldr, before.PathToGameFldr);
            QVERIFY(game.Gameicofile.isEmpty());
        }
    }

    void programPathLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        // The two rows sit on either side of the limit of 114 that the test sets: a path of
        // exactly that length is still taken.
        QTest::newRow("114") << 114 << true;
        QTest::newRow("115") << 115 << false;
    }
    void programPathLength()
    {
        QFETCH(int, length);
        QFETCH(bool, taken);
        mvtest::RecordingSink sink;
        App.MaxPathLength = 114;
        const QString start = home() + QStringLiteral("/L/");
        const QString file = QStringLiteral("/G.EXE");
        // The folder name is filled up to hit the length exactly. If home() and "/L/" had 40
        // characters, 114 - 40 - 6 for "/G.EXE" would give a folder of 68 letters. Under a very
        // long home path nothing would be left to fill, which the next check reports.
        const qsizetype pad = length - start.size() - file.size();
        QVERIFY(pad > 0);
        const QString path = start + QString(pad, u'f') + file;
        QCOMPARE(path.size(), length);
        mvtest::putFile(path, "MZ");
        GameSlot &game = slotAt(20);
        game.Drivepathes[1] = QStringLiteral("~/earlier");
        game.GameExefile = QStringLiteral("EARLIER.EXE");
        // Set beforehand to show that neither outcome touches an icon the slot already has.
        game.Gameicofile = QStringLiteral("kept.ico");
        QCOMPARE(fillSlotFromProgram(20, path) == ProgramOutcome::Taken, taken);
        if (taken) {
            QCOMPARE(game.GameExefile, QStringLiteral("G.EXE"));
        } else {
            QCOMPARE(sink.messages.size(), 1);
            QVERIFY(sink.messages[0].startsWith(QLatin1String("The path is too long.")));
            // The length has to be judged before anything is stored, or a refused path would leave
            // a slot half changed.
            QCOMPARE(game.Drivepathes[1], QStringLiteral("~/earlier"));
            QCOMPARE(game.GameExefile, QStringLiteral("EARLIER.EXE"));
        }
        QCOMPARE(game.Gameicofile, QStringLiteral("kept.ico"));
    }

    // One slot goes through a row of choices, and each step builds on what the step before left in
    // it, so the order matters: the icon cleared by the cancel, for instance, lets the next step
    // find another one.
    void programChoices()
    {
        mvtest::RecordingSink sink;
        const QString first = home() + QStringLiteral("/A/FIRST");
        const QString second = home() + QStringLiteral("/B/SECOND");
        mvtest::putFile(first + QStringLiteral("/ONE.EXE"), "MZ");
        mvtest::putFile(first + QStringLiteral("/one.ico"), "ico");
        mvtest::putFile(second + QStringLiteral("/TWO.EXE"), "MZ");
        mvtest::putFile(second + QStringLiteral("/two.ico"), "ico");
        QString answer = first + QStringLiteral("/ONE.EXE");
        GameSlot &game = slotAt(20);
        QCOMPARE(fillSlotFromProgram(20, answer), ProgramOutcome::Taken);
        QCOMPARE(game.Gameicofile, QStringLiteral("one.ico"));

        // A second program keeps the icon; the dialog starts in drive C's folder.
        QCOMPARE(programRequest(20).startFolder, first);
        answer = second + QStringLiteral("/TWO.EXE");
        QCOMPARE(fillSlotFromProgram(20, answer), ProgramOutcome::Taken);
        QCOMPARE(game.GameExefile, QStringLiteral("TWO.EXE"));
        QCOMPARE(game.Gameicofile, QStringLiteral("one.ico"));

        // A cancel puts back what the slot held when it began and clears the icon file.
        answer.clear();
        // An empty path stands for a dialog closed without a choice.
        QCOMPARE(fillSlotFromProgram(20, answer), ProgramOutcome::Cancelled);
        QCOMPARE(game.GameExefile, QStringLiteral("TWO.EXE"));
        QCOMPARE(game.PathToGameFldr, core::homeRelativePath(second, App.Ownername));
        QVERIFY(game.Gameicofile.isEmpty());

        // A program gone since it was chosen: no message, the game folder is refreshed.
        answer = second + QStringLiteral("/GONE.EXE");
        // The chosen file does not exist, so the program stays TWO.EXE. The icon, emptied by the
        // cancel, is looked for again in the slot's present game folder and found as two.ico.
        QCOMPARE(fillSlotFromProgram(20, answer), ProgramOutcome::NotFound);
        QCOMPARE(game.GameExefile, QStringLiteral("TWO.EXE"));
        QCOMPARE(game.Gameicofile, QStringLiteral("two.ico"));

        // Unreadable program: passed over the same way.
        answer = second + QStringLiteral("/TWO.EXE");
        QFile::setPermissions(answer, QFileDevice::Permissions());
        // An administrator can read the file in spite of its permissions, so the check is left out
        // where taking them away had no effect.
        if (!QFileInfo(answer).isReadable())
            QCOMPARE(fillSlotFromProgram(20, answer), ProgramOutcome::NotFound);
        // Gives the rights back whether or not the check ran, so that the file can be used again
        // afterwards.
        QFile::setPermissions(answer, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(sink.messages.isEmpty());
    }

    void droppedProgram()
    {
        mvtest::RecordingSink sink;
        const QString folder = home() + QStringLiteral("/Drop/KEEN");
        mvtest::putFile(folder + QStringLiteral("/KEEN4.EXE"), "MZ");
        mvtest::putFile(folder + QStringLiteral("/NOTES.TXT"), "x");
        GameSlot &game = slotAt(20);
        // Whoever handles the drop has already stored the path of the file itself as drive C. On
        // success it has to be replaced by the folder, as a drive cannot be mounted from a program
        // file.
        game.Drivepathes[1] = folder + QStringLiteral("/KEEN4.EXE");
        QCOMPARE(fillSlotFromProgram(20, folder + QStringLiteral("/KEEN4.EXE")),
                 ProgramOutcome::Taken);
        QCOMPARE(game.GameExefile, QStringLiteral("KEEN4.EXE"));
        QCOMPARE(game.Drivepathes[1], core::homeRelativePath(folder, App.Ownername));

        // A dropped file of another type leaves what the caller stored.
        game = GameSlot {};
        game.Drivepathes[1] = folder + QStringLiteral("/NOTES.TXT");
        game.GameExefile = QStringLiteral("NOTES.TXT");
        game.PathToGameFldr = folder;
        // In contrast to a program, a text file is refused without undoing the caller's own
        // entries, so the caller can still treat the drop in another way.
        QCOMPARE(fillSlotFromProgram(20, folder + QStringLiteral("/NOTES.TXT")),
                 ProgramOutcome::NotDosProgram);
        QCOMPARE(game.Drivepathes[1], folder + QStringLiteral("/NOTES.TXT"));
        QCOMPARE(game.GameExefile, QStringLiteral("NOTES.TXT"));
    }

    // ---- Captures folder choice ----

    void capturesStart()
    {
        // The start folder is the documents folder until the profile folder exists. The same call
        // is made before and after mkpath() to show that the folder on the disk decides and not
        // the short name.
        slotAt(20).ProfilShortname = QStringLiteral("Keen");
        const QString documents = QDir::cleanPath(platform::documentsFolder());
        QCOMPARE(capturesStartFolder(20, QString()), documents);
        QDir().mkpath(profileFolderPath(QStringLiteral("Keen")));
        QCOMPARE(capturesStartFolder(20, QString()), profileFolderPath(QStringLiteral("Keen")));
        // A stored folder that is not there, as with a drive that is not plugged in, leads to the
        // documents folder and not to the profile folder.
        QCOMPARE(capturesStartFolder(20, QStringLiteral("/media/usb/caps")), documents);
        // "..", taken as a folder name, would lead to the parent of Configurations, which does
        // exist. A check for existence is therefore not enough, and the name itself has to be
        // refused.
        slotAt(20).ProfilShortname = QStringLiteral("..");
        QCOMPARE(capturesStartFolder(20, QString()), documents);
        QCOMPARE(capturesRequest(20, QString()).startFolder, documents);
    }

    // ---- Profile folder of a removed game ----

    void profileFolders_data()
    {
        // `expected` lists what is left under names beginning with "Keen", written as listing()
        // writes it: -1 for a folder, otherwise the size in bytes. An empty list means that the
        // folder is gone or was never there.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("outcome");
        // Stands for "the whole home folder is as before". An empty list could not say that, as it
        // means that nothing called Keen is left.
        const QStringList unchanged {QStringLiteral("<unchanged>")};
        QTest::newRow("program files only")
            << "files" << QStringList {} << int(ProfileCleanup::Outcome::Deleted);
        // The program's own files go and the screenshot of 3 bytes stays, so the folder is kept
        // under its marked name.
        QTest::newRow("with a screenshot")
            << "screenshot"
            << QStringList {"Keen (deactivated) -1", "Keen (deactivated)/keen_000.png 3"}
            << int(ProfileCleanup::Outcome::Marked);
        QTest::newRow("subfolder")
            << "subfolder"
            << QStringList {"Keen (deactivated) -1", "Keen (deactivated)/capture -1",
                            "Keen (deactivated)/capture/a.wav 1"}
            << int(ProfileCleanup::Outcome::Marked);
        // The file is one the program wrote, but being read-only it is left alone; as the folder
        // is then not empty, it is marked and not deleted.
        QTest::newRow("read-only file")
            << "readonly" << QStringList {"Keen (deactivated) -1", "Keen (deactivated)/Keen.conf 4"}
            << int(ProfileCleanup::Outcome::Marked);
        // The folder looks empty in Qt's listing, so just its own line is expected. That the
        // hidden file survived is checked at the end of the test with the raw names.
        QTest::newRow("a file whose name is not UTF-8")
            << "unseen" << QStringList {"Keen (deactivated) -1"}
            << int(ProfileCleanup::Outcome::Marked);
        QTest::newRow("no folder")
            << "none" << QStringList {} << int(ProfileCleanup::Outcome::Untouched);
        // The marked name is in use, so a number follows the mark. The earlier folder keeps its
        // file and the two are not merged.
        QTest::newRow("marked name taken")
            << "taken"
            << QStringList {"Keen (deactivated) -1", "Keen (deactivated) 2 -1",
                            "Keen (deactivated) 2/shot.png 1", "Keen (deactivated)/old.png 1"}
            << int(ProfileCleanup::Outcome::Marked);
        QTest::newRow("link to a folder outside")
            << "link" << unchanged << int(ProfileCleanup::Outcome::Untouched);
        QTest::newRow("shared with a live game")
            << "shared" << unchanged << int(ProfileCleanup::Outcome::Untouched);
        // Another game pointed at the folder keeps its captures, key map or a drive there.
        QTest::newRow("a live game's captures")
            << "captures" << unchanged << int(ProfileCleanup::Outcome::Untouched);
        QTest::newRow("a live game's key map")
            << "keymap" << unchanged << int(ProfileCleanup::Outcome::Untouched);
        QTest::newRow("a live game's drive")
            << "drive" << unchanged << int(ProfileCleanup::Outcome::Untouched);
        QTest::newRow("a removed game's captures")
            << "removedcaptures" << QStringList {} << int(ProfileCleanup::Outcome::Deleted);
        // The live game's folder is Keen1, whose path begins with that of Keen. Paths have to be
        // compared by whole folder names, or this neighbour would protect the removed game's
        // folder.
        QTest::newRow("a live game's captures beside it")
            << "besidecaptures" << QStringList {} << int(ProfileCleanup::Outcome::Deleted);
        // Without a name the path would be that of Configurations itself, and the clean-up would
        // work on the folder that holds every profile.
        QTest::newRow("empty short name")
            << "empty" << unchanged << int(ProfileCleanup::Outcome::Untouched);
        QTest::newRow("a file, not a folder")
            << "file" << unchanged << int(ProfileCleanup::Outcome::Untouched);
        // Nothing in the folder can be deleted, so it keeps its name and files. No message is
        // given, in contrast to a rename that fails.
        QTest::newRow("read-only folder")
            << "readonlyfolder" << unchanged << int(ProfileCleanup::Outcome::Kept);
        QTest::newRow("dot dot") << "dotdot" << unchanged
                                 << int(ProfileCleanup::Outcome::Untouched);
    }
    // Builds the files for the row, takes listings, runs the clean-up and compares. A fixture name
    // without a branch of its own, such as "none", leaves the Keen folder missing.
    void profileFolders()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, expected);
        QFETCH(int, outcome);
        mvtest::RecordingSink sink;
        const QString c = configurations();
        const QString keen = c + QStringLiteral("/Keen");
        GameSlot &game = slotAt(15);
        game.GameTitle = QStringLiteral("Keen");
        game.ProfilShortname = QStringLiteral("Keen");
        // Files outside the folder, which must never change.
        const QString outside = home() + QStringLiteral("/Outside");
        // These files carry names the clean-up deletes inside a profile, so following the link of
        // the "link" row would show at once as a missing file.
        mvtest::putFile(outside + QStringLiteral("/Keen.conf"), "mine");
        mvtest::putFile(outside + QStringLiteral("/mapper-0.74.map"), "mine");
        mvtest::putFile(c + QStringLiteral("/Other/Other.conf"), "other");
        mvtest::putFile(c + QStringLiteral("/mapper.txt"), "top");

        // The names come from programFilesOfProfile itself, so a file added to that list is
        // covered here without a change to the test.
        const auto programFiles = [&] {
            for (const QString &name : programFilesOfProfile(QStringLiteral("Keen")))
                mvtest::putFile(keen + u'/' + name, "prog");
        };
        if (fixture == QLatin1String("files")) {
            programFiles();
        } else if (fixture == QLatin1String("screenshot")) {
            programFiles();
            mvtest::putFile(keen + QStringLiteral("/keen_000.png"), "png");
        } else if (fixture == QLatin1String("subfolder")) {
            programFiles();
            mvtest::putFile(keen + QStringLiteral("/capture/a.wav"), "w");
        } else if (fixture == QLatin1String("readonly")) {
            programFiles();
            // Replaces the file made just before, whose rights still allow it; making it read-only
            // has to come after.
            mvtest::putFile(keen + QStringLiteral("/Keen.conf"), "conf");
            makeReadOnly(keen + QStringLiteral("/Keen.conf"));
        } else if (fixture == QLatin1String("taken")) {
            programFiles();
            mvtest::putFile(keen + QStringLiteral("/shot.png"), "s");
            mvtest::putFile(c + QStringLiteral("/Keen (deactivated)/old.png"), "o");
        } else if (fixture == QLatin1String("link")) {
            QVERIFY(QFile::link(outside, keen));
        } else if (fixture == QLatin1String("shared")) {
            programFiles();
            slotAt(16).GameTitle = QStringLiteral("Keen too");
            // Written in capitals, as a live game sharing the folder has to be found whatever the
            // letter case.
            slotAt(16).ProfilShortname = QStringLiteral("KEEN");
        } else if (fixture == QLatin1String("captures")
                   || fixture == QLatin1String("removedcaptures")) {
            programFiles();
            slotAt(16).GameTitle = QStringLiteral("Keen with sound");
            slotAt(16).ProfilShortname = QStringLiteral("Keen1");
            // The short name of this game is different, so the folder is claimed through its
            // captures path alone. The two fixtures that share this branch differ just in the
            // removed mark on the other game.
            slotAt(16).capturesfldr = platform::shortenHome(keen);
            slotAt(16).GameHasBeenDeleted = fixture == QLatin1String("removedcaptures");
        } else if (fixture == QLatin1String("keymap")) {
            programFiles();
            slotAt(16).ProfilShortname = QStringLiteral("Keen1");
            slotAt(16).PathToMapper = keen + u'/';
        } else if (fixture == QLatin1String("drive")) {
            programFiles();
            slotAt(16).ProfilShortname = QStringLiteral("Keen1");
            // The drive is a file two levels below the folder, so a path leading into the folder
            // counts as much as the folder itself, even if that file does not exist.
            slotAt(16).Drivepathes[3] = keen + QStringLiteral("/cd/keen.iso");
        } else if (fixture == QLatin1String("besidecaptures")) {
            programFiles();
            slotAt(16).ProfilShortname = QStringLiteral("Keen1");
            slotAt(16).capturesfldr = c + QStringLiteral("/Keen1");
        } else if (fixture == QLatin1String("empty")) {
            programFiles();
            game.ProfilShortname.clear();
            // ".conf" is what an empty short name and the ending of a settings file give; it would
            // be the first to go if the empty name were let through.
            mvtest::putFile(c + QStringLiteral("/.conf"), "x");
        } else if (fixture == QLatin1String("file")) {
            mvtest::putFile(keen, "a file");
        } else if (fixture == QLatin1String("readonlyfolder")) {
            programFiles();
            mvtest::putFile(keen + QStringLiteral("/keen_000.png"), "png");
            // Comes last, since no file could be put into the folder once it is read-only.
            makeReadOnly(keen);
        } else if (fixture == QLatin1String("dotdot")) {
            game.ProfilShortname = QStringLiteral("..");
        }
        // Qt does not list the file (nor can QTemporaryDir remove it): it is looked for and
        // taken away byte for byte.
        const QByteArray unseen("KEEN\xc9.SAV");
        // A failing check leaves the test by return, so the removal sits in a scope guard. Both
        // places are cleared, as the folder may have been renamed by then.
        const auto removeUnseen = qScopeGuard([&] {
            mvtest::removeRawEntries(keen);
            mvtest::removeRawEntries(c + QStringLiteral("/Keen (deactivated)"));
        });
        if (fixture == QLatin1String("unseen")) {
            programFiles();
            QVERIFY(mvtest::makeRawFile(QFile::encodeName(keen) + '/' + unseen, "save"));
        }
        // Taken after the fixture is built and just before the clean-up, so that any difference
        // later is the clean-up's doing.
        const QStringList homeBefore = listing(home());
        const QStringList outsideBefore = listing(outside);

        const ProfileCleanup result = cleanUpRemovedGame(15);
        // Done before the first check: a check that fails returns from the test, and a folder left
        // read-only could not be emptied by the next init(). The loop then covers folders renamed
        // in the meantime.
        makeWritable(keen);
        for (const QString &name : QDir(c).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            makeWritable(c + u'/' + name);

        QCOMPARE(int(result.outcome), outcome);
        QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join(u'\n')));
        QCOMPARE(listing(outside), outsideBefore);
        const QStringList homeAfter = listing(home());
        if (expected == QStringList {QStringLiteral("<unchanged>")}) {
            QCOMPARE(homeAfter, homeBefore);
            return;
        }
        // Nothing outside the profile folder changed; inside it only what is expected is left.
        const QString prefix = QDir(home()).relativeFilePath(c) + u'/';
        // Leaves out the lines of Configurations that begin with "Keen". Lines from elsewhere give
        // an empty `inC` and are kept, so a file of that name in another folder is still compared.
        const auto outsideProfile = [&](const QStringList &lines) {
            QStringList kept;
            for (const QString &line : lines) {
                const QString inC = line.startsWith(prefix) ? line.mid(prefix.size()) : QString();
                if (!inC.startsWith(QLatin1String("Keen")))
                    kept << line;
            }
            return kept;
        };
        QCOMPARE(outsideProfile(homeAfter), outsideProfile(homeBefore));
        QStringList profile;
        // The prefix "Keen" catches the folder under its old name, its marked name and its
        // numbered one, and cutting off the path gives the form used in `expected`.
        for (const QString &line : homeAfter) {
            if (line.startsWith(prefix + QStringLiteral("Keen")))
                profile << line.mid(prefix.size());
        }
        QCOMPARE(profile, expected);
        if (fixture == QLatin1String("unseen"))
            QVERIFY(mvtest::rawEntries(c + QStringLiteral("/Keen (deactivated)")).contains(unseen));
    }

    void failedRenameIsReported()
    {
        // Permission bits do not hold an administrator back, so the rename would succeed and there
        // would be no failure to look at.
        if (::geteuid() == 0)
            QSKIP("an administrator may rename in a read-only folder");
        mvtest::RecordingSink sink;
        const QString c = configurations();
        const QString keen = c + QStringLiteral("/Keen");
        slotAt(15).ProfilShortname = QStringLiteral("Keen");
        mvtest::putFile(keen + QStringLiteral("/Keen.conf"), "c");
        mvtest::putFile(keen + QStringLiteral("/shot.png"), "s");
        // Just the parent is read-only. Files inside Keen can still be deleted, but renaming Keen
        // changes an entry of the parent, and that is refused.
        makeReadOnly(c);
        const ProfileCleanup result = cleanUpRemovedGame(15);
        // Comes before the checks, so that a failing one does not leave a folder behind that
        // init() cannot remove.
        makeWritable(c);
        QCOMPARE(result.outcome, ProfileCleanup::Outcome::Failed);
        QCOMPARE(sink.messages.size(), 1);
        // The user's file is still in place under the old name after the failure.
        QVERIFY(QFileInfo::exists(keen + QStringLiteral("/shot.png")));
    }

    // A rename the system refuses is told with the system's reason: a short name from an older
    // list too long to take the mark, a Configurations folder made read-only.
    void failedRenameTellsWhy_data()
    {
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("error");
        // 245 letters and the 14 bytes of the mark make 259, over the limit of 255 for a file
        // name. With ".conf" it is 250, so the settings file of the fixture can still be made.
        QTest::newRow("name too long for its mark") << QString(245, u'K') << false << ENAMETOOLONG;
        QTest::newRow("read-only Configurations") << "Keen" << true << EACCES;
    }
    void failedRenameTellsWhy()
    {
        QFETCH(QString, shortName);
        QFETCH(bool, readOnly);
        QFETCH(int, error);
        if (readOnly && ::geteuid() == 0)
            QSKIP("an administrator may rename in a read-only folder");
        mvtest::RecordingSink sink;
        const QString c = configurations();
        const QString folder = c + u'/' + shortName;
        slotAt(15).ProfilShortname = shortName;
        mvtest::putFile(folder + u'/' + shortName + QStringLiteral(".conf"), "c");
        mvtest::putFile(folder + QStringLiteral("/shot.png"), "s");
        if (readOnly)
            makeReadOnly(c);
        const ProfileCleanup result = cleanUpRemovedGame(15);
        makeWritable(c);
        QCOMPARE(result.outcome, ProfileCleanup::Outcome::Failed);
        QCOMPARE(sink.messages.size(), 1);
        // The text is fetched from the system for the same error number, so the test does not
        // depend on the wording or language of the system's messages.
        QVERIFY2(sink.messages[0].contains(qt_error_string(error)), qPrintable(sink.messages[0]));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/shot.png")));
    }

    // ---- Empty profile folders no game names ----

    // `folders`: the folders in Configurations, "name/file" one holding a file, "name->" a link to
    // an empty folder elsewhere; `names`: the short names of slots 2, 15 and the last slot of all.
    void emptyUnusedProfileFolders_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("removed");
        // The names in `removed` need no special order, as the test sorts both lists before it
        // compares them.
        QTest::newRow("none named")
            << QStringList {"Keen", "Doom"} << QStringList {} << QStringList {"Doom", "Keen"};
        // KEEN goes into slot 2 and doom into slot 15; each protects a folder written in the other
        // case, and Zork is left to be removed.
        QTest::newRow("named in another case")
            << QStringList {"Keen", "DOOM", "Zork"} << QStringList {"KEEN", "doom"}
            << QStringList {"Zork"};
        QTest::newRow("a file keeps it")
            << QStringList {"Keen/shot.png", "Doom"} << QStringList {} << QStringList {"Doom"};
        QTest::newRow("a link stays") << QStringList {"Keen->"} << QStringList {} << QStringList {};
        // The spare slots count as well as the games.
        QTest::newRow("named by the last slot")
            << QStringList {"Keen", "Doom"} << QStringList {"", "", "doom"} << QStringList {"Keen"};
        QTest::newRow("letters beyond ASCII")
            << QStringList {QStringLiteral("Ärger"), QStringLiteral("Über")}
            << QStringList {QStringLiteral("äRGER")} << QStringList {QStringLiteral("Über")};
        // Lowered as QString lowers: the Kelvin sign becomes "k"; the long s stays itself and is
        // no "s", though the two fold alike.
        QTest::newRow("Kelvin sign and long s")
            << QStringList {QStringLiteral("Kee\u212A"), QStringLiteral("Ba\u017F")}
            << QStringList {QStringLiteral("keek"), QStringLiteral("bas")}
            << QStringList {QStringLiteral("Ba\u017F")};
        QTest::newRow("a name beyond ASCII names an ASCII folder")
            << QStringList {"keek", "Other"} << QStringList {QStringLiteral("KEE\u212A")}
            << QStringList {"Other"};
    }
    void emptyUnusedProfileFolders()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, names);
        QFETCH(QStringList, removed);
        const QString c = configurations();
        const QString elsewhere = home() + QStringLiteral("/Elsewhere");
        QDir().mkpath(elsewhere);
        for (const QString &folder : folders) {
            // The link form is looked for first; a name ending in "->" loses these two characters
            // before the link is made.
            if (folder.endsWith(QLatin1String("->")))
                QVERIFY(QFile::link(elsewhere, c + u'/' + folder.chopped(2)));
            else if (folder.contains(u'/'))
                mvtest::putFile(c + u'/' + folder, "x");
            else
                QVERIFY(QDir().mkpath(c + u'/' + folder));
        }
        // The last slot lies beyond the number of games, which the next line makes sure of;
        // otherwise the row about spare slots would test an ordinary game.
        const std::array<std::size_t, 3> namedSlots {2, 15, App.Games.size() - 1};
        QVERIFY(namedSlots[2] > std::size_t(App.NumberOfGames));
        for (qsizetype i = 0; i < names.size(); ++i)
            App.Games[namedSlots[std::size_t(i)]].ProfilShortname = names[i];

        QStringList expected;
        for (const QString &name : removed)
            expected << c + u'/' + name;
        // The function returns the full paths of what it removed. They are sorted because the
        // order in which folders are visited is not part of the check.
        QStringList paths = removeEmptyUnusedProfileFolders();
        paths.sort();
        expected.sort();
        QCOMPARE(paths, expected);
        for (const QString &folder : folders) {
            // Brings the three spellings of the table back to the folder's name: "Keen/shot.png"
            // and "Keen->" both give "Keen".
            const QString name = folder.section(u'/', 0, 0).remove(QLatin1String("->"));
            QCOMPARE(QFileInfo(c + u'/' + name).exists() || QFileInfo(c + u'/' + name).isSymLink(),
                     !removed.contains(name));
        }
        // Removing through the link would have taken the empty folder behind it.
        QVERIFY(QFileInfo(elsewhere).isDir());
    }

    // The key map a run of any emulator saved in the folder goes with the program's other files,
    // under the name the program gave it for that emulator, also when another emulator is chosen
    // now; a file of the user's that only looks like one stays, and with it the marked folder.
    void keyMapsOfEveryEmulatorGo_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("lookAlike"); // empty: the key map the emulator's run saves
        using V = core::EmulatorVariant;
        using B = core::BuildTag;
        // Fills a row from the typed enums and turns them to int for the table; left out,
        // `lookAlike` is empty and the row is about a real key map.
        const auto row = [](const char *name, V variant, qint64 vv, B build,
                            const char *lookAlike = "") {
            QTest::newRow(name) << int(variant) << vv << int(build) << QString::fromUtf8(lookAlike);
        };
        row("DOSBox 0.74-3", V::DOSBox, 74, B::None);
        row("DOSBox-X 2023.03.31", V::DbxExec, 84, B::None);
        row("DOSBox-X 0.83", V::DbxExec, 83, B::None);
        row("Staging 0.80.1", V::Staging, 80, B::None);
        row("Staging 0.79", V::Staging, 79, B::None);
        // A version of three digits, so the number in the name cannot be taken to have two.
        row("Staging 0.100", V::Staging, 100, B::None);
        row("Vadi", V::Vadi, 74, B::SVN);
        row("SVN", V::DOSBox, 74, B::SVN);
        row("0.73", V::DOSBox, 73, B::None);
        // In this row and the next the name begins like a key map but has more text before or
        // after the ending, so the whole name has to match and not a part of it.
        row("copy of a key map", V::Staging, 80, B::None, "mapper-0.80 copy.map");
        row("key map kept aside", V::Staging, 80, B::None, "mapper-0.80.map.old");
        // Between "0." and ".map" there has to be a number: here there is none, and in the next
        // row a letter follows the 8.
        row("no version", V::Staging, 80, B::None, "mapper-0..map");
        row("letters for a version", V::Staging, 80, B::None, "mapper-0.8x.map");
        row("other letter case", V::Staging, 80, B::None, "Mapper-0.80.map");
    }
    void keyMapsOfEveryEmulatorGo()
    {
        QFETCH(int, variant);
        QFETCH(qint64, vv);
        QFETCH(int, build);
        QFETCH(QString, lookAlike);
        mvtest::RecordingSink sink;
        EmulatorFacts facts;
        facts.variant = core::EmulatorVariant(variant);
        facts.vv = vv;
        facts.version = QString::number(vv);
        facts.buildTag = core::BuildTag(build);
        // The emulator chosen now is another one: the name is the saving run's.
        App.MapperfileNameStr = QStringLiteral("mapper-0.74.map");
        // The name is made by the function that names key maps from an emulator's facts, so the
        // test follows it if the naming changes.
        const QString name = lookAlike.isEmpty() ? core::mapperfileName(facts) : lookAlike;
        const QString c = configurations();
        mvtest::putFile(c + QStringLiteral("/Keen/Keen.conf"), "settings");
        mvtest::putFile(c + QStringLiteral("/Keen/") + name, "keys");
        slotAt(15).ProfilShortname = QStringLiteral("Keen");

        const ProfileCleanup result = cleanUpRemovedGame(15);
        if (lookAlike.isEmpty()) {
            QCOMPARE(result.outcome, ProfileCleanup::Outcome::Deleted);
            QVERIFY(!QFileInfo::exists(c + QStringLiteral("/Keen")));
        } else {
            QCOMPARE(result.outcome, ProfileCleanup::Outcome::Marked);
            // The settings file is gone and the file that only looks like a key map is all that is
            // left, with the 4 bytes of "keys".
            QCOMPARE(listing(c + QStringLiteral("/Keen") + kMark), QStringList {name + " 4"});
        }
        QVERIFY(sink.messages.isEmpty());
    }

    // The same holds for a folder no game of a restored list names, and for an empty one at the
    // start: a game that keeps its captures or key map there keeps its folder, files and name.
    void folderOfAnotherGamesCapturesStays()
    {
        mvtest::RecordingSink sink;
        const QString c = configurations();
        // Keen holds nothing but the program's own files, which alone would make the clean-up
        // delete it. What stops it is the captures path of slot 15.
        for (const QString &name : programFilesOfProfile(QStringLiteral("Keen")))
            mvtest::putFile(c + QStringLiteral("/Keen/") + name, "prog");
        QDir().mkpath(c + QStringLiteral("/Shots"));
        QDir().mkpath(c + QStringLiteral("/Unused"));
        slotAt(15).ProfilShortname = QStringLiteral("Doom");
        slotAt(15).capturesfldr = platform::shortenHome(c + QStringLiteral("/Keen"));
        slotAt(16).ProfilShortname = QStringLiteral("Zork");
        slotAt(16).PathToMapper = platform::shortenHome(c + QStringLiteral("/Shots"));
        const QStringList before = listing(c);

        // Shots is as empty as Unused and no game has it as its short name, but slot 16 names it
        // for its key map. Keen is not empty and is no matter for this call.
        QCOMPARE(removeEmptyUnusedProfileFolders(), QStringList {c + QStringLiteral("/Unused")});
        QVERIFY(QFileInfo(c + QStringLiteral("/Shots")).isDir());
        // Called directly and not through cleanUpRemovedGame, since no slot has the short name
        // Keen here.
        const ProfileCleanup result = cleanUpUnusedProfileFolder(QStringLiteral("Keen"), kMark);
        QCOMPARE(result.outcome, ProfileCleanup::Outcome::Untouched);
        // The only difference allowed is the line of the folder removed above.
        QStringList left = before;
        left.removeOne(QStringLiteral("Unused -1"));
        QCOMPARE(listing(c), left);
        QVERIFY(sink.messages.isEmpty());
    }

    // A folder that another game keeps the folder of a drive's disk images, a drive's overlay or
    // its icon in is that game's as well: the start leaves it empty, a restored list's clean-up
    // leaves it whole, and no new game is given its name.
    void folderOfAnotherGamesDrivePlaceStays_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("disk images") << "images";
        QTest::newRow("overlay") << "overlay";
        QTest::newRow("icon") << "icon";
    }
    void folderOfAnotherGamesDrivePlaceStays()
    {
        QFETCH(QString, place);
        mvtest::RecordingSink sink;
        const QString c = configurations();
        QDir().mkpath(c + QStringLiteral("/Discs"));
        for (const QString &name : programFilesOfProfile(QStringLiteral("Keen")))
            mvtest::putFile(c + QStringLiteral("/Keen/") + name, "prog");
        GameSlot &other = slotAt(15);
        other.ProfilShortname = QStringLiteral("Doom");
        // Stores a folder in the field the row is about. Discs and Keen go to different entries of
        // the arrays, so the second call does not overwrite the first and a claim has to be found
        // at more than one index.
        const auto keep = [&](const QString &folder) {
            const QString stored = platform::shortenHome(c + u'/' + folder);
            if (place == u"images")
                other.ImgMntPathname[folder == u"Keen" ? 4 : 3] = stored;
            else if (place == u"overlay")
                other.DrivesOverlay[folder == u"Keen" ? 1 : 2] = stored;
            else if (folder == u"Keen")
                other.Gameicofile = stored + QStringLiteral("/Keen.conf");
        };
        keep(QStringLiteral("Discs"));
        keep(QStringLiteral("Keen"));
        const QStringList before = listing(c);

        // Left out for the icon, where nobody claims the empty folder Discs: its name would be
        // free and the folder would rightly be removed.
        if (place != u"icon") {
            QCOMPARE(uniqueShortName(QStringLiteral("Discs"), 16), QStringLiteral("Discs1"));
            QVERIFY(removeEmptyUnusedProfileFolders().isEmpty());
        }
        QCOMPARE(cleanUpUnusedProfileFolder(QStringLiteral("Keen"), kMark).outcome,
                 ProfileCleanup::Outcome::Untouched);
        QCOMPARE(listing(c), before);
        QVERIFY(sink.messages.isEmpty());
    }

    // ---- Reserving, accepting, giving back and removing ----

    void reservedSlots_data()
    {
        QTest::addColumn<qint64>("numberOfGames");
        QTest::addColumn<qint64>("expected");
        // Slots below 14 are not for games the user adds, so with a count of 0, 5 or 13 the new
        // game still gets 14. From 14 on it is the count plus one.
        QTest::newRow("no list read") << qint64(0) << qint64(14);
        QTest::newRow("Toolbox only") << qint64(5) << qint64(14);
        QTest::newRow("included games") << qint64(13) << qint64(14);
        QTest::newRow("one game") << qint64(14) << qint64(15);
        QTest::newRow("many") << qint64(20) << qint64(21);
    }
    void reservedSlots()
    {
        QFETCH(qint64, numberOfGames);
        QFETCH(qint64, expected);
        App.NumberOfGames = numberOfGames;
        data::sizeGameSlots();
        // Puts old content into the slot if the array reaches that far, to show that reserving
        // clears it; for a slot past the end the array has to grow.
        if (hasSlot(expected))
            slotAt(expected).GameTitle = QStringLiteral("left over");
        App.GamesHasBeenSaved = true;
        // The game selected before, as the list shows it (an included game where no game of the
        // user's is listed).
        const qint64 selected = std::max<qint64>(numberOfGames, core::kFirstIncludedSlot);
        App.CurrentSelGame = App.csg = selected;
        const qint64 slot = reserveNewGameSlot();
        QCOMPARE(slot, expected);
        QCOMPARE(App.NumberOfGames, expected);
        QCOMPARE(App.CurrentSelGame, expected);
        // Reserving also has to keep free slots in hand behind the new one.
        QVERIFY(App.MaxNumberOfGames - App.NumberOfGames >= data::kMinFreeSlotsForAdding);
        QVERIFY(slotAt(slot).GameTitle.isEmpty());
        // A reserved slot counts as removed until it is accepted, so a game half filled in is not
        // treated as a live one.
        QVERIFY(slotAt(slot).GameHasBeenDeleted);

        // Given back whole: the count and the current game as before, the slot empty, nothing to
        // save.
        slotAt(slot).GameTitle = QStringLiteral("Half typed");
        slotAt(slot).capturesfldr = QStringLiteral("/x");
        giveBackNewGameSlot(slot);
        // The earlier count comes back and not just one less: with 5 games the count went from 5
        // to 14 and returns to 5, not 13.
        QCOMPARE(App.NumberOfGames, numberOfGames);
        QCOMPARE(App.CurrentSelGame, selected);
        QCOMPARE(App.csg, selected);
        QVERIFY(slotAt(slot).GameTitle.isEmpty());
        QVERIFY(slotAt(slot).capturesfldr.isEmpty());
        QVERIFY(App.GamesHasBeenSaved);
        // The slot can be reserved again, so a cancelled game leaves no gap in the numbering.
        QCOMPARE(reserveNewGameSlot(), expected);
    }

    void acceptedGameIsNamedAndListed()
    {
        mvtest::RecordingSink sink;
        slotAt(0).ProfilShortname = QStringLiteral("DOSGame1");
        slotAt(20).ProfilShortname = QStringLiteral("Zork");
        slotAt(20).GameHasBeenDeleted = true;
        const qint64 slot = reserveNewGameSlot();
        QCOMPARE(slot, 21);
        slotAt(slot).GameTitle = QStringLiteral("Zork");
        slotAt(slot).ProfilShortname
            = QStringLiteral("DOSGame1"); // copied from the standard profile
        // The copied name "DOSGame1" belongs to slot 0, so accepting makes a new one from the
        // title. "Zork" is held by the removed game in slot 20, whose folder may still exist,
        // which leads to Zork1.
        acceptNewGame(slot);
        QVERIFY(!slotAt(slot).GameHasBeenDeleted);
        QCOMPARE(slotAt(slot).ProfilShortname, QStringLiteral("Zork1"));
        QVERIFY(QFileInfo(configurations() + QStringLiteral("/Zork1")).isDir());
        QVERIFY(!App.GamesHasBeenSaved);
        // A slot accepted is no longer given back.
        giveBackNewGameSlot(slot);
        QCOMPARE(slotAt(slot).GameTitle, QStringLiteral("Zork"));
        QCOMPARE(App.NumberOfGames, 21);
    }

    // A game added without a scaler gets the one its first run would store, so that a start
    // before that run (which makes an empty scaler "none") does not change it; a scaler the
    // filling gave stays.
    void acceptedGameKeepsItsScalerOverAStart()
    {
        mvtest::RecordingSink sink;
        const qint64 plain = reserveNewGameSlot();
        slotAt(plain).GameTitle = QStringLiteral("Plain");
        acceptNewGame(plain);
        QCOMPARE(slotAt(plain).Scalertype, QStringLiteral("normal2x"));
        const qint64 chosen = reserveNewGameSlot();
        slotAt(chosen).GameTitle = QStringLiteral("Chosen");
        slotAt(chosen).Scalertype = QStringLiteral("hq2x");
        acceptNewGame(chosen);
        QCOMPARE(slotAt(chosen).Scalertype, QStringLiteral("hq2x"));
        // This repair turns an empty scaler into "none". The plain game comes through unchanged
        // because accepting it has already filled the field.
        startup::repairEmptyScalersAndDriveGeometry();
        QCOMPARE(slotAt(plain).Scalertype, QStringLiteral("normal2x"));
    }

    void removing()
    {
        mvtest::RecordingSink sink;
        const QString keen = configurations() + QStringLiteral("/Keen");
        slotAt(15).GameTitle = QStringLiteral("Keen");
        slotAt(15).ProfilShortname = QStringLiteral("Keen");
        mvtest::putFile(keen + QStringLiteral("/Keen.conf"), "c");
        App.CurrentSelGame = 15;
        // Slots 0, 1 and 13 lie below the user's games, 21 is past the last one and -1 is no slot.
        // The refusals must not mark the list as changed, which the next check looks at.
        for (qint64 slot : {qint64(0), qint64(1), qint64(13), qint64(21), qint64(-1)})
            QVERIFY(!removeGame(slot, kMark));
        QVERIFY(App.GamesHasBeenSaved);
        QVERIFY(removeGame(15, kMark));
        QVERIFY(slotAt(15).GameHasBeenDeleted);
        // Title and short name stay in the slot, so the name is still taken and the folder can be
        // found for the later clean-up.
        QCOMPARE(slotAt(15).GameTitle, QStringLiteral("Keen"));
        QCOMPARE(slotAt(15).ProfilShortname, QStringLiteral("Keen"));
        // The folder waits for the list on the disk to leave the game out.
        cleanUpFoldersOfSavedRemovals();
        QCOMPARE(mvtest::fileBytes(keen + QStringLiteral("/Keen.conf")), QByteArray("c"));
        // The removed game was the selected one, so the selection goes back to slot 0. The count
        // stays at 20, since the slots behind a removed one do not move up.
        QCOMPARE(App.CurrentSelGame, 0);
        QCOMPARE(App.NumberOfGames, 20);
        QVERIFY(!App.GamesHasBeenSaved);
        QVERIFY(!removeGame(15, kMark)); // removed already
        QVERIFY(sink.messages.isEmpty());
        // Now the list on the disk no longer has the game. Had the folder gone earlier and the
        // saving failed, the next start would show a game without its settings.
        QVERIFY(data::saveGamesList().saved());
        cleanUpFoldersOfSavedRemovals();
        QVERIFY(!QFileInfo::exists(keen));
        // The next game takes the slot after the last, never the removed one.
        QCOMPARE(reserveNewGameSlot(), 21);
    }

    void protectedListRefusesChanges()
    {
        mvtest::RecordingSink sink;
        // With this set the list may not be written, so a change would be lost at the end. Adding
        // and removing are therefore refused at the start, each with a message of its own.
        App.DontSaveGames = true;
        slotAt(15).GameTitle = QStringLiteral("Keen");
        slotAt(15).ProfilShortname = QStringLiteral("Keen");
        mvtest::putFile(configurations() + QStringLiteral("/Keen/Keen.conf"), "c");
        // Taken with the size of the slot array before the two calls, to show that a refusal
        // changes neither the disk nor the memory.
        const QStringList before = listing(home());
        const std::size_t size = App.Games.size();
        QCOMPARE(reserveNewGameSlot(), -1);
        QVERIFY(!removeGame(15, kMark));
        QCOMPARE(sink.messages.size(), 2);
        QVERIFY(sink.messages[0].contains(QLatin1String("protects")));
        QVERIFY(sink.messages[0].contains(QLatin1String("Restore a copy")));
        QCOMPARE(App.NumberOfGames, 20);
        QCOMPARE(App.Games.size(), size);
        QVERIFY(!slotAt(15).GameHasBeenDeleted);
        QVERIFY(App.GamesHasBeenSaved);
        QCOMPARE(listing(home()), before);
    }

    void noRoomRefusesAdding()
    {
        mvtest::RecordingSink sink;
        // The slot array is not enlarged to match, so the refusal has to come from the count,
        // before any slot is touched.
        App.NumberOfGames = data::kHighestNumberOfGames;
        QCOMPARE(reserveNewGameSlot(), -1);
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(App.NumberOfGames, data::kHighestNumberOfGames);
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so the code moc makes
// for it has to be included after it, as the next line does.
MV_TEST_MAIN(EntriesTest)
#include "tst_entries.moc"
