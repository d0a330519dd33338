#pragma once

// A run is written for the emulator it starts. The facts the program keeps follow the chosen
// variant; the file at the variant's path may be another emulator (a DOSBox-X build installed as
// the plain "dosbox"), whose settings, programs and secure-mode command differ, so that a file
// written for the kept facts would leave secure mode off.

#include <QString>

#include "core/EmulatorFacts.h"

namespace emulator {

// The facts of the emulator at `executable` as its version answer tells them, where the answer
// names another family of emulators (plain DOSBox, DOSBox-X, Staging) than `stored`, or another
// version of the same (a build upgraded in place while the program is open); `stored` as it is
// where the answer names the same family and version, where there is no answer or no executable
// file, and for the variants that are not started as an executable of one of these families.
EmulatorFacts factsOfEmulatorAt(const QString &executable, const EmulatorFacts &stored);

} // namespace emulator
