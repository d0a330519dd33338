#pragma once

// The RAM disk is mounted under a DOS drive letter kept per game. Older settings stored a number
// there; such a value, and anything else that is not a drive letter, is repaired to "R" before it
// is saved or used.

#include <QString>

namespace FixesModul {

// True for a value that is to become "R": not empty and not a drive letter ("E", or "E:").
bool ramDiskLetterNeedsRepair(const QString &letter);

// Sets the RAM-disk letter of every slot, 0 to App.MaxNumberOfGames, that needs the repair to "R".
void FixRamdiskDrvLttrMethod();

} // namespace FixesModul
