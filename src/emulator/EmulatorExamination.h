#pragma once

// What an emulator chosen by the user is, examined before anything is stored: which variant runs
// it, its path, bundle and executable, build tag, versions, build year, the version line the
// preferences window shows under its path, and what the user is to be told. The same readings the
// start-up and OK checks store (EmulatorReading.h) do the work, so every part of the program reads
// an emulator one way. Examining stores nothing, ignores the Option key and shows nothing.

#include <QString>

#include "emulator/EmulatorReading.h"

namespace emulator {

// The variant a chosen item stands for by its name (letter case ignored, whole names): the plain
// DOSBox bundles, the wrappers, Boxer, DBGL, DOSBoxLove, DOSBox-X (bundle and the two executables)
// and the Staging bundles; "dosbox" inside a folder named like the Vadi build ("..._i386") is that
// build. None for any other name: an executable is then what its version answer says.
core::EmulatorVariant variantForItemName(const QString &path);

// Reads the item at `path` as `variant` (one of the names above, or "DOSBox", "DbxExec" and
// "Staging" for an executable known by its answer); `buildYear` is the item's year.
EmulatorExamination examineEmulatorAs(core::EmulatorVariant variant, const QString &path,
                                      const QString &buildYear);

// Examines the item at `path` ("~/" stands for the home folder): by its name, else by its version
// answer. An item that is no emulator the program runs comes back unknown with the notice
// NotAnEmulator; the path is kept as it was given.
EmulatorExamination examineEmulator(const QString &path);

// The line under the emulator's path for what `found` holds (the English forms: "Version of this
// DOSBox: 0.74", "Version of Boxer: 1.4.1", "Version of DBGL: 0.97 (DOSBox 0.74-3)").
QString versionLineOf(const EmulatorExamination &found);

// Boxer's release digits as the version line writes them: "85" is 0.85, "141" 1.4.1, "130" 1.3.0,
// "100" 1.0; "1", and anything outside 0-299, is not certain.
QString boxerVersionLine(const QString &digits);

} // namespace emulator
