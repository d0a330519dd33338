// The dialogs around the display page: the machine options (page by machine, positions, delay
// rows, what OK stores), the DOSBox-X VGA options (clamp, Vadi, notice), and the plain-DOSBox run
// window, whose choices reach the fake emulator's argument list and whose Cancel starts nothing.

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/Defaults.h"
#include "emulator/ConfFixtures.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/Launcher.h"
#include "mounting/MountState.h"
#include "settings/display/MachineOptionDialog.h"
#include "settings/display/RunDosboxWindow.h"
#include "settings/display/VgaOptionsDialog.h"
#include "ui/MachineTile.h"

namespace {

// The slot under test. It lies below the 20 games and the 30 slots that the set-ups make, so
// indexing App.Games with it is valid once setUpGame() has run.
constexpr qint64 kGame = 15;

// Returns the "args" array of the JSON record in its own order. Content that is no JSON object
// gives an empty list and no error, so it is the caller's comparison that fails then.
QStringList recordedArguments(const QString &path)
{
    QStringList args;
    const QJsonObject object = QJsonDocument::fromJson(mvtest::fileBytes(path)).object();
    // toArray() returns the array by value and the loop keeps that copy alive while it runs. An
    // element that is no string would come through as an empty string.
    for (const QJsonValue &v : object.value(QStringLiteral("args")).toArray())
        args << v.toString();
    return args;
}

// Finds the button by object name, so it serves Cancel as well as OK: the callers pass
// "MachOptBtn1" or "OKButton1" to close without storing. The name has to belong to a push button
// inside the dialog.
void clickOk(QDialog *dialog, const char *name)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
}

} // namespace

class TestDisplayDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Kept in the class so that it outlives a single row. runWindow() replaces it for each row and
    // reads its messages when no run came about.
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    // Path inside m_dir, renewed by init() before each test function and data row, so a record
    // left by an earlier row can't be mistaken for this one's.
    QString m_record;

    // Starts from a reset App and leaves one titled game in the slot under test. Callers put their
    // own stored values on top, and take references into App.Games after this call because it
    // resizes the list.
    void setUpGame()
    {
        resetAppForTesting();
        App.Games.resize(30);
        App.NumberOfGames = 20;
        App.Games[kGame].GameTitle = QStringLiteral("Sky Roads");
        // Set to true so that a store which marks the list as changed shows up as false in the
        // tests' last comparison.
        App.GamesHasBeenSaved = true;
    }

private Q_SLOTS:
    // Each row gives the stored values, the clicks as letters played in order, what the dialog
    // shows afterwards and what the slot holds once it is closed. The size text, delay text and
    // delayShown are compared on page 1 alone, so page 0 rows may hold anything there.
    void machineOptions_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("delay");
        QTest::addColumn<QString>("actions"); // s: size up, S: size down, v: delay row Value,
                                              // d: delay row Default, u: delay up, c: snow
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sizeText");
        QTest::addColumn<QString>("delayText");
        QTest::addColumn<bool>("delayShown");
        QTest::addColumn<qint64>("storedSize");
        QTest::addColumn<qint64>("storedDelay");
        QTest::addColumn<bool>("storedSnow");
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        // The machine cga_mono leads to page 0. Size and delay come back unchanged from OK, while
        // the click on the snow box is stored, and that alone makes the list unsaved.
        row("cga snow") << "cga_mono"
                        << "DbxExec" << qint64(16) << qint64(7) << "c" << true << 0 << "CGA options"
                        << "Automatic value"
                        << "700" << true << qint64(16) << qint64(7) << true;
        // 8 is the top of the size range: the up arrow leaves it at 8. A delay of -1 shows as
        // "100", the lowest step, yet is stored again as -1.
        row("vga 8 MB up stays") << "svga_s3"
                                 << "DbxApp" << qint64(8) << qint64(-1) << "s" << true << 1
                                 << "Video memory options"
                                 << "Up to 1600x1200 at 16M colors"
                                 << "100" << true << qint64(8) << qint64(-1) << false;
        // One press down goes from 4 to 2, as the sizes double from step to step. The delay of 0
        // also shows "100" and stays 0.
        row("vga size down")
            << "svga_s3"
            << "DbxApp" << qint64(4) << qint64(0) << "S" << true << 1 << "Video memory options"
            << "1600x1200 at 256 colors, 1024x768 at 64k colors, 640x480 at 16M colors"
            << "100" << true << qint64(2) << qint64(0) << false;
        // 3 is none of the size steps, so the text falls back to the automatic one, and 25 is
        // shown as 2000, the slider's end at 20 times 100. With no control touched, OK must keep 3
        // and 25 and not the values shown.
        row("unknown size kept untouched")
            << "svga_s3"
            << "DbxApp" << qint64(3) << qint64(25) << "" << true << 1 << "Video memory options"
            << "Automatic value"
            << "2000" << true << qint64(3) << qint64(25) << false;
        // From 0 the Value row starts at 1, two presses up make 3, shown as "300". Going back to
        // Default stores -1, but the label keeps the last amount.
        row("delay value then default")
            << "svga_s3"
            << "DbxApp" << qint64(1) << qint64(0) << "vuud" << true << 1 << "Video memory options"
            << "1024x768 at 256 colors, 800x600 at 64k colors"
            << "300" << true << qint64(1) << qint64(-1) << false;
        // The delay is counted in hundreds: 7 goes up to 8 and is shown as "800".
        row("delay value up") << "svga_s3"
                              << "DbxApp" << qint64(1) << qint64(7) << "u" << true << 1
                              << "Video memory options"
                              << "1024x768 at 256 colors, 800x600 at 64k colors"
                              << "800" << true << qint64(1) << qint64(8) << false;
        // Choosing the Value row on a stored 0 gives the lowest value, 1, shown as "100"; compare
        // the row where 0 stays 0 because the delay row isn't touched.
        row("delay value from disabled")
            << "svga_s3"
            << "DbxApp" << qint64(1) << qint64(0) << "v" << true << 1 << "Video memory options"
            << "1024x768 at 256 colors, 800x600 at 64k colors"
            << "100" << true << qint64(1) << qint64(1) << false;
        // Under Vadi the delay row is hidden, but its stored 5 still fills the label as "500" and
        // must survive OK while the size goes from 2 to 1.
        row("Vadi hides the delay")
            << "vgaonly"
            << "Vadi" << qint64(2) << qint64(5) << "S" << true << 1 << "Video memory options"
            << "1024x768 at 256 colors, 800x600 at 64k colors"
            << "500" << false << qint64(1) << qint64(5) << false;
        // The page and the title are chosen separately: ega gets page 0, the one with the snow
        // box, under the title of the memory page.
        row("ega gets the CGA page")
            << "ega"
            << "DbxApp" << qint64(2) << qint64(5) << "c" << true << 0 << "Video memory options"
            << ""
            << "" << true << qint64(2) << qint64(5) << true;
        // The dialog follows each step, size 2 to 1 and delay 5 to 6, so the labels show the new
        // values. Cancel then leaves 2 and 5 in the slot.
        row("cancel") << "svga_s3"
                      << "DbxApp" << qint64(2) << qint64(5) << "Svu" << false << 1
                      << "Video memory options"
                      << "1024x768 at 256 colors, 800x600 at 64k colors"
                      << "600" << true << qint64(2) << qint64(5) << false;
    }
    // Opens the dialog on the stored values, plays the actions, compares what is shown, closes it
    // and then compares the slot. What is shown has to be read before the click on OK or Cancel.
    void machineOptions()
    {
        QFETCH(QString, machine);
        QFETCH(QString, variant);
        QFETCH(qint64, size);
        QFETCH(qint64, delay);
        QFETCH(QString, actions);
        QFETCH(bool, ok);
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QString, sizeText);
        QFETCH(QString, delayText);
        QFETCH(bool, delayShown);
        QFETCH(qint64, storedSize);
        QFETCH(qint64, storedDelay);
        QFETCH(bool, storedSnow);
        setUpGame();
        // A reference into App, not a copy, so the comparisons at the end read what the dialog
        // wrote.
        GameSlot &g = App.Games[kGame];
        g.machinetype = machine;
        g.VMemSize = size;
        g.VMemDelay = delay;
        QWidget window;
        // qPrintable() points into a temporary that lives until this statement ends, so it is
        // passed straight into the call and not kept in a variable.
        auto *dialog = settings::MachineOptionDialog::openFor(
            &window, kGame, conftest::facts(qPrintable(variant), 84, "84", "DBox-X", "2023"));
        QCOMPARE(dialog->findChild<QStackedWidget *>(QStringLiteral("PagePanel1"))->currentIndex(),
                 page);
        QCOMPARE(dialog->windowTitle(), title);
        auto *delayRow = dialog->findChild<QComboBox *>(QStringLiteral("PopupMenu1"));
        // isVisibleTo() asks whether the row would show if the dialog did, so the answer doesn't
        // depend on the parent window, which is not shown here.
        if (page == 1)
            QCOMPARE(delayRow->isVisibleTo(dialog), delayShown);
        auto *sizeArrowsUp = dialog->findChild<QToolButton *>(QStringLiteral("UpDownArrows10Up"));
        auto *sizeArrowsDown
            = dialog->findChild<QToolButton *>(QStringLiteral("UpDownArrows10Down"));
        auto *delayArrowsUp = dialog->findChild<QToolButton *>(QStringLiteral("UpDownArrows11Up"));
        // One letter is one step and the order counts: "vuud" picks Value, goes up twice and then
        // returns to Default, while "d" first would end on another value.
        for (const QChar action : actions) {
            if (action == u's')
                QTest::mouseClick(sizeArrowsUp, Qt::LeftButton);
            else if (action == u'S')
                QTest::mouseClick(sizeArrowsDown, Qt::LeftButton);
            else if (action == u'v')
                delayRow->setCurrentIndex(2);
            else if (action == u'd')
                delayRow->setCurrentIndex(0);
            else if (action == u'u')
                QTest::mouseClick(delayArrowsUp, Qt::LeftButton);
            else if (action == u'c')
                dialog->findChild<QCheckBox *>(QStringLiteral("CgaDbxCheckbox"))->click();
        }
        // These labels belong to the memory page. Page 0 rows go straight on to the closing click
        // and the stored values.
        if (page == 1) {
            QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("MachineSubLabel0"))->text(),
                     sizeText);
            // The amount stands at the slider's end, the line under it says what it allows.
            const QHash<QString, QString> amounts {
                {QStringLiteral("Automatic value"), QStringLiteral("Auto")},
                {QStringLiteral("1024x768 at 256 colors, 800x600 at 64k colors"),
                 QStringLiteral("1 MB")},
                {QStringLiteral("1600x1200 at 256 colors, 1024x768 at 64k colors, 640x480 at 16M "
                                "colors"),
                 QStringLiteral("2 MB")},
                {QStringLiteral("Up to 1600x1200 at 16M colors"), QStringLiteral("8 MB")}};
            // The table is keyed by the size text, and value() returns an empty string for a key
            // it lacks. A row with a new size text therefore needs an entry here too.
            QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("VMemValue0"))->text(),
                     amounts.value(sizeText));
            // Holds the last amount even when the Value row is no longer chosen: "300" in the row
            // that ends on Default.
            QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("MachineSubLabel1"))->text(),
                     delayText);
            // The slider may be moved just when index 2, Value, is chosen and the emulator has a
            // delay row. After "vuud" the index is 0, so the slider is disabled although the label
            // still reads "300".
            const bool valueRow = delayRow->currentIndex() == 2 && delayShown;
            QCOMPARE(dialog->findChild<QSlider *>(QStringLiteral("VMemSlider1"))->isEnabled(),
                     valueRow);
        }
        clickOk(dialog, ok ? "MachOptBtn0" : "MachOptBtn1");
        QCOMPARE(g.VMemSize, storedSize);
        QCOMPARE(g.VMemDelay, storedDelay);
        QCOMPARE(g.CgaSnow, storedSnow);
        // The saved flag must stay true after Cancel, and after an OK that changes nothing, such
        // as 8 staying 8 with the delay at -1. The snow box starts unticked, so a ticked one
        // counts as a change even when size and delay are equal.
        QCOMPARE(App.GamesHasBeenSaved,
                 !ok || (storedSize == size && storedDelay == delay && !storedSnow));
    }

    // The size is shown within 0 to 32. The rows separate what is shown from what is written,
    // since a stored value outside the range is replaced only if the size itself is moved and OK
    // is clicked.
    void vgaOptions_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("actions"); // u up, d down, b tick the first box
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("written");
        QTest::addColumn<bool>("noticeShown");
        QTest::addColumn<bool>("paletteEnabled");
        // 40 is shown as 32, but the one click is on a check box. OK stores that box and writes 40
        // back, not the clamped 32.
        QTest::newRow("too big shown as 32, kept")
            << "DbxExec" << qint64(40) << "b" << true << "32" << qint64(40) << false << true;
        // The arrow counts from the clamped value: -3 is taken as 0, and one press up gives 1,
        // which OK writes.
        QTest::newRow("negative moved up")
            << "DbxExec" << qint64(-3) << "u" << true << "1" << qint64(1) << false << true;
        QTest::newRow("up stops at 32")
            << "DbxApp" << qint64(32) << "u" << true << "32" << qint64(32) << false << true;
        // An ordinary step inside the range, 12 to 11. It is also a variant for which the notice
        // is expected.
        QTest::newRow("down") << "DOSBox" << qint64(12) << "d" << true << "11" << qint64(11) << true
                              << true;
        // The palette box is disabled for this variant and enabled in the other rows.
        QTest::newRow("Vadi has no palette option")
            << "Vadi" << qint64(0) << "" << true << "0" << qint64(0) << false << false;
        // 40 is clamped to 32 and two presses down give 30. Cancel drops both that and the ticked
        // box, so 40 stays stored.
        QTest::newRow("cancel") << "Staging" << qint64(40) << "ddb" << false << "30" << qint64(40)
                                << true << true;
    }
    // Follows the same course as machineOptions(), with one comparison more: the stored size is
    // read while the dialog is still open.
    void vgaOptions()
    {
        QFETCH(QString, variant);
        QFETCH(qint64, stored);
        QFETCH(QString, actions);
        QFETCH(bool, ok);
        QFETCH(QString, shown);
        QFETCH(qint64, written);
        QFETCH(bool, noticeShown);
        QFETCH(bool, paletteEnabled);
        setUpGame();
        GameSlot &g = App.Games[kGame];
        g.VgaBiosSizeOvrRide = stored;
        QWidget window;
        auto *dialog = settings::VgaOptionsDialog::openFor(
            &window, kGame, conftest::facts(qPrintable(variant), 84, "84", "", "2023"));
        auto *arrowsUp = dialog->findChild<QToolButton *>(QStringLiteral("VgaBiosUpDwnArrowsUp"));
        auto *arrowsDown
            = dialog->findChild<QToolButton *>(QStringLiteral("VgaBiosUpDwnArrowsDown"));
        for (const QChar action : actions) {
            if (action == u'u')
                QTest::mouseClick(arrowsUp, Qt::LeftButton);
            else if (action == u'd')
                QTest::mouseClick(arrowsDown, Qt::LeftButton);
            else if (action == u'b')
                dialog->findChild<QCheckBox *>(QStringLiteral("VgaDbxChBox0"))->click();
        }
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("VgaDbxSubLabel1"))->text(), shown);
        // Expected for the DOSBox and Staging variants and hidden for DbxExec, DbxApp and Vadi.
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("VgaDbxlabel1"))->isVisibleTo(dialog),
                 noticeShown);
        QCOMPARE(dialog->findChild<QCheckBox *>(QStringLiteral("VgaDbxChBox2"))->isEnabled(),
                 paletteEnabled);
        // Nothing is stored while the dialog is open, not even the clamp.
        QCOMPARE(g.VgaBiosSizeOvrRide, stored);
        clickOk(dialog, ok ? "VgaDbxPushBtn0" : "VgaDbxPushBtn1");
        QCOMPARE(g.VgaBiosSizeOvrRide, written);
        // The first check box is stored in this field, and by OK alone: the cancel row ticks it
        // too and must still find false.
        QCOMPARE(g.VgaResizeDelay, ok && actions.contains(u'b'));
    }

    // ---- the plain-DOSBox run window, with the fake emulator ----

    void init()
    {
        // The numbers' plain digits, whatever the machine's locale groups.
        QLocale::setDefault(QLocale::c());
        // Runs before every test function and data row. Replacing the pointer deletes the previous
        // directory along with any record in it, which is what lets the Cancel test take a missing
        // file as proof.
        m_dir = std::make_unique<QTemporaryDir>();
        m_record = m_dir->filePath(QStringLiteral("record.json"));
    }

    // A row is a version, slot 0's machine and frame skip, a tile to click, and the tail of the
    // command line that must result. A frame skip of 0 adds no "-c" argument, so most of the rows
    // expect just the machine.
    void runWindow_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("storedFrameskip");
        QTest::addColumn<int>("tile"); // -1 for none
        QTest::addColumn<QString>("frameskipActions"); // u up, d down
        QTest::addColumn<QString>("sixthKey");
        QTest::addColumn<bool>("egaEnabled");
        QTest::addColumn<QStringList>("arguments"); // the machine and frame skip part
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        // The tile replaces the stored svga_s3, and one press up turns the stored 2 into
        // Frameskip=3.
        row("hercules, skip 3") << "74"
                                << "svga_s3" << qint64(2) << 0 << "u"
                                << "VGA" << true
                                << QStringList {"-machine", "hercules", "-c", "Frameskip=3"};
        row("tandy") << "74"
                     << "svga_s3" << qint64(0) << 1 << ""
                     << "VGA" << true << QStringList {"-machine", "tandy"};
        row("pcjr") << "74"
                    << "svga_s3" << qint64(0) << 2 << ""
                    << "VGA" << true << QStringList {"-machine", "pcjr"};
        row("cga") << "74"
                   << "svga_s3" << qint64(0) << 3 << ""
                   << "VGA" << true << QStringList {"-machine", "cga"};
        row("ega") << "74"
                   << "svga_s3" << qint64(0) << 4 << ""
                   << "VGA" << true << QStringList {"-machine", "ega"};
        // The stored 25 is above the limit and reaches the emulator as 10, with no press on the
        // arrows.
        row("svga, skip cut to 10")
            << "74"
            << "cga" << qint64(25) << 5 << ""
            << "VGA" << true << QStringList {"-machine", "svga_s3", "-c", "Frameskip=10"};
        // The tile stands for the whole VGA family. As the stored machine already belongs to it,
        // the click must not put svga_s3 in its place.
        row("a VGA sub-type stays when its tile is clicked")
            << "74"
            << "svga_et4000" << qint64(0) << 5 << ""
            << "VGA" << true << QStringList {"-machine", "svga_et4000"};
        // No tile is clicked: the stored sub-type itself is turned into the plain cga for the
        // command line.
        row("stored cga_mono runs as cga") << "74"
                                           << "cga_mono" << qint64(0) << -1 << ""
                                           << "VGA" << true << QStringList {"-machine", "cga"};
        // The same tile gives vgaonly on this version where 0.74 gives svga_s3. One press down
        // takes the frame skip from 1 to 0, so its argument disappears.
        row("0.73 vga") << "73"
                        << "ega" << qint64(1) << 5 << "d"
                        << "VGA" << true << QStringList {"-machine", "vgaonly"};
        // The EGA tile is disabled on this version, and the stored ega runs as vga without a
        // click.
        row("0.72 ega runs as vga") << "72"
                                    << "ega" << qint64(0) << -1 << ""
                                    << "VGA" << false << QStringList {"-machine", "vga"};
    }
    // Fills slot 0, opens the window, makes the row's choices and starts the fake emulator for
    // real. The arguments are then read back from the record the emulator leaves.
    void runWindow()
    {
        QFETCH(QString, version);
        QFETCH(QString, stored);
        QFETCH(qint64, storedFrameskip);
        QFETCH(int, tile);
        QFETCH(QString, frameskipActions);
        QFETCH(QString, sixthKey);
        QFETCH(bool, egaEnabled);
        QFETCH(QStringList, arguments);
        resetAppForTesting();
        // Process and run bookkeeping is shared by the whole program, so it is emptied here;
        // otherwise current() below could return the run of an earlier row.
        emulator::forgetAllEmulatorProcessesForTesting();
        emulator::Runs::instance().clear();
        // A child process inherits the environment it is started with, so the path has to be set
        // before OK starts the emulator.
        qputenv("MV_FAKE_RECORD", m_record.toLocal8Bit());
        const QString support = m_dir->filePath(QStringLiteral("support"));
        // mkpath() creates the support folder on the way. QVERIFY leaves the test function on
        // failure, so nothing is started without the folders.
        QVERIFY(QDir().mkpath(support + QStringLiteral("/Configurations")));
        App.PathToAppSupport = support;
        App.PathToConfigurations = support + QStringLiteral("/Configurations");
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        App.DosbVersionLatest = 74;
        App.dosboxversion[1] = version;
        App.vv = 0;
        // Differs from the T: named in the window's text, so the comparison further down would
        // notice if opening the window wrote its own letter back.
        App.MountToolboxasdrive = QStringLiteral("X:");
        App.Games.resize(30);
        App.NumberOfGames = 20;
        // Comes before the assignments to slot 0, which put the row's values on top of the
        // standard ones.
        data::applyStandardSettings(0);
        GameSlot &standard = App.Games[0];
        standard.KbdLayoutlistindex = 3;
        standard.machinetype = stored;
        standard.frameskip = storedFrameskip;
        // Turned on in the slot so that a missing "-startmapper" argument proves the window's own
        // choice decided, not the stored one.
        standard.startmapper = true;
        // Any slot but 0 will do: the run uses slot 0, and the selection must still be 12
        // afterwards.
        App.CurrentSelGame = 12;
        // The old sink goes first: it puts back the one it replaced when it is destroyed.
        m_sink.reset();
        // make_unique inside a plain assignment would build the new sink before destroying the old
        // one, which is why the reset stands on its own.
        m_sink = std::make_unique<mvtest::RecordingSink>();

        QWidget window;
        settings::RunDosboxWindow *runWindow = settings::openRunDosboxWindow(&window);
        QCOMPARE(runWindow->findChild<ui::MachineTile *>(QStringLiteral("CanvasMachine5"))->key(),
                 sixthKey);
        QCOMPARE(
            runWindow->findChild<ui::MachineTile *>(QStringLiteral("CanvasMachine4"))->isEnabled(),
            egaEnabled);
        QVERIFY(!runWindow->findChild<QCheckBox *>(QStringLiteral("CheckBox11"))
                     ->isVisibleTo(runWindow));
        QVERIFY(!runWindow->findChild<QPushButton *>(QStringLiteral("RamdiskBtn"))
                     ->isVisibleTo(runWindow));
        // The text names T: even though X: is stored, so it shows the window's own letter.
        QCOMPARE(runWindow->findChild<QLabel *>(QStringLiteral("BaseStaticfield3"))->text(),
                 QStringLiteral("This will mount a Toolbox folder as drive T: in DOSBox."));
        // -1 leaves the stored machine as the window's choice, which the two rows about replaced
        // machines depend on.
        if (tile >= 0)
            QTest::mouseClick(runWindow->findChild<ui::MachineTile *>(
                                  QStringLiteral("CanvasMachine%1").arg(tile)),
                              Qt::LeftButton);
        auto *arrowsUp = runWindow->findChild<QToolButton *>(QStringLiteral("UpDownArrows1Up"));
        auto *arrowsDown = runWindow->findChild<QToolButton *>(QStringLiteral("UpDownArrows1Down"));
        for (const QChar action : frameskipActions)
            QTest::mouseClick(action == u'u' ? arrowsUp : arrowsDown, Qt::LeftButton);
        // Opening and choosing stored nothing, not even the cut or the EGA's replacement.
        QCOMPARE(standard.machinetype, stored);
        QCOMPARE(standard.frameskip, storedFrameskip);
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("X:"));

        clickOk(runWindow, "OKButton0");
        // Null when OK started nothing. The messages caught by the sink are then printed as the
        // reason.
        emulator::EmulatorRun *run = emulator::Runs::instance().current();
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        // The record is read after the process has ended, since before that it may be missing or
        // half written.
        QVERIFY(mvtest::waitForEnd(run));
        const QStringList args = recordedArguments(m_record);
        // Compares everything from "-machine" to the end, so the machine and frame skip have to
        // come last. If "-machine" is missing, indexOf() gives -1, mid() returns the whole list
        // and the comparison fails.
        QCOMPARE(args.mid(args.indexOf(QStringLiteral("-machine"))), arguments);
        // The run's own choice of no key mapper; slot 0's stays.
        QVERIFY(!args.contains(QStringLiteral("-startmapper")));
        QVERIFY(standard.startmapper);
        QCOMPARE(App.CurrentSelGame, qint64(12));
    }

    // Each value set in slot 0 and App has a counterpart that the window could write, and several
    // choices are changed before Cancel. All of them must still be as set.
    void runWindowCancelStartsNothing()
    {
        resetAppForTesting();
        emulator::Runs::instance().clear();
        qputenv("MV_FAKE_RECORD", m_record.toLocal8Bit());
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        App.dosboxversion[1] = QStringLiteral("74");
        App.Games.resize(30);
        App.NumberOfGames = 20;
        GameSlot &standard = App.Games[0];
        standard.machinetype = QStringLiteral("svga_s3");
        // Above the limit of 10 that the window applies, so a cut written back on Cancel would
        // show.
        standard.frameskip = 14;
        standard.MountToolboxDoit = true;
        standard.startmapper = true;
        App.IncludeCinPlainDOSbox = true;
        // With no drive C folder the box is disabled but still ticked, and its text says why. The
        // stored wish to include C is thus shown without being changed.
        App.BaseDrivecName.clear();
        App.GamesHasBeenSaved = true;

        QWidget window;
        settings::RunDosboxWindow *runWindow = settings::openRunDosboxWindow(&window);
        auto *driveC = runWindow->findChild<QCheckBox *>(QStringLiteral("CheckBox10"));
        QVERIFY(!driveC->isEnabled());
        QVERIFY(driveC->isChecked());
        QCOMPARE(driveC->text(),
                 QStringLiteral("(Until now, no folder has been defined to be drive C:)"));
        QTest::mouseClick(runWindow->findChild<ui::MachineTile *>(QStringLiteral("CanvasMachine0")),
                          Qt::LeftButton);
        runWindow->findChild<QCheckBox *>(QStringLiteral("CheckBox12"))->click();
        runWindow->findChild<QSlider *>(QStringLiteral("RunDosbSlider"))->setValue(3);
        clickOk(runWindow, "OKButton1");
        QVERIFY(!emulator::Runs::instance().current());
        // The fake emulator was given this path and init() made an empty directory, so a file here
        // would mean that it ran.
        QVERIFY(!QFile::exists(m_record));
        QCOMPARE(standard.machinetype, QStringLiteral("svga_s3"));
        QCOMPARE(standard.frameskip, qint64(14));
        QVERIFY(standard.MountToolboxDoit);
        QVERIFY(standard.startmapper);
        QVERIFY(App.IncludeCinPlainDOSbox);
        QVERIFY(App.GamesHasBeenSaved);
    }

    // Tests a plain function, with no window: the picture follows the variant, and for "Dbx" the
    // tag as well.
    void emulatorPictures()
    {
        const auto name = [](const char *variant, const char *tag) {
            return settings::emulatorPictureName(conftest::facts(variant, 74, "74", tag, "2020"));
        };
        QCOMPARE(name("DOSBox", "DBox-X"), QStringLiteral("db32"));
        QCOMPARE(name("Vadi", ""), QStringLiteral("db32"));
        QCOMPARE(name("DBGL", ""), QStringLiteral("dbgl32"));
        QCOMPARE(name("DOSBoxWrapper", ""), QStringLiteral("dbWrap32"));
        QCOMPARE(name("Boxer", ""), QStringLiteral("boxer32"));
        QCOMPARE(name("DbxExec", ""), QStringLiteral("DbxIcon"));
        QCOMPARE(name("Staging", ""), QStringLiteral("DbStagingIcon"));
        // For this variant the tag decides: "DBox-X" gives the DOSBox-X picture and "SVN" the
        // plain one. For "DOSBox" the same "DBox-X" tag changes nothing.
        QCOMPARE(name("Dbx", "DBox-X"), QStringLiteral("DbxIcon"));
        QCOMPARE(name("Dbx", "SVN"), QStringLiteral("db32"));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the generated .moc has to be included after it,
// or its meta-object would be missing when linking.
MV_TEST_MAIN(TestDisplayDialogs)
#include "tst_displaydialogs.moc"
