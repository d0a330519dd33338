#pragma once

// DBGL, an application bundle that runs the DOSBox bundle inside its Resources folder.

#include <QString>

#include "emulator/EmulatorReading.h"

namespace emulator {

// Reads the bundle at `path`: a bundle whose executable is "DBGL" gives the DBGL version (own
// version, "0" without an Info.plist) and the inner DOSBox's; "DBGL" when the DBGL version is a
// number.
EmulatorExamination readDbgl(const QString &path);

// Looks for "DBGL.app" (the stored path, the Applications folder and its folders whose names begin
// with "DBGL") and checks what it has. Without a path the chosen variant stays as it is.
void findDbgl();

// Examines the bundle at App.PathToDbgl: a bundle whose executable is "DBGL" gives the DBGL version
// (App.DbglVersion[1]) and the inner DOSBox's (App.dosboxversion[1]); then "DBGL" is chosen, or the
// variant and the path are forgotten.
void checkDbgl();

} // namespace emulator
