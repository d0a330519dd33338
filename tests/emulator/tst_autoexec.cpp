// The [autoexec] section of the configuration file: golden texts of typical games, every gate of
// its lines, the DOS short names of the folders it changes into, and the batch file that takes
// what DOSBox's AUTOEXEC.BAT cannot hold.

#include <functional>
#include <tuple>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "common/DiskImages.h"
#include "common/RecordingSink.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "core/DosDate.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "emulator/RunCommands.h"
#include "emulator/RunRequest.h"
#include "mounting/DosShortNames.h"
#include "mounting/MountState.h"
#include "platform/Sandbox.h"
#include "settings/sound/MixerLine.h"

using namespace emulator;
using conftest::facts;

// One test case as three changes to a common starting point. write() applies them to baseGame(),
// baseEnv() and baseFlags(), so a row states just what differs from a plain start of the game. The
// members are also filled by position, as AutoexecCase {game, env, flags} in
// gusDriverLines_data(), so a new member belongs at the end.
struct AutoexecCase
{
    // Each function defaults to one that does nothing, because write() calls all three without
    // asking whether they are set: an empty std::function would throw std::bad_function_call
    // there.
    std::function<void(GameSlot &)> game = [](GameSlot &) {};
    std::function<void(ConfEnvironment &)> env = [](ConfEnvironment &) {};
    std::function<void(ConfRunFlags &)> flags = [](ConfRunFlags &) {};
};
// Qt Test keeps the values of data columns as meta-types, so addColumn and QFETCH need this for
// each type of our own. The macro has to stand outside any namespace and before the first use of
// the type as a column.
Q_DECLARE_METATYPE(AutoexecCase)
Q_DECLARE_METATYPE(EmulatorFacts)
Q_DECLARE_METATYPE(platform::SandboxMode)

namespace {

// The lines after "[autoexec]".
QStringList autoexecLines(const QString &text)
{
    // The line break in front makes the search hit the section header at the start of a line and
    // not the same word inside another line. It also means that the section has to follow some
    // other text.
    const QString header = QStringLiteral("\n[autoexec]\n");
    const qsizetype at = text.indexOf(header);
    // A text without the section gives one telling line instead of an empty list. A comparison
    // then fails with that line in its output, and a section that is absent cannot pass for one
    // that is there but empty.
    if (at < 0)
        return {QStringLiteral("<no [autoexec] section>")};
    QString body = text.mid(at + header.size());
    // Just one line break is taken off, the one that ends the last line. A blank line too many at
    // the end of the section still shows up as an empty last entry and fails the comparison.
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(1);
    // Splitting an empty text would give a list with one empty string, so an empty section is
    // returned as an empty list explicitly.
    return body.isEmpty() ? QStringList() : body.split(QLatin1Char('\n'));
}

// A game of the user's list as the run of a double click hands it to the writer: drive C is the
// folder above the game folder, the game starts and DOSBox quits after it.
GameSlot baseGame(const EmulatorFacts &emulator)
{
    // The slot of the fixtures is taken as a base and every value the expected lines depend on is
    // set here. A change to one of these values changes the expectation of nearly every test
    // below: "cd QUEST" comes from Mntnumber and Mntpath, "call QUEST.EXE" from GameExefile.
    GameSlot s = conftest::standardSlot(emulator);
    s.GameTitle = QStringLiteral("Quest");
    s.ProfilShortname = QStringLiteral("Quest");
    s.PathToGameFldr = QStringLiteral("~/Games/QUEST");
    // In the rows below slot 0 is floppy drive A and slot 1 drive C; 1 goes with a folder, 2 with
    // an image and 0 with a drive that is not in use. With drive C off no "cd" line is written,
    // see the row "floppy alone".
    s.DrivesMntType[1] = 1;
    // Mntpath runs from the game folder outwards, and Mntnumber says how many of its names lie
    // below the folder mounted as drive C. Level 1 gives "cd QUEST" alone; level 2 with QUEST,
    // GAMES, DOS gives "cd GAMES" and then "cd QUEST", so the names are used backwards from entry
    // Mntnumber - 1 down to entry 0.
    s.Mntnumber = 1;
    s.Mntpath = {QStringLiteral("QUEST"), QStringLiteral("Games")};
    s.Mntpnt1 = QStringLiteral("~/Games");
    s.Mntpnt2 = QStringLiteral("QUEST");
    s.GameExefile = QStringLiteral("QUEST.EXE");
    s.RunAutoexec = true;
    s.KbdLayoutlistindex = 0;
    s.gus = false;
    // Linked, not muted and at 100 is the state in which no channel adds anything to the mixer
    // command. Tests that are not about sound therefore see no mixer line, and a sound test has to
    // move one value only.
    for (std::size_t ch = 0; ch < GameSlot::kMixerChannels; ++ch) {
        s.MixerMute[ch] = false;
        s.MixerSimultan[ch] = true;
        s.MixerLeftCrnt[ch] = 100;
        s.MixerRightCrnt[ch] = 100;
    }
    return s;
}

// The environment that goes with baseGame(). QuitDbwhengquits is what brings the closing "call
// exit". The "~" of the Toolbox path is resolved against the home folder of the fixtures, which is
// why the expected mount line of the Toolbox begins with /home/ann. batchFolder is the place
// MVAUTOEX.BAT is mounted from once a section grows too long.
ConfEnvironment baseEnv()
{
    ConfEnvironment env = conftest::environment();
    env.QuitDbwhengquits = true;
    env.MountToolboxasdrive = QStringLiteral("T:");
    env.PathToToolbox = QStringLiteral("~/.local/share/org.morvalinth.morvalinth/Toolbox");
    env.batchFolder = QStringLiteral("/home/ann/.local/share/Configurations/Quest");
    return env;
}

// Mountlinestr holds the drive commands in the order they are to run and ends with the change to
// the drive the game starts from. Many tests skip these two lines with mid(2), and others insert a
// further mount at index 1, between the two; both count on exactly this pair.
ConfRunFlags baseFlags()
{
    ConfRunFlags flags;
    flags.startsProgram = true;
    flags.Mountlinestr = {QStringLiteral("mount c \"/home/ann/Games\""), QStringLiteral("C:")};
    return flags;
}

// What one call of write() gives back: the section cut into lines for comparing, and the whole
// result for the rest, that is the problems told to the user, the changes, the batch file and the
// drive commands kept from the game's own lines.
struct Written
{
    QStringList lines;
    ConfText conf;
};

// The path nearly every test takes: start from the base values, let the case change them, build
// the configuration text and cut out its section. The base game depends on the emulator, so it is
// made first and changed afterwards. The tests about files on disk and messages shown go through
// writeConfiguration() and writeConfForRun() instead.
Written write(const AutoexecCase &setup, const EmulatorFacts &emulator = conftest::dosbox074())
{
    GameSlot game = baseGame(emulator);
    setup.game(game);
    ConfEnvironment env = baseEnv();
    setup.env(env);
    ConfRunFlags flags = baseFlags();
    setup.flags(flags);
    Written w;
    w.conf = buildConfText(game, emulator, env, flags);
    w.lines = autoexecLines(w.conf.text);
    return w;
}

// mkpath creates the folders above as well and also succeeds when the folder is there already, so
// folderWith() can call this again for the same name.
bool makeFolder(const QString &path)
{
    return QDir().mkpath(path);
}

// A folder that holds `relative` as a file, made once for the whole test.
QString folderWith(const QString &name, const QString &relative)
{
    // The folder is a static local, so it lives until the program ends. The data functions put its
    // paths into rows that are used long after they have returned; a temporary folder of their own
    // would be deleted by then, and the writer would find no driver in it.
    static QTemporaryDir root;
    const QString folder = root.filePath(name);
    const QString file = folder + QLatin1Char('/') + relative;
    // An empty `relative` asks for the bare folder, as the row for a Toolbox without the driver
    // needs it. A file that exists is left alone, so repeated calls with the same name return the
    // same folder unchanged.
    if (!relative.isEmpty() && !QFileInfo::exists(file)) {
        makeFolder(QFileInfo(file).absolutePath());
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write("MZ");
    }
    makeFolder(folder);
    return folder;
}

// A Toolbox copy with the GUS driver, its names in another letter case than the lines use.
QString toolboxWithGusDriver()
{
    // Every call gives the same path, because name and root stay the same. That is why an expected
    // line can be put together with a second call, as in the row "Toolbox mounted for the driver".
    return folderWith(QStringLiteral("toolbox"), QStringLiteral("UltraSnd/ULTRAMID.exe"));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and pairs a test with the slot
// of the same name plus "_data", wherever that one is declared. The data slot runs first and fills
// the table; the test then runs once for each row and reads the row's values by column name.
class TestAutoexec : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before every test and again before every row of a data-driven one. Some
    // tests fill the global App with games, folders and a version; without the reset these would
    // leak into whichever test runs next.
    void init() { resetAppForTesting(); }

    void golden_data();
    void golden();
    void gusDriverLines_data();
    void gusDriverLines();

    void lines_data();
    void lines();
    void dateInTheCountryOfTheAutomaticLayout_data();
    void dateInTheCountryOfTheAutomaticLayout();
    void hostLanguageIsStagingsReading();

    void mixerLine_data();
    void mixerLine();
    void mixerLineNamesEachEmulatorsChannels_data();
    void mixerLineNamesEachEmulatorsChannels();

    void shortNames_data();
    void shortNames();
    void driveChangeUsesShortNames();
    void driveChangeIntoUnenterableFolderIsRefused();
    void hostFolderEntriesInDirectoryOrder();
    void foldersDosCannotReadBackLowerTheLevel_data();
    void foldersDosCannotReadBackLowerTheLevel();
    void shortNameClashIsNotEnterable();
    void startProgramByItsShortName_data();
    void startProgramByItsShortName();
    void codePageTheRunReadsNamesIn_data();
    void codePageTheRunReadsNamesIn();

    void longSectionMovesOwnLinesIntoBatchFile();
    void veryLongSectionMovesEveryDriveCommand();
    void sectionFitsWithoutBatchFile();
    void writerWritesBatchFileBesideConfiguration();
    void problemsAreToldBeforeTheRun();
    void overlongOwnLineIsLeftOutAndTold_data();
    void parametersLongerThanDosHandsAProgram_data();
    void parametersLongerThanDosHandsAProgram();
    void overlongOwnLineIsLeftOutAndTold();
    void hiddenCharacterLineIsLeftOutAndTold_data();
    void hiddenCharacterLineIsLeftOutAndTold();
    void parametersWithAHiddenBlankAreTold();
    void pathWithAHiddenBlankIsTold_data();
    void pathWithAHiddenBlankIsTold();
    void ownLineToAHardDiskTheEmulatorRefusesIsTold();
    void ownLineToALetterTheRunHoldsIsTold_data();
    void ownLineToALetterTheRunHoldsIsTold();
    void ownLineLettingGoOfTheStartDriveIsTold_data();
    void ownLineLettingGoOfTheStartDriveIsTold();
    void systemFilesLetterOfTheToolbox();
    void flagsComeFromMountState();
    void ownInformationProgramStandsInForTolbrek();
    void answerableCommandsStartGameFiles_data();
    void answerableCommandsStartGameFiles();
    void gameDriveLinesAreTheKeptOnes_data();
    void gameDriveLinesAreTheKeptOnes();
};

// ---------------------------------------------------------------------------------------------
// Golden texts

void TestAutoexec::golden_data()
{
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<AutoexecCase>("setup");
    // The rows stream plain string literals into this column. Qt Test turns a const char * into a
    // QString itself, so the column type has to be QString for the literal to fit; with any other
    // type the row would be refused when the test runs.
    QTest::addColumn<QString>("file");

    const EmulatorFacts release = conftest::dosbox074();

    QTest::newRow("folder C") << release << AutoexecCase {} << "autoexec-folder-c.txt";

    AutoexecCase floppy;
    floppy.game = [](GameSlot &s) {
        s.DrivesMntType[0] = 2;
        s.GameExefile = QStringLiteral("INSTALL.BAT");
    };
    floppy.flags = [](ConfRunFlags &f) {
        f.Mountlinestr = {QStringLiteral("mount c \"/home/ann/Games\""),
                          QStringLiteral("imgmount a \"/home/ann/Images/disk1.img\"  -t floppy "
                                         "-fs fat"),
                          QStringLiteral("C:")};
    };
    QTest::newRow("floppy image") << release << floppy << "autoexec-floppy-image.txt";

    AutoexecCase hardDisk;
    hardDisk.game = [](GameSlot &s) {
        // An image stands for drive C here, and the host's folders do not exist inside it.
        // Mntnumber 0 therefore goes with it: the program starts from the root of the image
        // without a "cd" line.
        s.MntFldrOrFileAsDriveC = 1;
        s.DrivesMntType[1] = 2;
        s.Mntnumber = 0;
    };
    hardDisk.flags = [](ConfRunFlags &f) {
        // The double blank before "-t" is not a slip of this test. The lines are passed in just as
        // the mounting code hands them over, and the writer carries them into the section
        // unchanged, so the golden text has both blanks too.
        f.Mountlinestr
            = {QStringLiteral("imgmount c \"/home/ann/Images/dos.img\"  -t hdd -fs fat -size "
                              "512,63,16,142"),
               QStringLiteral("imgmount d \"/home/ann/Images/data.img\"  -t hdd -fs fat"),
               QStringLiteral("C:")};
    };
    QTest::newRow("hard-disk images") << release << hardDisk << "autoexec-hard-disk-image.txt";

    AutoexecCase cd;
    cd.game = [](GameSlot &s) {
        // The CD audio level counts only while an image is in a drive: ImgMntCount has to be above
        // zero for channel 5 to be written. The level 60 without the count would leave no trace in
        // the golden text.
        s.DrivesMntType[3] = 2;
        s.ImgMntCount[3] = 1;
        s.MixerLeftCrnt[5] = 60;
    };
    cd.flags = [](ConfRunFlags &f) {
        f.Mountlinestr = {QStringLiteral("mount c \"/home/ann/Games\""),
                          QStringLiteral("imgmount d \"/home/ann/CDs/quest.iso\"  -t iso -fs iso"),
                          QStringLiteral("C:")};
    };
    QTest::newRow("CD image") << release << cd << "autoexec-cd-image.txt";

    AutoexecCase own;
    own.game = [](GameSlot &s) {
        s.Pathline = QStringLiteral("C:\\UTILS");
        s.DosVerCustom = true;
        s.DosVerMajor = QStringLiteral("6");
        s.DosVerMinor = QStringLiteral("2");
        s.DosVerBug = QStringLiteral("2");
        // The entries 0, 5 and 30 are the first one, one after a gap and the last of the 31. Empty
        // entries between them give no blank lines.
        s.Autoexec[0] = QStringLiteral("mount e \"/home/ann/Games/Data\"");
        s.Autoexec[5] = QStringLiteral("SET SOUND=C:\\SB16");
        s.Autoexec[30] = QStringLiteral("loadfix");
    };
    // Secure mode goes on before the first own line that starts a program: the game's own drive
    // command and SET come before it.
    own.env = [](ConfEnvironment &e) { e.AddPauseAfterMountVar = true; };
    QTest::newRow("AUTOEXEC lines") << release << own << "autoexec-own-lines.txt";

    AutoexecCase parameters;
    parameters.game = [](GameSlot &s) {
        s.GameExefile = QStringLiteral("QUEST.BAT");
        // Slot 2 has text but is not switched on, and slot 3 is switched on but has no text.
        // Neither may add a word to the start line, which leaves -a, /b, 5 and last, in this
        // order.
        s.GameParamsUse = {true, true, false, true, true, true};
        s.GameParamsText
            = {QStringLiteral("-a"), QStringLiteral("/b"),  QStringLiteral("-unused"), QString(),
               QStringLiteral("5"),  QStringLiteral("last")};
        s.Mntnumber = 2;
        s.PathToGameFldr = QStringLiteral("~/DOS/GAMES/QUEST");
        s.Mntpath = {QStringLiteral("QUEST"), QStringLiteral("GAMES"), QStringLiteral("DOS")};
    };
    QTest::newRow("parameters") << release << parameters << "autoexec-parameters.txt";

    AutoexecCase keyboardMixer;
    keyboardMixer.game = [](GameSlot &s) {
        s.KbdLayoutlistindex = 2;
        s.KbdUseCodepage = true;
        s.KbdCodpageString = QStringLiteral("850");
        s.SndCard = QStringLiteral("sb16");
        // One channel for each way a level is written: channel 0 is linked and gives a single
        // number, 80; channel 1 is muted and gives 0; channel 2 is unlinked and gives left and
        // right as 90:70; channel 3, the GUS, goes above 100 and counts only because gus is on.
        s.MixerLeftCrnt[0] = 80;
        s.MixerMute[1] = true;
        s.MixerSimultan[2] = false;
        s.MixerLeftCrnt[2] = 90;
        s.MixerRightCrnt[2] = 70;
        s.gus = true;
        s.GusInstalledTo = 1;
        s.MountToolboxDoit = true;
        s.MixerLeftCrnt[3] = 120;
    };
    // The driver's lines are written only when the folder really holds ULTRAMID.EXE. The path of
    // baseEnv() would bring a problem instead, and golden() accepts none.
    keyboardMixer.env = [](ConfEnvironment &e) { e.PathToToolbox = toolboxWithGusDriver(); };
    QTest::newRow("keyboard and mixer")
        << release << keyboardMixer << "autoexec-keyboard-mixer.txt";

    AutoexecCase test;
    // The game is the one of the row before, with its layout, mixer levels and GUS driver. The
    // difference between the two golden files thus shows what a test of the mounts leaves out of
    // the same settings.
    test.game = keyboardMixer.game;
    test.flags = [](ConfRunFlags &f) {
        f.testsMounts = true;
        f.startsProgram = false;
        f.Mountlinestr = {QStringLiteral("imgmount a \"/home/ann/Images/disk1.img\"  -t floppy "
                                         "-fs fat"),
                          QStringLiteral("C:")};
    };
    test.env = [](ConfEnvironment &e) { e.Securemode = true; };
    QTest::newRow("test mount") << release << test << "autoexec-test-mount.txt";

    AutoexecCase newer;
    newer.game = [](GameSlot &s) {
        // Moving the system files to Y: changes the path under which CONFIG.COM is found from then
        // on. With the secure-mode preference on as well, this golden text fixes the order of the
        // move, the secure-mode line, the own line and the date together.
        s.DrivesLttrSysFiles = QStringLiteral("Y");
        s.DbDateWhichToUse = 1;
        s.DbDateMonth = 3;
        s.DbDateDay = 7;
        s.DbDateYear = 1993;
        s.Autoexec[0] = QStringLiteral("echo ready");
    };
    newer.env = [](ConfEnvironment &e) { e.Securemode = true; };
    QTest::newRow("DOSBox-X") << conftest::dosboxX2022() << newer << "autoexec-dosbox-x.txt";

    AutoexecCase boot;
    boot.game = [](GameSlot &s) {
        s.GameExefile.clear();
        s.Autoexec[0] = QStringLiteral("echo before the boot");
        s.KbdLayoutlistindex = 2;
        s.KbdUseCodepage = true;
        s.KbdCodpageString = QStringLiteral("850");
    };
    // The preference for secure mode is on, and the game has an own line and a code page, but no
    // program. The golden text fixes what is left of all this once a boot command ends the
    // section.
    boot.env = [](ConfEnvironment &e) { e.Securemode = true; };
    boot.flags = [](ConfRunFlags &f) {
        f.Mountlinestr = {QStringLiteral("mount c \"/home/ann/Games\""), QStringLiteral("C:")};
        f.bootLines = {QStringLiteral("boot \"/home/ann/Images/boot.img\" -l a")};
    };
    QTest::newRow("booted floppy") << release << boot << "autoexec-boot.txt";
}

// Set MV_UPDATE_GOLDEN=1 to write the golden files anew; review the difference before committing.
void TestAutoexec::golden()
{
    QFETCH(EmulatorFacts, emulator);
    QFETCH(AutoexecCase, setup);
    QFETCH(QString, file);

    const Written w = write(setup, emulator);
    // join() puts no line break after the last line; one is added so that the golden files end
    // like ordinary text files and compare equal.
    const QString text = w.lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    // A golden case has to be one the writer has nothing to say about. Were a line left out with a
    // message, or moved into the batch file checked below, the section alone would no longer show
    // all of the run.
    QVERIFY2(w.conf.problems.isEmpty(), qPrintable(w.conf.problems.join('\n')));
    QVERIFY(w.conf.batchFile.isEmpty());

    const QString path = QStringLiteral(MV_TEST_DATA "/") + file;
    // Unset, 0 or a text that is no number leaves the files alone. When they are written anew the
    // test still goes on to read and compare them: `out` is closed at the end of this block, so
    // the bytes are on disk before fileText() opens the path again.
    if (qEnvironmentVariableIntValue("MV_UPDATE_GOLDEN")) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
    }
    const QString expected = mvtest::fileText(path);
    // An empty golden text is reported by its path first. The comparison after it would only show
    // a long difference without saying which file is concerned.
    QVERIFY2(!expected.isEmpty(), qPrintable(path));
    QCOMPARE(text, expected);
}

// The GUS driver is loaded only from a drive that is there and holds it; otherwise its lines are
// left out and the user is told, instead of DOS stopping at every start.
void TestAutoexec::gusDriverLines_data()
{
    QTest::addColumn<AutoexecCase>("setup");
    QTest::addColumn<QStringList>("expected"); // the lines after the drive commands
    QTest::addColumn<QString>("problem"); // the ULTRADIR named to the user; empty: none

    const QString withDriver
        = folderWith(QStringLiteral("c"), QStringLiteral("ULTRASND/ULTRAMID.EXE"));
    const QString bare = folderWith(QStringLiteral("bare"), QString());
    // The lines after the driver's part. They start with "cd QUEST" and not with a drive, so they
    // work only if DOS stands in the root of drive C when the driver's lines are through.
    const QStringList start
        = {"cd QUEST", QStringLiteral("z:\\config.com -securemode"), "call QUEST.EXE", "call exit"};
    // ULTRAMID.EXE is started from its own folder; "cd/" then returns to the root of that drive
    // and "c:/" to drive C. If one of them were missing, "cd QUEST" would be looked for in
    // ULTRASND or on the Toolbox drive.
    const QStringList tail = {"cd ULTRASND", "ultramid.exe", "cd/", "c:/"};
    const QString rem = QStringLiteral("REM Executing GUS driver...");
    // Location 0 is drive C and 1 the Toolbox; any other number counts as drive C. The second
    // argument says whether the run mounts the Toolbox by itself. If it does not, the section has
    // to mount it before it can change to it.
    const auto gusAt = [](qint64 location, bool runMountsToolbox = false) {
        return [location, runMountsToolbox](GameSlot &s) {
            s.gus = true;
            s.GusInstalledTo = location;
            s.MountToolboxDoit = runMountsToolbox;
        };
    };
    // Whatever the drive is made of, the result is again one mount line and the change to C:, so
    // that gusDriverLines() can skip two lines in every row.
    const auto driveC = [](const QString &line) {
        return [line](ConfRunFlags &f) { f.Mountlinestr = {line, QStringLiteral("C:")}; };
    };
    // The letter can be set apart from the folder, which lets a row show that the message takes it
    // from the setting: with "Y:" the user is told Y:/ULTRASND.
    const auto toolbox = [](const QString &folder, const QString &letter = QStringLiteral("T:")) {
        return [folder, letter](ConfEnvironment &e) {
            e.PathToToolbox = folder;
            e.MountToolboxasdrive = letter;
        };
    };

    QTest::newRow("drive C with the driver")
        << AutoexecCase {gusAt(0), toolbox(bare), driveC("mount c \"" + withDriver + "\"")}
        << QStringList {rem, "c:/"} + tail + start << QString();
    QTest::newRow("location out of range is drive C")
        << AutoexecCase {gusAt(2), toolbox(bare), driveC("mount c \"" + withDriver + "\"")}
        << QStringList {rem, "c:/"} + tail + start << QString();
    // The Toolbox has the driver in this row, but the game says it is on drive C. The other place
    // is not tried: the driver's lines go, the problem names C:/ULTRASND, and of the whole part
    // "c:/" alone is left.
    QTest::newRow("drive C without the driver")
        << AutoexecCase {gusAt(0), toolbox(toolboxWithGusDriver()),
                         driveC("mount c \"" + bare + "\"")}
        << QStringList {"c:/"} + start << "C:/ULTRASND";
    // The writer does not look into a disk image, so whether the driver is on it cannot be told.
    // The lines are written as for a folder that holds it, without a problem.
    QTest::newRow("drive C a disk image")
        << AutoexecCase {gusAt(0), toolbox(bare),
                         driveC("imgmount c \"/games/dos.img\"  -t hdd -fs fat")}
        << QStringList {rem, "c:/"} + tail + start << QString();
    QTest::newRow("Toolbox the run mounts")
        << AutoexecCase {gusAt(1, true), toolbox(toolboxWithGusDriver()),
                         driveC("mount c \"" + bare + "\"")}
        << QStringList {rem, "T:/"} + tail + start << QString();
    // The section mounts the Toolbox itself here, under the letter of the setting written small
    // and without its colon: "T:" becomes "t". The change to the drive after it uses the setting
    // as it is, "T:/".
    QTest::newRow("Toolbox mounted for the driver")
        << AutoexecCase {gusAt(1), toolbox(toolboxWithGusDriver()),
                         driveC("mount c \"" + bare + "\"")}
        << QStringList {rem, "z:\\mount.com t \"" + toolboxWithGusDriver() + "\"", "T:/"} + tail
            + start
        << QString();
    QTest::newRow("Toolbox without the driver")
        << AutoexecCase {gusAt(1, true), toolbox(bare), driveC("mount c \"" + withDriver + "\"")}
        << QStringList {"c:/"} + start << "T:/ULTRASND";
    QTest::newRow("no Toolbox copy")
        << AutoexecCase {gusAt(1), toolbox(QString(), QStringLiteral("Y:")),
                         driveC("mount c \"" + withDriver + "\"")}
        << QStringList {"c:/"} + start << "Y:/ULTRASND";
}

void TestAutoexec::gusDriverLines()
{
    QFETCH(AutoexecCase, setup);
    QFETCH(QStringList, expected);
    QFETCH(QString, problem);
    const Written w = write(setup);
    // The first two lines are the drive commands set by driveC() and are skipped, because their
    // paths lie in a temporary folder. Everything after them is compared, so a line too many at
    // the end fails as well.
    QCOMPARE(w.lines.mid(2), expected);
    if (problem.isEmpty()) {
        QVERIFY2(w.conf.problems.isEmpty(), qPrintable(w.conf.problems.join('\n')));
    } else {
        QCOMPARE(w.conf.problems.size(), 1);
        // The full stop and blank after the folder make sure that the message names this very
        // folder and ends there, and does not merely contain it as the beginning of a longer path.
        QVERIFY2(w.conf.problems.at(0).contains(problem + QStringLiteral(". "))
                     && w.conf.problems.at(0).contains(QStringLiteral("ULTRAMID.EXE")),
                 qPrintable(w.conf.problems.at(0)));
    }
}

// ---------------------------------------------------------------------------------------------
// The gates of every line

void TestAutoexec::lines_data()
{
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<AutoexecCase>("setup");
    QTest::addColumn<QStringList>("expected");

    const EmulatorFacts release = conftest::dosbox074();
    const QStringList mounts = {"mount c \"/home/ann/Games\"", "C:"};
    // Every run switches secure mode on right before the game's program starts.
    const QString secureLine = QStringLiteral("z:\\config.com -securemode");
    const QStringList start = {"cd QUEST", secureLine, "call QUEST.EXE", "call exit"};
    // Releases before 0.73 have no secure mode.
    const QStringList oldStart = {"cd QUEST", "call QUEST.EXE", "call exit"};
    // DOSBox-X keeps CONFIG.COM in the SYSTEM folder of its drive.
    const QString xSecureLine = QStringLiteral("z:\\system\\config.com -securemode");
    const QStringList xStart = {"cd QUEST", xSecureLine, "call QUEST.EXE", "call exit"};
    // These three wrap a single change into a case and leave the other two functions at their
    // do-nothing defaults. A row that needs two kinds of change builds its AutoexecCase by hand.
    const auto game = [](std::function<void(GameSlot &)> f) {
        AutoexecCase c;
        c.game = std::move(f);
        return c;
    };
    const auto env = [](std::function<void(ConfEnvironment &)> f) {
        AutoexecCase c;
        c.env = std::move(f);
        return c;
    };
    const auto flags = [](std::function<void(ConfRunFlags &)> f) {
        AutoexecCase c;
        c.flags = std::move(f);
        return c;
    };
    // The versions stand in pairs around a gate, so that each is checked from both sides: 65 and
    // 66 for "ver set" and "keyb", 72 and 73 for secure mode.
    const EmulatorFacts vv65 = facts("DOSBox", 65, "65", "", "2006");
    const EmulatorFacts vv66 = facts("DOSBox", 66, "66", "", "2006");
    const EmulatorFacts vv72 = facts("DOSBox", 72, "72", "", "2008");
    const EmulatorFacts vv73 = facts("DOSBox", 73, "73", "", "2009");
    const EmulatorFacts dbx75 = conftest::dosboxX2022();
    const EmulatorFacts vadi = facts("Vadi", 74, "74", "SVN", "2014");

    // Opening lines
    QTest::newRow("PATH line") << release << game([](GameSlot &s) {
        s.Pathline = QStringLiteral("C:\\UTILS;C:\\DOS");
    }) << QStringList {"PATH=%PATH%;C:\\UTILS;C:\\DOS"} + mounts + start;
    // "0" is a text like any other here. A check that read it as a number, or took it for "nothing
    // entered", would drop the line.
    QTest::newRow("PATH text that reads as a number")
        << release << game([](GameSlot &s) { s.Pathline = QStringLiteral("0"); })
        << QStringList {"PATH=%PATH%;0"} + mounts + start;
    QTest::newRow("no PATH text") << release << AutoexecCase {} << mounts + start;
    // Three fields make two numbers: the major stands alone, minor and bug are written together.
    // 6, 2 and 2 give "ver set 6 22", and 5, 0 and 0 give "ver set 5 00" with both zeros.
    const auto dos622 = [](GameSlot &s) {
        s.DosVerCustom = true;
        s.DosVerMajor = QStringLiteral("6");
        s.DosVerMinor = QStringLiteral("2");
        s.DosVerBug = QStringLiteral("2");
    };
    QTest::newRow("DOS version") << release << game(dos622)
                                 << QStringList {"ver set 6 22"} + mounts + start;
    QTest::newRow("DOS version 5.00") << release << game([](GameSlot &s) {
        s.DosVerCustom = true;
        s.DosVerMajor = QStringLiteral("5");
        s.DosVerMinor = QStringLiteral("0");
        s.DosVerBug = QStringLiteral("0");
    }) << QStringList {"ver set 5 00"} + mounts + start;
    QTest::newRow("DOS version on 0.65") << vv65 << game(dos622) << mounts + oldStart;
    QTest::newRow("DOS version on 0.66")
        << vv66 << game(dos622) << QStringList {"ver set 6 22"} + mounts + oldStart;
    // dos622 is captured by value, as in all the rows that build on such a helper. The functions
    // are stored in the data table and run after lines_data() has returned, when a reference to
    // the local would point to nothing.
    QTest::newRow("DOS version not chosen") << release << game([dos622](GameSlot &s) {
        dos622(s);
        s.DosVerCustom = false;
    }) << mounts + start;
    // A version chosen is written as the AUTOEXEC editor shows it.
    QTest::newRow("DOS version of no number") << release << game([dos622](GameSlot &s) {
        dos622(s);
        // Only the minor is cleared, the bug number is still 2. The expected text ends in 00 and
        // not in 02: without a usable minor the second number falls back as a whole.
        s.DosVerMinor.clear();
    }) << QStringList {"ver set 6 00"} + mounts + start;
    QTest::newRow("DOS version chosen, never set") << release << game([](GameSlot &s) {
        s.DosVerCustom = true;
        s.DosVerMajor.clear();
        s.DosVerMinor.clear();
        s.DosVerBug.clear();
    }) << QStringList {"ver set 5 00"} + mounts + start;

    // Drive commands
    QTest::newRow("drive commands in order, boot after every other line")
        << release << flags([](ConfRunFlags &f) {
               // The first drive commands keep their plain names, while the same kind of command
               // among the boot lines is written with its path on Z:. By then DOS stands in the
               // game's folder on drive C, where a file of the game could answer the plain name.
               // No secure-mode line is expected with boot lines, though a program is started.
               f.Mountlinestr
                   = {"mount c \"/games/c\"", "imgmount d \"/games/d.img\"  -t hdd -fs fat",
                      "mount e \"/games/e\" -t cdrom", "C:"};
               f.bootLines
                   = {"imgmount 2 \"/games/hd.img\" -size 512,63,16,10 -fs none", "boot -l c"};
           })
        << QStringList {"mount c \"/games/c\"",
                        "imgmount d \"/games/d.img\"  -t hdd -fs fat",
                        "mount e \"/games/e\" -t cdrom",
                        "C:",
                        "cd QUEST",
                        "z:\\imgmount.com 2 \"/games/hd.img\" -size 512,63,16,10 -fs none",
                        "z:\\boot.com -l c",
                        "call QUEST.EXE",
                        "call exit"};
    QTest::newRow("no drive commands")
        << release << flags([](ConfRunFlags &f) { f.Mountlinestr.clear(); }) << start;
    // A game on floppy alone starts on A:, without changing down into the folders of drive C.
    AutoexecCase floppyAlone;
    // Mntnumber and Mntpath still say level 1 here. That no "cd QUEST" is written thus comes from
    // drive C being switched off and not from an empty path.
    floppyAlone.game = [](GameSlot &s) {
        s.DrivesMntType[0] = 1;
        s.DrivesMntType[1] = 0;
    };
    floppyAlone.flags = [](ConfRunFlags &f) {
        f.Mountlinestr = {"mount a \"/games/a\" -t floppy", "A:"};
    };
    QTest::newRow("floppy alone") << release << floppyAlone
                                  << QStringList {"mount a \"/games/a\" -t floppy",
                                                  "A:", secureLine, "call QUEST.EXE", "call exit"};
    QTest::newRow("switched-off floppy drive left out") << release << flags([](ConfRunFlags &f) {
        f.Mountlinestr = {"mount a \"/games/a\" -t floppy", "mount c \"/home/ann/Games\"", "C:"};
    }) << mounts + start;
    // The guard also looks at the drive commands the run hands over, not just at the lines typed
    // by the user. The line for /etc goes, and those before and after it stay in their order.
    QTest::newRow("system location left out") << release << flags([](ConfRunFlags &f) {
        f.Mountlinestr = {"mount c \"/home/ann/Games\"", "mount e \"/etc\"", "C:"};
    }) << mounts + start;
    QTest::newRow("own line mounting a system location left out")
        << release << game([](GameSlot &s) {
               s.Autoexec[0] = QStringLiteral("mount e /etc");
               s.Autoexec[1] = QStringLiteral("echo kept");
           })
        << mounts
            + QStringList {"cd QUEST", "echo kept", secureLine, "call QUEST.EXE", "call exit"};

    // A tab kept as its glyph separates words for DOS: the guard reads the line as DOS does.
    QTest::newRow("own line mounting a system location after a tab left out")
        << release << game([](GameSlot &s) {
               s.Autoexec[0] = QStringLiteral(u"mount\u25CBe /etc");
               s.Autoexec[1] = QStringLiteral("echo kept");
           })
        << mounts
            + QStringList {"cd QUEST", "echo kept", secureLine, "call QUEST.EXE", "call exit"};
    // The glyphs of control bytes an imported AUTOEXEC.BAT kept stand for those bytes, which a
    // line of the configuration file cannot hold: DOS gets the line without them, a tab as the
    // blank between words it is, never the glyphs' own characters.
    QTest::newRow("control bytes of own lines") << release << game([](GameSlot &s) {
        // Worked through: both arrows U+2190 are dropped, the circle U+25CB becomes a blank, and
        // the bullet U+2022 at the end is dropped. That leaves "echo [1mbold[0m done". The "d"
        // after 25CB belongs to "done", since the escape ends after four digits.
        s.Autoexec[0] = QStringLiteral(u"echo \u2190[1mbold\u2190[0m\u25CBdone\u2022");
    })
                                                << mounts
            + QStringList {"cd QUEST", QStringLiteral("echo [1mbold[0m done"), secureLine,
                           "call QUEST.EXE", "call exit"};

    // Mixer and GUS
    QTest::newRow("mixer line") << release << game([](GameSlot &s) { s.MixerMute[0] = true; })
                                << mounts + QStringList {"mixer master 0 "} + start;
    QTest::newRow("untouched mixer writes nothing") << release << AutoexecCase {} << mounts + start;
    QTest::newRow("GUS off") << release << game([](GameSlot &s) {
        s.gus = false;
        s.GusInstalledTo = 1;
    }) << mounts + start;
    // GUS and a muted master are both on, so each would write its lines in a normal run. The test
    // of the mounts ends with "pause" and a plain "exit" instead of starting the game, and it gets
    // neither a secure-mode line nor a "call".
    AutoexecCase gusTest = game([](GameSlot &s) {
        s.gus = true;
        s.MixerMute[0] = true;
    });
    gusTest.flags = [](ConfRunFlags &f) {
        f.testsMounts = true;
        f.Mountlinestr = {"mount c \"/home/ann/Games\"", "C:"};
    };
    QTest::newRow("test mount: neither mixer nor GUS")
        << release << gusTest
        << mounts + QStringList {"cd QUEST", "z:\\mount.com", "pause", "exit"};

    // Keyboard
    const auto layout = [](GameSlot &s) {
        // The layout code "gr" of the expected lines is not set here; it comes from the
        // KbdShortname of the environment. The rows below take one condition away at a time, each
        // of which is enough to drop the "keyb" line.
        s.KbdLayoutlistindex = 2;
        s.KbdUseCodepage = true;
        s.KbdCodpageString = QStringLiteral("850");
    };
    QTest::newRow("keyboard with code page")
        << release << game(layout) << mounts + QStringList {"keyb gr 850"} + start;
    QTest::newRow("keyboard on 0.65") << vv65 << game(layout) << mounts + oldStart;
    QTest::newRow("keyboard on 0.66")
        << vv66 << game(layout) << mounts + QStringList {"keyb gr 850"} + oldStart;
    QTest::newRow("keyboard without code page") << release << game([layout](GameSlot &s) {
        layout(s);
        s.KbdUseCodepage = false;
    }) << mounts + start;
    QTest::newRow("keyboard with empty code page") << release << game([layout](GameSlot &s) {
        layout(s);
        s.KbdCodpageString.clear();
    }) << mounts + start;
    // List entry 0 stands for the automatic layout. The stored code page is then not used,
    // although its switch is still on.
    QTest::newRow("automatic keyboard") << release << game([layout](GameSlot &s) {
        layout(s);
        s.KbdLayoutlistindex = 0;
    }) << mounts + start;
    // The three rows from here on belong together: 860 is not written for 0.74 nor for DOSBox-X
    // with this layout, while 859 is written for DOSBox-X. A code page has to be one the chosen
    // emulator can load, not just any number.
    QTest::newRow("code page 0.74 has no file for") << release << game([layout](GameSlot &s) {
        layout(s);
        s.KbdCodpageString = QStringLiteral("860");
    }) << mounts + start;
    QTest::newRow("code page of a newer emulator") << dbx75 << game([layout](GameSlot &s) {
        layout(s);
        s.KbdCodpageString = QStringLiteral("859");
    }) << mounts + QStringList {"keyb gr 859"} + xStart;
    QTest::newRow("code page DOSBox-X cannot load with the layout")
        << dbx75 << game([layout](GameSlot &s) {
               layout(s);
               s.KbdCodpageString = QStringLiteral("860");
           })
        << mounts + xStart;
    AutoexecCase faeroe = game([layout](GameSlot &s) {
        layout(s);
        s.KbdUseCodepage = false;
        s.kbdlayout = QStringLiteral("Faeroe Islands");
        s.KbdLayoutNmbr = 11;
    });
    // The layout is stored twice over: by its name and number in the game, and by its short code
    // in the environment. The writer gets both, so a row for another layout has to set both alike.
    faeroe.env = [](ConfEnvironment &e) { e.KbdShortname = QStringLiteral("fo"); };
    // Staging loads fo only with a code page ("No layout in fo for codepage -1").
    QTest::newRow("Staging's fo gets a code page")
        << conftest::staging080() << faeroe << mounts + QStringList {"keyb fo 850"} + start;
    QTest::newRow("fo alone elsewhere") << release << faeroe << mounts + start;
    AutoexecCase dutch = game([layout](GameSlot &s) {
        layout(s);
        s.KbdUseCodepage = false;
        s.kbdlayout = QStringLiteral("Netherlands (102-key)");
        s.KbdLayoutNmbr = 24;
    });
    dutch.env = [](ConfEnvironment &e) { e.KbdShortname = QStringLiteral("nl"); };
    // Staging's "keyboardlayout=nl" keeps US ("detected language nl"); "keyb nl" loads it.
    QTest::newRow("Staging's nl gets its own line")
        << conftest::staging080() << dutch << mounts + QStringList {"keyb nl"} + start;
    // The copy keeps the environment with the code "nl" and replaces the game alone. Unlike
    // `dutch`, the new game leaves the code page of `layout`, 850, switched on.
    AutoexecCase dutchPage = dutch;
    dutchPage.game = [layout](GameSlot &s) {
        layout(s);
        s.kbdlayout = QStringLiteral("Netherlands (102-key)");
        s.KbdLayoutNmbr = 24;
    };
    QTest::newRow("Staging's nl with a code page it takes")
        << conftest::staging080() << dutchPage << mounts + QStringList {"keyb nl 850"} + start;
    // The variable is used again after its first row has been added. That is harmless for the
    // earlier row, as streaming the case into the table copied it.
    dutchPage.game = [layout](GameSlot &s) {
        layout(s);
        s.kbdlayout = QStringLiteral("Netherlands (102-key)");
        s.KbdLayoutNmbr = 24;
        s.KbdCodpageString = QStringLiteral("852");
    };
    QTest::newRow("Staging's nl with a code page it refuses")
        << conftest::staging080() << dutchPage << mounts + QStringList {"keyb nl"} + start;
    QTest::newRow("nl alone on DOSBox-X") << dbx75 << dutch << mounts + xStart;
    QTest::newRow("nl alone elsewhere") << release << dutch << mounts + start;
    // The environment's code is emptied, and the game still has the layout name of the standard
    // slot, which `layout` does not touch. The code worked out from that name is "us", hence "keyb
    // us 850" and not "gr".
    AutoexecCase noLayoutCode = game(layout);
    noLayoutCode.env = [](ConfEnvironment &e) { e.KbdShortname.clear(); };
    // The code follows from the layout when it was not worked out beforehand.
    QTest::newRow("keyboard without layout code")
        << release << noLayoutCode << mounts + QStringList {"keyb us 850"} + start;

    // Drive change
    QTest::newRow("mount level 0")
        << release << game([](GameSlot &s) { s.Mntnumber = 0; })
        << mounts + QStringList {secureLine, "call QUEST.EXE", "call exit"};
    QTest::newRow("mount level 2") << release << game([](GameSlot &s) {
        s.Mntnumber = 2;
        s.PathToGameFldr = QStringLiteral("~/DOS/GAMES/QUEST");
        s.Mntpath = {QStringLiteral("QUEST"), QStringLiteral("GAMES"), QStringLiteral("DOS")};
    }) << mounts + QStringList {"cd GAMES", "cd QUEST", secureLine, "call QUEST.EXE", "call exit"};
    // Level 3 asks for three names, but Mntpath has two. No "cd" line is written at all; a change
    // into the part that is known would leave DOS in some folder between.
    QTest::newRow("mount level 3")
        << release << game([](GameSlot &s) { s.Mntnumber = 3; })
        << mounts + QStringList {secureLine, "call QUEST.EXE", "call exit"};
    QTest::newRow("pause after the drive change")
        << release << env([](ConfEnvironment &e) { e.AddPauseAfterMountVar = true; })
        << mounts + QStringList {"cd QUEST", "pause", secureLine, "call QUEST.EXE", "call exit"};
    // The case changes the game and the environment, for which none of the helpers is made, so a
    // lambda called on the spot builds it. The pause depends on its switch alone: it comes even
    // where no "cd" line stands before it.
    QTest::newRow("pause without a drive change") << release << [] {
        AutoexecCase c;
        c.game = [](GameSlot &s) { s.Mntnumber = 0; };
        c.env = [](ConfEnvironment &e) { e.AddPauseAfterMountVar = true; };
        return c;
    }() << mounts + QStringList {"pause", secureLine, "call QUEST.EXE", "call exit"};
    QTest::newRow("folder name that is no DOS name, folder not there")
        << release << game([](GameSlot &s) {
               // "Quest Game" has a blank, so DOS could enter it by its short name only. That name
               // comes from the listing of the folder on the host, and this folder does not exist.
               // Without a name to use no "cd" is written, and the start line follows all the
               // same.
               s.Mntpath[0] = QStringLiteral("Quest Game");
               s.PathToGameFldr = QStringLiteral("~/Games/Quest Game");
           })
        << mounts + QStringList {secureLine, "call QUEST.EXE", "call exit"};

    // Secure mode and the game's own lines
    const auto secure = [](ConfEnvironment &e) { e.Securemode = true; };
    QTest::newRow("secure mode on 0.72") << vv72 << env(secure) << mounts + oldStart;
    QTest::newRow("secure mode on 0.73 before the start")
        << vv73 << env(secure)
        << mounts + QStringList {"cd QUEST", secureLine, "call QUEST.EXE", "call exit"};
    // Two drive commands with a gap between them, used for both sides of the preference: with it
    // neither is in the section, without it both stand before the secure-mode line in their order.
    AutoexecCase secureOwn = game([](GameSlot &s) {
        s.Autoexec[0] = QStringLiteral("mount e \"/home/ann/Games/Data\"");
        s.Autoexec[5] = QStringLiteral("imgmount f \"/home/ann/Games/cd.iso\" -t iso");
    });
    secureOwn.env = secure;
    // The preference switches secure mode on before the game's own lines: their drive commands
    // would only be refused, and are left out.
    QTest::newRow("secure mode by preference before the game's own lines")
        << release << secureOwn << mounts + start;
    AutoexecCase ownDriveCommands = secureOwn;
    ownDriveCommands.env = [](ConfEnvironment &) {};
    QTest::newRow("secure mode after the game's own drive commands") << release << ownDriveCommands
                                                                     << mounts
            + QStringList {"cd QUEST",
                           "mount e \"/home/ann/Games/Data\"",
                           "imgmount f \"/home/ann/Games/cd.iso\" -t iso",
                           secureLine,
                           "call QUEST.EXE",
                           "call exit"};
    // RunAutoexec is the one switch for all of the own lines. The text stays stored in the game
    // and is just not written.
    QTest::newRow("own lines off") << release << game([](GameSlot &s) {
        s.RunAutoexec = false;
        s.Autoexec[0] = QStringLiteral("echo not written");
    }) << mounts + start;
    // start.mid(1) leaves out the "cd QUEST" of `start`, which is already named in front. The own
    // lines thus run in the game's folder, after the change of folder and before secure mode and
    // the program.
    QTest::newRow("own lines with gaps") << release << game([](GameSlot &s) {
        s.Autoexec[0] = QStringLiteral("echo zero");
        s.Autoexec[5] = QStringLiteral("echo five");
        s.Autoexec[30] = QStringLiteral("echo thirty");
    }) << mounts + QStringList {"cd QUEST", "echo zero", "echo five", "echo thirty"} + start.mid(1);
    // The stored line has a line break in it. Written as it is, its second half would begin a line
    // of its own and open the section [sdl] in the configuration file, ending [autoexec]. The
    // break becomes a single blank.
    QTest::newRow("own line with a line break")
        << release << game([](GameSlot &s) { s.Autoexec[0] = QStringLiteral("echo one\r\n[sdl]"); })
        << mounts + QStringList {"cd QUEST", "echo one [sdl]"} + start.mid(1);

    // System drive and date
    const auto sysAndDate = [](GameSlot &s) {
        // The order in the rows below matters. The system files move first, because secure mode
        // would refuse the command; from then on CONFIG.COM is found on Y: and no longer on Z:.
        // The date stands between the two where the preference for secure mode is off.
        s.DrivesLttrSysFiles = QStringLiteral("Y");
        s.DbDateWhichToUse = 1;
        s.DbDateMonth = 11;
        s.DbDateDay = 24;
        s.DbDateYear = 2001;
    };
    // 0.74-3 moves its drive but has no DATE; the development builds have both.
    QTest::newRow("system drive and date on 0.74") << release << game(sysAndDate)
                                                   << mounts
            + QStringList {"cd QUEST", "z:\\mount.com -z Y", "y:\\config.com -securemode",
                           "call QUEST.EXE", "call exit"};
    // The same date is written in two forms: 11-24-2001 for this build and 11/24/2001 for
    // DOSBox-X. The separator thus follows the emulator, with the month first in both.
    QTest::newRow("system drive and date on 0.74 SVN")
        << facts("DOSBox", 74, "74", "SVN", "2021") << game(sysAndDate)
        << mounts + QStringList {"cd QUEST",        "z:\\mount.com -z Y",
                                 "date 11-24-2001", "y:\\config.com -securemode",
                                 "call QUEST.EXE",  "call exit"};
    QTest::newRow("system drive and date on a newer emulator")
        << dbx75 << game(sysAndDate)
        << mounts + QStringList {"cd QUEST",        "z:\\system\\mount.com -z Y",
                                 "date 11/24/2001", "y:\\system\\config.com -securemode",
                                 "call QUEST.EXE",  "call exit"};
    // DOSBox's own drive does not move onto a letter a game's own line mounted first, and secure
    // mode named on that letter would not be found: the system files stay on Z:.
    for (const char *own :
         {"mount Y \"/home/ann/Games/Data\"", "imgmount y: \"/home/ann/Games/CD.ISO\" -t iso"}) {
        // `own` is captured by value as a pointer. That is enough, since it points to a string
        // literal, which lives as long as the program. Capital "Y" and "y:" both count as the
        // letter the system files want.
        QTest::newRow(qPrintable(QStringLiteral("system drive an own line mounts: %1").arg(own)))
            << release << game([sysAndDate, own](GameSlot &s) {
                   sysAndDate(s);
                   s.Autoexec[0] = QString::fromLatin1(own);
               })
            << mounts
                + QStringList {"cd QUEST", QString::fromLatin1(own), "z:\\config.com -securemode",
                               "call QUEST.EXE", "call exit"};
    }
    // With the preference on, the secure-mode line moves up to right after the move of the system
    // drive and so stands before the date. The move still comes first in either case, and the path
    // of CONFIG.COM is already the one on Y:.
    AutoexecCase movedSecure = game(sysAndDate);
    movedSecure.env = secure;
    QTest::newRow("secure mode from the moved system drive") << dbx75 << movedSecure
                                                             << mounts
            + QStringList {"cd QUEST",
                           "z:\\system\\mount.com -z Y",
                           "y:\\system\\config.com -securemode",
                           "date 11/24/2001",
                           "call QUEST.EXE",
                           "call exit"};
    // With the preference secure mode is on before the game's own lines; a drive command after it
    // would only be refused, and is left out. A change of drive is no such command.
    AutoexecCase secureMixed = game([](GameSlot &s) {
        s.Autoexec[0] = QStringLiteral("mount e \"/home/ann/Games/Data\"");
        s.Autoexec[1] = QStringLiteral("E:");
        s.Autoexec[2] = QStringLiteral("lh mscdex.exe");
        s.Autoexec[3] = QStringLiteral("z:\\mount.com f \"/home/ann/More\"");
        s.Autoexec[4] = QStringLiteral("C:");
        s.Autoexec[5] = QStringLiteral("echo done");
    });
    secureMixed.env = secure;
    QTest::newRow("secure mode by preference and a change of drive")
        << release << secureMixed
        << mounts + QStringList {"cd QUEST",  secureLine,       "E:",       "lh mscdex.exe", "C:",
                                 "echo done", "call QUEST.EXE", "call exit"};
    // The same lines without the preference: "mount e" and "E:" run first, "lh mscdex.exe" starts
    // a program and pulls the secure-mode line in front of it, and the mount of F: behind it is
    // left out, since it would be refused by then.
    AutoexecCase insecureMixed = secureMixed;
    insecureMixed.env = [](ConfEnvironment &) {};
    // Without it secure mode goes on before the first own line that starts a program.
    QTest::newRow("secure mode before the first own program") << release << insecureMixed
                                                              << mounts
            + QStringList {"cd QUEST",
                           "mount e \"/home/ann/Games/Data\"",
                           "E:",
                           secureLine,
                           "lh mscdex.exe",
                           "C:",
                           "echo done",
                           "call QUEST.EXE",
                           "call exit"};
    // None of these moves the system files: Z in either case is where they are already, and an
    // empty text, two letters or a digit name no drive. Each row then expects CONFIG.COM on Z:.
    for (const char *letter : {"Z", "z", "", "YY", "1"}) {
        QTest::newRow(qPrintable(QStringLiteral("system drive \"%1\"").arg(letter)))
            << dbx75
            << game([letter](GameSlot &s) { s.DrivesLttrSysFiles = QString::fromLatin1(letter); })
            << mounts + xStart;
    }
    // Only choice 1 writes a custom date. The system letter is cleared in these rows, so the
    // expected section has no line for the move either and the date is the one thing under test.
    for (const qint64 which : {0, 2}) {
        QTest::newRow(qPrintable(QStringLiteral("date choice %1").arg(which)))
            << dbx75 << game([sysAndDate, which](GameSlot &s) {
                   sysAndDate(s);
                   s.DrivesLttrSysFiles.clear();
                   s.DbDateWhichToUse = which;
               })
            << mounts + xStart;
    }
    // Month and day are written without leading zeros.
    QTest::newRow("date 1/2/1990") << dbx75 << game([](GameSlot &s) {
        s.DbDateWhichToUse = 1;
        s.DbDateMonth = 1;
        s.DbDateDay = 2;
        s.DbDateYear = 1990;
    })
                                   << mounts
            + QStringList {"cd QUEST", "date 1/2/1990", xSecureLine, "call QUEST.EXE", "call exit"};
    // A custom date is written as the AUTOEXEC editor shows it.
    QTest::newRow("custom date of a new game") << dbx75 << game([](GameSlot &s) {
        // Three zeros are what a game has whose date was never edited. They become the first entry
        // of each list, 1/1/1980, rather than a date no calendar has.
        s.DbDateWhichToUse = 1;
        s.DbDateMonth = s.DbDateDay = s.DbDateYear = 0;
    })
                                               << mounts
            + QStringList {"cd QUEST", "date 1/1/1980", xSecureLine, "call QUEST.EXE", "call exit"};
    // Each part is brought into its own range by itself: month 13 becomes 12 and the year 2030
    // becomes 2021, while day 9 fits and stays. The result is 12/9/2021.
    QTest::newRow("custom date out of the lists") << dbx75 << game([](GameSlot &s) {
        s.DbDateWhichToUse = 1;
        s.DbDateMonth = 13;
        s.DbDateDay = 9;
        s.DbDateYear = 2030;
    })
                                                  << mounts
            + QStringList {"cd QUEST", "date 12/9/2021", xSecureLine, "call QUEST.EXE",
                           "call exit"};
    // The emulators take a date only in the form of the country the keyboard layout sets.
    const QList<std::pair<const char *, const char *>> countries = {{"gr", "date 9.12.1993"},
                                                                    {"uk", "date 9/12/1993"},
                                                                    {"sv", "date 1993-12-9"},
                                                                    {"hu", "date 1993.12.9"},
                                                                    {"fr120", "date 12/9/1993"}};
    // Month 12 and day 9 make the order of the parts visible: 9.12.1993 has the day first,
    // 12/9/1993 the month, and 1993-12-9 the year. Two equal numbers would hide a mix-up of day
    // and month.
    for (const auto &[layout, line] : countries) {
        AutoexecCase dated = game([](GameSlot &s) {
            s.DbDateWhichToUse = 1;
            s.DbDateMonth = 12;
            s.DbDateDay = 9;
            s.DbDateYear = 1993;
            s.KbdLayoutlistindex = 2;
        });
        // A name from a structured binding cannot be captured directly before C++20, so `layout =
        // layout` makes a copy of it. The copy is a pointer to a literal and stays valid when the
        // row runs later.
        dated.env
            = [layout = layout](ConfEnvironment &e) { e.KbdShortname = QLatin1String(layout); };
        QTest::addRow("date with the layout %s", layout) << dbx75 << dated
                                                         << mounts
                + QStringList {"cd QUEST", QLatin1String(line), xSecureLine, "call QUEST.EXE",
                               "call exit"};
    }

    // A day the month lacks, stored by an older editor, is the month's last.
    QTest::newRow("30 February 1995") << dbx75 << game([](GameSlot &s) {
        // 1995 is no leap year, so the 30th is brought down to the 28th. The month stays as it
        // was; the surplus days are not carried over into March.
        s.DbDateWhichToUse = 1;
        s.DbDateMonth = 2;
        s.DbDateDay = 30;
        s.DbDateYear = 1995;
    })
                                      << mounts
            + QStringList {"cd QUEST", "date 2/28/1995", xSecureLine, "call QUEST.EXE",
                           "call exit"};
    // DOSBox-X's PC-98 machine keeps the host's date and has no keyb: neither line is written.
    QTest::newRow("PC-98: no date, no keyb") << dbx75 << game([layout](GameSlot &s) {
        // DOSBox-X writes "keyb gr 859" and a date for these same settings in the rows above. The
        // machine type is the only thing that suppresses both here.
        layout(s);
        s.KbdCodpageString = QStringLiteral("859");
        s.machinetype = QStringLiteral("pc9801");
        s.DbDateWhichToUse = 1;
        s.DbDateMonth = 3;
        s.DbDateDay = 24;
        s.DbDateYear = 1995;
    }) << mounts + xStart;

    // The start of the game and the end of the run
    QTest::newRow("parameters 0 and 2") << release << game([](GameSlot &s) {
        // Parameter 1 has the text "-c" but is not switched on, so "-a" and "-b" close up and no
        // gap is left between them.
        s.GameExefile = QStringLiteral("GAME.EXE");
        s.GameParamsUse = {true, false, true, false, false, false};
        s.GameParamsText
            = {QStringLiteral("-a"), QStringLiteral("-c"), QStringLiteral("-b"), {}, {}, {}};
    }) << mounts + QStringList {"cd QUEST", secureLine, "call GAME.EXE -a -b", "call exit"};
    // DOSBox expands "%" in batch lines: a single one would be lost.
    QTest::newRow("percent in program and parameter") << release << game([](GameSlot &s) {
        s.GameExefile = QStringLiteral("G%1.EXE");
        s.GameParamsUse = {true, false, false, false, false, false};
        s.GameParamsText[0] = QStringLiteral("50%");
    }) << mounts + QStringList {"cd QUEST", secureLine, "call G%%1.EXE 50%%", "call exit"};
    // Both switches are on and both texts are empty. The start line ends right after the program's
    // name, without a blank behind it.
    QTest::newRow("used parameter without text") << release << game([](GameSlot &s) {
        s.GameExefile = QStringLiteral("GAME.EXE");
        s.GameParamsUse = {true, true, false, false, false, false};
    }) << mounts + QStringList {"cd QUEST", secureLine, "call GAME.EXE", "call exit"};
    // Without a program there is nothing secure mode has to come before, and no "call exit"
    // either, although the setting to quit is on: DOSBox would otherwise close again at once. The
    // section ends in the game's folder.
    QTest::newRow("no program file") << release << game([](GameSlot &s) { s.GameExefile.clear(); })
                                     << mounts + QStringList {"cd QUEST"};
    QTest::newRow("no game to run")
        << release << flags([](ConfRunFlags &f) { f.startsProgram = false; })
        << mounts + QStringList {"cd QUEST"};
    QTest::newRow("DOSBox stays after the game")
        << release << env([](ConfEnvironment &e) { e.QuitDbwhengquits = false; })
        << mounts + QStringList {"cd QUEST", secureLine, "call QUEST.EXE"};
    // A parameter is set so that the row also shows it is not written: a test of the mounts lists
    // the drives, waits for a key and ends, without starting the program the parameter belongs to.
    AutoexecCase testMount;
    testMount.flags = [](ConfRunFlags &f) { f.testsMounts = true; };
    testMount.game = [](GameSlot &s) {
        s.GameParamsUse[0] = true;
        s.GameParamsText[0] = QStringLiteral("-x");
    };
    QTest::newRow("test mount ending")
        << release << testMount
        << mounts + QStringList {"cd QUEST", "z:\\mount.com", "pause", "exit"};
    // Both flags are set at once, and the test of the mounts wins: the ending is the same as in
    // the row before, without a mount of the Toolbox and without the information program.
    AutoexecCase testInfo = testMount;
    testInfo.flags = [](ConfRunFlags &f) {
        f.testsMounts = true;
        f.startsInformationProgram = true;
    };
    QTest::newRow("test mount of the information program")
        << release << testInfo
        << mounts + QStringList {"cd QUEST", "z:\\mount.com", "pause", "exit"};
    // After the change to drive C a MOUNT.BAT of the game would answer "mount".
    const QStringList toolboxMount
        = {"z:\\mount.com t \"/home/ann/.local/share/org.morvalinth.morvalinth/Toolbox\""};
    // The drive commands hold no Toolbox here, so the section mounts it by itself, and it does so
    // before the secure-mode line, which would refuse it afterwards. The program is started by its
    // drive letter while DOS stays in the game's folder on C:.
    QTest::newRow("information program instead of the game")
        << release << flags([](ConfRunFlags &f) { f.startsInformationProgram = true; })
        << mounts + QStringList {"cd QUEST"} + toolboxMount
            + QStringList {secureLine, "T:tolbrek.exe", "call exit"};
    // The title "DB-Info.bat" picks the batch program instead of tolbrek.exe. A batch file needs
    // "call" in front for the lines behind it to run. Even with the preference on, secure mode
    // waits until the Toolbox is mounted, and without the quit setting nothing follows the
    // program.
    AutoexecCase dbInfoBat = game([](GameSlot &s) { s.GameTitle = QStringLiteral("DB-Info.bat"); });
    dbInfoBat.flags = [](ConfRunFlags &f) { f.startsInformationProgram = true; };
    dbInfoBat.env = [](ConfEnvironment &e) {
        e.QuitDbwhengquits = false;
        e.Securemode = true;
    };
    QTest::newRow("information batch program") << release << dbInfoBat
                                               << mounts + QStringList {"cd QUEST"} + toolboxMount
            + QStringList {"z:\\config.com -securemode", "call T:db-info.bat"};
    // The Toolbox is among the drive commands already, on the letter of the setting. The section
    // must not mount it again, so the line with z:\mount.com is not expected, and everything else
    // stays the same.
    QTest::newRow("information program with the Toolbox drive mounted")
        << release << flags([](ConfRunFlags &f) {
               f.startsInformationProgram = true;
               f.Mountlinestr = {"mount c \"/home/ann/Games\"", "mount t \"/games/Toolbox\"", "C:"};
           })
        << QStringList {"mount c \"/home/ann/Games\"",
                        "mount t \"/games/Toolbox\"",
                        "C:",
                        "cd QUEST",
                        "z:\\config.com -securemode",
                        "T:tolbrek.exe",
                        "call exit"};

    // The Vadi build's tasks
    const auto task = [](const char *name) {
        AutoexecCase c;
        c.flags = [name](ConfRunFlags &f) { f.VadiCmd = QString::fromLatin1(name); };
        return c;
    };
    // The lines of the task take the place of the drive commands: no mount stands in the expected
    // section, and the usual start of the game follows unchanged. How the task's name is written,
    // "CountCD" or "listmidi", has no bearing on this.
    QTest::newRow("Vadi: CD count")
        << vadi << task("CountCD") << QStringList {"cls", "mount -cd", "pause", "exit"} + start;
    QTest::newRow("Vadi: MIDI list")
        << vadi << task("listmidi")
        << QStringList {"cls", "mixer /listmidi", "pause", "exit"} + start;
    QTest::newRow("Vadi: help") << vadi << task("RunHelpCmd") << QStringList {"help"} + start;
    AutoexecCase helpAll = task("RunHelpCmd");
    helpAll.env = [](ConfEnvironment &e) { e.DosbHelpAllVar = true; };
    QTest::newRow("Vadi: help with every command")
        << vadi << helpAll << QStringList {"help /all"} + start;
    // For this task the text itself is the command. What begins with "imgmake" goes into the
    // section word for word, with its quoted path and options.
    QTest::newRow("Vadi: IMGMAKE")
        << vadi << task("imgmake \"/home/ann/new.img\" -t fd_1440")
        << QStringList {"imgmake \"/home/ann/new.img\" -t fd_1440"} + start;
    QTest::newRow("Vadi: no task") << vadi << task("") << mounts + start;
    QTest::newRow("Vadi: unknown task") << vadi << task("Other") << mounts + start;
    // Drive C is not among the drive commands of this task; its mount line is made from
    // PathToGameFldr. "~/Games/Foo/" becomes "/home/ann/Games/Foo": the home folder is put in and
    // the slash at the end is taken off. The lines handed over come first.
    AutoexecCase another = task("RunAnotherGameVadi");
    another.game = [](GameSlot &s) {
        s.PathToGameFldr = QStringLiteral("~/Games/Foo/");
        s.Mntnumber = 0;
    };
    // Setting `flags` replaces the function task() had put there, so the name of the task has to
    // be set here again. Without it the case would be an ordinary run.
    another.flags = [](ConfRunFlags &f) {
        f.VadiCmd = QStringLiteral("RunAnotherGameVadi");
        f.Mountlinestr = {"mount r \"/mnt/ramdisk\"", "mount t \"/games/Toolbox\""};
    };
    QTest::newRow("Vadi: a program that is not listed")
        << vadi << another
        << QStringList {"mount r \"/mnt/ramdisk\"",
                        "mount t \"/games/Toolbox\"",
                        "mount c \"/home/ann/Games/Foo\"",
                        "c:",
                        secureLine,
                        "call QUEST.EXE",
                        "call exit"};
    QTest::newRow("another variant ignores the task")
        << release << task("CountCD") << mounts + start;
}

void TestAutoexec::lines()
{
    QFETCH(EmulatorFacts, emulator);
    QFETCH(AutoexecCase, setup);
    QFETCH(QStringList, expected);
    const Written w = write(setup, emulator);
    // The whole section is compared, line by line. What the writer tells the user is not looked at
    // here; the rows in which a line is left out would have a problem to report, and other tests
    // check those.
    QCOMPARE(w.lines, expected);
}

// A game that leaves its keyboard layout to the emulator: DOSBox Staging loads the layout of the
// language its messages take, the translation chosen, else the desktop's, and takes its dates
// in that country's form only.
void TestAutoexec::dateInTheCountryOfTheAutomaticLayout_data()
{
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<QString>("host"); // core::hostLanguage of the desktop's LANG
    QTest::addColumn<QString>("translation"); // the language file chosen
    QTest::addColumn<QString>("expected");
    const EmulatorFacts staging = conftest::staging080();
    const EmulatorFacts x = conftest::dosboxX2022();
    QTest::newRow("German desktop") << staging << "de"
                                    << ""
                                    << "date 9.12.1993";
    QTest::newRow("Swedish desktop") << staging << "sv"
                                     << ""
                                     << "date 1993-12-9";
    QTest::newRow("Hungarian desktop") << staging << "hu"
                                       << ""
                                       << "date 1993.12.9";
    QTest::newRow("Spanish desktop") << staging << "es"
                                     << ""
                                     << "date 9/12/1993";
    // The emulator keeps the layout of the United States for Dutch, and the date follows the
    // layout and not the language: month first, as for a desktop without a language.
    QTest::newRow("Dutch desktop: US layout") << staging << "nl"
                                              << ""
                                              << "date 12/9/1993";
    // "c." is not a made-up value: it is what core::hostLanguage() returns for a LANG of
    // "C.UTF-8", as the test below checks.
    QTest::newRow("C locale") << staging << "c."
                              << ""
                              << "date 12/9/1993";
    // The name of the chosen file decides, not the desktop: de.lng gives the German date on an
    // English desktop, and en.lng in the next row gives the American one on a German desktop. A
    // name that stands for no known language, mine.lng, lets the desktop decide again.
    QTest::newRow("its German") << staging << "en"
                                << "~/de.lng"
                                << "date 9.12.1993";
    QTest::newRow("its English on a German desktop") << staging << "de"
                                                     << "~/en.lng"
                                                     << "date 12/9/1993";
    QTest::newRow("a file it does not read on a German desktop") << staging << "de"
                                                                 << "~/mine.lng"
                                                                 << "date 9.12.1993";
    QTest::newRow("DOSBox-X on a German desktop") << x << "de"
                                                  << ""
                                                  << "date 12/9/1993";
}

void TestAutoexec::dateInTheCountryOfTheAutomaticLayout()
{
    QFETCH(EmulatorFacts, emulator);
    QFETCH(QString, host);
    QFETCH(QString, translation);
    QFETCH(QString, expected);
    AutoexecCase dated;
    dated.game = [](GameSlot &s) {
        s.DbDateWhichToUse = 1;
        s.DbDateMonth = 12;
        s.DbDateDay = 9;
        s.DbDateYear = 1993;
        s.KbdLayoutlistindex = 0;
    };
    // The language file counts only with its switch on, so both fields are set together; an empty
    // translation switches it off. The two texts are copied into the function.
    dated.env = [host, translation](ConfEnvironment &e) {
        e.hostLanguage = host;
        e.UseLanguageFile = !translation.isEmpty();
        e.PathToLang = translation;
    };
    const Written w = write(dated, emulator);
    // DOSBox-X's automatic layout is none.
    if (core::familyOf(emulator) == core::EmulatorFamily::Staging)
        QVERIFY2(w.conf.text.contains(QLatin1String("\nkeyboardlayout=auto\n")),
                 qPrintable(w.conf.text));
    // All date lines are collected and compared as a list. A section with two of them fails just
    // as one with none does.
    QStringList dates;
    for (const QString &line : w.lines)
        if (line.startsWith(QLatin1String("date ")))
            dates << line;
    QCOMPARE(dates, QStringList {expected});
}

// Staging reads the language from LANG alone; a run's configuration gets the one of the
// environment the run inherits. LC_ALL without LANG leaves Staging in English, with the United
// States' layout and dates, and so the date line too.
void TestAutoexec::hostLanguageIsStagingsReading()
{
    // The first two characters in small letters are the language: "de_DE.UTF-8" gives "de", and
    // "FR_fr" gives "fr". Nothing checks that they are letters, which is how "C.UTF-8" comes to
    // "c.". An empty text stays empty.
    QCOMPARE(core::hostLanguage(QStringLiteral("de_DE.UTF-8")), QStringLiteral("de"));
    QCOMPARE(core::hostLanguage(QStringLiteral("FR_fr")), QStringLiteral("fr"));
    QCOMPARE(core::hostLanguage(QStringLiteral("C.UTF-8")), QStringLiteral("c."));
    QCOMPARE(core::hostLanguage(QString()), QString());
    const QByteArray lang = qgetenv("LANG");
    // qgetenv gives an empty array for a variable that is empty as well as for one that is not
    // set. Whether it was set is kept apart, so that restore() can bring back exactly the state
    // found.
    const bool hadLang = qEnvironmentVariableIsSet("LANG");
    const QByteArray lcAll = qgetenv("LC_ALL");
    const bool hadLcAll = qEnvironmentVariableIsSet("LC_ALL");
    const auto restore = [&] {
        hadLang ? qputenv("LANG", lang) : qunsetenv("LANG");
        hadLcAll ? qputenv("LC_ALL", lcAll) : qunsetenv("LC_ALL");
    };
    // nullptr removes the variable, and "" sets it to nothing. The rows show that LC_ALL never
    // decides: with both set, LANG wins and gives "fr", and with LANG unset or empty the result is
    // empty although LC_ALL names a language.
    const QList<std::tuple<const char *, const char *, QString>> desktops = {
        {"de_AT.UTF-8", nullptr, QStringLiteral("de")},
        {"fr_FR.UTF-8", "de_DE.UTF-8", QStringLiteral("fr")},
        {nullptr, "sv_SE.UTF-8", QString()},
        {"", "de_DE.UTF-8", QString()},
    };
    for (const auto &[desktopLang, desktopLcAll, expected] : desktops) {
        desktopLang ? qputenv("LANG", desktopLang) : qunsetenv("LANG");
        desktopLcAll ? qputenv("LC_ALL", desktopLcAll) : qunsetenv("LC_ALL");
        const QString fromApp = ConfEnvironment::fromApp().hostLanguage;
        // The environment is put back before the check and not after it. A failing QVERIFY2
        // returns from the function at once, and the tests after it would then run with the wrong
        // language.
        restore();
        QVERIFY2(
            fromApp == expected,
            qPrintable(QStringLiteral("LANG=%1 LC_ALL=%2: %3")
                           .arg(QLatin1String(desktopLang), QLatin1String(desktopLcAll), fromApp)));
    }
}

// ---------------------------------------------------------------------------------------------
// The mixer command

void TestAutoexec::mixerLine_data()
{
    // The channels behind the indexes are 0 master, 1 sb, 2 the FM or CMS part, 3 GUS, 4 PC
    // speaker and 5 CD audio. Several changes give one text with a "mixer" command for each
    // channel. The commands end in a blank except the one for CD audio, and the blank is part of
    // the expected text.
    QTest::addColumn<AutoexecCase>("setup");
    QTest::addColumn<QString>("expected");

    const auto game = [](std::function<void(GameSlot &)> f) {
        AutoexecCase c;
        c.game = std::move(f);
        return c;
    };
    QTest::newRow("untouched") << AutoexecCase {} << QString();
    // An unlinked channel with 100 on both sides says the same as an untouched one, so nothing is
    // written for it. The levels decide, not the switch.
    QTest::newRow("unlinked at 100")
        << game([](GameSlot &s) { s.MixerSimultan.fill(false); }) << QString();
    QTest::newRow("master muted") << game([](GameSlot &s) { s.MixerMute[0] = true; })
                                  << "mixer master 0 ";
    // While a channel is linked its left level stands for both sides. The right one, 40, is stored
    // but has no effect until the link is taken away, as in the next but one row, which gives
    // 100:40.
    QTest::newRow("linked: the right level does not count")
        << game([](GameSlot &s) { s.MixerRightCrnt[0] = 40; }) << QString();
    QTest::newRow("unlinked") << game([](GameSlot &s) {
        s.MixerSimultan[0] = false;
        s.MixerRightCrnt[0] = 40;
    }) << "mixer master 100:40 ";
    // Without a card the muted sb and the changed FM level are both dropped. Were they written,
    // they would name channels the emulator does not have.
    QTest::newRow("no sound card: no sb and fm") << game([](GameSlot &s) {
        s.SndCard = QStringLiteral("None");
        s.MixerMute[1] = true;
        s.MixerLeftCrnt[2] = 50;
    }) << QString();
    // The Game Blaster's FM part is its CMS chips, a channel of that name; it has no Sound
    // Blaster channel.
    QTest::newRow("Game Blaster: cms, no sb") << game([](GameSlot &s) {
        s.SndCard = QStringLiteral("gb");
        s.MixerMute[1] = true;
        s.MixerLeftCrnt[2] = 50;
    }) << "mixer cms 50 ";
    QTest::newRow("no FM part: no fm level") << game([](GameSlot &s) {
        s.OplMode = QStringLiteral("none");
        s.MixerLeftCrnt[0] = 75;
        s.MixerLeftCrnt[2] = 50;
    }) << "mixer master 75 ";
    QTest::newRow("GUS off") << game([](GameSlot &s) {
        s.gus = false;
        s.MixerMute[3] = true;
    }) << QString();
    // Without the speaker its name is no channel: the level would land on the master.
    QTest::newRow("PC speaker switched off: no level") << game([](GameSlot &s) {
        s.PCSpeakerStr = QStringLiteral("false");
        s.MixerLeftCrnt[0] = 75;
        s.MixerLeftCrnt[4] = 30;
    }) << "mixer master 75 ";
    QTest::newRow("PC speaker on") << game([](GameSlot &s) {
        s.PCSpeakerStr = QStringLiteral("true");
        s.MixerLeftCrnt[4] = 30;
    }) << "mixer spkr 30 ";
    QTest::newRow("CD audio without images")
        << game([](GameSlot &s) { s.MixerLeftCrnt[5] = 50; }) << QString();
    // The images are counted over the drives: one on slot 3 and two on slot 5 still give a single
    // command for CD audio, as there is one channel for all CD drives.
    QTest::newRow("CD audio with images on two drives") << game([](GameSlot &s) {
        s.ImgMntCount[3] = 1;
        s.ImgMntCount[5] = 2;
        s.MixerLeftCrnt[5] = 50;
    }) << "mixer cdaudio 50";
    QTest::newRow("several channels") << game([](GameSlot &s) {
        s.SndCard = QStringLiteral("sb16");
        s.MixerLeftCrnt[0] = 80;
        s.MixerMute[1] = true;
        s.ImgMntCount[3] = 1;
        s.MixerLeftCrnt[5] = 50;
    }) << "mixer master 80 mixer sb 0 mixer cdaudio 50";
}

void TestAutoexec::mixerLine()
{
    QFETCH(AutoexecCase, setup);
    QFETCH(QString, expected);
    GameSlot game = baseGame(conftest::dosbox074());
    // The card is set before the row's own change, so that a row can replace it. The command is
    // asked for directly, without the section around it, which keeps the conditions of the section
    // out of this test.
    game.SndCard = QStringLiteral("sb16");
    setup.game(game);
    QCOMPARE(settings::mixerCommand(game, conftest::dosbox074()), expected);
}

// Each level goes to the channel the emulator has for the device: the CMS chips of a Game
// Blaster are Staging's GAMEBLASTER channel and CMS otherwise, its FM part is OPL, its speaker
// PCSPEAKER; the others keep the old names.
void TestAutoexec::mixerLineNamesEachEmulatorsChannels_data()
{
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("opl");
    QTest::addColumn<QString>("expected");
    const EmulatorFacts staging = conftest::staging080();
    const EmulatorFacts x = conftest::dosboxX2022();
    const EmulatorFacts plain = conftest::dosbox074();
    // clang-format off
    QTest::newRow("Staging Game Blaster")  << staging << "gb"   << "auto" << "mixer master 71 mixer gameblaster 73 mixer pcspeaker 75 ";
    QTest::newRow("Staging Game Blaster CMS mode") << staging << "gb" << "cms" << "mixer master 71 mixer gameblaster 73 mixer pcspeaker 75 ";
    QTest::newRow("Staging Game Blaster OPL3") << staging << "gb" << "opl3" << "mixer master 71 mixer opl 73 mixer pcspeaker 75 ";
    QTest::newRow("Staging SB16 CMS")      << staging << "sb16" << "cms"  << "mixer master 71 mixer sb 72 mixer cms 73 mixer pcspeaker 75 ";
    QTest::newRow("Staging SB16 OPL")      << staging << "sb16" << "auto" << "mixer master 71 mixer sb 72 mixer opl 73 mixer pcspeaker 75 ";
    QTest::newRow("DOSBox-X Game Blaster") << x       << "gb"   << "auto" << "mixer master 71 mixer cms 73 mixer spkr 75 ";
    QTest::newRow("DOSBox-X SB16 FM")      << x       << "sb16" << "opl3" << "mixer master 71 mixer sb 72 mixer fm 73 mixer spkr 75 ";
    QTest::newRow("0.74-3 Game Blaster")   << plain   << "gb"   << "auto" << "mixer master 71 mixer cms 73 mixer spkr 75 ";
    QTest::newRow("0.74-3 no card")        << plain   << "none" << "auto" << "mixer master 71 mixer spkr 75 ";
    // The FM level goes to every chip the card and mode bring, with a card or without one.
    QTest::newRow("0.74-3 no card, OPL3")  << plain   << "none" << "opl3" << "mixer master 71 mixer fm 73 mixer spkr 75 ";
    QTest::newRow("0.74-3 no card, CMS")   << plain   << "none" << "cms"  << "mixer master 71 mixer cms 73 mixer spkr 75 ";
    QTest::newRow("0.74-3 SB1, its OPL2 and CMS") << plain << "sb1" << "auto" << "mixer master 71 mixer sb 72 mixer fm 73 mixer cms 73 mixer spkr 75 ";
    QTest::newRow("DOSBox-X no card, OPL2") << x      << "none" << "opl2" << "mixer master 71 mixer fm 73 mixer cms 73 mixer spkr 75 ";
    QTest::newRow("Staging Game Blaster OPL2") << staging << "gb" << "opl2" << "mixer master 71 mixer opl 73 mixer gameblaster 73 mixer pcspeaker 75 ";
    QTest::newRow("Staging no card, OPL2") << staging << "none" << "opl2" << "mixer master 71 mixer opl 73 mixer cms 73 mixer pcspeaker 75 ";
    QTest::newRow("Staging SB2")           << staging << "sb2"  << "auto" << "mixer master 71 mixer sb 72 mixer opl 73 mixer cms 73 mixer pcspeaker 75 ";
    // clang-format on
}

void TestAutoexec::mixerLineNamesEachEmulatorsChannels()
{
    QFETCH(EmulatorFacts, emulator);
    QFETCH(QString, card);
    QFETCH(QString, opl);
    GameSlot game = baseGame(emulator);
    game.SndCard = card;
    game.OplMode = opl;
    // With the GUS off, its level 74 must not appear in any row. That is why the expected numbers
    // jump from 73 to 75.
    game.gus = false;
    game.PCSpeakerStr = QStringLiteral("true");
    // Every channel gets a level of its own, 71 for index 0 up to 75 for index 4. A number in the
    // expected text thus shows from which slot it came: 73 twice means that one FM level went to
    // two chips.
    for (std::size_t channel = 0; channel < 5; ++channel)
        game.MixerLeftCrnt[channel] = 71 + qint64(channel);
    // The settings are first fitted to the emulator, and the command is made from the result. Made
    // from the stored slot it could name a card or mode this emulator does not know.
    const GameSlot written = core::adaptedSettings(game, emulator);
    QTEST(settings::mixerCommand(written, emulator), "expected");
}

// ---------------------------------------------------------------------------------------------
// DOS short names

void TestAutoexec::shortNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    // A name that fits DOS is put in capitals and gets no number. "." and ".." belong to every
    // listing and pass through as they are.
    QTest::newRow("DOS names stay") << QStringList {".", "..", "GAMES", "quest", "READ.ME", "a.b"}
                                    << QStringList {".", "..", "GAMES", "QUEST", "READ.ME", "A.B"};
    // The blank is taken out, which makes "DOSGAMES" of "Dos Games", but a name that had to be
    // changed gets a number even if eight letters are left. It becomes DOSGAM~1, the next such
    // name DOSGAM~2, and the real DOSGAMES keeps its name.
    QTest::newRow("blanks and long names")
        << QStringList {"Dos Games", "Dos Gamez", "DOSGAMES", "Commander Keen"}
        << QStringList {"DOSGAM~1", "DOSGAM~2", "DOSGAMES", "COMMAN~1"};
    // Name and number share eight places. Up to ~9 six letters are left, LONGNA~9; from ~10 on the
    // number needs one more and a letter goes, LONGN~10.
    QTest::newRow("numbers take the beginning's place")
        << QStringList {"longname01", "longname02", "longname03", "longname04",
                        "longname05", "longname06", "longname07", "longname08",
                        "longname09", "longname10", "longname11"}
        << QStringList {"LONGNA~1", "LONGNA~2", "LONGNA~3", "LONGNA~4", "LONGNA~5", "LONGNA~6",
                        "LONGNA~7", "LONGNA~8", "LONGNA~9", "LONGN~10", "LONGN~11"};
    // The part before the first dot gives the name and the part after the last dot the extension,
    // cut to three letters. "my.game.folder" becomes MY~1.FOL; what stands between the dots is
    // lost.
    QTest::newRow("long extensions")
        << QStringList {"my.game.folder", "setup.config", "archive.tar.gz"}
        << QStringList {"MY~1.FOL", "SETUP~1.CON", "ARCHIV~1.GZ"};
    // The leading dot is dropped, and the rest then begins like the visible folder's name. The
    // hidden entry comes first in the list and takes ~1. A listing without hidden files would give
    // the visible folder the wrong number.
    QTest::newRow("hidden names take numbers too")
        << QStringList {".dosgames-settings", "Dos Games"} << QStringList {"DOSGAM~1", "DOSGAM~2"};
    // DOS knows no difference between the two names. The first in the list keeps QUEST, and the
    // second has to take a number although its length fits.
    QTest::newRow("the same name in other letters")
        << QStringList {"Quest", "QUEST"} << QStringList {"QUEST", "QUEST~1"};
    QTest::newRow("trailing dot") << QStringList {"name."} << QStringList {"NAME"};
}

void TestAutoexec::shortNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    QCOMPARE(mounting::dosShortNamesForTesting(names), expected);
}

void TestAutoexec::driveChangeUsesShortNames()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString game = home.filePath(QStringLiteral("Dos Games/Quest For Glory"));
    QVERIFY(makeFolder(game));
    AutoexecCase c;
    c.game = [](GameSlot &s) {
        s.Mntnumber = 2;
        s.PathToGameFldr = QStringLiteral("~/Dos Games/Quest For Glory");
        s.Mntpath = {QStringLiteral("Quest For Glory"), QStringLiteral("Dos Games")};
    };
    // The folders are made in a temporary home and the environment points there, because the short
    // names are worked out from what the folders on disk really hold. The reference to `home` is
    // fine in this place: the case is used up before the function ends.
    c.env = [&home](ConfEnvironment &e) { e.home = home.path(); };
    const Written w = write(c);
    QVERIFY(w.conf.problems.isEmpty());
    // Level 2 is entered from the outside inwards. Each name is shortened among the entries of its
    // own parent folder, and as each folder has one such entry, both get the number 1.
    QCOMPARE(w.lines.mid(2, 2), (QStringList {"cd DOSGAM~1", "cd QUESTF~1"}));

    // A percent sign of a folder name is written twice, or the section would read a variable.
    QVERIFY(makeFolder(home.filePath(QStringLiteral("100%"))));
    c.game = [](GameSlot &s) {
        s.Mntnumber = 1;
        s.PathToGameFldr = QStringLiteral("~/100%");
        s.Mntpath = {QStringLiteral("100%")};
    };
    QCOMPARE(write(c).lines.at(2), QStringLiteral("cd 100%%"));
}

void TestAutoexec::driveChangeIntoUnenterableFolderIsRefused()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    for (const char *name : {"Spiele/Über", "Games/a,b"}) {
        const QString folder = QString::fromUtf8(name);
        QVERIFY(makeFolder(home.filePath(folder)));
        AutoexecCase c;
        c.game = [folder](GameSlot &s) {
            s.Mntnumber = 2;
            s.PathToGameFldr = QStringLiteral("~/") + folder;
            // Mntpath wants the innermost name first, so the part behind the slash comes before
            // the one in front of it.
            s.Mntpath
                = {folder.section(QLatin1Char('/'), 1), folder.section(QLatin1Char('/'), 0, 0)};
        };
        c.env = [&home](ConfEnvironment &e) { e.home = home.path(); };
        const Written w = write(c);
        // "Spiele" or "Games" alone could be entered, yet no "cd" line is written at all. Stopping
        // halfway would start the program in a folder it is not in.
        QCOMPARE(w.lines,
                 (QStringList {"mount c \"/home/ann/Games\"", "C:", "z:\\config.com -securemode",
                               "call QUEST.EXE", "call exit"}));
        // The run mounts such a game folder itself as drive C: nothing to change into.
        QVERIFY2(w.conf.problems.isEmpty(), qPrintable(w.conf.problems.join('\n')));
    }
    // A game folder not there now keeps its stored level: its stored names are all there is.
    AutoexecCase gone;
    gone.game = [](GameSlot &s) {
        s.Mntnumber = 2;
        s.PathToGameFldr = QStringLiteral("~/Spiele/Gone");
        s.Mntpath = {QStringLiteral("Gone"), QStringLiteral("Über")};
    };
    gone.env = [&home](ConfEnvironment &e) { e.home = home.path(); };
    const Written w = write(gone);
    QCOMPARE(w.lines,
             (QStringList {"mount c \"/home/ann/Games\"", "C:", "z:\\config.com -securemode",
                           "call QUEST.EXE", "call exit"}));
    // "Gone" would be a fine DOS name, but "Über" above it is not, and no folder on disk can give
    // a short one. The change is dropped as a whole and told once, with the name that stands in
    // the way.
    QCOMPARE(w.conf.problems.size(), 1);
    QVERIFY2(w.conf.problems.at(0).contains(QStringLiteral("Über")),
             qPrintable(w.conf.problems.at(0)));
}

void TestAutoexec::hostFolderEntriesInDirectoryOrder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {"Dos Games", "DOSGAMES", ".hidden", "Dos Gamez"})
        QVERIFY(makeFolder(dir.filePath(QString::fromLatin1(name))));
    // The file system decides in which order the names come, and the numbers follow that order.
    // "Dos Games" may get 1 or 2, so the expected name is worked out from this same listing
    // instead of being written down.
    QStringList entries = mounting::hostFolderEntriesForTesting(dir.path());
    QVERIFY(entries.contains(QStringLiteral(".hidden")));
    QVERIFY(entries.contains(QStringLiteral(".")));
    const QStringList shortNames = mounting::dosShortNamesForTesting(entries);
    QCOMPARE(mounting::dosShortNameForTesting(dir.path(), QStringLiteral("Dos Games")),
             shortNames.at(entries.indexOf(QStringLiteral("Dos Games"))));
    // A name that is not in the folder, and a folder that is not there, both give an empty text
    // and no guess. Callers can tell from it that there is no short name to use.
    QCOMPARE(mounting::dosShortNameForTesting(dir.path(), QStringLiteral("missing")), QString());
    QCOMPARE(
        mounting::dosShortNameForTesting(dir.filePath(QStringLiteral("none")), QStringLiteral("x")),
        QString());
}

// DOSBox keeps a name such as "doom.1.9" as it is, and DOS cannot read it back after "cd": the
// run mounts the game folder itself instead.
void TestAutoexec::foldersDosCannotReadBackLowerTheLevel_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("entered");
    QTest::newRow("two dots") << "doom.1.9" << false;
    // The difference to the row above is the length behind the first dot: "1.9" has three
    // characters, fits and is kept with both dots, while "v1.x" has four, so the name is shortened
    // to one with a single dot.
    QTest::newRow("two dots, shortened") << "game.v1.x" << true;
    QTest::newRow("one dot") << "doom.19" << true;
    QTest::newRow("long name") << "Doom Shareware" << true;
}

void TestAutoexec::foldersDosCannotReadBackLowerTheLevel()
{
    QFETCH(QString, folder);
    QFETCH(bool, entered);
    QTemporaryDir home;
    QVERIFY(makeFolder(home.filePath(QStringLiteral("Games/") + folder)));
    AutoexecCase c;
    c.game = [folder](GameSlot &s) {
        s.Mntnumber = 1;
        s.PathToGameFldr = QStringLiteral("~/Games/") + folder;
        s.Mntpath = {folder, QStringLiteral("Games")};
    };
    c.env = [&home](ConfEnvironment &e) { e.home = home.path(); };
    const Written w = write(c);
    // The lines are filtered by their command, since the short name itself depends on the
    // emulator's rule. What counts is that exactly one change is written or none, and that its
    // name has no blank in it.
    const QStringList cd = w.lines.filter(QRegularExpression(QStringLiteral("^cd ")));
    QCOMPARE(cd.size(), entered ? 1 : 0);
    if (entered)
        QVERIFY(!cd.first().mid(3).contains(QLatin1Char(' ')));
    QVERIFY(mounting::isEnterableDosName(QStringLiteral("DOOM.19")));
    QVERIFY(!mounting::isEnterableDosName(QStringLiteral("DOOM.1.9")));
    QVERIFY(!mounting::isEnterableDosName(QStringLiteral("LONGERNAME")));
}

// A folder really named DOSGAM~1 beside one that DOSBox shortens to the same name: DOS would
// enter whichever it finds first.
void TestAutoexec::shortNameClashIsNotEnterable()
{
    // The number is counted among the shortened names and not checked against the real ones. A
    // folder really called DOSGAM~1 keeps its name, and the long one gets the same.
    QCOMPARE(mounting::dosShortNamesForTesting(
                 {QStringLiteral("DOSGAM~1"), QStringLiteral("Dos Games 3")}),
             (QStringList {"DOSGAM~1", "DOSGAM~1"}));
    QTemporaryDir dir;
    QVERIFY(makeFolder(dir.filePath(QStringLiteral("DOSGAM~1"))));
    QVERIFY(makeFolder(dir.filePath(QStringLiteral("Dos Games 3"))));
    const QStringList shortNames
        = mounting::dosShortNamesForTesting(mounting::hostFolderEntriesForTesting(dir.path()));
    // Whether the two names clash in a real folder depends on the order in which the file system
    // lists them, so the test works this out first and then checks the matching outcome. With a
    // clash neither folder may be entered, as both ask for the same name.
    const bool clash = shortNames.count(QStringLiteral("DOSGAM~1")) > 1;
    for (const char *name : {"DOSGAM~1", "Dos Games 3"}) {
        const QString entered = mounting::enterableShortName(dir.path(), QLatin1String(name), {});
        QCOMPARE(entered.isEmpty(), clash);
    }
    if (!clash) {
        QCOMPARE(mounting::enterableShortName(dir.path(), QStringLiteral("Dos Games 3"), {}),
                 QStringLiteral("DOSGAM~1"));
        QVERIFY(mounting::enterableShortName(dir.path(), QStringLiteral("DOSGAM~1"), {})
                != QStringLiteral("DOSGAM~1"));
    }
}

// DOSBox's shell takes no long names: the program starts by the short name DOSBox gives its file.
void TestAutoexec::startProgramByItsShortName_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("start"); // empty: no start line, and the user is told
    QTest::newRow("long name") << "TailProgram.com"
                               << "call TAILPR~1.COM";
    QTest::newRow("DOS name in small letters") << "game.exe"
                                               << "call GAME.EXE";
    QTest::newRow("blank in the name") << "my game.bat"
                                       << "call MYGAME~1.BAT";
    QTest::newRow("not in the folder") << "QUEST.EXE"
                                       << "call QUEST.EXE";
    QTest::newRow("letters DOS has not got") << QString::fromUtf8("Über.exe") << "";
    QTest::newRow("two dots, shortened") << "run.v1.exe"
                                         << "call RUN~1.EXE";
}

void TestAutoexec::startProgramByItsShortName()
{
    QFETCH(QString, program);
    QFETCH(QString, start);
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Games/TAIL"));
    QVERIFY(makeFolder(folder));
    // The file is made for every row but the one for a program that is not in the folder. There
    // the stored name is used as it is, and no problem is reported.
    if (program != QLatin1String("QUEST.EXE"))
        QVERIFY(mvtest::writeFile(folder + QLatin1Char('/') + program, "program"));
    AutoexecCase c;
    c.game = [program](GameSlot &s) {
        s.Mntnumber = 0;
        s.PathToGameFldr = QStringLiteral("~/Games/TAIL");
        s.GameExefile = program;
    };
    c.env = [&home](ConfEnvironment &e) { e.home = home.path(); };
    const Written w = write(c);
    // The class [^e] keeps the closing "call exit" out of the list. The start lines expected here
    // have the program in capitals, so none of them is lost by it.
    const QStringList calls = w.lines.filter(QRegularExpression(QStringLiteral("^call [^e]")));
    if (start.isEmpty()) {
        // Without a name to start the program by, the section has no "call exit" either. DOSBox
        // would otherwise open and close at once, and the user would see nothing of the reason;
        // the one problem names the program by its long name.
        QVERIFY(calls.isEmpty());
        QVERIFY(!w.lines.contains(QStringLiteral("call exit")));
        QCOMPARE(w.conf.problems.size(), 1);
        QVERIFY(w.conf.problems.first().contains(program));
    } else {
        QCOMPARE(calls, QStringList {start});
        QVERIFY(w.conf.problems.isEmpty());
    }
}

// ---------------------------------------------------------------------------------------------
// DOSBox's AUTOEXEC.BAT holds about 4 KB

namespace {

// Fills all 31 own lines, each with its number and `length` letters, and switches the preference
// for secure mode on. The number shows which line stands where after the move. A case that
// replaces env afterwards loses the preference and has to set it again if it needs it.
AutoexecCase longOwnLines(int length)
{
    AutoexecCase c;
    c.game = [length](GameSlot &s) {
        for (std::size_t i = 0; i < GameSlot::kAutoexecLines; ++i)
            s.Autoexec[i] = QStringLiteral("echo %1 %2").arg(i).arg(QString(length, u'x'));
    };
    c.env = [](ConfEnvironment &e) { e.Securemode = true; };
    return c;
}

} // namespace

void TestAutoexec::longSectionMovesOwnLinesIntoBatchFile()
{
    // With 120 letters a line has 127 or 128 bytes and two for its line end. That makes 10 times
    // 129 and 21 times 130, together 4020 bytes, more than the 3584 that
    // sectionFitsWithoutBatchFile() allows a section. Just the own lines have to move; the drive
    // commands still fit.
    const Written w = write(longOwnLines(120));
    // The batch drive is mounted by the path of MOUNT (DOS is on drive C, where a game's
    // MOUNT.BAT would answer "mount"); secure mode, which the preference switches on before the
    // game's own lines, goes on before the batch file, and DOSBox would refuse to let the batch
    // drive go after it.
    QCOMPARE(w.lines,
             (QStringList {"mount c \"/home/ann/Games\"", "C:", "cd QUEST",
                           "z:\\mount.com x \"/home/ann/.local/share/Configurations/Quest\"",
                           "z:\\config.com -securemode", "call x:\\MVAUTOEX.BAT", "call QUEST.EXE",
                           "call exit"}));
    const QStringList batch = w.conf.batchFile.split(QStringLiteral("\r\n"));
    // 31 lines, each ended by CR and LF, split into 32 parts, the last of them empty. This checks
    // that the last line has its end too and that nothing else was added to the file.
    QCOMPARE(batch.size(), 32);
    QVERIFY(batch.last().isEmpty());
    QVERIFY(batch.at(0).startsWith(QLatin1String("echo 0 xxx")));
    QVERIFY(batch.at(30).startsWith(QLatin1String("echo 30 xxx")));
    QVERIFY(!w.conf.batchFile.contains(QLatin1String("\n\n")));
    QVERIFY(w.conf.problems.isEmpty());

    // The batch drive takes a letter no line of the run uses.
    AutoexecCase taken = longOwnLines(120);
    taken.flags = [](ConfRunFlags &f) {
        f.Mountlinestr = {"mount c \"/home/ann/Games\"", "mount x \"/games/x\"", "C:"};
    };
    const Written other = write(taken);
    QVERIFY(other.lines.contains(QStringLiteral("call w:\\MVAUTOEX.BAT")));

    // Without secure mode the batch drive goes again once the batch file has run.
    AutoexecCase open = longOwnLines(120);
    // This function replaces the one of longOwnLines(), so the preference is off. As none of the
    // "echo" lines starts a program, secure mode comes after the batch file, and the batch drive
    // can still be let go in between.
    open.env = [](ConfEnvironment &e) { e.Securemode = false; };
    const Written unmounted = write(open);
    QCOMPARE(unmounted.lines.mid(3),
             (QStringList {"z:\\mount.com x \"/home/ann/.local/share/Configurations/Quest\"",
                           "call x:\\MVAUTOEX.BAT", "z:\\mount.com -u x",
                           "z:\\config.com -securemode", "call QUEST.EXE", "call exit"}));
}

void TestAutoexec::veryLongSectionMovesEveryDriveCommand()
{
    AutoexecCase c = longOwnLines(20);
    c.flags = [](ConfRunFlags &f) {
        f.Mountlinestr.clear();
        // Each of these lines has 192 bytes and its line end, 194 in all, so the 20 alone take
        // 3880 bytes. Moving the own lines would not be enough; the drive commands have to go into
        // the batch file as well.
        for (int i = 0; i < 20; ++i)
            f.Mountlinestr << QStringLiteral("imgmount a \"/home/ann/%1/disk.img\" -t floppy")
                                  .arg(QString(150, u'd'));
        f.Mountlinestr << QStringLiteral("C:");
    };
    const Written w = write(c);
    // Just the mount of the batch drive, its call and the end of the run are left. MOUNT needs no
    // path here, because no drive command has run yet and DOS is still on its own drive. Nothing
    // lets the batch drive go afterwards, since secure mode is switched on inside the file.
    QCOMPARE(w.lines,
             (QStringList {"mount x \"/home/ann/.local/share/Configurations/Quest\"",
                           "call x:\\MVAUTOEX.BAT", "call QUEST.EXE", "call exit"}));
    const QStringList batch = w.conf.batchFile.split(QStringLiteral("\r\n"));
    QVERIFY(batch.at(0).startsWith(QLatin1String("imgmount a")));
    // Inside the file the order is that of the section: entries 0 to 19 are the images, 20 the
    // change of drive, 21 the folder, 22 secure mode, and the own lines begin at 23. Moving them
    // may not change when each of them runs.
    QCOMPARE(batch.at(20), QStringLiteral("C:"));
    QCOMPARE(batch.at(21), QStringLiteral("cd QUEST"));
    QCOMPARE(batch.at(22), QStringLiteral("z:\\config.com -securemode"));
    QVERIFY(batch.at(23).startsWith(QLatin1String("echo 0 ")));
}

void TestAutoexec::sectionFitsWithoutBatchFile()
{
    // 31 lines of 90 bytes and the rest stay within what DOSBox holds.
    const Written w = write(longOwnLines(80));
    QVERIFY(w.conf.batchFile.isEmpty());
    // Two drive commands, one change of folder, 31 own lines, and then secure mode, start and
    // exit: 37 lines.
    QCOMPARE(w.lines.size(), 2 + 1 + 31 + 3);
    // Two bytes are added to each line for the CR and LF it ends with in DOS. The limit leaves 512
    // of the 4096 bytes free.
    qint64 bytes = 0;
    for (const QString &line : w.lines)
        bytes += line.toUtf8().size() + 2;
    QVERIFY(bytes <= 4096 - 512);

    // Without a folder for the batch file the section is written whole, and the user is told.
    AutoexecCase nowhere = longOwnLines(200);
    // An empty batchFolder leaves no place for the file. At 200 letters a line the section is far
    // too long, yet none of its lines may be dropped, so all 37 are written and one problem says
    // so.
    nowhere.env = [](ConfEnvironment &e) { e.batchFolder.clear(); };
    const Written whole = write(nowhere);
    QVERIFY(whole.conf.batchFile.isEmpty());
    // Secure mode, off in the preferences, goes on right before the program.
    QCOMPARE(whole.lines.size(), 2 + 1 + 31 + 3);
    QCOMPARE(whole.conf.problems.size(), 1);
}

void TestAutoexec::writerWritesBatchFileBesideConfiguration()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    GameSlot game = baseGame(conftest::dosbox074());
    longOwnLines(150).game(game);
    // The game under test is the second in the list, and CurrentSelGame points to it. A writer
    // that took the first one by mistake would create another folder, and the files looked for
    // below would not be there.
    App.Games = {conftest::standardSlot(conftest::dosbox074()), game};
    App.CurrentSelGame = 1;
    App.PathToConfigurations = dir.filePath(QStringLiteral("Configurations"));
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.vv = 74;
    App.dosboxversion = {QStringLiteral("0.74-3"), QStringLiteral("74")};
    App.MountToolboxasdrive = QStringLiteral("T:");
    ConfRunFlags flags = baseFlags();
    // Unlike write(), this takes everything from App and writes to disk. The folder below
    // PathToConfigurations carries the game's short name, and the same folder is then mounted as
    // the batch drive, so configuration and batch file have to lie side by side.
    const ConfWriteResult result = writeConfiguration(flags);
    QVERIFY2(result.ok(), qPrintable(result.errorText));
    const QString folder = dir.filePath(QStringLiteral("Configurations/Quest"));
    const QString conf = mvtest::fileText(folder + QStringLiteral("/Quest.conf"));
    QVERIFY(conf.contains(QStringLiteral("z:\\mount.com x \"") + folder + QStringLiteral("\"\n")));
    QVERIFY(conf.contains(QStringLiteral("call x:\\MVAUTOEX.BAT\n")));
    const QString batch = mvtest::fileText(folder + QStringLiteral("/MVAUTOEX.BAT"));
    QVERIFY(batch.startsWith(QStringLiteral("echo 0 ")));
    QCOMPARE(batch.count(QStringLiteral("\r\n")), 31);
}

// A game that mounts the Toolbox on the letter stored for the system files: the run keeps the
// files on Z: and says so once, and the game's lines are judged against Z:, where the files are,
// so that a line writing to the Toolbox drive goes in; one that names Z: is left out, for that
// reason.
void TestAutoexec::systemFilesLetterOfTheToolbox()
{
    AutoexecCase c;
    c.game = [](GameSlot &s) {
        s.DrivesLttrSysFiles = QStringLiteral("T");
        s.MountToolboxDoit = true;
        s.Autoexec[0] = QStringLiteral("echo ok > T:\\AE.TXT");
        s.Autoexec[1] = QStringLiteral("copy z:\\mount.com c:\\");
    };
    c.flags = [](ConfRunFlags &f) {
        f.Mountlinestr = {QStringLiteral("mount c \"/home/ann/Games\""),
                          QStringLiteral("mount t \"/home/ann/Toolbox\""), QStringLiteral("C:")};
    };
    const Written w = write(c);
    QVERIFY2(w.lines.contains(QStringLiteral("echo ok > T:\\AE.TXT")),
             qPrintable(w.lines.join('\n')));
    QVERIFY(!w.lines.contains(QStringLiteral("mount -z T"), Qt::CaseInsensitive));
    QVERIFY(!w.lines.contains(QStringLiteral("copy z:\\mount.com c:\\")));
    // The line left out, and apart from it the letter kept for the system files.
    QCOMPARE(w.conf.problems.size(), 1);
    QCOMPARE(w.conf.changes.size(), 1);
    // The two lists are joined, as the checks on the wording do not depend on which of them a
    // message is in; the sizes above have already fixed that there is one in each.
    const QString all = (w.conf.problems + w.conf.changes).join(u'\n');
    QVERIFY2(all.contains(QStringLiteral("Drive T: holds the Toolbox")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("\"copy z:\\mount.com c:\\\" was left out of the run: it "
                                         "reaches DOSBox's own drive Z:")),
             qPrintable(all));
    QVERIFY(!all.contains(QStringLiteral("behind IF")));
}

void TestAutoexec::problemsAreToldBeforeTheRun()
{
    // The sink has to exist before the run is prepared, since it collects the messages the user
    // would be shown.
    mvtest::RecordingSink sink;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    GameSlot game = baseGame(conftest::dosbox074());
    game.Autoexec[0] = QStringLiteral("mount e /etc");
    App.Games = {conftest::standardSlot(conftest::dosbox074()), game};
    App.CurrentSelGame = 1;
    App.PathToConfigurations = dir.filePath(QStringLiteral("Configurations"));
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.vv = 74;
    App.dosboxversion = {QStringLiteral("0.74-3"), QStringLiteral("74")};
    const ConfWriteResult result = writeConfForRun(baseFlags());
    QVERIFY(result.ok());
    // The problem is returned to the caller and also shown, once in each place. A second message
    // for the same line would be caught by the count of the sink.
    QCOMPARE(result.problems.size(), 1);
    QCOMPARE(sink.messages.size(), 1);
    QVERIFY(sink.messages.at(0).contains(QStringLiteral("/etc")));
    // The game's stored line is kept: only the file goes without it.
    QCOMPARE(App.Games[1].Autoexec[0], QStringLiteral("mount e /etc"));
}

// A pasted text can make a line longer than DOSBox reads of it: 0.74-3 and Staging read 4094
// bytes and run them, so a redirection at the end goes to another file. Such a line is left out
// of the run and told; the lines after it run. DOSBox-X reads longer lines whole.
void TestAutoexec::overlongOwnLineIsLeftOutAndTold_data()
{
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("kept");
    // Builds a line of a given size in bytes, of which "echo " takes 5. For a letter of two bytes
    // in UTF-8 the rest is halved: 4097 gives (4097 - 5) / 2 = 2046 letters. That line has far
    // fewer than 4094 characters and is still too long.
    const auto echo = [](qsizetype bytes, QChar letter) {
        const qsizetype width = QString(letter).toUtf8().size();
        return QStringLiteral("echo ") + QString((bytes - 5) / width, letter);
    };
    QTest::newRow("0.74, 4094 bytes") << conftest::dosbox074() << echo(4094, u'x') << true;
    QTest::newRow("0.74, 4095 bytes") << conftest::dosbox074() << echo(4095, u'x') << false;
    QTest::newRow("0.74, 32767 characters") << conftest::dosbox074() << echo(32767, u'x') << false;
    // DOSBox counts the bytes of the file, not the letters.
    QTest::newRow("0.74, 2046 letters of 4097 bytes")
        << conftest::dosbox074() << echo(4097, QChar(0xfc)) << false;
    // The start that names the line ends with a whole character: an emoji is not halved.
    QTest::newRow("0.74, emoji of 4405 bytes")
        << conftest::dosbox074()
        << QStringLiteral("echo ") + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(1100) << false;
    // The start that names the line shows its own "%" signs as they are.
    QTest::newRow("0.74, a batch parameter at its start")
        << conftest::dosbox074() << QStringLiteral("call go.bat %1 %2 ") + echo(4095, u'x')
        << false;
    QTest::newRow("Staging, 4095 bytes") << conftest::staging080() << echo(4095, u'x') << false;
    QTest::newRow("DOSBox-X, 4095 bytes") << conftest::dosboxX2022() << echo(4095, u'x') << true;
}

void TestAutoexec::overlongOwnLineIsLeftOutAndTold()
{
    QFETCH(EmulatorFacts, emulator);
    QFETCH(QString, line);
    QFETCH(bool, kept);
    AutoexecCase c;
    c.game = [&line](GameSlot &s) {
        s.Autoexec[0] = line;
        s.Autoexec[1] = QStringLiteral("echo after");
    };
    const Written w = write(c, emulator);
    // A line of 4094 bytes is allowed but does not fit into a section, so it ends up in the batch
    // file. Both places are searched together, because the test asks whether the run has the line,
    // not where.
    const QString run = w.lines.join(u'\n') + u'\n' + w.conf.batchFile;
    QCOMPARE(run.contains(line), kept);
    QVERIFY2(run.contains(QStringLiteral("echo after")), qPrintable(run.right(300)));
    if (kept) {
        QVERIFY2(w.conf.problems.isEmpty(), qPrintable(w.conf.problems.join(u'\n')));
    } else {
        QCOMPARE(w.conf.problems.size(), 1);
        QVERIFY2(w.conf.problems.at(0).contains(QStringLiteral("was left out of the run"))
                     && w.conf.problems.at(0).contains(QStringLiteral("4094")),
                 qPrintable(w.conf.problems.at(0)));
        // The message names the line by its start, not by all of its thousands of letters.
        QVERIFY(w.conf.problems.at(0).size() < 400);
        QVERIFY2(w.conf.problems.at(0).contains(u'"' + line.left(20)),
                 qPrintable(w.conf.problems.at(0)));
        // Turned into UTF-8 and back, the message has to stay the same. Half of a surrogate pair
        // has no UTF-8 form and would come back as a replacement character, so this finds a start
        // cut in the middle of an emoji.
        QCOMPARE(QString::fromUtf8(w.conf.problems.at(0).toUtf8()), w.conf.problems.at(0));
    }
}

// A pasted non-breaking space looks like a blank in the editor, yet DOS gets its UTF-8 bytes:
// "echo\u00A0x" is an illegal command in all three emulators, and a soft hyphen or a trailing
// non-breaking space in a file name names another file or none. Such a line is left out and told,
// named by the character; inside double quotes (a host path) it is the path's own, and letters
// DOS shows otherwise but that show as themselves (an accent, a typographic quote) are not hidden.
void TestAutoexec::hiddenCharacterLineIsLeftOutAndTold_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("told"); // the character's name, or empty when the line is kept
    QTest::newRow("non-breaking space for a blank")
        << QStringLiteral(u"echo\u00A0x> c:\\NBSP.TXT") << "U+00A0";
    QTest::newRow("non-breaking space after a name")
        << QStringLiteral(u"copy A.TXT B.TXT\u00A0") << "U+00A0";
    QTest::newRow("narrow non-breaking space") << QStringLiteral(u"cd\u202FGAME") << "U+202F";
    QTest::newRow("soft hyphen in a name") << QStringLiteral(u"echo x> SO\u00ADFT.TXT") << "U+00AD";
    QTest::newRow("zero-width space") << QStringLiteral(u"KEEN\u200B.EXE") << "U+200B";
    QTest::newRow("byte-order mark") << QStringLiteral(u"cd\uFEFF GAME") << "U+FEFF";
    QTest::newRow("a direction mark") << QStringLiteral(u"KEEN.EXE\u200F /x") << "U+200F";
    // Quotes alone do not excuse the character. This text names a file for DOS, whereas the quoted
    // path of the "mount" line further down is read by the host, where the character may really be
    // part of the name.
    QTest::newRow("inside quotes of a DOS name")
        << QStringLiteral(u"copy \"A\u00A0B.TXT\" C.TXT") << "U+00A0";
    QTest::newRow("ideographic space") << QStringLiteral(u"dir\u3000/w") << "U+3000";
    // Beyond U+FFFF: a tag and a variation selector show nothing after a letter.
    QTest::newRow("tag character after a name")
        << QStringLiteral(u"KEEN.EXE\U000E0020 /x") << "U+E0020";
    QTest::newRow("tag letter inside a name") << QStringLiteral(u"cd GA\U000E0041ME") << "U+E0041";
    QTest::newRow("variation selector 17")
        << QStringLiteral(u"del SAVE\U000E0100.DAT") << "U+E0100";
    QTest::newRow("a letter beyond U+FFFF") << QStringLiteral(u"echo \U0001D400\U0001F600") << "";
    // Named by its first 60 units, cut where a whole character ends.
    QTest::newRow("long line, emoji at the cut") << QStringLiteral("echo ") + QString(54, u'x')
            + QString::fromUtf8("\xF0\x9F\x98\x80")
            + QStringLiteral(u"\u00A0x") << "U+00A0";
    QTest::newRow("inside a quoted host path")
        << QStringLiteral(u"mount e \"/home/ann/Games/My\u00A0Data\"") << "";
    QTest::newRow("an accent") << QStringLiteral(u"echo caf\u00E9") << "";
    QTest::newRow("typographic quotes and a dash")
        << QStringLiteral(u"echo \u201Cyes\u201D \u2013 no") << "";
}

void TestAutoexec::hiddenCharacterLineIsLeftOutAndTold()
{
    QFETCH(QString, line);
    QFETCH(QString, told);
    // Each row runs for all three emulators, as none of them reads such a character as a blank.
    // This differs from the limit on the length of a line, which DOSBox-X does not have.
    for (const EmulatorFacts &emulator :
         {conftest::dosbox074(), conftest::staging080(), conftest::dosboxX2022()}) {
        AutoexecCase c;
        c.game = [&line](GameSlot &s) {
            s.Autoexec[0] = line;
            s.Autoexec[1] = QStringLiteral("echo after");
        };
        const Written w = write(c, emulator);
        const QString run = w.lines.join(u'\n') + u'\n' + w.conf.batchFile;
        QVERIFY2(run.contains(QStringLiteral("echo after")), qPrintable(run.right(300)));
        QCOMPARE(run.contains(line), told.isEmpty());
        if (told.isEmpty()) {
            QVERIFY2(w.conf.problems.isEmpty(), qPrintable(w.conf.problems.join(u'\n')));
        } else {
            QCOMPARE(w.conf.problems.size(), 1);
            QVERIFY2(w.conf.problems.at(0).contains(QStringLiteral("was left out of the run"))
                         && w.conf.problems.at(0).contains(told),
                     qPrintable(w.conf.problems.at(0)));
            // In the row with the emoji at the cut, "echo " and 54 letters make 59 units, and the
            // emoji takes the 60th and the 61st. A plain cut after 60 would halve it, and the text
            // would not survive the way to UTF-8 and back.
            QCOMPARE(QString::fromUtf8(w.conf.problems.at(0).toUtf8()), w.conf.problems.at(0));
        }
    }
}

// The game's parameters reach the program as typed; a blank DOS cannot read among them is told
// before the run, as the parameters DOS cuts are, and the start stays as it was.
void TestAutoexec::parametersWithAHiddenBlankAreTold()
{
    // The same parameter once with the non-breaking space and once with a plain blank. Both reach
    // the start line unchanged; the only difference allowed is the problem, which names the
    // program and the character.
    for (const QString &parameter :
         {QStringLiteral(u"-level\u00A05"), QStringLiteral("-level 5")}) {
        AutoexecCase c;
        c.game = [&](GameSlot &s) {
            s.GameExefile = QStringLiteral("QUEST.EXE");
            s.GameParamsUse.fill(false);
            s.GameParamsUse[0] = true;
            s.GameParamsText[0] = parameter;
        };
        const Written w = write(c);
        QVERIFY2(w.lines.contains(QStringLiteral("call QUEST.EXE ") + parameter),
                 qPrintable(w.lines.join(u'\n')));
        const bool hidden = parameter.contains(QChar(0x00A0));
        QCOMPARE(w.conf.problems.size(), hidden ? 1 : 0);
        if (hidden)
            QVERIFY2(w.conf.problems.at(0).contains(QStringLiteral("QUEST.EXE"))
                         && w.conf.problems.at(0).contains(QStringLiteral("U+00A0")),
                     qPrintable(w.conf.problems.at(0)));
    }
}

// A pasted non-breaking space in the PATH text looks like a blank, yet DOS gets its UTF-8 bytes:
// measured, a program in the folder it stands next to is not found (an illegal command) in all
// three emulators. The text is kept, as its other folders still serve, and told before the run.
void TestAutoexec::pathWithAHiddenBlankIsTold_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("told"); // the character's name, or empty
    QTest::newRow("plain folders") << "C:\\UTILS;C:\\DOS"
                                   << "";
    QTest::newRow("an accent") << QStringLiteral(u"C:\\CAF\u00C9") << "";
    QTest::newRow("non-breaking space after a semicolon")
        << QStringLiteral(u"C:\\UTILS;\u00A0C:\\DOS") << "U+00A0";
    QTest::newRow("trailing narrow non-breaking space")
        << QStringLiteral(u"C:\\UTILS\u202F") << "U+202F";
    // In the PATH text quotes make no difference: its folders are read by DOS and never by the
    // host, so the character is told here as well.
    QTest::newRow("zero-width space, quoted") << QStringLiteral(u"\"C:\\MY\u200BDIR\"") << "U+200B";
}

void TestAutoexec::pathWithAHiddenBlankIsTold()
{
    QFETCH(QString, path);
    QFETCH(QString, told);
    AutoexecCase c;
    c.game = [&path](GameSlot &s) { s.Pathline = path; };
    const Written w = write(c);
    // The text is compared with everything that was typed, hidden character included. Taking the
    // character out would be a change to the user's setting that nobody asked for.
    QVERIFY2(w.lines.contains(QStringLiteral("PATH=%PATH%;") + path),
             qPrintable(w.lines.join(u'\n')));
    QCOMPARE(w.conf.problems.size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty())
        QVERIFY2(w.conf.problems.at(0).contains(QStringLiteral("PATH"))
                     && w.conf.problems.at(0).contains(told),
                 qPrintable(w.conf.problems.at(0)));
}

// A game's own line that mounts a FAT32 hard disk the user chose for drive D mounts nothing in
// 0.74-3 and Staging, which say so only inside DOS, and the lines after it miss the drive. The run
// tells it and keeps the line; DOSBox-X mounts the disk. A line secure mode leaves out (after the
// game's program has started) is told as left out, not as one that mounts nothing.
void TestAutoexec::ownLineToAHardDiskTheEmulatorRefusesIsTold()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // The temporary folder may be reached through a symbolic link. The resolved path is used for
    // the drive slot and for the own line alike, so that both name the same file.
    const QString folder = QFileInfo(temp.path()).canonicalFilePath();
    QVERIFY(mvtest::makeFat32HardDisk(folder + QStringLiteral("/BIG.IMG")));
    const QString own = QStringLiteral("imgmount d \"%1/BIG.IMG\" -t hdd").arg(folder);
    const QString told = QStringLiteral("The line \"%1\" mounts no drive").arg(own);
    const auto toldCount = [&told](const QStringList &problems) {
        return std::count_if(problems.cbegin(), problems.cend(), [&told](const QString &p) {
            return p.startsWith(told) && p.contains(QLatin1String("FAT32"));
        });
    };
    for (const EmulatorFacts &emulator :
         {conftest::dosbox074(), conftest::staging080(), conftest::dosboxX2022()}) {
        // The two orders put the same line on either side of secure mode. After "call SETUP.EXE"
        // it is left out, and then there must be no word about FAT32; in front of it the line is
        // kept, and the two emulators that cannot mount the disk say so.
        for (const bool afterAProgram : {false, true}) {
            AutoexecCase c;
            c.game = [&](GameSlot &s) {
                // The image is chosen for drive D in the game's settings. It lies outside the
                // game's folders, so this choice is what lets the own line name it.
                s.DrivesMntType[2] = 2;
                s.ImgMntType[2] = QStringLiteral("file");
                s.ImgMntPathname[2] = folder;
                s.ImgMntHdd[1] = QStringLiteral("BIG.IMG");
                s.Autoexec[0] = afterAProgram ? QStringLiteral("call SETUP.EXE") : own;
                s.Autoexec[1] = afterAProgram ? own : QStringLiteral("dir d:");
            };
            const Written w = write(c, emulator);
            const QString run = w.lines.join(u'\n') + u'\n' + w.conf.batchFile;
            QCOMPARE(run.contains(own), !afterAProgram);
            const bool refused
                = !afterAProgram && core::familyOf(emulator) != core::EmulatorFamily::DOSBoxX;
            QCOMPARE(toldCount(w.conf.problems), refused ? 1 : 0);
        }
    }
}

// DOSBox mounts no drive over another ("Drive D already mounted with ..." on the DOS screen
// alone): a game's own line to a letter the run's drives, the Toolbox of the run or a line above
// hold leaves that drive as it was. Told, the line kept; a "mount -u" above lets the letter go.
void TestAutoexec::ownLineToALetterTheRunHoldsIsTold_data()
{
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<AutoexecCase>("setup");
    QTest::addColumn<QStringList>("told");
    const QString other = QStringLiteral(" \"/home/ann/Games/OTHER\"");
    const QString pageD = QStringLiteral("mount d \"/home/ann/Games/DATA\"");
    AutoexecCase withD;
    withD.game = [](GameSlot &s) {
        s.DrivesMntType[2] = 1;
        s.Drivepathes[2] = QStringLiteral("~/Games/DATA");
    };
    // Index 1 is between the mount of C: and the change to it. The game's settings and the drive
    // commands have to agree about drive D, so the case sets both.
    withD.flags = [pageD](ConfRunFlags &f) { f.Mountlinestr.insert(1, pageD); };
    const auto row = [](const char *name, const QStringList &own, const AutoexecCase &setup,
                        const QStringList &told) { QTest::newRow(name) << own << setup << told; };
    const QString overD = QStringLiteral("mount d") + other;
    row("the page's letter", {overD}, withD, {overD});
    const QString upperD = QStringLiteral("MOUNT D:") + other;
    row("upper case and a colon", {upperD}, withD, {upperD});
    const QString imageD = QStringLiteral("imgmount d \"/home/ann/Games/CD.ISO\" -t iso");
    row("an image to a folder's letter", {imageD}, withD, {imageD});
    const QString overC = QStringLiteral("mount c") + other;
    row("drive C", {overC}, {}, {overC});
    const QString firstE = QStringLiteral("mount e") + other;
    const QString secondE = QStringLiteral("mount e \"/home/ann/Games/DATA\"");
    row("a letter a line above mounts", {firstE, secondE}, {}, {secondE});
    // The case has a drive D, and the line takes E:. Nothing holds that letter, so nothing is
    // told.
    row("a free letter", {firstE}, withD, {});
    row("the words of an echo", {QStringLiteral("echo mount d") + other}, withD, {});
    AutoexecCase information;
    information.flags = [](ConfRunFlags &f) {
        f.startsProgram = false;
        // The run mounts the Toolbox for its information program by itself, without a drive
        // command in Mountlinestr. The letter T: therefore counts as taken although none of the
        // lines handed over names it.
        f.startsInformationProgram = true;
    };
    const QString overT = QStringLiteral("mount t") + other;
    row("the Toolbox letter", {overT}, information, {overT});
    // A boot game gets no secure mode: all of its lines run.
    AutoexecCase boots = withD;
    // The function replaces the one copied from withD, so the mount of drive D has to be inserted
    // here once more.
    boots.flags = [pageD](ConfRunFlags &f) {
        f.Mountlinestr.insert(1, pageD);
        f.bootLines = {QStringLiteral("boot -l a")};
    };
    row("after mount -u", {QStringLiteral("mount -u d"), overD}, boots, {});
    row("after imgmount -u", {QStringLiteral("imgmount -u D:"), overD}, boots, {});
}

void TestAutoexec::ownLineToALetterTheRunHoldsIsTold()
{
    QFETCH(QStringList, own);
    QFETCH(AutoexecCase, setup);
    QFETCH(QStringList, told);
    AutoexecCase c = setup;
    // The row's own change to the game runs first, and the own lines are put in after it, from
    // entry 0 on. The references are good for the single call of write() in this function.
    c.game = [&own, &setup](GameSlot &s) {
        setup.game(s);
        for (qsizetype i = 0; i < own.size(); ++i)
            s.Autoexec.at(std::size_t(i)) = own.at(i);
    };
    const Written w = write(c);
    const QString run = w.lines.join(u'\n') + u'\n' + w.conf.batchFile;
    for (const QString &line : std::as_const(own))
        QVERIFY2(run.contains(line), qPrintable(run));
    QStringList toldLines;
    // The text between the quotes is captured, so that the told lines can be compared with the
    // expected ones in content, number and order. Other problems do not match this beginning and
    // are passed over.
    static const QRegularExpression text(QStringLiteral("^The line \"(.*)\" mounts no drive: "));
    for (const QString &problem : w.conf.problems) {
        if (const QRegularExpressionMatch m = text.match(problem); m.hasMatch())
            toldLines << m.captured(1);
    }
    QVERIFY2(toldLines == told, qPrintable(w.conf.problems.join(u'\n')));
}

// A game's own "mount -u" of the drive DOS is on leaves the start line nothing to start (measured:
// the game does not start, the run ends well), as one of the Toolbox drive does for the
// information program. Told, the line kept; not where a line after it changes drive or mounts
// the letter again, nor where no start line follows.
void TestAutoexec::ownLineLettingGoOfTheStartDriveIsTold_data()
{
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<AutoexecCase>("setup");
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<QString>("told");
    const EmulatorFacts plain = conftest::dosbox074();
    // Before secure mode: every line runs.
    const EmulatorFacts older = conftest::facts("DOSBox", 72, "72", "", "2007");
    const QString other = QStringLiteral("mount c \"/home/ann/Games/OTHER\"");
    AutoexecCase game;
    AutoexecCase withD;
    withD.game = [](GameSlot &s) {
        s.DrivesMntType[2] = 1;
        s.Drivepathes[2] = QStringLiteral("~/Games/DATA");
    };
    withD.flags = [](ConfRunFlags &f) {
        f.Mountlinestr.insert(1, QStringLiteral("mount d \"/home/ann/Games/DATA\""));
    };
    AutoexecCase information;
    information.flags = [](ConfRunFlags &f) {
        f.startsProgram = false;
        f.startsInformationProgram = true;
    };
    AutoexecCase boots;
    boots.flags = [](ConfRunFlags &f) { f.bootLines = {QStringLiteral("boot -l a")}; };
    const auto row = [](const char *name, const QStringList &own, const AutoexecCase &setup,
                        const EmulatorFacts &emulator, const QString &told) {
        QTest::newRow(name) << own << setup << emulator << told;
    };
    // The rows differ in what the start line needs. The game starts from C:, so letting go of C:
    // is told and letting go of D: is not. The information program starts from T:, so for it the
    // roles change. After "d:" the start no longer depends on C:.
    const QString c = QStringLiteral("mount -u c");
    row("drive C", {c}, game, plain, c);
    row("upper case and a colon", {QStringLiteral("mount -u C:")}, game, plain,
        QStringLiteral("mount -u C:"));
    row("imgmount -u", {QStringLiteral("imgmount -u c")}, game, plain,
        QStringLiteral("imgmount -u c"));
    row("another drive", {QStringLiteral("mount -u d")}, withD, plain, {});
    row("a drive change after it", {c, QStringLiteral("d:")}, withD, plain, {});
    row("the Toolbox drive", {QStringLiteral("mount -u t")}, information, plain,
        QStringLiteral("mount -u t"));
    row("drive C of the information program", {c}, information, plain, {});
    row("a boot", {c}, boots, plain, {});
    row("before secure mode", {c}, game, older, c);
    // The older release has no secure mode, so the second "mount c" really runs and the letter is
    // there again when the game starts.
    row("mounted again", {c, other}, game, older, {});
}

void TestAutoexec::ownLineLettingGoOfTheStartDriveIsTold()
{
    QFETCH(QStringList, own);
    QFETCH(AutoexecCase, setup);
    QFETCH(EmulatorFacts, emulator);
    QFETCH(QString, told);
    AutoexecCase c = setup;
    c.game = [&own, &setup](GameSlot &s) {
        setup.game(s);
        for (qsizetype i = 0; i < own.size(); ++i)
            s.Autoexec.at(std::size_t(i)) = own.at(i);
    };
    const Written w = write(c, emulator);
    const QString run = w.lines.join(u'\n') + u'\n' + w.conf.batchFile;
    for (const QString &line : std::as_const(own))
        QVERIFY2(run.contains(line), qPrintable(run));
    QStringList toldLines;
    static const QRegularExpression text(QStringLiteral("^The line \"(.*)\" lets go of drive "));
    for (const QString &problem : w.conf.problems) {
        if (const QRegularExpressionMatch m = text.match(problem); m.hasMatch())
            toldLines << m.captured(1);
    }
    QVERIFY2(toldLines == (told.isEmpty() ? QStringList() : QStringList {told}),
             qPrintable(w.conf.problems.join(u'\n') + u'\n' + run));
}

// DOS hands a .COM or .EXE 126 bytes of what follows its name, the blank before the parameters
// included, and DOSBox cuts the rest without a word: a pasted text in the parameter fields does
// not reach the game whole, and the user is told before the run. A batch file gets its whole line.
void TestAutoexec::parametersLongerThanDosHandsAProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<bool>("told");
    // Six texts of 20 letters, five blanks between them and the one in front make 126 bytes, just
    // what fits. The next row has one letter more, and 127 is told.
    QTest::newRow("126 bytes") << "QUEST.EXE" << QStringList(6, QString(20, u'x')) << false;
    QTest::newRow("127 bytes") << "QUEST.EXE"
                               << (QStringList(5, QString(20, u'x')) << QString(21, u'x')) << true;
    QTest::newRow("a pasted page") << "QUEST.COM" << QStringList {QString(32767, u'x')} << true;
    QTest::newRow("batch file") << "QUEST.BAT" << QStringList {QString(300, u'x')} << false;
    // Doubled on the batch line, a "%" is one byte of what DOS hands the program.
    QTest::newRow("percent counted once")
        << "QUEST.EXE" << QStringList {QString(62, u'x') + QString(63, u'%')} << false;
    // 63 letters look short, but each has two bytes: 126 and the blank in front make 127. In the
    // row above, 62 letters and 63 percent signs make 125 and with the blank 126, as the doubling
    // on the batch line does not count.
    QTest::newRow("letters of two bytes")
        << "QUEST.EXE" << QStringList {QString(63, QChar(0xfc))} << true;
}

void TestAutoexec::parametersLongerThanDosHandsAProgram()
{
    QFETCH(QString, program);
    QFETCH(QStringList, parameters);
    QFETCH(bool, told);
    AutoexecCase c;
    c.game = [&](GameSlot &s) {
        s.GameExefile = program;
        for (std::size_t i = 0; i < GameSlot::kStartParams; ++i) {
            // The slots without a parameter are switched off explicitly, and value() gives an
            // empty text for an index past the end of the list, so a row may name fewer than all
            // six.
            s.GameParamsUse[i] = i < std::size_t(parameters.size());
            s.GameParamsText[i] = parameters.value(qsizetype(i));
        }
    };
    const Written w = write(c);
    // The start is written whole: DOSBox itself cuts what DOS cannot hand over.
    const QString start = w.lines.filter(QStringLiteral("call QUEST")).value(0);
    // The parts of the start line are added up: "call ", the program, a blank, the joined
    // parameters and one more character for each doubled percent sign. For the first row that is 5
    // + 9 + 1 + 125 = 140. A line cut by the writer would come out shorter.
    QCOMPARE(start.size(),
             QStringLiteral("call ").size() + program.size() + parameters.join(u' ').size() + 1
                 + parameters.join(QString()).count(u'%'));
    if (told) {
        // A page of text also makes the section too long for DOSBox, which is told apart.
        const QStringList cut = w.conf.problems.filter(QStringLiteral("DOS hands a program"));
        QCOMPARE(cut.size(), 1);
        // The message names 125 and not 126, because the blank in front of the first parameter
        // takes one of the bytes.
        QVERIFY2(cut.at(0).contains(program) && cut.at(0).contains(QStringLiteral("125")),
                 qPrintable(cut.at(0)));
    } else {
        QVERIFY2(w.conf.problems.isEmpty(), qPrintable(w.conf.problems.join(u'\n')));
    }
}

void TestAutoexec::flagsComeFromMountState()
{
    mounting::MountState state;
    state.lines = {QStringLiteral("mount c \"/games/c\""), QStringLiteral("C:")};
    state.bootLines = {QStringLiteral("boot \"/games/a.img\" -l a")};
    // The drive is set to something other than "c", the value a fresh MountState gives at the end
    // of this test. It shows that the flags copy it and do not fall back to the default.
    state.DriveToMount = QStringLiteral("t");
    // Without a request only the mount state is read: the lines are taken over, but none of the
    // three flags about the kind of run is set. A caller who needs them has to go through
    // forRun().
    const ConfRunFlags plain = ConfRunFlags::fromApp(state);
    QVERIFY(!plain.startsProgram);
    QVERIFY(!plain.testsMounts);
    QVERIFY(!plain.startsInformationProgram);
    // The run's own flags come from its request, the lines from the mount state.
    const ConfRunFlags flags
        = ConfRunFlags::forRun(RunRequest::mountTest(14, App.CurrentSelList), state);
    QCOMPARE(flags.Mountlinestr, (QStringList {"mount c \"/games/c\"", "C:"}));
    QCOMPARE(flags.bootLines, QStringList {"boot \"/games/a.img\" -l a"});
    // A test of the mounts also counts as a run that starts a program; testsMounts is what turns
    // it into the ending that lists the drives.
    QVERIFY(flags.startsProgram);
    QCOMPARE(flags.DriveToMount, QStringLiteral("t"));
    QVERIFY(flags.testsMounts);
    QVERIFY(!flags.startsInformationProgram);
    QVERIFY(ConfRunFlags::forRun(RunRequest::informationProgram(2, App.CurrentSelList), state)
                .startsInformationProgram);
    QVERIFY(!ConfRunFlags::forRun(RunRequest::game(14, App.CurrentSelList), state).testsMounts);
    state = mounting::MountState();
    QCOMPARE(ConfRunFlags::fromApp(state).DriveToMount, QStringLiteral("c"));
}

// A Toolbox copy without TOLBREK.EXE runs our own DB-INFO.BAT; one with it (in any letter case)
// runs that program.
void TestAutoexec::ownInformationProgramStandsInForTolbrek()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("Toolbox"));
    QVERIFY(makeFolder(copy));
    AutoexecCase setup;
    setup.flags = [](ConfRunFlags &f) { f.startsInformationProgram = true; };
    setup.env = [copy](ConfEnvironment &e) { e.PathToToolbox = copy; };
    // The folder exists but is empty, so the batch program of our own stands in. For a folder that
    // is not there at all tolbrek.exe is kept, as the rows of lines_data() expect it with the path
    // of baseEnv().
    QVERIFY(write(setup).lines.contains(QStringLiteral("call T:db-info.bat")));
    QFile tolbrek(copy + QStringLiteral("/Tolbrek.exe"));
    QVERIFY(tolbrek.open(QIODevice::WriteOnly));
    tolbrek.close();
    // The section is built a second time with the same case. The program appeared in the folder in
    // between, so this also shows that the folder is looked at anew for each text.
    const QStringList lines = write(setup).lines;
    QVERIFY2(lines.contains(QStringLiteral("T:tolbrek.exe")), qPrintable(lines.join('\n')));
}

// ---------------------------------------------------------------------------------------------
// The drive commands of the game's own lines that the run is given: those the file keeps, as
// the guard and secure mode leave them, and no other.

void TestAutoexec::gameDriveLinesAreTheKeptOnes_data()
{
    using Mode = platform::SandboxMode;
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("securePreference");
    QTest::addColumn<QStringList>("given");
    const QString data = QStringLiteral("mount e \"/home/ann/Data\"");
    const QString image = QStringLiteral("imgmount f \"/home/ann/cd.iso\" -t iso");
    const QString inGames = QStringLiteral("mount g \"/home/ann/Games/CD\"");
    const QString system = QStringLiteral("mount h /etc");
    const QString settings = QStringLiteral("mount i ~/.dosbox");
    // A change of drive counts among them: it gives the run no place.
    const QString change = QStringLiteral("E:");
    // Of these seven lines two are given to the run. The folder and the image outside ~/Games are
    // refused, as are /etc and the settings folder; "echo hello" is kept in the file but is no
    // drive command. That leaves the CD folder inside ~/Games and the change of drive.
    const QStringList all
        = {data, QStringLiteral("echo hello"), image, inGames, system, settings, change};
    // In every mode the game's lines keep to the game's folders.
    for (const Mode mode : {Mode::Namespace, Mode::KernelRuleset, Mode::None}) {
        const char *name = mode == Mode::Namespace ? "namespace"
            : mode == Mode::KernelRuleset          ? "ruleset"
                                                   : "no sandbox";
        QTest::addRow("%s: kept and refused lines", name)
            << mode << all << false << QStringList {inGames, change};
        // Secure mode comes first here and would refuse every mount, so even the allowed folder is
        // not given. The change of drive stays, since secure mode does not concern it.
        QTest::addRow("%s: secure mode by preference leaves them all out", name)
            << mode << all << true << QStringList {change};
    }
    // A drive command after the game's program has started is refused by secure mode.
    const QString inGamesToo = QStringLiteral("mount h \"/home/ann/Games/CD2\"");
    // SETUP.EXE pulls secure mode in front of it. Both folders are allowed by their place, and
    // only the position behind the program keeps the second one out.
    QTest::newRow("after a program of the game")
        << Mode::Namespace << QStringList {inGames, QStringLiteral("SETUP.EXE"), inGamesToo}
        << false << QStringList {inGames};
}

void TestAutoexec::gameDriveLinesAreTheKeptOnes()
{
    QFETCH(platform::SandboxMode, mode);
    QFETCH(QStringList, lines);
    QFETCH(bool, securePreference);
    QFETCH(QStringList, given);
    mvtest::holdRunsIn(mode);
    // The mode is a setting for the whole process. The guard takes it back on every way out of the
    // function, also when a failing QCOMPARE returns early, so the tests after this one run in
    // their usual mode.
    const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
    AutoexecCase setup;
    setup.game = [&lines](GameSlot &s) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            s.Autoexec[std::size_t(i)] = lines.at(i);
    };
    setup.env = [securePreference](ConfEnvironment &e) { e.Securemode = securePreference; };
    const Written w = write(setup);
    QCOMPARE(w.conf.gameDriveLines, given);
    // Each line given is in the file; none left out is.
    for (const QString &line : lines) {
        // Lines that are no mounts are skipped, because "echo hello" is in the file without being
        // among the lines given, and the comparison below would not hold for it.
        if (!line.startsWith(QLatin1String("mount")) && !line.startsWith(QLatin1String("imgmount")))
            continue;
        QCOMPARE(w.lines.contains(line), given.contains(line));
    }
}

// Test bodies may be defined below this line: Qt Test finds the slots through the class's
// meta-object, so the declarations in the class are all that main() needs.
MV_TEST_MAIN(TestAutoexec)
// DOSBox's shell looks for a command that is a program of its own drive in the current folder
// first: a game's MOUNT.BAT answers "mount", on Staging an ATTRIB.BAT "attrib". Such a line starts
// the game's file, so secure mode goes on before it; where the folder is not known, it may.
void TestAutoexec::answerableCommandsStartGameFiles_data()
{
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<QString>("file"); // in the game folder, where the own lines begin
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QStringList>("expected"); // after "cd QUEST", <S> the secure-mode line
    QTest::addColumn<int>("told");
    const EmulatorFacts release = conftest::dosbox074();
    const QStringList start = {"<S>", "call QUEST.EXE", "call exit"};
    // Why the line is gone and not just moved: "mount" would start the game's own MOUNT.BAT, so
    // secure mode is put in front of it, and behind secure mode a drive command is left out. What
    // remains is the plain start, and the user is told once.
    QTest::newRow("a MOUNT.BAT answers mount")
        << release << "MOUNT.BAT" << QStringList {"mount e \"~/Games/data\""} << start << 1;
    QTest::newRow("a mount.exe in small letters")
        << release << "mount.exe" << QStringList {"mount e \"~/Games/data\""} << start << 1;
    QTest::newRow("an IMGMOUNT.COM answers imgmount")
        << release << "IMGMOUNT.COM" << QStringList {"imgmount d \"~/Games/cd.iso\" -t iso"}
        << start << 1;
    QTest::newRow("no such file: DOSBox's MOUNT runs")
        << release << "GAME.BAT" << QStringList {"mount e \"~/Games/data\""}
        << QStringList {"mount e \"~/Games/data\""} + start << 0;
    // Nothing in the game folder answers "mount", but after "cd SUB" DOS stands somewhere the
    // writer has not looked. It has to assume the worse case, and the mount is left out.
    QTest::newRow("after a change of folder the folder is not known")
        << release << "GAME.BAT" << QStringList {"cd SUB", "mount e \"~/Games/data\""}
        << QStringList {"cd SUB"} + start << 1;
    // The redirection creates a file while the run is going on. What the folder held when the
    // section was written is then no proof any more that no MOUNT.BAT is in it.
    QTest::newRow("after a line that writes a file")
        << release << "GAME.BAT" << QStringList {"echo x> x.txt", "mount e \"~/Games/data\""}
        << QStringList {"echo x> x.txt"} + start << 1;
    // "mount" without arguments changes no drive. It still gets secure mode in front of it, as
    // MOUNT.BAT would answer, but it is kept and nothing is told.
    QTest::newRow("mount alone still lists the drives after secure mode")
        << release << "MOUNT.BAT" << QStringList {"mount"}
        << QStringList {"<S>", "mount", "call QUEST.EXE", "call exit"} << 0;
    // A command built into the shell is not looked for in the folder, so the file of the same name
    // never answers. Which commands are built in depends on the emulator: "attrib" is on 0.74 and
    // is not on Staging, as the next row shows.
    QTest::newRow("attrib is the shell's own on 0.74")
        << release << "ATTRIB.BAT" << QStringList {"attrib"} << QStringList {"attrib"} + start << 0;
    QTest::newRow("attrib is a program on Staging")
        << conftest::staging080() << "ATTRIB.BAT" << QStringList {"attrib"}
        << QStringList {"<S>", "attrib", "call QUEST.EXE", "call exit"} << 0;
    QTest::newRow("choice is a program on Staging")
        << conftest::staging080() << "choice.com" << QStringList {"choice"}
        << QStringList {"<S>", "choice", "call QUEST.EXE", "call exit"} << 0;
    QTest::newRow("delete is a program on DOSBox-X")
        << conftest::dosboxX2022() << "DELETE.BAT" << QStringList {"delete x.txt"}
        << QStringList {"<S>", "delete x.txt", "call QUEST.EXE", "call exit"} << 0;
    QTest::newRow("delete without the file on DOSBox-X")
        << conftest::dosboxX2022() << "GAME.BAT" << QStringList {"delete x.txt"}
        << QStringList {"delete x.txt"} + start << 0;
}

void TestAutoexec::answerableCommandsStartGameFiles()
{
    QFETCH(EmulatorFacts, emulator);
    QFETCH(QString, file);
    QFETCH(QStringList, own);
    QFETCH(QStringList, expected);
    QFETCH(int, told);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.filePath(QStringLiteral("Games/QUEST"));
    QVERIFY(makeFolder(folder));
    QVERIFY(mvtest::writeFile(folder + QLatin1Char('/') + file, "@echo off\r\n"));
    AutoexecCase c;
    c.game = [own](GameSlot &s) {
        for (qsizetype i = 0; i < own.size(); ++i)
            s.Autoexec[std::size_t(i)] = own.at(i);
    };
    c.env = [&home](ConfEnvironment &e) { e.home = home.path(); };
    // Drive C is the real temporary folder here and not the fixed path of baseFlags(). The writer
    // has to look into the game's folder to see which file could answer a command.
    c.flags = [&home](ConfRunFlags &f) {
        f.Mountlinestr = {"mount c \"" + home.filePath(QStringLiteral("Games")) + "\"", "C:"};
    };
    const Written w = write(c, emulator);
    const QString secure = core::secureModeCommand(emulator, QStringLiteral("z"));
    QStringList wanted = QStringList {"cd QUEST"} + expected;
    // The path of CONFIG.COM differs between the emulators, on DOSBox-X it lies in a SYSTEM
    // folder, so the rows carry a mark and the line of the emulator is put in its place here.
    wanted.replaceInStrings(QStringLiteral("<S>"), secure);
    QCOMPARE(w.lines.mid(2), wanted);
    QCOMPARE(w.conf.problems.size(), told);
    if (told > 0)
        QVERIFY2(w.conf.problems.first().contains(QLatin1String("in place of DOSBox's own")),
                 qPrintable(w.conf.problems.first()));

    // Where drive C is a disk image, nothing tells what its folder holds.
    if (own.first().startsWith(QLatin1String("mount e")) && told == 0) {
        // The row in which no file answers "mount" is run again with an image as drive C. The
        // folder on the host has not changed, but it says nothing about the image, so the line
        // that was kept before is now left out and told.
        c.flags = [](ConfRunFlags &f) {
            f.Mountlinestr = {"imgmount c \"/games/dos.img\" -t hdd -fs fat", "C:"};
        };
        const Written image = write(c, emulator);
        QVERIFY(!image.lines.contains(own.first()));
        QCOMPARE(image.conf.problems.size(), 1);
    }
}

// DOSBox-X reads the game folder's names in the code page DOS is in when the run reaches the
// program: the one the layout's setting loads, or the one "keyb" loads with the game's own code
// page. Not known where the game's own lines may change it, or on the PC-98 machine; the other
// emulators read names byte for byte, whatever the code page.
void TestAutoexec::codePageTheRunReadsNamesIn_data()
{
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<qint64>("mode"); // 0 automatic layout, 1 none, 2 the layout "gr"
    QTest::addColumn<QString>("codePage"); // the game's own, empty for none
    QTest::addColumn<QString>("ownLine");
    QTest::addColumn<QString>("machine");
    // The number of the code page, or 0 where it is not known or plays no part for the emulator.
    QTest::addColumn<int>("expected");
    const EmulatorFacts x = conftest::dosboxX2022();
    QTest::newRow("DOSBox-X, automatic layout") << x << qint64(0) << ""
                                                << ""
                                                << "svga_s3" << 437;
    QTest::newRow("DOSBox-X, no layout") << x << qint64(1) << ""
                                         << ""
                                         << "svga_s3" << 437;
    QTest::newRow("DOSBox-X, German layout alone") << x << qint64(2) << ""
                                                   << ""
                                                   << "svga_s3" << 858;
    QTest::newRow("DOSBox-X, German layout with 437") << x << qint64(2) << "437"
                                                      << ""
                                                      << "svga_s3" << 437;
    QTest::newRow("DOSBox-X, German layout with 850") << x << qint64(2) << "850"
                                                      << ""
                                                      << "svga_s3" << 850;
    // The German layout does not load 866, so the run is left with the code page the layout brings
    // by itself. The result is 858, as in the row without a code page of its own.
    QTest::newRow("DOSBox-X, a code page the layout does not load") << x << qint64(2) << "866"
                                                                    << ""
                                                                    << "svga_s3" << 858;
    QTest::newRow("DOSBox-X, the game's own keyb") << x << qint64(2) << "850"
                                                   << "keyb gr 437"
                                                   << "svga_s3" << 0;
    // The command is recognised behind the "@", the drive and folder and the extension, and in
    // capital letters. After it the code page depends on what the line does, so it counts as not
    // known.
    QTest::newRow("DOSBox-X, the game's own chcp by its path") << x << qint64(2) << "850"
                                                               << "@Z:\\CHCP.COM 437"
                                                               << "svga_s3" << 0;
    // "mode" stands here among the words of an "echo" and in a file name. Only the command of a
    // line counts, so the code page stays known.
    QTest::newRow("DOSBox-X, another own line") << x << qint64(2) << "850"
                                                << "echo mode> c:\\MODE.TXT"
                                                << "svga_s3" << 850;
    QTest::newRow("DOSBox-X, PC-98") << x << qint64(2) << "850"
                                     << ""
                                     << "pc98" << 0;
    QTest::newRow("DOSBox 0.74") << conftest::dosbox074() << qint64(2) << "850"
                                 << ""
                                 << "svga_s3" << 0;
    QTest::newRow("Staging 0.80") << conftest::staging080() << qint64(2) << "850"
                                  << ""
                                  << "svga_s3" << 0;
}

void TestAutoexec::codePageTheRunReadsNamesIn()
{
    QFETCH(EmulatorFacts, emulator);
    QFETCH(qint64, mode);
    QFETCH(QString, codePage);
    QFETCH(QString, ownLine);
    QFETCH(QString, machine);
    QFETCH(int, expected);
    GameSlot game = conftest::standardSlot(emulator);
    game.kbdlayout = QStringLiteral("Germany (Standard)");
    game.KbdLayoutlistindex = mode;
    game.KbdUseCodepage = !codePage.isEmpty();
    game.KbdCodpageString = codePage;
    game.machinetype = machine;
    game.RunAutoexec = true;
    game.Autoexec[0] = ownLine;
    // The last argument says whether the game's own lines have run by then. With true it is the
    // reading for the program's name at the start, with false the one for the folders entered
    // before those lines.
    const mounting::NameReading reading
        = emulator::runNameReading(game, emulator, QStringLiteral("gr"), true, true);
    QCOMPARE(reading.emulator.variant, emulator.variant);
    QCOMPARE(reading.codePage, expected);
    // The "cd" lines come before the game's own lines.
    const int beforeOwnLines = expected == 0 && !ownLine.isEmpty() ? 850 : expected;
    // In the two rows where an own line makes the code page unknown, the game's code page is 850,
    // which is therefore still in force before that line. The PC-98 row and those of the other
    // emulators have no own line and stay at 0 in both readings.
    QCOMPARE(emulator::runNameReading(game, emulator, QStringLiteral("gr"), true, false).codePage,
             beforeOwnLines);
}

#include "tst_autoexec.moc"
