/*
 * Supplies the texts of the emulator checks through Qt's translation lookup and holds the storage
 * of the global CvsVersion. Each text is looked up anew on every call, so a translator installed
 * later takes effect at the next call. The lookup goes by context, English text and the function's
 * name together: changing any of the three here parts the text from its existing translations.
 */
#include "emulator/EmulatorCheckTexts.h"

#include <QCoreApplication>

namespace emulator {

// Empty until a version check writes it. The year-first, zero-padded form means that comparing two
// such strings as text also compares them in time.
QString CvsVersion;

// clang-format off
QString NotDosbinaryText() { return QCoreApplication::translate("PreferencesModul", "This application seems not to be DOSBox!", "NotDosbinaryText"); }
// The text comes back with "%1" still in it; the caller fills in the name, and a translation has
// to keep the marker.
QString SandboxCannotStartText() { return QCoreApplication::translate("PreferencesModul", "The sandbox could not start \"%1\", so its version could not be read: the emulator was not changed.", "SandboxCannotStartText"); }
QString SandboxPassedOverText() { return QCoreApplication::translate("PreferencesModul", "No emulator is chosen for now: the sandbox could not start what the search found (%1), so no version could be read. It is asked again at the next start, and in Preferences.", "SandboxPassedOverText"); }
QString LateAnswerPassedOverText() { return QCoreApplication::translate("PreferencesModul", "No emulator is chosen for now: what the search found (%1) did not tell its version in time, as happens on a busy computer. It is asked again at the next start, and in Preferences.", "LateAnswerPassedOverText"); }
QString SandboxNotListedText() { return QCoreApplication::translate("PreferencesModul", "The sandbox could not start what was found (%1), so no version could be read: it is not listed among the emulators installed. It is asked again when Preferences opens next.", "SandboxNotListedText"); }
QString PrevSelDbnotfndText() { return QCoreApplication::translate("PreferencesModul", "The DOSBox application previously selected can't be found.", "PrevSelDbnotfndText"); }
QString Older1Text() { return QCoreApplication::translate("PreferencesModul", "Older version of DOSBox!", "Older1Text"); }
QString Older2Text() { return QCoreApplication::translate("PreferencesModul", "This is an older version of the DOSBOox application which maybe will not run properly with Morvalinth!", "Older2Text"); }
QString Older3Text() { return QCoreApplication::translate("PreferencesModul", "Please update your DOSBox application.", "Older3Text"); }
QString CantFindDosbText() { return QCoreApplication::translate("PreferencesModul", "Can't find the DOSBox application!", "CantFindDosbText"); }
QString VadiWarnMsgTitle() { return QCoreApplication::translate("PreferencesModul", "Detected an older version of DOSBox Vadi Café", "VadiWarnMsgTitle"); }
QString VadiWarnMsgText() { return QCoreApplication::translate("PreferencesModul", "Please use a newer version of the DOSBox Vadi Café.", "VadiWarnMsgText"); }
QString ConsoleTitle() { return QCoreApplication::translate("PreferencesModul", "DOSBox console", "ConsoleTitle"); }
QString PrefsCloseConsoleWndwText() { return QCoreApplication::translate("PreferencesModul", "Close Console Window when DOSBox quits", "PrefsCloseConsoleWndwText"); }
QString BringDbToFrontText() { return QCoreApplication::translate("PreferencesModul", "Bring DOSBox to front", "BringDbToFrontText"); }
// The space at the end belongs to the text: versionLineOf() appends the number directly, so a
// translation without it would run the two together.
QString DbVersionText() { return QCoreApplication::translate("PreferencesModul", "Version of this DOSBox: ", "DbVersionText"); }
// Used as the whole version line, not as a prefix: versionLineOf() and boxerVersionLine() return
// it alone, with no number after it.
QString NotCheckedText() { return QCoreApplication::translate("PreferencesModul", "Version not recognized for certain.", "NotCheckedText"); }
QString DBGLversionText() { return QCoreApplication::translate("PreferencesModul", "Version of DBGL: ", "DBGLversionText"); }
QString BoxerVersionText() { return QCoreApplication::translate("PreferencesModul", "Version of Boxer: ", "BoxerVersionText"); }
// Has no space at the end, unlike the prefixes above; versionLineOf() adds " 0." itself.
QString DbLvVersionText() { return QCoreApplication::translate("PreferencesModul", "DOSBoxLove:", "DbLvVersionText"); }
// clang-format on

} // namespace emulator
