#include "settings/network/NetworkTexts.h"

#include <QCoreApplication>

namespace settings {

namespace {
QString modem(const char *source, const char *key)
{
    return QCoreApplication::translate("Modemtexts", source, key);
}
QString network(const char *source, const char *key)
{
    return QCoreApplication::translate("Networktexts", source, key);
}
QString count(const char *source, const char *key)
{
    return QCoreApplication::translate("CountSerModule", source, key);
}
} // namespace

// clang-format off
QString ModemDisabledTitleText() { return modem("No network settings will be used for this Serial.", "ModemDisabledTitleText"); }
QString ModemDisabledSubtext() { return modem("No network settings will be used for Serial #EditSerial.", "ModemDisabledSubtext"); }
QString ModemDummyTitleText() { return modem("Run Serial#EditSerial as Dummy.", "ModemDummyTitleText"); }
QString ModemDummySubtext() { return modem("No special settings are available for '#NetworkType'.", "ModemDummySubtext"); }
QString ModemSerMouseTitleText() { return modem("Run Serial#EditSerial as Serialmouse.", "ModemSerMouseTitleText"); }
QString GameDsTitle() { return modem("Edit DirectSerial settings for #GameTitle:", "GameDsTitle"); }

QString GameListenpTitle() { return network("Edit Modem Listenport settings for #GameTitle:", "GameListenpTitle"); }
QString GameNullmTitle() { return network("Edit Nullmodem settings for #GameTitle:", "GameNullmTitle"); }
QString NetworkEditBtnText() { return network("Edit #NetSerial settings\u2026", "NetworkEditBtnText"); }
QString Listenportsubtext() { return network("If you don't have access to admin privileges, enter a port > 1023", "Listenportsubtext"); }
QString ClearEntryText() { return network("Clear entry", "ClearEntryText"); }
QString EnableipxTitleText() { return network("To enable IPX network, tick the box below.", "EnableipxTitleText"); }
QString EnableipxText() { return network("Enable IPX", "EnableipxText"); }
QString EnableipxSubtext() { return network("All of the IPX networking is managed through the internal IPXNET application, which is available only if IPX is enabled.", "EnableipxSubtext"); }
QString RecheckDirectserialText() { return network("Re-check serial connections", "RecheckDirectserialText"); }
QString SelSerConnectionText() { return network("Select serial connection:", "SelSerConnectionText"); }
QString DsCommentText1() { return network("If you connect serial devices not connected before, or connect them sometimes only, please check your DirectSerial connection again before starting the game.", "DsCommentText1"); }
QString DsCommentText2() { return network("Also, check it again if you migrate to another computer.", "DsCommentText2"); }
QString RXDelayText() { return network("RX Delay:", "RXDelayText"); }
QString TXDelayText() { return network("TX Delay:", "TXDelayText"); }
QString PortText() { return network("Port:", "PortText"); }
QString UseDtrText() { return network("Use DTR", "UseDtrText"); }
QString InhSocketText() { return network("InhSocket", "InhSocketText"); }
QString TransparentText() { return network("Transparent", "TransparentText"); }
QString TelnetText() { return network("Telnet", "TelnetText"); }
QString MeText() { return network("Me", "MeText"); }
QString OptionsText() { return network("Options", "OptionsText"); }
QString NmActasServerText() { return network("Act as server", "NmActasServerText"); }
QString NmActasClientText() { return network("Client. Connect to server:", "NmActasClientText"); }
QString ConnectSubtext() { return network("IP or name of the computer you want to connect to.", "ConnectSubtext"); }
QString DsAbsentDeviceText() { return network("#Device (not connected)", "DsAbsentDeviceText"); }
QString DsNoDeviceText() { return network("Please select a serial device for this port: without one, DOSBox would not use the port.", "DsNoDeviceText"); }
QString NoSerialUsedText() { return network("No DirectSerial connections will be used.", "NoSerialUsedText"); }

QString CountSerTitle() { return count("Count Serial Ports", "CountSerTitle"); }
QString CountSerDescrText() { return count("Number of serial ports of this computer:", "CountSerDescrText"); }
QString CountText() { return count("Count", "CountText"); }
QString CountPortNmbrText() { return count("Port Number\t", "CountPortNmbrText"); }
QString CountPortNameText() { return count("Port Name", "CountPortNameText"); }
QString CountSubText() { return count("These are the directserial connection options, as seen by the user.", "CountSubText"); }
QString CountNonfoundText() { return count("No serial ports has been found", "CountNonfoundText"); }
// clang-format on

} // namespace settings
