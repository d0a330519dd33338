#pragma once

// Reads the user's games list (format 8) into the game slots 14 and up. The list is "User's
// Games8.MvGamesX64" in the "Games List" folder of the program's data folder: line 1 the format
// revision, line 2 the count (the games stored plus the Toolbox and included games in use), then
// one record per game in the layout of GameRecordLayout.h.
//
// Reading never trusts the file: the slots grow only as records are actually read, a number that is
// not a number stops the reading where it stands, and a list that was not read whole sets
// App.DontSaveGames, so that the file is never written over with what little could be read.
//
// The readers change nothing in App: they return what they read (a GamesListRead, the slots and
// their list's facts), and the caller takes it into App in one step with commitGamesList()
// (GamesListCommit.h). What a damaged list is told as is GamesListMessages.h.
//
// Each record is read by RecordReader.h; the file's bytes come at once from WholeFileRead.h,
// into slots reserved ahead by SlotPagesAhead.h.

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "core/ProgramMessages.h"
#include "data/GameRecordLayout.h"
#include "data/GamesLibrary.h"
#include "data/GamesListOnDisk.h"
#include "data/GamesListReadResult.h"
#include "data/RecordReader.h"
#include "data/TextLineReader.h"

namespace data {

// A reading: what came of it, and what it read.
struct GamesListRead
{
    GamesListReadResult result;
    GamesLibrary library;
    // The names its keyboard layouts were read with.
    core::KeyboardLayoutNames layoutNames;
    bool ok() const { return result.ok(); }
};

// Reads the list at `filePath` (for slots 14 and up, App.NumberOfGames, App.CDioctl,
// App.DontSaveGames) and tells the user when it is newer or damaged. Its keyboard layouts take the
// names App.KeyboardLayoutNames shows them by.
GamesListRead readGamesListFile(const QString &filePath);

// The same, telling nobody when the list is newer or damaged: for a reading whose caller reads
// again whatever did not come out whole, and on a thread of its own. Once the bytes of the file
// are read, `namesForRecords` gives the keyboard layout names its records are read with; when it
// gives none, the reading ends there, as unread.
using NamesForRecords = std::function<std::optional<core::KeyboardLayoutNames>()>;
GamesListRead readGamesListFileSilently(const QString &filePath,
                                        const NamesForRecords &namesForRecords);

// The same for a list of the given format.
GamesListRead readGamesListFile(const QString &filePath, const GamesListShape &shape);

// Reads the list file `which` names in the games-list folder with `read`: the list itself
// (`listName`) or the chosen copy (App.Gamesfilename). The name goes
// with the reading, for App.Gamesfilename. A name that is not a bare file name is not read.
GamesListRead readChosenList(GamesListFile which, const QString &listName,
                             const std::function<GamesListRead(const QString &)> &read);

// The reader of the current list: reads the file `which` names, its name going with the reading
// for App.Gamesfilename. Reading the list itself also takes the list as it is on the disk
// (App.GamesListOnDisk, see rememberGamesListOnDisk).
GamesListRead readChosenGamesList(GamesListFile which = GamesListFile::List);

// Reads the games list in the current format.
GamesListRead readGamesList();

// While one lives, a damaged list is not told as it is read: the reader of the list tells what
// came of it in the end (the start-up restores a list from its copy and says that alone).
class DamagedListToldLater
{
public:
    DamagedListToldLater();
    ~DamagedListToldLater();
    DamagedListToldLater(const DamagedListToldLater &) = delete;
    DamagedListToldLater &operator=(const DamagedListToldLater &) = delete;
};

} // namespace data
