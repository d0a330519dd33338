#pragma once

// The texts of the serial ports and the network: the port modes ("Modemtexts"), the network page
// and the serial-port dialog ("Networktexts") and the count window ("CountSerModule"). Each asks
// the translations under its own name in its module's context and falls back to its English
// default. Texts that once named the Mac keep their keys; their English defaults name this
// computer.

#include <QString>

namespace settings {

// Modemtexts
QString ModemDisabledTitleText();
QString ModemDisabledSubtext();
QString ModemDummyTitleText();
QString ModemDummySubtext();
QString ModemSerMouseTitleText();
QString GameDsTitle();
QString GameDsWindowTitle();

// Networktexts
QString GameListenpTitle();
QString GameNullmTitle();
QString GameNullmWindowTitle();
QString NetworkEditBtnText();
QString Listenportsubtext();
QString ClearEntryText();
QString EnableipxTitleText();
QString EnableipxText();
QString EnableipxSubtext();
QString RecheckDirectserialText();
QString SelSerConnectionText();
QString DsCommentText1();
QString DsCommentText2();
QString RXDelayText();
QString TXDelayText();
QString PortText();
QString UseDtrText();
QString InhSocketText();
QString TransparentText();
QString TelnetText();
QString MeText();
QString OptionsText();
QString NmActasServerText();
QString NmActasClientText();
QString ConnectSubtext();
// The plain name of the mode that connects a port of the game to a serial port of this computer
// (the emulator's "directserial"), and what it means.
QString RealPortText();
QString RealPortToolTipText();
QString NoSerialUsedText();
// The direct-serial page's own notes: a stored device that is not connected now, and OK without
// any device.
QString DsAbsentDeviceText();
QString DsNoDeviceText();

// CountSerModule
QString CountSerTitle();
QString CountSerDescrText();
QString CountText();
QString CountPortNmbrText();
QString CountPortNameText();
QString CountSubText();
QString CountNonfoundText();

} // namespace settings
