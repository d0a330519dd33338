#pragma once

// The Vadi build of DOSBox names no version of its own: its build date decides. Four builds are
// known as DOSBox 0.74; builds from 2012 and 2013 are older ones the user is warned about.

#include <QString>

#include "emulator/EmulatorReading.h"

namespace emulator {

// What the build at a path tells.
struct VadiBuild
{
    bool exists = false;
    QString buildDate; // "2014-1-25" for a known build, else "yyyy-MM-dd HH:mm:ss"
    bool knownAs74 = false;
    bool older = false; // made in 2012 or 2013
};

// Examines the build at `path` (nothing is shown or stored).
VadiBuild examineVadiBuild(const QString &path);

// The same as an examination: the build date is its own version, a known build gives "74".
EmulatorExamination readVadi(const QString &path);

// The check of the build at `path` for the program's own choice: sets App.dbCreationdate,
// App.VadiVersion (and App.dosboxversion[1] "74" for a known build), warns about an older build,
// and chooses "Vadi" or forgets it and App.PathToVadi. A build that is gone is forgotten. The
// preferences window does not call it: it examines a build with examineVadiBuild() into its own
// working copies, leaving the program's choice alone.
void checkVadi(const QString &path);

} // namespace emulator
