#pragma once

// Texts of the preferences area that the emulator checks show, and the date of the chosen SVN
// build that the settings panes compare.

#include <QString>

namespace emulator {

// The date and time the chosen SVN build's Info.plist was made, as "yyyy-MM-dd HH:mm:ss"; written
// by the plain-DOSBox version check.
extern QString CvsVersion;

QString NotDosbinaryText();
// The sandbox could not start the emulator "%1" to read its version.
QString SandboxCannotStartText();
// No emulator is chosen: the sandbox could not start any of those the search found, "%1" (a list).
QString SandboxPassedOverText();
QString LateAnswerPassedOverText();
// Not listed among the emulators installed: the sandbox could not start "%1" (a list).
QString SandboxNotListedText();
QString PrevSelDbnotfndText();
QString Older1Text();
QString Older2Text();
QString Older3Text();
QString CantFindDosbText();
QString VadiWarnMsgTitle();
QString VadiWarnMsgText();
QString ConsoleTitle();
QString PrefsCloseConsoleWndwText();
QString BringDbToFrontText();

// The version line under the emulator's path in the preferences window.
QString DbVersionText();
QString NotCheckedText();
QString DBGLversionText();
QString BoxerVersionText();
QString DbLvVersionText();

} // namespace emulator
