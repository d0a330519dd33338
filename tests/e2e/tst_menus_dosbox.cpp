// The menu commands that start the real DOSBox 0.74-3 from the started program: "Run this Game
// now" runs the selected game, which leaves its marker; "Test mount commands" starts DOSBox on the
// game's drives only and waits there, and DOSBox takes every line without a complaint.

#include <QAction>
#include <QTest>

#include "common/MenuItems.h"
#include "common/ProgramFixture.h"
#include "common/RealDosbox.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "data/Defaults.h"
#include "data/GamesListReader.h"
#include "emulator/EmulatorRun.h"
#include "mainwindow/GamesListWidget.h"
#include "menus/MenuActions.h"

using namespace mvtest;

namespace {

constexpr int kDosboxRunMs = 30000;

bool choose(MainWindow &window, const char *key)
{
    auto *actions = window.findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
    if (!actions)
        return false;
    actions->refresh();
    QAction *action = actions->action(mvtest::menuItemNamed(QString::fromLatin1(key)));
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

} // namespace

class TestMenusDosbox : public QObject
{
    Q_OBJECT

private:
    QString m_folder;

    // The program with the fixture's user's games; the first one is a batch program in
    // ~/Games/KEEN that writes its marker and ends.
    qint64 startWithGame(ProgramFixture &program)
    {
        [&] {
            QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
            QVERIFY(program.quitByCloseButton());
            putFile(data::gamesListFolder() + QLatin1Char('/')
                        + QString::fromUtf16(data::kGamesListFileName),
                    fileBytes(QStringLiteral(MV_SOURCE_DIR "/tests/data/data/"
                                                           "gameslist-two-games.MvGamesX64")));
            QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        }();
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = realDosbox();
        App.dosboxversion[1] = QStringLiteral("74");
        App.DosbVersionLatest = 74;
        App.EnableDOSMenus = true;
        App.ShowRunMenuVar = true;
        const qint64 slot = core::kFirstUserGameSlot;
        m_folder = QDir::homePath() + QStringLiteral("/Games/KEEN");
        QDir(m_folder).removeRecursively();
        if (!QDir().mkpath(m_folder)
            || !writeFile(m_folder + QStringLiteral("/RUN.BAT"),
                          "@echo off\r\necho ran from the menu> C:\\MARKER.TXT\r\nexit\r\n"))
            return 0;
        // The fixture's settings (serial ports, a modem) are replaced by the standard ones.
        const QString title = slotAt(slot).GameTitle.toString();
        const QString profile = slotAt(slot).ProfilShortname.toString();
        data::applyStandardSettings(slot);
        GameSlot &game = slotAt(slot);
        game.GameTitle = title;
        game.ProfilShortname = profile;
        game.PathToGameFldr = QStringLiteral("~/Games/KEEN/");
        game.GameExefile = QStringLiteral("RUN.BAT");
        game.DrivesMntType.fill(0);
        game.DrivesMntType[1] = 1;
        game.Drivepathes[1] = QStringLiteral("~/Games/KEEN");
        game.Mntnumber = 0;
        return program.window->parts().games->selectSlot(slot) ? slot : 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void init() { MV_REQUIRE_DOSBOX(); }

    void cleanup()
    {
        mvtest::quitRunningEmulators();
        emulator::Runs::instance().clear();
    }

    void runThisGameNow()
    {
        ProgramFixture program;
        QVERIFY(startWithGame(program));
        QVERIFY(choose(*program.window, "RunMenu"));
        emulator::EmulatorRun *run = emulator::Runs::instance().current();
        QVERIFY2(run, qPrintable(program.sink.messages.join('\n')));
        QVERIFY2(waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        QVERIFY2(dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
        QCOMPARE(readDosFile(m_folder, QStringLiteral("MARKER.TXT")).trimmed(),
                 QStringLiteral("ran from the menu"));
        QVERIFY(program.quitByCloseButton());
    }

    void testMountCommands()
    {
        ProgramFixture program;
        QVERIFY(startWithGame(program));
        QVERIFY(choose(*program.window, "DosbMountMenu3"));
        emulator::EmulatorRun *run = emulator::Runs::instance().current();
        QVERIFY2(run, qPrintable(program.sink.messages.join('\n')));
        // The test lists the drives and waits for a key, which nobody presses here: DOSBox has
        // read the configuration and is still there, then the test ends it.
        QTRY_VERIFY_WITH_TIMEOUT(
            run->output().contains(QLatin1String("config file")) || run->hasEnded(), 15000);
        QTest::qWait(2000);
        QVERIFY2(run->isRunning(), qPrintable(run->output()));
        run->quit(2000);
        QVERIFY(waitForEnd(run, 10000));
        QVERIFY2(dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
        // Only the drives were tested: the game did not run.
        QVERIFY(readDosFile(m_folder, QStringLiteral("MARKER.TXT")).isEmpty());
        QVERIFY(program.quitByCloseButton());
    }
};

MV_TEST_MAIN(TestMenusDosbox)
#include "tst_menus_dosbox.moc"
