// The walk of a game's folders for links, which the drive guard makes before a run and wherever a
// folder's lines are judged, on a folder of thousands of entries: the window's thread goes on
// answering meanwhile, and the user can stop the walk, which stops what waited for it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "common/EventLoopBeats.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/Defaults.h"
#include "documents/DocumentQuestions.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/EmulatorSettingsHome.h"
#include "emulator/RunGame.h"
#include "emulator/RunOutputs.h"
#include "emulator/RunRequest.h"
#include "mounting/LinkWalk.h"
#include "mounting/SystemLocationGuard.h"
#include "settings/autoexec/AutoexecEditing.h"
#include "ui/FolderWalkWindow.h"
#include "ui/RunOutputsWindow.h"

using namespace emulator;

namespace {

// A game folder of 400 folders with 20 files each, KEEN.EXE at its top.
void makeBigGameFolder(const QString &folder)
{
    // A failed check returns from this helper alone, yet Qt Test records the failure. The call
    // comes from initTestCase(), so no test function runs on a half-made tree.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(mvtest::writeFile(folder + QStringLiteral("/KEEN.EXE"), "MZ"));
    for (int d = 0; d < 400; ++d) {
        const QString sub = folder + QStringLiteral("/LEVEL%1").arg(d);
        QVERIFY(QDir().mkpath(sub));
        // The files stay empty, as opening one for writing is enough to create it. The whole comes
        // to 400 folders, 400 * 20 = 8000 files and KEEN.EXE: 8401 entries for a walk to visit.
        for (int f = 0; f < 20; ++f) {
            QFile file(sub + QStringLiteral("/F%1.DAT").arg(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
}

using mvtest::heartbeatsDuring;

} // namespace

// Starts walks over one big game folder and watches from the window's thread what happens
// meanwhile. The folder is made once and shared, while init() sets the program's state and
// cleanup() takes the hooks out again around every row. The tests steer a walk through a pause
// hook that the walk calls, and use a timer on the window's thread to find the modal window and
// press its button. That timer can tick just because the thread goes on handling events during a
// walk, so a walk that held the thread would fail these tests. The last test watches the delivery
// of a run's outputs in the same way.
class TestFolderWalks : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    QString m_record;
    QString m_game;

    QString configurations() const { return m_dir->filePath(QStringLiteral("support/Conf")); }

private Q_SLOTS:
    void initTestCase()
    {
        // The directory lives as long as the test object, and later tests walk the same tree. A
        // test that added or removed entries in it would change what the following ones walk.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_game = m_dir->filePath(QStringLiteral("Games/KEEN"));
        makeBigGameFolder(m_game);
    }

    // Qt Test calls this before every data row, not just once for a test function, so a row never
    // starts with the runs or settings of the row before it.
    void init()
    {
        // The reset comes before the fields of App are filled in; done later, it would wipe them.
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        Runs::instance().clear();
        m_record = m_dir->filePath(QStringLiteral("record.json"));
        // The record lies in the directory all rows share. One left by an earlier row would make
        // the checks for its existence speak of the wrong run.
        QFile::remove(m_record);
        // Set in this process's environment, which the emulators started from it inherit.
        qputenv("MV_FAKE_RECORD", m_record.toLocal8Bit());
        QVERIFY(QDir().mkpath(configurations()));
        App.PathToAppSupport = m_dir->filePath(QStringLiteral("support"));
        App.PathToConfigurations = configurations();
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        App.DosbVersionLatest = 74;
        App.dosboxversion[1] = QStringLiteral("74");
        App.vv = 0;
        App.MountToolboxasdrive = QStringLiteral("T:");
        App.CurrentSelList = core::LeftBarList::UsersGames;
        // Slot 20 is used below, so the list must be longer than 20 before anything is written
        // there.
        App.Games.resize(30);
        App.NumberOfGames = 20;
        // The standard settings go in before the game's own fields, so that the values written
        // below are the last ones and stand.
        data::applyStandardSettings(0);
        data::applyStandardSettings(20);
        GameSlot &game = App.Games[20];
        game.GameTitle = QStringLiteral("Keen");
        game.ProfilShortname = QStringLiteral("Keen");
        game.RunAutoexec = true;
        game.PathToGameFldr = m_game + QLatin1Char('/');
        game.GameExefile = QStringLiteral("KEEN.EXE");
        game.DrivesMntType[1] = 1;
        game.Mntnumber = 0;
        App.CurrentSelGame = 20;
        // Dropping the old sink first makes sure it is destroyed before the new one is
        // constructed. The assignment alone would construct the new one while the old one still
        // lives.
        m_sink.reset();
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    void cleanup()
    {
        // The hooks belong to the process and not to a test. They are emptied before the runs are
        // ended, so a pause left by a failed test holds up nothing here.
        mounting::setWalkPauseForTesting({});
        mounting::setWalkWindow({});
        for (EmulatorRun *run : Runs::instance().running()) {
            // A test that failed halfway may have left its emulator running. It is asked to quit
            // and given up to 5 seconds to end before the list is cleared.
            run->quit(100);
            mvtest::waitForEnd(run, 5000);
        }
        Runs::instance().clear();
        // The sink goes last, so it is still there while the runs end and are dropped.
        m_sink.reset();
    }

    // Every piece of work that walks a drive's folder for links leaves the window's thread free
    // while it walks. Each row held the thread for the whole walk before.
    void walksKeepTheWindowAnswering_data()
    {
        QTest::addColumn<QString>("work");
        // The first two rows start an emulator and are followed to its end below; the other two
        // just judge a line and have no run to wait for.
        QTest::newRow("run of a game") << "run";
        QTest::newRow("test of a game's drive commands") << "mount test";
        QTest::newRow("lines the autoexec editor tells as left out") << "autoexec lines";
        QTest::newRow("a folder given to DOS as drive C") << "mount line";
    }

    void walksKeepTheWindowAnswering()
    {
        QFETCH(QString, work);
        EmulatorRun *run = nullptr;
        // The checks inside the lambda return from the lambda and not from the test. The count of
        // beats is therefore still taken and judged after one of them fails.
        const int beats = heartbeatsDuring([&] {
            if (work == QLatin1String("run"))
                run = runGame(RunRequest::game(20, App.CurrentSelList));
            else if (work == QLatin1String("mount test"))
                run = testMountCommands();
            else if (work == QLatin1String("autoexec lines"))
                QVERIFY(settings::linesLeftOut(
                            {QStringLiteral("mount d \"") + m_game + QStringLiteral("/LEVEL1\"")},
                            {}, {}, std::pair {qint64(20), App.Games[20]})
                            .isEmpty());
            else
                QVERIFY(mounting::refusedMountLine(QStringLiteral("mount c \"") + m_game
                                                   + QLatin1Char('"'))
                            .isEmpty());
        });
        // One beat is enough. It shows that the event loop ran while the work was under way,
        // without tying the test to the speed of the computer.
        QVERIFY2(beats > 0, "the window's thread was held through the walk");
        if (work == QLatin1String("run") || work == QLatin1String("mount test")) {
            // A null run means that the start was refused, and the sink's texts then give the
            // reason in the test's output.
            QVERIFY2(run, qPrintable(m_sink->warnings.join(u'\n') + m_sink->messages.join(u'\n')));
            QVERIFY(mvtest::waitForEnd(run));
            QVERIFY(QFile::exists(m_record));
        }
    }

    // A run's preparation judges its drives twice, and the user waits for each folder once.
    void aRunWalksEachFolderOnce_data()
    {
        QTest::addColumn<bool>("mountTest");
        QTest::newRow("run of a game") << false;
        QTest::newRow("test of a game's drive commands") << true;
    }

    void aRunWalksEachFolderOnce()
    {
        QFETCH(bool, mountTest);
        // The hook keeps its own share of the counter, so a call that comes after this function
        // has returned still finds it alive. It is atomic because a walk may call the hook from
        // another thread.
        auto walks = std::make_shared<std::atomic<int>>(0);
        mounting::setWalkPauseForTesting([walks](const mounting::WalkProgress &) { ++*walks; });
        EmulatorRun *run
            = mountTest ? testMountCommands() : runGame(RunRequest::game(20, App.CurrentSelList));
        QVERIFY2(run, qPrintable(m_sink->warnings.join(u'\n') + m_sink->messages.join(u'\n')));
        QVERIFY(mvtest::waitForEnd(run));
        // Compared after the run has ended, so a walk made late in the run counts too. If both
        // judgements walked the folder, the count would be 2.
        QCOMPARE(walks->load(), 1);
    }

    // A walk that lasts shows its window, and stopping it there stops what waited for it: no
    // emulator runs, no question follows and nothing is told, as the user asked for it.
    void stoppedWalkStopsTheStart_data()
    {
        QTest::addColumn<QString>("work");
        QTest::newRow("run of a game") << "run";
        QTest::newRow("test of a game's drive commands") << "mount test";
        QTest::newRow("a folder opened as a document") << "opened folder";
    }

    void stoppedWalkStopsTheStart()
    {
        QFETCH(QString, work);
        ui::installFolderWalkWindow();
        // The walk waits until its window was stopped: it cannot end before the user's click.
        auto stopped = std::make_shared<std::atomic<bool>>(false);
        // The wait has a limit of 1000 * 10 ms, about 10 seconds. If the window never appears, the
        // walk goes on and the test fails at its checks instead of hanging.
        mounting::setWalkPauseForTesting([stopped](const mounting::WalkProgress &) {
            for (int i = 0; i < 1000 && !*stopped; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        QString shownFolder;
        QTimer look;
        look.setInterval(20);
        // The ticks come while the start below is still waiting for its walk, as that wait handles
        // events. The lambda refers to locals of this function, which is sound because the timer
        // is a local too and dies before the variables declared above it.
        connect(&look, &QTimer::timeout, this, [&] {
            QWidget *window = QApplication::activeModalWidget();
            if (!window || window->objectName() != QLatin1String("FolderWalkWndw"))
                return;
            auto *stop = window->findChild<QPushButton *>(QStringLiteral("FolderWalkStopBtn"));
            if (!stop)
                return;
            // Read before the click, which may close the window. The text is taken as a property,
            // so the test need not know the label's class.
            shownFolder = window->findChild<QWidget *>(QStringLiteral("FolderWalkLabel"))
                              ->property("text")
                              .toString();
            // The click comes before the flag. The other order would let the walk go on and
            // perhaps finish before it was told to stop.
            stop->click();
            *stopped = true;
        });
        look.start();
        // The counter runs on across rows, so the check below compares it with its value here.
        // With 1 before, 2 is expected; 3 would mean that a second walk was begun and had to be
        // stopped as well.
        const quint64 before = mounting::stoppedWalks();
        EmulatorRun *run = nullptr;
        bool asked = false;
        if (work == QLatin1String("run")) {
            run = runGame(RunRequest::game(20, App.CurrentSelList));
        } else if (work == QLatin1String("mount test")) {
            run = testMountCommands();
        } else {
            documents::DocumentDialogs dialogs;
            dialogs.askMount
                = [&asked](const documents::MountRequest &, const documents::MountChoice &,
                           std::function<void(std::optional<documents::MountChoice>)> done) {
                      asked = true;
                      // Answers at once with no choice, so that a question asked by mistake shows
                      // up as a failed check and does not leave the opening waiting.
                      done(std::nullopt);
                  };
            documents::setDocumentDialogs(dialogs);
            documents::openDocuments({m_game});
            // Opening documents may return before the walk is over, so this branch waits for the
            // stop. The other two have their result when the call returns.
            QTRY_VERIFY(*stopped);
            // The stopped walk asks nothing a moment later.
            QTest::qWait(50);
            // The dialogs hold a reference to a local of this function and must be gone before it
            // returns.
            documents::setDocumentDialogs({});
        }
        look.stop();
        QVERIFY(*stopped);
        QVERIFY(shownFolder.contains(m_game));
        QVERIFY(!run);
        QVERIFY(!asked);
        QCOMPARE(mounting::stoppedWalks(), before + 1);
        QVERIFY(!Runs::instance().current());
        QVERIFY2(m_sink->warnings.isEmpty(), qPrintable(m_sink->warnings.join(u'\n')));
        // The emulator may have been asked its version, never started for a run (one started
        // would have written its record within this moment).
        QTest::qWait(100);
        QVERIFY2(!QFile::exists(m_record)
                     || QString::fromUtf8(mvtest::fileBytes(m_record)).contains(u"-version"),
                 mvtest::fileBytes(m_record).constData());
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // The guard knows nothing of a folder whose walk was stopped and gives DOS none of it.
    void stoppedWalkLeavesTheFolderOut()
    {
        ui::installFolderWalkWindow();
        auto stopped = std::make_shared<std::atomic<bool>>(false);
        mounting::setWalkPauseForTesting([stopped](const mounting::WalkProgress &) {
            for (int i = 0; i < 1000 && !*stopped; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        QTimer look;
        look.setInterval(20);
        connect(&look, &QTimer::timeout, this, [&] {
            if (QWidget *window = QApplication::activeModalWidget()) {
                if (auto *stop
                    = window->findChild<QPushButton *>(QStringLiteral("FolderWalkStopBtn"))) {
                    stop->click();
                    *stopped = true;
                }
            }
        });
        look.start();
        const QString line = QStringLiteral("mount d \"") + m_game + QStringLiteral("/LEVEL1\"");
        // The same line is accepted in walksKeepTheWindowAnswering(), where the walk may finish.
        // Here the stopped walk is what makes it come back as left out.
        const QStringList out = settings::linesLeftOut({line}, {}, {});
        look.stop();
        QVERIFY(*stopped);
        // Checked before first() is called, which needs a list that is not empty.
        QCOMPARE(out.size(), 1);
        QVERIFY2(out.first().startsWith(line), qPrintable(out.first()));
    }

    // Putting a run's outputs in their places that lasts shows its window over the program,
    // naming the place, and closes it once they are there.
    void longDeliveryShowsItsWindow()
    {
        ui::installRunOutputsWindow();
        // cleanup() does not touch the delivery hooks. The guard empties them on every way out of
        // this function, including the early return of a failed check.
        const auto unhook = qScopeGuard([] {
            emulator::setDeliveryWindow({});
            emulator::setDeliveryPauseForTesting({});
        });
        // Holds the delivery for 700 ms, which leaves the 20 ms timer below room for about 35
        // ticks to find the window.
        emulator::setDeliveryPauseForTesting(
            [] { std::this_thread::sleep_for(std::chrono::milliseconds(700)); });
        const QString home = emulator::makeRunSettingsHome(
            emulator::emulatorSettingsHome(core::EmulatorVariant::Staging));
        QVERIFY(!home.isEmpty());
        const QString captures = m_dir->filePath(QStringLiteral("Captures"));
        // Pairs the place the user knows with the folder inside the home that a run writes to. No
        // emulator runs in this test, so the picture is put into that inner folder by hand.
        QVERIFY(emulator::prepareRunOutputs(
            home, {{captures, home + QStringLiteral("/.outputs/0"), false}}));
        QVERIFY(mvtest::writeFile(home + QStringLiteral("/.outputs/0/game_000.png"), "png"));
        QString shown;
        QTimer look;
        look.setInterval(20);
        connect(&look, &QTimer::timeout, this, [&] {
            QWidget *window = QApplication::activeModalWidget();
            // Nothing is clicked here. The text is kept in a variable because the window is
            // expected to be gone by the time it is checked.
            if (window && window->objectName() == QLatin1String("RunOutputsWndw"))
                shown = window->findChild<QWidget *>(QStringLiteral("RunOutputsLabel"))
                            ->property("text")
                            .toString();
        });
        look.start();
        const QStringList told = emulator::deliverRunOutputs(home);
        look.stop();
        QVERIFY2(shown.contains(QDir::toNativeSeparators(captures)), qPrintable(shown));
        QCOMPARE(told.size(), 1);
        QCOMPARE(mvtest::fileBytes(captures + QStringLiteral("/game_000.png")), "png");
        QTRY_VERIFY(!QApplication::activeModalWidget());
        emulator::removeRunSettingsHome(home);
        QVERIFY(!QFileInfo::exists(home));
    }
};

// The class carries Q_OBJECT in a .cpp file, so the moc file is included here, after the class it
// needs to see in full.
MV_TEST_MAIN(TestFolderWalks)
#include "tst_folderwalks.moc"
