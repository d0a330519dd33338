#pragma once

// The configuration file of a game as the user asks to see it: written afresh, exactly as a run
// of the game would get it, without starting the emulator.

#include <QString>

namespace mainwindow {

// Builds the mount lines of the game in `slot` as a run would and writes its configuration file
// into its profile folder. Returns the path of the file written, for the viewer; empty when there
// is no such game or the file could not be written (the user has been told). The selection and
// the game's stored values are the same afterwards: repairs a run would keep are written into the
// file only.
QString writeConfigurationForViewing(qint64 slot);

} // namespace mainwindow
