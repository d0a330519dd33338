// The choices behind the run windows and the RAM-disk dialog, without a window: which program
// the run window takes (and which it refuses, keeping the earlier one), what a start parameter may
// hold, where the file dialog starts; the RAM disk's letter, type, hints and the letters a game
// already uses; and the texts of DOSBox's keyboard shortcuts.

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "mounting/DriveTexts.h"
#include "mounting/MountState.h"
#include "platform/SpecialFolders.h"
#include "windows/NonListedChoice.h"
#include "windows/RamDiskChoice.h"
#include "windows/RunWindowTexts.h"

using namespace windows;

// Qt Test calls the private slots one by one, and a slot with a partner ending in _data runs once
// for each row that partner adds. A row carries the input and the expected outcome, and the slot
// fetches both by column name, so a column renamed in one place must be renamed in the other. The
// functions under test either take a value and return one, or read and write App, the global state
// the tests share. Since that state outlives a single row, it is rebuilt before each run. No
// window is opened; the results are compared directly.
class TestWindowChoices : public QObject
{
    Q_OBJECT

    void freshApp()
    {
        // The list is sized after the reset, so the tests can index slot 0, the one the run window
        // uses, and slot 15, which stands for a listed game. The vector holds 30 slots while
        // NumberOfGames says 20, so a test must not take one number for the other.
        resetAppForTesting();
        App.Games.resize(30);
        App.NumberOfGames = 20;
    }

private Q_SLOTS:
    // Qt Test calls init() before each test function and again before each data row, so what one
    // row writes into App.Games is gone when the next begins. freshApp() itself is no slot and
    // would not be run on its own.
    void init() { freshApp(); }

    // ---- the program of the run window ----

    void chooseProgram_data()
    {
        QTest::addColumn<QString>("file"); // created in "~/My Game ü" unless "missing:"
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("message"); // "exe", "dos" or empty
        // The return type is spelled out because QTestData cannot be copied: plain deduction would
        // drop the reference and fail to compile. The reference is also what lets the << chain
        // fill the row that was just added.
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("batch in capitals") << "RUN.BAT" << true << "";
        row("exe") << "GAME.EXE" << true << "";
        row("com in mixed case") << "Tool.Com" << true << "";
        row("long name with blanks") << "Play The Game.bat" << true << "";
        row("text file") << "readme.txt" << false << "exe";
        // Only the last extension counts: GAME.EXE.txt is a text file, although .EXE occurs in its
        // name.
        row("exe with more behind") << "GAME.EXE.txt" << false << "exe";
        row("no extension") << "GAME" << false << "exe";
        // Only the file's own name has to be typeable in DOS. The folder of each row holds an ü as
        // well, and RUN.BAT in that same folder is taken.
        row("letter DOS cannot type") << "ü.bat" << false << "dos";
        // A missing file and a cancelled dialog are refused without a message. An empty message is
        // therefore no sign of success; a caller has to look at taken.
        row("missing file") << "missing:GONE.BAT" << false << "";
        row("cancelled") << "" << false << "";
    }
    void chooseProgram()
    {
        QFETCH(QString, file);
        QFETCH(bool, taken);
        QFETCH(QString, message);
        const QString folder = QDir::homePath() + QStringLiteral("/My Game ü");
        QString path;
        // The prefix is 8 characters long, so mid(8) leaves GONE.BAT, and the path is built
        // without creating the file. The name must differ from those of the other rows, as this
        // test removes no file between rows. An empty name leaves the path empty, which is how a
        // cancelled dialog is passed.
        if (file.startsWith(QLatin1String("missing:"))) {
            path = folder + QLatin1Char('/') + file.mid(8);
        } else if (!file.isEmpty()) {
            path = folder + QLatin1Char('/') + file;
            QVERIFY(mvtest::writeFile(path, "@echo off\r\n"));
        }
        // Every field set here gets a recognisable value, so the comparisons below notice one that
        // is lost, reset or overwritten.
        NonListedValue earlier;
        earlier.program = QStringLiteral("~/Old/OLD.BAT");
        earlier.folder = QStringLiteral("~/Old");
        earlier.exeFile = QStringLiteral("OLD.BAT");
        earlier.gameFolder = QStringLiteral("Old");
        earlier.parameter = QStringLiteral("/x");
        earlier.machine = QStringLiteral("cga");
        earlier.frameskip = 3;

        // The namespace has to be written out: inside the class, the test slot of the same name
        // hides the free function that the using directive brings in. The same holds for the other
        // qualified calls in this class.
        const ProgramChoice choice = windows::chooseProgram(earlier, path);
        QCOMPARE(choice.taken, taken);
        if (message == QLatin1String("exe"))
            QCOMPARE(choice.message,
                     core::NoExeFileTitle() + QStringLiteral("\n\n") + core::NotaExeFileText());
        else if (message == QLatin1String("dos"))
            QCOMPARE(choice.message, core::NotaDosNameText());
        else
            QVERIFY(choice.message.isEmpty());
        if (!taken) {
            // A refused choice keeps the program chosen before.
            QCOMPARE(choice.value, earlier);
            return;
        }
        // The expected value starts as a copy of the earlier one, so the parameter /x, the machine
        // cga and the frame skip 3 must survive a new program. Only the four fields describing the
        // program change. For RUN.BAT they become "~/My Game ü/RUN.BAT", "~/My Game ü", "RUN.BAT"
        // and "My Game ü", with the home folder shortened to "~".
        NonListedValue expected = earlier;
        expected.program = QStringLiteral("~/My Game ü/") + file;
        expected.folder = QStringLiteral("~/My Game ü");
        expected.exeFile = file;
        expected.gameFolder = QStringLiteral("My Game ü");
        QCOMPARE(choice.value, expected);
    }

    void outsideTheHomeFolderTheFullPathStays()
    {
        // The temporary folder is deleted when this object goes out of scope, so it has to live
        // until the checks are done. The test relies on the system's temporary folder lying
        // outside the home folder; inside it, the path would be shortened to "~".
        QTemporaryDir other;
        const QString path = other.filePath(QStringLiteral("RUN.BAT"));
        QVERIFY(mvtest::writeFile(path, "@echo off\r\n"));
        // The empty braces pass a default value, as if no program had been chosen before.
        const ProgramChoice choice = windows::chooseProgram({}, path);
        QVERIFY(choice.taken);
        QCOMPARE(choice.value.program, QDir::cleanPath(path));
        QCOMPARE(choice.value.folder, QDir::cleanPath(other.path()));
    }

    void cleanParameter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain") << "/s -nosound"
                               << "/s -nosound";
        // Each of the carriage return, the line feed and the tab becomes one blank, so "\r\n"
        // leaves two blanks and "\t" one. Runs of blanks are not merged.
        QTest::newRow("line breaks and tab") << "/a\r\n/b\t/c"
                                             << "/a  /b /c";
        // Other control characters vanish without leaving a blank. In the literal, the slash ends
        // the escape \x1b; a hex digit in its place would be read as part of the escape.
        QTest::newRow("other control characters") << QString("/a\x01\x0b\x1b/b") << "/a/b";
        // Pasted from a web page: the Unicode separators break a line as the run writes it.
        QTest::newRow("line and paragraph separators")
            << QStringLiteral("/a\u2028/b\u2029/c") << "/a /b /c";
        // Together with longestParameterReachesTheProgram() this fixes kParameterLength at 125:
        // that test wants one blank plus the kept text to make 126 bytes.
        QTest::newRow("300 characters") << QString(300, u'x') << QString(kParameterLength, u'x');
        QTest::newRow("percent stays for the run to double") << "100%"
                                                             << "100%";
        // Cut where a whole character ends: half an emoji would be stored as none.
        QTest::newRow("cut inside an emoji")
            << QString(kParameterLength - 1, u'x') + QString::fromUtf8("\xF0\x9F\x98\x80")
            << QString(kParameterLength - 1, u'x');
        // The limit counts bytes, but the cut respects characters made of several code points.
        // After 124 bytes the plain "e" would still fit as the 125th, yet its combining accent
        // needs two more, 127 in all, so the letter goes together with its mark rather than
        // staying without it.
        QTest::newRow("cut between a letter and its mark") << QString(kParameterLength - 1, u'x')
                + QStringLiteral("e\u0301") << QString(kParameterLength - 1, u'x');
        // DOS gets the UTF-8 bytes of a letter beyond ASCII: "\u00e9" takes two of them.
        QTest::newRow("accented letters count their bytes")
            << QString(100, u'\u00e9') << QString(kParameterLength / 2, u'\u00e9');
    }
    void cleanParameter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(windows::cleanParameter(typed), kept);
    }

    // The longest parameter the window keeps reaches the program whole: DOS hands a program 126
    // bytes after its name, and the blank before the parameter is one of them.
    void longestParameterReachesTheProgram()
    {
        // The size is taken after toUtf8(), because a QString counts UTF-16 units and not bytes.
        // For plain letters the limit is met exactly: 1 + 125 = 126.
        QCOMPARE(1 + windows::cleanParameter(QString(300, u'x')).toUtf8().size(), 126);
        // Two-byte letters cannot fill an odd limit. 125 / 2 gives 62 letters, which is 124 bytes,
        // and with the blank 125, hence "at most" here instead of an exact match.
        QVERIFY(1 + windows::cleanParameter(QString(300, u'\u00e9')).toUtf8().size() <= 126);
    }

    void firstBrowseFolder_data()
    {
        QTest::addColumn<QString>("baseDrive");
        QTest::addColumn<QString>("oldPath");
        QTest::addColumn<QString>("expected"); // "docs", or relative to the home folder
        // Without a base drive name the stored path is not used, even though it lies in the home
        // folder.
        QTest::newRow("no base drive") << ""
                                       << "~/Games"
                                       << "docs";
        QTest::newRow("home form") << "DOS"
                                   << "~/Games"
                                   << "Games";
        QTest::newRow("home itself") << "DOS"
                                     << "~"
                                     << "";
        QTest::newRow("full path in the home folder") << "DOS"
                                                      << "<home>/Games"
                                                      << "Games";
        // A stored path outside the home folder is not followed either; the dialog then starts in
        // the documents folder.
        QTest::newRow("elsewhere") << "DOS"
                                   << "/opt/games"
                                   << "docs";
        QTest::newRow("empty") << "DOS"
                               << ""
                               << "docs";
    }
    void firstBrowseFolder()
    {
        QFETCH(QString, baseDrive);
        QFETCH(QString, oldPath);
        QFETCH(QString, expected);
        App.BaseDrivecName = baseDrive;
        // "<home>" in a row becomes the real home folder, which differs between machines. This
        // tests the full path "<home>/Games" separately from the short form "~/Games"; both must
        // lead to the same folder.
        App.Games[0].OldDrivePath = QString(oldPath).replace("<home>", QDir::homePath());
        const QString folder = windows::firstBrowseFolder();
        // Both sides go through cleanPath() in the second case, so a trailing slash makes no
        // difference. The row for the home folder itself needs this, since its expected path is
        // the home folder plus "/" and nothing more.
        if (expected == QLatin1String("docs"))
            QCOMPARE(folder, platform::documentsFolder());
        else
            QCOMPARE(QDir::cleanPath(folder),
                     QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + expected));
    }

    void storedValueAdaptsWithoutStoring_data()
    {
        QTest::addColumn<int>("vv");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<qint64>("frameskip");
        QTest::addColumn<QString>("shownMachine");
        QTest::addColumn<qint64>("shownFrameskip");
        // An ega machine is shown as vga when vv is 72 and stays ega when it is 74; the frame skip
        // passes through unchanged in both.
        QTest::newRow("ega before 0.73") << 72 << "ega" << qint64(2) << "vga" << qint64(2);
        QTest::newRow("ega on 0.74") << 74 << "ega" << qint64(2) << "ega" << qint64(2);
        QTest::newRow("pc98 kept") << 74 << "pc98" << qint64(0) << "pc98" << qint64(0);
        // The frame skip is limited to the range 0 to 10 when it is read: 15 and 99 are shown as
        // 10, and -3 as 0.
        QTest::newRow("frame skip 15") << 74 << "vga" << qint64(15) << "vga" << qint64(10);
        QTest::newRow("frame skip 99") << 74 << "vga" << qint64(99) << "vga" << qint64(10);
        QTest::newRow("frame skip -3") << 74 << "vga" << qint64(-3) << "vga" << qint64(0);
    }
    void storedValueAdaptsWithoutStoring()
    {
        QFETCH(int, vv);
        QFETCH(QString, machine);
        QFETCH(qint64, frameskip);
        QFETCH(QString, shownMachine);
        QFETCH(qint64, shownFrameskip);
        App.Games[0].machinetype = machine;
        App.Games[0].frameskip = frameskip;
        App.Games[0].GameParamsText[0] = QStringLiteral("/a\n/b");
        // The whole slot is copied before the read, so the comparison at the end catches a
        // correction written back to any field that GameSlot compares. The line break in the
        // parameter is there for the same reason: it must be cleaned in the returned value and
        // stay as it was in the slot.
        const GameSlot before = App.Games[0];
        EmulatorFacts facts;
        facts.vv = vv;
        const NonListedValue value = storedNonListedValue(facts);
        QCOMPARE(value.machine, shownMachine);
        QCOMPARE(value.frameskip, shownFrameskip);
        QCOMPARE(value.parameter, QStringLiteral("/a /b"));
        QVERIFY(App.Games[0] == before);
    }

    void storingWritesSlotZeroOnly()
    {
        // A spy records only signals emitted after it was made, so it has to exist before the
        // first store.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        NonListedValue value;
        value.program = QStringLiteral("~/Games/RUN.BAT");
        value.folder = QStringLiteral("~/Games");
        value.exeFile = QStringLiteral("RUN.BAT");
        value.gameFolder = QStringLiteral("Games");
        value.parameter = QStringLiteral("/s");
        value.machine = QStringLiteral("tandy");
        value.frameskip = 4;
        const GameSlot other = App.Games[15];
        storeNonListedValue(value);
        // This is a reference and not a copy, so the checks below read what the store left in the
        // slot.
        const GameSlot &s = App.Games[0];
        QCOMPARE(s.PathToGameFldr, value.folder);
        QCOMPARE(s.GameExefile, value.exeFile);
        QCOMPARE(s.Gamefolder, value.gameFolder);
        QCOMPARE(s.GameParamsText[0], value.parameter);
        QCOMPARE(s.machinetype, value.machine);
        QCOMPARE(s.frameskip, value.frameskip);
        // The next opening shows the program the run starts.
        QCOMPARE(storedNonListedValue(EmulatorFacts::fromApp()).program,
                 QStringLiteral("~/Games/RUN.BAT"));
        // Slot 15 stands for the listed games: storing the run window's choice must not touch it.
        QVERIFY(App.Games[15] == other);
        QCOMPARE(changed.size(), 1);
        // Each recorded signal is a list of its arguments; this is the first argument of the first
        // signal, the number of the changed slot.
        QCOMPARE(changed.first().first().toLongLong(), qint64(0));
        // The same value again writes nothing.
        storeNonListedValue(value);
        // The spy goes on counting from the first store, so a size still at 1 means that the
        // second store emitted no signal.
        QCOMPARE(changed.size(), 1);
    }

    // ---- the RAM disk ----

    void storedRamDiskValue_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("shownLetter");
        QTest::addColumn<qint64>("shownType");
        QTest::newRow("stored R") << "R" << qint64(0) << "R" << qint64(0);
        QTest::newRow("lower case") << "d" << qint64(2) << "D" << qint64(2);
        // An empty letter replaces the stored type as well: type 0 comes back as 1. With an
        // unusable letter such as "3" or "0" only the letter falls back to R, and a valid type is
        // kept.
        QTest::newRow("empty: R as hard disk") << "" << qint64(0) << "R" << qint64(1);
        QTest::newRow("number of older lists") << "3" << qint64(2) << "R" << qint64(2);
        QTest::newRow("zero") << "0" << qint64(0) << "R" << qint64(0);
        QTest::newRow("several letters") << "xyz" << qint64(1) << "R" << qint64(1);
        // "@" stands directly before "A" in ASCII, so this row catches a range check that starts
        // one character too early.
        QTest::newRow("no letter") << "@" << qint64(0) << "R" << qint64(0);
        // The valid types are 0, 1 and 2, for floppy, hard disk and CD-ROM. Anything above or
        // below becomes 1, without affecting the letter.
        QTest::newRow("type 7") << "E" << qint64(7) << "E" << qint64(1);
        QTest::newRow("type -1") << "E" << qint64(-1) << "E" << qint64(1);
    }
    void storedRamDiskValue()
    {
        QFETCH(QString, letter);
        QFETCH(qint64, type);
        QFETCH(QString, shownLetter);
        QFETCH(qint64, shownType);
        GameSlot game;
        game.MountRamdiskDoIt = true;
        game.MountRamdiskAsDrive = letter;
        game.MountRamdiskAsType = type;
        const RamDiskValue value = windows::storedRamDiskValue(game);
        QCOMPARE(value.letter, shownLetter);
        QCOMPARE(value.type, shownType);
        QVERIFY(value.mount);
        // Looking stores nothing.
        QCOMPARE(game.MountRamdiskAsDrive, letter);
        QCOMPARE(game.MountRamdiskAsType, type);
    }

    // The function gets the field's content before the key press and after it, and returns the
    // single capital letter to show. It has to find the new letter wherever the cursor was: "dR"
    // after "R" gives D, while "De" after "D" gives E, so simply taking the last character would
    // fail.
    void typedLetter_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("letter");
        QTest::newRow("de into an empty field") << ""
                                                << "de"
                                                << "E";
        QTest::newRow("d then e over it") << "D"
                                          << "De"
                                          << "E";
        QTest::newRow("typed before the old one") << "R"
                                                  << "dR"
                                                  << "D";
        QTest::newRow("lower case becomes capital") << "R"
                                                    << "r"
                                                    << "R";
        QTest::newRow("a digit changes nothing") << "R"
                                                 << "R3"
                                                 << "R";
        QTest::newRow("only a digit") << "R"
                                      << "3"
                                      << "R";
        QTest::newRow("punctuation") << "F"
                                     << "@"
                                     << "F";
        // Only the letters A to Z can name a drive; another alphabet's letter leaves the field as
        // it was, just like a digit.
        QTest::newRow("a letter of another alphabet") << "F"
                                                      << "Fß"
                                                      << "F";
        // Emptying the field is allowed and stays empty, unlike a wrong character, which brings
        // the previous letter back.
        QTest::newRow("cleared") << "R"
                                 << ""
                                 << "";
    }
    void typedLetter()
    {
        QFETCH(QString, previous);
        QFETCH(QString, typed);
        QFETCH(QString, letter);
        QCOMPARE(windows::typedLetter(previous, typed), letter);
    }

    void ramDiskProblem_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("mount");
        QTest::addColumn<QString>("problem"); // "", "letter" or the drive in use
        QTest::newRow("R free") << "R" << true << "";
        // C: and Z: are refused although nothing in the test's slot mounts them; the other letters
        // refused as used depend on the game's drives and the Toolbox.
        QTest::newRow("C: the program's folder") << "C" << true << "C:";
        QTest::newRow("A: the game's floppy") << "A" << true << "A:";
        QTest::newRow("D: the game's hard disk") << "D" << true << "D:";
        QTest::newRow("E: the game's CD-ROM") << "E" << true << "E:";
        QTest::newRow("T: the Toolbox") << "T" << true << "T:";
        QTest::newRow("Z: DOSBox's own") << "Z" << true << "Z:";
        QTest::newRow("no letter") << "" << true << "letter";
        QTest::newRow("a digit") << "3" << true << "letter";
        // When the RAM disk is not to be mounted, the letter is not checked at all, so neither an
        // empty nor a used one blocks the dialog.
        QTest::newRow("not mounted: no letter needed") << "" << false << "";
        QTest::newRow("not mounted: C: does not matter") << "C" << false << "";
    }
    void ramDiskProblem()
    {
        QFETCH(QString, letter);
        QFETCH(bool, mount);
        QFETCH(QString, problem);
        App.MountToolboxasdrive = QStringLiteral("T:");
        GameSlot game;
        game.DrivesMntType[0] = 2;
        // The index is not simply the letter's position in the alphabet: entry 0 is A:, entry 2
        // the hard disk D:, and entries 3 to 5 the CD-ROM drives D:, E: and F:. D: can thus be
        // taken through two different entries.
        game.DrivesMntType[2] = 1;
        game.DrivesMntType[4] = 1; // the second CD-ROM drive: E:
        game.MountToolboxDoit = true;
        const QString found = windows::ramDiskProblem({mount, 1, letter}, game);
        if (problem.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found));
        else if (problem == QLatin1String("letter"))
            QCOMPARE(found, RamDiskLetterText());
        else
            QCOMPARE(found, QString(RamDiskLetterUsedText()).replace("#DrvLtr", problem));
    }

    void ramDiskHint_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QList<qint64>>("kinds"); // mount kinds of drives 0 to 5
        QTest::addColumn<QStringList>("paths"); // folder paths of drives 3 to 5
        QTest::addColumn<QStringList>("images"); // image paths of drives 3 to 5
        QTest::addColumn<QString>("hint");
        const QString gap = QStringLiteral("\n\n");
        const QString floppy = mounting::DriveMntRamdiskDescrFloppyText1();
        const QString cd = mounting::DriveMntRamdiskDescrCDText1() + gap;
        const QString inUse = mounting::DriveMntRamdiskDescrCDText3();
        QTest::newRow("floppy, no drive A:")
            << qint64(0) << QList<qint64> {0, 1, 0, 0, 0, 0} << QStringList {"", "", ""}
            << QStringList {"", "", ""} << floppy;
        // For drive A: the mount kind alone decides: kind 2 adds the second text even with no path
        // set. The CD-ROM rows below are stricter and want a path too.
        QTest::newRow("floppy, drive A: an image without a path")
            << qint64(0) << QList<qint64> {2, 1, 0, 0, 0, 0} << QStringList {"", "", ""}
            << QStringList {"", "", ""}
            << floppy + gap + mounting::DriveMntRamdiskDescrFloppyText2();
        QTest::newRow("hard disk")
            << qint64(1) << QList<qint64> {2, 1, 1, 1, 1, 1} << QStringList {"a", "b", "c"}
            << QStringList {"", "", ""} << mounting::DriveMntRamdiskDescrHddText();
        QTest::newRow("cd-rom, none")
            << qint64(2) << QList<qint64> {0, 1, 0, 0, 0, 0} << QStringList {"", "", ""}
            << QStringList {"", "", ""} << cd + mounting::DriveMntRamdiskDescrCDText2();
        // Kind 1 looks at the folder path and kind 2 at the image path. Here drive 3 has kind 1
        // and "~/cd", drive 4 has kind 0, and drive 5 has kind 2 and "~/f.iso", which gives "D:,
        // F:". The text is copied first because replace() changes the string it is called on.
        QTest::newRow("cd-rom, D: folder and F: image")
            << qint64(2) << QList<qint64> {0, 1, 0, 1, 0, 2} << QStringList {"~/cd", "", ""}
            << QStringList {"", "", "~/f.iso"} << cd + QString(inUse).replace("#CdStr", "D:, F:");
        // D: has kind 1 but an empty folder path, so it is left out of the list and only E: is
        // named.
        QTest::newRow("cd-rom, D: without a path, E: an image")
            << qint64(2) << QList<qint64> {0, 1, 0, 1, 2, 0} << QStringList {"", "", ""}
            << QStringList {"", "~/e.iso", ""} << cd + QString(inUse).replace("#CdStr", "E:");
        QTest::newRow("cd-rom, all three")
            << qint64(2) << QList<qint64> {0, 1, 0, 1, 1, 2} << QStringList {"~/d", "~/e", ""}
            << QStringList {"", "", "~/f.iso"}
            << cd + QString(inUse).replace("#CdStr", "D:, E:, F:");
        // A type outside 0 to 2 gives an empty hint here; it is not treated as a hard disk, as
        // storedRamDiskValue() does.
        QTest::newRow("type 3") << qint64(3) << QList<qint64> {0, 1, 0, 0, 0, 0}
                                << QStringList {"", "", ""} << QStringList {"", "", ""} << "";
    }
    void ramDiskHint()
    {
        QFETCH(qint64, type);
        QFETCH(QList<qint64>, kinds);
        QFETCH(QStringList, paths);
        QFETCH(QStringList, images);
        QFETCH(QString, hint);
        GameSlot game;
        for (std::size_t d = 0; d < 6; ++d)
            game.DrivesMntType[d] = kinds.at(int(d));
        // The path lists of a row cover the CD-ROM drives only, so drive 3 reads entry 0 and drive
        // 5 entry 2.
        for (std::size_t d = 3; d < 6; ++d) {
            game.Drivepathes[d] = paths.at(int(d - 3));
            game.ImgMntPathname[d] = images.at(int(d - 3));
        }
        QCOMPARE(windows::ramDiskHint(type, game), hint);
    }

    void storeRamDiskValueBySlot_data()
    {
        QTest::addColumn<qint64>("slot");
        QTest::newRow("standard profile") << qint64(0);
        QTest::newRow("a listed game") << qint64(15);
    }
    void storeRamDiskValueBySlot()
    {
        QFETCH(qint64, slot);
        // This copies the whole list, so the loop can prove that the 29 other slots stayed equal
        // and only the chosen one changed.
        const std::vector<GameSlot> before = App.Games;
        storeRamDiskValue(slot, {true, 0, QStringLiteral("A")});
        for (qint64 s = 0; s < qint64(App.Games.size()); ++s) {
            const GameSlot &g = App.Games[std::size_t(s)];
            if (s != slot) {
                QVERIFY(g == before[std::size_t(s)]);
                continue;
            }
            QVERIFY(g.MountRamdiskDoIt);
            QCOMPARE(g.MountRamdiskAsType, qint64(0));
            QCOMPARE(g.MountRamdiskAsDrive, QStringLiteral("A"));
        }
        // Slot 0 is the standard profile and has a title of its own, in which the game's name
        // passed in is not used; the other slot puts the name in place of "#GameTitle".
        QCOMPARE(ramDiskTitle(slot, QStringLiteral("Keen")),
                 slot == 0 ? mounting::SetRamdriveTitle0()
                           : QString(mounting::SetRamdriveTitle()).replace("#GameTitle", "Keen"));
    }

    void pageAndControls_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("storedMount");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("controls");
        QTest::newRow("RAM disk there") << true << false << 0 << true;
        QTest::newRow("gone, not asked for") << false << false << 1 << false;
        // The page depends only on whether the RAM disk is available, but the controls also stay
        // visible while the stored value still asks for a mount. This row differs from the one
        // above in that stored value alone.
        QTest::newRow("gone, still asked for") << false << true << 1 << true;
    }
    void pageAndControls()
    {
        QFETCH(bool, available);
        QFETCH(bool, storedMount);
        QFETCH(int, page);
        QFETCH(bool, controls);
        QCOMPARE(ramDiskPage(available), page);
        QCOMPARE(ramDiskControlsShown(available, storedMount), controls);
    }

    // ---- the keyboard shortcuts ----

    void shortcutTexts()
    {
        QCOMPARE(ShortCutWndwTitle(), QStringLiteral("DOSBox Keyboard Shortcuts"));
        QCOMPARE(ShortCutWLeftText(), QStringLiteral("Shortcut"));
        QCOMPARE(ShortCutWRightText(), QStringLiteral("What it does"));
        QCOMPARE(ShortCutRememberFnKeyText(),
                 QStringLiteral(
                     "If 'Fn' key is present on your keyboard, try to press simultaneously."));
        QVERIFY(ShortCutWndwShowText() != ShortCutWndwHideText());
        const QStringList keys
            = {"Alt-Enter", "Alt-Pause",   "Ctrl-F1",     "Ctrl-F4", "Ctrl-Alt-F5", "Ctrl-F5",
               "Ctrl-F6",   "Ctrl-Alt-F7", "Ctrl-Alt-F8", "Ctrl-F7", "Ctrl-F8",     "Ctrl-F9",
               "Ctrl-F10",  "Ctrl-F11",    "Ctrl-F12",    "Alt-F12"};
        // The list above holds 16 keys in row order, so a larger kShortcutRows would make at()
        // read beyond its end. A new shortcut needs its key added there at the same position.
        for (int row = 0; row < kShortcutRows; ++row) {
            QCOMPARE(shortcutKeys(row), keys.at(row));
            QVERIFY(!shortcutDescription(row).isEmpty());
        }
        QCOMPARE(
            shortcutDescription(3),
            QStringLiteral(
                "Change between mounted disk-images. Updates directory cache for all drives!"));
        // Row 15 belongs to Alt-F12, the last key of the list. The fixed texts for rows 3 and 15
        // tie descriptions to their keys, which the check for non-empty texts in the loop cannot
        // do.
        QCOMPARE(shortcutDescription(15), QStringLiteral("Unlock speed (turbo button)."));
        // The first row past the end gives an empty text, so asking one row too far is harmless.
        QVERIFY(shortcutKeys(kShortcutRows).isEmpty());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so moc's output is included after it. Without
// that include the meta-object, through which Qt Test finds the slots, would be missing when the
// program is linked.
MV_TEST_MAIN(TestWindowChoices)
#include "tst_windowchoices.moc"
