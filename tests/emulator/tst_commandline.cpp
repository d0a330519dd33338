// The executable at the head of every emulator run, the auxiliary jobs' arguments, and auxiliary
// runs started through the fake emulator.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include "EmulatorFixtures.h"
#include "common/RecordingSink.h"
#include "common/RunModeRows.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/CommandLine.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/RunExecutable.h"
#include "emulator/VadiConfigFile.h"
#include "mounting/MountState.h"
#include "platform/FileManager.h"
#include "platform/Sandbox.h"
#include "platform/Sanitizers.h"

using namespace emulator;

namespace {

// The callers pass nested paths without making the folders first, so they rely on writeFile() to
// create them. The owner's execute bit is what makes the file count as a program. Its content is a
// bare interpreter line, because the tests that use it check which path is found and do not start
// it. Returning the path lets a caller create the file and keep the expected name in one
// expression.
QString makeExecutable(const QString &path)
{
    mvtest::writeFile(path, "#!/bin/sh\n");
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// A missing, empty or malformed record gives a null document, and its object() is an empty object.
// A failed read therefore shows up as absent keys in the caller's comparison, not as an error
// here.
QJsonObject readRecord(const QString &path)
{
    return QJsonDocument::fromJson(mvtest::fileBytes(path)).object();
}

} // namespace

// The tests drive the emulator code through the global App and the process environment, and each
// function ending in _data fills the rows for the test of the same name. A failed QVERIFY or
// QCOMPARE returns from the test at once, so a setting that must not leak into the next test is
// best put back by a scope guard.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so a variant,
    // path or selection set by one row is gone in the next. Environment variables, the current
    // folder and the run mode are not reset here. A test that changes one of those has to restore
    // it.
    void init()
    {
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
    }

    // An empty string means something different in each column: in "stored" it is a path that was
    // never set, in "executable" it means a refusal is expected. The rows fix when the inside part
    // is appended: "/A/DOSBox.app" gets "/Contents/MacOS/DOSBox" added, while "/bin/dosbox" with
    // the same inside part stays as it is.
    void executableByVariant_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("stored"); // relative to the test folder; "" = empty
        QTest::addColumn<QString>("inside"); // App.Dosboxisanappstring
        QTest::addColumn<QString>("executable"); // relative to the test folder; "" = cannot start
        QTest::newRow("DOSBox bundle") << "DOSBox"
                                       << "/A/DOSBox.app"
                                       << "/Contents/MacOS/DOSBox"
                                       << "/A/DOSBox.app/Contents/MacOS/DOSBox";
        QTest::newRow("DOSBox executable") << "DOSBox"
                                           << "/bin/dosbox"
                                           << ""
                                           << "/bin/dosbox";
        QTest::newRow("executable whatever the inside part") << "dosbox"
                                                             << "/bin/dosbox"
                                                             << "/Contents/MacOS/DOSBox"
                                                             << "/bin/dosbox";
        QTest::newRow("wrapper")
            << "AppleScriptWrapper"
            << "/A/DOSBoxApp.app"
            << "/Contents/Resources/Files/DOSBox.app/Contents/MacOS/DOSBox"
            << "/A/DOSBoxApp.app/Contents/Resources/Files/DOSBox.app/Contents/MacOS/DOSBox";
        QTest::newRow("DbLv") << "DbLv"
                              << "/A/DOSBoxLOVE.app"
                              << "/Contents/MacOS/dosboxlove"
                              << "/A/DOSBoxLOVE.app/Contents/MacOS/dosboxlove";
        QTest::newRow("DbxApp") << "DbxApp"
                                << "/A/dosbox-x.app"
                                << "/Contents/MacOS/dosbox-x"
                                << "/A/dosbox-x.app/Contents/MacOS/dosbox-x";
        QTest::newRow("Dbx as DbxApp") << "Dbx"
                                       << "/A/dosbox-x.app"
                                       << "/Contents/MacOS/dosbox-x"
                                       << "/A/dosbox-x.app/Contents/MacOS/dosbox-x";
        QTest::newRow("DbxExec ignores the inside part") << "DbxExec"
                                                         << "/bin/dosbox-x"
                                                         << "/Contents/MacOS/x"
                                                         << "/bin/dosbox-x";
        QTest::newRow("Boxer") << "Boxer"
                               << "/A/Boxer.app"
                               << ""
                               << "/A/Boxer.app/Contents/MacOS/Boxer";
        QTest::newRow("DBGL") << "DBGL"
                              << "/A/DBGL.app"
                              << ""
                              << "/A/DBGL.app/Contents/Resources/DOSBox.app/Contents/MacOS/DOSBox";
        QTest::newRow("Staging bundle") << "Staging"
                                        << "/A/DOSBox Staging.app"
                                        << ""
                                        << "/A/DOSBox Staging.app/Contents/MacOS/dosbox";
        QTest::newRow("Staging executable") << "Staging"
                                            << "/bin/dosbox-staging"
                                            << ""
                                            << "/bin/dosbox-staging";
        QTest::newRow("Vadi") << "Vadi"
                              << "/A/DOSBox 0.74_i386/dosbox"
                              << "/x"
                              << "/A/DOSBox 0.74_i386/dosbox";
        QTest::newRow("empty path") << "DOSBox"
                                    << ""
                                    << "/Contents/MacOS/DOSBox"
                                    << "";
        QTest::newRow("missing emulator") << "DOSBox"
                                          << "/gone/DOSBox.app"
                                          << "/Contents/MacOS/DOSBox"
                                          << "";
        QTest::newRow("no variant") << ""
                                    << "/bin/dosbox"
                                    << ""
                                    << "";
    }
    // The whole set of programs is created for each row, so a wrong resolution may still land on a
    // file that exists. That is why the exact program path is compared and not just canStart().
    // "/gone/DOSBox.app" is left out of the set on purpose, as the emulator that is missing.
    void executableByVariant()
    {
        QFETCH(QString, variant);
        QFETCH(QString, stored);
        QFETCH(QString, inside);
        QFETCH(QString, executable);
        QTemporaryDir dir;
        const QString root = dir.path();
        for (const char *file :
             {"/A/DOSBox.app/Contents/MacOS/DOSBox", "/bin/dosbox", "/bin/dosbox-x",
              "/bin/dosbox-staging",
              "/A/DOSBoxApp.app/Contents/Resources/Files/DOSBox.app/Contents/MacOS/DOSBox",
              "/A/DOSBoxLOVE.app/Contents/MacOS/dosboxlove",
              "/A/dosbox-x.app/Contents/MacOS/dosbox-x", "/A/Boxer.app/Contents/MacOS/Boxer",
              "/A/DBGL.app/Contents/Resources/DOSBox.app/Contents/MacOS/DOSBox",
              "/A/DOSBox Staging.app/Contents/MacOS/dosbox", "/A/DOSBox 0.74_i386/dosbox"})
            makeExecutable(root + QLatin1String(file));
        // An unset path has to stay empty. Adding the root to it would name the temporary folder,
        // which exists, and the "empty path" row would then test something else.
        const QString path = stored.isEmpty() ? QString() : root + stored;
        App.CurrentDOSbName = core::parseVariant(variant);
        // The same path goes into all these fields, so a row works whichever of them its variant
        // reads.
        App.PathToDosbox = App.PathToDbLv = App.PathToDbx = App.PathToBoxer = App.PathToDbgl
            = App.PathToStaging = App.PathToVadi = path;
        App.Dosboxisanappstring = inside;
        // The Boxer row leaves the inside part empty, yet expects a program ending in this value.
        App.Boxerappstring = "/Contents/MacOS/Boxer";
        const CommandLine line = executableForCurrentVariant();
        if (executable.isEmpty()) {
            QVERIFY(!line.canStart());
            QCOMPARE(line.error, emulator::CantFindDosbText());
        } else {
            QVERIFY2(line.canStart(), qPrintable(line.error));
            QCOMPARE(line.program, root + executable);
        }
        // DOSBox-X asks for a working folder on its input without it, and never reaches DOS.
        const bool dosboxX = variant.startsWith(QLatin1String("Dbx"));
        // This runs for refused lines too, and those must carry no arguments. The prefix test is
        // case sensitive and covers Dbx, DbxApp and DbxExec. "DbLv" differs in its third letter,
        // so that row expects an empty list.
        QCOMPARE(line.arguments,
                 dosboxX && line.canStart() ? QStringList {"-nopromptfolder"} : QStringList {});
        // The Vadi row puts "/x" into this field before the call, so finding it empty here shows
        // that executableForCurrentVariant() changes App as well as returning a line.
        if (variant == "Vadi")
            QVERIFY(App.Dosboxisanappstring.isEmpty());
    }

    // The program is created below the real QDir::homePath(), since a tilde cannot stand for a
    // temporary folder. The result is compared with the absolute path, so a tilde left unexpanded
    // would fail.
    void homeRelativePathIsExpanded()
    {
        const QString exe = makeExecutable(QDir::homePath() + "/emulators/dosbox");
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = "~/emulators/dosbox";
        QCOMPARE(dosboxCommandLine().program, exe);
    }

    // A stored program's name alone is the program of that name on PATH, never the current
    // folder's file of that name; one PATH does not hold cannot start. The old code took the
    // current folder's file for the check and left the name for the start to look up.
    void storedProgramNameIsFoundOnThePath_data()
    {
        QTest::addColumn<bool>("onPath");
        QTest::addColumn<bool>("inCurrentFolder");
        QTest::newRow("on PATH") << true << false;
        QTest::newRow("on PATH and in the current folder") << true << true;
        QTest::newRow("only in the current folder") << false << true;
    }

    // The three rows separate PATH from the current folder. With a copy in both, the program must
    // be the one in world.bin(). With a copy only in the current folder, the line must not start
    // at all, although a plain file check on "dosbox" would succeed there.
    void storedProgramNameIsFoundOnThePath()
    {
        QFETCH(bool, onPath);
        QFETCH(bool, inCurrentFolder);
        const mvtest::EmulatorWorld world;
        const QString current = world.root() + QStringLiteral("/games");
        const QString onPathsOwn
            = onPath ? makeExecutable(world.bin() + QStringLiteral("/dosbox")) : QString();
        if (inCurrentFolder)
            makeExecutable(current + QStringLiteral("/dosbox"));
        const QString ownFolder = QDir::currentPath();
        // Locals are destroyed in reverse order, so this guard leaves the games folder before the
        // world that holds it goes away. It also runs when a check below fails and returns early,
        // which keeps later tests out of a stale current folder.
        const auto back = qScopeGuard([&ownFolder] { QDir::setCurrent(ownFolder); });
        QVERIFY(QDir().mkpath(current) && QDir::setCurrent(current));
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QStringLiteral("dosbox");
        const CommandLine line = dosboxCommandLine();
        QCOMPARE(line.canStart(), onPath);
        if (onPath)
            QCOMPARE(line.program, onPathsOwn);
    }

    // PathToDosbox is filled for each of these variants, so the refusal must not depend on that
    // field being empty. Programs of these four variants are looked up through
    // executableForCurrentVariant() instead.
    void setAusfuehrenDbServesItsOwnVariantsOnly()
    {
        for (core::EmulatorVariant other :
             {core::EmulatorVariant::Staging, core::EmulatorVariant::Boxer,
              core::EmulatorVariant::DBGL, core::EmulatorVariant::Vadi}) {
            App.CurrentDOSbName = other;
            App.PathToDosbox = "/usr/bin/dosbox";
            QVERIFY(!dosboxCommandLine().canStart());
        }
    }

    // The "once" row starts with "HELP" in capitals and must come out unchanged. A help command
    // already on the line is therefore recognised whatever its case, and no second one is added.
    void helpCommand_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("help") << false << QStringList {} << QStringList {"-c", "help"};
        QTest::newRow("help /all") << true << QStringList {} << QStringList {"-c", "help /all"};
        QTest::newRow("once") << false << QStringList {"-c", "HELP"} << QStringList {"-c", "HELP"};
    }
    // The line is built by hand, so no emulator has to exist: addHelpCommands() works on the
    // arguments alone. DosbHelpAllVar is what turns "help" into "help /all".
    void helpCommand()
    {
        QFETCH(bool, all);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        App.DosbHelpAllVar = all;
        CommandLine line;
        line.program = "/opt/Help/dosbox"; // "help" in the emulator's own path does not count
        line.arguments = before;
        addHelpCommands(line, 0);
        QCOMPARE(line.arguments, after);
    }

    // Each DOS command becomes its own "-c" pair, and the order matters: the screen is cleared,
    // the answer is printed, the pause keeps it readable, and only then does exit close the
    // emulator. The CD job also returns its commands without the "-c", so four commands give four
    // entries there and eight arguments on the line.
    void countAndMidiCommands()
    {
        CommandLine line;
        line.program = "/usr/bin/dosbox";
        const QStringList count = addCdDriveListCommands(line, 0);
        QCOMPARE(line.arguments,
                 (QStringList {"-c", "cls", "-c", "mount -cd", "-c", "@pause", "-c", "exit"}));
        QCOMPARE(count, (QStringList {"cls", "mount -cd", "@pause", "exit"}));
        CommandLine midi;
        midi.program = "/usr/bin/dosbox-staging";
        addMidiListCommands(midi, 0);
        QCOMPARE(
            midi.arguments,
            (QStringList {"-c", "cls", "-c", "mixer /listmidi", "-c", "@pause", "-c", "exit"}));
        QVERIFY(!midi.arguments.contains("-conf"));
    }

    void vadiJobsGoIntoItsConfiguration()
    {
        // The Vadi build reads its job from its own configuration file, written from the
        // standard profile.
        QVERIFY(QDir().mkpath(vadiConfigFolder()));
        // Twenty games make both slot 0, which the job is written from, and slot 17, which is
        // selected, valid indexes.
        App.Games.resize(20);
        App.CurrentDOSbName = core::parseVariant(u"vadi");
        // Each check removes the file after reading it, so the next one passes only if its own
        // call wrote the file again. Commands are compared as whole lines: a line "help /all"
        // would not count as "help". The title line must name DOSGame1, which is expected for slot
        // 0 and shows that the selected slot 17 was not used.
        const auto jobWritten = [](const QString &command) {
            const QString conf = QString::fromUtf8(mvtest::fileBytesOrMissing(vadiConfigFile()));
            QFile::remove(vadiConfigFile());
            return conf.split(QLatin1Char('\n')).contains(command)
                && conf.startsWith(QStringLiteral("#Morvalinth (Game title): DOSGame1\n"));
        };
        // The job is written from the slot given, whatever is selected; the selection stays.
        App.CurrentSelGame = 17;
        App.csg = 17;
        CommandLine line;
        line.program = "/x/dosbox";
        // The returned list is empty and the line gets no arguments, because for this variant the
        // job travels in the configuration file. Adding "-c" pairs as well would break the check
        // on line.arguments below.
        QVERIFY(addHelpCommands(line, 0).isEmpty());
        QVERIFY(jobWritten("help"));
        QVERIFY(addCdDriveListCommands(line, 0).isEmpty());
        QVERIFY(jobWritten("mount -cd"));
        QVERIFY(addMidiListCommands(line, 0).isEmpty());
        QVERIFY(jobWritten("mixer /listmidi"));
        QVERIFY(line.arguments.isEmpty());
        QCOMPARE(App.CurrentSelGame, qint64(17));
        QCOMPARE(App.csg, qint64(17));
    }

    // Here the fake emulator is really started, so the test covers the written configuration file
    // as well as the arguments that the child received.
    void runAnotherGameVadiKeepsTheSelection()
    {
        QTemporaryDir dir;
        const QString record = dir.path() + "/record.json";
        // The child takes over the environment when it starts, so this has to be set before
        // runUnlistedProgramInVadi() is called.
        qputenv("MV_FAKE_RECORD", record.toLocal8Bit());
        const QString vadi = dir.path() + "/DOSBox_i386/dosbox";
        QDir().mkpath(dir.path() + "/DOSBox_i386");
        QVERIFY(QFile::copy(MV_FAKE_EMULATOR, vadi));
        App.CurrentDOSbName = core::EmulatorVariant::Vadi;
        App.PathToVadi = vadi;
        // The two selection values differ, so copying one into the other would be noticed. Slot 20
        // needs the list of 21 games made below.
        App.CurrentSelGame = 20;
        App.csg = 3;
        QVERIFY(QDir().mkpath(vadiConfigFolder()));
        App.Games.resize(21);
        runUnlistedProgramInVadi();
        QVERIFY(QFileInfo::exists(vadiConfigFile()));
        // The selection is neither moved nor put back.
        QCOMPARE(App.CurrentSelGame, qint64(20));
        QCOMPARE(App.csg, qint64(3));
        // The program runs on its own after the call returns, so the record appears some time
        // later and has to be waited for. The empty argument list shows that nothing was passed on
        // the command line.
        QTRY_VERIFY(QFileInfo::exists(record));
        QVERIFY(readRecord(record).value("args").toArray().isEmpty());
        qunsetenv("MV_FAKE_RECORD");
    }

    void vadiThatCannotStartIsReported_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("executable");
        // No program at the path at all.
        QTest::newRow("missing program") << QByteArray() << false;
        // The program is there, but what it needs to run is missing, so only the start fails.
        QTest::newRow("missing interpreter") << QByteArray("#!/nonexistent/interpreter\n") << true;
    }

    // The two rows fail at different points. Without a file, there is no program to be found. With
    // the script, a file with its execute bit is there, but the system cannot run it because its
    // interpreter does not exist.
    void vadiThatCannotStartIsReported()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, executable);
        QTemporaryDir dir;
        const QString vadi = dir.path() + "/dosbox";
        if (executable) {
            QFile file(vadi);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            // The file is closed before the start so that its content is on disk, and so that no
            // open write handle makes the start fail for a reason other than the missing
            // interpreter.
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        App.CurrentDOSbName = core::EmulatorVariant::Vadi;
        App.PathToVadi = vadi;
        mvtest::RecordingSink sink;
        QVERIFY(!startVadi());
        // Exactly one message is allowed, so a failure noticed at one point must not be reported
        // again at another. The failed process must not stay in the list of running emulators
        // either.
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(sink.messages.first().startsWith(emulator::CantFindDosbText()));
        QVERIFY(!emulator::isAnyEmulatorRunning());
    }

    // The Vadi build started as it is: what it prints is read by nobody, so none of it may pile
    // up in the program's memory however much it prints; an end on an error is told.
    void vadiThatPrintsAndFailsIsBoundedAndTold()
    {
        QTemporaryDir dir;
        const QString vadi = dir.filePath("dosbox");
        QVERIFY(QFile::copy(QStringLiteral(MV_FAKE_EMULATOR), vadi));
        const QString flood = dir.filePath("flood");
        QFile big(flood);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Growing the file this way gives 160 MiB of zero bytes without writing them out. If the
        // output were kept, the peak would grow by at least that much, far beyond the 64 MiB
        // allowed below.
        QVERIFY(big.resize(qint64(160) << 20));
        big.close();
        App.CurrentDOSbName = core::EmulatorVariant::Vadi;
        App.PathToVadi = vadi;
        qputenv("MV_FAKE_PRINT", QFile::encodeName(flood));
        qputenv("MV_FAKE_EXIT", "3");
        const auto back = qScopeGuard([] {
            qunsetenv("MV_FAKE_PRINT");
            qunsetenv("MV_FAKE_EXIT");
        });
        // VmHWM is the highest resident memory the process has had, in kB, and it does not fall
        // when memory is freed, so even a short pile-up is seen. From "VmHWM:   51234 kB" the six
        // characters of the label are dropped, the rest is trimmed, and the first word gives
        // 51234. Where the file cannot be read, the result is 0.
        const auto peakKb = [] {
            QFile status(QStringLiteral("/proc/self/status"));
            if (!status.open(QIODevice::ReadOnly))
                return qint64(0);
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmHWM:"))
                    return line.mid(6).trimmed().split(' ').first().toLongLong();
            }
            return qint64(0);
        };
        const qint64 before = peakKb();
        mvtest::RecordingSink sink;
        QVERIFY(startVadi());
        // All the output has to pass through before the emulator can end, hence the longer limit
        // of 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!emulator::isAnyEmulatorRunning(), 30000);
#ifndef MV_ADDRESS_SANITIZER
        // The address sanitizer keeps freed memory aside for a while (its quarantine): there the
        // peak counts every buffer read and let go, and says nothing of what piled up.
        QVERIFY2(peakKb() - before < 64 * 1024,
                 qPrintable(QStringLiteral("%1 kB more").arg(peakKb() - before)));
#else
        Q_UNUSED(before);
#endif
        QTRY_VERIFY(!sink.messages.filter(QStringLiteral("exit status 3")).isEmpty());
    }

    // In every mode a run can be held in: with the kernel's ruleset the child restricts itself
    // by the ruleset's descriptor after the fork, which must still be open then.
    void auxiliaryRunGetsItsArgumentList_data()
    {
        QTest::addColumn<std::optional<platform::SandboxMode>>("mode");
        QTest::newRow("the best mode offered") << std::optional<platform::SandboxMode>();
        QTest::newRow("the kernel's ruleset")
            << std::optional(platform::SandboxMode::KernelRuleset);
    }

    void auxiliaryRunGetsItsArgumentList()
    {
        QFETCH(std::optional<platform::SandboxMode>, mode);
        if (mode && !platform::sandboxAvailable())
            QSKIP("the computer offers no such sandbox");
        mvtest::holdRunsIn(mode);
        const auto bestAgain = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        mvtest::RecordingSink sink;
        QTemporaryDir dir;
        const QString record = dir.path() + "/record.json";
        AuxiliaryRun run;
        // The variables go to this run alone and start from the system environment, so the test's
        // own environment stays as it was and needs no clean-up.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MV_FAKE_RECORD", record);
        env.insert("MV_FAKE_OUTPUT", "listed");
        env.insert("MV_FAKE_EXIT", "3");
        run.setEnvironment(env);
        QSignalSpy finished(&run, &AuxiliaryRun::finished);
        CommandLine line;
        line.program = MV_FAKE_EMULATOR;
        line.workingDirectory = dir.path();
        // In a namespace of its own the run can only be in a folder it is given.
        line.ownDriveLines << "mount c \"" + dir.path() + "\"";
        addCdDriveListCommands(line, 0);
        // The last argument holds a variable, backquotes, an ampersand and quotes. If a shell
        // stood anywhere between start() and the emulator, it would expand or split them, and the
        // recorded list would no longer equal line.arguments.
        line.arguments << "-c"
                       << "echo $HOME; `id` & \"quoted\"";
        QVERIFY(run.start(line));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(0).toInt(), 3);
        QVERIFY(finished.first().at(2).toString().contains("listed"));
        const QJsonObject recorded = readRecord(record);
        QStringList args;
        for (const QJsonValue &v : recorded.value("args").toArray())
            args << v.toString();
        QCOMPARE(args, line.arguments);
        // Both paths are resolved first, because a temporary folder may be reached through a
        // symbolic link while the child reports the real one.
        QCOMPARE(QFileInfo(recorded.value("cwd").toString()).canonicalFilePath(),
                 QFileInfo(dir.path()).canonicalFilePath());
        // No word of the sandbox; the end is told with what the emulator printed.
        QCOMPARE(sink.messages, QStringList {"DOSBox has ended with exit status 3.\nlisted"});
    }

    // A small job's emulator (the CD count, the MIDI list, the date test, DOSBox's help) shows
    // its answer on its own screen: one that crashed, was killed or stopped on an error of its
    // own showed none, and the user was told nothing at all. In every mode the end is told with
    // the emulator's last lines; a good end and the program's own quit are not.
    void auxiliaryRunThatEndsBadlyIsTold_data()
    {
        mvtest::addRunModeColumn();
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("told");
        // Each entry holds a row name, the script after its interpreter line, and the message
        // expected, where an empty one means that nothing may be told. Some rows differ only in
        // their text: an ABORT entry in the emulator's log format counts as its own error, while
        // "no ABORT: here" before the same signal counts as a crash. With exit status 0, only the
        // printed "Exit to error" separates a failure from a good end.
        const QList<std::tuple<const char *, QByteArray, QString>> ends = {
            {"crashed", "echo 'last words'\nkill -SEGV $$\n",
             "DOSBox ended unexpectedly (it crashed).\nlast words"},
            {"aborted", "kill -ABRT $$\n", "DOSBox ended unexpectedly (it crashed)."},
            // Staging 0.80.1's own words where it cannot open its window, then its abort.
            {"aborted by Staging on its own error",
             "echo '0       0x55a6c3e90965 dosbox(+0x79965) [0x55a6c3e90965]'\n"
             "echo '2027-01-02 10:06:01.211 | ABORT: Could not initialize video: OpenGL support "
             "is either not configured in SDL'\nkill -ABRT $$\n",
             "DOSBox stopped on an error of its own.\n0       0x55a6c3e90965 dosbox(+0x79965) "
             "[0x55a6c3e90965]\n2027-01-02 10:06:01.211 | ABORT: Could not initialize video: "
             "OpenGL support is either not configured in SDL"},
            {"a crash after a line of ABORT inside another",
             "echo 'MIXER: no ABORT: here'\nkill -ABRT $$\n",
             "DOSBox ended unexpectedly (it crashed).\nMIXER: no ABORT: here"},
            {"killed as by the memory's guard", "kill -KILL $$\n",
             "DOSBox was ended from outside by the signal SIGKILL."},
            {"error exit",
             "echo 'Exit to error: Could not initialize video: No available video device'\n"
             "exit 1\n",
             "DOSBox has ended with exit status 1.\nExit to error: Could not initialize video: "
             "No available video device"},
            {"error with status 0", "echo 'Exit to error: Can'\\''t init SDL'\nexit 0\n",
             "DOSBox stopped on an error of its own and did not run.\nExit to error: Can't init "
             "SDL"},
            {"good end", "echo 'CDROMs found: 0'\nexit 0\n", ""},
            {"quit by the program", "exec sleep 60\n", ""},
        };
        // The nine ends are repeated for each run mode, so the wording may not depend on how the
        // run was held.
        mvtest::forEveryRunMode([&ends](const mvtest::RunModeRow &row) {
            for (const auto &[endName, script, told] : ends)
                row.add(endName) << script << told;
        });
    }

    void auxiliaryRunThatEndsBadlyIsTold()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(QByteArray, script);
        QFETCH(QString, told);
        MV_REQUIRE_RUN_MODE(mode);
        mvtest::holdRunsIn(mode);
        const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        QTemporaryDir dir;
        const QString emulator = dir.filePath("dosbox");
        QVERIFY(mvtest::writeFile(emulator, "#!/bin/sh\n" + script, true));
        mvtest::RecordingSink sink;
        AuxiliaryRun run;
        QSignalSpy finished(&run, &AuxiliaryRun::finished);
        CommandLine line;
        line.program = emulator;
        line.workingDirectory = dir.path();
        addCdDriveListCommands(line, 0);
        QVERIFY(run.start(line));
        // Only the "quit by the program" row begins this way. Its exec replaces the shell with
        // sleep, so the quit reaches the process that is waiting and leaves no child behind. The
        // short wait after the process is running gives the shell time to make that change.
        if (script.startsWith("exec sleep")) {
            QTRY_VERIFY(run.process() && run.process()->state() == QProcess::Running);
            QTest::qWait(200);
            QVERIFY(emulator::quitAllEmulators(2000));
        }
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        // The notice that no sandbox holds the runs comes once, with the first run.
        sink.messages.removeIf([](const QString &message) {
            return message.startsWith(QLatin1String("No sandbox holds the runs"));
        });
        QCOMPARE(sink.messages, told.isEmpty() ? QStringList() : QStringList {told});
        // The temporary home of a run must be gone after each kind of end, including a crash or a
        // kill, where the emulator could not tidy up anything.
        QCOMPARE(mvtest::runHomesLeft(), QStringList());
    }

    // A small job's emulator that printed one endless line before it failed: the message is a
    // few lines a window can show at once.
    void auxiliaryRunThatFloodsAndFailsIsToldInAFewLines()
    {
        QTemporaryDir dir;
        const QString emulator = dir.filePath("dosbox");
        QVERIFY(mvtest::writeFile(
            emulator, "#!/bin/sh\nhead -c 3000000 /dev/zero | tr '\\0' x\nexit 1\n", true));
        mvtest::RecordingSink sink;
        AuxiliaryRun run;
        QSignalSpy finished(&run, &AuxiliaryRun::finished);
        CommandLine line;
        line.program = emulator;
        line.workingDirectory = dir.path();
        addMidiListCommands(line, 0);
        QVERIFY(run.start(line));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        // The messages are filtered because a notice about the sandbox may also be in the list.
        const QStringList told = sink.messages.filter(u"exit status 1");
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().size() < 8000, qPrintable(QString::number(told.first().size())));
        QVERIFY(told.first().endsWith(u"xxxx"));
    }

    // One that printed more than is kept before it stopped on an error of its own: the error
    // is at the end, and the message is told with it, not with the flood before it.
    void auxiliaryRunThatFloodsBeforeItsErrorIsToldTheError()
    {
        QTemporaryDir dir;
        const QString emulator = dir.filePath("dosbox");
        QVERIFY(mvtest::writeFile(emulator,
                                  "#!/bin/sh\nyes 'Press a key' | head -c 3000000\n"
                                  "echo 'Exit to error: Could not open the sound card'\nexit 0\n",
                                  true));
        mvtest::RecordingSink sink;
        AuxiliaryRun run;
        QSignalSpy finished(&run, &AuxiliaryRun::finished);
        CommandLine line;
        line.program = emulator;
        line.workingDirectory = dir.path();
        addMidiListCommands(line, 0);
        QVERIFY(run.start(line));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        // The job's answer is read from the beginning of what was printed.
        QVERIFY(finished.first().at(2).toString().startsWith(u"Press a key\n"));
        sink.messages.removeIf([](const QString &message) {
            return message.startsWith(QLatin1String("No sandbox holds the runs"));
        });
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY2(sink.messages.first().startsWith(
                     u"DOSBox stopped on an error of its own and did not run.\n"),
                 qPrintable(sink.messages.first().left(200)));
        QVERIFY2(sink.messages.first().endsWith(u"Press a key\nExit to error: Could not open "
                                                u"the sound card"),
                 qPrintable(sink.messages.first().right(200)));
    }

    // The line is already marked as unable to start when the CD commands are added, and that must
    // not hide its error. start() then has to refuse it, report it once and register no process.
    void auxiliaryRunThatCannotStartIsReported()
    {
        mvtest::RecordingSink sink;
        AuxiliaryRun run;
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = "/nonexistent/dosbox";
        CommandLine line = executableForCurrentVariant();
        addCdDriveListCommands(line, 0);
        QVERIFY(!run.start(line));
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(sink.messages.first().startsWith(emulator::CantFindDosbText()));
        QVERIFY(!emulator::isAnyEmulatorRunning());
    }

    // One AuxiliaryRun is started twice. The second start makes process() return a new object, but
    // the first must stay alive and keep running, since the test still reads its state through the
    // old pointer. Both count as running emulators, so quitAllEmulators() ends them long before
    // their 60 seconds are over.
    void runStillGoingIsKeptWhenTheNextStarts()
    {
        AuxiliaryRun run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MV_FAKE_SLEEP_MS", "60000");
        run.setEnvironment(env);
        CommandLine line;
        line.program = MV_FAKE_EMULATOR;
        QVERIFY(run.start(line));
        QTRY_VERIFY(run.process() && run.process()->state() == QProcess::Running);
        QProcess *first = run.process();
        QVERIFY(run.start(line));
        QTRY_COMPARE(emulator::runningEmulatorProcesses().size(), 2);
        QVERIFY(first != run.process());
        QCOMPARE(first->state(), QProcess::Running);
        QTRY_COMPARE(run.process()->state(), QProcess::Running);
        QVERIFY(emulator::quitAllEmulators(2000));
        QVERIFY(!emulator::isAnyEmulatorRunning());
    }

    void openInFileManager()
    {
        QTemporaryDir dir;
        QStringList revealed;
        // The handler takes the place of the real file manager, so no window opens, and returning
        // true reports the path as shown. It refers to the local list, which is why it is cleared
        // at the end of the test.
        platform::setRevealHandlerForTesting([&revealed](const QString &path) {
            revealed << path;
            return true;
        });
        mvtest::RecordingSink sink;
        const QString staging = makeExecutable(dir.path() + "/dosbox-staging");
        App.CurrentDOSbName = core::EmulatorVariant::Staging;
        App.PathToStaging = staging;
        showEmulatorInFileManager();
        App.CurrentDOSbName = core::EmulatorVariant::DbxExec;
        // Nothing exists at this path, so the list of revealed paths must still hold only the
        // Staging program.
        App.PathToDbx = dir.path() + "/gone";
        showEmulatorInFileManager();
        QCOMPARE(revealed, QStringList {staging});

        const QString locked = makeExecutable(dir.path() + "/dosbox");
        // Without the read bit the file exists but cannot be read. It must be reported instead of
        // revealed. The counts below cover the whole test, so a single message also means that the
        // missing program before it was passed over in silence.
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        App.CurrentDOSbName = core::parseVariant(u"Unknown");
        App.PathToDosbox = locked;
        showEmulatorInFileManager();
        if (!QFileInfo(locked).isReadable()) { // root reads everything
            QCOMPARE(sink.messages.size(), 1);
            QCOMPARE(revealed.size(), 1);
        }
        platform::setRevealHandlerForTesting({});
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated meta-object code has
// to be included here as well, or the test would not link.
MV_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
