#pragma once

// The one list of places of a game's run (platform/SandboxPlaces.h), made once from the run's
// reach (RunReach.h) over the places every run has.

#include <QString>

#include "platform/SandboxPlaces.h"

namespace emulator {

struct RunReach;

// The places of `reach`. The display's authority and the sound cookie lie in a folder named by
// `sessionName` inside one that cannot be listed, so that no link of a game's folder, made before
// the run, leads to them.
platform::RunPlaces runPlaces(const RunReach &reach, const QString &sessionName);

} // namespace emulator
