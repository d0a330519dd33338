#pragma once

// What the network page and the serial-port dialog show and store: the modes of the four serial
// ports as the emulator takes them, the strip of mode tiles, the title, page and reset of each
// mode, the typed numbers and server names, and the values of the null-modem and direct-serial
// pages.

#include <array>
#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"

struct GameSlot;

namespace settings {

// The caption of serial port `port` (1 to 4) on the port tabs.
QString serialPortCaption(qint64 port);
// The modes in the order of the tile strip: disabled, dummy, directserial, modem, nullmodem,
// serialmouse. The words are stored in lower case.
inline constexpr int kSerialModes = 6;
QString serialModeWord(int mode);
// The tile caption of a mode ("Disabled", "Dummy", "DirectSerial", "Modem", "Nullmodem",
// "Serialmouse"); not translated, like the words themselves.
QString serialModeLabel(int mode);
// What a person reads on a mode's tile and in its tool tip: the label, but for the mode that
// uses a serial port of this computer, which has a plain name instead of the emulator's word.
QString serialModeCaption(int mode);
QString serialModeToolTip(int mode);
// The mode of a word, letter case ignored; -1 for an unknown word.
int serialModeOf(const QString &word);

// The mode a port shows and the configuration writer writes: a known word in lower case; the
// serial mouse as a dummy port where the emulator has none (core::offersSerialMouse); an empty
// word as dummy, any other as disabled.
QString shownSerialMode(const QString &stored, const EmulatorFacts &facts);

// The strip has a tile for every mode the emulator has: the first five, and the serial mouse where
// it is offered. It shows as many as its width has room for; scrolled to `position`, its tile
// `tile` of `shown` holds the mode stripMode() gives (-1 past the shown tiles).
int stripModeCount(const EmulatorFacts &facts);
int stripMode(int position, int tile, int shown, const EmulatorFacts &facts);
// Whether a mode's tile can be pressed (direct serial needs 0.72 or later).
bool serialModeOffered(int mode, const EmulatorFacts &facts);

// The port the page edits, kept within 1 to 4.
qint64 editedPort(qint64 port);

// What the page shows below the strip for a mode, and what the Edit menu's reset item does there.
enum class SerialPane { Note = 0, Options = 1, Listenport = 2 };
struct SerialModeView
{
    SerialPane pane = SerialPane::Note;
    QString title;
    QString note; // the note of the Note pane
    QString optionsCaption; // the caption of the options button of the Options pane
    QString
        resetToken; // "Networksettings", "Directserial", "Listenport", "Nullmodem", "NetworkMouse"
    QString menuText; // the Edit menu's reset item
    bool resetOffered = false; // only a modem port has something to reset on the page
};
SerialModeView serialModeView(const QString &shownMode, qint64 port, const QString &gameTitle);

// Typed numbers: the listen port and the null-modem port 0 to 65535 (0 = none), the delays 0 to
// 9999. Control characters are dropped first; an empty text is 0. std::nullopt for anything else:
// the field then gets its last accepted text back.
inline constexpr qint64 kHighestPort = 65535;
inline constexpr qint64 kHighestDelay = 9999;
QString withoutControlCharacters(const QString &text);
std::optional<qint64> typedNumber(const QString &text, qint64 highest);
// The server a null-modem port connects to: one host name or address. Control characters are
// dropped; a text with blanks is refused (DOSBox would split the port's line there).
std::optional<QString> typedServerName(const QString &text);

// The null-modem page's working value.
struct NullModemChoice
{
    bool useServer = false; // true: client of `server`; false: act as server
    QString server;
    bool usePort = false;
    qint64 port = 0;
    bool useRxDelay = false;
    qint64 rxDelay = 0;
    bool useTxDelay = false;
    qint64 txDelay = 0;
    bool inhSocket = false;
    bool transparent = false;
    bool useDtr = false;
    bool telnet = false;
    bool operator==(const NullModemChoice &) const = default;
};
// The direct-serial page's working value.
struct DirectSerialChoice
{
    QString device;
    qint64 row = 0;
    bool useRxDelay = false;
    qint64 rxDelay = 0;
    bool operator==(const DirectSerialChoice &) const = default;
};
// The serial-port dialog's value: the mode it edits ("nullmodem" or "directserial") and both pages.
struct SerialPortChoice
{
    QString mode;
    NullModemChoice nullModem;
    DirectSerialChoice directSerial;
    bool operator==(const SerialPortChoice &) const = default;
};
// The port's stored values, as the emulator takes them (core::adaptedNetworkSettings).
SerialPortChoice serialPortOf(const GameSlot &stored, qint64 port);
// OK: the mode in lower case and the values of its page.
void storeSerialPort(GameSlot &game, qint64 port, const SerialPortChoice &choice);

// The device list of the direct-serial page: the host devices counted, then a stored device not
// among them, marked absent, so that it stays chosen.
struct SerialDeviceRow
{
    QString name;
    bool present = true;
    bool operator==(const SerialDeviceRow &) const = default;
};
QList<SerialDeviceRow> serialDeviceRows(const QStringList &devices, const QString &stored);
// The row of `name` (letter case ignored; a name stored with its device folder is found too), -1
// for none.
int serialDeviceRowOf(const QList<SerialDeviceRow> &rows, const QString &name);

// The host devices the program counted (App.Directserialname, at most eight), counting them first
// when the start-up skipped it (an empty `lister` finds none).
QStringList countedSerialDevices(const std::function<QStringList()> &lister);

} // namespace settings
