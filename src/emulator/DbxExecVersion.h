#pragma once

// DOSBox-X installed as a bare executable ("dosbox-x-sdl1", "dosbox-x-sdl2", or "dosbox-x" on the
// search path). Its version text is the internal release number ("83.15", "84.2"): taken from the
// executable's version answer, or, for a build that gives none, from the month it was made.

#include <QDateTime>
#include <QString>

#include "emulator/EmulatorReading.h"

namespace emulator {

// The version text for a DOSBox-X version answer ("0.83.15" gives "83.15", "2022.08.0" gives
// "84.2"); empty when the table has no answer and the version is left as it was.
QString dbxVersionFromAnswer(const QString &version);

// The version text for a build made at `made`; empty when the table leaves the version as it was.
QString dbxVersionFromDate(const QDateTime &made);

// Reads the executable at `path`: its own version (from the answer, else from the month it was
// made), the build tag "DBox-X" and the notice line; "DbxExec" for an executable that answers as
// DOSBox-X or gives no answer at all (builds by name), not for one that names another program.
EmulatorExamination readDosboxXExecutable(const QString &path);

// Sets the version of the executable at App.PathToDbx; when it exists, the variant "DbxExec" with
// the build tag "DBox-X" and its notice line. A missing executable changes nothing.
void checkDosboxXExecutable();

} // namespace emulator
