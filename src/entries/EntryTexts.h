#pragma once

// The texts of adding and removing games that have no home in a lower layer. The two path texts
// are the preferences' own (same translation key); the rest are this folder's.

#include "mounting/MountTexts.h"
#include <QString>

namespace entries {

QString NotDosProgramText();
QString NoProgramThereText();
using mounting::PathToLongText;
using mounting::PathToLongTitle;
// Adding or removing while the games list is protected from being written over.
QString ListProtectedText();
QString ListProtectedDetailText();
// Adding when no further slot can be had.
QString NoRoomForGameText();
// The profile folder of a removed game could not be cleaned up.
QString ProfileCleanupFailedText();

} // namespace entries
