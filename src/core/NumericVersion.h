#pragma once

// The numeric version of the chosen emulator, App.vv: 74 for DOSBox 0.74. Settings all over the
// program are offered and written by it. Nothing else writes App.vv.

namespace core {

// Sets App.vv from App.CurrentDOSbName and the version texts its check stored ("80.1" of DOSBox
// Staging 0.80.1 gives 80). Variants without a version of their own ("Dbx", none) keep the value.
// A 1 (a DOSBox whose version was not read) becomes App.DosbVersionLatest. Cheap; call it whenever
// the version is needed.
void updateNumericVersion();

// Boxer carries DOSBox inside: its release (App.BoxerVersion[1]) decides the DOSBox version, which
// goes into App.dosboxversion[1] and App.vv. "85"/"86" are 72, "87" to "90" are 73, all others 74.
void updateNumericVersionForBoxer();

} // namespace core
