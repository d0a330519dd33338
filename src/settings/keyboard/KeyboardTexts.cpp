#include "settings/keyboard/KeyboardTexts.h"

#include <QCoreApplication>

namespace settings {

namespace {
QString translate(const char *context, const char *englishDefault, const char *name)
{
    return QCoreApplication::translate(context, englishDefault, name);
}
} // namespace

// clang-format off
QString KeybSetCdPgText() { return translate("KbdModul", "Set optional code page value…", "KeybSetCdPgText"); }
QString PrefsCodepSubtext() { return translate("PreferencesModul", "If you're unsure about selecting a code page, just leave it unchanged.", "PrefsCodepSubtext"); }
#ifdef Q_OS_MACOS
QString OpenFldrinFinderText() { return translate("GameFilesModul", "Open this folder in Finder", "OpenFldrinFinderText"); }
#else
QString OpenFldrinFinderText() { return translate("GameFilesModul", "Open this folder in the file manager", "OpenFldrinFinderText"); }
#endif
QString KbdLayoutNotListedText() { return translate("KbdModul", "The game's layout '#Layout' is not offered by this DOSBox version. It is kept until you choose another.", "KbdLayoutNotListedText"); }
QString KbdCodePageUnavailableText() { return translate("KbdModul", "The stored code page #CodePage cannot be loaded by this DOSBox version with this layout. It is kept until you choose another.", "KbdCodePageUnavailableText"); }
QString MapperNameRefusedText() { return translate("InputDevTexts", "Please enter a plain file name, without '/', '\\', '..' or control characters.", "MapperNameRefusedText"); }
// clang-format on

} // namespace settings
