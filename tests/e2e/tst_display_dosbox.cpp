// What the display page and the plain-DOSBox run window choose, as Debian's DOSBox 0.74-3 takes
// it: every machine the page stores by clicking, with full screen, double buffering, aspect
// correction and every frame skip, written by the configuration writer and read back with
// "config -writeconf"; each tile and frame skip of the run window on the plain command line; and
// drive C and the Toolbox drive in a plain run.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "common/ConfValues.h"
#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/Defaults.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/Launcher.h"
#include "emulator/PlainRun.h"
#include "emulator/RunCommands.h"
#include "mounting/BaseDriveC.h"
#include "mounting/MountState.h"
#include "settings/display/DisplayPage.h"
#include "settings/display/RunDosboxWindow.h"
#include "ui/MachineTile.h"
#include "ui/SegmentedWidget.h"

using namespace emulator;

using mvtest::parseConf;
using mvtest::readDosFile;

namespace {

// Clicks through the display page and the run window as a user would, gives the resulting choices
// to the real DOSBox, and compares what DOSBox reports or writes with what was chosen. The game
// tests go from slot kGame through the configuration writer. The plain-run tests go from slot 0
// through a stored choice to a command line. Everything passes through the global App, so each
// step has to fill it before the next one reads it, and init sets it up afresh for every test and
// data row.
constexpr qint64 kGame = 20;
// The limit runToTheEnd sets for a run it started itself; the runDosbox calls are not given it.
constexpr int kDosboxRunMs = 30000;

// Every machine value the display page stores under 0.74 when the user clicks each tile at each
// scroll position, each VGA segment and each VESA row.
QStringList machinesByClicking()
{
    // A set, because the same machine is reached again at other scroll positions and by a tile and
    // one of its own segments or rows.
    QSet<QString> reached;
    settings::DisplayPage page;
    page.showSlot(kGame, conftest::dosbox074());
    page.show();
    auto *scroll = page.findChild<QScrollBar *>(QStringLiteral("GraphicsScrollBar"));
    // The last position counts too, and a bar with nothing to scroll (maximum 0) still gets its
    // one pass.
    for (int position = 0; position <= scroll->maximum(); ++position) {
        // As many tiles as the page has room for stand side by side; the hidden ones show none.
        for (int tile = 0;; ++tile) {
            // Set again before each tile, so that every tile is looked at in this position even if
            // the click before it moved the bar.
            scroll->setValue(position);
            auto *canvas
                = page.findChild<ui::MachineTile *>(QStringLiteral("CanvasMachine%1").arg(tile));
            // This is the only way out of the inner loop: tiles must be numbered from 0 without a
            // gap, or those after the gap are never clicked.
            if (!canvas)
                break;
            if (!canvas->isVisible() || !canvas->isEnabled())
                continue;
            QTest::mouseClick(canvas, Qt::LeftButton);
            reached << App.Games[kGame].machinetype.toString();
            // The key is read after the click and decides whether the tile stands for several
            // machines. The value stored by the click itself is already noted, so the sub-choices
            // only add to it.
            if (canvas->key() == QLatin1String("VGA")) {
                auto *vga
                    = page.findChild<ui::SegmentedWidget *>(QStringLiteral("SegCtrlMachineVGA"));
                for (int s = 0; s < vga->count(); ++s) {
                    QTest::mouseClick(vga->segment(s), Qt::LeftButton);
                    reached << App.Games[kGame].machinetype.toString();
                }
            }
            if (canvas->key() == QLatin1String("VESA")) {
                auto *vesa = page.findChild<QComboBox *>(QStringLiteral("VesaPopupMenu"));
                for (int row = 0; row < vesa->count(); ++row) {
                    // Qt sends activated() for a user's choice but not for setCurrentIndex(), so
                    // the signal is emitted directly. This leaves the box's current index as it
                    // was; only the argument tells the page which row is meant.
                    Q_EMIT vesa->activated(row);
                    reached << App.Games[kGame].machinetype.toString();
                }
            }
        }
    }
    // The order of a QSet can differ from run to run. Sorting ties each machine to the same round,
    // and so to the same options, in pageValuesThroughTheWriter.
    QStringList sorted(reached.begin(), reached.end());
    sorted.sort();
    return sorted;
}

} // namespace

class TestDisplayDosbox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    // Lives for the whole class, unlike the folder and the sink, which init makes anew for each
    // test.
    std::unique_ptr<ConsoleWindowOwner> m_console;

    // The run window's choice after clicking `tile` and setting the frame skip, as OK hands it on.
    emulator::PlainRunChoice windowChoice(int tile, int frameskip, bool driveC, bool toolbox)
    {
        // The window starts from the stored choice and from App as it is at this moment, so slot 0
        // and the base drive name have to be set before this call.
        settings::RunDosboxWindow window(conftest::dosbox074(), emulator::storedPlainRunChoice(),
                                         App.BaseDrivecName, App.MountToolboxasdrive);
        // The spy has to listen before OK is clicked, or the choice is lost.
        QSignalSpy chosen(&window, &settings::RunDosboxWindow::chosen);
        window.show();
        // A negative tile means no click, which leaves the machine of the stored choice.
        if (tile >= 0)
            QTest::mouseClick(
                window.findChild<ui::MachineTile *>(QStringLiteral("CanvasMachine%1").arg(tile)),
                Qt::LeftButton);
        // A slider holds its value within its range: one that ended at 9 would turn a frame skip
        // of 10 into 9, and the comparison with DOSBox's report would fail.
        window.findChild<QSlider *>(QStringLiteral("RunDosbSlider"))->setValue(frameskip);
        window.findChild<QCheckBox *>(QStringLiteral("CheckBox10"))->setChecked(driveC);
        window.findChild<QCheckBox *>(QStringLiteral("CheckBox12"))->setChecked(toolbox);
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("OKButton0")),
                          Qt::LeftButton);
        // QVERIFY cannot be used in a function that returns a value, so a missing or repeated
        // signal gives a default choice, which the caller's own checks have to notice.
        if (chosen.count() != 1)
            return {};
        return chosen.first().first().value<emulator::PlainRunChoice>();
    }

    // Runs `line` with the real DOSBox and waits for its good end.
    bool runToTheEnd(const CommandLine &line, QString *output)
    {
        EmulatorRun *run = startRun(line, 0);
        // On this way out `output` is not filled, so the caller's failure text is empty when the
        // run did not start or did not end in time.
        if (!run || !mvtest::waitForEnd(run, kDosboxRunMs))
            return false;
        *output = run->output();
        return run->endedWell() && mvtest::dosboxComplaints(run->output()).isEmpty();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The DOSBox processes inherit these, so even the full-screen rounds need neither a
        // display nor a sound device. They have to be set before the first run starts.
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        // QSignalSpy keeps signal arguments as QVariants, which need a type known to Qt's
        // meta-type system.
        qRegisterMetaType<emulator::PlainRunChoice>();
        m_console = std::make_unique<ConsoleWindowOwner>();
    }

    void cleanupTestCase() { m_console.reset(); }

    void init()
    {
        MV_REQUIRE_DOSBOX();
        // Comes before all the settings below, which it would otherwise undo.
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        Runs::instance().clear();
        // Replacing the pointer is also what deletes the previous test's folder; cleanup leaves it
        // in place.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(mvtest::useRealDosboxWithDataFolder(m_dir->filePath(QStringLiteral("support")),
                                                    QStringLiteral("Configurations")));
        App.CurrentSelList = core::LeftBarList::UsersGames;
        // Makes room for indexes 0 to 29; slot kGame has to exist before its standard settings are
        // applied.
        App.Games.resize(30);
        App.NumberOfGames = 20;
        // The standard settings go in first, since they would overwrite single fields set before
        // them.
        data::applyStandardSettings(0);
        data::applyStandardSettings(kGame);
        App.Games[0].KbdLayoutlistindex = 3;
        App.Games[kGame].GameTitle = QStringLiteral("Display");
        App.Games[kGame].ProfilShortname = QStringLiteral("Display");
        App.CloseConsoleWndw = false;
        // The old sink goes first: it puts back the one it replaced when it is destroyed.
        m_sink.reset();
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    void cleanup()
    {
        mvtest::quitRunningEmulators();
        if (ConsoleWindow *w = m_console->window())
            w->close();
        // deleteLater() waits for an event loop. Sending its events here deletes what the closed
        // window left behind before the runs are cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Runs::instance().clear();
        // The sink goes last, so that messages sent while the runs are being ended still reach it.
        m_sink.reset();
    }

    // The page reaches the twelve machines of 0.74, and each, with the screen options and a frame
    // skip, is read back as written.
    void pageValuesThroughTheWriter()
    {
        const QStringList machines = machinesByClicking();
        // Without this check, a machine the clicks failed to reach would merely shorten the loop
        // below and go unnoticed.
        QCOMPARE(machines.size(), 12);
        for (int round = 0; round < machines.size(); ++round) {
            GameSlot &g = App.Games[kGame];
            g.machinetype = machines.at(round);
            // The three options change at different rates, so the twelve rounds cover all eight
            // combinations. Round 3 has all three on, round 4 has none, and round 5 has double
            // buffering only.
            g.fullscreen = round % 3 == 0;
            g.Fulldouble = round % 2 == 1;
            g.aspect = (round / 2) % 2 == 1;
            // Eleven frame skips, 0 to 10, meet twelve machines, so round 11 repeats 10.
            g.frameskip = round < 11 ? round : 10;
            // writeConfForRun takes no slot as an argument, so the game is selected here first.
            App.CurrentSelGame = kGame;
            const ConfWriteResult result = writeConfForRun();
            QVERIFY2(result.ok(), qPrintable(result.errorText));
            const QString reportPath = m_dir->filePath(QStringLiteral("reported.conf"));
            // Every round reports to the same path; a file left from the round before could pass
            // for this round's report.
            QFile::remove(reportPath);
            const mvtest::DosboxRun run
                = mvtest::runDosbox({QStringLiteral("-conf"), result.path, QStringLiteral("-c"),
                                     QStringLiteral("config -writeconf ") + reportPath,
                                     QStringLiteral("-c"), QStringLiteral("exit")},
                                    m_dir->path());
            QVERIFY2(run.started && run.finished, qPrintable(run.output));
            QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
            const QHash<QString, QString> reported = parseConf(mvtest::fileText(reportPath));
            // The keys of parseConf are the section and the setting's name joined by a dot.
            QCOMPARE(reported.value(QStringLiteral("dosbox.machine")), machines.at(round));
            QCOMPARE(reported.value(QStringLiteral("render.frameskip")),
                     QString::number(g.frameskip));
            QCOMPARE(reported.value(QStringLiteral("sdl.fullscreen")),
                     g.fullscreen ? QStringLiteral("true") : QStringLiteral("false"));
            QCOMPARE(reported.value(QStringLiteral("sdl.fulldouble")),
                     g.Fulldouble ? QStringLiteral("true") : QStringLiteral("false"));
            QCOMPARE(reported.value(QStringLiteral("render.aspect")),
                     g.aspect ? QStringLiteral("true") : QStringLiteral("false"));
        }
    }

    // Another emulator's machines are written as 0.74's nearest and stay stored.
    void anotherEmulatorsMachines_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::newRow("pc9821") << "pc9821"
                                << "svga_s3";
        QTest::newRow("amstrad") << "amstrad"
                                 << "svga_s3";
        QTest::newRow("cga_composite2") << "cga_composite2"
                                        << "cga";
    }
    void anotherEmulatorsMachines()
    {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        App.Games[kGame].machinetype = stored;
        App.CurrentSelGame = kGame;
        const ConfWriteResult result = writeConfForRun();
        QVERIFY2(result.ok(), qPrintable(result.errorText));
        // Nothing has to be removed first here: init runs for each data row and gives it a new
        // folder.
        const QString reportPath = m_dir->filePath(QStringLiteral("reported.conf"));
        const mvtest::DosboxRun run
            = mvtest::runDosbox({QStringLiteral("-conf"), result.path, QStringLiteral("-c"),
                                 QStringLiteral("config -writeconf ") + reportPath,
                                 QStringLiteral("-c"), QStringLiteral("exit")},
                                m_dir->path());
        QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
        QCOMPARE(parseConf(mvtest::fileText(reportPath)).value(QStringLiteral("dosbox.machine")),
                 written);
        // A writer that put its replacement into the slot would pass the comparison above and
        // still lose the user's choice.
        QCOMPARE(App.Games[kGame].machinetype, stored);
    }

    // Each tile and each frame skip of the run window reaches the plain command line and DOSBox.
    void runWindowChoicesOnTheCommandLine_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("frameskip");
        QTest::addColumn<QString>("machine");
        // The position in this list is also the number of the tile to click, so it has to follow
        // the window's order of tiles.
        const QStringList machines = {"hercules", "tandy", "pcjr", "cga", "ega", "svga_s3"};
        // Eleven rounds give each frame skip once and go round the six tiles: round 9 clicks tile
        // 3 (9 % 6), expects "cga" and sets a frame skip of 9.
        for (int round = 0; round <= 10; ++round)
            QTest::newRow(qPrintable(QStringLiteral("round %1").arg(round)))
                << round % 6 << round << machines.at(round % 6);
    }
    void runWindowChoicesOnTheCommandLine()
    {
        QFETCH(int, tile);
        QFETCH(int, frameskip);
        QFETCH(QString, machine);
        // Has to stand before windowChoice reads the stored choice. Tile 3, in rounds 3 and 9,
        // must keep it; every other tile must replace it.
        App.Games[0].machinetype = QStringLiteral("cga_mono");
        const emulator::PlainRunChoice choice = windowChoice(tile, frameskip, false, false);
        // A click on the CGA tile keeps the CGA sub-type chosen; 0.74 runs it as its CGA.
        QCOMPARE(choice.machine, tile == 3 ? QStringLiteral("cga_mono") : machine);
        // The command line below is handed only startMapper from the choice; the machine and the
        // frame skip reach it through what is stored here.
        storePlainRunChoice(choice);
        App.CurrentSelGame = 0;
        CommandLine line = plainDosboxCommandLine(nullptr, DosboxHelp::None, choice.startMapper);
        const QString reportPath = m_dir->filePath(QStringLiteral("plain.conf"));
        addCommand(line, QStringLiteral("config -writeconf ") + reportPath);
        addCommand(line, QStringLiteral("exit"));
        QString output;
        QVERIFY2(runToTheEnd(line, &output), qPrintable(output));
        const QHash<QString, QString> reported = parseConf(mvtest::fileText(reportPath));
        // For tile 3 this expects "cga", although the choice itself was "cga_mono".
        QCOMPARE(reported.value(QStringLiteral("dosbox.machine")), machine);
        QCOMPARE(reported.value(QStringLiteral("render.frameskip")), QString::number(frameskip));
    }

    // With drive C and the Toolbox chosen, the run has both drives: a file on each is read.
    void driveCAndToolboxInThePlainRun()
    {
        const QString base = m_dir->filePath(QStringLiteral("Base C"));
        const QString toolbox = App.PathToAppSupport + QStringLiteral("/Toolbox");
        QVERIFY(mvtest::writeFile(base + QStringLiteral("/ONC.TXT"), "from-drive-c\r\n"));
        QVERIFY(mvtest::writeFile(toolbox + QStringLiteral("/TOOL.TXT"), "from-toolbox\r\n"));
        App.Games[0].DrivesMntType[1] = 1;
        App.Games[0].Drivepathes[1] = base;
        // Has to run after the drive entry is filled and before windowChoice, which passes the
        // resulting name to the window.
        mounting::updateBaseDriveCName();
        QVERIFY(!App.BaseDrivecName.isEmpty());

        // No tile is clicked, as only the two drives matter here.
        const emulator::PlainRunChoice choice = windowChoice(-1, 0, true, true);
        QVERIFY(choice.includeDriveC && choice.mountToolbox);
        storePlainRunChoice(choice);
        App.CurrentSelGame = 0;
        CommandLine line = plainDosboxCommandLine(nullptr, DosboxHelp::None, choice.startMapper);
        // The first command creates the marker and the second appends to it, so one file shows
        // whether both drives could be read. It lies on drive C, so it can be read from the base
        // folder once DOSBox has ended.
        addCommand(line, QStringLiteral("type c:\\ONC.TXT > c:\\MARKER.TXT"));
        addCommand(line, QStringLiteral("type t:\\TOOL.TXT >> c:\\MARKER.TXT"));
        addCommand(line, QStringLiteral("exit"));
        QString output;
        QVERIFY2(runToTheEnd(line, &output), qPrintable(output));
        const QString marker = readDosFile(base, QStringLiteral("MARKER.TXT"));
        QVERIFY2(marker.contains(QLatin1String("from-drive-c")), qPrintable(marker + output));
        QVERIFY2(marker.contains(QLatin1String("from-toolbox")), qPrintable(marker + output));
    }
};

MV_TEST_MAIN(TestDisplayDosbox)
#include "tst_display_dosbox.moc"
