// The network page, the serial-port dialog and the count window: the modes each emulator is
// offered, what a tile, a field or OK stores, and that showing a game or opening the dialog
// stores nothing.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <QTreeWidget>

#include "common/Controls.h"
#include "common/FactsFixtures.h"
#include "common/ProgramStyle.h"
#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "mainwindow/PageHostWidget.h"
#include "platform/SerialDevices.h"
#include "settings/network/CountSerialPortsWindow.h"
#include "settings/network/NetworkPage.h"
#include "settings/network/NetworkTexts.h"
#include "settings/network/SerialChoices.h"
#include "settings/network/SerialPortDialog.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SegmentedWidget.h"
#include "ui/TileStrip.h"

using namespace settings;

// Checks the settings code at two levels: plain functions are run against tables of inputs, and
// then the real widgets are looked up by object name, clicked and typed into, with the game slot
// read back afterwards. The global App holds the games and the device count these tests share, so
// tests that need games call setUpGames before they build a page. The page writes straight into
// the slots, while the dialog hands out a SerialPortChoice through its chosen signal and leaves
// the storing to its owner. Device lists come from a function passed in, which lets temporary
// folders take the place of connected hardware.
Q_DECLARE_METATYPE(EmulatorFacts)

namespace {

// Slot of the game most page tests edit. Slot 16, kGame + 1, is its neighbour, used to show that a
// change to one game leaves another alone. Both lie within the 20 games that setUpGames declares.
constexpr qint64 kGame = 15;

using mvtest::facts;

// The usual emulator of the page and dialog tests: it offers directserial but not serialmouse, so
// five of the six modes have a tile.
EmulatorFacts dosbox074()
{
    return facts("DOSBox", 74, "MB6", "2019");
}
// The counterpart with a serial mouse, used where all six tiles are wanted.
EmulatorFacts dbxApp()
{
    return facts("DbxApp", 83, "", "2022");
}

// Must run before a page shows a slot. It starts from an empty App, so a test sets its own slot
// values after this call, not before.
void setUpGames()
{
    resetAppForTesting();
    // Room for slots 15 and 16 has to exist before they are filled below.
    App.Games.resize(30);
    App.NumberOfGames = 20;
    for (qint64 slot : {kGame, kGame + 1}) {
        // Netserial is indexed by the port number, 1 to 4, so the first of the five entries
        // belongs to no port the page edits. Ports 1 and 2 therefore start as dummy, ports 3 and 4
        // as disabled.
        GameSlot &g = slotAt(slot);
        g.Netserial = {QStringLiteral("dummy"), QStringLiteral("dummy"), QStringLiteral("dummy"),
                       QStringLiteral("disabled"), QStringLiteral("disabled")};
    }
    slotAt(kGame).GameTitle = QStringLiteral("Sample Game");
    slotAt(kGame + 1).GameTitle = QStringLiteral("Doom");
    // Starting from the saved state lets a test tell whether merely showing a game has marked the
    // games as changed.
    App.GamesHasBeenSaved = true;
}

using mvtest::child;
using mvtest::click;

// Answers the reset question the page or dialog asked last.
void answerResetSheet(QObject *asker, bool ok)
{
    // The sheet is searched for below the widget that asked, so the click that raises the question
    // must come first. A failed check here leaves this helper but not the calling test, which is
    // marked as failed and runs on.
    const auto sheets = asker->findChildren<ui::ResetSettingsSheet *>();
    QVERIFY(!sheets.isEmpty());
    // More than one sheet may still be a child of the asker, so the last one found is answered.
    // Button 0 confirms the reset; button 1 leaves the values as they are.
    click(sheets.last(),
          ok ? QStringLiteral("ResetSettingsBtn0") : QStringLiteral("ResetSettingsBtn1"));
    // Objects scheduled with deleteLater normally wait for an event loop. Handling those events
    // here keeps a sheet that was scheduled this way from being found again by the next answer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A folder of device files standing in for /dev.
struct DeviceFolder
{
    // The files stay empty because the tests depend on their names alone. An empty list gives an
    // empty folder, the case of a computer with no serial port.
    explicit DeviceFolder(const QStringList &names)
    {
        for (const QString &name : names)
            mvtest::writeFile(dir.filePath(name), QByteArray());
    }
    // The returned function reads the folder again on every call, so a file added later appears at
    // the next count. It holds its own copy of the path, but the folder is deleted together with
    // this struct, which must therefore outlive any dialog or window using the function.
    std::function<QStringList()> lister() const
    {
        const QString path = dir.path();
        return [path] { return platform::listSerialDevices(path, QString()); };
    }
    // Tests write further files here to act as a device being plugged in while a window is open.
    QTemporaryDir dir;
};

// Gives ttyS0 up to ttyS(count - 1), and nothing for 0. With at most ten names, sorting by text
// keeps the number order that the row checks expect; an eleventh, ttyS10, would sort between ttyS1
// and ttyS2.
QStringList ttyNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("ttyS%1").arg(i);
    return names;
}

} // namespace

// QtTest runs the private slots in the order declared here. A slot whose name ends in _data is not
// a test: it fills the table for the slot of the same name without that ending, which then runs
// once per row.
class TestNetwork : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row as well as before each plain test. Tests may therefore leave App
    // changed, as portsAndModes does when it ends with DasProgrammStartet set.
    void init() { resetAppForTesting(); }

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

    void pageShowsAdaptedAndStoresNothing();
    void portsAndModes();
    void listenport_data();
    void listenport();
    void listenportArrowsAndClear();
    void ipx();
    void nullModemPage_data();
    void nullModemPage();
    void nullModemResetShowsRole();
    void directSerialPage();
    void directSerialWithoutDevice();
    void deviceListCounts_data();
    void deviceListCounts();
    void countWindow_data();
    void countWindow();
    void countWindowsNoteWholeAtItsLeastSize_data();
    void countWindowsNoteWholeAtItsLeastSize();
    void dialogThroughTheShell();
};

// Expected offers per emulator: whether the serial mouse and the binding to a real port exist. The
// DOSBox rows enclose the point where directserial appears, absent at 0.70 and present at 0.72.
void TestNetwork::modesByEmulator_data()
{
    // The metatype declaration at the top of the file is what lets a column carry this type.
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
    // The build tag counts as well as the variant: this row is DOSBox by name, yet it gets the
    // serial mouse.
    QTest::newRow("DOSBox tagged DBox-X") << facts("DOSBox", 74, "DBox-X") << true << true;
    QTest::newRow("DbxApp") << dbxApp() << true << true;
    QTest::newRow("DbxExec") << facts("DbxExec", 83, "", "2022") << true << true;
    QTest::newRow("Staging") << facts("Staging", 80, "", "2023") << true << true;
}

// Checks the rules behind the tiles without a page, so a wrong tile can be traced either to these
// functions or to the widgets.
void TestNetwork::modesByEmulator()
{
    QFETCH(EmulatorFacts, facts);
    QFETCH(bool, serialMouse);
    QFETCH(bool, directSerial);
    QCOMPARE(core::offersSerialMouse(facts), serialMouse);
    QCOMPARE(stripModeCount(facts), serialMouse ? 6 : 5);
    // Modes are numbered in tile order: 0 disabled, 1 dummy, 2 directserial, 3 modem, 4 nullmodem,
    // 5 serialmouse. The serial mouse comes last, so leaving it out renumbers nothing.
    QCOMPARE(serialModeOffered(5, facts), serialMouse);
    QCOMPARE(serialModeOffered(2, facts), directSerial);
    // Six tiles show every mode; five show them from "Disabled", or from "Dummy" when scrolled
    // to the serial mouse.
    QCOMPARE(stripMode(0, 5, 6, facts), serialMouse ? 5 : -1);
    // The arguments are the scroll position, the tile and the number of tiles shown. Six tiles
    // leave nothing to scroll, so position 1 counts as 0 and the first tile keeps mode 0.
    QCOMPARE(stripMode(1, 0, 6, facts), 0);
    QCOMPARE(stripMode(0, 0, 5, facts), 0);
    // With six modes on five tiles, position 1 moves everything by one, and tile 4 shows mode 4 +
    // 1 = 5. With five modes the position falls back to 0, so the same tile shows mode 4.
    QCOMPARE(stripMode(1, 4, 5, facts), serialMouse ? 5 : 4);
    QCOMPARE(stripMode(1, 0, 5, facts), serialMouse ? 1 : 0);
    // Tile 5 lies past the five shown, so it has no mode even where the emulator offers a sixth.
    QCOMPARE(stripMode(0, 5, 5, facts), -1);
    // Plain DOSBox runs a serial mouse as a dummy port; the other emulators keep the word.
    const bool plain = facts.variant == core::EmulatorVariant::DOSBox;
    // The variant alone does not decide: DOSBox tagged DBox-X is plain by variant but offers the
    // mouse, so it keeps the word.
    QCOMPARE(shownSerialMode(QStringLiteral("serialmouse"), facts),
             serialMouse || !plain ? QStringLiteral("serialmouse") : QStringLiteral("dummy"));
}

// Stored words are matched without regard to case and come back in lower case, the form the rest
// of the code compares with.
void TestNetwork::shownModes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Modem") << "Modem"
                           << "modem";
    QTest::newRow("DirectSerial") << "DirectSerial"
                                  << "directserial";
    QTest::newRow("NULLMODEM") << "NULLMODEM"
                               << "nullmodem";
    // A word that names no mode is shown as disabled, so an unknown entry never appears as a
    // working port.
    QTest::newRow("foo") << "foo"
                         << "disabled";
    QTest::newRow("none") << "none"
                          << "disabled";
    // An empty entry is not treated like an unknown word: it counts as dummy.
    QTest::newRow("empty") << ""
                           << "dummy";
    QTest::newRow("disabled") << "disabled"
                              << "disabled";
}

void TestNetwork::shownModes()
{
    QFETCH(QString, stored);
    // QTEST compares with the column of that name in the current row, so the expected value needs
    // no QFETCH.
    QTEST(shownSerialMode(stored, dosbox074()), "shown");
}

// The pane number tells what the page shows below the tiles: 0 is a note alone, 1 a button that
// opens the dialog, 2 the listen port fields. That is why the caption is filled for pane 1 alone
// and the note for pane 0 alone.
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
                             << "Networksettings"
                             << "Set values to default"
                             << "";
    // Here the port number stands in the note, while dummy and serialmouse carry it in the title.
    QTest::newRow("disabled 2") << "disabled" << 2LL << 0
                                << "No network settings will be used for this Serial."
                                << "No network settings will be used for Serial 2."
                                << "Networksettings"
                                << "Set values to default"
                                << "";
    QTest::newRow("modem") << "modem" << 1LL << 2
                           << "Edit Modem Listenport settings for Sample Game:"
                           << ""
                           << "Listenport"
                           << "Clear entry"
                           << "";
    QTest::newRow("directserial") << "directserial" << 3LL << 1
                                  << "Edit real port settings for Sample Game:"
                                  << ""
                                  << "Directserial"
                                  << "Re-check serial connections"
                                  << "Edit real port settings\u2026";
    QTest::newRow("nullmodem") << "nullmodem" << 4LL << 1
                               << "Edit Nullmodem settings for Sample Game:"
                               << ""
                               << "Nullmodem"
                               << "Set values to default"
                               << "Edit Nullmodem settings\u2026";
    // Shares pane 0 with dummy and disabled but has a reset token of its own.
    QTest::newRow("serialmouse") << "serialmouse" << 1LL << 0 << "Run Serial1 as Serialmouse."
                                 << "No special settings are available for 'Serialmouse'."
                                 << "NetworkMouse"
                                 << "Set values to default"
                                 << "";
}

void TestNetwork::modeViews()
{
    QFETCH(QString, mode);
    QFETCH(qint64, port);
    const SerialModeView view = serialModeView(mode, port, QStringLiteral("Sample Game"));
    // The pane is an enumeration, turned into a number to match the int column.
    QTEST(int(view.pane), "pane");
    QTEST(view.title, "title");
    QTEST(view.note, "note");
    QTEST(view.resetToken, "token");
    QTEST(view.menuText, "menu");
    QTEST(view.optionsCaption, "caption");
    // Modem is the mode whose values are edited on the page itself. The values of directserial and
    // nullmodem are reset inside the dialog, so the page offers no reset for them although the
    // view still names their token and menu text.
    QCOMPARE(view.resetOffered, mode == QLatin1String("modem"));
}

// The limit is a column of its own because one function serves both ports, up to 65535, and
// delays, up to 9999.
void TestNetwork::typedValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("highest");
    QTest::addColumn<qint64>("value"); // -1: refused
    QTest::newRow("port") << "2000" << kHighestPort << 2000LL;
    QTest::newRow("port 65535") << "65535" << kHighestPort << 65535LL;
    QTest::newRow("port 65536") << "65536" << kHighestPort << -1LL;
    QTest::newRow("leading zero") << "08" << kHighestPort << 8LL;
    // An emptied field is accepted and counts as 0; refusing it would keep a user from clearing
    // the field before typing a new number.
    QTest::newRow("empty") << "" << kHighestPort << 0LL;
    QTest::newRow("letters") << "abc" << kHighestPort << -1LL;
    QTest::newRow("negative") << "-5" << kHighestPort << -1LL;
    QTest::newRow("decimal") << "12.5" << kHighestPort << -1LL;
    // Line breaks are dropped before the text is judged, so a number copied together with its line
    // end is still accepted.
    QTest::newRow("pasted line break") << "2000\r\n" << kHighestPort << 2000LL;
    QTest::newRow("delay 9999") << "9999" << kHighestDelay << 9999LL;
    QTest::newRow("delay 12000") << "12000" << kHighestDelay << -1LL;
    // This is more than a qint64 can hold, about 9.2 times 10 to the 18th, so it must be refused
    // at the conversion and not wrap round to a number within the limit.
    QTest::newRow("huge") << "99999999999999999999" << kHighestDelay << -1LL;
}

void TestNetwork::typedValues()
{
    QFETCH(QString, text);
    QFETCH(qint64, highest);
    QFETCH(qint64, value);
    const std::optional<qint64> typed = typedNumber(text, highest);
    // Whether a number came back is compared first, because reading an empty optional is
    // undefined.
    QCOMPARE(typed.has_value(), value >= 0);
    if (typed)
        QCOMPARE(*typed, value);

    // Server names do not depend on the row, so these checks simply repeat with each one.
    QCOMPARE(typedServerName(QStringLiteral("game.example.org")),
             std::optional<QString>(QStringLiteral("game.example.org")));
    QCOMPARE(typedServerName(QStringLiteral("10.0.0.2\r\n")),
             std::optional<QString>(QStringLiteral("10.0.0.2")));
    // A space inside a name is refused outright, unlike a line break, which is taken out.
    QCOMPARE(typedServerName(QStringLiteral("a host")), std::nullopt);
    // The break is removed and the two halves are joined, so a pasted name always stays on a
    // single line and its second half cannot stand as a line of its own.
    QCOMPARE(typedServerName(QStringLiteral("host\n[autoexec]")),
             std::optional<QString>(QStringLiteral("host[autoexec]")));
}

// Follows one port from the slot into a SerialPortChoice and back. Reading brings values into
// range without touching the slot; storing writes the mode and the values that belong to that
// mode.
void TestNetwork::portValuesRoundTrip()
{
    GameSlot g;
    g.Netserial[2] = QStringLiteral("Nullmodem");
    // Both delays start outside 0 to 9999: -5 is read as 0, and 12000 as 9999.
    g.NetNmRXDelay[2] = -5;
    g.NetTXDelay[2] = 12000;
    g.NetServer[2] = QStringLiteral("10.0.0.2");
    g.NetUseServer[2] = true;
    g.DsSelectedName[2] = QStringLiteral("ttyUSB0");
    // A full copy is kept so that the comparison after serialPortOf covers every field, not just
    // those of port 2.
    const GameSlot before = g;
    SerialPortChoice choice = serialPortOf(g, 2);
    QVERIFY(g == before);
    QCOMPARE(choice.nullModem.rxDelay, 0);
    QCOMPARE(choice.nullModem.txDelay, kHighestDelay);
    QCOMPARE(choice.directSerial.device, QStringLiteral("ttyUSB0"));

    // The mixed spelling is deliberate input: storing must write the mode in lower case.
    choice.mode = QStringLiteral("NullModem");
    choice.nullModem.telnet = true;
    storeSerialPort(g, 2, choice);
    QCOMPARE(g.Netserial[2], QStringLiteral("nullmodem"));
    QVERIFY(g.NetTelnet[2]);
    QCOMPARE(g.NetNmRXDelay[2], 0);
    QCOMPARE(g.NetTXDelay[2], 9999);
    QCOMPARE(g.DsSelectedName[2], QStringLiteral("ttyUSB0")); // the other page is not stored
    // Reading the stored port again must give the same values, since they are now within range and
    // nothing is left to adjust.
    QCOMPARE(serialPortOf(g, 2).nullModem, choice.nullModem);

    choice.mode = QStringLiteral("directserial");
    choice.directSerial = {QStringLiteral("ttyS0"), 0, true, 50};
    // Port 9 is brought down to 4, so the checks below read entry 4.
    storeSerialPort(g, 9, choice); // the port is kept within 1 to 4
    QCOMPARE(g.Netserial[4], QStringLiteral("directserial"));
    QCOMPARE(g.DsSelectedName[4], QStringLiteral("ttyS0"));
    QCOMPARE(g.NetDsRxDelay[4], 50);
    QVERIFY(g.NetUseDsRx[4]);
}

// Builds the rows the device list shows. Connected devices come first with true; a stored device
// missing from them is added at the end with false, so a saved choice is not lost when its device
// is unplugged.
void TestNetwork::deviceRows()
{
    const QStringList devices = {QStringLiteral("ttyS0"), QStringLiteral("USBSerial")};
    // The stored name matches USBSerial despite its case, so no third row is added and the
    // device's own spelling is kept.
    QCOMPARE(serialDeviceRows(devices, QStringLiteral("usbserial")),
             (QList<SerialDeviceRow> {{"ttyS0", true}, {"USBSerial", true}}));
    QCOMPARE(serialDeviceRows(devices, QStringLiteral("ttyACM3")),
             (QList<SerialDeviceRow> {{"ttyS0", true}, {"USBSerial", true}, {"ttyACM3", false}}));
    // With no devices and no stored name there is no row at all: an empty name does not count as
    // an absent device.
    QCOMPARE(serialDeviceRows({}, QString()), QList<SerialDeviceRow> {});
    QCOMPARE(serialDeviceRowOf(serialDeviceRows(devices, {}), QStringLiteral("usbserial")), 1);
    // The folder in front of the name is ignored in the comparison, so /dev/ttyS0 is found as
    // ttyS0 and the list stays at two rows.
    QCOMPARE(serialDeviceRows(devices, QStringLiteral("/dev/ttyS0")).size(), 2);
    QCOMPARE(serialDeviceRowOf(serialDeviceRows(devices, {}), QStringLiteral("/dev/ttyS0")), 0);

    // Devices the start-up did not count (Alt held) are counted when asked for.
    App.DirectSerialExists = false;
    // Tells how often the devices were really listed, which the returned lists alone could not
    // show.
    int asked = 0;
    const auto lister = [&asked] {
        ++asked;
        return QStringList {QStringLiteral("ttyS0"), QStringLiteral("ttyS1")};
    };
    QCOMPARE(countedSerialDevices(lister), (QStringList {"ttyS0", "ttyS1"}));
    QCOMPARE(countedSerialDevices(lister), (QStringList {"ttyS0", "ttyS1"}));
    // The first call lists the devices and sets DirectSerialExists; the second answers from what
    // App remembers. Without that flag every request would go back to the device folder.
    QCOMPARE(asked, 1);
    QVERIFY(App.DirectSerialExists);
}

// Words starting with # are placeholders that are replaced when a text is shown: #EditSerial
// becomes 2 in "Run Serial2 as Dummy." The raw texts must keep them exactly.
void TestNetwork::texts()
{
    QCOMPARE(NetworkEditBtnText(), QStringLiteral("Edit #NetSerial settings\u2026"));
    QCOMPARE(CountPortNmbrText(), QStringLiteral("Port Number\t"));
    // Eleven visible characters and the closing tab make twelve.
    QCOMPARE(CountPortNmbrText().size(), 12);
    QCOMPARE(ModemDummyTitleText(), QStringLiteral("Run Serial#EditSerial as Dummy."));
    QVERIFY(!CountSerDescrText().contains(QLatin1String("Mac")));
    QVERIFY(!DsCommentText2().contains(QLatin1String("Mac")));
}

// Shows a slot whose stored values cannot all be shown as they are, under two emulators and two
// widths. What appears is adapted, and at the end the slot must still equal its copy.
void TestNetwork::pageShowsAdaptedAndStoresNothing()
{
    setUpGames();
    GameSlot &g = slotAt(kGame);
    // Under 0.74 the mouse appears as dummy. In the same way port 3's unknown word appears as
    // disabled, and port 2's listen port of -7 as 0.
    g.Netserial[1] = QStringLiteral("serialmouse");
    g.Netserial[2] = QStringLiteral("Modem");
    g.Netserial[3] = QStringLiteral("foo");
    g.NetListenport[2] = -7;
    const GameSlot before = g;
    // A write that put back equal values would pass the comparison of the slot, so the change
    // signal is watched as well.
    QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
    NetworkPage page;
    page.show();
    page.showSlot(kGame, dosbox074());
    auto *strip = child<QScrollBar>(&page, "NetworkScrollBar");
    // Every mode of the emulator has its tile at the page's own width: nothing to scroll.
    QVERIFY(!strip->isVisible());
    QVERIFY(!child<QPushButton>(&page, "CanvasNetwork5")->isVisible());
    QVERIFY(child<QPushButton>(&page, "CanvasNetwork1")->isChecked());
    QCOMPARE(child<QLabel>(&page, "Networktitle")->text(), QStringLiteral("Run Serial1 as Dummy."));
    // A dummy port has nothing to reset: the Edit menu's item keeps its plain title, disabled.
    QCOMPARE(page.defaultsItemTitle(false), QStringLiteral("Set values to default"));
    QVERIFY(!page.offersDefaults(false));

    page.choosePort(2);
    QVERIFY(child<QPushButton>(&page, "CanvasNetwork3")->isChecked());
    // Pane 2 holds the listen port fields, as modeViews expects for modem.
    QCOMPARE(child<QStackedWidget>(&page, "PagePanel1")->currentIndex(), 2);
    QCOMPARE(child<QLineEdit>(&page, "NetworkField0")->text(), QStringLiteral("0"));
    QCOMPARE(page.defaultsItemTitle(false), QStringLiteral("Clear entry"));
    QVERIFY(page.offersDefaults(false));
    QCOMPARE(child<QLabel>(&page, "NetworkLabel1")->text(), QStringLiteral("Serial2=Modem"));
    page.choosePort(3);
    QVERIFY(child<QPushButton>(&page, "CanvasNetwork0")->isChecked());

    // Under DOSBox-X the serial mouse is there too, beside the other five at the page's width.
    page.choosePort(1);
    page.showSlot(kGame, dbxApp());
    page.resize(page.sizeHint());
    // Lets the layout settle after the resize; the tiles and the scroll bar depend on the final
    // width.
    QCoreApplication::processEvents();
    QVERIFY(!strip->isVisible());
    QCOMPARE(strip->maximum(), 0);
    for (int tile = 0; tile < kSerialModes; ++tile) {
        auto *button = child<QPushButton>(&page, QStringLiteral("CanvasNetwork%1").arg(tile));
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), serialModeCaption(tile));
        // The same stored word now selects the sixth tile, which could not happen if the earlier
        // visit under 0.74 had written dummy into the slot.
        QCOMPARE(button->isChecked(), tile == 5);
    }
    QCOMPARE(child<QLabel>(&page, "Networktitle")->text(),
             QStringLiteral("Run Serial1 as Serialmouse."));
    // Where the page is too narrow for six tiles, fewer show and the serial mouse is at the
    // scroll bar's end.
    auto *tiles = child<ui::TileStrip>(&page, "NetworkStrip");
    page.resize(page.minimumSizeHint().width(), page.height());
    QCoreApplication::processEvents();
    const int shownTiles = tiles->shownTiles();
    QVERIFY(shownTiles < kSerialModes);
    QVERIFY(strip->isVisible());
    // The bar's range is the number of hidden modes. With four tiles shown, for example, it ends
    // at 6 - 4 = 2, where the first tile shows mode 2 and the fourth shows mode 5.
    QCOMPARE(strip->maximum(), kSerialModes - shownTiles);
    // At position 0 the chosen serial mouse lies past the last tile, so none may look chosen.
    for (int tile = 0; tile < kSerialModes; ++tile)
        QVERIFY(
            !child<QPushButton>(&page, QStringLiteral("CanvasNetwork%1").arg(tile))->isChecked());
    strip->setValue(strip->maximum());
    auto *last = child<QPushButton>(&page, QStringLiteral("CanvasNetwork%1").arg(shownTiles - 1));
    QCOMPARE(last->text(), QStringLiteral("Serialmouse"));
    QVERIFY(last->isChecked());
    QCOMPARE(child<QPushButton>(&page, "CanvasNetwork0")->text(),
             serialModeCaption(kSerialModes - shownTiles));

    page.showSlot(kGame, dosbox074());
    // Five modes leave position 0 as the one that fits here, so the bar must come back from its
    // end.
    QCOMPARE(strip->value(), 0);
    // Covers all the earlier showing, port changes and scrolling in one comparison.
    QVERIFY(slotAt(kGame) == before);
    QCOMPARE(changed.count(), 0);
    QVERIFY(App.GamesHasBeenSaved);
}

void TestNetwork::portsAndModes()
{
    setUpGames();
    NetworkPage page;
    page.show();
    page.showSlot(kGame, dosbox074());
    QCOMPARE(page.editedPort(), 1);
    // Segments count from 0 and ports from 1, so segment 2 stands for port 3.
    QCOMPARE(child<ui::SegmentedWidget>(&page, "SegCtrlNetwork")->selected(), 0);
    click(&page, "SegCtrlNetworkSegment2");
    QCOMPARE(page.editedPort(), 3);
    click(&page, "CanvasNetwork4");
    QCOMPARE(slotAt(kGame).Netserial[3], QStringLiteral("nullmodem"));
    QCOMPARE(child<QPushButton>(&page, "EditSerialBtn")->text(),
             QStringLiteral("Edit Nullmodem settings…"));
    // The tile reads in plain words; the stored word is the emulator's.
    QCOMPARE(child<QPushButton>(&page, "CanvasNetwork2")->text(), QStringLiteral("Real port"));
    QCOMPARE(child<QPushButton>(&page, "CanvasNetwork2")->toolTip(),
             QStringLiteral("A serial port of this computer, used by the game as its own"));
    click(&page, "CanvasNetwork2");
    QCOMPARE(slotAt(kGame).Netserial[3], QStringLiteral("directserial"));
    QCOMPARE(child<QPushButton>(&page, "EditSerialBtn")->text(),
             QStringLiteral("Edit real port settings…"));
    QSignalSpy requested(&page, &NetworkPage::serialOptionsRequested);
    click(&page, "EditSerialBtn");
    QCOMPARE(requested.count(), 1);
    // The second argument of the signal is the port number; the dialog has to open on the port
    // shown, not on port 1.
    QCOMPARE(requested.at(0).at(1).toLongLong(), 3);

    // The port stays when another game is shown; that game's other ports are untouched.
    page.showSlot(kGame + 1, dosbox074());
    QCOMPARE(page.editedPort(), 3);
    // Port 3 of the second game is disabled, so tile 0 must be chosen, not the directserial tile
    // of the game shown before.
    QVERIFY(child<QPushButton>(&page, "CanvasNetwork0")->isChecked());
    QCOMPARE(slotAt(kGame + 1).Netserial[3], QStringLiteral("disabled"));

    // 0.70 cannot bind a port to a device: its tile takes no press.
    page.showSlot(kGame + 1, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 70));
    QVERIFY(!child<QPushButton>(&page, "CanvasNetwork2")->isEnabled());
    QCOMPARE(slotAt(kGame + 1).Netserial[3], QStringLiteral("disabled"));

    // While this flag is set the page ignores presses: the tile stores no mode and the segment
    // does not change the port.
    App.DasProgrammStartet = true;
    click(&page, "CanvasNetwork1");
    click(&page, "SegCtrlNetworkSegment0");
    QCOMPARE(slotAt(kGame + 1).Netserial[3], QStringLiteral("disabled"));
    QCOMPARE(page.editedPort(), 3);
}

// The test starts with 1234 stored, so a row that expects 1234 means the input was refused as a
// whole and both the field and the slot kept their value.
void TestNetwork::listenport_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qint64>("stored");
    QTest::newRow("2000") << "2000"
                          << "2000" << 2000LL;
    // The text stays as typed while its number is stored; rewriting it to 8 would disturb someone
    // still typing.
    QTest::newRow("08") << "08"
                        << "08" << 8LL;
    // The field stays empty although 0 is stored, since putting a 0 there would make it impossible
    // to clear.
    QTest::newRow("empty") << ""
                           << "" << 0LL;
    QTest::newRow("abc") << "abc"
                         << "1234" << 1234LL;
    QTest::newRow("-5") << "-5"
                        << "1234" << 1234LL;
    QTest::newRow("70000") << "70000"
                           << "1234" << 1234LL;
    QTest::newRow("pasted line break") << "2001\r\n"
                                       << "2001" << 2001LL;
}

void TestNetwork::listenport()
{
    QFETCH(QString, typed);
    setUpGames();
    slotAt(kGame).Netserial[1] = QStringLiteral("modem");
    slotAt(kGame).NetListenport[1] = 1234;
    NetworkPage page;
    page.show();
    page.showSlot(kGame, dosbox074());
    auto *field = child<QLineEdit>(&page, "NetworkField0");
    // The field opens with its tick box, so nothing can be typed before NetworkCb0 is clicked.
    QVERIFY(!field->isEnabled());
    click(&page, "NetworkCb0");
    QVERIFY(slotAt(kGame).NetUseListenport[1]);
    QVERIFY(field->isEnabled());
    field->selectAll();
    // The text goes in at one stroke, as when pasting, so 70000 is judged whole and refused. Typed
    // key by key, it would have left 7000.
    if (typed.isEmpty())
        field->del();
    else
        field->insert(typed);
    QTEST(field->text(), "shown");
    QTEST(slotAt(kGame).NetListenport[1], "stored");
}

// Walks the arrows to both ends of the range and then clears the entry in two ways, by the button
// with its question and by the Edit menu's reset.
void TestNetwork::listenportArrowsAndClear()
{
    setUpGames();
    slotAt(kGame).Netserial[1] = QStringLiteral("modem");
    slotAt(kGame).NetUseListenport[1] = true;
    NetworkPage page;
    page.show();
    page.showSlot(kGame, dosbox074());
    auto *field = child<QLineEdit>(&page, "NetworkField0");
    // The port is already 0, so the arrow must stop there and not go to -1.
    click(&page, "ListenpUpDownArrowsDown");
    QCOMPARE(slotAt(kGame).NetListenport[1], 0);
    QCOMPARE(field->text(), QStringLiteral("0"));
    // The slot is changed from outside the page, which must take over 65535 before the next arrow:
    // up then stays at the limit, and down gives 65534.
    editSlot(kGame, [](GameSlot &g) { g.NetListenport[1] = 65535; });
    click(&page, "ListenpUpDownArrowsUp");
    QCOMPARE(slotAt(kGame).NetListenport[1], 65535);
    click(&page, "ListenpUpDownArrowsDown");
    QCOMPARE(field->text(), QStringLiteral("65534"));

    // Unticking keeps the number; "Clear entry" asks, and only OK clears.
    click(&page, "NetworkCb0");
    QVERIFY(!slotAt(kGame).NetUseListenport[1]);
    QCOMPARE(field->text(), QStringLiteral("65534"));
    click(&page, "NetworkCb0");
    click(&page, "ListenportBtn");
    answerResetSheet(&page, false);
    QCOMPARE(slotAt(kGame).NetListenport[1], 65534);
    click(&page, "ListenportBtn");
    answerResetSheet(&page, true);
    QCOMPARE(slotAt(kGame).NetListenport[1], 0);
    // Clearing also takes the tick away, not just the number, and so disables the field again.
    QVERIFY(!slotAt(kGame).NetUseListenport[1]);
    QVERIFY(!field->isEnabled());
    QVERIFY(!child<QCheckBox>(&page, "NetworkCb0")->isChecked());

    // The Edit menu's reset does the same.
    editSlot(kGame, [](GameSlot &g) {
        g.NetListenport[1] = 23;
        g.NetUseListenport[1] = true;
    });
    // This call clears at once: no sheet is answered between it and the checks.
    page.resetToDefaults();
    QCOMPARE(slotAt(kGame).NetListenport[1], 0);
    QVERIFY(!slotAt(kGame).NetUseListenport[1]);
}

// IPX belongs to the game as a whole and not to a port, so this test never chooses one.
void TestNetwork::ipx()
{
    setUpGames();
    NetworkPage page;
    page.show();
    page.showSlot(kGame, dosbox074());
    // The neighbour is copied before the click so that a write to the wrong slot would be noticed
    // in any field.
    const GameSlot other = slotAt(kGame + 1);
    click(&page, "NetworkCb1");
    QVERIFY(slotAt(kGame).NetipxEnabled);
    QVERIFY(slotAt(kGame + 1) == other);
    page.showSlot(kGame + 1, dosbox074());
    QVERIFY(!child<QCheckBox>(&page, "NetworkCb1")->isChecked());
    page.showSlot(kGame, dosbox074());
    QVERIFY(child<QCheckBox>(&page, "NetworkCb1")->isChecked());
    click(&page, "NetworkCb1");
    QVERIFY(!slotAt(kGame).NetipxEnabled);
}

// Two of the three ways of closing must discard every edit made before them.
void TestNetwork::nullModemPage_data()
{
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("stored");
    QTest::newRow("OK") << "ok" << true;
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("Esc") << "esc" << false;
}

// Fills in the whole nullmodem page, pressing against the limits on the way, then closes it and
// looks at what was handed out.
void TestNetwork::nullModemPage()
{
    QFETCH(QString, close);
    QFETCH(bool, stored);
    GameSlot g;
    g.GameTitle = QStringLiteral("Sample Game");
    g.Netserial[3] = QStringLiteral("Nullmodem");
    g.NetServer[3] = QStringLiteral("old.example.org");
    g.NetUseServer[3] = false;
    // The nullmodem page shows no devices, so no listing function is passed.
    SerialPortDialog dialog(g, 3, dosbox074(), {});
    dialog.show();
    // The dialog has two pages: 0 for directserial and 1 for nullmodem. The stored word is matched
    // here despite its capital letter.
    QCOMPARE(dialog.pageShown(), 1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Nullmodem settings for 'Sample Game'"));
    QCOMPARE(child<QLabel>(&dialog, "NmText0")->text(), QStringLiteral("Serial3: Nullmodem"));
    QCOMPARE(dialog.resetToken(), QStringLiteral("Nullmodem"));
    QCOMPARE(dialog.resetMenuTitle(), QStringLiteral("Set values to default"));
    auto *server = child<QLineEdit>(&dialog, "NmEditfield2");
    QCOMPARE(server->text(), QStringLiteral("old.example.org"));
    // A stored name is shown even when it is not in use, but it can be edited only in the client
    // role, which NmRadio0 selects.
    QVERIFY(!server->isEnabled());
    QVERIFY(child<QRadioButton>(&dialog, "NmRadio1")->isChecked());

    click(&dialog, "NmRadio0");
    QVERIFY(server->isEnabled());
    server->selectAll();
    // Keys are judged one at a time, so the closing space is refused while the address before it
    // stays.
    QTest::keyClicks(server, QStringLiteral("10.0.0.2 "));
    QCOMPARE(server->text(), QStringLiteral("10.0.0.2"));
    click(&dialog, "NmCheckbox1");
    auto *port = child<QLineEdit>(&dialog, "NmEditfield1");
    port->selectAll();
    // The first five keys give 65535, the highest port; the sixth would make 655359 and is
    // refused.
    QTest::keyClicks(port, QStringLiteral("655359"));
    QCOMPARE(port->text(), QStringLiteral("65535"));
    click(&dialog, "NmCheckbox3");
    auto *rx = child<QLineEdit>(&dialog, "NmEditfield3");
    rx->selectAll();
    // The fifth 9 would pass the limit of 9999, and the up arrow after it must not pass it either.
    QTest::keyClicks(rx, QStringLiteral("99999"));
    QCOMPARE(rx->text(), QStringLiteral("9999"));
    click(&dialog, "NmOptionsUpDownArrows3Up");
    QCOMPARE(rx->text(), QStringLiteral("9999"));
    click(&dialog, "NmCheckbox4");
    // Down at 0 stays at 0, and the later press up makes 1, the value expected in NetTXDelay at
    // the end.
    click(&dialog, "NmOptionsUpDownArrows4Down");
    QCOMPARE(child<QLineEdit>(&dialog, "NmEditfield4")->text(), QStringLiteral("0"));
    click(&dialog, "NmOptionsUpDownArrows4Up");
    for (const char *flag : {"NmCheckbox2", "NmCheckbox5", "NmCheckbox6", "NmCheckbox7"})
        click(&dialog, QLatin1String(flag));

    // The signal is the sole way the dialog passes on its result, so its count shows whether
    // anything would be stored.
    QSignalSpy chosen(&dialog, &SerialPortDialog::chosen);
    if (close == QLatin1String("ok"))
        click(&dialog, "NmBtn1");
    else if (close == QLatin1String("cancel"))
        click(&dialog, "NmBtn0");
    else
        QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(chosen.count(), stored ? 1 : 0);
    if (!stored)
        return;
    // Stores into a copy, as the dialog's owner would into the real slot, so the check covers both
    // the choice and its way back into the fields.
    GameSlot after = g;
    storeSerialPort(after, dialog.port(), chosen.at(0).at(0).value<SerialPortChoice>());
    QCOMPARE(after.Netserial[3], QStringLiteral("nullmodem"));
    QVERIFY(after.NetUseServer[3]);
    QCOMPARE(after.NetServer[3], QStringLiteral("10.0.0.2"));
    QVERIFY(after.NetUsePort[3]);
    QCOMPARE(after.NetPort[3], 65535);
    QCOMPARE(after.NetNmRXDelay[3], 9999);
    QCOMPARE(after.NetTXDelay[3], 1);
    QVERIFY(after.NetInhSocket[3] && after.NetTransparent[3] && after.NetUseDTR[3]
            && after.NetTelnet[3]);
}

// Starts from the client role with a server, a port and telnet, so that the reset has something to
// undo in each of them.
void TestNetwork::nullModemResetShowsRole()
{
    GameSlot g;
    g.Netserial[1] = QStringLiteral("nullmodem");
    g.NetUseServer[1] = true;
    g.NetServer[1] = QStringLiteral("host");
    g.NetUsePort[1] = g.NetTelnet[1] = true;
    g.NetPort[1] = 5000;
    SerialPortDialog dialog(g, 1, dosbox074(), {});
    dialog.show();
    click(&dialog, "NullModemBtn");
    // Declining must leave the number as it was before the question.
    answerResetSheet(&dialog, false);
    QCOMPARE(child<QLineEdit>(&dialog, "NmEditfield1")->text(), QStringLiteral("5000"));
    click(&dialog, "NullModemBtn");
    answerResetSheet(&dialog, true);
    QCOMPARE(child<QLineEdit>(&dialog, "NmEditfield1")->text(), QStringLiteral("0"));
    QVERIFY(child<QLineEdit>(&dialog, "NmEditfield2")->text().isEmpty());
    QVERIFY(!child<QLineEdit>(&dialog, "NmEditfield1")->isEnabled());
    QVERIFY(!child<QCheckBox>(&dialog, "NmCheckbox7")->isChecked());
    // The reset sets the server role and shows it.
    QVERIFY(child<QRadioButton>(&dialog, "NmRadio1")->isChecked());
    QVERIFY(!child<QLineEdit>(&dialog, "NmEditfield2")->isEnabled());
    QSignalSpy chosen(&dialog, &SerialPortDialog::chosen);
    click(&dialog, "NmBtn1");
    // Clicking OK afterwards must hand out a default choice: the reset has to change what the
    // dialog would store, not just what its fields display.
    QCOMPARE(chosen.at(0).at(0).value<SerialPortChoice>().nullModem, NullModemChoice {});
}

void TestNetwork::directSerialPage()
{
    resetAppForTesting();
    DeviceFolder devices({"ttyS0", "ttyS1", "ttyUSB0"});
    App.DirectSerialExists = false; // the start-up skipped the count
    GameSlot g;
    g.GameTitle = QStringLiteral("Sample Game");
    g.Netserial[2] = QStringLiteral("DirectSerial");
    // Not among the three files in the folder, so it becomes a fourth row marked as not connected.
    g.DsSelectedName[2] = QStringLiteral("ttyACM9");
    // The stored row number is past the end of the list; the device's name decides, so row 3 is
    // selected.
    g.DsChoosen[2] = 4;
    g.NetUseDsRx[2] = true;
    g.NetDsRxDelay[2] = 50;
    const GameSlot before = g;
    SerialPortDialog dialog(g, 2, dosbox074(), devices.lister());
    dialog.show();
    QVERIFY(g == before);
    QCOMPARE(dialog.pageShown(), 0);
    QCOMPARE(dialog.resetMenuTitle(), QStringLiteral("Re-check serial connections"));
    QCOMPARE(child<QLabel>(&dialog, "DsText0")->text(), QStringLiteral("Serial2: Real port"));
    auto *list = child<QListWidget>(&dialog, "ListBox1");
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(0)->text(), QStringLiteral("ttyS0"));
    // The stored device is not connected: listed as absent, and still chosen.
    QCOMPARE(list->item(3)->text(), QStringLiteral("ttyACM9 (not connected)"));
    QCOMPARE(list->currentRow(), 3);
    auto *delay = child<QLineEdit>(&dialog, "DsEditfield");
    QCOMPARE(delay->text(), QStringLiteral("50"));
    delay->selectAll();
    // The letter would replace the selected number, but it is refused, so the 50 stays.
    QTest::keyClicks(delay, QStringLiteral("x"));
    QCOMPARE(delay->text(), QStringLiteral("50"));
    click(&dialog, "DsUpDownArrows1Up");
    QCOMPARE(delay->text(), QStringLiteral("51"));

    // A re-check after OK in the question lists a device plugged in since.
    mvtest::writeFile(devices.dir.filePath(QStringLiteral("ttyUSB1")), QByteArray());
    // The re-check has to read the folder again and not reuse the devices counted when the dialog
    // opened.
    click(&dialog, "PushButton1");
    answerResetSheet(&dialog, true);
    // Four connected devices and the absent one make five rows; the absent row moves from 3 to 4
    // and stays selected.
    QCOMPARE(list->count(), 5);
    QCOMPARE(list->currentRow(), 4);
    list->setCurrentRow(1);
    QSignalSpy chosen(&dialog, &SerialPortDialog::chosen);
    click(&dialog, "DsBtn1");
    QCOMPARE(chosen.count(), 1);
    GameSlot after = g;
    storeSerialPort(after, 2, chosen.at(0).at(0).value<SerialPortChoice>());
    QCOMPARE(after.Netserial[2], QStringLiteral("directserial"));
    QCOMPARE(after.DsSelectedName[2], QStringLiteral("ttyS1"));
    // The row number is stored along with the name, here 1 for ttyS1 in place of the old 4.
    QCOMPARE(after.DsChoosen[2], 1);
    QCOMPARE(after.NetDsRxDelay[2], 51);
    QVERIFY(after.NetUseDsRx[2]);
}

// With no device to choose, OK has nothing valid to hand out, so it reports this and leaves the
// dialog open.
void TestNetwork::directSerialWithoutDevice()
{
    resetAppForTesting();
    DeviceFolder devices({});
    App.DirectSerialExists = false;
    GameSlot g;
    g.Netserial[1] = QStringLiteral("directserial");
    SerialPortDialog dialog(g, 1, dosbox074(), devices.lister());
    dialog.show();
    QCOMPARE(child<QListWidget>(&dialog, "ListBox1")->count(), 0);
    // Must exist before the click, so that the message is recorded instead of waiting for someone
    // to answer it.
    mvtest::RecordingSink sink;
    QSignalSpy chosen(&dialog, &SerialPortDialog::chosen);
    click(&dialog, "DsBtn1");
    QCOMPARE(chosen.count(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(sink.messages, QStringList {DsNoDeviceText()});
    // The mode stays as stored: opening the dialog stores nothing.
    QCOMPARE(g.Netserial[1], QStringLiteral("directserial"));
}

// A value of -1 for chosen means that no row is selected.
void TestNetwork::deviceListCounts_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("chosen");
    QTest::newRow("none") << 0 << "" << 0 << -1;
    QTest::newRow("three, stored with its folder") << 3 << "/dev/ttyS2" << 3 << 2;
    // At most eight devices are listed, ttyS0 to ttyS7, and the stored one is among them at row 1.
    QTest::newRow("ten: the first eight") << 10 << "ttyS1" << 8 << 1;
    // ttyS9 falls outside the first eight, so it gets a ninth row at index 8; otherwise the saved
    // choice could not be shown.
    QTest::newRow("ten, the ninth stored") << 10 << "ttyS9" << 9 << 8;
}

void TestNetwork::deviceListCounts()
{
    QFETCH(int, devices);
    QFETCH(QString, stored);
    resetAppForTesting();
    DeviceFolder folder(ttyNames(devices));
    App.DirectSerialExists = false;
    GameSlot g;
    g.Netserial[1] = QStringLiteral("directserial");
    g.DsSelectedName[1] = stored;
    SerialPortDialog dialog(g, 1, dosbox074(), folder.lister());
    dialog.show();
    auto *list = child<QListWidget>(&dialog, "ListBox1");
    QTEST(list->count(), "rows");
    QTEST(list->currentRow(), "chosen");
    QSignalSpy chosen(&dialog, &SerialPortDialog::chosen);
    mvtest::RecordingSink sink;
    click(&dialog, "DsBtn1");
    // OK hands out a choice unless there is nothing to choose from; in that case the sink takes
    // the message.
    QCOMPARE(chosen.count(), devices == 0 ? 0 : 1);
    if (!chosen.isEmpty())
        QCOMPARE(chosen.at(0).at(0).value<SerialPortChoice>().directSerial.device,
                 stored.isEmpty() ? QString() : list->currentItem()->toolTip());
}

void TestNetwork::countWindow_data()
{
    QTest::addColumn<int>("devices");
    QTest::newRow("none") << 0;
    QTest::newRow("three") << 3;
    QTest::newRow("ten") << 10;
}

// The window counts with its own listing function and keeps the result to itself, unlike the
// dialog, which works with the count remembered in App.
void TestNetwork::countWindow()
{
    QFETCH(int, devices);
    resetAppForTesting();
    DeviceFolder folder(ttyNames(devices));
    CountSerialPortsWindow window(folder.lister());
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Count Serial Ports"));
    QCOMPARE(child<QLineEdit>(&window, "EditField1")->text(), QString::number(devices));
    auto *list = child<QTreeWidget>(&window, "ListBox1");
    // The caption's text ends in a tab, which a header would draw out to the next tab stop.
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("Port Number"));
    // With nothing found the list still holds one row, a blank and a note, while the count field
    // says 0.
    if (devices == 0) {
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral(" "));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("No serial ports has been found"));
    } else {
        // The dialog's limit of eight rows does not apply here: ten devices give ten rows.
        QCOMPARE(list->topLevelItemCount(), devices);
        for (int i = 0; i < devices; ++i) {
            QCOMPARE(list->topLevelItem(i)->text(0), QString::number(i));
            QCOMPARE(list->topLevelItem(i)->text(1), QStringLiteral("ttyS%1").arg(i));
        }
    }
    // "Count" lists anew from scratch; it stores nothing.
    mvtest::writeFile(folder.dir.filePath(QStringLiteral("ttyUSB0")), QByteArray());
    click(&window, "CountButton1");
    // Starting from none, the new file gives exactly one row, which shows that the note row was
    // removed and not kept above the device.
    QCOMPARE(list->topLevelItemCount(), devices + 1);
    QCOMPARE(child<QLineEdit>(&window, "EditField1")->text(), QString::number(devices + 1));
    // The flag must stay unset, or the dialog would later trust a count that was never stored.
    QVERIFY(!App.DirectSerialExists);
    QVERIFY(child<QPushButton>(&window, "CountButton0")->isDefault());
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

// Made as small as it lets itself, the window still shows its note whole, in the styles Qt has on
// Linux (a user may choose the Windows style), at the gallery's text sizes and a larger one.
void TestNetwork::countWindowsNoteWholeAtItsLeastSize_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("points");
    // Two styles at three sizes give six rows, each named after its pair, such as "Fusion, 14 pt".
    for (const char *style : {"Fusion", "Windows"}) {
        for (int points : {10, 14, 18})
            QTest::addRow("%s, %d pt", style, points) << QString::fromLatin1(style) << points;
    }
}

void TestNetwork::countWindowsNoteWholeAtItsLeastSize()
{
    QFETCH(QString, style);
    QFETCH(int, points);
    resetAppForTesting();
    // The style and the font have to be in force before the window is built, since its least size
    // is worked out from them, and both must last until the final check.
    const mvtest::ProgramStyleOver styled(style);
    const mvtest::ApplicationFontAt sized(points);
    DeviceFolder folder(ttyNames(2));
    CountSerialPortsWindow window(folder.lister());
    window.show();
    // Sizes are not final until the window is really on screen, so the shrinking waits for that.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A minimum that was never set is 0 by 0; the expansion keeps the requested size at 1 by 1 or
    // more.
    window.resize(window.minimumSize().expandedTo(QSize(1, 1)));
    QCoreApplication::processEvents();
    const auto *note = child<QLabel>(&window, "StaticText2");
    // Wrapped text needs more height as its label gets narrower, so the height is compared with
    // what the present width requires.
    QCOMPARE_GE(note->height(), note->heightForWidth(note->width()));
}

// The page's options button opens the dialog over the window on the game and port shown; OK
// stores that port of that game.
void TestNetwork::dialogThroughTheShell()
{
    setUpGames();
    slotAt(kGame).Netserial[4] = QStringLiteral("nullmodem");
    // EmulatorFacts::fromApp reads the emulator from App further down, so variant, version and
    // build tag must be set before the slot is shown.
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.dosboxversion = {QStringLiteral("0.74-3"), QStringLiteral("74")};
    App.DosbMbStr = core::BuildTag::MB6;
    QWidget window;
    // The page is owned by this pointer and is also a child of the window. Being declared after
    // the window, it is destroyed first and takes itself off the window's children, so it is not
    // deleted twice.
    std::unique_ptr<ui::GamePage> page(
        mainwindow::createShellPage(mainwindow::ShellPage::Network, &window));
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("ContainerNetwork1"));
    page->setParent(&window);
    window.show();
    page->showSlot(kGame, EmulatorFacts::fromApp());
    // The cast relies on the shell returning a NetworkPage for ShellPage::Network.
    static_cast<NetworkPage *>(page.get())->choosePort(4);
    click(page.get(), "EditSerialBtn");
    // The search starts at the window, because the dialog is opened over it and not inside the
    // page.
    auto *dialog = window.findChild<SerialPortDialog *>(QStringLiteral("Networksettings3"));
    QVERIFY(dialog);
    QCOMPARE(slotAt(kGame).Netserial[4], QStringLiteral("nullmodem"));
    click(dialog, "NmCheckbox7");
    // A tick in the dialog is not yet a change to the game; the slot follows only after OK.
    QVERIFY(!slotAt(kGame).NetTelnet[4]);
    click(dialog, "NmBtn1");
    QVERIFY(slotAt(kGame).NetTelnet[4]);
    QVERIFY(!slotAt(kGame + 1).NetTelnet[4]);
}

// The test class is defined in a source file, so the moc output included after this line has to
// supply its meta-object; without it the program would not link.
MV_TEST_MAIN(TestNetwork)
#include "tst_network.moc"
