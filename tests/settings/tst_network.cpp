// The network page, the serial-port dialog and the count window: the modes each emulator is
// offered, what a tile, a field or OK stores, and that showing a game or opening the dialog
// stores nothing.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "common/FactsFixtures.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "platform/SerialDevices.h"
#include "settings/network/NetworkTexts.h"
#include "settings/network/SerialChoices.h"

using namespace settings;

Q_DECLARE_METATYPE(EmulatorFacts)

namespace {

constexpr qint64 kGame = 15;

EmulatorFacts facts(const char *variant, qint64 vv, const char *tag = "", const char *year = "2019")
{
    return mvtest::emulatorFacts(QLatin1String(variant), vv, QLatin1String(tag),
                                 QLatin1String(year));
}
EmulatorFacts dosbox074()
{
    return facts("DOSBox", 74, "MB6", "2019");
}
EmulatorFacts dbxApp()
{
    return facts("DbxApp", 83, "", "2022");
}

} // namespace

class TestNetwork : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetApp(); }

    void modesByEmulator_data();
    void modesByEmulator();
    void shownModes_data();
    void shownModes();
    void modeViews_data();
    void modeViews();
    void typedValues_data();
    void typedValues();
    void portValuesRoundTrip();
    void deviceRows();
    void texts();
};

void TestNetwork::modesByEmulator_data()
{
    QTest::addColumn<EmulatorFacts>("facts");
    QTest::addColumn<bool>("serialMouse");
    QTest::addColumn<bool>("directSerial");
    QTest::newRow("0.65") << facts("DOSBox", 65) << false << false;
    QTest::newRow("0.70") << facts("DOSBox", 70) << false << false;
    QTest::newRow("0.72") << facts("DOSBox", 72) << false << true;
    QTest::newRow("0.74") << dosbox074() << false << true;
    QTest::newRow("0.75 2019") << facts("DOSBox", 75, "MB6") << false << true;
    QTest::newRow("SVN 2019") << facts("DOSBox", 74, "SVN") << false << true;
    QTest::newRow("sdl2") << facts("DOSBox", 74, "sdl2") << false << true;
    QTest::newRow("DOSBox tagged DBox-X") << facts("DOSBox", 74, "DBox-X") << true << true;
    QTest::newRow("DbxApp") << dbxApp() << true << true;
    QTest::newRow("DbxExec") << facts("DbxExec", 83, "", "2022") << true << true;
    QTest::newRow("Staging") << facts("Staging", 80, "", "2023") << false << true;
}

void TestNetwork::modesByEmulator()
{
    QFETCH(EmulatorFacts, facts);
    QFETCH(bool, serialMouse);
    QFETCH(bool, directSerial);
    QCOMPARE(core::offersSerialMouse(facts), serialMouse);
    QCOMPARE(stripMaximum(facts), serialMouse ? 1 : 0);
    QCOMPARE(serialModeOffered(5, facts), serialMouse);
    QCOMPARE(serialModeOffered(2, facts), directSerial);
    // The strip: five tiles from "Disabled", or from "Dummy" when scrolled to the serial mouse.
    QCOMPARE(stripMode(0, 0, facts), 0);
    QCOMPARE(stripMode(1, 4, facts), serialMouse ? 5 : 4);
    QCOMPARE(stripMode(1, 0, facts), serialMouse ? 1 : 0);
    QCOMPARE(shownSerialMode(QStringLiteral("serialmouse"), facts),
             serialMouse ? QStringLiteral("serialmouse") : QStringLiteral("dummy"));
}

void TestNetwork::shownModes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Modem") << "Modem" << "modem";
    QTest::newRow("DirectSerial") << "DirectSerial" << "directserial";
    QTest::newRow("NULLMODEM") << "NULLMODEM" << "nullmodem";
    QTest::newRow("foo") << "foo" << "disabled";
    QTest::newRow("none") << "none" << "disabled";
    QTest::newRow("empty") << "" << "dummy";
    QTest::newRow("disabled") << "disabled" << "disabled";
}

void TestNetwork::shownModes()
{
    QFETCH(QString, stored);
    QTEST(shownSerialMode(stored, dosbox074()), "shown");
}

void TestNetwork::modeViews_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<qint64>("port");
    QTest::addColumn<int>("pane");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::newRow("dummy 2") << "dummy" << 2LL << 0 << "Run Serial2 as Dummy."
                             << "No special settings are available for 'Dummy'."
                             << "Networksettings" << "Set values to default" << "";
    QTest::newRow("disabled 2") << "disabled" << 2LL << 0
                                << "No network settings will be used for this Serial."
                                << "No network settings will be used for Serial 2."
                                << "Networksettings" << "Set values to default" << "";
    QTest::newRow("modem") << "modem" << 1LL << 2
                           << "Edit Modem Listenport settings for Sample Game:" << ""
                           << "Listenport" << "Clear entry" << "";
    QTest::newRow("directserial") << "directserial" << 3LL << 1
                                  << "Edit Directserial settings for Sample Game:" << ""
                                  << "Directserial" << "Re-check serial connections"
                                  << "Edit Directserial settings\u2026";
    QTest::newRow("nullmodem") << "nullmodem" << 4LL << 1
                               << "Edit Nullmodem settings for Sample Game:" << "" << "Nullmodem"
                               << "All notes off" << "Edit Nullmodem settings\u2026";
    QTest::newRow("serialmouse") << "serialmouse" << 1LL << 0 << "Run Serial1 as Serialmouse."
                                 << "No special settings are available for 'Serialmouse'."
                                 << "NetworkMouse" << "Set values to default" << "";
}

void TestNetwork::modeViews()
{
    QFETCH(QString, mode);
    QFETCH(qint64, port);
    const SerialModeView view = serialModeView(mode, port, QStringLiteral("Sample Game"));
    QTEST(int(view.pane), "pane");
    QTEST(view.title, "title");
    QTEST(view.note, "note");
    QTEST(view.resetToken, "token");
    QTEST(view.menuText, "menu");
    QTEST(view.optionsCaption, "caption");
    QCOMPARE(view.resetOffered, mode == QLatin1String("modem"));
}

void TestNetwork::typedValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("highest");
    QTest::addColumn<qint64>("value"); // -1: refused
    QTest::newRow("port") << "2000" << kHighestPort << 2000LL;
    QTest::newRow("port 65535") << "65535" << kHighestPort << 65535LL;
    QTest::newRow("port 65536") << "65536" << kHighestPort << -1LL;
    QTest::newRow("leading zero") << "08" << kHighestPort << 8LL;
    QTest::newRow("empty") << "" << kHighestPort << 0LL;
    QTest::newRow("letters") << "abc" << kHighestPort << -1LL;
    QTest::newRow("negative") << "-5" << kHighestPort << -1LL;
    QTest::newRow("decimal") << "12.5" << kHighestPort << -1LL;
    QTest::newRow("pasted line break") << "2000\r\n" << kHighestPort << 2000LL;
    QTest::newRow("delay 9999") << "9999" << kHighestDelay << 9999LL;
    QTest::newRow("delay 12000") << "12000" << kHighestDelay << -1LL;
    QTest::newRow("huge") << "99999999999999999999" << kHighestDelay << -1LL;
}

void TestNetwork::typedValues()
{
    QFETCH(QString, text);
    QFETCH(qint64, highest);
    QFETCH(qint64, value);
    const std::optional<qint64> typed = typedNumber(text, highest);
    QCOMPARE(typed.has_value(), value >= 0);
    if (typed)
        QCOMPARE(*typed, value);

    QCOMPARE(typedServerName(QStringLiteral("game.example.org")),
             std::optional<QString>(QStringLiteral("game.example.org")));
    QCOMPARE(typedServerName(QStringLiteral("10.0.0.2\r\n")),
             std::optional<QString>(QStringLiteral("10.0.0.2")));
    QCOMPARE(typedServerName(QStringLiteral("a host")), std::nullopt);
    QCOMPARE(typedServerName(QStringLiteral("host\n[autoexec]")),
             std::optional<QString>(QStringLiteral("host[autoexec]")));
}

void TestNetwork::portValuesRoundTrip()
{
    GameSlot g;
    g.Netserial[2] = QStringLiteral("Nullmodem");
    g.NetNmRXDelay[2] = -5;
    g.NetTXDelay[2] = 12000;
    g.NetServer[2] = QStringLiteral("10.0.0.2");
    g.NetUseServer[2] = true;
    g.DsSelectedName[2] = QStringLiteral("ttyUSB0");
    const GameSlot before = g;
    SerialPortChoice choice = serialPortOf(g, 2);
    QVERIFY(g == before);
    QCOMPARE(choice.nullModem.rxDelay, 0);
    QCOMPARE(choice.nullModem.txDelay, kHighestDelay);
    QCOMPARE(choice.directSerial.device, QStringLiteral("ttyUSB0"));

    choice.mode = QStringLiteral("NullModem");
    choice.nullModem.telnet = true;
    storeSerialPort(g, 2, choice);
    QCOMPARE(g.Netserial[2], QStringLiteral("nullmodem"));
    QVERIFY(g.NetTelnet[2]);
    QCOMPARE(g.NetNmRXDelay[2], 0);
    QCOMPARE(g.NetTXDelay[2], 9999);
    QCOMPARE(g.DsSelectedName[2], QStringLiteral("ttyUSB0")); // the other page is not stored
    QCOMPARE(serialPortOf(g, 2).nullModem, choice.nullModem);

    choice.mode = QStringLiteral("directserial");
    choice.directSerial = {QStringLiteral("ttyS0"), 0, true, 50};
    storeSerialPort(g, 9, choice); // the port is kept within 1 to 4
    QCOMPARE(g.Netserial[4], QStringLiteral("directserial"));
    QCOMPARE(g.DsSelectedName[4], QStringLiteral("ttyS0"));
    QCOMPARE(g.NetDsRxDelay[4], 50);
    QVERIFY(g.NetUseDsRx[4]);
}

void TestNetwork::deviceRows()
{
    const QStringList devices = {QStringLiteral("ttyS0"), QStringLiteral("USBSerial")};
    QCOMPARE(serialDeviceRows(devices, QStringLiteral("usbserial")),
             (QList<SerialDeviceRow> {{"ttyS0", true}, {"USBSerial", true}}));
    QCOMPARE(serialDeviceRows(devices, QStringLiteral("ttyACM3")),
             (QList<SerialDeviceRow> {{"ttyS0", true}, {"USBSerial", true}, {"ttyACM3", false}}));
    QCOMPARE(serialDeviceRows({}, QString()), QList<SerialDeviceRow> {});
    QCOMPARE(serialDeviceRowOf(serialDeviceRows(devices, {}), QStringLiteral("usbserial")), 1);

    // Devices the start-up did not count (Alt held) are counted when asked for.
    App.DirectSerialExists = false;
    int asked = 0;
    const auto lister = [&asked] {
        ++asked;
        return QStringList {QStringLiteral("ttyS0"), QStringLiteral("ttyS1")};
    };
    QCOMPARE(countedSerialDevices(lister), (QStringList {"ttyS0", "ttyS1"}));
    QCOMPARE(countedSerialDevices(lister), (QStringList {"ttyS0", "ttyS1"}));
    QCOMPARE(asked, 1);
    QVERIFY(App.DirectSerialExists);
}

void TestNetwork::texts()
{
    QCOMPARE(NetworkEditBtnText(), QStringLiteral("Edit #NetSerial settings\u2026"));
    QCOMPARE(CountPortNmbrText(), QStringLiteral("Port Number\t"));
    QCOMPARE(CountPortNmbrText().size(), 12);
    QCOMPARE(ModemDummyTitleText(), QStringLiteral("Run Serial#EditSerial as Dummy."));
    QVERIFY(!CountSerDescrText().contains(QLatin1String("Mac")));
    QVERIFY(!DsCommentText2().contains(QLatin1String("Mac")));
}

MV_TEST_MAIN(TestNetwork)
#include "tst_network.moc"
