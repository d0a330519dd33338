#pragma once

// The base drive C: the standard profile's drive-C folder, which runs without a listed game and the
// Toolbox programs mount as drive C.

namespace mounting {

// Sets App.BaseDrivecName from the base drive C folder (App.Games[0].Drivepathes[1]): its name, or
// the empty text when there is no base drive C. A folder that is missing for now (an unplugged
// disk) keeps its path and its name; one that exists but cannot be read, or is no folder, keeps the
// name known before.
void updateBaseDriveCName();

} // namespace mounting
