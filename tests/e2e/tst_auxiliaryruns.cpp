// Auxiliary runs of the real DOSBox, headless: the CD-drive count waits for a key until the
// program's quit path ends it, both lists are taken as built, and a game's settings adapted to
// DOSBox 0.74-3 are all taken.

#include <QSignalSpy>
#include <QTest>

#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/CommandLine.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/PlainDosboxCheck.h"
#include "emulator/RunExecutable.h"
#include "emulator/VersionQuery.h"
#include "platform/ModifierKeys.h"

using core::adaptedSettings;
using core::currentEmulatorFacts;
using core::settingsForConfigFile;

using namespace emulator;

namespace {

// The real DOSBox chosen the way the program chooses it.
void chooseRealDosbox()
{
    // The reset comes first, as it would otherwise undo the choices made after it. The version
    // check comes last, once the emulator it is to look at has been chosen.
    resetAppForTesting();
    App.DosbVersionLatest = 74;
    mvtest::useRealDosbox074();
    checkPlainDosboxVersion();
}

} // namespace

// Each test makes its own temporary folders, chooses the emulator again and reads the outcome from
// two sides: what the emulator process printed, and a file the guest wrote through drive m, which
// is a folder of the host.
class TestAuxiliaryRuns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so a cached
    // version or a process remembered from one run does not reach the next.
    void init()
    {
        clearVersionQueryCacheForTesting();
        platform::setOptionKeyForTesting(false);
        emulator::forgetAllEmulatorProcessesForTesting();
    }

    void cdCountWaitsUntilQuit()
    {
        MV_REQUIRE_DOSBOX();
        chooseRealDosbox();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DOSBox"));
        QTemporaryDir home;
        QTemporaryDir drive;
        CommandLine line = executableForCurrentVariant();
        QVERIFY2(line.canStart(), qPrintable(line.error));
        line.workingDirectory = drive.path();
        // Before the job itself: a drive to leave a trace on, and the drive list written there.
        line.arguments << "-c" << QString("mount m \"%1\"").arg(drive.path()) << "-c"
                       << "mount -cd > m:\\CD.TXT";
        // DOSBox runs its "-c" commands in the order given, and this job ends in a pause and an
        // exit. Added any earlier, it would hold back the mount and the listing above.
        addCdDriveListCommands(line, 0);

        AuxiliaryRun run;
        run.setEnvironment(mvtest::headlessEnvironment(home.path()));
        // The spy is connected before the start, so that even a run that ends at once is counted.
        QSignalSpy finished(&run, &AuxiliaryRun::finished);
        mvtest::RecordingSink sink;
        QVERIFY(run.start(line));
        const QString listing = drive.path() + "/CD.TXT";
        // The redirection can create the file before anything is in it, so the size is polled, not
        // the mere existence. A new QFileInfo is made at each try, so no cached size is read.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(listing).size() > 0, 20000);
        QFile file(listing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("CDROMs found"));

        // The job now waits for a key: DOSBox keeps running until the program quits it.
        QTest::qWait(500);
        // Without the wait above, a run that went straight through to "exit" could still be found
        // running here and pass.
        QVERIFY(run.isRunning());
        // The flag is read only after a refresh, here and after the quit.
        updateRunningEmulatorState();
        QVERIFY(App.DbCurrentlyRunsVar);
        quitEmulators();
        // Checked without polling: quitEmulators must not return before the run has ended. Only
        // the finished signal is given more time below.
        QVERIFY(!run.isRunning());
        updateRunningEmulatorState();
        QVERIFY(!App.DbCurrentlyRunsVar);
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
        const QStringList complaints = mvtest::dosboxComplaints(finished.first().at(2).toString());
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join('\n')));
    }

    // Both lists exactly as the count sheet builds them, but for the key press: "@pause" waits
    // for a key (see above), which a headless run never gets, so it becomes an empty command and
    // the run ends by itself at "exit". The listing is also written to a drive to be read here.
    void listRunsAreTaken_data()
    {
        QTest::addColumn<bool>("midi");
        QTest::addColumn<QString>("listing");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("CD drives")
            << false << QStringLiteral("mount -cd") << QByteArray("CDROMs found: 0");
        QTest::newRow("MIDI devices") << true << QStringLiteral("mixer /listmidi") << QByteArray();
    }
    void listRunsAreTaken()
    {
        QFETCH(bool, midi);
        QFETCH(QString, listing);
        QFETCH(QByteArray, expected);
        MV_REQUIRE_DOSBOX();
        chooseRealDosbox();
        QTemporaryDir home;
        QTemporaryDir drive;
        CommandLine built = executableForCurrentVariant();
        QVERIFY2(built.canStart(), qPrintable(built.error));
        // Counted before the job is added, so that the list can be cut in two here: the program's
        // own arguments before this index, the eight strings of the job from it on.
        const int ownArguments = built.arguments.size();
        if (midi)
            addMidiListCommands(built, 0);
        else
            addCdDriveListCommands(built, 0);
        const QStringList job = built.arguments.mid(ownArguments);
        QCOMPARE(job, (QStringList {"-c", "cls", "-c", listing, "-c", "@pause", "-c", "exit"}));

        CommandLine line = built;
        line.arguments = built.arguments.mid(0, ownArguments);
        line.arguments << "-c" << QString("mount m \"%1\"").arg(drive.path()) << "-c"
                       << listing + " > m:\\LIST.TXT";
        // Only the text of the command is emptied, not its "-c" as well. Were "@pause" simply left
        // out, its "-c" would take the next "-c" as its command and "exit" would no longer be run
        // as one.
        for (const QString &argument : job)
            line.arguments << (argument == "@pause" ? QString() : argument);
        line.workingDirectory = drive.path();

        AuxiliaryRun run;
        run.setEnvironment(mvtest::headlessEnvironment(home.path()));
        QSignalSpy finished(&run, &AuxiliaryRun::finished);
        mvtest::RecordingSink sink;
        QVERIFY(run.start(line));
        // A run that still waits for a key fails here after 30 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
        QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
        // The signal carries exit code, exit status and output, in this order. The status is
        // compared first because the exit code means something only after a normal exit.
        QCOMPARE(finished.first().at(1).value<QProcess::ExitStatus>(), QProcess::NormalExit);
        QCOMPARE(finished.first().at(0).toInt(), 0);
        const QString output = finished.first().at(2).toString();
        const QStringList complaints = mvtest::dosboxComplaints(output);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join('\n')));

        QFile file(drive.path() + "/LIST.TXT");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray listed = file.readAll();
        // An empty expected text is contained in any listing, so such a row is decided by the
        // other checks.
        QVERIFY2(listed.contains(expected), listed.constData());
        // The redirected command's answer goes into the file, not into the process output checked
        // above, so the file is searched for complaints too.
        QVERIFY2(!mvtest::dosboxComplaints(QString::fromLatin1(listed)).size(), listed.constData());
    }

    // Takes foreign values through the adaptation, writes the results into a configuration and has
    // DOSBox read it. A value it refuses shows up as a complaint in its output.
    void adaptedSettingsAreTaken()
    {
        MV_REQUIRE_DOSBOX();
        chooseRealDosbox();
        // Taken after the emulator is chosen, since the adaptation goes by these facts. The
        // comparison below makes sure that they are those of 0.74.
        const EmulatorFacts facts = currentEmulatorFacts();
        QCOMPARE(facts.vv, qint64(74));
        // Values chosen for other emulators.
        GameSlot game;
        game.machinetype = "vga";
        game.SdlOutput = "texture";
        game.Scalertype = "hardware3x";
        game.SndCard = "sb16vibra";
        game.CpuType = "pentium_iii";
        game.MixerRate = 12345;
        game.MixerBuffersize = 600;
        game.MixerPrebuffer = 7;
        game.Joysticktype = "wheel";
        game.MouseSensH = 5000;
        game.PCSpeakerStr = "impulse";
        game.GLShader = "sharp";
        // The chain the configuration writer runs.
        const GameSlot adapted = settingsForConfigFile(
            adaptedSettings(game, facts, QStringLiteral("T:")), facts, GameSlot {});
        // The adaptation works on a copy: the game's own settings keep the foreign value.
        QCOMPARE(game.machinetype, QString("vga"));

        QTemporaryDir dir;
        // The markers are filled by number, not by their place in the text, and each arg call
        // takes the lowest ones left: the first call fills %1 to %4, the three numbers %5 to %7,
        // the next call %8 to %10. So sensitivity, %11, is filled near the end although it stands
        // in the second line. A new value needs the next free number and its arg call at the end
        // of the chain.
        const QString conf
            = QString("[sdl]\noutput=%1\nsensitivity=%11\n[dosbox]\nmachine=%2\n"
                      "[render]\nscaler=%3\n[cpu]\ncputype=%4\n"
                      "[mixer]\nrate=%5\nblocksize=%6\nprebuffer=%7\n[sblaster]\nsbtype=%8\n"
                      "[speaker]\npcspeaker=%12\n[joystick]\njoysticktype=%9\n"
                      "[autoexec]\nmount m \"%10\"\necho ok > m:\\MARK.TXT\nexit\n")
                  .arg(adapted.SdlOutput.toString(), adapted.machinetype.toString(),
                       adapted.Scalertype.toString(), adapted.CpuType.toString())
                  .arg(adapted.MixerRate)
                  .arg(adapted.MixerBuffersize)
                  .arg(adapted.MixerPrebuffer)
                  .arg(adapted.SndCard.toString(), adapted.Joysticktype.toString(), dir.path())
                  .arg(adapted.MouseSensH)
                  .arg(adapted.PCSpeakerStr.toString());
        const mvtest::DosboxRun result = mvtest::runDosboxConf(conf, dir.path());
        QVERIFY(result.finished);
        // The mark is written by the autoexec lines, so it shows that DOSBox got past reading the
        // settings and ran them. Without it, an output free of complaints would prove little.
        QVERIFY(QFileInfo::exists(dir.path() + "/MARK.TXT"));
        const QStringList complaints = mvtest::dosboxComplaints(result.output);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join('\n') + '\n' + conf));
    }
};

MV_TEST_MAIN(TestAuxiliaryRuns)
#include "tst_auxiliaryruns.moc"
