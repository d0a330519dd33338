// The input-devices and network pages, their sheet and dialog, driven like a user drives them
// under DOSBox 0.74: every value they offer is written by the configuration writer and taken by
// the real DOSBox 0.74-3 without a complaint, and "config -writeconf" gives each value back. A
// game set up under other emulators is shown and written as 0.74 takes it and keeps its values.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "common/ConfValues.h"
#include "common/Controls.h"
#include "common/FactsFixtures.h"
#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/SlotMembers.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "platform/SerialDevices.h"
#include "settings/input/InputDevicesPage.h"
#include "settings/network/NetworkPage.h"
#include "settings/network/SerialChoices.h"
#include "settings/network/SerialPortDialog.h"
#include "ui/ResetSettingsSheet.h"

using namespace settings;

using mvtest::parseConf;

namespace {

// Must stay below the 20 slots that setUpDosbox074() creates.
constexpr qint64 kGame = 15;

using mvtest::child;
using mvtest::click;

// Types key by key, so that the field's validator and its textEdited signal take part as they do
// for a user; setText() would pass both by. Selecting all first makes the new text replace the
// old.
void typeInto(QObject *parent, const QString &name, const QString &text)
{
    auto *field = child<QLineEdit>(parent, name);
    field->selectAll();
    QTest::keyClicks(field, text);
}

// The facts and the App state of Debian's DOSBox 0.74-3, and a game in slot 15.
void setUpDosbox074(const QString &configurations)
{
    // The reset has to come first, as it would undo the settings made below.
    resetAppForTesting();
    const GameSlot standard = conftest::standardSlot(conftest::dosbox074());
    App.Games.assign(20, standard);
    App.NumberOfGames = 16;
    slotAt(kGame).GameTitle = QStringLiteral("Serial Game");
    slotAt(kGame).ProfilShortname = QStringLiteral("SerialGame");
    // Points into the test's temporary folder, so that the configurations are written there.
    App.PathToConfigurations = configurations;
    mvtest::useDosbox074();
    App.MountToolboxasdrive = QStringLiteral("T:");
    App.CurrentSelGame = kGame;
}

// The serial-port dialog of `port` as the network page's button opens it, over a device folder
// holding ttyS0; `drive` works its controls, then OK stores.
void editSerialPort(qint64 port, const QString &devices,
                    const std::function<void(SerialPortDialog &)> &drive)
{
    App.DirectSerialExists = false;
    // The device list is read from the given folder, so ttyS0 is offered whatever ports the
    // machine has.
    SerialPortDialog dialog(slotAt(kGame), port, conftest::dosbox074(),
                            [devices] { return platform::listSerialDevices(devices, QString()); });
    // Connected before the controls are worked, so that the value sent by the OK click is stored
    // in the slot through storeSerialPort().
    QObject::connect(&dialog, &SerialPortDialog::chosen, &dialog,
                     [port](const SerialPortChoice &value) {
                         editSlot(kGame, [&](GameSlot &g) { storeSerialPort(g, port, value); });
                     });
    dialog.show();
    drive(dialog);
    // The null-modem page and the direct-serial page have an OK button each, so the page is looked
    // up after `drive` has run.
    click(&dialog, dialog.pageShown() == 1 ? QStringLiteral("NmBtn1") : QStringLiteral("DsBtn1"));
}

// `label` names the mode as the emulator does; the tile shows its caption.
void chooseMode(NetworkPage &page, qint64 port, const char *label)
{
    // The port comes first, because the tile clicked below sets the mode of the chosen port.
    page.choosePort(port);
    const QString caption = serialModeCaption(serialModeOf(QLatin1String(label)));
    for (int tile = 0; tile < kSerialModes; ++tile) {
        auto *button = child<QPushButton>(&page, QStringLiteral("CanvasNetwork%1").arg(tile));
        // The tile is found by its caption, not by its number. isVisible() is false until the page
        // itself is shown, so callers must have shown the page before.
        if (button->isVisible() && button->text() == caption) {
            click(&page, button->objectName());
            return;
        }
    }
    qFatal("no tile %s", label);
}

// Null modem as a client with everything set, or as a server on its own port.
void nullModemClient(SerialPortDialog &d)
{
    click(&d, "NmRadio0");
    typeInto(&d, "NmEditfield2", QStringLiteral("127.0.0.1"));
    click(&d, "NmCheckbox1");
    typeInto(&d, "NmEditfield1", QStringLiteral("23102"));
    click(&d, "NmCheckbox3");
    typeInto(&d, "NmEditfield3", QStringLiteral("10"));
    click(&d, "NmCheckbox4");
    typeInto(&d, "NmEditfield4", QStringLiteral("19"));
    // One step up from the typed 19 gives the txdelay of 20, so both the field and its arrow are
    // tried.
    click(&d, "NmOptionsUpDownArrows4Up");
    for (const char *flag : {"NmCheckbox2", "NmCheckbox5", "NmCheckbox6", "NmCheckbox7"})
        click(&d, QLatin1String(flag));
}
// With the port "23103" the result is "nullmodem port:23103", with no server address in it.
void nullModemServer(SerialPortDialog &d, const QString &port)
{
    click(&d, "NmRadio1");
    click(&d, "NmCheckbox1");
    typeInto(&d, "NmEditfield1", port);
}
void directSerial(SerialPortDialog &d, bool delay)
{
    auto *list = child<QListWidget>(&d, "ListBox1");
    // Guards first() on the next line against an empty result. A failure leaves this helper alone,
    // and the test function goes on.
    QVERIFY(!list->findItems(QStringLiteral("ttyS0"), Qt::MatchExactly).isEmpty());
    list->setCurrentItem(list->findItems(QStringLiteral("ttyS0"), Qt::MatchExactly).first());
    if (delay) {
        click(&d, "DsCheckbox");
        // The typed 4 and one step up give "rxdelay:5"; without `delay` the port is written with
        // its realport alone.
        typeInto(&d, "DsEditfield", QStringLiteral("4"));
        click(&d, "DsUpDownArrows1Up");
    }
}

// The joystick, mouse and serial-port members of the game are as `stored` (the writer repairs
// other members of its own, such as the scaler).
bool inputAndNetworkUnchanged(const GameSlot &stored)
{
    // Members are matched by the start of their names, so "Mouse" covers MouseSensH and "Net"
    // covers Netserial. A new input or network member with another beginning needs an entry in the
    // list below.
    const QStringList changed = mvtest::changedSlotMembers(stored, slotAt(kGame));
    static const QStringList ours = {"Joystick", "Mouse", "UseMouse", "Autolock", "Net", "Ds"};
    for (const QString &member : changed) {
        for (const QString &prefix : ours) {
            if (member.startsWith(prefix)) {
                qWarning("%s changed", qPrintable(member));
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Both tests work the pages on slot 15 and then call writeAndCheck(), which sets what was written
// against what DOSBox made of it.
class TestInputNetworkDosbox : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each data row too, so no round sees the App state of another.
    void init() { resetAppForTesting(); }
    void everyOffered074Value_data();
    void everyOffered074Value();
    void otherEmulatorsValues();

private:
    // Writes the game's configuration as a run does and has DOSBox read it and write it back;
    // returns what was written.
    QHash<QString, QString> writeAndCheck(const QString &folder);
};

// Fails the test itself when the writer, the run or a comparison fails, and then returns an empty
// hash; callers test for that and stop.
QHash<QString, QString> TestInputNetworkDosbox::writeAndCheck(const QString &folder)
{
    const emulator::ConfWriteResult result = emulator::writeConfForRun();
    if (!result.ok()) {
        // QVERIFY returns without a value, which a function with a result cannot do, so the
        // failure is recorded directly and the return is written out.
        QTest::qFail(qPrintable(result.errorText), __FILE__, __LINE__);
        return {};
    }
    const QString reportPath = QDir(folder).filePath(QStringLiteral("reported.conf"));
    const mvtest::DosboxRun run
        = mvtest::runDosbox({QStringLiteral("-conf"), result.path, QStringLiteral("-c"),
                             QStringLiteral("config -writeconf ") + reportPath,
                             QStringLiteral("-c"), QStringLiteral("exit")},
                            folder);
    const QHash<QString, QString> written = parseConf(mvtest::fileText(result.path));
    const QHash<QString, QString> reported = parseConf(mvtest::fileText(reportPath));
    if (!run.started || !run.finished || !mvtest::dosboxComplaints(run.output).isEmpty()
        || reported.isEmpty()) {
        QTest::qFail(qPrintable(run.output), __FILE__, __LINE__);
        return {};
    }
    for (const QString &key : written.keys()) {
        // The file holds other settings as well; just the keys that the input and network pages
        // set are compared.
        if (!key.startsWith(QLatin1String("joystick.")) && !key.startsWith(QLatin1String("serial."))
            && key != QLatin1String("sdl.autolock") && key != QLatin1String("sdl.sensitivity")
            && key != QLatin1String("ipx.ipx"))
            continue;
        // Case is ignored because the writer can put "False" where DOSBox has its own spelling. A
        // key missing from the report reads as empty and so differs from any value written.
        if (written.value(key).compare(reported.value(key), Qt::CaseInsensitive) != 0) {
            QTest::qFail(qPrintable(key + QStringLiteral(": wrote \"") + written.value(key)
                                    + QStringLiteral("\", DOSBox has \"") + reported.value(key)
                                    + QLatin1Char('"')),
                         __FILE__, __LINE__);
            return {};
        }
    }
    // The written values go back, not the reported ones, since the expected lines follow the
    // writer's spelling, "ipx.ipx=False" among them.
    return written;
}

void TestInputNetworkDosbox::everyOffered074Value_data()
{
    QTest::addColumn<int>("round");
    // A row may name just some of the keys; writeAndCheck() still compares the other input and
    // network keys with DOSBox's report.
    QTest::addColumn<QStringList>("expected"); // "section.key=value" lines of the written file
    QTest::newRow("none, options inverted, lock, sensitivity 1 by slider")
        << 0
        << QStringList {"joystick.joysticktype=none",
                        "joystick.autofire=true",
                        "joystick.buttonwrap=false",
                        "joystick.swap34=true",
                        "joystick.timed=false",
                        "sdl.autolock=true",
                        "sdl.sensitivity=1",
                        "serial.serial1=disabled",
                        "serial.serial2=dummy",
                        "serial.serial3=modem",
                        "serial.serial4=modem listenport:23001",
                        "ipx.ipx=true"};
    // The first five check boxes have the opposite values of round 0 here, as this round leaves
    // them at the defaults.
    QTest::newRow("auto, defaults, sensitivity 100 by arrows")
        << 1
        << QStringList {"joystick.joysticktype=auto",
                        "joystick.autofire=false",
                        "joystick.buttonwrap=true",
                        "joystick.swap34=false",
                        "joystick.timed=true",
                        "sdl.autolock=false",
                        "sdl.sensitivity=100",
                        "serial.serial1=nullmodem server:127.0.0.1 rxdelay:10 txdelay:20 telnet:1 "
                        "usedtr:1 transparent:1 port:23102 inhsocket:1",
                        "serial.serial2=nullmodem port:23103",
                        "serial.serial3=directserial realport:ttyS0 rxdelay:5",
                        "serial.serial4=dummy",
                        "ipx.ipx=False"};
    QTest::newRow("2axis, sensitivity 1000 by arrows")
        << 2
        << QStringList {"joystick.joysticktype=2axis",
                        "sdl.sensitivity=1000",
                        "serial.serial1=directserial realport:ttyS0",
                        "serial.serial2=modem listenport:23202",
                        "serial.serial3=disabled",
                        "serial.serial4=nullmodem port:23204"};
    QTest::newRow("4axis, sensitivity 1000 by slider")
        << 3
        << QStringList {"joystick.joysticktype=4axis", "sdl.sensitivity=1000",
                        "serial.serial3=nullmodem server:127.0.0.1"};
    // The same tile as in round 3 serves here; the second entry of the popup menu makes 4axis into
    // 4axis_2.
    QTest::newRow("4axis_2, sensitivity 1 by arrows")
        << 4
        << QStringList {"joystick.joysticktype=4axis_2", "sdl.sensitivity=1",
                        "serial.serial2=directserial realport:ttyS0 rxdelay:5"};
    QTest::newRow("fcs") << 5 << QStringList {"joystick.joysticktype=fcs"};
    QTest::newRow("ch") << 6 << QStringList {"joystick.joysticktype=ch"};
}

void TestInputNetworkDosbox::everyOffered074Value()
{
    MV_REQUIRE_DOSBOX();
    QFETCH(int, round);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString devices = dir.filePath(QStringLiteral("dev"));
    QVERIFY(QDir().mkpath(devices));
    // An empty file is enough to have ttyS0 listed in the dialog.
    QVERIFY(mvtest::writeFile(QDir(devices).filePath(QStringLiteral("ttyS0")), QByteArray()));
    setUpDosbox074(dir.filePath(QStringLiteral("Configurations")));

    InputDevicesPage input;
    input.show();
    input.showSlot(kGame, conftest::dosbox074());
    NetworkPage network;
    network.show();
    network.showSlot(kGame, conftest::dosbox074());

    // The round starts from the page's defaults.
    click(&input, "ResetValuesBtn");
    // The button opens a sheet that asks first, and the values are reset once it is accepted.
    input.findChild<ui::ResetSettingsSheet *>()->accept();
    // Objects given to deleteLater() go when the event loop runs, and none runs here, so their
    // deletion is carried out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Indexed by `round`, 0 to 6, in the order of the data rows: a new row needs its own entry
    // here, or the access runs past the end.
    const char *tiles[]
        = {"CanvasJoystick5", "CanvasJoystick0", "CanvasJoystick1", "CanvasJoystick2",
           "CanvasJoystick2", "CanvasJoystick3", "CanvasJoystick4"};
    click(&input, QLatin1String(tiles[round]));
    if (round == 4)
        child<QComboBox>(&input, "JoystickPopupmenu")->activated(1);
    auto *slider = child<QSlider>(&input, "MouseSlider0");
    switch (round) {
    case 0:
        // Each click turns a default around, as in autofire from false to true and timed from true
        // to false.
        for (const char *box : {"JoystCb0", "JoystCb1", "JoystCb2", "JoystCb3", "MouesChb0"})
            click(&input, QLatin1String(box));
        slider->setValue(1);
        chooseMode(network, 1, "Disabled");
        chooseMode(network, 2, "Dummy");
        chooseMode(network, 3, "Modem");
        chooseMode(network, 4, "Modem");
        // Acts on port 4, the last one chosen. Port 3 has the same mode but stays a plain "modem",
        // while port 4 becomes "modem listenport:23001".
        click(&network, "NetworkCb0");
        typeInto(&network, "NetworkField0", QStringLiteral("23001"));
        click(&network, "NetworkCb1");
        break;
    case 1:
        // Two steps up from 98 give the 100 expected.
        slider->setValue(98);
        click(&input, "UpDownMouse0Up");
        click(&input, "UpDownMouse0Up");
        // The mode is chosen first, as on the page; the dialog then fills in its details.
        chooseMode(network, 1, "Nullmodem");
        editSerialPort(1, devices, nullModemClient);
        chooseMode(network, 2, "Nullmodem");
        editSerialPort(2, devices,
                       [](SerialPortDialog &d) { nullModemServer(d, QStringLiteral("23103")); });
        chooseMode(network, 3, "DirectSerial");
        editSerialPort(3, devices, [](SerialPortDialog &d) { directSerial(d, true); });
        chooseMode(network, 4, "Dummy");
        break;
    case 2:
        // The first step up reaches 1000, and the second shows that the arrow stops at that upper
        // end.
        slider->setValue(999);
        click(&input, "UpDownMouse0Up");
        click(&input, "UpDownMouse0Up");
        chooseMode(network, 1, "DirectSerial");
        editSerialPort(1, devices, [](SerialPortDialog &d) { directSerial(d, false); });
        chooseMode(network, 2, "Modem");
        click(&network, "NetworkCb0");
        click(&network, "ListenpUpDownArrowsUp");
        // Typing replaces whatever the first step up left in the field; the step after it turns
        // 23201 into the 23202 expected.
        typeInto(&network, "NetworkField0", QStringLiteral("23201"));
        click(&network, "ListenpUpDownArrowsUp");
        chooseMode(network, 3, "Disabled");
        chooseMode(network, 4, "Nullmodem");
        editSerialPort(4, devices,
                       [](SerialPortDialog &d) { nullModemServer(d, QStringLiteral("23204")); });
        break;
    case 3:
        slider->setValue(1000);
        chooseMode(network, 3, "Nullmodem");
        editSerialPort(3, devices, [](SerialPortDialog &d) {
            click(&d, "NmRadio0");
            typeInto(&d, "NmEditfield2", QStringLiteral("127.0.0.1"));
        });
        break;
    case 4:
        // The mirror of round 2: one step down reaches 1, and the second must not go below it.
        slider->setValue(2);
        click(&input, "UpDownMouse0Down");
        click(&input, "UpDownMouse0Down");
        chooseMode(network, 2, "DirectSerial");
        editSerialPort(2, devices, [](SerialPortDialog &d) { directSerial(d, true); });
        break;
    // Rounds 5 and 6 differ in the joystick tile alone.
    default:
        break;
    }

    const QHash<QString, QString> written = writeAndCheck(dir.path());
    QVERIFY(!written.isEmpty());
    for (const QString &line : expected) {
        // Splits at the first "=": "sdl.sensitivity=100" gives the key "sdl.sensitivity" and the
        // value "100". The comparison is exact, including upper and lower case.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        QVERIFY2(written.value(line.left(eq)) == line.mid(eq + 1),
                 qPrintable(line + QStringLiteral(" expected, written: ")
                            + written.value(line.left(eq))));
    }
    // 0.74-3 ignores the dead zone and circular input without a word: they are not written.
    QVERIFY(!written.contains(QStringLiteral("joystick.deadzone")));
    QVERIFY(!written.contains(QStringLiteral("joystick.circularinput")));
}

// Values set up under DOSBox SVN 2019, DOSBox 0.75 and DOSBox-X: shown and written as 0.74 takes
// them, stored unchanged, and shown as chosen again under their own emulator.
void TestInputNetworkDosbox::otherEmulatorsValues()
{
    MV_REQUIRE_DOSBOX();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    setUpDosbox074(dir.filePath(QStringLiteral("Configurations")));
    GameSlot &g = slotAt(kGame);
    // 0.74 cannot take these as they stand: it has one sensitivity starting at 1, no dead zone or
    // circular input, and no serial mouse.
    g.MouseSensH = -500;
    g.MouseSensV = 50;
    g.UseMouseSensV = true;
    g.JoystickDeadzoneVar = 30;
    g.JoystickCircularVar = true;
    g.Netserial[1] = QStringLiteral("serialmouse");
    // A copy, unlike `g`, taken before a page is shown, so that later changes to the slot can be
    // found against it.
    const GameSlot stored = g;

    InputDevicesPage input;
    input.show();
    input.showSlot(kGame, conftest::dosbox074());
    // The stored -500 lies below the range and is shown as 1, its lower end.
    QCOMPARE(child<QSlider>(&input, "MouseSlider0")->value(), 1);
    QVERIFY(!child<QSlider>(&input, "MouseSlider1")->isVisible());
    QVERIFY(!child<QCheckBox>(&input, "JoystCb4")->isEnabled());
    // The box is greyed out but keeps showing the stored choice; the same goes for the dead zone
    // of 30 below.
    QVERIFY(child<QCheckBox>(&input, "JoystCb4")->isChecked());
    QVERIFY(!child<QSlider>(&input, "Slider1")->isEnabled());
    QCOMPARE(child<QSlider>(&input, "Slider1")->value(), 30);
    NetworkPage network;
    network.show();
    network.showSlot(kGame, conftest::dosbox074());
    // This tile is the dummy port, which stands in for the serial mouse under 0.74, in line with
    // the "dummy" written below.
    QVERIFY(child<QPushButton>(&network, "CanvasNetwork1")->isChecked());
    // Checked before the writer runs as well, so that a change made by merely showing the pages
    // can be told from one made by writing.
    QVERIFY(inputAndNetworkUnchanged(stored));

    const QHash<QString, QString> written = writeAndCheck(dir.path());
    QVERIFY(!written.isEmpty());
    QCOMPARE(written.value(QStringLiteral("sdl.sensitivity")), QStringLiteral("1"));
    QCOMPARE(written.value(QStringLiteral("serial.serial1")), QStringLiteral("dummy"));
    QVERIFY(!written.contains(QStringLiteral("joystick.deadzone")));
    QVERIFY(!written.contains(QStringLiteral("joystick.circularinput")));
    QVERIFY(inputAndNetworkUnchanged(stored));

    input.showSlot(kGame,
                   mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74, QStringLiteral("SVN"),
                                         QStringLiteral("2019")));
    // The stored values come back in full: the 1 shown under 0.74 was not taken over into the
    // slot.
    QCOMPARE(child<QSlider>(&input, "MouseSlider0")->value(), -500);
    QCOMPARE(child<QSlider>(&input, "MouseSlider1")->value(), 50);
    QVERIFY(child<QSlider>(&input, "MouseSlider1")->isVisible());
    input.showSlot(kGame,
                   mvtest::emulatorFacts(QStringLiteral("DOSBox"), 75, QStringLiteral("MB6"),
                                         QStringLiteral("2019")));
    QVERIFY(child<QCheckBox>(&input, "JoystCb4")->isEnabled());
    QCOMPARE(child<QSlider>(&input, "Slider1")->value(), 30);
    network.showSlot(
        kGame, mvtest::emulatorFacts(QStringLiteral("DbxApp"), 83, {}, QStringLiteral("2022")));
    // At the page's width the strip has the room for the serial mouse's tile beside the others.
    network.resize(network.sizeHint());
    // Lets the resize and layout events take effect before the tile's state is read.
    QCoreApplication::processEvents();
    QVERIFY(child<QPushButton>(&network, "CanvasNetwork5")->isChecked());
    QVERIFY(inputAndNetworkUnchanged(stored));
}

MV_TEST_MAIN(TestInputNetworkDosbox)
#include "tst_inputnetwork_dosbox.moc"
