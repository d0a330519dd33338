#pragma once

// The first reading of the user's games list, begun on a thread of its own while the program
// builds its main window, and taken by the start-up's reading of the list in place of a reading of
// its own. Only a list read whole that is still the file on the disk is taken: anything else is
// read again where the user is told of it, so the start tells and asks exactly what it would have
// told and asked without the reading ahead.

#include <optional>

#include "data/GamesListReader.h"

namespace data {

// Starts reading the games list itself on a thread of its own, its keyboard layouts named by
// `names`. Does nothing when there is no list file, or when a reading ahead is under way or
// waiting to be taken.
void readGamesListAhead(const core::KeyboardLayoutNames &names);
// The same, before the application object and the program's texts are there, which the layout
// names need: meanwhile the bytes of the file are read, and the records wait for their names.
void readGamesListAheadOfItsNames();

// Hands a reading ahead begun without its names the names its records are read with.
void letReadAheadReadRecords(const core::KeyboardLayoutNames &names);

// Whether a reading ahead has begun and not ended yet.
bool gamesListReadAheadUnderWay();
// Whether a reading ahead has begun and waits to be taken, ended or not: the start does not read
// the list on its own thread then.
bool gamesListReadAheadWaiting();

// What the reading ahead read, once it has ended: the list read whole, when the same file still
// stands at the same place and its keyboard layouts were read with `names`. Records still waiting
// for their names are read with these. Nothing without a reading ahead, or when the list was not
// read whole, changed meanwhile or was read with other names. The reading ahead is forgotten in
// any case.
std::optional<GamesListRead> takeGamesListReadAhead(const core::KeyboardLayoutNames &names);

// Forgets a reading ahead that nobody took, once it has ended.
void forgetGamesListReadAhead();

// While held, a reading ahead begun from now on waits before it reads, as a big list on a slow disk
// does, until it is let go (or for ten seconds at most).
void holdGamesListReadAheadForTesting(bool held);

} // namespace data
