/*
 * Hands out the wording of the serial-port and network settings, one translated text per function.
 * Every call asks QCoreApplication::translate() afresh with three literals: a module's context,
 * the English default, and the function's own name as the disambiguating key. Nothing is kept
 * between calls, so a caller that fetches its texts again after a language change gets the new
 * ones. Words starting with # are placeholders that come back unfilled; the caller replaces them
 * after translation, so a translation has to keep them.
 */
#include "settings/network/NetworkTexts.h"

#include <QCoreApplication>

namespace settings {

// clang-format off
QString ModemDisabledTitleText() { return QCoreApplication::translate("Modemtexts", "No network settings will be used for this Serial.", "ModemDisabledTitleText"); }
// serialModeView() puts the port number in place of the whole placeholder, # included: port 2
// reads "for Serial 2."
QString ModemDisabledSubtext() { return QCoreApplication::translate("Modemtexts", "No network settings will be used for Serial #EditSerial.", "ModemDisabledSubtext"); }
QString ModemDummyTitleText() { return QCoreApplication::translate("Modemtexts", "Run Serial#EditSerial as Dummy.", "ModemDummyTitleText"); }
// Shared by two modes: serialModeView() fills in "Dummy" for a dummy port and the tile's caption
// for a serial mouse. The quotes belong to this text, not to the value put in.
QString ModemDummySubtext() { return QCoreApplication::translate("Modemtexts", "No special settings are available for '#NetworkType'.", "ModemDummySubtext"); }
QString ModemSerMouseTitleText() { return QCoreApplication::translate("Modemtexts", "Run Serial#EditSerial as Serialmouse.", "ModemSerMouseTitleText"); }
// The game's title replaces #GameTitle, so a game called Keen gives "Edit real port settings for
// Keen:".
QString GameDsTitle() { return QCoreApplication::translate("Modemtexts", "Edit real port settings for #GameTitle:", "GameDsTitle"); }
QString GameDsWindowTitle() { return QCoreApplication::translate("Modemtexts", "Real port settings for '#GameTitle'", "GameDsWindowTitle"); }

// From here on the context is "Networktexts". The context is part of the lookup, so moving a text
// to another group also needs its translations moved.
QString GameListenpTitle() { return QCoreApplication::translate("Networktexts", "Edit Modem Listenport settings for #GameTitle:", "GameListenpTitle"); }
QString GameNullmTitle() { return QCoreApplication::translate("Networktexts", "Edit Nullmodem settings for #GameTitle:", "GameNullmTitle"); }
QString GameNullmWindowTitle() { return QCoreApplication::translate("Networktexts", "Nullmodem settings for '#GameTitle'", "GameNullmWindowTitle"); }
QString NetworkEditBtnText() { return QCoreApplication::translate("Networktexts", "Edit #NetSerial settings\u2026", "NetworkEditBtnText"); }
// Advice, not a limit: typedNumber() accepts 80 as readily as 5000. Unix systems traditionally
// reserve the ports up to 1023 for privileged processes.
QString Listenportsubtext() { return QCoreApplication::translate("Networktexts", "If you don't have access to admin privileges, enter a port > 1023", "Listenportsubtext"); }
// Also serves as the menu text of a modem port, where serialModeView() pairs it with the
// "Listenport" token.
QString ClearEntryText() { return QCoreApplication::translate("Networktexts", "Clear entry", "ClearEntryText"); }
QString EnableipxTitleText() { return QCoreApplication::translate("Networktexts", "To enable IPX network, tick the box below.", "EnableipxTitleText"); }
QString EnableipxText() { return QCoreApplication::translate("Networktexts", "Enable IPX", "EnableipxText"); }
QString EnableipxSubtext() { return QCoreApplication::translate("Networktexts", "All of the IPX networking is managed through the internal IPXNET application, which is available only if IPX is enabled.", "EnableipxSubtext"); }
QString RecheckDirectserialText() { return QCoreApplication::translate("Networktexts", "Re-check serial connections", "RecheckDirectserialText"); }
QString SelSerConnectionText() { return QCoreApplication::translate("Networktexts", "Select serial connection:", "SelSerConnectionText"); }
QString DsCommentText1() { return QCoreApplication::translate("Networktexts", "If you connect serial devices not connected before, or connect them sometimes only, please check the real port connection again before starting the game.", "DsCommentText1"); }
QString DsCommentText2() { return QCoreApplication::translate("Networktexts", "Also, check it again if you migrate to another computer.", "DsCommentText2"); }
QString RXDelayText() { return QCoreApplication::translate("Networktexts", "RX Delay:", "RXDelayText"); }
QString TXDelayText() { return QCoreApplication::translate("Networktexts", "TX Delay:", "TXDelayText"); }
QString PortText() { return QCoreApplication::translate("Networktexts", "Port:", "PortText"); }
QString UseDtrText() { return QCoreApplication::translate("Networktexts", "Use DTR", "UseDtrText"); }
QString InhSocketText() { return QCoreApplication::translate("Networktexts", "InhSocket", "InhSocketText"); }
QString TransparentText() { return QCoreApplication::translate("Networktexts", "Transparent", "TransparentText"); }
QString TelnetText() { return QCoreApplication::translate("Networktexts", "Telnet", "TelnetText"); }
QString MeText() { return QCoreApplication::translate("Networktexts", "This computer", "MeText"); }
QString OptionsText() { return QCoreApplication::translate("Networktexts", "Options", "OptionsText"); }
QString NmActasServerText() { return QCoreApplication::translate("Networktexts", "Act as server", "NmActasServerText"); }
// Describes NullModemChoice::useServer when it is true: the flag means "use the named server", so
// this computer is the client.
QString NmActasClientText() { return QCoreApplication::translate("Networktexts", "Client. Connect to server:", "NmActasClientText"); }
// One name or address only; typedServerName() refuses a text with a blank in it.
QString ConnectSubtext() { return QCoreApplication::translate("Networktexts", "IP or name of the computer you want to connect to.", "ConnectSubtext"); }
// Meant for a row that serialDeviceRows() marks as not present; #Device stands for the stored
// name.
QString DsAbsentDeviceText() { return QCoreApplication::translate("Networktexts", "#Device (not connected)", "DsAbsentDeviceText"); }
QString DsNoDeviceText() { return QCoreApplication::translate("Networktexts", "Please select a serial device for this port: without one, DOSBox would not use the port.", "DsNoDeviceText"); }
// Replaces the label "DirectSerial" on screen only. The word stored in the game stays
// "directserial", so this text can be translated freely.
QString RealPortText() { return QCoreApplication::translate("Networktexts", "Real port", "RealPortText"); }
QString RealPortToolTipText() { return QCoreApplication::translate("Networktexts", "A serial port of this computer, used by the game as its own", "RealPortToolTipText"); }
QString NoSerialUsedText() { return QCoreApplication::translate("Networktexts", "No real port connections will be used.", "NoSerialUsedText"); }

QString CountSerTitle() { return QCoreApplication::translate("CountSerModule", "Count Serial Ports", "CountSerTitle"); }
QString CountSerDescrText() { return QCoreApplication::translate("CountSerModule", "Number of serial ports of this computer:", "CountSerDescrText"); }
QString CountText() { return QCoreApplication::translate("CountSerModule", "Count", "CountText"); }
// The closing tab is part of the source text, so removing it changes both what is shown and the
// string the translations are matched on.
QString CountPortNmbrText() { return QCoreApplication::translate("CountSerModule", "Port Number\t", "CountPortNmbrText"); }
QString CountPortNameText() { return QCoreApplication::translate("CountSerModule", "Port Name", "CountPortNameText"); }
QString CountSubText() { return QCoreApplication::translate("CountSerModule", "These are the serial ports of this computer that a real port can use.", "CountSubText"); }
QString CountNonfoundText() { return QCoreApplication::translate("CountSerModule", "No serial ports has been found", "CountNonfoundText"); }
// clang-format on

} // namespace settings
