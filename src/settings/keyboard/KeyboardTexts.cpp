/*
 * Looks up captions and notes for the keyboard page and its sheets at the moment of the call, so a
 * page asks again after a language change. Context, English text and the trailing name form the
 * key of a translation; without one the English text comes back. The contexts differ, so a moved
 * text keeps its old one.
 */
#include "settings/keyboard/KeyboardTexts.h"

#include <QCoreApplication>

namespace settings {

// clang-format off
QString KeybSetCdPgText() { return QCoreApplication::translate("KbdModul", "Set optional code page value…", "KeybSetCdPgText"); }
QString PrefsCodepSubtext() { return QCoreApplication::translate("PreferencesModul", "If you're unsure about selecting a code page, just leave it unchanged.", "PrefsCodepSubtext"); }
#ifdef Q_OS_MACOS
// Both branches share a name but not the English text, so each wording needs its own translation.
QString OpenFldrinFinderText() { return QCoreApplication::translate("GameFilesModul", "Open this folder in Finder", "OpenFldrinFinderText"); }
#else
QString OpenFldrinFinderText() { return QCoreApplication::translate("GameFilesModul", "Open this folder in the file manager", "OpenFldrinFinderText"); }
#endif
QString KbdAutoNotOfferedText() { return QCoreApplication::translate("KbdModul", "This DOSBox version has no automatic layout: a game set to Auto starts with no layout.", "KbdAutoNotOfferedText"); }
// KeyboardPage::refresh() puts the caption of the third mode in place of "#Internal"; a
// translation has to keep that mark unchanged.
QString KbdListNeedsInternalText() { return QCoreApplication::translate("KbdModul", "A layout of the list and its code page are used with \"#Internal\" only.", "KbdListNeedsInternalText"); }
QString KbdLayoutNotListedText() { return QCoreApplication::translate("KbdModul", "The game's layout '#Layout' is not offered by this DOSBox version. It is kept until you choose another.", "KbdLayoutNotListedText"); }
QString KbdCodePageUnavailableText() { return QCoreApplication::translate("KbdModul", "The stored code page #CodePage cannot be loaded by this DOSBox version with this layout. It is kept until you choose another.", "KbdCodePageUnavailableText"); }
QString MapperNameRefusedText() { return QCoreApplication::translate("InputDevTexts", "Please enter a plain file name, without '/', '\\', '..' or control characters.", "MapperNameRefusedText"); }
// clang-format on

} // namespace settings
