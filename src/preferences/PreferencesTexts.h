#pragma once

// The texts of the preferences window. The accessor names are the translation keys.

#include <QString>

#include "emulator/EmulatorCheckTexts.h"
#include "mounting/MountTexts.h"

namespace preferences {

QString PathToExtDosboxText();
QString ExternalSubText();
QString SelDbText();
using emulator::DbVersionText;
using emulator::NotCheckedText;
QString PrefsQuitDbNowText();
QString PrefsTabPathText();
QString PrefsTabBaseText();
QString BaseimgfldrText();
QString ImgPathSubtext();
QString PrefsSelectimagefldrText();
QString DrvcOverlayText();
QString DrvcSubtext();
QString SelectDrivecPromptText();
using mounting::PathToLongText;
using mounting::PathToLongTitle;
QString UseLangSubTextPrefs();
QString SelLangFileText();
QString Thisnotalngfile1text();
QString Thisnotalngfile2text();
QString Thisnotalngfile3text();
QString EjectLangFileTitleText();
QString EjectLangFileDescrText();
QString QuitDbText();
QString PrefsTerminalLayerText();
QString PrefsTerminalSubtext();
QString PrefsSecureText();
QString PrefsSecureSubtext1();
QString PrefsSecureSubtext2();
QString PrefsMinimizeText();
QString MountToolbToDrive1Text();
QString MountToolbToDrive2Text();
QString PrefsDelay1Text();
QString PrefsDelay2Text();
QString PrefsDelaySubtext1();
QString PrefsDelaySubtext2();
QString PrefsKeybSubtext();
QString PrefsSetAllGmsToKbdText();
// Our own: the question before every game is given the page's keyboard setting; its form is
// that of the number of the user's games.
QString PrefsSetAllGmsQuestionText(qint64 usersGames);
QString PrefsSetAllGmsDetailText();
// Our own: a stored default layout the emulator's list lacks.
QString PrefsKbdNotListedText();

// "%1" is the chosen path.
QString NotAnEmulatorText();
// "%1" is the chosen path; the sandbox's own words follow as the detail.
QString CheckKbdLayoutTitleText();
QString CheckKbdLayoutText();
QString BoxerWarnMsgTitle();
QString BoxerWarnMsg1Text();
QString BoxerWarnMsg2Text();

// The check box of the language file, shared with the display settings' wording.
QString UseLangText();

} // namespace preferences
