#pragma once

// Boxer, a macOS application that carries DOSBox inside its bundle. Its release decides the DOSBox
// version inside and where the emulator executable lies in the bundle.

#include <QString>

#include "emulator/EmulatorReading.h"

namespace emulator {

// The release number text of a "CFBundleShortVersionString" value: "0.85" gives "85", "1.3.1"
// gives "131", "1.0" gives "100", "2.0" gives "200", "1.0.1" gives "0.1".
QString boxerVersionNumberText(const QString &value);

// The DOSBox inside a Boxer release ("85" and "86" carry 0.72, "87" to "90" 0.73, the rest 0.74).
QString dosboxVersionInBoxer(const QString &boxerVersion);

// Reads the bundle at `path`: its name, its release (own version, "0" without an Info.plist), the
// executable and copyright the release gives; "Boxer" when it names itself Boxer and has a release.
EmulatorExamination readBoxer(const QString &path);

// Examines the bundle at App.PathToBoxer: its release (App.BoxerVersion[1]), the executable
// (App.Boxerappstring) and copyright; then either chooses "Boxer" or forgets the variant and the
// path. A bundle that does not name itself Boxer is not taken as Boxer.
void checkBoxer();

// Boxer 2.0 and later cannot run programs kept in the Toolbox: says so once the variant is Boxer.
void warnAboutBoxerToolbox();
// The same notice as one text, for the indication window (the preferences window's examination).
QString boxerToolboxNotice();

} // namespace emulator
