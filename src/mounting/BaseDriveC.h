#pragma once

// The base drive C: the standard profile's drive-C folder, which runs without a listed game and the
// Toolbox programs mount as drive C.

#include <QString>
#include <QStringList>

namespace mounting {
struct MountState;
}

namespace mounting {

struct MountInputs;

// Sets App.BaseDrivecName from the base drive C folder (App.Games[0].Drivepathes[1]): its name, or
// the empty text when there is no base drive C. A folder that is missing for now (an unplugged
// disk) keeps its path and its name; one that exists but cannot be read, or is no folder, keeps the
// name known before.
void updateBaseDriveCName();

// The DOS commands that mount the base drive C in a run of DOSBox without a listed game, each to be
// given to DOSBox after its own "-c": the base drive C folder, and its overlay folder where the
// emulator knows overlays. None unless `include` (App.IncludeCinPlainDOSbox) is set; paths that
// cannot be mounted are reported in the state's problems.
QStringList baseDriveCCommands(bool include, const MountInputs &in, mounting::MountState &state);

// Whether the base drive C folder holds a Windows 3.1 installation: a folder WINDOWS with WIN.COM
// in it, or the folder is itself WINDOWS and holds WIN.COM. Names are matched in any letter case.
bool holdsWindows31(const QString &baseDriveC, const QString &home = {});

} // namespace mounting
