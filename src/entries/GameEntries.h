#pragma once

// The life of a user's game entry: a slot is reserved for a game being added, given back whole
// when the adding is cancelled or accepted when it ends with OK; a removed game keeps its slot and
// values, flagged removed, and leaves the games list at the next save.

#include <QString>

namespace entries {

// Reserves the slot after the last one in use, 14 at the least (the slots below belong to the
// standard profile, the Toolbox and the included games), as an empty game flagged removed so that
// no list shows it before it is accepted, and makes it the current game. Refuses with a message,
// changing nothing, while the games list is protected (App.DontSaveGames) or when no further slot
// can be had. Returns the slot, or -1.
qint64 reserveNewGameSlot();

// Gives the reserved `slot` back: it is empty again, and App.NumberOfGames and the current game
// what they were before the reservation. Stores nothing.
void giveBackNewGameSlot(qint64 slot);

// The game in the reserved `slot` is complete: it is listed, named (its own profile short name,
// folder and captures folder), given the default keyboard layout for new games (App.kbdStandard,
// when one is set) and the games list is marked unsaved; the count of games the preferences keep
// takes it from now on.
void acceptNewGame(qint64 slot);

// Whether the game in `slot` may be removed: a user's game (slot 14 or above, up to
// App.NumberOfGames) that is not removed already.
bool isRemovableGame(qint64 slot);

// What the refusal below tells: why, and the menu item that restores a copy of the list.
QString listProtectedDetail();
// Refuses with a message while the games list is protected (App.DontSaveGames); returns whether
// adding or removing may go on.
bool entriesMayChange();

// Removes the game in `slot`: flags it removed through editSlot, notes its profile folder for the
// clean-up once the list on the disk leaves it out (cleanUpFoldersOfSavedRemovals, `mark` the
// deactivation mark) and, when it was the current game, makes the standard profile current until
// the list selects another. Returns false, changing nothing, for a slot isRemovableGame refuses
// or while the list is protected (with a message).
bool removeGame(qint64 slot, const QString &mark);

// Cleans up the profile folders of the games removed whose removal the list on the disk holds
// (App.GamesMovedOnDisk), as cleanUpUnusedProfileFolder does: a folder a game of the list names
// now is left, and one a run's outputs wait to be put into (emulator::runOutputsWaitInside) waits
// for the run's end. Failures are told through core/Messages.h. The saves call it once the list is
// written, and the end of a run once its outputs are put in their places.
void cleanUpFoldersOfSavedRemovals();

} // namespace entries
