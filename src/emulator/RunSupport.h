#pragma once

// What the run builders share: the hand-over of the mount lines to the configuration writer, and
// telling the user about drives left out.

#include <QString>
#include <QStringList>

#include "emulator/ConfInputs.h"

namespace mounting {
struct MountState;
}

namespace emulator {

// Puts the lines of `drives`, built for this run alone, into the writer's flags: its lines, then
// its boot commands (apart, for the end of the section), and the drive the run starts on. A run
// takes at most 31 drive commands; with more, the user is told (as a failure of `subprogram`) and
// false is returned: the run must not start with drives missing.
bool takeMountLines(ConfRunFlags &flags, const mounting::MountState &drives,
                    const QString &subprogram);

// Tells the user which drives could not be given to DOSBox, if any.
void tellMountProblems(const QStringList &problems);

} // namespace emulator
