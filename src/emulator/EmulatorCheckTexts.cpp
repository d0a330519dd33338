#include "emulator/EmulatorCheckTexts.h"

#include <QCoreApplication>

namespace emulator {

QString CvsVersion;

namespace {
QString translate(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("PreferencesModul", englishDefault, name);
}
} // namespace

// clang-format off
QString NotDosbinaryText() { return translate("This application seems not to be DOSBox!", "NotDosbinaryText"); }
QString PrevSelDbnotfndText() { return translate("The DOSBox application previously selected can't be found.", "PrevSelDbnotfndText"); }
QString Older1Text() { return translate("Older version of DOSBox!", "Older1Text"); }
QString Older2Text() { return translate("This is an older version of the DOSBOox application which maybe will not run properly with Morvalinth!", "Older2Text"); }
QString Older3Text() { return translate("Please update your DOSBox application.", "Older3Text"); }
QString CantFindDosbText() { return translate("Can't find the DOSBox application!", "CantFindDosbText"); }
QString VadiWarnMsgTitle() { return translate("Detected an older version of DOSBox Vadi Café", "VadiWarnMsgTitle"); }
QString VadiWarnMsgText() { return translate("Please use a newer version of the DOSBox Vadi Café.", "VadiWarnMsgText"); }
QString ConsoleTitle() { return translate("DOSBox Console output listing Window", "ConsoleTitle"); }
QString PrefsCloseConsoleWndwText() { return translate("Close Console Window when DOSBox quits", "PrefsCloseConsoleWndwText"); }
QString BringDbToFrontText() { return translate("Bring DOSBox to front", "BringDbToFrontText"); }
QString DbVersionText() { return translate("Version of this DOSBox: ", "DbVersionText"); }
QString NotCheckedText() { return translate("Version not absolutely certain recognized.", "NotCheckedText"); }
QString DBGLversionText() { return translate("Version of DBGL: ", "DBGLversionText"); }
QString BoxerVersionText() { return translate("Version of Boxer: ", "BoxerVersionText"); }
QString DbLvVersionText() { return translate("DOSBoxLove:", "DbLvVersionText"); }
// clang-format on

} // namespace emulator
