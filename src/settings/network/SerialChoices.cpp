/*
 * Turns a game's stored serial-port values into what the network page and the serial-port dialog
 * show, and checks typed values before they are stored. A mode is a number from 0 to 5, the index
 * of its label in one table; words come in through serialModeOf() and go out through
 * serialModeWord(). For the dialog, serialPortOf() reads a port into a SerialPortChoice and
 * storeSerialPort() later writes back the page its mode names. Nothing is remembered here between
 * calls; the counted devices live in the program-wide App.
 */
#include "settings/network/SerialChoices.h"

#include <algorithm>

#include <QCoreApplication>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/ChoiceCaptions.h"
#include "core/Dialect.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "data/Defaults.h"
#include "platform/SerialDevices.h"
#include "platform/TextCompare.h"
#include "settings/network/NetworkTexts.h"
#include "settings/sound/SoundTexts.h"

using core::EmulatorVariant;

namespace settings {

namespace {
// The index is the mode number, and the constants below as well as the bare case numbers in
// serialModeView() and storeSerialPort() rely on this order. In lower case these are also the
// words stored in a game, so a reworded entry would no longer match games already stored.
constexpr const char *kLabels[kSerialModes]
    = {"Disabled", "Dummy", "DirectSerial", "Modem", "Nullmodem", "Serialmouse"};
constexpr int kDirectSerial = 2;
// Has to stay the last mode: stripModeCount() also uses this 5 as the count of the modes before
// it.
constexpr int kSerialMouse = 5;

// The port arrays of a game are indexed by the port number itself, 1 to 4, not 0 to 3. A port
// outside that range is pulled in first: 0 becomes 1 and 9 becomes 4.
std::size_t portIndex(qint64 port)
{
    return std::size_t(editedPort(port));
}
} // namespace

QString serialModeWord(int mode)
{
    return serialModeLabel(mode).toLower();
}

QString serialModeLabel(int mode)
{
    // Lets a caller pass on the -1 of serialModeOf() without reading outside the table; label and
    // word are then empty.
    if (mode < 0 || mode >= kSerialModes)
        return {};
    return QLatin1String(kLabels[mode]);
}

QString serialPortCaption(qint64 port)
{
    return QCoreApplication::translate("SerialChoices", "Serial %1").arg(port);
}

QString serialModeCaption(int mode)
{
    // A caption is for display only: serialModeOf() knows the table's labels, not this plain name
    // or a translation.
    return mode == kDirectSerial ? RealPortText() : core::choiceCaption(serialModeLabel(mode));
}

QString serialModeToolTip(int mode)
{
    return mode == kDirectSerial ? RealPortToolTipText() : serialModeCaption(mode);
}

int serialModeOf(const QString &word)
{
    for (int mode = 0; mode < kSerialModes; ++mode) {
        if (platform::sameText(word, kLabels[mode]))
            return mode;
    }
    return -1;
}

QString shownSerialMode(const QString &stored, const EmulatorFacts &facts)
{
    // Tested before the lookup because an empty word matches no label and would otherwise end up
    // as disabled instead of dummy.
    if (stored.isEmpty())
        return serialModeWord(1);
    const int mode = serialModeOf(stored);
    if (mode < 0)
        return serialModeWord(0);
    // Plain DOSBox runs such a port as a dummy one; the other emulators keep the word, and the
    // configuration writer gives them no line for it.
    if (mode == kSerialMouse && !core::offersSerialMouse(facts)
        && facts.variant == EmulatorVariant::DOSBox)
        return serialModeWord(1);
    // Going back through the table evens out the letter case: a stored "NullModem" comes out as
    // "nullmodem".
    return serialModeWord(mode);
}

int stripModeCount(const EmulatorFacts &facts)
{
    return core::offersSerialMouse(facts) ? kSerialModes : kSerialMouse;
}

int stripMode(int position, int tile, int shown, const EmulatorFacts &facts)
{
    const int modes = stripModeCount(facts);
    shown = std::clamp(shown, 0, modes);
    if (tile < 0 || tile >= shown)
        return -1;
    // The position is held back so that the last shown tile never passes the last mode. With 6
    // modes and 4 tiles shown, position 5 becomes 2, and tile 1 holds mode 3, the modem.
    return std::clamp(position, 0, modes - shown) + tile;
}

bool serialModeOffered(int mode, const EmulatorFacts &facts)
{
    if (mode == kDirectSerial)
        return core::offersDirectSerial(facts);
    if (mode == kSerialMouse)
        return core::offersSerialMouse(facts);
    return mode >= 0 && mode < kSerialModes;
}

qint64 editedPort(qint64 port)
{
    return std::clamp<qint64>(port, 1, 4);
}

SerialModeView serialModeView(const QString &shownMode, qint64 port, const QString &gameTitle)
{
    const QString number = QString::number(editedPort(port));
    const auto withTitle = [&gameTitle](const QString &text) {
        return core::replacePlaceholder(text, u"#GameTitle", gameTitle);
    };
    SerialModeView view;
    // These values, with the Note pane and no reset offered, stand unless a case below replaces
    // them; the disabled and dummy modes keep them all.
    view.menuText = core::SetValuesToDefaultText();
    view.resetToken = QStringLiteral("Networksettings");
    switch (serialModeOf(shownMode)) {
    case 0:
        view.title = ModemDisabledTitleText();
        view.note = core::replacePlaceholder(ModemDisabledSubtext(), u"#EditSerial", number);
        break;
    case 2:
        view.pane = SerialPane::Options;
        view.title = withTitle(GameDsTitle());
        // A whole caption per device: a language builds it in its own words.
        view.optionsCaption
            = QCoreApplication::translate("SerialChoices", "Edit real port settings…");
        view.resetToken = QStringLiteral("Directserial");
        view.menuText = RecheckDirectserialText();
        break;
    case 3:
        view.pane = SerialPane::Listenport;
        view.title = withTitle(GameListenpTitle());
        view.resetToken = QStringLiteral("Listenport");
        view.menuText = ClearEntryText();
        view.resetOffered = true;
        break;
    case 4:
        view.pane = SerialPane::Options;
        view.title = withTitle(GameNullmTitle());
        view.optionsCaption
            = QCoreApplication::translate("SerialChoices", "Edit Nullmodem settings…");
        view.resetToken = QStringLiteral("Nullmodem");
        view.menuText = core::SetValuesToDefaultText();
        break;
    case kSerialMouse:
        view.title = core::replacePlaceholder(ModemSerMouseTitleText(), u"#EditSerial", number);
        view.note = core::replacePlaceholder(ModemDummySubtext(), u"#NetworkType",
                                             serialModeCaption(kSerialMouse));
        view.resetToken = QStringLiteral("NetworkMouse");
        break;
    default: // dummy, and what shownSerialMode() never gives
        view.title = core::replacePlaceholder(ModemDummyTitleText(), u"#EditSerial", number);
        view.note = core::replacePlaceholder(ModemDummySubtext(), u"#NetworkType",
                                             QStringLiteral("Dummy"));
        break;
    }
    return view;
}

QString withoutControlCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar ch : text) {
        if (!core::hasControlCharacter(QString(ch)))
            kept += ch;
    }
    return kept;
}

std::optional<qint64> typedNumber(const QString &text, qint64 highest)
{
    const QString cleaned = withoutControlCharacters(text);
    if (cleaned.isEmpty())
        return 0;
    // Nine digits always fit into the conversion below, so it cannot overflow. Leading zeros count
    // too: "000000080" gives 80, but one more zero is refused.
    if (cleaned.size() > 9)
        return std::nullopt;
    for (const QChar ch : cleaned) {
        // Only the ASCII digits pass, so a sign is refused and the value can't be negative.
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
    }
    const qint64 value = cleaned.toLongLong();
    if (value > highest)
        return std::nullopt;
    return value;
}

std::optional<QString> typedServerName(const QString &text)
{
    // An empty text is accepted and gives an empty name, which differs from the std::nullopt of a
    // refusal.
    const QString cleaned = withoutControlCharacters(text);
    for (const QChar ch : cleaned) {
        if (ch.isSpace())
            return std::nullopt;
    }
    return cleaned;
}

SerialPortChoice serialPortOf(const GameSlot &stored, qint64 port)
{
    // Reads from an adapted copy, so the stored game stays as it is until storeSerialPort() is
    // called.
    const GameSlot g = core::adaptedNetworkSettings(stored, {});
    const std::size_t p = portIndex(port);
    SerialPortChoice choice;
    choice.mode = g.Netserial[p].toString();
    NullModemChoice &nm = choice.nullModem;
    nm.useServer = g.NetUseServer[p];
    nm.server = g.NetServer[p].toString();
    nm.usePort = g.NetUsePort[p];
    // A stored number above what the field accepts is lowered to its highest value: 70000 shows as
    // 65535. The delays below are capped at 9999 in the same way.
    nm.port = std::min(g.NetPort[p], kHighestPort);
    nm.useRxDelay = g.NetUseNmRX[p];
    nm.rxDelay = std::min(g.NetNmRXDelay[p], kHighestDelay);
    nm.useTxDelay = g.NetUseTX[p];
    nm.txDelay = std::min(g.NetTXDelay[p], kHighestDelay);
    nm.inhSocket = g.NetInhSocket[p];
    nm.transparent = g.NetTransparent[p];
    nm.useDtr = g.NetUseDTR[p];
    nm.telnet = g.NetTelnet[p];
    DirectSerialChoice &ds = choice.directSerial;
    ds.device = g.DsSelectedName[p].toString();
    ds.row = g.DsChoosen[p];
    ds.useRxDelay = g.NetUseDsRx[p];
    ds.rxDelay = std::min(g.NetDsRxDelay[p], kHighestDelay);
    return choice;
}

// Only the null-modem and direct-serial modes write anything; for another mode the game is left
// untouched. The values of the page not chosen are not written, so the port keeps its earlier
// ones. Numbers are stored as given, without the caps of serialPortOf().
void storeSerialPort(GameSlot &game, qint64 port, const SerialPortChoice &choice)
{
    const std::size_t p = portIndex(port);
    const int mode = serialModeOf(choice.mode);
    if (mode == 4) {
        const NullModemChoice &nm = choice.nullModem;
        game.Netserial[p] = serialModeWord(mode);
        game.NetPort[p] = nm.port;
        game.NetServer[p] = nm.server;
        game.NetTXDelay[p] = nm.txDelay;
        game.NetNmRXDelay[p] = nm.rxDelay;
        game.NetUsePort[p] = nm.usePort;
        game.NetUseServer[p] = nm.useServer;
        game.NetUseTX[p] = nm.useTxDelay;
        game.NetUseNmRX[p] = nm.useRxDelay;
        game.NetTransparent[p] = nm.transparent;
        game.NetUseDTR[p] = nm.useDtr;
        game.NetTelnet[p] = nm.telnet;
        game.NetInhSocket[p] = nm.inhSocket;
    } else if (mode == 2) {
        const DirectSerialChoice &ds = choice.directSerial;
        game.Netserial[p] = serialModeWord(mode);
        game.NetDsRxDelay[p] = ds.rxDelay;
        game.NetUseDsRx[p] = ds.useRxDelay;
        game.DsChoosen[p] = ds.row;
        game.DsSelectedName[p] = ds.device;
    }
}

QList<SerialDeviceRow> serialDeviceRows(const QStringList &devices, const QString &stored)
{
    QList<SerialDeviceRow> rows;
    for (const QString &device : devices) {
        if (!device.isEmpty())
            rows.append({device, true});
    }
    // The search runs over the rows just built, so a stored name that differs only in letter case
    // or carries its folder adds no second row. With "ttyS0" counted, a stored "ttyUSB0" becomes a
    // second row marked absent.
    if (!stored.isEmpty() && serialDeviceRowOf(rows, stored) < 0)
        rows.append({stored, false});
    return rows;
}

int serialDeviceRowOf(const QList<SerialDeviceRow> &rows, const QString &name)
{
    // An older entry may name the device with its folder ("/dev/ttyS0").
    const QString device = platform::realportName(name);
    // Each row is compared with the name as given and with its reduced form; the first match wins.
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).name.compare(name, Qt::CaseInsensitive) == 0
            || rows.at(row).name.compare(device, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

QStringList countedSerialDevices(const std::function<QStringList()> &lister)
{
    // Has to come before the loop, which reads the names from App and not from the lister. When
    // the flag is already set, the lister isn't called at all.
    if (!App.DirectSerialExists)
        data::listDirectSerialDevices(lister ? lister() : QStringList());
    QStringList devices;
    for (const QString &name : App.Directserialname) {
        // Empty entries are skipped, so an index in the result need not equal the index in
        // App.Directserialname.
        if (!name.isEmpty())
            devices << name;
    }
    return devices;
}

} // namespace settings
