#pragma once

// The texts of the keyboard page and its sheets.

#include <QString>

namespace settings {

QString KeybSetCdPgText();
QString NoKbdlayoutShortText();
QString KbdDbInternalShortText();
QString KeybOtherMenuText();
QString MapperfileTitleText();
QString UseScanCodesText();
QString UseScanCodesSubtext();
QString UseCodepText();
QString PrefsCodepSubtext();
QString LoadkeymapperText();
QString LoadKeymapperSubtext();
QString NameofKeymapperText();
QString MapperfileText();
QString DlgMapperTitleText();
QString OpenFldrinFinderText();
// Our own: a stored layout the emulator's list lacks, a stored code page it cannot load, a key
// mapper file name that is no plain file name.
QString KbdLayoutNotListedText();
QString KbdCodePageUnavailableText();
QString MapperNameRefusedText();

} // namespace settings
