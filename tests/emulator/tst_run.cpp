// The argument lists of the runs, as the emulator receives them: each run is started with the fake
// emulator, which records its arguments and working folder. Also what happens when a run cannot
// start, ends with an error, or meets a run that is still going.

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <thread>

#include <stdio.h>
#include <unistd.h>

#include "common/ConfValues.h"
#include "common/DiskImages.h"
#include "common/ListNames.h"
#include "common/MarkedProcesses.h"
#include "common/RecordingSink.h"
#include "common/RunModeRows.h"
#include "common/RunWaits.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "core/MorvalinthTexts.h"
#include "data/Defaults.h"
#include "emulator/CommandLimit.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/Launcher.h"
#include "emulator/NonListedRun.h"
#include "emulator/PlainRun.h"
#include "emulator/RunCommands.h"
#include "emulator/RunExecutable.h"
#include "emulator/RunGame.h"
#include "emulator/VersionQuery.h"
#include "mounting/MountState.h"
#include "platform/RamDiskVolumes.h"
#include "platform/Sandbox.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "windows/NonListedChoice.h"

using namespace emulator;

using mvtest::writeFile;

using mvtest::waitForEnd;

namespace {

// What the fake emulator wrote down about its own start. The other fields mean something only
// while ok is true: a refused run, one that did not end in time and one that left no record all
// give the same empty value. Tests check ok first, since an empty argument list is also a real
// result, as for the Vadi build, which gets no arguments.
struct Recorded
{
    bool ok = false;
    QString program;
    QString cwd;
    QStringList args;
};

// Reads the fake emulator's JSON record. Bytes that are no JSON object give an empty object, and
// with it ok stays false, so a missing or half-written record is never taken for a run without
// arguments.
Recorded readRecord(const QString &path)
{
    Recorded r;
    const QJsonObject object = QJsonDocument::fromJson(mvtest::fileBytes(path)).object();
    r.ok = !object.isEmpty();
    r.program = object.value(QStringLiteral("program")).toString();
    r.cwd = object.value(QStringLiteral("cwd")).toString();
    for (const QJsonValue &v : object.value(QStringLiteral("args")).toArray())
        r.args << v.toString();
    return r;
}

// Works on its own copy, so the fetched row stays as it is. The placeholder is replaced wherever
// it stands inside an item: with "<F>" and "/h/Foo", the item mount c "<F>" becomes mount c
// "/h/Foo", and items without it pass unchanged.
QStringList replaced(QStringList list, const QString &placeholder, const QString &value)
{
    for (QString &item : list)
        item.replace(placeholder, value);
    return list;
}

} // namespace

// Each test sets up the global App, starts a run through one of the program's roads and compares
// what the fake emulator recorded. The shared state is App, the registry Runs::instance(), the
// MV_FAKE_ variables of the environment and the home folder. init() puts the first three into a
// known state before every test and every data row, and cleanup() ends what still runs. Slot 0 of
// App.Games is the standard profile, slot 20 the listed game "Keen".
class TestRun : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() for each test and each row; the old folder and all in it goes when the
    // pointer is replaced. The record, the support folder and the scripts that stand in for an
    // emulator lie in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Collects the messages the program would show the user. Many tests count them, so a run that
    // should be silent must leave this list empty, and a refused one is told once.
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    // Where the fake emulator writes its record. The path reaches it through MV_FAKE_RECORD, which
    // a child process inherits.
    QString m_record;

    QString support() const { return m_dir->filePath(QStringLiteral("support")); }
    QString configurations() const { return support() + QStringLiteral("/Configurations"); }
    // Not below m_dir, and init() does not empty it: what one test creates here may still be there
    // for the next. Tests therefore use mkpath, which also succeeds for a folder that exists.
    QString home() const { return QDir::homePath(); }

    // Game 20, selected, with KEEN.EXE in `folder` (as stored) as its drive C.
    GameSlot &selectGameIn(const QString &folder)
    {
        // The reference points into App.Games and holds only until that list is resized. init()
        // has made it 30 slots long, so slot 20 exists.
        GameSlot &game = App.Games[20];
        game.PathToGameFldr = folder;
        game.GameExefile = QStringLiteral("KEEN.EXE");
        game.DrivesMntType[1] = 1;
        game.Mntnumber = 0;
        App.CurrentSelGame = 20;
        return game;
    }

    // Runs `start`, waits for the fake emulator to end, and gives what it was started with.
    template<typename Start> Recorded runAndRecord(Start start)
    {
        // The old record goes before the start, so that what is read afterwards can only come from
        // this run. Without this, a second run that failed to start would be judged by the first
        // one's arguments.
        QFile::remove(m_record);
        // start must return the run, or null when it was refused; both a refusal and a run that
        // does not end in time come back as a record with ok false. The ended run stays in
        // Runs::instance(), where some tests look at it afterwards.
        EmulatorRun *run = start();
        if (!run)
            return {};
        if (!waitForEnd(run))
            return {};
        return readRecord(m_record);
    }

    // Whether no emulator ran after a run was refused: one started by any road would have
    // written its record within this moment.
    bool noEmulatorRan() const
    {
        // Fits only a test in which nothing has run before, because the record of an earlier run
        // would still be there. In a fresh test folder it starts out absent.
        QTest::qWait(100);
        return !QFile::exists(m_record);
    }

    // Sets the version text and drops the number that was derived from the former one. The next
    // run fills App.vv in again: versionThatCannotBeRead() sees it become 74 for the text "SVN".
    // Changing the text alone would leave a run with the number of the version before.
    void useEmulatorVersion(const QString &version)
    {
        App.dosboxversion[1] = version;
        App.vv = 0;
    }

private Q_SLOTS:
    // Runs before every test function and every data row. A check that fails returns from the test
    // at once, so nothing may depend on the test before having tidied up after itself; all of the
    // common state is set here.
    void init()
    {
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        Runs::instance().clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_record = m_dir->filePath(QStringLiteral("record.json"));
        // Environment variables are the only channel to the fake emulator: it is started with the
        // arguments under test, which must not carry anything of the test's own.
        qputenv("MV_FAKE_RECORD", m_record.toLocal8Bit());
        qunsetenv("MV_FAKE_EXIT");
        qunsetenv("MV_FAKE_OUTPUT");
        qunsetenv("MV_FAKE_SLEEP_MS");
        QVERIFY(QDir().mkpath(configurations()));
        App.PathToAppSupport = support();
        App.PathToConfigurations = configurations();
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        // All routes lead to the fake emulator through the path of the chosen variant. A test that
        // switches the variant must also set that variant's own path, such as PathToDbx or
        // PathToStaging.
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        App.DosbVersionLatest = 74;
        useEmulatorVersion(QStringLiteral("74"));
        App.MountToolboxasdrive = QStringLiteral("T:");
        App.CurrentSelList = core::LeftBarList::UsersGames;
        // The slots must exist before the standard settings are written into slots 0 and 20.
        App.Games.resize(30);
        App.NumberOfGames = 20;
        data::applyStandardSettings(0);
        data::applyStandardSettings(20);
        App.Games[20].GameTitle = QStringLiteral("Keen");
        App.Games[20].ProfilShortname = QStringLiteral("Keen");
        App.Games[20].RunAutoexec = true;
        // These four values of the standard profile shape the argument list that most tests
        // expect: automatic layout, machine svga_s3, no frame skip and no key mapper give "-c
        // keyboardlayout=auto -machine svga_s3" on 0.74.
        App.Games[0].KbdLayoutlistindex = 0;
        App.Games[0].machinetype = QStringLiteral("svga_s3");
        App.Games[0].frameskip = 0;
        App.Games[0].startmapper = false;
        // The old sink goes first: it puts back the one it replaced when it is destroyed.
        m_sink.reset();
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    void cleanup()
    {
        platform::setMountedVolumesForTesting(std::nullopt);
        // A test that failed half-way may have left an emulator asleep for 30 or 60 seconds. Each
        // run gets 100 ms to end by itself and is then waited for, before the registry is cleared
        // and before the next test reuses the environment.
        for (EmulatorRun *run : Runs::instance().running()) {
            run->quit(100);
            waitForEnd(run, 5000);
        }
        Runs::instance().clear();
        m_sink.reset();
        qunsetenv("MV_FAKE_EXIT");
        qunsetenv("MV_FAKE_OUTPUT");
        qunsetenv("MV_FAKE_SLEEP_MS");
    }

    // ---- plain DOSBox ----

    void plainRun_data()
    {
        // Each row is one state of the standard profile and the full argument list it must give,
        // in order: keyboard layout, machine, key mapper, secure mode, frame skip, help. The
        // keyboard mode is 0 for the automatic layout, 1 for none, 2 for the named one and 3 for
        // no layout argument at all.
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<int>("keyboardMode");
        QTest::addColumn<int>("frameskip");
        QTest::addColumn<bool>("secure");
        QTest::addColumn<bool>("mapper");
        QTest::addColumn<bool>("help");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("0.74 svga_s3")
            << "74"
            << "svga_s3" << 0 << 0 << false << false << false
            << QStringList {"-c", "keyboardlayout=auto", "-machine", "svga_s3"};
        QTest::newRow("0.74 calls plain VGA vgaonly")
            << "74"
            << "vga" << 0 << 0 << false << false << false
            << QStringList {"-c", "keyboardlayout=auto", "-machine", "vgaonly"};
        // DOSBox 0.74 has no CGA sub-types: the plain CGA, as the configuration file gets it.
        QTest::newRow("0.74 has no cga_mono")
            << "74"
            << "cga_mono" << 0 << 0 << false << false << false
            << QStringList {"-c", "keyboardlayout=auto", "-machine", "cga"};
        // Secure mode is asked for here and must not show up, because this version lacks the
        // switch. The automatic layout is replaced by "Keyboardlayout=none", and svga_s3 falls
        // back to the one VGA machine.
        QTest::newRow("0.72: one VGA, no automatic layout, no secure mode")
            << "72"
            << "svga_s3" << 0 << 0 << true << false << false
            << QStringList {"-c", "Keyboardlayout=none", "-machine", "vga"};
        QTest::newRow("0.73 has secure mode")
            << "73"
            << "vga" << 0 << 0 << true << false << false
            << QStringList {"-c", "keyboardlayout=auto", "-machine", "vgaonly", "-securemode"};
        // Here even the "none" setting would be unknown, so the whole "-c" pair is missing, not
        // just its value. The machine name goes the other way than on 0.74: vgaonly becomes vga.
        QTest::newRow("0.65 has no keyboard layouts")
            << "65"
            << "vgaonly" << 0 << 0 << false << false << false << QStringList {"-machine", "vga"};
        QTest::newRow("no layout")
            << "74"
            << "svga_s3" << 1 << 0 << false << false << false
            << QStringList {"-c", "Keyboardlayout=none", "-machine", "svga_s3"};
        // plainRun() stores "Germany (Standard)" in every row, but only mode 2 reads it; it
        // becomes the DOS command "keyb gr".
        QTest::newRow("named layout") << "74"
                                      << "svga_s3" << 2 << 0 << false << false << false
                                      << QStringList {"-c", "keyb gr", "-machine", "svga_s3"};
        QTest::newRow("other keyboard mode") << "74"
                                             << "svga_s3" << 3 << 0 << false << false << false
                                             << QStringList {"-machine", "svga_s3"};
        // A frame skip of 0 gives no argument, as in the rows above; 3 gives "Frameskip=3", after
        // the switches.
        QTest::newRow("frame skip, key mapper and secure mode")
            << "74"
            << "svga_s3" << 0 << 3 << true << true << false
            << QStringList {"-c",           "keyboardlayout=auto", "-machine", "svga_s3",
                            "-startmapper", "-securemode",         "-c",       "Frameskip=3"};
        QTest::newRow("no machine set")
            << "74"
            << "" << 0 << 0 << false << false << false << QStringList {"-c", "keyboardlayout=auto"};
        QTest::newRow("help window open")
            << "74"
            << "svga_s3" << 0 << 0 << false << false << true
            << QStringList {"-c", "keyboardlayout=auto", "-machine", "svga_s3", "-c", "help"};
    }

    void plainRun()
    {
        QFETCH(QString, version);
        QFETCH(QString, machine);
        QFETCH(int, keyboardMode);
        QFETCH(int, frameskip);
        QFETCH(bool, secure);
        QFETCH(bool, mapper);
        QFETCH(bool, help);
        QFETCH(QStringList, expected);

        useEmulatorVersion(version);
        App.Games[0].machinetype = machine;
        App.Games[0].KbdLayoutlistindex = keyboardMode;
        App.Games[0].kbdlayout = QStringLiteral("Germany (Standard)");
        App.Games[0].frameskip = frameskip;
        App.Securemode = secure;
        App.Games[0].startmapper = mapper;
        App.CurrentSelGame = 20;
        // Game 20 is selected while the run takes its settings from slot 0. Both selection
        // variables are set, so that the checks at the end notice a run that moves either of them
        // and does not put it back.
        App.csg = 20;

        const Recorded r = runAndRecord(
            [help] { return runPlainDosbox({}, help ? DosboxHelp::Added : DosboxHelp::None); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        QCOMPARE(r.args, expected);
        // In the home folder; held where the home folder is not there, in an empty folder of the
        // run's own outputs, whose files go into the home folder after the run.
        QVERIFY2(QDir(r.cwd).canonicalPath() == QDir(home()).canonicalPath()
                     || (!QFileInfo::exists(r.cwd) && r.cwd.contains(QLatin1String("/.outputs/"))),
                 qPrintable(r.cwd));
        // The selection is the one before the run.
        QCOMPARE(App.CurrentSelGame, qint64(20));
        QCOMPARE(App.csg, qint64(20));
        QVERIFY(m_sink->messages.isEmpty());
    }

    // The standard profile's layout on the command line loads on the emulator chosen: Staging's
    // "keyb" takes fo only with a code page, and a layout the emulator has no file for gives US.
    void plainRunLayoutOnEachEmulator_data()
    {
        // Each row names the layout as the settings store it and the command or setting it must
        // turn into. The same layout can differ by emulator: "Canada (Legacy)" is cf501 on 0.74,
        // but us on Staging and DOSBox-X.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Staging fo") << "Staging"
                                    << "80.1"
                                    << "Faeroe Islands"
                                    << "keyb fo 850";
        QTest::newRow("Staging nl") << "Staging"
                                    << "80.1"
                                    << "Netherlands (102-key)"
                                    << "keyb nl";
        QTest::newRow("Staging cf501") << "Staging"
                                       << "80.1"
                                       << "Canada (Legacy)"
                                       << "keyb us";
        // DOSBox-X takes the layout as the setting a game's file holds, given at its start.
        QTest::newRow("DOSBox-X cf501") << "DbxExec"
                                        << "2023.03.31"
                                        << "Canada (Legacy)"
                                        << "dos keyboardlayout=us";
        QTest::newRow("DOSBox-X fo") << "DbxExec"
                                     << "2023.03.31"
                                     << "Faeroe Islands"
                                     << "dos keyboardlayout=fo";
        QTest::newRow("0.74 fo") << "DOSBox"
                                 << "74"
                                 << "Faeroe Islands"
                                 << "keyb fo";
        QTest::newRow("0.74 cf501") << "DOSBox"
                                    << "74"
                                    << "Canada (Legacy)"
                                    << "keyb cf501";
    }

    void plainRunLayoutOnEachEmulator()
    {
        QFETCH(QString, variant);
        QFETCH(QString, version);
        QFETCH(QString, layout);
        QFETCH(QString, expected);
        App.CurrentDOSbName = core::parseVariant(variant);
        // One fake emulator serves all three variants, so differences in the arguments come from
        // the variant and version set here, not from the file that is started.
        App.PathToDbx = App.PathToStaging = App.PathToDosbox;
        useEmulatorVersion(version);
        App.Games[0].KbdLayoutlistindex = 2;
        App.Games[0].kbdlayout = layout;
        // The group goes with the layout name and is looked up from it; a layout that belongs to
        // no group gets -1.
        App.Games[0].KbdLayoutNmbr = settings::keyboardLayoutGroup(layout).value_or(-1);
        // Without a machine there is no "-machine" pair, and what is left of the command line is
        // little more than the layout.
        App.Games[0].machinetype.clear();
        const Recorded r = runAndRecord([] { return runPlainDosbox({}, DosboxHelp::None); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        // DOSBox-X gets the layout through "-set", the others through "-c". Only the first such
        // pair is looked at, so the layout must come before any other setting or command of its
        // kind.
        const qsizetype at = r.args.indexOf(
            variant == QLatin1String("DbxExec") ? QStringLiteral("-set") : QStringLiteral("-c"));
        // Checked before the next line reads the following item, since at() must not be called
        // with an index outside the list.
        QVERIFY2(at >= 0 && at + 1 < r.args.size(), qPrintable(r.args.join(' ')));
        QCOMPARE(r.args.at(at + 1), expected);
    }

    // Run DOSBox on DOSBox-X, whose keyboard settings the plain runs give as its game route
    // writes them: the automatic layout as "none" (it finds no host layout here and looks for a
    // file named "auto"), and no "keyb" on the PC-98 machine, which has none.
    void plainRunKeyboardOnDosboxX_data()
    {
        // The four rows cross the keyboard modes with an ordinary machine and PC-98. The keyb
        // column is false in each: on DOSBox-X the layout is a setting from the start and never a
        // DOS command.
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("keyb");
        QTest::newRow("automatic") << qint64(0) << "svga_s3"
                                   << "dos keyboardlayout=none" << false;
        QTest::newRow("none") << qint64(1) << "svga_s3"
                              << "dos keyboardlayout=none" << false;
        QTest::newRow("German, PC-98") << qint64(2) << "pc98"
                                       << "dos keyboardlayout=gr" << false;
        QTest::newRow("automatic, PC-98") << qint64(0) << "pc98"
                                          << "dos keyboardlayout=none" << false;
    }

    void plainRunKeyboardOnDosboxX()
    {
        QFETCH(qint64, mode);
        QFETCH(QString, machine);
        QFETCH(QString, setting);
        QFETCH(bool, keyb);
        App.CurrentDOSbName = core::parseVariant(QStringLiteral("DbxExec"));
        App.PathToDbx = App.PathToDosbox;
        useEmulatorVersion(QStringLiteral("2023.03.31"));
        App.Games[0].KbdLayoutlistindex = mode;
        App.Games[0].kbdlayout = QStringLiteral("Germany (Standard)");
        App.Games[0].KbdLayoutNmbr = 15;
        App.Games[0].machinetype = machine;
        const Recorded r = runAndRecord([] { return runPlainDosbox({}, DosboxHelp::None); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        const qsizetype at = r.args.indexOf(QStringLiteral("-set"));
        QVERIFY2(at >= 0 && at + 1 < r.args.size(), qPrintable(r.args.join(' ')));
        QCOMPARE(r.args.at(at + 1), setting);
        // The blank after "keyb" is part of the test. Without it the search would also hit
        // "keyboardlayout", which stands in the arguments of every row.
        QCOMPARE(r.args.join(u'|').contains(QLatin1String("keyb ")), keyb);
        QVERIFY2(!r.args.join(u'|').contains(QLatin1String("keyboardlayout=auto")),
                 qPrintable(r.args.join(' ')));
    }

    // The runs that carry everything on the command line, on each emulator: DOSBox-X asks for
    // no working folder (it would ask without end with nothing on its input) and does not ask
    // again whether to quit when the program quits it, and a setting given
    // at the prompt is in the form the emulator's shell takes. Staging 0.80 has no frame skip.
    void commandLineRoutesOnEachEmulator_data()
    {
        // Each emulator is tried on two roads, Run DOSBox and the unlisted program. The frame skip
        // of 5 shows the three forms: "Frameskip=5" on 0.74, "config -set render frameskip=5" on
        // DOSBox-X, and nothing on Staging 0.80.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("unlisted");
        QTest::addColumn<QStringList>("expected"); // <F>: the program's folder
        const QStringList unlistedStart = {"-c", "mount c \"<F>\""};
        // This piece ends with a "-c" that has no value yet. The next piece supplies it, because
        // the path of CONFIG.COM differs: z:\config.com on 0.74 and Staging, z:\system\config.com
        // on DOSBox-X.
        const QStringList driveC = {"-c", "c:", "-noautoexec", "-c"};
        const QStringList unlistedEnd = {"-c", "call GAME.BAT"};
        QTest::newRow("0.74, Run DOSBox")
            << "DOSBox"
            << "74" << false << QStringList {"-c", "keyboardlayout=auto", "-c", "Frameskip=5"};
        QTest::newRow("DOSBox-X, Run DOSBox") << "DbxExec"
                                              << "2023.03.31" << false
                                              << QStringList {"-nopromptfolder",
                                                              "-set",
                                                              "dos keyboardlayout=none",
                                                              "-c",
                                                              "config -set render frameskip=5",
                                                              "-set",
                                                              "dosbox quit warning=false"};
        QTest::newRow("Staging 0.80, Run DOSBox")
            << "Staging"
            << "80.1" << false << QStringList {"-c", "keyboardlayout=auto"};
        QTest::newRow("0.74, unlisted program") << "DOSBox"
                                                << "74" << true
                                                << unlistedStart + QStringList {"-c", "Frameskip=5"}
                + driveC + QStringList {"z:\\config.com -securemode"} + unlistedEnd;
        // For an unlisted program only DOSBox-X gets a keyboard setting; the rows of the other two
        // emulators have none. The quit warning is switched off at the very end, after the call of
        // the program, which works because it is a "-set" and not a command run in order.
        QTest::newRow("DOSBox-X, unlisted program")
            << "DbxExec"
            << "2023.03.31" << true
            << QStringList {"-nopromptfolder", "-set", "dos keyboardlayout=none"} + unlistedStart
                + QStringList {"-c", "config -set render frameskip=5"} + driveC
                + QStringList {"z:\\system\\config.com -securemode"} + unlistedEnd
                + QStringList {"-set", "dosbox quit warning=false"};
        QTest::newRow("Staging 0.80, unlisted program")
            << "Staging"
            << "80.1" << true
            << unlistedStart + driveC + QStringList {"z:\\config.com -securemode"} + unlistedEnd;
    }

    void commandLineRoutesOnEachEmulator()
    {
        QFETCH(QString, variant);
        QFETCH(QString, version);
        QFETCH(bool, unlisted);
        QFETCH(QStringList, expected);
        App.CurrentDOSbName = core::parseVariant(variant);
        App.PathToDbx = App.PathToStaging = App.PathToDosbox;
        // Staging is known by two values, the variant and the build tag; the test sets both, as
        // they would be after the emulator was examined.
        if (App.CurrentDOSbName == core::EmulatorVariant::Staging)
            App.DosbMbStr = core::BuildTag::Staging;
        useEmulatorVersion(version);
        const QString folder = home() + QStringLiteral("/Other Game");
        QVERIFY(QDir().mkpath(folder));
        // Slot 0 also holds the folder and program of an unlisted run. The rows for Run DOSBox
        // ignore them, so one set-up serves both roads.
        App.Games[0].PathToGameFldr = folder;
        App.Games[0].GameExefile = QStringLiteral("GAME.BAT");
        App.Games[0].machinetype.clear();
        App.Games[0].frameskip = 5;
        const Recorded r = runAndRecord([unlisted] {
            return unlisted ? runUnlistedProgram() : runPlainDosbox({}, DosboxHelp::None);
        });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        QCOMPARE(r.args, replaced(expected, "<F>", folder));
        QVERIFY(m_sink->messages.isEmpty());
    }

    // An emulator whose version cannot be read (a plain DOSBox whose version text is a bare
    // build tag, a DOSBox-X set by hand in the preferences file) counts as the newest release, as
    // the preferences window counts it: secure mode, the keyboard layout and the CPU type reach
    // its runs. Where the number stays 0 (a release older than 0.65 the check was unsure of),
    // secure mode is still switched on.
    void versionThatCannotBeRead_data()
    {
        // The vv column is the number the run must have worked out by its end: 74 for a bare build
        // tag and for an empty text, 0 where the text itself is "0".
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("version");
        QTest::addColumn<qint64>("vv");
        QTest::newRow("plain DOSBox, a bare build tag") << "DOSBox"
                                                        << "SVN" << qint64(74);
        QTest::newRow("DOSBox-X set by hand") << "DbxExec"
                                              << "" << qint64(74);
        QTest::newRow("not sure of an old release") << "DOSBox"
                                                    << "0" << qint64(0);
    }

    void versionThatCannotBeRead()
    {
        QFETCH(QString, variant);
        QFETCH(QString, version);
        QFETCH(qint64, vv);
        App.CurrentDOSbName = core::parseVariant(variant);
        App.PathToDbx = App.PathToDosbox;
        useEmulatorVersion(version);
        App.Securemode = true;
        App.Games[0].machinetype.clear();
        const Recorded r = runAndRecord([] { return runPlainDosbox({}, DosboxHelp::None); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        // useEmulatorVersion() set this to 0, so a 74 can only have been written during the run.
        QCOMPARE(App.vv, vv);
        QVERIFY2(r.args.contains(QStringLiteral("-securemode")), qPrintable(r.args.join(' ')));
        QVERIFY2(r.args.join(u'|').contains(variant == QLatin1String("DbxExec")
                                                ? QLatin1String("keyboardlayout=none")
                                                : QLatin1String("keyboardlayout=auto")),
                 qPrintable(r.args.join(' ')));
    }

    void plainRunCancelledStartsNothing()
    {
        App.CurrentSelGame = 20;
        // The first argument is asked for the user's choice before anything starts. "return {}"
        // gives an empty optional here, not a choice with default values, and that stands for a
        // cancelled window: no run, no message needed, and the selection stays.
        EmulatorRun *run
            = runPlainDosbox([]() -> std::optional<emulator::PlainRunChoice> { return {}; });
        QVERIFY(!run);
        QVERIFY(!QFile::exists(m_record));
        QCOMPARE(App.CurrentSelGame, qint64(20));
        QVERIFY(!Runs::instance().current());
    }

    // The tick alone decides: what the standard profile's own drive C mounts in a game's run
    // (nothing, a folder, disk images) does not matter here.
    void plainRunMountsBaseDriveC_data()
    {
        QTest::addColumn<bool>("include");
        QTest::addColumn<qint64>("mountType");
        QTest::newRow("included") << true << qint64(1);
        QTest::newRow("included, drive C of the profile mounts nothing") << true << qint64(0);
        QTest::newRow("included, drive C of the profile is an image") << true << qint64(2);
        QTest::newRow("not included") << false << qint64(1);
    }

    void plainRunMountsBaseDriveC()
    {
        QFETCH(bool, include);
        QFETCH(qint64, mountType);
        // The name holds what a shell or DOS could take for syntax: an apostrophe, a dollar sign,
        // backquotes, a semicolon, a percent sign, blanks and a letter outside ASCII. It must come
        // through as one argument.
        const QString folder = home() + QStringLiteral("/Base C it's $HOME `x`; 100% für");
        QVERIFY(QDir().mkpath(folder));
        App.Games[0].DrivesMntType[1] = mountType;
        // The profile stores the short form, with "~" and a closing slash; the mount command gets
        // the full path without that slash. Only the percent sign is changed: "100% für" becomes
        // "100%% für", since DOS reads a single one as the start of a variable.
        App.Games[0].Drivepathes[1] = QStringLiteral("~/Base C it's $HOME `x`; 100% für/");
        App.IncludeCinPlainDOSbox = include;

        const Recorded r = runAndRecord([] { return runPlainDosbox(); });
        QVERIFY(r.ok);
        QStringList expected;
        if (include)
            expected << "-c"
                     << "mount c \"" + QString(folder).replace("%", "%%") + "\"";
        expected << "-c"
                 << "keyboardlayout=auto"
                 << "-machine"
                 << "svga_s3";
        // The change to drive C is the last command. It is left out together with the mount,
        // because DOS cannot change to a drive that is not there.
        if (include)
            expected << "-c"
                     << "c:";
        QCOMPARE(r.args, expected);
    }

    void plainRunToolboxAndLanguage()
    {
        // The folder has to exist to be mounted. Its letter comes from the "T:" that init() stores
        // and appears as "mount t"; there is no "c:" at the end, as the base drive C is not
        // included.
        const QString toolbox = support() + QStringLiteral("/Toolbox");
        QVERIFY(QDir().mkpath(toolbox));
        App.Games[0].MountToolboxDoit = true;
        const QString language = m_dir->filePath(QStringLiteral("lang/de.lng"));
        QVERIFY(writeFile(language, "x"));
        App.UseLanguageFile = true;
        App.PathToLang = language;

        Recorded r = runAndRecord([] { return runPlainDosbox(); });
        QVERIFY(r.ok);
        QCOMPARE(r.args,
                 (QStringList {"-c", "mount t \"" + toolbox + "\"", "-c", "keyboardlayout=auto",
                               "-machine", "svga_s3", "-lang", language}));

        // Staging takes the language by its name: a path would be read as the language "/t".
        const auto variant = App.CurrentDOSbName;
        // The variant, its path, the build tag and the version change together. If one of them
        // stayed behind, the run would be built for a mixture of two emulators. They are put back
        // the same way before the last part, which is about plain DOSBox again.
        App.CurrentDOSbName = core::EmulatorVariant::Staging;
        App.PathToStaging = App.PathToDosbox;
        App.DosbMbStr = core::BuildTag::Staging;
        useEmulatorVersion(QStringLiteral("80.1"));
        r = runAndRecord([] { return runPlainDosbox(); });
        QVERIFY(r.ok);
        // The file lang/de.lng is given as "de": the folder and the ending are dropped.
        const qsizetype lang = r.args.indexOf(QStringLiteral("-lang"));
        QVERIFY2(lang > 0 && r.args.value(lang + 1) == QLatin1String("de"),
                 qPrintable(r.args.join(u' ')));
        App.CurrentDOSbName = variant;
        App.DosbMbStr = core::BuildTag::None;
        useEmulatorVersion(QStringLiteral("74"));

        // A language file that is gone is left out: DOSBox would stop on it.
        QVERIFY(QFile::remove(language));
        r = runAndRecord([] { return runPlainDosbox(); });
        QVERIFY(r.ok);
        QVERIFY(!r.args.contains("-lang"));
    }

    void plainRunUnmountableBaseDriveCIsTold()
    {
        // The mount command encloses the path in double quotes, so a path that holds one cannot be
        // written down. The drive is left out along with its "c:", the rest of the run starts as
        // usual, and the user gets one message.
        const QString folder = home() + QStringLiteral("/say \"cheese\"");
        QVERIFY(QDir().mkpath(folder));
        App.Games[0].DrivesMntType[1] = 1;
        App.Games[0].Drivepathes[1] = folder;
        App.IncludeCinPlainDOSbox = true;
        const Recorded r = runAndRecord([] { return runPlainDosbox(); });
        QVERIFY(r.ok);
        QCOMPARE(r.args, (QStringList {"-c", "keyboardlayout=auto", "-machine", "svga_s3"}));
        QCOMPARE(m_sink->messages.size(), 1);
        QVERIFY(m_sink->messages.first().contains("double quote"));
    }

    void plainRunRamDisk_data()
    {
        // The type is 0 for a floppy, 1 for a hard disk and 2 for a CD-ROM; only the first and the
        // last add a "-t" to the command. The letter keeps its capital, unlike that of the base
        // drive.
        QTest::addColumn<QString>("letter");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("expected"); // <R>: the RAM disk; empty: not mounted
        QTest::addColumn<bool>("told");
        QTest::newRow("hard disk R") << "R" << qint64(1) << "mount R \"<R>\"" << false;
        QTest::newRow("floppy") << "R" << qint64(0) << "mount R \"<R>\" -t floppy" << false;
        QTest::newRow("CD-ROM") << "S" << qint64(2) << "mount S \"<R>\" -t cdrom" << false;
        // The base drive C is included in every row, so this letter is taken: the RAM disk gives
        // way, drive C stays, and the user is told.
        QTest::newRow("a letter the base drive C has") << "C" << qint64(1) << "" << true;
    }

    void plainRunRamDisk()
    {
        QFETCH(QString, letter);
        QFETCH(qint64, type);
        QFETCH(QString, expected);
        QFETCH(bool, told);
        const QString ram = m_dir->filePath(QStringLiteral("RAM Disk"));
        const QString base = home() + QStringLiteral("/Base");
        QVERIFY(QDir().mkpath(ram));
        QVERIFY(QDir().mkpath(base));
        App.RamDiskAvailable = true;
        App.PathtoRamdisk = ram;
        // The RAM disk is an ordinary folder. This list replaces the system's own, so that the
        // folder appears in it as a mounted tmpfs; cleanup() takes the list away again.
        platform::setMountedVolumesForTesting(
            QList<platform::MountedVolume> {{ram, "", "tmpfs", false, true}});
        App.Games[0].MountRamdiskDoIt = true;
        App.Games[0].MountRamdiskAsDrive = letter;
        App.Games[0].MountRamdiskAsType = type;
        App.Games[0].DrivesMntType[1] = 1;
        App.Games[0].Drivepathes[1] = base;
        App.IncludeCinPlainDOSbox = true;

        const Recorded r = runAndRecord([] { return runPlainDosbox(); });
        QVERIFY(r.ok);
        // DOS changes to drive C after the other drives are mounted.
        QStringList args {"-c", "mount c \"" + base + "\""};
        // The RAM disk comes right after drive C and before the keyboard layout. The row that
        // expects nothing leaves no empty "-c" behind.
        if (!expected.isEmpty())
            args << "-c" << QString(expected).replace("<R>", ram);
        args << "-c"
             << "keyboardlayout=auto"
             << "-machine"
             << "svga_s3"
             << "-c"
             << "c:";
        QCOMPARE(r.args, args);
        QCOMPARE(m_sink->messages.size(), told ? 1 : 0);

        // The program that is not listed gets it after its drive C, before DOS changes to it.
        App.Games[0].PathToGameFldr = base;
        App.Games[0].GameExefile = QStringLiteral("GAME.EXE");
        // The same drives on the other road. Here "c:" follows the mounts at once and the machine
        // comes after it, while in a plain run the change to drive C closes the line.
        const Recorded n = runAndRecord([] { return runUnlistedProgram(); });
        QVERIFY(n.ok);
        args = QStringList {"-c", "mount c \"" + base + "\""};
        if (!expected.isEmpty())
            args << "-c" << QString(expected).replace("<R>", ram);
        args << "-c"
             << "c:"
             << "-machine"
             << "svga_s3"
             << "-noautoexec"
             << "-c"
             << "z:\\config.com -securemode"
             << "-c"
             << "call GAME.EXE";
        QCOMPARE(n.args, args);
    }

    // The unlisted program's RAM disk is mounted as the emulator at the path reads its path:
    // DOSBox-X put where plain DOSBox was examined takes a backslash in it for a folder's end.
    void unlistedRunRamDiskOfTheEmulatorAtThePath()
    {
        // A backslash is an ordinary letter in a Linux file name, but DOSBox-X reads it as a
        // separator in a path.
        const QString ram = m_dir->filePath(QStringLiteral("RAM\\Disk"));
        const QString base = home() + QStringLiteral("/Base");
        QVERIFY(QDir().mkpath(ram));
        QVERIFY(QDir().mkpath(base));
        App.RamDiskAvailable = true;
        App.PathtoRamdisk = ram;
        platform::setMountedVolumesForTesting(
            QList<platform::MountedVolume> {{ram, "", "tmpfs", false, true}});
        App.Games[0].MountRamdiskDoIt = true;
        App.Games[0].MountRamdiskAsDrive = QStringLiteral("R");
        App.Games[0].MountRamdiskAsType = 1;
        App.Games[0].PathToGameFldr = base;
        App.Games[0].GameExefile = QStringLiteral("GAME.EXE");
        // Makes sure that App still describes a plain DOSBox. Only then does the rest show that
        // the file at the path decides and not what App remembers.
        QCOMPARE(core::familyOf(EmulatorFacts::fromApp()), core::EmulatorFamily::PlainDOSBox);
        // The script plays two parts: asked for its version it answers as DOSBox-X, and started in
        // any other way it becomes the fake emulator, which records the arguments.
        App.PathToDosbox = m_dir->filePath(QStringLiteral("bin/dosbox"));
        QVERIFY(mvtest::writeFile(
            App.PathToDosbox,
            "#!/bin/sh\nif [ \"$1\" = -version ]; then\n"
            "  echo 'DOSBox-X version 2023.03.31 SDL2, copyright 2011-2023 The DOSBox-X Team.'\n"
            "  exit 0\nfi\n"
            "exec '" MV_FAKE_EMULATOR "' \"$@\"\n",
            true));
        // Version answers are kept between calls. Without this, an older answer could be used and
        // the script never asked.
        emulator::clearVersionQueryCacheForTesting();
        const Recorded n = runAndRecord([] { return runUnlistedProgram(); });
        QVERIFY(n.ok);
        // The run itself goes on; only the RAM disk is left out, with one message that names the
        // backslash as the reason.
        for (const QString &argument : n.args)
            QVERIFY2(!argument.startsWith(QLatin1String("mount R")), qPrintable(argument));
        QCOMPARE(m_sink->messages.size(), 1);
        QVERIFY2(m_sink->messages.first().contains(QStringLiteral("backslash")),
                 qPrintable(m_sink->messages.first()));
    }

    void plainRunOfTheVadiBuild()
    {
        // The folder for the configuration file of this build, which the run writes as
        // dosbox-SVN-Vadi.conf. The test reads the commands there, because the argument list stays
        // empty.
        QVERIFY(QDir().mkpath(home() + QStringLiteral("/.dosbox")));
        const QString toolbox = support() + QStringLiteral("/Toolbox");
        QVERIFY(QDir().mkpath(toolbox));
        App.CurrentDOSbName = core::EmulatorVariant::Vadi;
        App.PathToVadi = QStringLiteral(MV_FAKE_EMULATOR);
        App.VadiVersion = QStringLiteral("2014-1-25");
        App.Games[0].MountToolboxDoit = true;
        App.Games[0].KbdLayoutlistindex = 2;
        App.Games[0].kbdlayout = QStringLiteral("Switzerland (German)");

        const Recorded r = runAndRecord([] { return runPlainDosbox(); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        // The Vadi build reads its own file and gets no arguments.
        QVERIFY(r.args.isEmpty());
        // The run's drive commands are those of the file it wrote.
        const QStringList lines = mvtest::autoexecLines(QString::fromUtf8(
            mvtest::fileBytesOrMissing(home() + QStringLiteral("/.dosbox/dosbox-SVN-Vadi.conf"))));
        // Exactly one mount of the Toolbox. A line that was added twice would still work in DOS at
        // first sight, so the count is checked and not just its presence.
        QCOMPARE(lines.count("mount t \"" + toolbox + "\""), 1);
        QVERIFY(lines.contains("keyb sg"));
        QVERIFY(QFileInfo::exists(home() + QStringLiteral("/.dosbox/dosbox-SVN-Vadi.conf")));
    }

    // ---- a program that is not listed ----

    void nonListedRun_data()
    {
        // All rows share one frame: mount the folder as C, change to it, skip the user's own
        // autoexec, switch secure mode on inside DOS, then call the program. The "z:\config.com
        // -securemode" stands just before the call, also where the secure column is false, because
        // the mounts before it must still be allowed.
        QTest::addColumn<QString>("folder"); // in the home folder
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<int>("frameskip");
        QTest::addColumn<bool>("secure");
        QTest::addColumn<bool>("mapper");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("expected"); // <F>: the folder's full path, as DOS reads it

        QTest::newRow("program") << "DOS/GAME"
                                 << "GAME.EXE"
                                 << ""
                                 << "svga_s3" << 0 << false << false << "74"
                                 << QStringList {"-c",
                                                 "mount c \"<F>\"",
                                                 "-c",
                                                 "c:",
                                                 "-machine",
                                                 "svga_s3",
                                                 "-noautoexec",
                                                 "-c",
                                                 "z:\\config.com -securemode",
                                                 "-c",
                                                 "call GAME.EXE"};
        QTest::newRow("parameter") << "DOS/GAME"
                                   << "GAME.EXE"
                                   << "/NOSOUND"
                                   << "svga_s3" << 0 << false << false << "74"
                                   << QStringList {"-c",
                                                   "mount c \"<F>\"",
                                                   "-c",
                                                   "c:",
                                                   "-machine",
                                                   "svga_s3",
                                                   "-noautoexec",
                                                   "-c",
                                                   "z:\\config.com -securemode",
                                                   "-c",
                                                   "call GAME.EXE /NOSOUND"};
        // With the preference on, the switch "-securemode" comes in addition to the command inside
        // DOS. The frame skip goes between the mount and the change of drive.
        QTest::newRow("frame skip, secure mode, key mapper")
            << "DOS/GAME"
            << "GAME.EXE"
            << ""
            << "vga" << 3 << true << true << "74"
            << QStringList {"-c",
                            "mount c \"<F>\"",
                            "-c",
                            "Frameskip=3",
                            "-c",
                            "c:",
                            "-machine",
                            "vgaonly",
                            "-securemode",
                            "-startmapper",
                            "-noautoexec",
                            "-c",
                            "z:\\config.com -securemode",
                            "-c",
                            "call GAME.EXE"};
        // Neither the switch nor the command for secure mode may appear, although the preference
        // is on: the version knows neither. The machine becomes "vga", as in a plain run.
        QTest::newRow("0.72 has no secure mode")
            << "DOS/GAME"
            << "GAME.EXE"
            << ""
            << "svga_s3" << 0 << true << false << "72"
            << QStringList {"-c",  "mount c \"<F>\"", "-c", "c:",           "-machine",
                            "vga", "-noautoexec",     "-c", "call GAME.EXE"};
        QTest::newRow("no machine")
            << "DOS/GAME"
            << "RUN.BAT"
            << ""
            << "" << 0 << false << false << "74" << QStringList {"-c",
                                                                 "mount c \"<F>\"",
                                                                 "-c",
                                                                 "c:",
                                                                 "-noautoexec",
                                                                 "-c",
                                                                 "z:\\config.com -securemode",
                                                                 "-c",
                                                                 "call RUN.BAT"};
        // Nothing here is escaped for a shell, as the arguments reach the emulator directly. Only
        // the percent sign is doubled, in the folder and in the parameter alike: "50%" arrives as
        // "50%%".
        QTest::newRow("blanks, quotes, $, backquotes, ; and letters of other languages")
            << "Spiele für DOS/it's $HOME `ls`; 100%"
            << "GAME.EXE"
            << "50% \"x\" $y"
            << "svga_s3" << 0 << false << false << "74"
            << QStringList {"-c",
                            "mount c \"<F>\"",
                            "-c",
                            "c:",
                            "-machine",
                            "svga_s3",
                            "-noautoexec",
                            "-c",
                            "z:\\config.com -securemode",
                            "-c",
                            "call GAME.EXE 50%% \"x\" $y"};
    }

    void nonListedRun()
    {
        QFETCH(QString, folder);
        QFETCH(QString, program);
        QFETCH(QString, parameter);
        QFETCH(QString, machine);
        QFETCH(int, frameskip);
        QFETCH(bool, secure);
        QFETCH(bool, mapper);
        QFETCH(QString, version);
        QFETCH(QStringList, expected);

        const QString full = home() + QLatin1Char('/') + folder;
        QVERIFY(QDir().mkpath(full));
        useEmulatorVersion(version);
        // Stored in the short form with a closing slash, while the expected mount holds the full
        // path; the run has to translate one into the other.
        App.Games[0].PathToGameFldr = QStringLiteral("~/") + folder + QLatin1Char('/');
        App.Games[0].GameExefile = program;
        App.Games[0].GameParamsText[0] = parameter;
        App.Games[0].machinetype = machine;
        App.Games[0].frameskip = frameskip;
        App.Securemode = secure;
        App.Games[0].startmapper = mapper;
        App.CurrentSelGame = 20;
        App.csg = 20;

        const Recorded r = runAndRecord([] { return runUnlistedProgram(); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        QCOMPARE(r.args, replaced(expected, "<F>", QString(full).replace("%", "%%")));
        QCOMPARE(App.CurrentSelGame, qint64(20));
        QCOMPARE(App.csg, qint64(20));
        QVERIFY(m_sink->messages.isEmpty());
    }

    // What the run window keeps reaches the program whole; letters of two bytes make it more than
    // DOS hands a .COM or .EXE (126 bytes, the blank before the parameter one of them), which the
    // user is told, and the run goes on. A batch file gets its whole line.
    void nonListedParametersDosCannotHandOver_data()
    {
        // The limit counts bytes, not letters. 63 times ü is 126 bytes in UTF-8, and with the
        // blank in front 127, one more than DOS hands over. The batch file with 125 such letters
        // is far above that and still draws no message.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<bool>("told");
        QTest::newRow("the longest the window keeps")
            << "GAME.EXE" << QString(windows::kParameterLength, u'x') << false;
        QTest::newRow("letters of two bytes") << "GAME.EXE" << QString(63, QChar(0xfc)) << true;
        QTest::newRow("batch file") << "GAME.BAT" << QString(125, QChar(0xfc)) << false;
        // A pasted blank DOS cannot read reaches the program as other letters.
        QTest::newRow("a non-breaking space") << "GAME.EXE" << QStringLiteral(u"-l\u00A05") << true;
        // Being a batch file spares the program the length limit but not this check: a letter DOS
        // cannot read is told for either kind of program.
        QTest::newRow("a soft hyphen, quoted")
            << "GAME.BAT" << QStringLiteral(u"\"SAVE\u00AD1\"") << true;
    }

    void nonListedParametersDosCannotHandOver()
    {
        QFETCH(QString, program);
        QFETCH(QString, parameter);
        QFETCH(bool, told);
        const QString full = home() + QStringLiteral("/DOS/TAIL");
        QVERIFY(QDir().mkpath(full));
        useEmulatorVersion(QStringLiteral("74"));
        App.Games[0].PathToGameFldr = QStringLiteral("~/DOS/TAIL/");
        App.Games[0].GameExefile = program;
        App.Games[0].GameParamsText[0] = parameter;
        const Recorded r = runAndRecord([] { return runUnlistedProgram(); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        // The parameter is passed on unchanged, also when the user is warned. The warning neither
        // cuts it nor stops the run.
        QVERIFY(r.args.contains(QStringLiteral("call ") + program + u' ' + parameter));
        QCOMPARE(m_sink->messages.size(), told ? 1 : 0);
        if (told)
            QVERIFY2(m_sink->messages.at(0).contains(program), qPrintable(m_sink->messages.at(0)));
    }

    void nonListedRunWithoutWhatItNeeds_data()
    {
        // The first two rows expect a whole text of the program, the third only a part of one; the
        // check with contains() covers both.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("message");
        QTest::newRow("no folder") << ""
                                   << "GAME.EXE" << core::FolderNotGivenText();
        QTest::newRow("no program") << "~/DOS/"
                                    << "" << core::FileNotGivenText();
        QTest::newRow("a folder DOSBox cannot mount") << "~/say \"cheese\"/"
                                                      << "GAME.EXE"
                                                      << "double quote";
    }

    void nonListedRunWithoutWhatItNeeds()
    {
        QFETCH(QString, folder);
        QFETCH(QString, program);
        QFETCH(QString, message);
        // Both folders exist, so a refusal can only come from the value that is missing or from
        // the quote in the path, and not from a folder that is not found.
        QVERIFY(QDir().mkpath(home() + "/DOS"));
        QVERIFY(QDir().mkpath(home() + "/say \"cheese\""));
        App.Games[0].PathToGameFldr = folder;
        App.Games[0].GameExefile = program;
        App.CurrentSelGame = 20;
        EmulatorRun *run = runUnlistedProgram();
        QVERIFY(!run);
        // A refused run leaves no trace: null is returned, the registry has no current run, there
        // is exactly one message, the selection is unchanged, and no process was started.
        QVERIFY(!Runs::instance().current());
        QCOMPARE(m_sink->messages.size(), 1);
        QVERIFY2(m_sink->messages.first().contains(message), qPrintable(m_sink->messages.first()));
        QCOMPARE(App.CurrentSelGame, qint64(20));
        QVERIFY(noEmulatorRan());
    }

    // ---- a listed game ----

    void listedGame_data()
    {
        // A listed game carries its settings in its configuration file, so the line holds little
        // more than "-conf" and the path. The machine, the layout and the drives do not appear
        // here.
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("secure");
        QTest::addColumn<bool>("mapper");
        QTest::addColumn<QStringList>("expected"); // <conf>: the configuration file

        QTest::newRow("0.74") << "74" << false << false << QStringList {"-conf", "<conf>"};
        // Secure mode comes from inside the file: DOSBox skips [autoexec] with "-securemode".
        QTest::newRow("secure mode") << "74" << true << false << QStringList {"-conf", "<conf>"};
        QTest::newRow("key mapper first")
            << "74" << false << true << QStringList {"-startmapper", "-conf", "<conf>"};
        QTest::newRow("0.72") << "72" << true << false << QStringList {"-conf", "<conf>"};
    }

    void listedGame()
    {
        QFETCH(QString, version);
        QFETCH(bool, secure);
        QFETCH(bool, mapper);
        QFETCH(QStringList, expected);
        useEmulatorVersion(version);
        App.Securemode = secure;
        App.Games[20].startmapper = mapper;
        App.CurrentSelGame = 20;
        // Two places are taken. The started game, slot 20, must go into the first empty one,
        // giving 5, 9, 20, 0, 0, 0.
        App.Remember = {5, 9, 0, 0, 0, 0};

        const Recorded r = runAndRecord(
            [] { return runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList)); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        // The file has a folder of its own below Configurations, and both are named after the
        // game.
        const QString conf = configurations() + QStringLiteral("/Keen/Keen.conf");
        QVERIFY(QFileInfo::exists(conf));
        QCOMPARE(r.args, replaced(expected, "<conf>", conf));
        QCOMPARE(App.Remember, (std::array<qint64, 6> {5, 9, 20, 0, 0, 0}));
        QVERIFY(m_sink->messages.isEmpty());
    }

    void runOfAGameNotSelectedTakesItsOwnSettings()
    {
        // The run names its game: what another selected game holds plays no part, and the
        // selection stays as it is.
        useEmulatorVersion(QStringLiteral("74"));
        // The two games have different layouts, so a run that read the selected game instead of
        // its own would write a French layout in place of "gr".
        App.Games[20].KbdLayoutlistindex = 2;
        App.Games[20].kbdlayout = QStringLiteral("Germany (Standard)");
        App.Games[3].KbdLayoutlistindex = 2;
        App.Games[3].kbdlayout = QStringLiteral("France (Comma on Numeric Pad)");
        App.CurrentSelGame = 3;
        App.csg = 3;

        const Recorded r
            = runAndRecord([] { return runGame(RunRequest::game(20, App.CurrentSelList)); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        const QString conf = configurations() + QStringLiteral("/Keen/Keen.conf");
        QVERIFY(QString::fromUtf8(mvtest::fileBytesOrMissing(conf))
                    .split(u'\n')
                    .contains(QStringLiteral("keyboardlayout=gr")));
        // The run remembers the slot it was started for. That is how it can be told apart from the
        // selection, which is still game 3.
        QCOMPARE(Runs::instance().current()->gameSlot(), qint64(20));
        QCOMPARE(App.CurrentSelGame, qint64(3));
        QCOMPARE(App.csg, qint64(3));
    }

    void listedGameWhoseFileCannotBeWrittenIsNotStarted()
    {
        // A file where the Configurations folder should be: neither the game's file nor the
        // fallback file can be written.
        QVERIFY(QDir(configurations()).removeRecursively());
        // With a plain file of this name, no folder can be made and no file written below it,
        // whatever the rights of the user who runs the test.
        QVERIFY(writeFile(configurations(), "in the way"));
        App.CurrentSelGame = 20;
        EmulatorRun *run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        QVERIFY(!run);
        QVERIFY(!Runs::instance().current());
        QVERIFY(!m_sink->messages.isEmpty());
        // The reason why the file could not be written may come first in the list, but the last
        // message must say that the game was not started.
        QVERIFY(m_sink->messages.last().contains("not started"));
        // A game that never started does not enter the recent games, so the places are still all
        // 0.
        QCOMPARE(App.Remember, (std::array<qint64, 6> {}));
        QVERIFY(noEmulatorRan());
    }

    void openedProgram_data()
    {
        // An opened program runs with the standard profile but without a configuration file. The
        // order differs from the unlisted run: "-noautoexec" comes first and the layout before the
        // mount. The machine that init() stores does not appear in any row.
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("secure");
        QTest::addColumn<bool>("mapper");
        QTest::addColumn<QStringList>("expected"); // <F>: the program's folder

        // Secure mode goes on right before the program, also with the preference: "-securemode"
        // acts only after the "-c" commands.
        QTest::newRow("0.74")
            << "74" << false << false
            << QStringList {
                   "-noautoexec", "-c", "keyboardlayout=auto",        "-c", "mount c \"<F>\"", "-c",
                   "c:",          "-c", "z:\\config.com -securemode", "-c", "call FOO.EXE"};
        // Below the versions with secure mode, the config.com command is missing too, and the
        // automatic layout becomes "none".
        QTest::newRow("0.71 has no automatic layout")
            << "71" << false << false
            << QStringList {
                   "-noautoexec", "-c", "Keyboardlayout=none", "-c", "mount c \"<F>\"", "-c",
                   "c:",          "-c", "call FOO.EXE"};
        QTest::newRow("0.65 has no layouts")
            << "65" << false << false << QStringList {"-noautoexec", "-c", "mount c \"<F>\"", "-c",
                                                      "c:",          "-c", "call FOO.EXE"};
        QTest::newRow("secure mode and key mapper")
            << "74" << true << true << QStringList {"-startmapper",
                                                    "-securemode",
                                                    "-noautoexec",
                                                    "-c",
                                                    "keyboardlayout=auto",
                                                    "-c",
                                                    "mount c \"<F>\"",
                                                    "-c",
                                                    "c:",
                                                    "-c",
                                                    "z:\\config.com -securemode",
                                                    "-c",
                                                    "call FOO.EXE"};
    }

    void openedProgram()
    {
        QFETCH(QString, version);
        QFETCH(bool, secure);
        QFETCH(bool, mapper);
        QFETCH(QStringList, expected);
        const QString folder = home() + QStringLiteral("/Games/Foo $1");
        QVERIFY(QDir().mkpath(folder));
        useEmulatorVersion(version);
        App.Securemode = secure;
        App.Games[0].startmapper = mapper;
        App.CurrentSelGame = 20;

        // The folder is passed with "~" and a closing slash and has a blank and a dollar sign in
        // its name. The mount must show the full path with both of them untouched.
        const Recorded r = runAndRecord(
            [] { return runOpenedProgram(QStringLiteral("~/Games/Foo $1/"), "FOO.EXE"); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        QCOMPARE(r.args, replaced(expected, "<F>", folder));
        QCOMPARE(App.CurrentSelGame, qint64(20));
        // No configuration file is written for such a run.
        QVERIFY(!QFileInfo::exists(configurations() + QStringLiteral("/DOSGame1/DOSGame1.conf")));
        // The standard profile is no entry of the recent-games list.
        QCOMPARE(App.Remember, (std::array<qint64, 6> {}));
    }

    void tolbrekOnTheCommandLine_data()
    {
        // The file's name in the folder is in small letters, the command uses the DOS name in
        // capitals. Which of the two programs is started depends on what the Toolbox folder holds.
        QTest::addColumn<QString>("inCopy");
        QTest::addColumn<QString>("started");
        // Our own DB-INFO.BAT stands in when the copy holds no TOLBREK.EXE.
        QTest::newRow("TOLBREK.EXE in the copy") << "tolbrek.exe"
                                                 << "T:\\TOLBREK.EXE";
        QTest::newRow("only our information program") << "DB-INFO.BAT"
                                                      << "T:\\DB-INFO.BAT";
    }

    void tolbrekOnTheCommandLine()
    {
        QFETCH(QString, inCopy);
        QFETCH(QString, started);
        const QString folder = home() + QStringLiteral("/Games/Foo");
        const QString toolbox = support() + QStringLiteral("/Toolbox");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(toolbox));
        QFile::remove(toolbox + QStringLiteral("/tolbrek.exe"));
        QVERIFY(mvtest::writeFile(toolbox + QLatin1Char('/') + inCopy, "x"));
        App.Games[0].PathToGameFldr = folder;
        App.Games[0].GameExefile = QStringLiteral("FOO.EXE");
        App.CurrentSelGame = 0;
        const Recorded r = runAndRecord([] {
            RunRequest request = RunRequest::informationProgram(0, App.CurrentSelList);
            // Makes the run give its drives as "-c" commands in place of a configuration file. The
            // game's folder becomes C and the Toolbox T; secure mode is switched on only after
            // both mounts, and the information program comes last.
            request.onCommandLine = true;
            return runGame(request);
        });
        QVERIFY(r.ok);
        QCOMPARE(r.args,
                 (QStringList {"-noautoexec", "-c", "keyboardlayout=auto", "-c",
                               "mount c \"" + folder + "\"", "-c", "mount t \"" + toolbox + "\"",
                               "-c", "c:", "-c", "z:\\config.com -securemode", "-c", started}));
    }

    void testMountCommandsAddTheGamesDrives()
    {
        const QString folder = home() + QStringLiteral("/Games/KEEN");
        QVERIFY(QDir().mkpath(folder));
        selectGameIn(QStringLiteral("~/Games/KEEN/"));

        // An opened program's run mounts its own folder alone, on the command line.
        Recorded r = runAndRecord([folder] { return runOpenedProgram(folder, "KEEN.EXE"); });
        QVERIFY(r.ok);
        // Picks out the arguments that begin with "mount" or "imgmount", in any case of letters.
        // One entry must be left, the program's own folder, although game 20 is selected and has a
        // drive C too.
        QCOMPARE(r.args.filter(QRegularExpression(QStringLiteral("^(img)?mount "),
                                                  QRegularExpression::CaseInsensitiveOption)),
                 QStringList {"mount c \"" + folder + "\""});

        // The test run adds the drives whatever ran before.
        r = runAndRecord([] { return testMountCommands(); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        // The drives of a test run are in the file, so the first two arguments are "-conf" and its
        // path, and the file is read from there.
        QCOMPARE(r.args.value(0), QStringLiteral("-conf"));
        const QString conf = QString::fromUtf8(mvtest::fileBytesOrMissing(r.args.value(1)));
        // With the multiline option "^" matches at the start of each line, not just of the whole
        // file.
        QVERIFY2(conf.contains(QRegularExpression(QStringLiteral("^(img)?mount c "),
                                                  QRegularExpression::CaseInsensitiveOption
                                                      | QRegularExpression::MultilineOption)),
                 qPrintable(conf));
    }

    // Drive C that would give DOS a system folder is left out; without it the game has nothing to
    // start from, so nothing starts and the user learns why.
    void systemFolderAsDriveCStartsNothing_data()
    {
        // The named column is how the folder must appear in the message: quoted, without the
        // closing slash, and with "~" written out as the home folder.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("named");
        QTest::newRow("root") << "/"
                              << "\"/\"";
        QTest::newRow("etc") << "/etc/"
                             << "\"/etc\"";
        QTest::newRow("home") << "~/"
                              << "\"" + home() + "\"";
    }

    void systemFolderAsDriveCStartsNothing()
    {
        QFETCH(QString, folder);
        QFETCH(QString, named);
        selectGameIn(folder);
        QVERIFY(!runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList)));
        QVERIFY(!Runs::instance().current());
        // One message carries both parts, that the game was not started and which folder stood in
        // the way.
        QCOMPARE(m_sink->messages.size(), 1);
        QVERIFY2(m_sink->messages.first().contains(QLatin1String("not started")),
                 qPrintable(m_sink->messages.first()));
        QVERIFY2(m_sink->messages.first().contains(named), qPrintable(m_sink->messages.first()));
        QVERIFY(noEmulatorRan());
    }

    // A drive-C folder DOSBox cannot be given (it cannot read the path in a drive command, or
    // 0.74-3 crashes on a path that long) is no drive C at all: nothing starts, and the user
    // learns what in the path stands in the way.
    void unmountableDriveCStartsNothing_data()
    {
        QTest::addColumn<QString>("name"); // the game folder's name below ~/Games
        QTest::addColumn<bool>("commandLine");
        QTest::addColumn<QString>("named");
        // One name of 240 letters is still allowed by common file systems, so the folder can be
        // created, but together with the home folder and "/Games/" the path is longer than 239
        // bytes.
        const QString longName = QString(240, QLatin1Char('L'));
        // Both roads are tried, because each builds its drive commands in a place of its own: in
        // the file or on the line.
        for (const bool commandLine : {false, true}) {
            const char *route = commandLine ? " on the command line" : " in the configuration";
            QTest::addRow("double quote%s", route) << "KE\"EN" << commandLine << "a double quote";
            QTest::addRow("tab%s", route) << "KE\tEN" << commandLine << "a tab";
            QTest::addRow("line break%s", route) << "KE\nEN" << commandLine << "a line break";
            QTest::addRow("239 bytes or more%s", route) << longName << commandLine << "too long";
        }
    }

    void unmountableDriveCStartsNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, commandLine);
        QFETCH(QString, named);
        const QString folder = home() + QStringLiteral("/Games/") + name;
        QVERIFY(QDir().mkpath(folder));
        // The program is there, so the path alone is the reason for the refusal.
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/KEEN.EXE"), "MZ"));
        selectGameIn(QStringLiteral("~/Games/") + name + QLatin1Char('/'));
        emulator::RunRequest request = RunRequest::game(App.CurrentSelGame, App.CurrentSelList);
        request.onCommandLine = commandLine;
        QVERIFY(!runGame(request));
        QVERIFY(!Runs::instance().current());
        QCOMPARE(m_sink->messages.size(), 1);
        const QString told = m_sink->messages.first();
        QVERIFY2(told.contains(QLatin1String("not started")), qPrintable(told));
        QVERIFY2(told.contains(named), qPrintable(told));
        QVERIFY2(told.contains(QLatin1String("Drive C")), qPrintable(told));
        QVERIFY(noEmulatorRan());
    }

    // One refused line of the game's own AUTOEXEC is told once, with the other lines the run
    // could not give DOSBox; the run goes on without it.
    void refusedAutoexecLineIsToldOnce()
    {
        QVERIFY(QDir().mkpath(home() + QStringLiteral("/Games/KEEN")));
        // Everything else about the game is in order; this single line asks for a system folder as
        // a drive. It must be missing from the file afterwards and be quoted in the only message.
        selectGameIn(QStringLiteral("~/Games/KEEN/")).Autoexec[0] = QStringLiteral("mount e /etc");
        const Recorded r = runAndRecord(
            [] { return runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList)); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        QCOMPARE(m_sink->messages.size(), 1);
        QVERIFY(m_sink->messages.first().contains(QLatin1String("mount e /etc")));
        const QString conf = configurations() + QStringLiteral("/Keen/Keen.conf");
        QVERIFY(!mvtest::fileText(conf).contains(QLatin1String("mount e /etc")));
    }

    // Nothing of an earlier run (a test of the drives, the Toolbox program, an opened program) is
    // the next game's: the double click starts the game.
    void gameRunSetsItsOwnFlags_data()
    {
        QTest::addColumn<int>("earlier");
        QTest::newRow("after a test mount") << 0;
        QTest::newRow("after the Toolbox program") << 1;
        QTest::newRow("after an opened program") << 2;
    }

    void gameRunSetsItsOwnFlags()
    {
        QFETCH(int, earlier);
        const QString folder = home() + QStringLiteral("/Games/KEEN");
        QVERIFY(QDir().mkpath(folder));
        App.Games[20].GameExefile = QStringLiteral("KEEN.EXE");
        App.CurrentSelGame = 20;
        // The earlier run goes first, along one of three roads. Its result plays no part, and it
        // may even be refused; what counts is what it leaves behind for the run after it.
        const Recorded before = runAndRecord([earlier, folder]() -> EmulatorRun * {
            if (earlier == 0)
                return testMountCommands();
            if (earlier == 1)
                return runToolboxInformation();
            return runOpenedProgram(folder, "KEEN.EXE");
        });
        Q_UNUSED(before);
        // Messages of the earlier run would otherwise be mixed up with those of the game's own.
        m_sink->messages.clear();
        const Recorded r = runAndRecord(
            [] { return runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList)); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        const QString conf = configurations() + QStringLiteral("/Keen/Keen.conf");
        QCOMPARE(r.args, (QStringList {"-conf", conf}));
        const QString text = QString::fromUtf8(mvtest::fileBytes(conf));
        // The game is called, and there is no "pause", which the configuration of a mount test
        // contains. The line breaks around the words make sure that whole lines are compared.
        QVERIFY2(text.contains(QStringLiteral("\ncall KEEN.EXE\n")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("\npause\n")), qPrintable(text));
    }

    // "Test mount commands" runs a configuration that ends the test, and leaves nothing behind for
    // the game's next run.
    void testMountThenTheGame()
    {
        const QString images = home() + QStringLiteral("/Images");
        QVERIFY(QDir().mkpath(images));
        QVERIFY(mvtest::makeIso9660(images + QStringLiteral("/game.iso"), {}));
        GameSlot &game = App.Games[20];
        game.GameExefile = QStringLiteral("KEEN.EXE");
        // Type 2 mounts disk images. The folder is in ImgMntPathname, the file name in ImgMntCD;
        // together they give the "imgmount e" line with images + "/game.iso".
        game.DrivesMntType[4] = 2;
        game.ImgMntType[4] = QStringLiteral("file");
        game.ImgMntPathname[4] = images;
        game.ImgMntCD[1][0] = QStringLiteral("game.iso");
        game.ImgBoot = QStringLiteral("n");
        App.CurrentSelGame = 20;
        const QString conf = configurations() + QStringLiteral("/Keen/Keen.conf");

        Recorded r = runAndRecord([] { return testMountCommands(); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        // The test uses the same file as the game. The game's next run must therefore write it
        // anew, or it would stop at the "pause" and leave DOS before the program is called.
        QCOMPARE(r.args, (QStringList {"-conf", conf}));
        QString text = QString::fromUtf8(mvtest::fileBytes(conf));
        QVERIFY2(text.contains(QStringLiteral("imgmount e \"") + images + "/game.iso\""),
                 qPrintable(text));
        // On the game's drive the listing names DOSBox's MOUNT by its path.
        QVERIFY2(text.endsWith(QStringLiteral("\nz:\\mount.com\npause\nexit\n")), qPrintable(text));
        // The program is not called during a test of the drives; the listing, the pause and the
        // exit take its place.
        QVERIFY2(!text.contains(QStringLiteral("call KEEN.EXE")), qPrintable(text));

        r = runAndRecord(
            [] { return runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList)); });
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        QCOMPARE(r.args, (QStringList {"-conf", conf}));
        text = QString::fromUtf8(mvtest::fileBytes(conf));
        QVERIFY2(text.contains(QStringLiteral("\ncall KEEN.EXE\n")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("\npause\n")), qPrintable(text));
    }

    // What is checked is what is bound: while a thread flips the game's CD image between the
    // image itself and a link to a file of the user's elsewhere, game after game is run through
    // the program's road, and the emulator reads the image where DOS finds it. It reads the
    // game's image or nothing, never the user's file.
    void imageSwappedForALinkBindsNothing_data() { mvtest::addHoldingModeRows(); }

    void imageSwappedForALinkBindsNothing()
    {
        QFETCH(platform::SandboxMode, mode);
        MV_REQUIRE_RUN_MODE(mode);
        mvtest::holdRunsIn(mode);
        // Gives up the forced mode however the function is left. A failed check returns at once,
        // and the mode would then hold for all the tests that follow.
        const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        const QString images = home() + QStringLiteral("/Swapped");
        const QString secrets = home() + QStringLiteral("/Secrets");
        QVERIFY(QDir().mkpath(images) && QDir().mkpath(secrets));
        const QString image = images + QStringLiteral("/game.iso");
        const QString plain = images + QStringLiteral("/.plain");
        const QString marker = secrets + QStringLiteral("/keys.iso");
        // Two images with different text inside: the output shows without doubt which of them the
        // emulator has read.
        QVERIFY(mvtest::makeIso9660(plain, {{"CD.TXT", "THE-GAMES-OWN-CD\r\n"}}));
        QVERIFY(mvtest::makeIso9660(marker, {{"KEY.TXT", "SECRET-OF-THE-USER\r\n"}}));
        // An earlier row may have left the name in the home folder, and link() fails when the
        // target exists.
        QFile::remove(image);
        // A second name for the same file, not a copy. The thread can bring the image back at
        // once, as often as it likes, without writing its contents again.
        QVERIFY(::link(QFile::encodeName(plain).constData(), QFile::encodeName(image).constData())
                == 0);
        GameSlot &game = selectGameIn(home());
        // Undoes the drive C that selectGameIn() has set, so that the CD image is the only thing
        // of the game that gets mounted.
        game.DrivesMntType[1] = 0;
        game.DrivesMntType[4] = 2;
        game.ImgMntType[4] = QStringLiteral("file");
        game.ImgMntPathname[4] = images;
        game.ImgMntCD[1][0] = QStringLiteral("game.iso");
        game.ImgBoot = QStringLiteral("n");
        // Tells the fake emulator which file to read and print. It is the path with the name that
        // keeps changing.
        qputenv("MV_FAKE_PRINT", image.toLocal8Bit());
        const auto unset = qScopeGuard([] { qunsetenv("MV_FAKE_PRINT"); });

        // Each flip is a rename over the image: it is always there, a file or a link.
        std::atomic<bool> stop {false};
        std::atomic<int> flips {0};
        // The loop uses only system calls on names that were converted before it began. The two
        // temporary names are removed first, since a leftover would make symlink() or link() fail.
        std::thread flipper([&] {
            const QByteArray to = QFile::encodeName(image);
            const QByteArray from = QFile::encodeName(plain);
            const QByteArray link = QFile::encodeName(images + QStringLiteral("/.link"));
            const QByteArray file = QFile::encodeName(images + QStringLiteral("/.file"));
            const QByteArray target = QFile::encodeName(marker);
            // Now and then the image stays a while, so that a run may find it whole.
            for (unsigned turn = 0; !stop; ++turn) {
                ::unlink(link.constData());
                // rename() replaces the target in one step, so there is no moment without a file
                // at the path. A run therefore never fails merely because the image is missing.
                if (::symlink(target.constData(), link.constData()) == 0)
                    ::rename(link.constData(), to.constData());
                ::unlink(file.constData());
                if (::link(from.constData(), file.constData()) == 0)
                    ::rename(file.constData(), to.constData());
                ++flips;
                // Every eighth turn pauses, just after the real image was put back. The remainder
                // of 64 is then 0, 8 and so on up to 56, which makes pauses from 0 to 28 ms in
                // steps of 4.
                if (turn % 8 == 0)
                    ::usleep(useconds_t(turn % 64) * 500);
            }
        });
        // Destroying a std::thread that is still joinable ends the whole program. This guard is
        // declared after the thread and so acts before it is destroyed, also when a check returns
        // early.
        const auto joined = qScopeGuard([&] {
            stop = true;
            flipper.join();
        });
        int readTheGame = 0;
        for (int start = 0; start < 200; ++start) {
            EmulatorRun *run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
            QVERIFY2(run, qPrintable(m_sink->messages.join(u'\n')));
            QVERIFY(waitForEnd(run, 20000));
            const QString output = run->output();
            // Checked after every start. A run that prints neither text is accepted, because the
            // swap may have made it end without a drive.
            QVERIFY2(!output.contains(QLatin1String("SECRET-OF-THE-USER")),
                     qPrintable(QStringLiteral("start %1:\n").arg(start) + output));
            readTheGame += output.contains(QLatin1String("THE-GAMES-OWN-CD")) ? 1 : 0;
            Runs::instance().clear();
        }
        stop = true;
        // The case is a real one: the image flipped all along, and the runs read it.
        QVERIFY2(flips > 200, qPrintable(QString::number(flips)));
        QVERIFY2(readTheGame > 0, qPrintable(QString::number(readTheGame)));
    }

    void recentGames_data()
    {
        // The six places are ordered from the oldest to the newest, and 0 marks an empty one.
        QTest::addColumn<QList<qint64>>("before");
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QList<qint64>>("after");
        const QString users = QStringLiteral("User's Games");
        QTest::newRow("first empty place") << QList<qint64> {5, 9, 0, 0, 0, 0} << qint64(12)
                                           << users << QList<qint64> {5, 9, 12, 0, 0, 0};
        // Slot 9 is already there and keeps its place; it is not moved to the end as the newest.
        QTest::newRow("never twice") << QList<qint64> {5, 9, 12, 0, 0, 0} << qint64(9) << users
                                     << QList<qint64> {5, 9, 12, 0, 0, 0};
        QTest::newRow("only the user's games") << QList<qint64> {5, 9, 0, 0, 0, 0} << qint64(12)
                                               << "Toolbox" << QList<qint64> {5, 9, 0, 0, 0, 0};
        // The first entry, 5, drops out, the others move up by one, and 20 takes the last place.
        QTest::newRow("full: the oldest goes") << QList<qint64> {5, 9, 12, 14, 15, 16} << qint64(20)
                                               << users << QList<qint64> {9, 12, 14, 15, 16, 20};
        QTest::newRow("a gap is filled") << QList<qint64> {5, 0, 12, 0, 0, 0} << qint64(20) << users
                                         << QList<qint64> {5, 20, 12, 0, 0, 0};
        // Slot 0 doubles as the mark for an empty place. It must neither push out an entry of a
        // full list nor be stored in a gap.
        QTest::newRow("the standard profile drops nothing")
            << QList<qint64> {5, 9, 12, 14, 15, 16} << qint64(0) << users
            << QList<qint64> {5, 9, 12, 14, 15, 16};
        QTest::newRow("the standard profile with a gap")
            << QList<qint64> {5, 0, 0, 0, 0, 0} << qint64(0) << users
            << QList<qint64> {5, 0, 0, 0, 0, 0};
    }

    void recentGames()
    {
        QFETCH(QList<qint64>, before);
        QFETCH(qint64, slot);
        QFETCH(QString, list);
        QFETCH(QList<qint64>, after);
        std::array<qint64, 6> remember {};
        // The array always has six places, so a row may not list more than six; places not listed
        // stay 0.
        std::copy(before.begin(), before.end(), remember.begin());
        rememberGame(remember, slot, mvtest::listNamed(list));
        QCOMPARE(QList<qint64>(remember.begin(), remember.end()), after);
    }

    // ---- the launcher ----

    void launcherSetsTheRunsState()
    {
        App.mvminimize = true;
        // The flags start out in the opposite state to what the launch must leave. The second half
        // turns both round, so the launch has to write them in both directions.
        App.AddTerminalLayer = {true, false};
        App.CurrentSelGame = 3;
        CommandLine line = executableForCurrentVariant();
        // Signs a shell would act on. They arrive unchanged only if no shell stands between the
        // program and the emulator.
        line.arguments = {"-c", "echo it's $HOME `x`; \"quoted\""};
        const Recorded r = runAndRecord([&line] { return startRun(line, 20); });
        QVERIFY(r.ok);
        QCOMPARE(r.args, line.arguments);
        QVERIFY(Runs::instance().current());
        // The slot given to startRun() counts, not the selected game 3.
        QCOMPARE(Runs::instance().current()->gameSlot(), qint64(20));
        QVERIFY(App.SetWndwTitelShortVar);
        QVERIFY(App.AddTerminalLayer[1]);

        App.AddTerminalLayer = {false, true};
        App.mvminimize = false;
        App.SetWndwTitelShortVar = false;
        QVERIFY(runAndRecord([&line] { return startRun(line, 0); }).ok);
        QVERIFY(!App.AddTerminalLayer[1]);
        QVERIFY(!App.SetWndwTitelShortVar);
    }

    void missingEmulatorStartsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no such file") << "missing";
        QTest::newRow("not executable") << "plain file";
        QTest::newRow("no path chosen") << "empty";
    }

    void missingEmulatorStartsNothing()
    {
        QFETCH(QString, kind);
        const QString path = m_dir->filePath(QStringLiteral("dosbox"));
        if (kind == "missing")
            App.PathToDosbox = path;
        else if (kind == "plain file") {
            // Written without the mark that makes it executable, which is the point of this row:
            // the file is found but cannot be started.
            QVERIFY(writeFile(path, "#!/bin/sh\nexit 0\n"));
            App.PathToDosbox = path;
        } else {
            App.PathToDosbox.clear();
        }
        // The unlisted program has its folder and file name, so it too can only be refused because
        // of the emulator.
        App.Games[0].PathToGameFldr = QStringLiteral("~/");
        App.Games[0].GameExefile = QStringLiteral("GAME.EXE");

        QVERIFY(!runPlainDosbox());
        QVERIFY(!runUnlistedProgram());
        App.CurrentSelGame = 20;
        QVERIFY(!runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList)));
        QVERIFY(!Runs::instance().current());
        // Three attempts along three roads, and one message for each; a road that told it twice or
        // not at all would change the number.
        QCOMPARE(m_sink->messages.size(), 3);
        for (const QString &message : std::as_const(m_sink->messages))
            QVERIFY2(message.startsWith(emulator::CantFindDosbText()), qPrintable(message));
        QVERIFY(emulator::runningEmulatorProcesses().isEmpty());
    }

    // An emulator file the system cannot execute, chosen in Preferences: the line buffering and
    // bubblewrap would hand it to the shell as a script, which ran its lines or failed on its
    // bytes, and the run was told as DOSBox's own end ("exit status 2"), an empty file as a good
    // one. In every mode the user is told that DOSBox could not be started and why, the file is
    // not run, no version answer is taken from it, and nothing of the run stays.
    void programTheSystemCannotRunIsNotRun_data()
    {
        mvtest::addRunModeColumn();
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        // A real program of this system serves as the model, so that everything except the
        // processor is right.
        QFile own(QStandardPaths::findExecutable(QStringLiteral("true")));
        QVERIFY(own.open(QIODevice::ReadOnly));
        QByteArray otherProcessor = own.readAll();
        // Bytes 18 and 19 of an ELF file name the processor, low byte first here. 62 is x86-64 and
        // 183 is 64-bit ARM; the program gets the one that the test does not run on.
        const bool onX86 = quint8(otherProcessor.at(18)) == 62;
        otherProcessor[18] = char(onX86 ? 183 : 62);
        otherProcessor[19] = 0;
        const QList<std::tuple<const char *, QByteArray, QString>> files = {
            {"another processor", otherProcessor, "another kind of computer"},
            {"lines of text", "touch \"$MV_RAN\"\n", "not a program"},
            {"empty file", QByteArray(), "not a program"},
            {"interpreter missing", "#!/usr/bin/mv-no-such-shell\ntouch \"$MV_RAN\"\n",
             "\"/usr/bin/mv-no-such-shell\", is missing"},
        };
        mvtest::forEveryRunMode([&files](const mvtest::RunModeRow &row) {
            for (const auto &[fileName, bytes, why] : files)
                row.add(fileName) << bytes << why;
        });
    }

    void programTheSystemCannotRunIsNotRun()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        MV_REQUIRE_RUN_MODE(mode);
        mvtest::holdRunsIn(mode);
        const auto back = qScopeGuard([] {
            mvtest::holdRunsIn(std::nullopt);
            qunsetenv("MV_RAN");
        });
        const QString ran = m_dir->filePath(QStringLiteral("ran"));
        // The scripts among the files would create this file. If it is absent at the end, none of
        // their lines was run by any helper.
        qputenv("MV_RAN", QFile::encodeName(ran));
        const QString path = m_dir->filePath(QStringLiteral("dosbox"));
        QVERIFY(writeFile(path, bytes, true));
        App.PathToDosbox = path;
        const QString game = m_dir->filePath(QStringLiteral("game"));
        QVERIFY(QDir().mkpath(game));
        selectGameIn(game);
        // Both roads are tried, the plain run and the listed game. The messages and the registry
        // are cleared in between, so that each is judged alone.
        for (const bool listed : {false, true}) {
            m_sink->messages.clear();
            EmulatorRun *run = listed
                ? runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList))
                : runPlainDosbox();
            // Two outcomes are accepted: a refusal before the start, or a run that ends at once as
            // a failure. The message must be the same kind in both, without an exit status.
            if (run)
                QVERIFY(waitForEnd(run));
            QVERIFY(!run || !run->endedWell());
            const QString told = m_sink->messages.join(u'\n');
            QVERIFY2(told.contains(QLatin1String("DOSBox could not be started.")),
                     qPrintable(told));
            QVERIFY2(told.contains(why), qPrintable(told));
            QVERIFY2(!told.contains(QLatin1String("exit status")), qPrintable(told));
            Runs::instance().clear();
        }
        emulator::clearVersionQueryCacheForTesting();
        // The version query starts the file as well and must fail in the same way, with no answer
        // at all and not an empty one. The cache is cleared first so that it really tries.
        QCOMPARE(emulator::queryVersionOutput(path), std::nullopt);
        QVERIFY(!QFile::exists(ran));
        QCOMPARE(mvtest::runHomesLeft(), QStringList());
    }

    void failedStartIsReported()
    {
        // Executable, but not a program the system can start.
        const QString path = m_dir->filePath(QStringLiteral("dosbox"));
        // The text is in two pieces on purpose. In "\x7fELF" the letter E would be read as another
        // hexadecimal digit of the escape; ending the first piece after \x7f prevents that.
        QVERIFY(writeFile(path,
                          "\x7f"
                          "ELF garbage",
                          true));
        App.PathToDosbox = path;
        // Refused before the start, or by the system itself: never run by a helper as a script
        // and told as an end of DOSBox.
        EmulatorRun *run = runPlainDosbox();
        // If the start got as far as a run, the failure is also in that run's output. In both
        // cases there is one message, with the path of the file.
        if (run) {
            QVERIFY(waitForEnd(run));
            QVERIFY(!run->endedWell());
            QVERIFY(run->output().contains("could not be started"));
        }
        QCOMPARE(m_sink->messages.size(), 1);
        QVERIFY2(m_sink->messages.first().contains("could not be started"),
                 qPrintable(m_sink->messages.first()));
        QVERIFY(m_sink->messages.first().contains(path));
    }

    void errorExitIsReportedWithTheOutput()
    {
        // The fake emulator prints this text and ends with status 3. Both must be in the message
        // to the user and in the output the run keeps.
        qputenv("MV_FAKE_EXIT", "3");
        qputenv("MV_FAKE_OUTPUT", "Exit to error: something went wrong");
        EmulatorRun *run = runPlainDosbox();
        QVERIFY(waitForEnd(run));
        QCOMPARE(run->exitCode(), 3);
        QVERIFY(!run->endedWell());
        QCOMPARE(m_sink->messages.size(), 1);
        QVERIFY(m_sink->messages.first().contains("exit status 3"));
        QVERIFY(m_sink->messages.first().contains("something went wrong"));
        QVERIFY(run->output().contains("something went wrong"));
        QVERIFY(run->output().contains("exit status 3"));
    }

    // The message of a run that ended badly says what the emulator said, in every mode: not the
    // program's note of the run's sandbox (in a run without one, a paragraph of its own), nor the
    // message's own line again.
    void badEndIsToldWithTheEmulatorsOwnLines_data()
    {
        mvtest::addRunModeColumn();
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("told");
        // The scripts stand in for an emulator and ignore their arguments. "$$" is the shell's own
        // process, so "kill" with it makes the run end by a signal, as a crash does. Both rows
        // with ABRT end in the same way; the line that begins with "ABORT:" alone makes the
        // difference between a crash and an error of Staging's own.
        const QList<std::tuple<const char *, QByteArray, QString>> ends = {
            {"error exit", "echo 'Exit to error: something went wrong'\nexit 3\n",
             "DOSBox has ended with exit status 3.\nExit to error: something went wrong"},
            {"crashed", "echo 'first'\necho 'last words'\nkill -SEGV $$\n",
             "DOSBox ended unexpectedly (it crashed).\nfirst\nlast words"},
            {"crashed in silence", "kill -ABRT $$\n", "DOSBox ended unexpectedly (it crashed)."},
            // Staging's own error: it prints why and aborts.
            {"aborted by Staging on its own error",
             "echo 'ABORT: Could not initialize video'\nkill -ABRT $$\n",
             "DOSBox stopped on an error of its own.\nABORT: Could not initialize video"},
        };
        mvtest::forEveryRunMode([&ends](const mvtest::RunModeRow &row) {
            for (const auto &[endName, script, told] : ends)
                row.add(endName) << script << told;
        });
    }

    void badEndIsToldWithTheEmulatorsOwnLines()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(QByteArray, script);
        QFETCH(QString, told);
        MV_REQUIRE_RUN_MODE(mode);
        mvtest::holdRunsIn(mode);
        const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        const QString path = m_dir->filePath(QStringLiteral("dosbox"));
        QVERIFY(writeFile(path, "#!/bin/sh\n" + script, true));
        App.PathToDosbox = path;
        EmulatorRun *run = runPlainDosbox();
        QVERIFY(run);
        QVERIFY(waitForEnd(run));
        // A run without a sandbox adds a message of its own. With it taken out, the list must be
        // equal in every mode and hold exactly one entry.
        m_sink->messages.removeIf([](const QString &message) {
            return message.startsWith(QLatin1String("No sandbox holds the runs"));
        });
        QCOMPARE(m_sink->messages, QStringList {told});
        // The console keeps it all.
        QVERIFY(run->output().contains(told.section(u'\n', 0, 0)));
    }

    // An emulator that printed a flood on one line, or bytes that are no text, and then failed:
    // the message is a few lines a window can show at once, not megabytes of them.
    void badEndAfterAFloodIsToldInAFewLines_data()
    {
        QTest::addColumn<QByteArray>("printed");
        // Three megabytes without a line break, so a limit on the number of lines would not help.
        QTest::newRow("one endless line") << QByteArray(3 << 20, 'x');
        QByteArray binary(1 << 20, '\0');
        // Since 251 is a prime number, the bytes pass through all values from 0 to 250: control
        // characters, zero bytes and sequences that are not valid UTF-8.
        for (qsizetype i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 7919) % 251);
        QTest::newRow("binary bytes") << binary;
        QTest::newRow("a terminal's drawing")
            << QByteArray("\x1b[2J\x1b[1;1H\x1b[37;44mDOSBox\x1b[0m\r\x01\x07\tthere");
    }

    void badEndAfterAFloodIsToldInAFewLines()
    {
        QFETCH(QByteArray, printed);
        const QString flood = m_dir->filePath(QStringLiteral("flood"));
        // The flood goes through a file, because an environment variable can hold neither zero
        // bytes nor megabytes. The real error is its last line, which the message has to keep.
        QVERIFY(writeFile(flood, printed + "\nExit to error: the end\n"));
        qputenv("MV_FAKE_PRINT", QFile::encodeName(flood));
        qputenv("MV_FAKE_EXIT", "3");
        const auto back = qScopeGuard([] { qunsetenv("MV_FAKE_PRINT"); });
        EmulatorRun *run = runPlainDosbox();
        QVERIFY(run);
        QVERIFY(waitForEnd(run, 60000));
        QCOMPARE(m_sink->messages.size(), 1);
        const QString told = m_sink->messages.first();
        // The message must be short and still have both ends: the exit status at the start and the
        // emulator's last line at the end. What is cut has to come from the middle.
        QVERIFY2(told.size() < 8000, qPrintable(QString::number(told.size())));
        QVERIFY(told.startsWith(QLatin1String("DOSBox has ended with exit status 3.")));
        QVERIFY(told.endsWith(QLatin1String("Exit to error: the end")));
        // Allows line breaks and printable letters. Refused are the codes below the blank, 0x7f
        // and the range 0x80 to 0x9f, which are all control characters; tabs and the escape codes
        // of a terminal are among them.
        for (const QChar c : told)
            QVERIFY2(c == u'\n' || (c >= u' ' && c != u'\x7f' && (c < u'\x80' || c > u'\x9f')),
                     qPrintable(QString::number(c.unicode(), 16)));
    }

    void goodExitIsNotReported()
    {
        // A good end is silent for the user, but the run's output still records what was printed
        // and the exit status 0.
        qputenv("MV_FAKE_OUTPUT", "all fine");
        EmulatorRun *run = runPlainDosbox();
        QVERIFY(waitForEnd(run));
        QVERIFY(run->endedWell());
        QVERIFY(m_sink->messages.isEmpty());
        QVERIFY(run->output().contains("all fine"));
        QVERIFY(run->output().contains("exit status 0"));
    }

    void quitIsNoCrash()
    {
        // Long enough that the run cannot end by itself before the request to quit; an end within
        // the test is therefore the work of quitEmulators().
        qputenv("MV_FAKE_SLEEP_MS", "30000");
        EmulatorRun *run = runPlainDosbox();
        QVERIFY(run);
        QSignalSpy started(run, &EmulatorRun::started);
        QVERIFY(run->isRunning());
        // The signal may come before the spy listens, and wait() would then time out, so the state
        // is accepted as well.
        QVERIFY(started.wait(5000) || run->state() == EmulatorRun::State::Running);
        // The process started is the sandbox's: a quit asked before the emulator inside it runs
        // reaches only the sandbox's set-up, which the kill after the grace time ends.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_record), 10000);
        quitEmulators();
        QVERIFY(waitForEnd(run));
        // Ended by the signal it was sent: the console tells so, not as an end of its own, and
        // no crash is reported.
        QVERIFY(run->crashed());
        QVERIFY(!run->endedWell());
        QCOMPARE(run->endText(),
                 QStringLiteral("DOSBox was stopped by the signal SIGTERM when told to quit; what "
                                "the game wrote last may be lost."));
        QVERIFY(run->output().contains(run->endText()));
        QVERIFY(m_sink->messages.isEmpty());
    }

    // A helper the emulator started (a MIDI synthesizer, a program its shell put in the
    // background) and left running goes with the run in every mode, as the processes of a
    // namespace go with it; it would run on with its run home gone, one more with each run.
    void helperLeftRunningEndsWithTheRun_data()
    {
        // The three modes are crossed with the two ways a run can end, because a helper could
        // survive either of them.
        QTest::addColumn<std::optional<platform::SandboxMode>>("mode");
        QTest::addColumn<bool>("quit");
        for (const auto &[name, mode] :
             {std::pair {"no sandbox", platform::SandboxMode::None},
              std::pair {"kernel ruleset", platform::SandboxMode::KernelRuleset},
              std::pair {"namespace", platform::SandboxMode::Namespace}}) {
            QTest::addRow("%s, ends by itself", name) << std::optional(mode) << false;
            QTest::addRow("%s, quit by the program", name) << std::optional(mode) << true;
        }
    }

    void helperLeftRunningEndsWithTheRun()
    {
        QFETCH(std::optional<platform::SandboxMode>, mode);
        QFETCH(bool, quit);
        MV_REQUIRE_RUN_MODE(mode);
        mvtest::holdRunsIn(mode);
        const auto back = qScopeGuard([] {
            mvtest::holdRunsIn(std::nullopt);
            qunsetenv("MV_FAKE_CHILD_MS");
        });
        mvtest::markProcesses();
        // The count must start from zero; a process left by an earlier test would otherwise be
        // taken for a helper of this run.
        QCOMPARE(mvtest::markedProcessesAlive(), 0);
        qputenv("MV_FAKE_CHILD_MS", "60000");
        // Either the emulator ends at once while its helper would live for a minute, or both would
        // live on and the program has to end the run.
        qputenv("MV_FAKE_SLEEP_MS", quit ? "60000" : "0");
        // Three rounds, so that one process or one folder left behind by each run would add up and
        // be noticed.
        for (int i = 0; i < 3; ++i) {
            EmulatorRun *run = runPlainDosbox();
            QVERIFY(run);
            if (quit) {
                QTRY_VERIFY(QFile::exists(m_record));
                // The emulator and its helper must both be alive before the request. Otherwise the
                // run could end before the helper exists, and the test would prove nothing.
                QTRY_COMPARE(mvtest::markedProcessesAlive() >= 2, true);
                run->quit(100);
            }
            QVERIFY(waitForEnd(run));
            // Removed so that the next round waits for its own record and not for the one already
            // there.
            QFile::remove(m_record);
            // Sent as the run ended; the kernel may take a moment to end them.
            QTRY_COMPARE(mvtest::markedProcessesAlive(), 0);
            QCOMPARE(mvtest::runHomesLeft(), QStringList());
        }
    }

    // Asked to quit, the emulator itself hears it and writes what it holds before it ends, in
    // every mode: also while a helper it started runs beside it (asked in its place, the
    // emulator would be left to the kill at the end of the wait), and where the path the user
    // chose is a script that starts the emulator, with exec or as a process of its own (a shell
    // asked in its place ends, and the emulator goes with it unsaved).
    void emulatorItselfIsAskedToQuit_data()
    {
        // The last column is the number of fake emulator processes to wait for: two where the
        // emulator has a helper, which is a copy of itself, and one where a script starts it.
        QTest::addColumn<std::optional<platform::SandboxMode>>("mode");
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("emulators");
        // Told at once what it is: the version query waits for no stand-in asleep.
        const QByteArray told = "#!/bin/sh\nif [ \"$1\" = -version ]; then\n"
                                "  echo 'DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.'\n"
                                "  exit 0\nfi\n";
        for (const auto &[name, mode] : mvtest::everyRunMode()) {
            QTest::addRow("%s, emulator with a helper", name)
                << std::optional(mode) << QByteArray() << 2;
            // Started without "exec", so the shell stays as the parent and two processes of
            // different kinds belong to the run. The next row has "exec", where the shell is
            // replaced and only the emulator is left.
            QTest::addRow("%s, script that starts the emulator", name)
                << std::optional(mode) << told + "'" MV_FAKE_EMULATOR "' \"$@\"\n"
                << 1;
            QTest::addRow("%s, script that becomes the emulator", name)
                << std::optional(mode) << told + "exec '" MV_FAKE_EMULATOR "' \"$@\"\n"
                << 1;
        }
    }

    void emulatorItselfIsAskedToQuit()
    {
        QFETCH(std::optional<platform::SandboxMode>, mode);
        QFETCH(QByteArray, script);
        QFETCH(int, emulators);
        MV_REQUIRE_RUN_MODE(mode);
        mvtest::holdRunsIn(mode);
        const auto back = qScopeGuard([] {
            mvtest::holdRunsIn(std::nullopt);
            qunsetenv("MV_FAKE_CHILD_MS");
            qunsetenv("MV_FAKE_SLEEP_MS");
            qunsetenv("MV_FAKE_SAVE_ON_TERM");
        });
        if (!script.isEmpty()) {
            App.PathToDosbox = m_dir->filePath(QStringLiteral("dosbox"));
            QVERIFY(writeFile(App.PathToDosbox, script, true));
        }
        const QString saved = m_dir->filePath(QStringLiteral("saved"));
        mvtest::markProcesses();
        if (emulators > 1)
            qputenv("MV_FAKE_CHILD_MS", "60000");
        qputenv("MV_FAKE_SLEEP_MS", "60000");
        // The fake emulator writes this file when it receives the request to end. A run that was
        // killed leaves none.
        qputenv("MV_FAKE_SAVE_ON_TERM", saved.toLocal8Bit());
        EmulatorRun *run = runPlainDosbox();
        QVERIFY(run);
        // The stand-in and the helper it forked, whatever holds them.
        const auto running = [] {
            // Counts the marked processes whose name in /proc is that of the fake emulator, so
            // shells and processes of the sandbox do not count. The kernel cuts such names to 15
            // characters; this one has 13 and fits.
            const QList<pid_t> marked = mvtest::markedProcesses();
            return std::count_if(marked.begin(), marked.end(), [](pid_t pid) {
                return mvtest::fileBytesOrMissing(QStringLiteral("/proc/%1/comm").arg(pid))
                    == "fake_emulator\n";
            });
        };
        QTRY_COMPARE_WITH_TIMEOUT(running(), emulators, 10000);
        // Written once it is ready to hear the request.
        QTRY_VERIFY(QFile::exists(m_record));
        // No kill comes within the test's wait: the run ends by the request alone.
        run->quit(60000);
        const bool ended = waitForEnd(run);
        // Without this, a failed test would leave processes asleep for up to a minute, to be
        // counted by the tests that follow.
        if (!ended)
            mvtest::endMarkedProcesses();
        QVERIFY2(ended, "the emulator did not hear the request to quit");
        // The whole content is compared: the emulator must have had the time to finish writing,
        // not just to create the file.
        QCOMPARE(mvtest::fileBytesOrMissing(saved), QByteArray("saved"));
        QTRY_COMPARE(mvtest::markedProcessesAlive(), 0);
    }

    void aRunningRunIsKept()
    {
        qputenv("MV_FAKE_SLEEP_MS", "30000");
        // A QPointer becomes null when its object is deleted. That is how this test sees which
        // runs the registry has let go.
        QPointer<EmulatorRun> first = runPlainDosbox();
        QVERIFY(first);
        // The first emulator has read its own value already, so only the runs started from here on
        // end at once.
        qputenv("MV_FAKE_SLEEP_MS", "0");
        QPointer<EmulatorRun> second = runPlainDosbox();
        QVERIFY(second);
        QCOMPARE(Runs::instance().current(), second.data());
        QVERIFY(waitForEnd(second));
        // Objects given to deleteLater() are deleted by the event loop. Sending these events here
        // makes a deletion that is due happen now, so that a run still present is really kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first);
        QVERIFY(first->isRunning());
        QVERIFY(Runs::instance().running().contains(first.data()));

        // A third run replaces the ended second one, which then goes.
        QPointer<EmulatorRun> third = runPlainDosbox();
        QVERIFY(waitForEnd(third));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The second run had ended and is no longer the current one, so it is deleted. The first,
        // older still, stays because it is running.
        QVERIFY(!second);
        QVERIFY(first && first->isRunning());

        // The one still going goes once it has ended.
        first->quit(100);
        QVERIFY(waitForEnd(first));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
    }

    void tooManyCommandsGoIntoAFile_data()
    {
        // The commands are the same in all rows; the rows differ in the switches that stand before
        // them and in what becomes of these switches once the commands move into a file.
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QStringList>("expectedSwitches");
        QTest::addColumn<bool>("secureLine");
        // "-userconf" is added in front, as a "-conf" alone would leave out the user's own
        // settings. The two rows below expect no such switch.
        QTest::newRow("plain") << QStringList {"-machine", "vgaonly"}
                               << QStringList {"-userconf", "-machine", "vgaonly"} << false;
        QTest::newRow("without the user's autoexec")
            << QStringList {"-noautoexec"} << QStringList {} << false;
        // The switch leaves the line and comes back as a command inside the file, because on the
        // line it would keep the file's autoexec section from running.
        QTest::newRow("secure mode inside the file")
            << QStringList {"-Securemode"} << QStringList {} << true;
    }

    void tooManyCommandsGoIntoAFile()
    {
        QFETCH(QStringList, switches);
        QFETCH(QStringList, expectedSwitches);
        QFETCH(bool, secureLine);
        CommandLine line = executableForCurrentVariant();
        line.arguments = switches;
        QStringList commands;
        // Thirteen commands are two more than the line takes. The text has ">>" in it, so it also
        // shows that the commands are written into the file as they are.
        for (int i = 1; i <= 13; ++i)
            commands << QStringLiteral("echo %1>>c:\\COUNT.TXT").arg(i);
        addCommands(line, commands);

        const Recorded r = runAndRecord([&line] { return startRun(line, 0); });
        QVERIFY(r.ok);
        // The run has ended, so its file is free again and the path asked for here is the one that
        // run was given.
        const QString file = commandsConfPath();
        QCOMPARE(r.args, expectedSwitches + QStringList({"-conf", file}));
        QFile conf(file);
        QVERIFY(conf.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(conf.readAll());
        QCOMPARE(text, commandsConfText(commands, secureLine));
        QVERIFY(text.contains("echo 13>>c:\\COUNT.TXT\n"));
        QCOMPARE(text.contains("z:\\config.com -securemode"), secureLine);

        // Eleven fit on the line.
        CommandLine fits = executableForCurrentVariant();
        // Eleven commands are the most that stay on the line; then the recorded arguments are
        // exactly those that were put together before the start.
        addCommands(fits, commands.mid(0, 11));
        const Recorded f = runAndRecord([&fits] { return startRun(fits, 0); });
        QCOMPARE(f.args, fits.arguments);
    }

    // The line's limit is that of the emulator at the path: plain DOSBox put where DOSBox-X was
    // examined (swapped while the program stayed open) reads eleven commands of it, no more.
    void commandCountOfTheEmulatorAtThePath()
    {
        // App describes a DOSBox-X in every respect, while the script written below answers as
        // plain DOSBox 0.74-3. The limit of eleven has to come from that answer.
        App.CurrentDOSbName = core::EmulatorVariant::DbxExec;
        App.DosbMbStr = core::BuildTag::DosboxX;
        useEmulatorVersion(QStringLiteral("2023.03.31"));
        App.PathToDbx = m_dir->filePath(QStringLiteral("bin/dosbox-x"));
        QVERIFY(mvtest::writeFile(
            App.PathToDbx,
            "#!/bin/sh\nif [ \"$1\" = -version ]; then\n"
            "  echo 'DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.'\n  exit 0\nfi\n"
            "exec '" MV_FAKE_EMULATOR "' \"$@\"\n",
            true));
        emulator::clearVersionQueryCacheForTesting();
        CommandLine line = executableForCurrentVariant();
        QStringList commands;
        for (int i = 1; i <= 13; ++i)
            commands << QStringLiteral("echo %1>>c:\\COUNT.TXT").arg(i);
        addCommands(line, commands);
        const Recorded r = runAndRecord([&line] { return startRun(line, 0); });
        QVERIFY(r.ok);
        // All thirteen commands must be in the file. A line that kept some of them as "-c" would
        // lose those beyond the limit or run them apart from the rest.
        QVERIFY2(!r.args.contains(QStringLiteral("-c")), qPrintable(r.args.join(u' ')));
        QCOMPARE(r.args.mid(r.args.indexOf(QStringLiteral("-conf"))),
                 QStringList({"-conf", commandsConfPath()}));
        QCOMPARE(mvtest::fileText(commandsConfPath()), commandsConfText(commands, false));
    }

    // A run that is still going keeps its commands file: the next one writes its own, and only
    // the file of a run that has ended is written over.
    void overlappingRunsKeepTheirCommandsFiles()
    {
        // Starts a run with twelve commands, one more than fits on the line, so that a file is
        // needed. The word in each command shows later whose file it is.
        const auto commandsRun = [](const QString &word) {
            CommandLine line = executableForCurrentVariant();
            QStringList commands;
            for (int i = 1; i <= 12; ++i)
                commands << QStringLiteral("echo %1 %2").arg(word).arg(i);
            addCommands(line, commands);
            return startRun(line, 0);
        };
        // Takes the path from the run's own command line, which is there as soon as the run is
        // started. An empty string means that no file was used.
        const auto commandsFile = [](const EmulatorRun *run) {
            const QStringList &arguments = run->commandLine().arguments;
            const qsizetype at = arguments.indexOf(QStringLiteral("-conf"));
            return at < 0 ? QString() : arguments.value(at + 1);
        };
        const auto fileText
            = [](const QString &path) { return QString::fromUtf8(mvtest::fileBytes(path)); };

        qputenv("MV_FAKE_SLEEP_MS", "30000");
        QPointer<EmulatorRun> first = commandsRun(QStringLiteral("first"));
        QVERIFY(first);
        QPointer<EmulatorRun> second = commandsRun(QStringLiteral("second"));
        QVERIFY(second);
        const QString firstFile = commandsFile(first);
        const QString secondFile = commandsFile(second);
        QVERIFY(!firstFile.isEmpty());
        QVERIFY(!secondFile.isEmpty());
        // Both emulators are asleep and still hold their files. With one shared file, the first
        // run would have found the commands of the second.
        QVERIFY(firstFile != secondFile);
        QVERIFY2(fileText(firstFile).contains("echo first 12\n"), qPrintable(fileText(firstFile)));
        QVERIFY2(fileText(secondFile).contains("echo second 12\n"),
                 qPrintable(fileText(secondFile)));

        first->quit(100);
        QVERIFY(waitForEnd(first));
        qputenv("MV_FAKE_SLEEP_MS", "0");
        QPointer<EmulatorRun> third = commandsRun(QStringLiteral("third"));
        QVERIFY(third);
        // The first run has ended, so its file is used again, with the third run's commands in it.
        // The second is still going, and its file has not been touched.
        QCOMPARE(commandsFile(third), firstFile);
        QVERIFY(fileText(firstFile).contains("echo third 12\n"));
        QVERIFY(fileText(secondFile).contains("echo second 12\n"));
        QVERIFY(waitForEnd(third));
    }

    void boxerAndVadiRoutes_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("boxerVersion");
        QTest::addColumn<QStringList>("expected"); // <P>: the game's program
        // The fake emulator only records its arguments, so this file need not exist.
        const QStringList line {"-conf", "/x/y.conf"};
        QTest::newRow("Boxer 0.85 takes the line") << "Boxer"
                                                   << "85" << line;
        QTest::newRow("Boxer 0.90 takes the line") << "Boxer"
                                                   << "90" << line;
        // Versions 85 and 90 take the prepared line; the older 84 and the later 140 both get
        // nothing but the path of the game's program. Being newer therefore does not mean that the
        // line is taken.
        QTest::newRow("later Boxer gets the program") << "Boxer"
                                                      << "140" << QStringList {"<P>"};
        QTest::newRow("Boxer 0.84 gets the program") << "Boxer"
                                                     << "84" << QStringList {"<P>"};
        QTest::newRow("Vadi reads its own file") << "Vadi"
                                                 << "" << QStringList {};
    }

    void boxerAndVadiRoutes()
    {
        QFETCH(QString, variant);
        QFETCH(QString, boxerVersion);
        QFETCH(QStringList, expected);
        App.CurrentDOSbName = core::parseVariant(variant);
        App.PathToBoxer = QStringLiteral(MV_FAKE_EMULATOR);
        App.PathToVadi = QStringLiteral(MV_FAKE_EMULATOR);
        App.BoxerVersion[1] = boxerVersion;
        // The stored folder is in the short form; the argument must be the full path, with exactly
        // one slash before the program's name.
        App.Games[20].PathToGameFldr = QStringLiteral("~/DOS/Game/");
        App.Games[20].GameExefile = QStringLiteral("GAME.EXE");
        CommandLine line = executableForCurrentVariant();
        QVERIFY(line.canStart());
        line.arguments = {"-conf", "/x/y.conf"};
        const Recorded r = runAndRecord([&line] { return startRun(line, 20); });
        QVERIFY(r.ok);
        QCOMPARE(r.args, replaced(expected, "<P>", home() + "/DOS/Game/GAME.EXE"));
    }

    void boxerProgramPaths_data()
    {
        // An empty result means that there is no program to hand over. That happens without a
        // folder, without a program, and for a folder that starts neither with "~/" nor with a
        // slash.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");
        QTest::newRow("home form") << "~/DOS/Game/"
                                   << "GAME.EXE"
                                   << "/home/ann/DOS/Game/GAME.EXE";
        QTest::newRow("full path, no doubled slash") << "/Users/user/DOS/Game/"
                                                     << "GAME.EXE"
                                                     << "/Users/user/DOS/Game/GAME.EXE";
        QTest::newRow("no usable folder") << "DOS/Game"
                                          << "GAME.EXE"
                                          << "";
        QTest::newRow("no folder") << ""
                                   << "GAME.EXE"
                                   << "";
        QTest::newRow("no program") << "~/DOS/Game/"
                                    << ""
                                    << "";
    }

    void boxerProgramPaths()
    {
        QFETCH(QString, folder);
        QFETCH(QString, program);
        QFETCH(QString, expected);
        // The home folder is passed in, so the result does not depend on the user who runs the
        // tests.
        QCOMPARE(boxerProgramPath(folder, program, QStringLiteral("/home/ann")), expected);
    }

    void boxerGameWithoutFolderStartsNothing()
    {
        App.CurrentDOSbName = core::EmulatorVariant::Boxer;
        App.PathToBoxer = QStringLiteral(MV_FAKE_EMULATOR);
        App.BoxerVersion[1] = QStringLiteral("140");
        App.Games[20].PathToGameFldr.clear();
        // The emulator itself could start. It is the program's path, empty without a folder, that
        // makes startRun() give up, with one message and no entry in the registry.
        QVERIFY(!startRun(executableForCurrentVariant(), 20));
        QCOMPARE(m_sink->messages.size(), 1);
        QVERIFY(!Runs::instance().current());
    }
};

// The class is declared in a source file and not in a header, so the code that Qt's moc generates
// for it has to be included here, after the class.
MV_TEST_MAIN(TestRun)
#include "tst_run.moc"
