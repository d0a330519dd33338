#pragma once

// The two lists that keep the settings of the built-in entries from one run to the next, in the
// "Internal Games" folder of the program's data folder: the Toolbox programs (slots 1 to 5) and
// the included games (slots 6 to 13). Both hold the same record, a part of the games list's record
// in an order of its own (see toolboxRecordLayout()); they differ in revision, count, slots and
// file name.
//
// A list is read into a copy of its slots, which the reading returns; the caller takes it into App
// in one step (commitToolboxList), and only a list read whole changes the slots. A list that is
// newer, has a wrong count or could not be read whole is never written over in that run: its path
// goes into App.SettingsFilesNotToWrite, and the user is told once.

#include <optional>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>

#include "data/GameRecordLayout.h"

namespace toolbox {

enum class ToolboxList {
    Programs, // slots 1 to 5
    IncludedGames, // slots 6 to 13
};

struct ToolboxListShape
{
    qint64 revision = 0; // written on line 1; higher revisions are refused
    qint64 count = 0; // written on line 2; a list with another count is refused
    qint64 firstSlot = 0;
    qint64 lastSlot = 0;
    const char16_t *fileName = u"";
};

const ToolboxListShape &toolboxListShape(ToolboxList list);

inline constexpr char16_t kInternalGamesFolderName[] = u"Internal Games";
// "<data folder>/Internal Games", whether it exists or not.
QString internalGamesFolder();
QString toolboxListPath(ToolboxList list);

// The record of both lists. Lines read only from revision 2 on: the empty-floppy and the three
// empty-CD-ROM switches.
const data::RecordLayout &toolboxRecordLayout();

// The whole list as it would be written now.
QByteArray composeToolboxList(ToolboxList list);

struct ToolboxListSaveResult
{
    enum class Status {
        Saved,
        Blocked, // the list on disk could not be read and is kept as it is
        Failed, // could not be written; the user has been told
    };
    Status status = Status::Saved;
    QString filePath;
    QString error;
    bool saved() const { return status == Status::Saved; }
};

// Writes the list through a save file, creating the "Internal Games" folder where missing. A
// failure is reported with the file and the reason.
ToolboxListSaveResult writeToolboxList(ToolboxList list);

struct ToolboxListReadResult
{
    enum class Status {
        Read, // read whole and taken into the slots
        NotFound, // no such file
        Newer, // a revision this program does not know
        WrongCount, // a count other than the list's own
        Damaged, // could not be read whole; see line and member
    };
    Status status = Status::NotFound;
    QString filePath;
    qint64 revision = 0;
    qint64 count = 0;
    // Where the reading stopped (counted from 1) and the value that line was meant for.
    qint64 line = 0;
    QString member;
    // Why the list was refused, for the user.
    QString reason;
    bool ok() const { return status == Status::Read; }
};

// A reading of a list: what came of it, and what it read for App.
struct ToolboxListRead
{
    ToolboxListReadResult result;
    // The list's slots as read, from its first slot on; empty unless it was read whole.
    std::vector<GameSlot> gameSlots;
    qint64 firstSlot = 0;
    qint64 lastSlot = 0;
    // The program-wide CD-ROM switch and the Toolbox drive letter the records carry.
    std::optional<bool> cdIoctl;
    std::optional<QString> toolboxDrive;
    // The reading came to the records: the slots of the built-in entries are made where missing.
    bool sizesSlots = false;
    bool ok() const { return result.ok(); }
};

// Takes what `read` read into App in one step: the slots, with the program-wide CD-ROM switch and
// Toolbox drive letter, only from a list read whole. Returns what came of the reading.
ToolboxListReadResult commitToolboxList(ToolboxListRead read);

// Reads the list at `filePath` (the list's own file when empty) into a copy of its slots as they
// are in memory. Changes nothing in App and tells nobody: see commitToolboxList() and
// refuseToolboxList().
ToolboxListRead readToolboxList(ToolboxList list, const QString &filePath = {});

// What tells the formats of a list apart around their records.
struct ToolboxListFormat
{
    const data::RecordLayout *layout = nullptr;
    // Lists of a higher revision are refused as the lists of a newer program.
    qint64 newestRevision = 0;
    // A list with another count is refused.
    qint64 count = 0;
    // Runs on each record read whole, before the next one is read.
    void (*finishRecord)(GameSlot &) = nullptr;
};

// The same for a list of the given format at `filePath`.
ToolboxListRead readToolboxListFile(ToolboxList list, const QString &filePath,
                                    const ToolboxListFormat &format);

// Keeps a refused list from being written over in this run and tells the user which file and why.
void refuseToolboxList(const ToolboxListReadResult &result);
QString refusedToolboxListMessage(const ToolboxListReadResult &result);

// At quit: both lists, included games first, when App.NowSaveToolbox is set; the flag is cleared
// when nothing failed. Returns the files that could not be written.
QList<ToolboxListSaveResult> saveToolboxLists();

} // namespace toolbox
