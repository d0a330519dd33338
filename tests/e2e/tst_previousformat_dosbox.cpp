// A game kept in the games list of the previous format (format 7), whose folders are stored in the
// ":" form of old systems, run on the real DOSBox as a double click runs it after the program
// started on that list alone: the folders are read as "/" paths and DOSBox finds the game there.

#include <QTest>

#include "common/GamesList7Fixtures.h"
#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "data/GamesListReader.h"
#include "data/RepairState.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunGame.h"
#include "emulator/VersionQuery.h"
#include "mounting/MountState.h"
#include "platform/EmulatorLocations.h"
#include "platform/ModifierKeys.h"
#include "startup/StartupSequence.h"

namespace {

// The ":" form in which the old systems stored the absolute folder `path`: "/tmp/x/y" is
// "tmp:x:y".
QByteArray colonForm(const QString &path)
{
    return path.mid(1).replace(u'/', u':').toUtf8();
}

} // namespace

class TestPreviousFormatDosbox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    std::unique_ptr<QTemporaryDir> m_applications;

private Q_SLOTS:
    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void init()
    {
        // No Applications folders of the machine: the emulator is found on the search path.
        m_applications = std::make_unique<QTemporaryDir>();
        QVERIFY(m_applications->isValid());
        platform::setApplicationFoldersForTesting(m_applications->path() + QStringLiteral("/a"),
                                                  m_applications->path() + QStringLiteral("/b"));
        platform::setOptionKeyForTesting(false);
        resetAppForTesting();
        data::resetRepairStateForTesting();
        emulator::clearVersionQueryCacheForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        emulator::Runs::instance().clear();
        m_sink.reset();
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    void cleanup()
    {
        mvtest::quitRunningEmulators();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        emulator::Runs::instance().clear();
        platform::setApplicationFoldersForTesting(std::nullopt, std::nullopt);
        platform::setOptionKeyForTesting(std::nullopt);
        m_applications.reset();
    }

    void colonPathsGameRuns()
    {
        // Every path below starts in the test's own temporary home.
        const QString home = mvtest::homePath();
        QVERIFY(!home.isEmpty() && home.startsWith(u'/') && home != QLatin1String("/"));
        QCOMPARE(QDir::homePath(), home);

        const QString games = home + QStringLiteral("/Games");
        const QString folder = games + QStringLiteral("/QUEST");
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/QUEST.BAT"),
                                  "@echo off\r\necho ran-from-colon-path> c:\\MARKER.TXT\r\n"));
        // A full record also mounts the CD-ROM folder "~/CD3": a run whose drive folder is gone is
        // refused, so the folder is there.
        QVERIFY(QDir().mkpath(home + QStringLiteral("/CD3")));
        mvtest::Game game {"Quest", true};
        game.driveC = colonForm(folder);
        game.mountPoint = colonForm(games);
        game.program = "QUEST.BAT";
        QVERIFY(QDir().mkpath(data::gamesListFolder()));
        QVERIFY(mvtest::writeFile(data::gamesListFolder()
                                      + QStringLiteral("/User's Games.mv_games_x64"),
                                  mvtest::list7(6, {mvtest::record7(6, game)})));

        startup::installProgramHooks();
        const startup::StartupResult started = startup::runStartupSequence();
        QVERIFY(started.foldersReady);
        QVERIFY2(started.games.list.ok(), qPrintable(started.games.list.filePath));
        QCOMPARE(App.PathToDosbox, mvtest::realDosbox());
        const qint64 slot = core::kFirstUserGameSlot;
        QVERIFY(App.NumberOfGames >= slot);
        const GameSlot &g = slotAt(slot);
        QCOMPARE(g.GameTitle, QStringLiteral("Quest"));
        // The ":" paths are read as "/" paths, kept from the home folder on as the program keeps
        // every path in the home folder.
        QCOMPARE(g.Drivepathes[1], QStringLiteral("~/Games/QUEST"));
        QCOMPARE(g.PathToGameFldr, QStringLiteral("~/Games/QUEST"));
        // The mount points are the CD-ROM drive's, read after drive C's; drive C is its own
        // folder, so they do not take part in the run.
        QCOMPARE(g.MntFldrOrFileAsDriveC, 1);

        App.CurrentSelGame = slot;
        App.csg = slot;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        App.QuitDbwhengquits = true;
        m_sink->messages.clear();
        QPointer<emulator::EmulatorRun> run
            = emulator::runGame(emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        QVERIFY2(mvtest::waitForEnd(run, 30000), qPrintable(run->output()));
        const QString output = run->output();
        QVERIFY2(run->endedWell(), qPrintable(output));
        const QStringList arguments = run->commandLine().arguments;
        const qsizetype conf = arguments.indexOf(QStringLiteral("-conf"));
        QVERIFY(conf >= 0 && conf + 1 < arguments.size());
        const QString configuration = QString::fromUtf8(mvtest::fileBytes(arguments.at(conf + 1)));
        // Drive C is the game's folder, given to DOSBox as a "/" path.
        QVERIFY2(configuration.contains(QStringLiteral("\nmount c \"") + folder + u'"'),
                 qPrintable(configuration));
        QVERIFY2(mvtest::dosboxComplaints(output).isEmpty(), qPrintable(output));
        const QString marker = mvtest::dosFileText(folder + QStringLiteral("/MARKER.TXT"));
        QVERIFY2(marker.contains(QLatin1String("ran-from-colon-path")), qPrintable(output));
    }
};

MV_TEST_MAIN(TestPreviousFormatDosbox)
#include "tst_previousformat_dosbox.moc"
