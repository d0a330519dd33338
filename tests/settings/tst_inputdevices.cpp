// The input-devices page and its mouse-sensitivity sheet: what each emulator is offered, what a
// click, a slider or an arrow stores, and that showing a game or cancelling the sheet stores
// nothing.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include "common/FactsFixtures.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "settings/input/InputChoices.h"
#include "settings/input/InputDevTexts.h"

using namespace settings;

Q_DECLARE_METATYPE(EmulatorFacts)

namespace {

constexpr qint64 kGame = 15;
const QString kStamp = QStringLiteral("2018-08-28 23:33:05");

EmulatorFacts facts(const char *variant, qint64 vv, const char *tag = "", const char *year = "2019")
{
    return mvtest::emulatorFacts(QLatin1String(variant), vv, QLatin1String(tag),
                                 QLatin1String(year));
}
EmulatorFacts dosbox074()
{
    return facts("DOSBox", 74, "MB6", "2019");
}
EmulatorFacts svn2019()
{
    return facts("DOSBox", 74, "SVN", "2019");
}

} // namespace

class TestInputDevices : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetApp(); }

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
};

void TestInputDevices::offersByEmulator_data()
{
    QTest::addColumn<EmulatorFacts>("facts");
    QTest::addColumn<QString>("cvs");
    QTest::addColumn<bool>("secondJoystick");
    QTest::addColumn<bool>("deadzone");
    QTest::addColumn<qint64>("lowest");
    QTest::addColumn<bool>("vertical");

    QTest::newRow("0.65") << facts("DOSBox", 65) << QString() << false << false << 1LL << false;
    QTest::newRow("0.70") << facts("DOSBox", 70) << QString() << false << false << 1LL << false;
    QTest::newRow("0.72") << facts("DOSBox", 72) << QString() << true << false << 1LL << false;
    QTest::newRow("0.74") << dosbox074() << QString() << true << false << 1LL << false;
    QTest::newRow("0.75 2015") << facts("DOSBox", 75, "SVN", "2015") << QString() << true << false
                               << 1LL << false;
    QTest::newRow("0.75 2018 stamped") << facts("DOSBox", 75, "SVN", "2018") << kStamp << true
                                       << false << 1LL << false;
    QTest::newRow("0.75 2018 other stamp")
        << facts("DOSBox", 75, "SVN", "2018") << QStringLiteral("2018-09-01 10:00:00") << true
        << true << 1LL << false;
    QTest::newRow("0.75 2018 sdl2") << facts("DOSBox", 75, "sdl2", "2018") << QString() << true
                                    << false << 1LL << false;
    QTest::newRow("0.75 2019") << facts("DOSBox", 75, "MB6", "2019") << QString() << true << true
                               << 1LL << false;
    QTest::newRow("SVN 2009") << facts("DOSBox", 74, "SVN", "2009") << QString() << true << false
                              << -1000LL << true;
    QTest::newRow("SVN 2016") << facts("DOSBox", 74, "SVN", "2016") << QString() << true << false
                              << 1LL << false;
    QTest::newRow("SVN 2019") << svn2019() << QString() << true << false << -1000LL << true;
    QTest::newRow("sdl2 2019") << facts("DOSBox", 74, "sdl2", "2021") << QString() << true
                               << false << -1000LL << true;
    QTest::newRow("DbxApp") << facts("DbxApp", 83, "", "2022") << QString() << true << true << 1LL
                            << false;
    QTest::newRow("Staging") << facts("Staging", 80, "", "2023") << QString() << true << true
                             << 1LL << false;
}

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
    QCOMPARE(range.highest, 1000);
    QCOMPARE(range.verticalOffered, vertical);
    QCOMPARE(core::joystickTypes(facts).size(), 7);
    const InputDevicesState state = inputDevicesState(GameSlot {}, facts, cvs);
    QCOMPARE(state.fourAxisShown, secondJoystick);
    QCOMPARE(state.deadzoneOffered, deadzone);
}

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
    if (tile >= 0)
        QCOMPARE(joystickTileOf(joystickTileType(tile)), tile);
    // The 4-axes tile stores the joystick the popup shows for the game.
    QCOMPARE(joystickTypeForPress(2, row), row == 1 ? QStringLiteral("4axis_2")
                                                     : QStringLiteral("4axis"));
    QCOMPARE(joystickTypeForPress(5, 1), QStringLiteral("none"));
    QCOMPARE(joystickTileType(6), QString());
}

void TestInputDevices::stepping_data()
{
    QTest::addColumn<EmulatorFacts>("facts");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<int>("step");
    QTest::addColumn<qint64>("to");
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
    QTest::newRow("gamepad, 5000, 150") << dosbox074() << "gamepad" << 5000LL << 100LL << 150LL
                                        << 0 << 1000LL << 100LL << 100LL;
    QTest::newRow("-5000, -5") << svn2019() << "Fcs" << -5000LL << -5000LL << -5LL << 3 << -1000LL
                               << -1000LL << 0LL;
}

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
    QCOMPARE(joystickTitle(0, QStringLiteral("Keen")),
             QStringLiteral("Select a Joystick type to use for DOSBox:"));
    QCOMPARE(joystickTitle(kGame, QStringLiteral("Keen")),
             QStringLiteral("Select a Joystick type to use for 'Keen':"));
    QCOMPARE(joystickTitle(kGame, QString()), QStringLiteral("Select a Joystick type to use for '':"));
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
    QVERIFY(!g.Joystickautofire && g.Joystickbuttonwrap && !g.Joystickswap34 && g.Joysticktimed
            && !g.JoystickCircularVar);
    QCOMPARE(g.JoystickDeadzoneVar, 10);
    QVERIFY(!g.Autolock && !g.UseMouseSensV);
    QCOMPARE(g.MouseSensH, 100);
    QCOMPARE(g.MouseSensV, 100);

    // The sheet opens on the values the emulator takes; the vertical value it does not read stays.
    GameSlot stored;
    stored.MouseSensH = -20;
    stored.MouseSensV = -500;
    stored.UseMouseSensV = true;
    const MouseSensitivityChoice staging
        = shownMouseSensitivity(stored, facts("Staging", 80, "", "2023"));
    QCOMPARE(staging, (MouseSensitivityChoice {1, -500, true}));
    QCOMPARE(shownMouseSensitivity(stored, svn2019()), (MouseSensitivityChoice {-20, -500, true}));
    stored.MouseSensV = -1200;
    QCOMPARE(shownMouseSensitivity(stored, svn2019()).vertical, -1000);
    storeMouseSensitivity(g, staging);
    QCOMPARE(g.MouseSensH, 1);
    QCOMPARE(g.MouseSensV, -500);
    QVERIFY(g.UseMouseSensV);
}

MV_TEST_MAIN(TestInputDevices)
#include "tst_inputdevices.moc"
