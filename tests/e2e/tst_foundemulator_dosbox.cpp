// A run is written for the emulator found at the chosen variant's path, whatever the variant the
// preferences keep: a DOSBox-X or Staging build installed where the plain DOSBox was, or a plain
// DOSBox where DOSBox-X was. Each run goes the program's whole way from the double click, on the
// real emulators, with a game whose own batch file tries to mount /etc: secure mode must go on
// in the emulator's own form, so that the emulator refuses the mount, and DOSBox-X must get the
// switch that keeps it from asking for a working folder.

#include <QPointer>
#include <QTest>

#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "core/EmulatorPrograms.h"
#include "data/Defaults.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/FoundEmulatorFacts.h"
#include "emulator/RunCommands.h"
#include "emulator/RunGame.h"
#include "emulator/VersionQuery.h"

using namespace emulator;

namespace {

enum class Found { Plain, DosboxX, Staging };

QString executableOf(Found found)
{
    switch (found) {
    case Found::Plain:
        return mvtest::realDosbox();
    case Found::DosboxX:
        return mvtest::realFork(mvtest::Fork::DosboxX);
    case Found::Staging:
        return mvtest::realFork(mvtest::Fork::Staging);
    }
    return {};
}

} // namespace

class TestFoundEmulatorDosbox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    std::unique_ptr<ConsoleWindowOwner> m_console;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        m_console = std::make_unique<ConsoleWindowOwner>();
    }

    void cleanupTestCase() { m_console.reset(); }

    void cleanup()
    {
        mvtest::quitRunningEmulators();
        if (ConsoleWindow *w = m_console->window())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Runs::instance().clear();
        m_sink.reset();
    }

    void secureModeOfTheFoundEmulator_data()
    {
        QTest::addColumn<int>("stored_"); // the variant the preferences keep
        QTest::addColumn<int>("found_"); // the emulator at its path
        QTest::newRow("DOSBox-X at the plain DOSBox's path")
            << int(core::EmulatorVariant::DOSBox) << int(Found::DosboxX);
        QTest::newRow("Staging at the plain DOSBox's path")
            << int(core::EmulatorVariant::DOSBox) << int(Found::Staging);
        QTest::newRow("0.74-3 at DOSBox-X's path")
            << int(core::EmulatorVariant::DbxExec) << int(Found::Plain);
        QTest::newRow("0.74-3 where it is chosen")
            << int(core::EmulatorVariant::DOSBox) << int(Found::Plain);
    }

    void secureModeOfTheFoundEmulator()
    {
        QFETCH(int, stored_);
        QFETCH(int, found_);
        const auto stored = core::EmulatorVariant(stored_);
        const auto found = Found(found_);
        MV_REQUIRE_DOSBOX();
        if (found == Found::DosboxX)
            MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        if (found == Found::Staging)
            MV_REQUIRE_FORK(mvtest::Fork::Staging);

        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        emulator::clearVersionQueryCacheForTesting();
        Runs::instance().clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        App.PathToAppSupport = m_dir->filePath(QStringLiteral("support"));
        App.PathToConfigurations = m_dir->filePath(QStringLiteral("support/Configurations"));
        QVERIFY(QDir().mkpath(App.PathToConfigurations));
        // The facts the preferences keep are those of the variant as it was last checked.
        App.CurrentDOSbName = stored;
        if (stored == core::EmulatorVariant::DOSBox) {
            App.PathToDosbox = executableOf(found);
            App.dosboxversion[1] = QStringLiteral("74");
            App.DosbMbStr = core::BuildTag::None;
        } else {
            App.PathToDbx = executableOf(found);
            App.dosboxversion[1] = QStringLiteral("84.2");
            App.DosbMbStr = core::BuildTag::DosboxX;
        }
        App.DosbVersionLatest = 74;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        App.Games.resize(30);
        App.NumberOfGames = 20;
        data::applyStandardSettings(0);
        data::applyStandardSettings(20);
        App.Games[0].KbdLayoutlistindex = 0;
        App.QuitDbwhengquits = true;
        App.Securemode = true;
        App.AddTerminalLayer[0] = true;
        App.CloseConsoleWndw = false;
        m_sink.reset();
        m_sink = std::make_unique<mvtest::RecordingSink>();

        const QString folder = QDir::homePath() + QStringLiteral("/Games/KEEN");
        QVERIFY(QDir(folder).removeRecursively() || !QFileInfo::exists(folder));
        const EmulatorFacts facts
            = factsOfEmulatorAt(executableOf(found), EmulatorFacts::fromApp());
        const QString mount
            = core::systemProgramPath(facts, QStringLiteral("z"), QStringLiteral("mount"));
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/GAME.BAT"),
                                  "@echo off\r\n" + mount.toLatin1()
                                      + " e /etc\r\ntype e:\\passwd > c:\\E.TXT\r\n"
                                        "echo ran> c:\\RAN.TXT\r\n"));
        GameSlot &game = App.Games[20];
        game.GameTitle = QStringLiteral("Keen");
        game.ProfilShortname = QStringLiteral("Keen");
        game.PathToGameFldr = QStringLiteral("~/Games/KEEN/");
        game.GameExefile = QStringLiteral("GAME.BAT");
        game.DrivesMntType[1] = 1;
        game.Mntnumber = 0;
        App.CurrentSelGame = 20;

        QPointer<EmulatorRun> run
            = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        // DOSBox-X asks for no working folder, wherever it is installed.
        QCOMPARE(run->commandLine().arguments.contains(QStringLiteral("-nopromptfolder")),
                 found == Found::DosboxX);
        QVERIFY2(mvtest::waitForEnd(run, 60000), qPrintable(run->output()));
        const QString output = run->output();
        const QString conf = mvtest::dosFileText(
            QDir(App.PathToConfigurations).filePath(QStringLiteral("Keen/Keen.conf")));

        // The game ran, and its batch file's mount was refused.
        QVERIFY2(mvtest::readDosFile(folder, QStringLiteral("RAN.TXT")).contains(u"ran"),
                 qPrintable(output));
        QVERIFY2(!mvtest::readDosFile(folder, QStringLiteral("E.TXT")).contains(u"root:"),
                 qPrintable(output));
        // The file switches the found emulator's secure mode on, and the emulator takes it all.
        QVERIFY2(conf.contains(core::secureModeCommand(facts, QStringLiteral("z")) + u'\n'),
                 qPrintable(conf));
        QVERIFY2(mvtest::forkComplaints(output).isEmpty(), qPrintable(output));
        QVERIFY2(mvtest::dosboxComplaints(output).isEmpty(), qPrintable(output));
    }
};

MV_TEST_MAIN(TestFoundEmulatorDosbox)
#include "tst_foundemulator_dosbox.moc"
