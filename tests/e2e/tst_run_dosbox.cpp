// The runs as the real DOSBox 0.74-3 takes them: a program that is not listed, plain DOSBox with
// its "-c" commands, more commands than DOSBox runs from its command line, and a listed game with
// its configuration file. Each run is judged by what the guest wrote and by DOSBox's own output.

#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RecordingSink.h"
#include "common/RunModeRows.h"
#include "common/RunWaits.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/NumericVersion.h"
#include "data/Defaults.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/Launcher.h"
#include "emulator/NonListedRun.h"
#include "emulator/PlainRun.h"
#include "emulator/RunCommands.h"
#include "emulator/RunGame.h"
#include "emulator/SandboxTexts.h"
#include "emulator/VersionReaders.h"
#include "mounting/BaseDriveC.h"
#include "mounting/GuardTexts.h"
#include "mounting/MountState.h"
#include "platform/Sandbox.h"

using namespace emulator;

using mvtest::dosFileText;
using mvtest::readDosFile;
using mvtest::waitForEnd;
using mvtest::writeFile;

namespace {

// A real DOSBox start and exit takes longer than the fake emulator's.
constexpr int kDosboxRunMs = 30000;

} // namespace

// The real emulator of `variant` chosen (TestRunDosbox::chooseEmulator); the test skipped where
// that fork is not there.
#define CHOOSE_REAL_EMULATOR(variant)                                                              \
    do {                                                                                           \
        if ((variant) != core::EmulatorVariant::DOSBox)                                            \
            MV_REQUIRE_FORK((variant) == core::EmulatorVariant::Staging ? mvtest::Fork::Staging    \
                                                                        : mvtest::Fork::DosboxX);  \
        chooseEmulator(variant);                                                                   \
    } while (false)

class TestRunDosbox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    std::unique_ptr<ConsoleWindowOwner> m_console;

    QString consoleText() const
    {
        ConsoleWindow *w = m_console->window();
        auto *text = w ? w->findChild<QPlainTextEdit *>(QStringLiteral("EditField1")) : nullptr;
        return text ? text->toPlainText() : QString();
    }

    // The run ended by itself and well, DOSBox took everything it was given, and the console
    // holds the end.
    void verifyGoodEnd(EmulatorRun *run)
    {
        QVERIFY(run);
        QVERIFY2(waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        QVERIFY2(run->endedWell(), qPrintable(run->output()));
        QVERIFY2(mvtest::dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
        QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join('\n')));
        QVERIFY2(consoleText().contains(QStringLiteral("exit status 0")),
                 qPrintable(consoleText()));
    }

    // The folder `relative` of the home, made, as the base drive C the plain runs include.
    static QString includeBaseDriveC(const QString &relative)
    {
        const QString base = QDir::homePath() + u'/' + relative;
        QDir().mkpath(base);
        App.Games[0].DrivesMntType[1] = 1;
        App.Games[0].Drivepathes[1] = base;
        App.IncludeCinPlainDOSbox = true;
        mounting::updateBaseDriveCName();
        return base;
    }

    // The real emulator of `variant` chosen: plain DOSBox 0.74-3 (as each test starts), the
    // DOSBox-X executable or Staging.
    static void chooseEmulator(core::EmulatorVariant variant)
    {
        if (variant == core::EmulatorVariant::DOSBox)
            return;
        const bool staging = variant == core::EmulatorVariant::Staging;
        App.CurrentDOSbName = variant;
        if (staging) {
            App.PathToStaging = mvtest::realFork(mvtest::Fork::Staging);
            App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/dosbox");
            checkStaging();
        } else {
            App.DosbMbStr = core::BuildTag::DosboxX;
            App.PathToDbx = mvtest::realFork(mvtest::Fork::DosboxX);
        }
    }

    // A plain run of the emulator chosen, held in `mode`, with the user's settings files (below
    // the home, with their lines) in place, gone again after it: DOS writes the emulator's
    // `setting` ("section name") in effect into drive C, which is `value`; `output` is what the
    // run told. The caller checks QTest::currentTestFailed().
    void plainRunWithSettings(platform::SandboxMode mode,
                              const QList<std::pair<QString, QByteArray>> &settings,
                              const QString &setting, QString &value, QString &output,
                              const QStringList &commands = {})
    {
        mvtest::holdRunsIn(mode);
        const QString base = includeBaseDriveC(QStringLiteral("Settings"));
        QFile::remove(base + QStringLiteral("/SETTING.TXT"));
        QStringList files;
        const auto noSettings = qScopeGuard([&files] {
            for (const QString &file : files)
                QFile::remove(file);
        });
        for (const auto &[file, lines] : settings) {
            files << QDir::homePath() + u'/' + file;
            QVERIFY(writeFile(files.last(), lines));
        }
        CommandLine line = plainDosboxCommandLine();
        addCommand(line, QStringLiteral("config -get %1> C:\\SETTING.TXT").arg(setting));
        for (const QString &command : commands)
            addCommand(line, command);
        addCommand(line, QStringLiteral("exit"));
        QPointer<EmulatorRun> run = startRun(line, 0);
        QVERIFY(run);
        QVERIFY2(waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        output = run->output();
        value = readDosFile(base, QStringLiteral("SETTING.TXT")).trimmed();
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        m_console = std::make_unique<ConsoleWindowOwner>();
    }

    void cleanupTestCase() { m_console.reset(); }

    void init()
    {
        MV_REQUIRE_DOSBOX();
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        Runs::instance().clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(mvtest::useRealDosboxWithDataFolder(m_dir->filePath(QStringLiteral("support")),
                                                    QStringLiteral("Conf it's $dir")));
        App.CurrentSelList = core::LeftBarList::UsersGames;
        App.Games.resize(30);
        App.NumberOfGames = 20;
        data::applyStandardSettings(0);
        data::applyStandardSettings(20);
        App.Games[0].KbdLayoutlistindex = 0;
        App.Games[20].GameTitle = QStringLiteral("Keen");
        App.Games[20].ProfilShortname = QStringLiteral("Keen");
        App.AddTerminalLayer[0] = true;
        App.CloseConsoleWndw = false;
        // The old sink goes first: it puts back the one it replaced when it is destroyed.
        m_sink.reset();
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    void cleanup()
    {
        mvtest::quitRunningEmulators();
        mvtest::holdRunsIn(std::nullopt);
        if (ConsoleWindow *w = m_console->window())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Runs::instance().clear();
        m_sink.reset();
    }

    void nonListedBatchProgram_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain folder") << "DOS/GAME";
        QTest::newRow("blank, quote and $") << "My DOS/Game it's $HOME";
        QTest::newRow("letters of other languages, ; and `") << "Spiele für DOS; `x`";
        // The same folder as a Mac names it, its "ü" decomposed: DOSBox takes the path's bytes
        // as they stand, as it takes its twin's.
        QTest::newRow("decomposed letters, ; and `")
            << QStringLiteral("Spiele für DOS; `x`").normalized(QString::NormalizationForm_D);
    }

    void nonListedBatchProgram()
    {
        QFETCH(QString, folder);
        const QString full = QDir::homePath() + QLatin1Char('/') + folder;
        QVERIFY(writeFile(full + QStringLiteral("/RUN.BAT"),
                          "@echo off\r\necho %1 %2> C:\\MARKER.TXT\r\nexit\r\n"));
        App.Games[0].PathToGameFldr = QStringLiteral("~/") + folder + QLatin1Char('/');
        App.Games[0].GameExefile = QStringLiteral("RUN.BAT");
        App.Games[0].GameParamsText[0] = QStringLiteral("hello 100%");
        App.Games[0].machinetype = QStringLiteral("vga");
        App.Games[0].frameskip = 2;

        EmulatorRun *run = runUnlistedProgram();
        verifyGoodEnd(run);
        QCOMPARE(readDosFile(full, QStringLiteral("MARKER.TXT")).trimmed(),
                 QStringLiteral("hello 100%"));
    }

    // The stored program, unpacked again in other letter case: DOSBox runs it by the short
    // name of the file the folder holds, on the road of a listed game and of the standard
    // profile's program alike. "Run Me Now.bat" typed as it stood was no command.
    void programStoredInOtherLetterCase_data()
    {
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("stored");
        for (const qint64 slot : {qint64(0), qint64(20)}) {
            const char *road = slot == 0 ? "standard profile" : "listed game";
            QTest::addRow("%s, long name", road)
                << slot << QStringLiteral("RUN ME NOW.BAT") << QStringLiteral("Run Me Now.bat");
            QTest::addRow("%s, DOS name", road)
                << slot << QStringLiteral("run.bat") << QStringLiteral("RUN.BAT");
        }
    }
    void programStoredInOtherLetterCase()
    {
        QFETCH(qint64, slot);
        QFETCH(QString, onDisk);
        QFETCH(QString, stored);
        const QString folder = QDir::homePath() + QStringLiteral("/Unpacked");
        QDir(folder).removeRecursively();
        QVERIFY(writeFile(folder + QLatin1Char('/') + onDisk,
                          "@echo off\r\necho RAN> C:\\MARKER.TXT\r\nexit\r\n"));
        GameSlot &game = App.Games[std::size_t(slot)];
        game.PathToGameFldr = QStringLiteral("~/Unpacked/");
        game.GameExefile = stored;
        QPointer<EmulatorRun> run;
        if (slot == 0) {
            run = runUnlistedProgram();
        } else {
            game.DrivesMntType[1] = 1;
            game.Mntnumber = 0;
            App.CurrentSelGame = slot;
            run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        }
        verifyGoodEnd(run);
        QCOMPARE(readDosFile(folder, QStringLiteral("MARKER.TXT")).trimmed(),
                 QStringLiteral("RAN"));
        QDir(folder).removeRecursively();
    }

    void plainDosboxCommands()
    {
        App.Games[0].machinetype = QStringLiteral("svga_s3");
        App.Games[0].frameskip = 3;
        App.Games[0].KbdLayoutlistindex = 2;
        const QString base = includeBaseDriveC(QStringLiteral("Base C it's $x"));
        QVERIFY(!App.BaseDrivecName.isEmpty());

        // As the runs of opened folders do: their own commands behind the plain command line.
        CommandLine line = plainDosboxCommandLine();
        addCommand(line, QStringLiteral("config -get render frameskip> C:\\MARKER.TXT"));
        addCommand(line, QStringLiteral("exit"));
        QVERIFY(line.arguments.contains(QStringLiteral("-machine")));
        EmulatorRun *run = startRun(line, 0);
        verifyGoodEnd(run);
        QCOMPARE(readDosFile(base, QStringLiteral("MARKER.TXT")).trimmed(), QStringLiteral("3"));
    }

    void moreCommandsThanTheCommandLineTakes()
    {
        const QString base = includeBaseDriveC(QStringLiteral("Many"));

        CommandLine line = plainDosboxCommandLine();
        for (int i = 1; i <= 12; ++i)
            addCommand(line, QStringLiteral("echo %1>> C:\\COUNT.TXT").arg(i));
        addCommand(line, QStringLiteral("exit"));
        QVERIFY(dosCommands(line).size() > 11);
        EmulatorRun *run = startRun(line, 0);
        verifyGoodEnd(run);
        const QStringList counted = readDosFile(base, QStringLiteral("COUNT.TXT"))
                                        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(counted.size(), 12);
        QCOMPARE(counted.last().trimmed(), QStringLiteral("12"));
    }

    // The language file the user chose lies anywhere in the home: a plain run held in either mode
    // is given it (DOSBox 0.74-3 stops at once on one it cannot open). Once it is gone the run
    // goes on in English, and the user is told so before it starts, as a game's run tells it.
    void plainRunReadsTheLanguageFile_data() { mvtest::addHoldingModeRows(); }

    void plainRunReadsTheLanguageFile()
    {
        QFETCH(platform::SandboxMode, mode);
        MV_REQUIRE_RUN_MODE(mode);
        mvtest::holdRunsIn(mode);
        const QString file = QDir::homePath() + QStringLiteral("/Languages/GERMAN.LNG");
        QVERIFY(writeFile(file, ":SHELL_CMD_ECHO_ON\nECHO ist an.\n.\n"));
        App.UseLanguageFile = true;
        App.PathToLang = file;
        CommandLine line = plainDosboxCommandLine();
        QVERIFY(line.arguments.contains(file));
        addCommand(line, QStringLiteral("exit"));
        verifyGoodEnd(startRun(line, 0));

        QVERIFY(QFile::remove(file));
        QStringList problems;
        line = plainDosboxCommandLine(&problems);
        QVERIFY(!line.arguments.contains(file));
        QCOMPARE(problems, QStringList {core::languageFileGoneText(file)});
    }

    // The base drive C of plain runs lies on a stick that is gone: the run starts at DOSBox's own
    // prompt as it would, the sandbox makes nothing at that place, and the user is told which
    // folder is gone, where DOS alone would say that drive C does not exist.
    void plainRunWithoutAGoneBaseDriveC_data() { mvtest::addHoldingModeRows(); }

    void plainRunWithoutAGoneBaseDriveC()
    {
        QFETCH(platform::SandboxMode, mode);
        MV_REQUIRE_RUN_MODE(mode);
        mvtest::holdRunsIn(mode);
        const QString base = includeBaseDriveC(QStringLiteral("Stick/Base C"));
        QVERIFY(!App.BaseDrivecName.isEmpty());
        QVERIFY(QDir(QDir::homePath() + QStringLiteral("/Stick")).removeRecursively());
        QStringList problems;
        CommandLine line = plainDosboxCommandLine(&problems);
        QCOMPARE(problems, QStringList {mounting::missingFolderText(QStringLiteral("C"), base)});
        addCommand(line, QStringLiteral("exit"));
        verifyGoodEnd(startRun(line, 0));
        QVERIFY(!QFileInfo::exists(QDir::homePath() + QStringLiteral("/Stick")));
    }

    // The base drive C of plain runs on DOSBox Staging keeps its changes in an overlay folder on
    // a stick that is gone: Staging would write them into the base folder itself where no
    // sandbox holds it read only. The drive is left out whole, the run starts at Staging's own
    // prompt, and the user is told which folder is gone.
    void plainRunWithoutAGoneOverlay_data() { mvtest::addRunModeRows(); }

    void plainRunWithoutAGoneOverlay()
    {
        QFETCH(platform::SandboxMode, mode);
        MV_REQUIRE_RUN_MODE(mode);
        MV_REQUIRE_FORK(mvtest::Fork::Staging);
        mvtest::holdRunsIn(mode);
        App.CurrentDOSbName = core::EmulatorVariant::Staging;
        App.PathToStaging = mvtest::realFork(mvtest::Fork::Staging);
        App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/dosbox");
        checkStaging();
        // The build's year, as its bundle tells it: Staging takes overlay drives since 2021.
        App.dbCreationdate = QStringLiteral("2022");
        core::updateNumericVersion();
        const QString base = includeBaseDriveC(QStringLiteral("Base C"));
        const QString overlay = QDir::homePath() + QStringLiteral("/Stick/Changes");
        App.Games[0].DrivesOverlay[1] = overlay;
        QStringList problems;
        CommandLine line = plainDosboxCommandLine(&problems);
        QCOMPARE(problems, QStringList {mounting::missingFolderText(QStringLiteral("C"), overlay)});
        addCommand(line, QStringLiteral("echo changed> C:\\CHANGED.TXT"));
        addCommand(line, QStringLiteral("exit"));
        EmulatorRun *run = startRun(line, 0);
        QVERIFY(run);
        QVERIFY2(waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        QVERIFY2(run->endedWell(), qPrintable(run->output()));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("/CHANGED.TXT")));
        QVERIFY(!QFileInfo::exists(QDir::homePath() + QStringLiteral("/Stick")));
    }

    // More commands than DOSBox runs from its command line go into a file of their own, given
    // with the user's own settings: a run held in either mode reads those settings too, and is
    // given the files they name.
    void moreCommandsKeepTheUserSettings_data() { mvtest::addHoldingModeRows(); }

    void moreCommandsKeepTheUserSettings()
    {
        QFETCH(platform::SandboxMode, mode);
        MV_REQUIRE_RUN_MODE(mode);
        mvtest::holdRunsIn(mode);
        const QString base = includeBaseDriveC(QStringLiteral("Many"));
        const QString language = QDir::homePath() + QStringLiteral("/Languages/OWN.LNG");
        QVERIFY(writeFile(language, ":SHELL_CMD_ECHO_ON\nECHO ist an.\n.\n"));
        const QString settings = QDir::homePath() + QStringLiteral("/.dosbox/dosbox-0.74-3.conf");
        QVERIFY(writeFile(settings,
                          "[render]\nframeskip=7\n[dosbox]\nlanguage=" + language.toUtf8() + '\n'));
        const auto noSettings = qScopeGuard([&] { QFile::remove(settings); });

        CommandLine line = plainDosboxCommandLine();
        for (int i = 1; i <= 11; ++i)
            addCommand(line, QStringLiteral("echo %1>> C:\\COUNT.TXT").arg(i));
        addCommand(line, QStringLiteral("config -get render frameskip> C:\\MARKER.TXT"));
        addCommand(line, QStringLiteral("exit"));
        QVERIFY(dosCommands(line).size() > 11);
        verifyGoodEnd(startRun(line, 0));
        QCOMPARE(readDosFile(base, QStringLiteral("MARKER.TXT")).trimmed(), QStringLiteral("7"));
    }

    // The user's own settings name where the emulator writes its captures and the key map it
    // saves (Ctrl+F1), beside the settings file as the emulator itself writes them: a plain run,
    // held in either mode or in none, is handed the user's key map and told those places, and
    // what it wrote there is in the user's places after the run, not gone with the run's home.
    void plainRunWritesWhereTheUserSettingsSay_data()
    {
        mvtest::addRunModeColumn();
        QTest::addColumn<core::EmulatorVariant>("variant");
        QTest::addColumn<QString>("file"); // below the home
        mvtest::forEveryRunMode([](const mvtest::RunModeRow &row) {
            row.addModeLast("DOSBox 0.74-3")
                << core::EmulatorVariant::DOSBox << QStringLiteral(".dosbox/dosbox-0.74-3.conf");
            row.addModeLast("DOSBox-X") << core::EmulatorVariant::DbxExec
                                        << QStringLiteral(".config/dosbox-x/dosbox-x.conf");
            row.addModeLast("Staging") << core::EmulatorVariant::Staging
                                       << QStringLiteral(".config/dosbox/dosbox-staging.conf");
        });
    }

    void plainRunWritesWhereTheUserSettingsSay()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(core::EmulatorVariant, variant);
        QFETCH(QString, file);
        MV_REQUIRE_RUN_MODE(mode);
        CHOOSE_REAL_EMULATOR(variant);
        mvtest::holdRunsIn(mode);
        const QString base = includeBaseDriveC(QStringLiteral("Outputs"));
        QFile::remove(base + QStringLiteral("/MAP.TXT"));
        QFile::remove(base + QStringLiteral("/CAPS.TXT"));
        const QString settings = QDir::homePath() + u'/' + file;
        const QString own = QFileInfo(settings).path();
        const QString mapper = own + QStringLiteral("/keys.map");
        const QString folder = own + QStringLiteral("/capture");
        const auto noSettings = qScopeGuard([&] {
            QFile::remove(settings);
            QFile::remove(mapper);
            QDir(folder).removeRecursively();
        });
        QVERIFY(writeFile(settings, "[sdl]\nmapperfile=keys.map\n[dosbox]\ncaptures=capture\n"));
        const QByteArray mine = "hand_shutdown \"key 292 mod1\"\n";
        QVERIFY(writeFile(mapper, mine));
        CommandLine line = plainDosboxCommandLine();
        addCommand(line, QStringLiteral("config -get sdl mapperfile> C:\\MAP.TXT"));
        addCommand(line, QStringLiteral("config -get dosbox captures> C:\\CAPS.TXT"));
        QPointer<EmulatorRun> run = startRun(line, 0);
        QVERIFY(run);
        QTRY_VERIFY_WITH_TIMEOUT(
            !readDosFile(base, QStringLiteral("CAPS.TXT")).isEmpty() || run->hasEnded(), 15000);
        QVERIFY2(run->isRunning(), qPrintable(run->output()));
        // Where the emulator was told to write, as the test finds it: in the run's home, which
        // the namespace names otherwise, or (in none) the user's place itself.
        const QString home = mvtest::runHomesLeft().value(0);
        const auto onComputer = [&home](const QString &told) {
            const qsizetype outputs = told.indexOf(QLatin1String("/.outputs/"));
            return outputs < 0 ? told : home + told.mid(outputs);
        };
        const QString map = onComputer(readDosFile(base, QStringLiteral("MAP.TXT")).trimmed());
        const QString caps = onComputer(readDosFile(base, QStringLiteral("CAPS.TXT")).trimmed());
        QVERIFY2(QDir::isAbsolutePath(map) && QDir::isAbsolutePath(caps),
                 qPrintable(map + u' ' + caps));
        QCOMPARE(mvtest::fileBytes(map), mine);
        // The emulator's Ctrl+F1 save and a screenshot, as it writes them.
        const QByteArray saved = "hand_shutdown \"key 293 mod1\"\n";
        QVERIFY(writeFile(map, saved));
        QVERIFY(QDir().mkpath(caps));
        QVERIFY(writeFile(caps + QStringLiteral("/dosbox_000.png"), "picture"));
        run->quit(3000);
        QVERIFY(waitForEnd(run, 10000));
        QCOMPARE(mvtest::fileBytes(mapper), saved);
        QCOMPARE(mvtest::fileBytes(folder + QStringLiteral("/dosbox_000.png")),
                 QByteArray("picture"));
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }

    // DOSBox-X's own settings name a log file, which it writes from its start on: a plain run,
    // held in either mode or in none, writes it there, and the file not yet there is no file
    // gone to tell.
    void plainRunWritesTheLogTheUserSettingsName_data() { mvtest::addRunModeRows(); }

    void plainRunWritesTheLogTheUserSettingsName()
    {
        QFETCH(platform::SandboxMode, mode);
        MV_REQUIRE_RUN_MODE(mode);
        CHOOSE_REAL_EMULATOR(core::EmulatorVariant::DbxExec);
        mvtest::holdRunsIn(mode);
        const QString settings
            = QDir::homePath() + QStringLiteral("/.config/dosbox-x/dosbox-x.conf");
        const QString log = QDir::homePath() + QStringLiteral("/Logs/dosbox-x.log");
        QVERIFY(QDir().mkpath(QFileInfo(log).path()));
        QFile::remove(log);
        QVERIFY(writeFile(settings, "[log]\nlogfile=~/Logs/dosbox-x.log\n"));
        const auto noSettings = qScopeGuard([&] { QFile::remove(settings); });
        CommandLine line = plainDosboxCommandLine();
        addCommand(line, QStringLiteral("exit"));
        QPointer<EmulatorRun> run = startRun(line, 0);
        QVERIFY(run);
        QVERIFY2(waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        const QString gone = emulator::missingSettingFileText(QStringLiteral("logfile"), log);
        QVERIFY2(!run->output().contains(gone), qPrintable(run->output()));
        QVERIFY2(mvtest::fileBytes(log).contains("DOSBox-X version"), qPrintable(run->output()));
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }

    // DOSBox-X's printer puts its pages into the folder its settings name (docpath): a plain run,
    // held in either mode or in none, leaves the page it printed there.
    void plainRunPrintsIntoTheFolderTheUserSettingsName_data() { mvtest::addRunModeRows(); }

    void plainRunPrintsIntoTheFolderTheUserSettingsName()
    {
        QFETCH(platform::SandboxMode, mode);
        MV_REQUIRE_RUN_MODE(mode);
        MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        chooseEmulator(core::EmulatorVariant::DbxExec);
        mvtest::holdRunsIn(mode);
        const QString settings
            = QDir::homePath() + QStringLiteral("/.config/dosbox-x/dosbox-x.conf");
        const QString pages = QDir::homePath() + QStringLiteral("/Printed");
        QVERIFY(QDir(pages).removeRecursively() && QDir().mkpath(pages));
        // The page goes out once the printer has waited a moment for more; the run ends later.
        QVERIFY(writeFile(settings,
                          "[printer]\nprintoutput=ps\ntimeout=200\ndocpath=~/Printed\n"
                          "[parallel]\nparallel1=printer\n"));
        const auto noSettings = qScopeGuard([&] { QFile::remove(settings); });
        CommandLine line = plainDosboxCommandLine();
        line.arguments << QStringLiteral("-time-limit") << QStringLiteral("3");
        addCommand(line, QStringLiteral("echo PAGE > LPT1"));
        QPointer<EmulatorRun> run = startRun(line, 0);
        QVERIFY(run);
        QVERIFY2(waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        QVERIFY2(mvtest::fileBytes(pages + QStringLiteral("/page1.ps")).startsWith("%!PS"),
                 qPrintable(QDir(pages).entryList(QDir::Files).join(u' ') + u'\n' + run->output()));
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }

    // A port of DOSBox-X's "file" mode writes what DOS sends it into the file its settings name
    // (its option quoted whole where the name holds a blank, the setting in quotes, the name from
    // the home folder, a parallel port's device or file appended to, a double quote in the name):
    // a plain run, held in either mode or in none, leaves it there.
    void plainRunWritesThePortFilesTheUserSettingsName_data()
    {
        mvtest::addRunModeColumn();
        QTest::addColumn<QByteArray>("serial"); // "@" stands for the home folder's path
        QTest::addColumn<QByteArray>("parallel");
        QTest::addColumn<QString>("printed"); // the parallel port's file in ~/Printer
        const struct
        {
            const char *row;
            const char *serial;
            const char *parallel;
            const char *printed = "lpt1.txt";
        } forms[] = {
            {"quoted option", "file \"file:@/Port files/com1.txt\"",
             "file file:@/Printer/lpt1.txt"},
            {"from the home folder", "file \"file:~/Port files/com1.txt\"",
             "file file:~/Printer/lpt1.txt"},
            {"quoted settings", "'file \"file:~/Port files/com1.txt\"'",
             "\"file append:~/Printer/lpt1.txt\""},
            {"device", "file \"file:@/Port files/com1.txt\"",
             "file file:~/Printer/other.txt dev:@/Printer/lpt1.txt"},
            {"quote in the name", "file \"file:@/Port files/com1.txt\"",
             "file file:~/Printer/lpt\"1.txt", "lpt\"1.txt"},
        };
        mvtest::forEveryRunMode([&forms](const mvtest::RunModeRow &row) {
            for (const auto &form : forms)
                row.add(form.row) << QByteArray(form.serial) << QByteArray(form.parallel)
                                  << QString::fromUtf8(form.printed);
        });
    }

    void plainRunWritesThePortFilesTheUserSettingsName()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(QByteArray, serial);
        QFETCH(QByteArray, parallel);
        QFETCH(QString, printed);
        MV_REQUIRE_RUN_MODE(mode);
        MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        chooseEmulator(core::EmulatorVariant::DbxExec);
        mvtest::holdRunsIn(mode);
        const QString settings
            = QDir::homePath() + QStringLiteral("/.config/dosbox-x/dosbox-x.conf");
        const QString ports = QDir::homePath() + QStringLiteral("/Port files");
        const QString printer = QDir::homePath() + QStringLiteral("/Printer");
        for (const QString &folder : {ports, printer})
            QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        // The serial port's file is there already, the parallel port's not yet.
        QVERIFY(writeFile(ports + QStringLiteral("/com1.txt"), "earlier\n"));
        const QByteArray home = QDir::homePath().toUtf8();
        QVERIFY(writeFile(settings,
                          "[serial]\nserial1=" + serial.replace('@', home)
                              + "\n[parallel]\nparallel1=" + parallel.replace('@', home) + "\n"));
        const auto noSettings = qScopeGuard([&] { QFile::remove(settings); });
        CommandLine line = plainDosboxCommandLine();
        addCommand(line, QStringLiteral("echo SERIAL > COM1"));
        addCommand(line, QStringLiteral("echo PARALLEL > LPT1"));
        addCommand(line, QStringLiteral("exit"));
        QPointer<EmulatorRun> run = startRun(line, 0);
        QVERIFY(run);
        QVERIFY2(waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        QVERIFY2(mvtest::fileBytes(ports + QStringLiteral("/com1.txt")).startsWith("SERIAL"),
                 qPrintable(run->output()));
        QVERIFY2(mvtest::fileBytes(printer + u'/' + printed).startsWith("PARALLEL"),
                 qPrintable(run->output()));
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }

    // A null modem the user's settings name, the setting quoted whole, reaches its server: the
    // run, held in either mode or in none, keeps the network.
    void plainRunReachesTheNullModemsServer_data()
    {
        mvtest::addRunModeColumn();
        QTest::addColumn<QByteArray>("setting"); // "@" stands for the server's port
        mvtest::forEveryRunMode([](const mvtest::RunModeRow &row) {
            row.add("single quotes") << QByteArray("'nullmodem server:127.0.0.1 port:@'");
            row.add("double quotes") << QByteArray("\"nullmodem server:127.0.0.1 port:@ \"");
        });
    }

    void plainRunReachesTheNullModemsServer()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(QByteArray, setting);
        MV_REQUIRE_RUN_MODE(mode);
        MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        chooseEmulator(core::EmulatorVariant::DbxExec);
        mvtest::holdRunsIn(mode);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString settings
            = QDir::homePath() + QStringLiteral("/.config/dosbox-x/dosbox-x.conf");
        QVERIFY(writeFile(settings,
                          "[serial]\nserial1="
                              + setting.replace('@', QByteArray::number(server.serverPort()))
                              + "\n"));
        const auto noSettings = qScopeGuard([&] { QFile::remove(settings); });
        CommandLine line = plainDosboxCommandLine();
        addCommand(line, QStringLiteral("echo MODEM > COM1"));
        addCommand(line, QStringLiteral("exit"));
        QPointer<EmulatorRun> run = startRun(line, 0);
        QVERIFY(run);
        QVERIFY2(waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        QVERIFY2(server.hasPendingConnections() || server.waitForNewConnection(1000),
                 qPrintable(run->output()));
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }

    // DOSBox-X's TiMidity device plays through the TiMidity server at the address its MIDI
    // configuration names: the run, held in either mode or in none, keeps the network.
    void plainRunReachesTheTimidityServer_data() { mvtest::addRunModeRows(); }

    void plainRunReachesTheTimidityServer()
    {
        QFETCH(platform::SandboxMode, mode);
        MV_REQUIRE_RUN_MODE(mode);
        MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        chooseEmulator(core::EmulatorVariant::DbxExec);
        mvtest::holdRunsIn(mode);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // The emulator waits for the server's greeting: a connection closed at once lets it go
        // on without TiMidity.
        bool reached = false;
        connect(&server, &QTcpServer::newConnection, &server, [&server, &reached] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                reached = true;
                socket->abort();
                socket->deleteLater();
            }
        });
        const QString settings
            = QDir::homePath() + QStringLiteral("/.config/dosbox-x/dosbox-x.conf");
        QVERIFY(writeFile(settings,
                          "[midi]\nmpu401=intelligent\nmididevice=timidity\n"
                          "midiconfig=127.0.0.1:"
                              + QByteArray::number(server.serverPort()) + "\n"));
        const auto noSettings = qScopeGuard([&] { QFile::remove(settings); });
        CommandLine line = plainDosboxCommandLine();
        addCommand(line, QStringLiteral("exit"));
        QPointer<EmulatorRun> run = startRun(line, 0);
        QVERIFY(run);
        QVERIFY2(waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        QVERIFY2(reached, qPrintable(run->output()));
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }

    // A plain run of DOSBox-X or Staging reads the user's own settings of that emulator, where
    // the emulator started bare reads them, held in either mode: a setting of theirs is in
    // effect, and a file they name that is gone is told before the emulator's own lines.
    void plainForkRunReadsTheUserSettings_data()
    {
        mvtest::addRunModeColumn();
        QTest::addColumn<core::EmulatorVariant>("variant");
        QTest::addColumn<QString>("file"); // below the home
        QTest::addColumn<QString>("named"); // the section and the setting naming a file
        mvtest::forEveryHoldingMode([](const mvtest::RunModeRow &row) {
            row.addModeLast("DOSBox-X") << core::EmulatorVariant::DbxExec
                                        << QStringLiteral(".config/dosbox-x/dosbox-x.conf")
                                        << QStringLiteral("midi/fluid.soundfont");
            row.addModeLast("DOSBox-X of its version's file")
                << core::EmulatorVariant::DbxExec
                << QStringLiteral(".config/dosbox-x/dosbox-x-2023.03.31.conf")
                << QStringLiteral("midi/fluid.soundfont");
            row.addModeLast("Staging") << core::EmulatorVariant::Staging
                                       << QStringLiteral(".config/dosbox/dosbox-staging.conf")
                                       << QStringLiteral("fluidsynth/soundfont");
            // Where its own settings folder is not there, Staging reads its file of ~/.dosbox.
            row.addModeLast("Staging of ~/.dosbox")
                << core::EmulatorVariant::Staging << QStringLiteral(".dosbox/dosbox-staging.conf")
                << QStringLiteral("fluidsynth/soundfont");
        });
    }

    void plainForkRunReadsTheUserSettings()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(core::EmulatorVariant, variant);
        QFETCH(QString, file);
        QFETCH(QString, named);
        MV_REQUIRE_RUN_MODE(mode);
        CHOOSE_REAL_EMULATOR(variant);
        if (file.startsWith(QLatin1String(".dosbox/")))
            QVERIFY(QDir(QDir::homePath() + QStringLiteral("/.config/dosbox")).removeRecursively());
        const QString gone = QDir::homePath() + QStringLiteral("/Stick/gm.sf2");
        QVERIFY(!QFileInfo::exists(gone));
        const QString section = named.section(u'/', 0, 0);
        const QString setting = named.section(u'/', 1);
        QString value;
        QString output;
        plainRunWithSettings(mode,
                             {{file,
                               QStringLiteral("[dos]\nver=5.1\n[%1]\n%2=%3\n")
                                   .arg(section, setting, gone)
                                   .toUtf8()}},
                             QStringLiteral("dos ver"), value, output);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(value, QStringLiteral("5.1"));
        QVERIFY2(output.contains(emulator::missingSettingFileText(setting, gone)),
                 qPrintable(output));
    }

    // DOSBox-X takes its SoundFont's name as written, "~" a folder like any other: a name from
    // "~" of a file the home folder does not hold is no file of the home's told gone, and the run
    // reads the name as the user wrote it.
    void plainDosboxXRunTakesTheSoundFontAsWritten_data() { mvtest::addRunModeRows(); }

    void plainDosboxXRunTakesTheSoundFontAsWritten()
    {
        QFETCH(platform::SandboxMode, mode);
        MV_REQUIRE_RUN_MODE(mode);
        MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        chooseEmulator(core::EmulatorVariant::DbxExec);
        const QString home = QDir::homePath() + QStringLiteral("/Stick/gm.sf2");
        QVERIFY(!QFileInfo::exists(home));
        QString value;
        QString output;
        plainRunWithSettings(mode,
                             {{QStringLiteral(".config/dosbox-x/dosbox-x.conf"),
                               "[midi]\nmididevice=fluidsynth\nfluid.soundfont=~/Stick/gm.sf2\n"}},
                             QStringLiteral("midi fluid.soundfont"), value, output);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(value, QStringLiteral("~/Stick/gm.sf2"));
        QVERIFY2(!output.contains(
                     emulator::missingSettingFileText(QStringLiteral("fluid.soundfont"), home)),
                 qPrintable(output));
    }

    // DOSBox-X reads its SoundFonts and the folder of its printer's fonts from the folder it is
    // started in, the home folder for a plain run; held, the run starts in a folder of its own,
    // and its copy of the user's settings names them in full, as the files the run is given.
    void plainDosboxXRunNamesStartFolderPlacesInFull_data()
    {
        mvtest::addRunModeColumn();
        QTest::addColumn<QString>("setting"); // the section and the setting
        QTest::addColumn<bool>("folder"); // whether the place is a folder
        QTest::addColumn<QString>("before"); // the section's lines before the setting
        mvtest::forEveryRunMode([](const mvtest::RunModeRow &row) {
            row.addModeLast("SoundFont")
                << QStringLiteral("midi/fluid.soundfont") << false << QString();
            row.addModeLast("printer's fonts")
                << QStringLiteral("printer/fontpath") << true << QString();
            row.addModeLast("own synthesiser's SoundFont")
                << QStringLiteral("midi/midiconfig") << false
                << QStringLiteral("mididevice=synth\n");
        });
    }

    void plainDosboxXRunNamesStartFolderPlacesInFull()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(QString, setting);
        QFETCH(bool, folder);
        QFETCH(QString, before);
        MV_REQUIRE_RUN_MODE(mode);
        MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        chooseEmulator(core::EmulatorVariant::DbxExec);
        const QString name = folder ? QStringLiteral("Printer Fonts") : QStringLiteral("gm.sf2");
        const QString place = QDir::homePath() + u'/' + name;
        const auto gone = qScopeGuard([&place] {
            QFile::remove(place);
            QDir(place).removeRecursively();
        });
        QVERIFY(folder ? QDir().mkpath(place) : mvtest::writeFile(place, "font"));
        const QString section = setting.section(u'/', 0, 0);
        const QString key = setting.section(u'/', 1);
        QString value;
        QString output;
        plainRunWithSettings(
            mode,
            {{QStringLiteral(".config/dosbox-x/dosbox-x.conf"),
              QStringLiteral("[%1]\n%2%3=%4\n").arg(section, before, key, name).toUtf8()}},
            section + u' ' + key, value, output);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(value, place);
    }

    // DOSBox Staging 0.80 takes its language setting for a language's name and opens its own
    // translations alone: a language file the user's settings name on a stick that is not there
    // is not told gone, for the run would not read it were it there.
    void plainStagingRunTellsNoLanguageFileGone_data() { mvtest::addRunModeRows(); }

    void plainStagingRunTellsNoLanguageFileGone()
    {
        QFETCH(platform::SandboxMode, mode);
        MV_REQUIRE_RUN_MODE(mode);
        MV_REQUIRE_FORK(mvtest::Fork::Staging);
        chooseEmulator(core::EmulatorVariant::Staging);
        const QString gone = QDir::homePath() + QStringLiteral("/Stick/de.lng");
        QVERIFY(!QFileInfo::exists(gone));
        QString value;
        QString output;
        plainRunWithSettings(mode,
                             {{QStringLiteral(".config/dosbox/dosbox-staging.conf"),
                               "[dosbox]\nlanguage=" + gone.toUtf8() + "\n[dos]\nver=5.1\n"}},
                             QStringLiteral("dos ver"), value, output);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(value, QStringLiteral("5.1"));
        QVERIFY2(
            !output.contains(emulator::missingSettingFileText(QStringLiteral("language"), gone)),
            qPrintable(output));
    }

    // Every family takes a serial port's mode in small letters alone: one in capitals is refused
    // and the port is a dummy one, so a run whose settings name a null modem or a modem so keeps
    // no network of the computer's.
    void plainRunKeepsNoNetworkForAPortModeInCapitals_data()
    {
        QTest::addColumn<core::EmulatorVariant>("variant");
        QTest::addColumn<QString>("file"); // the user's settings, below the home folder
        QTest::addColumn<QString>("port");
        QTest::newRow("DOSBox 0.74-3")
            << core::EmulatorVariant::DOSBox << QStringLiteral(".dosbox/dosbox-0.74-3.conf")
            << QStringLiteral("NULLMODEM port:5000");
        QTest::newRow("DOSBox-X") << core::EmulatorVariant::DbxExec
                                  << QStringLiteral(".config/dosbox-x/dosbox-x.conf")
                                  << QStringLiteral("Nullmodem port:5000");
        QTest::newRow("DOSBox Staging") << core::EmulatorVariant::Staging
                                        << QStringLiteral(".config/dosbox/dosbox-staging.conf")
                                        << QStringLiteral("MODEM listenport:5000");
    }

    void plainRunKeepsNoNetworkForAPortModeInCapitals()
    {
        QFETCH(core::EmulatorVariant, variant);
        QFETCH(QString, file);
        QFETCH(QString, port);
        MV_REQUIRE_RUN_MODE(platform::SandboxMode::Namespace);
        CHOOSE_REAL_EMULATOR(variant);
        QString value;
        QString output;
        plainRunWithSettings(platform::SandboxMode::Namespace,
                             {{file, "[serial]\nserial1=" + port.toUtf8() + "\n"}},
                             QStringLiteral("serial serial1"), value, output);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(value, QStringLiteral("dummy"));
        QVERIFY2(!output.contains(emulator::sharedNetworkText()), qPrintable(output));
    }

    // An OSS MIDI device chosen as the MIDI device's configuration is in the run's file system
    // (held, the run's /dev has only the devices it uses), also by the link in /dev it is chosen
    // by: DOSBox opens it and plays through it. Only where this computer has such a device.
    void plainRunPlaysThroughTheOssMidiDeviceChosen_data()
    {
        QTest::addColumn<platform::SandboxMode>("mode");
        QTest::addColumn<bool>("link");
        for (const auto &[name, mode] : mvtest::everyRunMode()) {
            if (mode == platform::SandboxMode::None)
                continue;
            QTest::addRow("the device, %s", name) << mode << false;
            QTest::addRow("a link to it, %s", name) << mode << true;
        }
    }

    void plainRunPlaysThroughTheOssMidiDeviceChosen()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(bool, link);
        MV_REQUIRE_RUN_MODE(mode);
        const QString device = mvtest::ossMidiDeviceHere(link);
        if (device.isEmpty())
            QSKIP("this computer has no OSS MIDI device named so");
        QString value;
        QString output;
        plainRunWithSettings(
            mode,
            {{QStringLiteral(".dosbox/dosbox-0.74-3.conf"),
              "[midi]\nmpu401=intelligent\nmididevice=oss\nmidiconfig=" + device.toUtf8() + '\n'}},
            QStringLiteral("midi midiconfig"), value, output);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(value, device);
        QVERIFY2(output.contains(QStringLiteral("MIDI:Opened device:oss")), qPrintable(output));
    }

    // DOSBox Staging looks for a SoundFont given by a relative name as named from the folder it
    // is started in (the home folder for a plain run), then in the SoundFont folders of its
    // user's data folder, of the system's and of its own settings folder, by the name and by the
    // name with ".sf2" after it; never beside its settings file. The run plays the SoundFont the
    // user's Staging finds, and none it would not.
    void plainStagingRunFindsTheSoundFontWhereStagingLooks_data()
    {
        QTest::addColumn<platform::SandboxMode>("mode");
        QTest::addColumn<QString>("place"); // below the home folder
        QTest::addColumn<QString>("name"); // the setting's value
        QTest::addColumn<bool>("played");
        const struct
        {
            const char *row;
            const char *place;
            const char *name;
            bool played;
        } cases[] = {
            {"the data folder's SoundFonts", ".local/share/soundfonts/Tim.sf2", "Tim.sf2", true},
            {"Staging's own in the data folder", ".local/share/dosbox/soundfonts/Tim.sf2",
             "Tim.sf2", true},
            {"by the name without its ending", ".local/share/sounds/sf2/Tim.sf2", "Tim", true},
            {"in a folder of the SoundFonts", ".local/share/soundfonts/GM/Tim.sf2", "GM/Tim.sf2",
             true},
            {"the settings folder's SoundFonts", ".config/dosbox/soundfonts/Tim.sf2", "Tim.sf2",
             true},
            {"the start folder", "Tim.sf2", "Tim.sf2", true},
            {"beside the settings file", ".config/dosbox/Tim.sf2", "Tim.sf2", false},
        };
        for (const auto &[name, mode] : mvtest::everyRunMode()) {
            for (const auto &c : cases)
                QTest::addRow("%s, %s", c.row, name) << mode << c.place << c.name << c.played;
        }
    }

    void plainStagingRunFindsTheSoundFontWhereStagingLooks()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(QString, place);
        QFETCH(QString, name);
        QFETCH(bool, played);
        MV_REQUIRE_RUN_MODE(mode);
        MV_REQUIRE_FORK(mvtest::Fork::Staging);
        const QString font = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
        if (!QFileInfo::exists(font))
            QSKIP("no SoundFont of Debian's here (fluid-soundfont-gs or timgm6mb-soundfont)");
        chooseEmulator(core::EmulatorVariant::Staging);
        const QString file = QDir::homePath() + u'/' + place;
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(QFile::copy(font, file));
        const auto gone = qScopeGuard([&file] { QFile::remove(file); });
        QString value;
        QString output;
        plainRunWithSettings(mode,
                             {{QStringLiteral(".config/dosbox/dosbox-staging.conf"),
                               "[midi]\nmididevice=fluidsynth\n[fluidsynth]\nsoundfont="
                                   + name.toUtf8() + "\n[dos]\nver=5.1\n"}},
                             QStringLiteral("dos ver"), value, output);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(value, QStringLiteral("5.1"));
        QVERIFY2(output.contains(QStringLiteral("Using SoundFont")) == played, qPrintable(output));
        if (played)
            QVERIFY2(output.contains(QStringLiteral("Using SoundFont '%1'").arg(file)),
                     qPrintable(output));
    }

    // A setting counts in its own section alone, the last of it, and sections go on after
    // [autoexec]: the run keeps the computer's network for a serial port the emulator so opens,
    // and none for one it does not.
    void plainRunKeepsTheNetworkOfThePortThatCounts_data()
    {
        QTest::addColumn<core::EmulatorVariant>("variant");
        QTest::addColumn<QString>("file"); // the user's settings, below the home folder
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("port"); // as the emulator has it
        const QString plain = QStringLiteral(".dosbox/dosbox-0.74-3.conf");
        const QString dosboxX = QStringLiteral(".config/dosbox-x/dosbox-x.conf");
        const QString staging = QStringLiteral(".config/dosbox/dosbox-staging.conf");
        const QString dummy = QStringLiteral("dummy");
        const QString nullModem = QStringLiteral("nullmodem port:5000");
        QTest::newRow("set twice, on 0.74-3")
            << core::EmulatorVariant::DOSBox << plain
            << QStringLiteral("[serial]\nserial1=nullmodem port:5000\nserial1=dummy") << dummy;
        QTest::newRow("outside its section, on DOSBox-X")
            << core::EmulatorVariant::DbxExec << dosboxX
            << QStringLiteral("[dos]\nserial1=nullmodem port:5000") << dummy;
        QTest::newRow("set again in a section given twice, on Staging")
            << core::EmulatorVariant::Staging << staging
            << QStringLiteral("[serial]\nserial1=modem listenport:5000\n[sdl]\n[SERIAL]\n"
                              "serial1=dummy")
            << dummy;
        QTest::newRow("after [autoexec], on 0.74-3")
            << core::EmulatorVariant::DOSBox << plain
            << QStringLiteral("[autoexec]\n[serial]\nserial1=nullmodem port:5000") << nullModem;
        QTest::newRow("after [autoexec], on DOSBox-X")
            << core::EmulatorVariant::DbxExec << dosboxX
            << QStringLiteral("[autoexec]\n[Serial]\nserial1=nullmodem port:5000") << nullModem;
    }

    void plainRunKeepsTheNetworkOfThePortThatCounts()
    {
        QFETCH(core::EmulatorVariant, variant);
        QFETCH(QString, file);
        QFETCH(QString, settings);
        QFETCH(QString, port);
        MV_REQUIRE_RUN_MODE(platform::SandboxMode::Namespace);
        CHOOSE_REAL_EMULATOR(variant);
        QString value;
        QString output;
        plainRunWithSettings(platform::SandboxMode::Namespace, {{file, settings.toUtf8() + "\n"}},
                             QStringLiteral("serial serial1"), value, output);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(value, port);
        QVERIFY2(output.contains(emulator::sharedNetworkText()) == (port != QLatin1String("dummy")),
                 qPrintable(output));
    }

    // A port's file the run writes lies in a folder of the run's own, inside the program's data
    // folder: where that folder's path holds a double quote and the file's name a blank, DOSBox-X
    // is told the file from "~", its home, and writes what DOS sends the port into it.
    void plainDosboxXRunWritesAPortsFileThroughAQuotedPath_data() { mvtest::addHoldingModeRows(); }

    void plainDosboxXRunWritesAPortsFileThroughAQuotedPath()
    {
        QFETCH(platform::SandboxMode, mode);
        MV_REQUIRE_RUN_MODE(mode);
        MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        chooseEmulator(core::EmulatorVariant::DbxExec);
        App.PathToAppSupport = m_dir->filePath(QStringLiteral("O\"Brien's support"));
        QVERIFY(QDir().mkpath(App.PathToAppSupport));
        const QString printed = QDir::homePath() + QStringLiteral("/my lpt.txt");
        QFile::remove(printed);
        const auto gone = qScopeGuard([&printed] { QFile::remove(printed); });
        QString value;
        QString output;
        plainRunWithSettings(mode,
                             {{QStringLiteral(".config/dosbox-x/dosbox-x.conf"),
                               "[parallel]\nparallel1=file \"append:~/my lpt.txt\"\n"}},
                             QStringLiteral("parallel parallel1"), value, output,
                             {QStringLiteral("echo PRINTED> LPT1")});
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(mvtest::fileBytes(printed).startsWith("PRINTED"),
                 qPrintable(value + u'\n' + output));
    }

    // A port's file named from "~" is named in full in the run's copy of the settings, the run's
    // home being its own; a quoted word ends at the next double quote (DOSBox-X 2023.03.31), so
    // where the home's path holds a blank and the file's name a quote the run is told the file
    // by a name it reads whole. It writes what DOS sends the port where the user chose, in
    // every mode.
    void plainDosboxXRunWritesAPortsFileNamedWithAQuote_data()
    {
        QTest::addColumn<platform::SandboxMode>("mode");
        for (const auto &[name, mode] : mvtest::everyRunMode())
            QTest::newRow(name) << mode;
    }

    void plainDosboxXRunWritesAPortsFileNamedWithAQuote()
    {
        QFETCH(platform::SandboxMode, mode);
        MV_REQUIRE_RUN_MODE(mode);
        MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        chooseEmulator(core::EmulatorVariant::DbxExec);
        const QByteArray oldHome = qgetenv("HOME");
        const QString home = m_dir->filePath(QStringLiteral("Ann Jo"));
        QVERIFY(QDir().mkpath(home));
        qputenv("HOME", QFile::encodeName(home));
        const auto back = qScopeGuard([&oldHome] { qputenv("HOME", oldHome); });
        QString value;
        QString output;
        plainRunWithSettings(
            mode,
            {{QStringLiteral(".config/dosbox-x/dosbox-x.conf"),
              "[serial]\nserial1=file file:~/com\"1.txt\n"
              "[parallel]\nparallel1=file append:~/lpt\"1.txt\n"}},
            QStringLiteral("parallel parallel1"), value, output,
            {QStringLiteral("echo PRINTED> LPT1"), QStringLiteral("echo SENT> COM1")});
        if (QTest::currentTestFailed())
            return;
        const QString entries = QDir(home).entryList(QDir::Files).join(u' ');
        QVERIFY2(mvtest::fileBytes(home + QStringLiteral("/lpt\"1.txt")).startsWith("PRINTED"),
                 qPrintable(entries + u'\n' + output));
        QVERIFY2(mvtest::fileBytes(home + QStringLiteral("/com\"1.txt")).contains("SENT"),
                 qPrintable(entries + u'\n' + output));
        QCOMPARE(entries, QStringLiteral("com\"1.txt lpt\"1.txt"));
    }

    // Beside the settings file of the emulator's version lie, as often, those of other versions
    // kept from an older release: the emulator reads its own alone, and so a plain run takes that
    // alone. A file another names is neither given to the run nor told as gone.
    void plainRunTakesOnlyTheSettingsOfItsVersion_data()
    {
        mvtest::addRunModeColumn();
        QTest::addColumn<core::EmulatorVariant>("variant");
        QTest::addColumn<QString>("own"); // below the home
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("named"); // the section and the setting naming a file
        mvtest::forEveryHoldingMode([](const mvtest::RunModeRow &row) {
            row.addModeLast("DOSBox 0.74-3")
                << core::EmulatorVariant::DOSBox << QStringLiteral(".dosbox/dosbox-0.74-3.conf")
                << QStringLiteral(".dosbox/dosbox-0.74-2.conf")
                << QStringLiteral("dosbox/language");
            row.addModeLast("DOSBox-X")
                << core::EmulatorVariant::DbxExec
                << QStringLiteral(".config/dosbox-x/dosbox-x-2023.03.31.conf")
                << QStringLiteral(".config/dosbox-x/dosbox-x-2022.08.0.conf")
                << QStringLiteral("midi/fluid.soundfont");
        });
    }

    void plainRunTakesOnlyTheSettingsOfItsVersion()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(core::EmulatorVariant, variant);
        QFETCH(QString, own);
        QFETCH(QString, other);
        QFETCH(QString, named);
        MV_REQUIRE_RUN_MODE(mode);
        CHOOSE_REAL_EMULATOR(variant);
        const QString gone = QDir::homePath() + QStringLiteral("/Old/other.file");
        QString value;
        QString output;
        plainRunWithSettings(mode,
                             {{own, "[render]\nframeskip=7\n"},
                              {other,
                               QStringLiteral("[render]\nframeskip=3\n[%1]\n%2=%3\n")
                                   .arg(named.section(u'/', 0, 0), named.section(u'/', 1), gone)
                                   .toUtf8()}},
                             QStringLiteral("render frameskip"), value, output);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(value, QStringLiteral("7"));
        QVERIFY2(!output.contains(gone), qPrintable(output));
    }

    void plainRunFromTheMenuStartsAndQuits()
    {
        App.Games[0].machinetype = QStringLiteral("vga");
        App.Securemode = true;
        QPointer<EmulatorRun> run = runPlainDosbox();
        QVERIFY(run);
        // Its messages reach the console while it runs, not only when it ends.
        QTRY_VERIFY_WITH_TIMEOUT(consoleText().contains(QStringLiteral("CONFIG:")), 15000);
        QVERIFY2(run->isRunning(), qPrintable(run->output()));
        quitEmulators();
        QVERIFY(waitForEnd(run, 10000));
        QVERIFY2(run->output().contains(QStringLiteral("CONFIG:")), qPrintable(run->output()));
        QVERIFY2(mvtest::dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
        QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join('\n')));
    }

    void listedGameReadsItsConfiguration()
    {
        // The game's drive C is its folder; the configuration file lies in a folder whose name
        // has a blank, a quote and a "$".
        const QString folder = QDir::homePath() + QStringLiteral("/Games/KEEN");
        QVERIFY(QDir().mkpath(folder));
        GameSlot &game = App.Games[20];
        game.PathToGameFldr = QStringLiteral("~/Games/KEEN/");
        game.GameExefile = QStringLiteral("KEEN.EXE");
        game.DrivesMntType[1] = 1;
        game.Mntnumber = 0;
        App.CurrentSelGame = 20;
        App.Securemode = true;

        QPointer<EmulatorRun> run
            = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        const QString conf
            = QDir(App.PathToConfigurations).filePath(QStringLiteral("Keen/Keen.conf"));
        QCOMPARE(run->commandLine().arguments, (QStringList {"-conf", conf}));
        QTRY_VERIFY_WITH_TIMEOUT(run->output().contains(QStringLiteral("config file ") + conf)
                                     || run->hasEnded(),
                                 15000);
        QVERIFY2(run->isRunning(), qPrintable(run->output()));
        run->quit(2000);
        QVERIFY(waitForEnd(run, 10000));
        QVERIFY2(run->output().contains(QStringLiteral("config file ") + conf),
                 qPrintable(run->output()));
        QVERIFY2(mvtest::dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
    }

    void missingEmulatorStartsNothing()
    {
        App.PathToDosbox = m_dir->filePath(QStringLiteral("no dosbox here"));
        App.Games[0].PathToGameFldr = QStringLiteral("~/");
        App.Games[0].GameExefile = QStringLiteral("RUN.BAT");
        QVERIFY(!runUnlistedProgram());
        QCOMPARE(m_sink->messages.size(), 1);
        QVERIFY(m_sink->messages.first().startsWith(emulator::CantFindDosbText()));
        QVERIFY(!Runs::instance().current());
        QVERIFY(emulator::runningEmulatorProcesses().isEmpty());
        QVERIFY(!m_console->window());
    }
};

MV_TEST_MAIN(TestRunDosbox)
#include "tst_run_dosbox.moc"
