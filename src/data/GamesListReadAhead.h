#pragma once

// The first reading of the user's games list, begun on a thread of its own while the program
// builds its main window, and taken by the start-up's reading of the list in place of a reading of
// its own. Only a list read whole that is still the file on the disk is taken: anything else is
// read again where the user is told of it, so the start tells and asks exactly what it would have
// told and asked without the reading ahead.

#include <optional>

#include "data/GamesListReader.h"

namespace data {

// When a reading ahead reads the records of the list.
enum class RecordsAhead {
    Now,
    // Once letReadAheadReadRecords() is called: the reading may begin before the application
    // object and the program's texts are there, which the layout names of the records need.
    // Meanwhile the bytes of the file are read.
    WhenLetGo,
};

// Starts reading the games list itself on a thread of its own. Does nothing when there is no list
// file, or when a reading ahead is under way or waiting to be taken.
void readGamesListAhead(RecordsAhead records = RecordsAhead::Now);

// Lets a reading ahead begun with RecordsAhead::WhenLetGo read its records, once the names of the
// keyboard layouts are set up (startup::installProgramHooks).
void letReadAheadReadRecords();

// Whether a reading ahead has begun and not ended yet.
bool gamesListReadAheadUnderWay();

// What the reading ahead read, once it has ended: the list read whole, when the same file still
// stands at the same place and the keyboard layouts read took the names they take now. Nothing
// without a reading ahead, or when the list was not read whole or changed meanwhile. The reading
// ahead is forgotten in any case.
std::optional<GamesListRead> takeGamesListReadAhead();

// Forgets a reading ahead that nobody took, once it has ended.
void forgetGamesListReadAhead();

// While held, a reading ahead begun from now on waits before it reads, as a big list on a slow disk
// does, until it is let go (or for ten seconds at most).
void holdGamesListReadAheadForTesting(bool held);

} // namespace data
