// The input-devices page and its mouse-sensitivity sheet: what each emulator is offered, what a
// click, a slider or an arrow stores, and that showing a game or cancelling the sheet stores
// nothing.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "common/Controls.h"
#include "common/FactsFixtures.h"
#include "common/ProgramStyle.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "emulator/EmulatorCheckTexts.h"
#include "mainwindow/PageHostWidget.h"
#include "platform/ModifierKeys.h"
#include "settings/input/InputChoices.h"
#include "settings/input/InputDevTexts.h"
#include "settings/input/InputDevicesPage.h"
#include "settings/input/MouseSensitivitySheet.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/UpDownArrows.h"

using namespace settings;

// Checks the input-device choices at two levels: plain functions are fed rows of emulator facts
// and compared with expected offers, ranges and texts, and the real widgets are then built, found
// by object name and operated. Games live in the global App, reached by slot number, so most
// widget tests fill it first, hand the page a slot and facts through showSlot, act on a control
// and read the slot back. The sheet works on a game handed to its constructor and reports a result
// through its chosen signal. The simulated option key is global as well, so a test that sets it
// has to give it back at its end. EmulatorFacts travels through the data tables as a QVariant,
// which is why it is declared a metatype.
Q_DECLARE_METATYPE(EmulatorFacts)

namespace {

// The slot most widget tests show. It lies below the 20 games setUpGames counts, and the slot
// after it serves as a second game, for checks that a press reaches just the game on display.
constexpr qint64 kGame = 15;
// The creation stamp at which a 2018 DOSBox 0.75 is expected to lack the dead zone; the same facts
// with a stamp of 2018-09-01 are expected to have it.
const QString kStamp = QStringLiteral("2018-08-28 23:33:05");

using mvtest::facts;

// The narrow case of the tests: sensitivity runs from 1 to 1000, with no vertical row and no dead
// zone, but with the second 4-axis joystick.
EmulatorFacts dosbox074()
{
    return facts("DOSBox", 74, "MB6", "2019");
}
// The wide case of the tests: sensitivity runs from -1000 to 1000 and the vertical row is offered,
// while the dead zone is still not read. It differs from dosbox074 in the build tag alone.
EmulatorFacts svn2019()
{
    return facts("DOSBox", 74, "SVN", "2019");
}

// Fills App with known games, so that each test starts from the defaults the reset functions give.
// Slots 0, 15 and 16 are reset because the tests use the last two and slot 0 stands for DOSBox
// itself in the page's title. GamesHasBeenSaved is set last, after the slots are written, so that
// a test can later see whether anything marked the games as changed.
void setUpGames()
{
    resetAppForTesting();
    App.Games.resize(30);
    App.NumberOfGames = 20;
    for (qint64 slot : {qint64(0), kGame, kGame + 1}) {
        GameSlot &g = slotAt(slot);
        resetJoystickChoices(g);
        resetMouseChoices(g);
    }
    slotAt(kGame).GameTitle = QStringLiteral("Keen");
    slotAt(kGame + 1).GameTitle = QStringLiteral("Wing Commander");
    App.GamesHasBeenSaved = true;
}

// A game stored under DOSBox SVN 2019 and DOSBox 0.75 2019: values 0.74 does not take.
void storeOtherEmulatorsValues(GameSlot &g)
{
    // The two values that tell emulators apart here are the second 4-axis joystick, which selects
    // tile 2 with popup row 1, and -500, which 0.74 can show only as 1. The 50 and the 30 lie
    // inside every range the tests use, so they must come through unchanged.
    g.Joysticktype = QStringLiteral("4axis_2");
    g.MouseSensH = -500;
    g.MouseSensV = 50;
    g.UseMouseSensV = true;
    g.JoystickDeadzoneVar = 30;
    g.JoystickCircularVar = true;
}

using mvtest::child;
using mvtest::click;

// Where `label` shows its text, in `window`'s coordinates: the columns its drawing differs from
// its background in.
QRect inkOf(QLabel *label, const QWidget *window)
{
    // The label's own rectangle would not do, since a label can be wider than its text and align
    // it to either side. The top left pixel is taken as the background, so the text must not reach
    // that corner. The starting values, left at the full width and right at -1, give a negative
    // width when no pixel differs.
    const QImage drawn = label->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    const QRgb background = drawn.pixel(0, 0);
    int left = drawn.width();
    int right = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // The picture is measured in device pixels and the window in logical ones, hence the division.
    // With a ratio of 2, ink in columns 20 to 39 becomes an offset of 10 and a width of 10. The
    // window has to be an ancestor of the label for mapTo to work.
    const QPoint at = label->mapTo(window, QPoint(0, 0));
    return QRect(at.x() + int(left / ratio), at.y(), int((right - left + 1) / ratio),
                 label->height());
}

// The third of `slider`'s width next to the end its lowest value stands at.
QRect lowestThirdOf(const QSlider *slider, const QWidget *window)
{
    const QRect place(slider->mapTo(window, QPoint(0, 0)), slider->size());
    const int third = place.width() / 3;
    // A right-to-left layout and an inverted appearance each turn the slider round, and both
    // together cancel out, so the lowest value is at the right when exactly one of them holds. For
    // a slider 300 wide the result is its first 100 columns, or its last 100 when mirrored.
    const bool mirrored = slider->isRightToLeft() != slider->invertedAppearance();
    return mirrored ? place.adjusted(place.width() - third, 0, 0, 0)
                    : place.adjusted(0, 0, third - place.width(), 0);
}

} // namespace

// Qt Test runs the private slots as tests, takes the rows for a test from the slot of the same
// name ending in _data, and calls init before each row as well as before each test without rows.
// State kept in App therefore does not pass from one row to the next.
class TestInputDevices : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetAppForTesting();
        // The numbers' plain digits, whatever the machine's locale groups.
        QLocale::setDefault(QLocale::c());
    }

    void offersByEmulator_data();
    void offersByEmulator();
    void joystickTiles_data();
    void joystickTiles();
    void stepping_data();
    void stepping();
    void stateOfAdaptedGame_data();
    void stateOfAdaptedGame();
    void titleAndTexts();
    void defaultsAndSheetValue();

    void pageShowsAdaptedAndStoresNothing_data();
    void pageShowsAdaptedAndStoresNothing();
    void tilesAndFourAxisChoice();
    void optionsAndDeadzone();
    void sensitivityRows();
    void resetButton();
    void resetButtonWholeBesideTheTabs_data();
    void resetButtonWholeBesideTheTabs();
    void startupStoresNothing();
    void optionKeySwapsRowsAndButton();
    void sheetButtons_data();
    void sheetButtons();
    void sheetShapes();
    void sheetThroughTheShell();
    void scaleEndsUnderTheirEnds_data();
    void scaleEndsUnderTheirEnds();
};

// One row for each kind of build whose offers differ. The version number alone does not decide:
// 0.80 from 2010 has no dead zone while 0.75 from 2019 has one. Nor does the signed range simply
// arrive with a year, as SVN 2009 and SVN 2019 have it and SVN 2016 between them does not.
void TestInputDevices::offersByEmulator_data()
{
    QTest::addColumn<EmulatorFacts>("facts");
    QTest::addColumn<QString>("cvs");
    QTest::addColumn<bool>("secondJoystick");
    QTest::addColumn<bool>("deadzone");
    // The rows write 1LL and -1000LL because Qt Test wants the exact type of the column, and a
    // plain 1 would be an int in a qint64 column.
    QTest::addColumn<qint64>("lowest");
    QTest::addColumn<bool>("vertical");

    QTest::newRow("0.65") << facts("DOSBox", 65) << QString() << false << false << 1LL << false;
    QTest::newRow("0.70") << facts("DOSBox", 70) << QString() << false << false << 1LL << false;
    QTest::newRow("0.72") << facts("DOSBox", 72) << QString() << true << false << 1LL << false;
    QTest::newRow("0.74") << dosbox074() << QString() << true << false << 1LL << false;
    QTest::newRow("0.75 2015") << facts("DOSBox", 75, "SVN", "2015") << QString() << true << false
                               << 1LL << false;
    // The next two rows differ in nothing but the stamp, so for a 2018 build the stamp must settle
    // whether the dead zone is read. The wrapper row further down has the first stamp too and
    // still expects a dead zone, so the rule must not spread to that variant.
    QTest::newRow("0.75 2018 stamped")
        << facts("DOSBox", 75, "SVN", "2018") << kStamp << true << false << 1LL << false;
    QTest::newRow("0.75 2018 other stamp")
        << facts("DOSBox", 75, "SVN", "2018") << QStringLiteral("2018-09-01 10:00:00") << true
        << true << 1LL << false;
    QTest::newRow("0.75 2018 sdl2")
        << facts("DOSBox", 75, "sdl2", "2018") << QString() << true << false << 1LL << false;
    QTest::newRow("0.75 2019") << facts("DOSBox", 75, "MB6", "2019") << QString() << true << true
                               << 1LL << false;
    QTest::newRow("0.80 2010") << facts("DOSBox", 80, "SVN", "2010") << QString() << true << false
                               << 1LL << false;
    QTest::newRow("wrapper 0.75 2018")
        << facts("DOSBoxWrapper", 75, "", "2018") << kStamp << true << true << 1LL << false;
    QTest::newRow("SVN 2009") << facts("DOSBox", 74, "SVN", "2009") << QString() << true << false
                              << -1000LL << true;
    QTest::newRow("SVN 2016") << facts("DOSBox", 74, "SVN", "2016") << QString() << true << false
                              << 1LL << false;
    QTest::newRow("SVN 2019") << svn2019() << QString() << true << false << -1000LL << true;
    QTest::newRow("sdl2 2019") << facts("DOSBox", 74, "sdl2", "2021") << QString() << true << false
                               << -1000LL << true;
    // DOSBox-X has dead zones per joystick axis, not these two keys.
    QTest::newRow("DbxApp") << facts("DbxApp", 83, "", "2022") << QString() << true << false << 1LL
                            << false;
    QTest::newRow("DbxExec 2023") << facts("DbxExec", 2023, "DBox-X", "2023") << QString() << true
                                  << false << 1LL << false;
    QTest::newRow("Staging") << facts("Staging", 80, "", "2023") << QString() << true << true << 1LL
                             << false;
}

// Asks the core functions first and the page's state second, so that a disagreement between the
// two layers shows up as well as a wrong answer. The state is built from a default GameSlot,
// because the two offers compared here are meant to follow from the facts and the stamp.
void TestInputDevices::offersByEmulator()
{
    QFETCH(EmulatorFacts, facts);
    QFETCH(QString, cvs);
    QFETCH(bool, secondJoystick);
    QFETCH(bool, deadzone);
    QFETCH(qint64, lowest);
    QFETCH(bool, vertical);
    QCOMPARE(core::offersSecondJoystick(facts), secondJoystick);
    QCOMPARE(core::readsJoystickDeadzone(facts, cvs), deadzone);
    const MouseSensitivityRange range = mouseSensitivityRange(facts);
    QCOMPARE(range.lowest, lowest);
    // Staging 0.80 limits 1000 to 999 with a complaint.
    QCOMPARE(range.highest, facts.variant == core::EmulatorVariant::Staging ? 999 : 1000);
    QCOMPARE(range.verticalOffered, vertical);
    // Seven types go with six tiles, numbered 0 to 5: both 4axis and 4axis_2 belong to tile 2 and
    // are told apart by the popup's row.
    QCOMPARE(core::joystickTypes(facts).size(), 7);
    const InputDevicesState state = inputDevicesState(GameSlot {}, facts, cvs);
    QCOMPARE(state.fourAxisShown, secondJoystick);
    QCOMPARE(state.deadzoneOffered, deadzone);
}

// Stored names are matched without regard to case, as AUTO and CH show. A name that belongs to no
// tile, the empty one included, gives -1 so that no tile is claimed for it, and its popup row
// falls back to 0.
void TestInputDevices::joystickTiles_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("row");
    QTest::newRow("auto") << "auto" << 0 << 0;
    QTest::newRow("AUTO") << "AUTO" << 0 << 0;
    QTest::newRow("2axis") << "2axis" << 1 << 0;
    QTest::newRow("4axis") << "4axis" << 2 << 0;
    QTest::newRow("4axis_2") << "4axis_2" << 2 << 1;
    QTest::newRow("fcs") << "fcs" << 3 << 0;
    QTest::newRow("ch") << "CH" << 4 << 0;
    QTest::newRow("none") << "none" << 5 << 0;
    QTest::newRow("gamepad") << "gamepad" << -1 << 0;
    QTest::newRow("empty") << "" << -1 << 0;
}

void TestInputDevices::joystickTiles()
{
    QFETCH(QString, stored);
    QFETCH(int, tile);
    QFETCH(int, row);
    QCOMPARE(joystickTileOf(stored), tile);
    QCOMPARE(fourAxisRowOf(stored), row);
    // The way back from a tile to its type exists for real tiles only. 4axis_2 passes as well,
    // since the type that tile 2 returns has to lead to tile 2 again, not to the same stored name.
    if (tile >= 0)
        QCOMPARE(joystickTileOf(joystickTileType(tile)), tile);
    // The 4-axes tile stores the joystick the popup shows for the game.
    QCOMPARE(joystickTypeForPress(2, row),
             row == 1 ? QStringLiteral("4axis_2") : QStringLiteral("4axis"));
    // The popup's row counts for tile 2 alone: row 1 with tile 5 must still give none. Number 6 is
    // one past the last tile and gives an empty string.
    QCOMPARE(joystickTypeForPress(5, 1), QStringLiteral("none"));
    QCOMPARE(joystickTileType(6), QString());
}

void TestInputDevices::stepping_data()
{
    QTest::addColumn<EmulatorFacts>("facts");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<int>("step");
    QTest::addColumn<qint64>("to");
    // Steps at and around both ends. In the signed range 0 is a value like the others, so going
    // down from 1 passes through 0 to -1 without a jump.
    QTest::newRow("signed down to floor") << svn2019() << -999LL << -1 << -1000LL;
    QTest::newRow("signed stays at floor") << svn2019() << -1000LL << -1 << -1000LL;
    QTest::newRow("signed through 0") << svn2019() << 1LL << -1 << 0LL;
    QTest::newRow("signed 0 to -1") << svn2019() << 0LL << -1 << -1LL;
    QTest::newRow("signed up from floor") << svn2019() << -1000LL << 1 << -999LL;
    QTest::newRow("positive stays at 1") << dosbox074() << 1LL << -1 << 1LL;
    QTest::newRow("2010 positive") << facts("DOSBox", 74, "SVN", "2010") << 1LL << -1 << 1LL;
    QTest::newRow("2018 positive") << facts("DOSBox", 74, "sdl2", "2018") << 1LL << -1 << 1LL;
    QTest::newRow("MB6 positive") << facts("DOSBox", 74, "MB6", "2005") << 1LL << -1 << 1LL;
    QTest::newRow("up at 1000") << dosbox074() << 1000LL << 1 << 1000LL;
    // A stored value outside the range lands on the nearest end: 5000 stepped up gives 1000, and
    // -5 stepped down gives 1 where the range starts at 1. Neither row depends on whether the
    // limit is applied before or after the step.
    QTest::newRow("stored 5000 up") << dosbox074() << 5000LL << 1 << 1000LL;
    QTest::newRow("stored -5 down") << dosbox074() << -5LL << -1 << 1LL;
}

void TestInputDevices::stepping()
{
    QFETCH(EmulatorFacts, facts);
    QFETCH(qint64, from);
    QFETCH(int, step);
    QFETCH(qint64, to);
    QCOMPARE(steppedSensitivity(from, step, mouseSensitivityRange(facts)), to);
}

void TestInputDevices::stateOfAdaptedGame_data()
{
    QTest::addColumn<EmulatorFacts>("facts");
    QTest::addColumn<QString>("type");
    QTest::addColumn<qint64>("sensH");
    QTest::addColumn<qint64>("sensV");
    QTest::addColumn<qint64>("deadzone");
    QTest::addColumn<int>("tile");
    QTest::addColumn<qint64>("shownH");
    QTest::addColumn<qint64>("shownV");
    QTest::addColumn<qint64>("shownDeadzone");
    QTest::newRow("SVN values under 0.74")
        << dosbox074() << "4axis_2" << -500LL << 50LL << 30LL << 2 << 1LL << 50LL << 30LL;
    QTest::newRow("SVN values under SVN 2019")
        << svn2019() << "4axis_2" << -500LL << 50LL << 30LL << 2 << -500LL << 50LL << 30LL;
    // The type gamepad has no tile of its own, for joystickTileOf answers -1, yet the adapted
    // state shows tile 0. A game with a joystick name the emulator does not know is thus still
    // shown with a tile chosen. Likewise 5000 becomes 1000 and a dead zone of 150 becomes 100.
    QTest::newRow("gamepad, 5000, 150")
        << dosbox074() << "gamepad" << 5000LL << 100LL << 150LL << 0 << 1000LL << 100LL << 100LL;
    QTest::newRow("-5000, -5") << svn2019() << "Fcs" << -5000LL << -5000LL << -5LL << 3 << -1000LL
                               << -1000LL << 0LL;
}

// Runs the same two steps a shown game goes through, adapting the settings and then deriving the
// state. The copy taken beforehand proves that adapting works on a value of its own and leaves the
// stored game as it was.
void TestInputDevices::stateOfAdaptedGame()
{
    QFETCH(EmulatorFacts, facts);
    QFETCH(QString, type);
    GameSlot g;
    g.Joysticktype = type;
    QFETCH(qint64, sensH);
    QFETCH(qint64, sensV);
    QFETCH(qint64, deadzone);
    g.MouseSensH = sensH;
    g.MouseSensV = sensV;
    g.JoystickDeadzoneVar = deadzone;
    const GameSlot before = g;
    const InputDevicesState state
        = inputDevicesState(core::adaptedSettings(g, facts, QStringLiteral("T:")), facts, {});
    QTEST(state.tile, "tile");
    QTEST(state.horizontal, "shownH");
    QTEST(state.vertical, "shownV");
    QTEST(state.deadzone, "shownDeadzone");
    QVERIFY(g == before);
}

void TestInputDevices::titleAndTexts()
{
    // Slot 0 is titled as DOSBox whatever title is passed along. For other slots the title goes
    // between the quotes exactly as it is, even when it is empty or contains a # or an apostrophe.
    QCOMPARE(joystickTitle(0, QStringLiteral("Keen")),
             QStringLiteral("Select a Joystick type to use for DOSBox:"));
    QCOMPARE(joystickTitle(kGame, QStringLiteral("Keen")),
             QStringLiteral("Select a Joystick type to use for 'Keen':"));
    QCOMPARE(joystickTitle(kGame, QString()),
             QStringLiteral("Select a Joystick type to use for '':"));
    QCOMPARE(joystickTitle(kGame, QStringLiteral("#GameTitle's")),
             QStringLiteral("Select a Joystick type to use for '#GameTitle's':"));
    QCOMPARE(MouseSensTitleText(), QStringLiteral("Choose the sensitivity of the mouse"));
    QCOMPARE(KeybOtherMenuText(), QStringLiteral("Other keyboard options\u2026"));
    QCOMPARE(UseScanCodesText(), QStringLiteral("Enable symbol keys (\"Use Scancodes\")"));
    QCOMPARE(JoystickLine0(), QStringLiteral("None"));
    QCOMPARE(Joystickline5(), QStringLiteral("CH Flightstick"));
}

void TestInputDevices::defaultsAndSheetValue()
{
    GameSlot g;
    g.Joysticktype = QStringLiteral("4axis");
    g.Joystickautofire = g.Joystickswap34 = g.JoystickCircularVar = true;
    g.JoystickDeadzoneVar = 55;
    g.Autolock = g.UseMouseSensV = true;
    g.MouseSensH = g.MouseSensV = 7;
    resetJoystickChoices(g);
    resetMouseChoices(g);
    QCOMPARE(g.Joysticktype, QStringLiteral("auto"));
    // Button wrap and timed input are the two joystick options whose default is on; the others
    // tested here are off after a reset. Code that resets by clearing every flag would break this.
    QVERIFY(!g.Joystickautofire && g.Joystickbuttonwrap && !g.Joystickswap34 && g.Joysticktimed
            && !g.JoystickCircularVar);
    QCOMPARE(g.JoystickDeadzoneVar, 10);
    QVERIFY(!g.Autolock && !g.UseMouseSensV);
    QCOMPARE(g.MouseSensH, 100);
    QCOMPARE(g.MouseSensV, 100);

    // The sheet opens on the values the emulator takes; the vertical value it does not read stays.
    GameSlot stored;
    // Staging does not offer the vertical value, so -500 passes through untouched although it lies
    // below the lowest value of 1, while the horizontal -20 is raised to 1. The user's vertical
    // setting thus survives a visit under an emulator that cannot use it.
    stored.MouseSensH = -20;
    stored.MouseSensV = -500;
    stored.UseMouseSensV = true;
    const MouseSensitivityChoice staging
        = shownMouseSensitivity(stored, facts("Staging", 80, "", "2023"));
    QCOMPARE(staging, (MouseSensitivityChoice {1, -500, true}));
    QCOMPARE(shownMouseSensitivity(stored, svn2019()), (MouseSensitivityChoice {-20, -500, true}));
    // Under SVN 2019 the vertical value is offered, so here the limit does apply and -1200 is
    // shown as -1000.
    stored.MouseSensV = -1200;
    QCOMPARE(shownMouseSensitivity(stored, svn2019()).vertical, -1000);
    // Storing writes all three fields of the choice, including the vertical value that was merely
    // carried along.
    storeMouseSensitivity(g, staging);
    QCOMPARE(g.MouseSensH, 1);
    QCOMPARE(g.MouseSensV, -500);
    QVERIFY(g.UseMouseSensV);
}

void TestInputDevices::pageShowsAdaptedAndStoresNothing_data()
{
    QTest::addColumn<EmulatorFacts>("facts");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<bool>("verticalRow");
    QTest::addColumn<bool>("deadzoneEnabled");
    QTest::addColumn<QString>("caption");
    QTest::newRow("0.74") << dosbox074() << 1 << false << false << "Choose Mouse Sensitivity:";
    QTest::newRow("SVN 2019") << svn2019() << -500 << true << false
                              << "Horizontal mouse sensitivity:";
    QTest::newRow("0.75 2019") << facts("DOSBox", 75, "MB6", "2019") << 1 << false << true
                               << "Choose Mouse Sensitivity:";
    QTest::newRow("Staging 0.80") << facts("Staging", 80, "", "2023") << 1 << false << true
                                  << "Choose Mouse Sensitivity:";
}

// Shows one game full of foreign values under each emulator and compares every affected control
// with the table. The second half switches emulators back and forth and demands an unchanged slot,
// no slotChanged signal and a saved flag that still stands.
void TestInputDevices::pageShowsAdaptedAndStoresNothing()
{
    QFETCH(EmulatorFacts, facts);
    QFETCH(int, horizontal);
    QFETCH(bool, verticalRow);
    QFETCH(bool, deadzoneEnabled);
    setUpGames();
    storeOtherEmulatorsValues(slotAt(kGame));
    const GameSlot before = slotAt(kGame);
    // The spy is set up before the page exists, so that a signal sent while the page is built or
    // first filled counts too.
    QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);

    InputDevicesPage page;
    // The page is shown first because isVisible is false for a child of a hidden window, and the
    // row checks below would then fail for the wrong reason.
    page.show();
    page.showSlot(kGame, facts);
    QCOMPARE(child<QSlider>(&page, "MouseSlider0")->value(), horizontal);
    QCOMPARE(child<QLabel>(&page, "SubLabel0")->text(), QString::number(horizontal));
    // The labels at the slider's ends name the values its ends give.
    for (int row = 0; row < 2; ++row) {
        const auto *slider
            = child<QSlider>(&page, qPrintable(QStringLiteral("MouseSlider%1").arg(row)));
        // Row 0 has SubLabel2 and SubLabel3 at its ends, row 1 has SubLabel4 and SubLabel5.
        QCOMPARE(
            child<QLabel>(&page, qPrintable(QStringLiteral("SubLabel%1").arg(2 + 2 * row)))->text(),
            QString::number(slider->minimum()));
        QCOMPARE(
            child<QLabel>(&page, qPrintable(QStringLiteral("SubLabel%1").arg(3 + 2 * row)))->text(),
            QString::number(slider->maximum()));
    }
    QCOMPARE(child<QSlider>(&page, "MouseSlider0")->maximum(),
             int(mouseSensitivityRange(facts).highest));
    QCOMPARE(child<QSlider>(&page, "MouseSlider1")->isVisible(), verticalRow);
    QCOMPARE(child<QCheckBox>(&page, "MouesChb1")->isVisible(), verticalRow);
    QTEST(child<QLabel>(&page, "Label15")->text(), "caption");
    // Circular input and the dead zone show their values, disabled where they are not read.
    QVERIFY(child<QCheckBox>(&page, "JoystCb4")->isChecked());
    QCOMPARE(child<QCheckBox>(&page, "JoystCb4")->isEnabled(), deadzoneEnabled);
    QCOMPARE(child<QSlider>(&page, "Slider1")->value(), 30);
    QCOMPARE(child<QSlider>(&page, "Slider1")->isEnabled(), deadzoneEnabled);
    QCOMPARE(child<QLabel>(&page, "Label13")->text(), QStringLiteral("30"));
    // The dead zone's row is grey whole, heading and caption too, and a line says why.
    for (const char *name : {"Label10", "Label11", "Label12", "UpDownJst", "Label13"})
        QCOMPARE(child<QWidget>(&page, name)->isEnabled(), deadzoneEnabled);
    // isHidden reads the label's own setting, so the answer does not depend on whether its parents
    // are on screen.
    QCOMPARE(!child<QLabel>(&page, "DeadzoneNoteLabel")->isHidden(), !deadzoneEnabled);
    QVERIFY(child<QPushButton>(&page, "CanvasJoystick2")->isChecked());
    QCOMPARE(child<QComboBox>(&page, "JoystickPopupmenu")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>(&page, "JoystickPopupmenu")->toolTip(), Joystick4AxeDescr2Text());
    QCOMPARE(child<QLabel>(&page, "JoystickTitleLabel")->text(),
             QStringLiteral("Select a Joystick type to use for 'Keen':"));

    // Showing the game under another emulator and back stores nothing.
    page.showSlot(kGame, dosbox074());
    page.showSlot(kGame, svn2019());
    QVERIFY(slotAt(kGame) == before);
    QCOMPARE(changed.count(), 0);
    QVERIFY(App.GamesHasBeenSaved);
}

// Uses two games to show that tile and popup belong to the game on display. Slot 15 keeps 4axis_2
// through all the presses made while slot 16 is shown, which the comparison after the loop
// confirms.
void TestInputDevices::tilesAndFourAxisChoice()
{
    setUpGames();
    slotAt(kGame).Joysticktype = QStringLiteral("4axis_2");
    InputDevicesPage page;
    page.show();
    page.showSlot(kGame, dosbox074());
    auto *popup = child<QComboBox>(&page, "JoystickPopupmenu");
    QVERIFY(popup->isEnabled());
    QCOMPARE(popup->currentIndex(), 1);

    // Another game shows its own row: a press on the 4-axes tile there stores the first joystick.
    page.showSlot(kGame + 1, dosbox074());
    QCOMPARE(popup->currentIndex(), 0);
    // The popup can be used only while the 4-axes tile is the chosen one. This game still has
    // auto, so the list stays disabled until the press on that tile.
    QVERIFY(!popup->isEnabled());
    click(&page, "CanvasJoystick2");
    QCOMPARE(slotAt(kGame + 1).Joysticktype, QStringLiteral("4axis"));
    QVERIFY(popup->isEnabled());
    // QComboBox sends activated when the user picks an entry, not when code changes the index, so
    // the signal is raised directly to stand for a pick.
    popup->activated(1);
    QCOMPARE(slotAt(kGame + 1).Joysticktype, QStringLiteral("4axis_2"));
    QCOMPARE(popup->toolTip(), Joystick4AxeDescr2Text());

    // Every tile stores its type; a press on the chosen tile leaves it chosen.
    for (int tile = 0; tile < kJoystickTiles; ++tile) {
        click(&page, QStringLiteral("CanvasJoystick%1").arg(tile));
        QCOMPARE(slotAt(kGame + 1).Joysticktype, joystickTileType(tile));
        click(&page, QStringLiteral("CanvasJoystick%1").arg(tile));
        QVERIFY(
            child<QPushButton>(&page, QStringLiteral("CanvasJoystick%1").arg(tile))->isChecked());
    }
    QCOMPARE(slotAt(kGame).Joysticktype, QStringLiteral("4axis_2"));

    // 0.70 hides the choice; the tiles work as usual.
    page.showSlot(kGame, facts("DOSBox", 70));
    QVERIFY(!popup->isVisible());
    click(&page, "CanvasJoystick1");
    QCOMPARE(slotAt(kGame).Joysticktype, QStringLiteral("2axis"));
}

void TestInputDevices::optionsAndDeadzone()
{
    setUpGames();
    InputDevicesPage page;
    page.show();
    page.showSlot(kGame, facts("DOSBox", 75, "MB6", "2019"));
    const GameSlot before = slotAt(kGame);
    click(&page, "JoystCb3");
    QCOMPARE(slotAt(kGame).Joysticktimed, false);
    click(&page, "JoystCb1");
    QCOMPARE(slotAt(kGame).Joystickbuttonwrap, false);
    click(&page, "JoystCb0");
    QVERIFY(slotAt(kGame).Joystickautofire);
    // Comparing the whole slot with a copy that has just these three changes also catches a check
    // box that writes to a field other than its own.
    GameSlot expected = before;
    expected.Joysticktimed = expected.Joystickbuttonwrap = false;
    expected.Joystickautofire = true;
    QVERIFY(slotAt(kGame) == expected);

    auto *slider = child<QSlider>(&page, "Slider1");
    slider->setValue(100);
    QCOMPARE(slotAt(kGame).JoystickDeadzoneVar, 100);
    click(&page, "UpDownJstUp");
    QCOMPARE(slotAt(kGame).JoystickDeadzoneVar, 100);
    QCOMPARE(child<QLabel>(&page, "Label13")->text(), QStringLiteral("100"));
    click(&page, "UpDownJstDown");
    QCOMPARE(slotAt(kGame).JoystickDeadzoneVar, 99);
    slider->setValue(0);
    click(&page, "UpDownJstDown");
    QCOMPARE(slotAt(kGame).JoystickDeadzoneVar, 0);

    // Stored 150 and -5 show adapted and step from there.
    editSlot(kGame, [](GameSlot &g) { g.JoystickDeadzoneVar = 150; });
    // The page follows an edit made behind its back without another showSlot call.
    QCOMPARE(slider->value(), 100);
    click(&page, "UpDownJstDown");
    // The value is limited first and stepped afterwards: 150 is shown as 100 and one down is 99.
    // Stepping first would give 149, limited to 100. In the same way -5 counts as 0, and one up is
    // 1.
    QCOMPARE(slotAt(kGame).JoystickDeadzoneVar, 99);
    editSlot(kGame, [](GameSlot &g) { g.JoystickDeadzoneVar = -5; });
    click(&page, "UpDownJstUp");
    QCOMPARE(slotAt(kGame).JoystickDeadzoneVar, 1);
}

void TestInputDevices::sensitivityRows()
{
    setUpGames();
    InputDevicesPage page;
    page.show();
    page.showSlot(kGame, facts("DOSBox", 74, "sdl2", "2019"));
    auto *slider0 = child<QSlider>(&page, "MouseSlider0");
    auto *slider1 = child<QSlider>(&page, "MouseSlider1");
    QCOMPARE(slider0->minimum(), -1000);
    QCOMPARE(child<QLabel>(&page, "SubLabel2")->text(), QStringLiteral("-1000"));
    // The vertical row is offered; it is off, so only its check box can be used.
    QVERIFY(child<QCheckBox>(&page, "MouesChb1")->isEnabled());
    QVERIFY(!slider1->isEnabled());
    click(&page, "MouesChb1");
    QVERIFY(slotAt(kGame).UseMouseSensV);
    QVERIFY(slider1->isEnabled());

    editSlot(kGame, [](GameSlot &g) { g.MouseSensH = -999; });
    click(&page, "UpDownMouse0Down");
    QCOMPARE(slotAt(kGame).MouseSensH, -1000);
    QCOMPARE(child<QLabel>(&page, "SubLabel0")->text(), QStringLiteral("-1000"));
    click(&page, "UpDownMouse0Down");
    QCOMPARE(slotAt(kGame).MouseSensH, -1000);
    click(&page, "UpDownMouse0Up");
    QCOMPARE(slotAt(kGame).MouseSensH, -999);
    QCOMPARE(slotAt(kGame).MouseSensV, 100);
    slider1->setValue(250);
    QCOMPARE(slotAt(kGame).MouseSensV, 250);
    QCOMPARE(child<QLabel>(&page, "SubLabel1")->text(), QStringLiteral("250"));
    click(&page, "MouesChb0");
    QVERIFY(slotAt(kGame).Autolock);

    // Under 0.74 the range starts at 1 and the arrows stop there.
    page.showSlot(kGame, dosbox074());
    QCOMPARE(slider0->minimum(), 1);
    QCOMPARE(child<QLabel>(&page, "SubLabel2")->text(), QStringLiteral("1"));
    // Showing the game under 0.74 leaves -999 in the slot while the slider stands at 1. The arrow
    // then writes the value it arrives at, so the slot becomes 1 even though the number on display
    // does not move.
    QCOMPARE(slotAt(kGame).MouseSensH, -999);
    click(&page, "UpDownMouse0Down");
    QCOMPARE(slotAt(kGame).MouseSensH, 1);
    editSlot(kGame, [](GameSlot &g) { g.MouseSensH = 5000; });
    click(&page, "UpDownMouse0Up");
    QCOMPARE(slotAt(kGame).MouseSensH, 1000);

    // The scale and the value read in the language's forms, as the cycles beside them do.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    page.showSlot(kGame, dosbox074());
    QLocale::setDefault(before);
    QCOMPARE(child<QLabel>(&page, "SubLabel0")->text(), QStringLiteral("1.000"));
    QCOMPARE(child<QLabel>(&page, "SubLabel3")->text(), QStringLiteral("1.000"));
    QCOMPARE(slotAt(kGame).MouseSensH, 1000);
}

void TestInputDevices::resetButton()
{
    setUpGames();
    GameSlot &g = slotAt(kGame);
    // The stored values are far from the defaults, so the controls checked at the end must really
    // have moved: the tile from 2 to 0, the dead zone from 55 to 10 and the sensitivity from 300
    // to 100.
    g.Joysticktype = QStringLiteral("4axis");
    g.Joystickautofire = g.Joystickswap34 = g.JoystickCircularVar = true;
    g.Joystickbuttonwrap = g.Joysticktimed = false;
    g.JoystickDeadzoneVar = 55;
    g.Autolock = g.UseMouseSensV = true;
    g.MouseSensH = 300;
    InputDevicesPage page;
    page.show();
    page.showSlot(kGame, dosbox074());
    // It asks first, as every other reset button does.
    click(&page, "ResetValuesBtn");
    auto *question = page.findChild<ui::ResetSettingsSheet *>();
    QVERIFY(question);
    QCOMPARE(child<QPushButton>(&page, "ResetValuesBtn")->text(),
             QStringLiteral("Set values to default\u2026"));
    QVERIFY(slotAt(kGame) == g);
    question->accept();
    GameSlot expected = g;
    resetJoystickChoices(expected);
    resetMouseChoices(expected);
    QVERIFY(slotAt(kGame) == expected);
    QVERIFY(child<QPushButton>(&page, "CanvasJoystick0")->isChecked());
    QCOMPARE(child<QLabel>(&page, "Label13")->text(), QStringLiteral("10"));
    QVERIFY(!child<QCheckBox>(&page, "JoystCb4")->isChecked());
    QCOMPARE(child<QSlider>(&page, "MouseSlider0")->value(), 100);
}

// The reset button stands whole in the corner of the row of tabs, in the styles Qt has on Linux
// (a user may choose the Windows style) and at the smallest and largest text size.
void TestInputDevices::resetButtonWholeBesideTheTabs_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("points");
    for (const char *style : {"Fusion", "Windows"}) {
        for (int points : {10, 14})
            QTest::addRow("%s, %d pt", style, points) << QString::fromLatin1(style) << points;
    }
}

void TestInputDevices::resetButtonWholeBesideTheTabs()
{
    QFETCH(QString, style);
    QFETCH(int, points);
    setUpGames();
    // Both objects are declared before the page and so are destroyed after it. The page spends its
    // whole life under the style and the text size of the row.
    const mvtest::ProgramStyleOver styled(style);
    const mvtest::ApplicationFontAt sized(points);
    InputDevicesPage page;
    page.show();
    page.showSlot(kGame, dosbox074());
    // Sizes and positions are settled once the window is on screen, so nothing is measured before
    // that.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const auto *reset = child<QPushButton>(&page, "ResetValuesBtn");
    const auto *tabs = child<QTabWidget>(&page, "TabPanel1");
    QCOMPARE_GE(reset->height(), reset->minimumSizeHint().height());
    QCOMPARE_GE(reset->width(), reset->minimumSizeHint().width());
    // geometry is relative to a widget's parent. This check and the next two hold because the
    // button and the tab bar are both placed in the coordinates of the tab widget.
    QVERIFY(tabs->rect().contains(reset->geometry()));
    // Beside the tabs, not over them or over the pane under them.
    const QTabBar *tabRow = tabs->tabBar();
    QCOMPARE_LE(tabRow->geometry().right(), reset->geometry().left());
    // A style may draw the pane a little way up under the tabs. That overlap is granted to the
    // button too, as it lies within the height of the tab row.
    QCOMPARE_LE(reset->geometry().bottom(),
                tabRow->geometry().bottom()
                    + tabs->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, tabs));
}

void TestInputDevices::startupStoresNothing()
{
    setUpGames();
    InputDevicesPage page;
    page.show();
    page.showSlot(kGame, dosbox074());
    const GameSlot before = slotAt(kGame);
    // The flag goes up after the game is shown and copied, so the controls are already filled and
    // each of the following actions would change the slot if the flag were ignored.
    App.DasProgrammStartet = true;
    click(&page, "CanvasJoystick5");
    click(&page, "JoystCb0");
    click(&page, "MouesChb0");
    click(&page, "ResetValuesBtn");
    // The question still opens and can be accepted while the flag is up. It is the storing that
    // must not happen.
    page.findChild<ui::ResetSettingsSheet *>()->accept();
    click(&page, "UpDownJstDown");
    child<QSlider>(&page, "MouseSlider0")->setValue(500);
    QVERIFY(slotAt(kGame) == before);
}

void TestInputDevices::optionKeySwapsRowsAndButton()
{
    setUpGames();
    InputDevicesPage page;
    page.show();
    // An emulator with the vertical row is needed here, since the block below contains both
    // sliders and can be visible as a whole only then.
    page.showSlot(kGame, svn2019());
    auto *button = child<QPushButton>(&page, "MouseSensPushBtn");
    QCOMPARE(button->text(), QStringLiteral("Choose the sensitivity of the mouse…"));
    const QStringList block = {"Label15",      "SubLabel0",    "SubLabel5",    "MouseSlider0",
                               "MouseSlider1", "UpDownMouse0", "UpDownMouse1", "MouesChb1"};
    const auto blockShown = [&] {
        bool all = true;
        for (const QString &name : block)
            all = all && child<QWidget>(&page, name)->isVisible();
        return all;
    };
    // The key's state is forced and the page is told to look at once, so the test depends neither
    // on the real keyboard nor on a timer.
    platform::setOptionKeyForTesting(false);
    page.pollOptionKey();
    QVERIFY(blockShown());
    QVERIFY(!button->isVisible());

    platform::setOptionKeyForTesting(true);
    page.pollOptionKey();
    // Each control is checked by itself, because the negation of blockShown would already hold
    // with a single one hidden.
    for (const QString &name : block)
        QVERIFY2(!child<QWidget>(&page, name)->isVisible(), qPrintable(name));
    QVERIFY(button->isVisible());
    QVERIFY(child<QCheckBox>(&page, "MouesChb0")->isVisible());
    QVERIFY(child<QPushButton>(&page, "ResetValuesBtn")->isVisible());
    QVERIFY(child<QWidget>(&page, "TabPanel1")->isVisible());
    QSignalSpy requested(&page, &InputDevicesPage::mouseSensitivityRequested);
    click(&page, "MouseSensPushBtn");
    QCOMPARE(requested.count(), 1);
    // The signal carries the slot on display, from which its receiver knows the game the sheet is
    // for.
    QCOMPARE(requested.at(0).at(0).toLongLong(), kGame);

    // While the sheet is open the button stays, Alt or not; the next look after it shows the rows.
    page.setSensitivitySheetOpen(true);
    platform::setOptionKeyForTesting(false);
    page.pollOptionKey();
    QVERIFY(button->isVisible());
    // No pollOptionKey call follows: closing the sheet must itself take up the key's present state
    // and bring the rows back.
    page.setSensitivitySheetOpen(false);
    QVERIFY(blockShown());
    QVERIFY(!button->isVisible());
    // Ends the forced key state, which is global and would otherwise reach the tests that run
    // later.
    platform::setOptionKeyForTesting(std::nullopt);
}

void TestInputDevices::sheetButtons_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("stored");
    // The action is read in two parts. A name that starts with reset goes through the reset
    // question first, and its ending selects the button pressed afterwards; esc matches neither
    // ending and sends the key.
    QTest::newRow("OK") << "ok" << true;
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("Esc") << "esc" << false;
    QTest::newRow("reset, OK") << "reset-ok" << true;
    QTest::newRow("reset, Cancel") << "reset-cancel" << false;
}

void TestInputDevices::sheetButtons()
{
    QFETCH(QString, action);
    QFETCH(bool, stored);
    GameSlot game;
    game.MouseSensH = 300;
    game.MouseSensV = -200;
    game.UseMouseSensV = false;
    MouseSensitivitySheet sheet(game, svn2019());
    QSignalSpy chosen(&sheet, &MouseSensitivitySheet::chosen);
    sheet.show();
    // The vertical slider is visible because SVN 2019 offers it, though the game has it switched
    // off. It can be moved only after the check box is clicked, and the arrow press on the second
    // row depends on that.
    QVERIFY(child<QSlider>(&sheet, "MouseSlider1")->isVisible());
    click(&sheet, "MouseChb");
    QVERIFY(child<QSlider>(&sheet, "MouseSlider1")->isEnabled());
    click(&sheet, "UpDownArrows10Up");
    click(&sheet, "UpDownArrows11Down");
    QCOMPARE(child<QLabel>(&sheet, "SubLabel0")->text(), QStringLiteral("301"));
    QCOMPARE(child<QLabel>(&sheet, "SubLabel1")->text(), QStringLiteral("-201"));
    if (action.startsWith(QLatin1String("reset"))) {
        click(&sheet, "ResetBtn");
        // Pressing the reset button changes nothing yet. The slider goes back to disabled, the
        // default, once the question is accepted.
        QVERIFY(child<QSlider>(&sheet, "MouseSlider1")->isEnabled());
        auto *question = sheet.findChild<ui::ResetSettingsSheet *>();
        QVERIFY(question);
        question->accept();
        QVERIFY(!child<QSlider>(&sheet, "MouseSlider1")->isEnabled());
    }
    if (action.endsWith(QLatin1String("ok")))
        click(&sheet, "MouseBtn0");
    else if (action.endsWith(QLatin1String("cancel")))
        click(&sheet, "MouseBtn1");
    else
        QTest::keyClick(&sheet, Qt::Key_Escape);
    QVERIFY(!sheet.isVisible());
    // Closing with OK sends the choice exactly once, and the other ways out send nothing. A reset
    // is no exception: followed by Cancel, it is dropped together with the other changes.
    QCOMPARE(chosen.count(), stored ? 1 : 0);
    if (stored) {
        const auto value = chosen.at(0).at(0).value<MouseSensitivityChoice>();
        if (action == QLatin1String("ok"))
            QCOMPARE(value, (MouseSensitivityChoice {301, -201, true}));
        else
            QCOMPARE(value, MouseSensitivityChoice {});
    }
}

// Compares the one-row sheet with the two-row one. Under Staging -20 opens as 1 and the arrow
// cannot go lower, while the hidden vertical value 777 and its switch return unchanged in the
// result. Under SVN 2009 both rows appear, and 1500 and -1200 open as 1000 and -1000.
void TestInputDevices::sheetShapes()
{
    GameSlot game;
    game.MouseSensH = -20;
    game.MouseSensV = 777;
    game.UseMouseSensV = true;
    MouseSensitivitySheet staging(game, facts("Staging", 80, "", "2023"));
    staging.show();
    QVERIFY(!child<QSlider>(&staging, "MouseSlider1")->isVisible());
    QVERIFY(!child<QCheckBox>(&staging, "MouseChb")->isVisible());
    QCOMPARE(child<QLabel>(&staging, "MouseLabel0")->text(), MouseSensitivityText());
    QCOMPARE(child<QLabel>(&staging, "MouseTitleLabel")->text(),
             QStringLiteral("Choose the sensitivity of the mouse:"));
    QCOMPARE(child<QLabel>(&staging, "SubLabel2")->text(), QStringLiteral("1"));
    QCOMPARE(child<QSlider>(&staging, "MouseSlider0")->value(), 1);
    click(&staging, "UpDownArrows10Down");
    QCOMPARE(child<QSlider>(&staging, "MouseSlider0")->value(), 1);
    QSignalSpy chosen(&staging, &MouseSensitivitySheet::chosen);
    click(&staging, "MouseBtn0");
    QCOMPARE(chosen.at(0).at(0).value<MouseSensitivityChoice>(),
             (MouseSensitivityChoice {1, 777, true}));

    game.MouseSensH = 1500;
    game.MouseSensV = -1200;
    MouseSensitivitySheet svn(game, facts("DOSBox", 74, "SVN", "2009"));
    svn.show();
    QVERIFY(child<QSlider>(&svn, "MouseSlider1")->isVisible());
    QVERIFY(child<QCheckBox>(&svn, "MouseChb")->isVisible());
    QCOMPARE(child<QLabel>(&svn, "MouseLabel0")->text(), MouseSensHText());
    QCOMPARE(child<QSlider>(&svn, "MouseSlider0")->value(), 1000);
    QCOMPARE(child<QSlider>(&svn, "MouseSlider1")->value(), -1000);
    QCOMPARE(child<QLabel>(&svn, "SubLabel4")->text(), QStringLiteral("-1000"));
}

// The page's button opens the sheet over the window on the game shown; OK stores that game.
void TestInputDevices::sheetThroughTheShell()
{
    setUpGames();
    // These four fields describe an SVN build of 2019 and must be set before
    // EmulatorFacts::fromApp is called. With the signed range that results, the -300 set later is
    // a value the slider accepts.
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.DosbMbStr = core::BuildTag::SVN;
    App.dbCreationdate = QStringLiteral("2019");
    App.dosboxversion = {QStringLiteral("0.74"), QStringLiteral("74")};
    QWidget window;
    // The page has two owners, this pointer and its parent window. Declared after the window, it
    // is deleted first and takes itself off the window's list of children, so it is not deleted
    // twice.
    std::unique_ptr<ui::GamePage> page(
        mainwindow::createShellPage(mainwindow::ShellPage::InputDevices, &window));
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("ContainerInpDev1"));
    page->setParent(&window);
    window.show();
    page->showSlot(kGame, EmulatorFacts::fromApp());
    // The button that opens the sheet is on display only while the option key counts as held, so
    // the key is forced down and polled before the click.
    platform::setOptionKeyForTesting(true);
    static_cast<InputDevicesPage *>(page.get())->pollOptionKey();
    click(page.get(), "MouseSensPushBtn");
    platform::setOptionKeyForTesting(false);
    auto *sheet = window.findChild<MouseSensitivitySheet *>(QStringLiteral("InpDevMouseWndw"));
    QVERIFY(sheet);
    // While the sheet is open the page shows the sheet button in place of the sensitivity rows.
    QVERIFY(!child<QSlider>(page.get(), "MouseSlider0")->isVisible());
    child<QSlider>(sheet, "MouseSlider0")->setValue(-300);
    // Moving the sheet's slider leaves the slot at its default of 100; the value gets there with
    // the OK button.
    QCOMPARE(slotAt(kGame).MouseSensH, 100);
    click(sheet, "MouseBtn0");
    QCOMPARE(slotAt(kGame).MouseSensH, -300);
    // The rows are back without a poll because the key was released while the sheet was open, and
    // closing it makes the page look again.
    QVERIFY(child<QSlider>(page.get(), "MouseSlider0")->isVisible());
    QCOMPARE(child<QSlider>(page.get(), "MouseSlider0")->value(), -300);
    platform::setOptionKeyForTesting(std::nullopt);
}

// The class is declared in a .cpp file, so the code moc generates for it has to be included after
// the class. The two members defined below are declared there already, which is enough at this
// point.
MV_TEST_MAIN(TestInputDevices)
#include "tst_inputdevices.moc"

// The lowest and the highest value stand under the ends of the slider they are set at, also in
// a mirrored window (a language written from right to left), where the lowest is at the right.
void TestInputDevices::scaleEndsUnderTheirEnds_data()
{
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    for (const bool sheet : {false, true}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft})
            QTest::addRow("%s, %s", sheet ? "sheet" : "page",
                          direction == Qt::LeftToRight ? "left to right" : "mirrored")
                << sheet << direction;
    }
}

// Measures where the scale's numbers are really drawn, for both rows of the page and of the sheet.
// The emulators chosen offer the vertical row, since a hidden slider would have no place to
// compare with.
void TestInputDevices::scaleEndsUnderTheirEnds()
{
    QFETCH(bool, sheet);
    QFETCH(Qt::LayoutDirection, direction);
    setUpGames();
    std::unique_ptr<QWidget> window;
    if (sheet) {
        GameSlot game;
        game.UseMouseSensV = true;
        window = std::make_unique<MouseSensitivitySheet>(game, facts("DOSBox", 74, "SVN", "2009"));
    } else {
        auto *page = new InputDevicesPage;
        // The pointer to the base class takes ownership, and the raw pointer stays in use just for
        // showSlot, which QWidget does not have.
        window.reset(page);
        // Both rows offered.
        page->showSlot(kGame, facts("DOSBox", 74, "sdl2", "2019"));
    }
    // The direction is set before the window is shown and is inherited by its children, so the
    // very first layout is already mirrored.
    window->setLayoutDirection(direction);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (const auto &[slider, lowest, highest] :
         {std::tuple {"MouseSlider0", "SubLabel2", "SubLabel3"},
          std::tuple {"MouseSlider1", "SubLabel4", "SubLabel5"}}) {
        const QSlider *bar = child<QSlider>(window.get(), slider);
        QVERIFY2(bar->isVisible(), slider);
        const QRect low = lowestThirdOf(bar, window.get());
        const QRect ink = inkOf(child<QLabel>(window.get(), lowest), window.get());
        // It is enough for the middle of the number to lie within the third. A wide text such as
        // -1000 may stick out a little past the end of the slider.
        QVERIFY2(low.left() <= ink.center().x() && ink.center().x() <= low.right(),
                 qPrintable(QStringLiteral("%1 at %2..%3, the lowest third of %4 at %5..%6")
                                .arg(QLatin1String(lowest))
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(QLatin1String(slider))
                                .arg(low.left())
                                .arg(low.right())));
        const QRect high = inkOf(child<QLabel>(window.get(), highest), window.get());
        // The highest number's columns are combined with the slider's own rows, because the label
        // stands at another height and the two rectangles would otherwise never meet. The check
        // therefore concerns left and right alone.
        QVERIFY2(!low.intersects(QRect(high.left(), low.top(), high.width(), low.height())),
                 highest);
    }
}
