#pragma once

// The texts of the keyboard page and its sheets.

#include <QString>

// The key-mapper and keyboard-option texts of the input-devices texts serve here too.
#include "settings/input/InputDevTexts.h"

namespace settings {

QString KeybSetCdPgText();
QString PrefsCodepSubtext();
QString OpenFldrinFinderText();
// Our own: a stored layout the emulator's list lacks, a stored code page it cannot load, a key
// mapper file name that is no plain file name.
QString KbdAutoNotOfferedText();
QString KbdListNeedsInternalText();
QString KbdLayoutNotListedText();
QString KbdCodePageUnavailableText();
QString MapperNameRefusedText();

} // namespace settings
