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
// their list's facts), and the caller takes it into App in one step with commitGamesList().
//
// Each record is read by RecordReader.h; the file's bytes come at once from WholeFileRead.h, while
// SlotPagesAhead.h has the slots' memory given.

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "core/ProgramMessages.h"
#include "data/GameRecordLayout.h"
#include "data/RecordReader.h"
#include "data/TextLineReader.h"

namespace data {

inline constexpr char16_t kGamesListFileName[] = u"User's Games8.MvGamesX64";
inline constexpr char16_t kGamesListFolderName[] = u"Games List";

// Which file of the "Games List" folder a read or a save means. The caller knows why it reads or
// saves (the copies sheet, a restore at start-up); the reader and writer never ask which window is
// open.
enum class GamesListFile {
    List, // the list itself
    ChosenCopy, // the copy named in App.Gamesfilename (reading) or the copy name (saving)
};

// The "Games List" folder inside the program's data folder, whether it exists or not.
QString gamesListFolder();

// A name as the copies sheet hands it over must name a file inside the folder, nothing else.
bool isBareFileName(const QString &name);

struct GamesListReadResult
{
    enum class Status {
        Read, // the whole list was read
        NotFound, // no list file (or no folder, or not readable): nothing changed
        Newer, // a revision this program does not know: refused, nothing changed
        Damaged, // read as far as it could be; see problem and line
    };
    enum class Problem {
        None,
        Empty, // no revision line at all
        BadRevision, // line 1 is not a number
        NoCount, // the file ends before its count line
        BadCount, // the count line is not a number that can be a count
        TruncatedRecord, // the file ends inside a record
        BadNumber, // a line that must hold a number does not
        MissingRecords, // fewer records than the count says
        ExtraLines, // lines after the last record the count allows
        TooManyGames, // more records than the program holds
        LineTooLong,
        ReadFailed,
    };

    Status status = Status::NotFound;
    Problem problem = Problem::None;
    QString filePath;
    qint64 revision = 0;
    qint64 count = 0;
    // Complete records taken into slots 14 and up.
    qint64 recordsRead = 0;
    // Where the reading stopped (counted from 1), and the value that line was meant for.
    qint64 line = 0;
    QString member;

    bool ok() const { return status == Status::Read; }
};

// What a reading brought of a games list, to be taken into App in one step: the user's games and
// the facts of their list. A member left empty keeps what App holds.
struct GamesLibrary
{
    enum class Slots {
        Kept, // the slots in memory stay as they are
        Records, // slots 14 and up take the records read; the others stay as they are
        Whole, // every slot, as App held them before (what takeGamesLibrary gives back)
    };
    Slots kind = Slots::Kept;
    // The slots by number. For Records those below the first user game stand empty and the records
    // read follow them.
    std::vector<GameSlot> gameSlots;
    qint64 recordsRead = 0;
    qint64 numberOfGames = 0; // App.NumberOfGames
    qint64 maxNumberOfGames = 0; // App.MaxNumberOfGames, for Whole
    std::optional<bool> cdIoctl; // App.CDioctl, as the last record read carries it
    std::optional<bool> dontSaveGames; // App.DontSaveGames
    std::optional<QString> fileName; // App.Gamesfilename
    std::optional<QString> stampOnDisk; // App.GamesListOnDisk
};

// Takes `library` into App in one step. With `replaced`, what App held of the same parts (its slots
// whole) goes there, for a caller that may have to give it back.
void takeGamesLibrary(GamesLibrary library, GamesLibrary *replaced = nullptr);

// A reading: what came of it, and what it read.
struct GamesListRead
{
    GamesListReadResult result;
    GamesLibrary library;
    // The names its keyboard layouts were given (keyboardConversionAfterReading() as its records
    // were read).
    KeyboardNameForSaving layoutNames = nullptr;
    bool ok() const { return result.ok(); }
};

// Takes what `read` read into App in one step. A read that replaced games (whole or up to the
// damage) emits AppEvents::gamesListReset once. Returns what came of the reading.
GamesListReadResult commitGamesList(GamesListRead read);

// Reads the list at `filePath` (for slots 14 and up, App.NumberOfGames, App.CDioctl,
// App.DontSaveGames) and tells the user when it is newer or damaged.
GamesListRead readGamesListFile(const QString &filePath);

// The same, telling nobody when the list is newer or damaged: for a reading whose caller reads
// again whatever did not come out whole. `beforeRecords`, when given, runs once the bytes of the
// file are read, before its records are.
GamesListRead readGamesListFileSilently(const QString &filePath,
                                        const std::function<void()> &beforeRecords = {});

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

// What the file at `path` is on the disk now, as far as telling it from another file goes: its
// size, its modification and its change time ("absent" when there is no file).
QString fileStampOf(const QString &path);
// Takes the games list file as it is now as the one this session read or wrote
// (App.GamesListOnDisk).
void rememberGamesListOnDisk();
// Whether another file stands where the list was when this session last read or wrote it. False
// while that is not known, and when the file has gone (a save then simply writes it again).
bool gamesListChangedOnDisk();
// Reads the games list in the current format.
GamesListRead readGamesList();

// The messages shown for a refused or damaged list.
QString damagedGamesListMessage(const GamesListReadResult &result);
// Where the damage of a damaged list is, in a sentence ("Line 302 is far too long.").
QString damagedListPlace(const GamesListReadResult &result);
// Tells the user of a damaged list, as a reading does: the message and the file.
void tellDamagedList(const GamesListReadResult &result);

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
