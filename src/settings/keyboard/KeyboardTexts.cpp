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
QString KeybSetCdPgText() { return translate("KbdModul", "Set optional Codepage value…", "KeybSetCdPgText"); }
QString NoKbdlayoutShortText() { return translate("InputDevTexts", "No layout", "NoKbdlayoutShortText"); }
QString KbdDbInternalShortText() { return translate("InputDevTexts", "DOSBox internal", "KbdDbInternalShortText"); }
QString KeybOtherMenuText() { return translate("InputDevTexts", "Other keyboard options…", "KeybOtherMenuText"); }
QString MapperfileTitleText() { return translate("InputDevTexts", "Keymapper file path", "MapperfileTitleText"); }
QString UseScanCodesText() { return translate("InputDevTexts", "Enable symbol keys (\"Use Scancodes\")", "UseScanCodesText"); }
QString UseScanCodesSubtext() { return translate("InputDevTexts", "Should activate localized keyboard layout, if selected.", "UseScanCodesSubtext"); }
QString UseCodepText() { return translate("InputDevTexts", "Use Codepage:", "UseCodepText"); }
QString PrefsCodepSubtext() { return translate("PreferencesModul", "If you're unsure about selecting a value in codepage, just leave unchanged.", "PrefsCodepSubtext"); }
QString LoadkeymapperText() { return translate("InputDevTexts", "Load key mapper on start-up", "LoadkeymapperText"); }
QString LoadKeymapperSubtext() { return translate("InputDevTexts", "Use this to bind keyboard pressings to different keys at the start of DOSBox.", "LoadKeymapperSubtext"); }
QString NameofKeymapperText() { return translate("InputDevTexts", "Name of Keymapper file:", "NameofKeymapperText"); }
QString MapperfileText() { return translate("InputDevTexts", "Path to folder containing the keymapper file:", "MapperfileText"); }
QString DlgMapperTitleText() { return translate("InputDevTexts", "Path to keymapper file of '#GameTitle':", "DlgMapperTitleText"); }
QString OpenFldrinFinderText() { return translate("GameFilesModul", "Open this folder", "OpenFldrinFinderText"); }
QString KbdLayoutNotListedText() { return translate("KbdModul", "The game's layout '#Layout' is not offered by this DOSBox version. It is kept until you choose another.", "KbdLayoutNotListedText"); }
QString KbdCodePageUnavailableText() { return translate("KbdModul", "The stored code page #CodePage cannot be loaded by this DOSBox version with this layout. It is kept until you choose another.", "KbdCodePageUnavailableText"); }
QString MapperNameRefusedText() { return translate("InputDevTexts", "Please enter a plain file name, without '/', '\\', '..' or control characters.", "MapperNameRefusedText"); }
// clang-format on

} // namespace settings
