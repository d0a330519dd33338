#pragma once

// The numeric version of the chosen emulator, App.vv: 74 for DOSBox 0.74. Settings all over the
// program are offered and written by it. Nothing else writes App.vv.

#include <QString>

namespace core {

// Sets App.vv from App.CurrentDOSbName and the version texts its check stored ("80.1" of DOSBox
// Staging 0.80.1 gives 80). Variants without a version of their own ("Dbx", none) keep the value.
// A version that could not be read becomes App.DosbVersionLatest (numericVersionOfText). Cheap;
// call it whenever the version is needed.
void updateNumericVersion();

// The numeric version of a version text, as the runs and the preferences window take it alike:
// the number at its start. A text that begins with none (a bare build tag, nothing at all) or
// reads 1 (not read) was no version the program could read: it stands for `latest`, the newest
// release known. "0" stays 0, a version below 0.65 that the check could not be sure of.
qint64 numericVersionOfText(const QString &text, qint64 latest);

// Boxer carries DOSBox inside: its release (App.BoxerVersion[1]) decides the DOSBox version, which
// goes into App.dosboxversion[1] and App.vv. "85"/"86" are 72, "87" to "90" are 73, all others 74.
void updateNumericVersionForBoxer();

} // namespace core
