#pragma once

// What the games-list copies window does with the files of the "Games List" folder: lists the two
// games lists and their copies with the number of games each holds, saves a copy of the list,
// restores the list from a copy and deletes a copy.
//
// A restore reads the chosen copy first and replaces the user's games only when the copy was read
// whole and holds games; the list it replaces is kept aside before it is written over. Every
// failure leaves the games in memory and every file as they were.

#include <functional>
#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/ProgramMessages.h"

namespace windows {

struct ListFileRow
{
    QString fileName;
    qint64 games = 0; // the user's games the file holds
    bool operator==(const ListFileRow &) const = default;
};

// The number of user's games a list file's count line stands for: the last slot stored in format
// 7, the games plus the 13 built-in entries in format 8; never below 0.
qint64 gamesOfCount(core::GamesListFormat format, qint64 count);

// The list file of `format` itself, when it exists and its count can be read.
std::optional<ListFileRow> listFileRow(core::GamesListFormat format);
// The copies of the list of `format` found beside it, in the order of the copy names.
QList<ListFileRow> copyRows(core::GamesListFormat format);

// Saves the list before the window lists anything, when it has changes not yet written and may be
// written (it was read whole). True when something was saved. `listOnDiskChosen`, when given, is
// set when the user chose the list another program put on the disk instead: nothing was written,
// and the caller reads that list (startup::readUserGamesListAgain).
bool savePendingChanges(bool *listOnDiskChosen = nullptr);

// Whether the copy the save would write exists already (the user is asked before it is replaced).
bool gamesListCopyExists();

enum class CopySaveStatus {
    Saved,
    NothingToSave,
    Failed,
    // The copy name is the list's own, and the user chose the list another program put on the
    // disk: nothing was written, and the caller reads that list.
    ListOnDiskChosen,
};
// Writes the games list under the copy name, replacing an earlier copy in one step.
CopySaveStatus saveGamesListCopy();

struct RestoreResult
{
    enum class Status {
        Restored,
        NotListed, // the name is no copy name of the format, or no regular file there
        NotRead, // missing, newer or damaged: the reader's message has been shown
        NoGames, // read whole but holds no game
        NotKeptAside, // the list could not be kept aside, so it was not replaced
        NotSaved, // the restored list could not be written; the games are as before
    };
    Status status = Status::NotListed;
    qint64 games = 0;
    QString keptAs; // where the list replaced was kept
    QString failure; // why it could not be kept aside
    // The profile folders of the Configurations folder that no game of the restored list uses
    // (those marked as deactivated left out): the user decides whether they stay.
    QStringList unknownProfileFolders;
    bool ok() const { return status == Status::Restored; }
};

// The profile folders of the Configurations folder (real folders, not marked as deactivated) that
// no game in use names as its profile or keeps a place in (entries::anyKeptPlace), nor one of a
// removed game that waits to be cleaned up (App.FoldersAwaitingTheList).
QStringList profileFoldersOfNoGame();

// The question after a restore that left such folders, and its answers: 0 keeps them, 1 removes
// them (the program's own files go; a folder that holds anything else keeps it under a marked
// name).
QString unknownProfileFoldersText();
QString unknownProfileFoldersDetail(const QStringList &folders);
QStringList unknownProfileFoldersButtons();
// Removes `folders` as the answer 1 says; returns the folders that stayed as they were. A folder
// a run's outputs wait to be put into is cleaned up once they are there, at the run's end.
QStringList removeUnknownProfileFolders(const QStringList &folders);

// Restores the games list from the copy `fileName` of `format` (a format 7 copy is stored in the
// current format). Slots 0 to 13 are left as they are. `repairOlderList`, when given, runs on the
// games read before they are saved, with the revision of the copy (the repairs of older lists
// belong to the start-up code).
RestoreResult restoreGamesListFromCopy(core::GamesListFormat format, const QString &fileName,
                                       const std::function<void(qint64 revision)> &repairOlderList
                                       = {});

// The text that tells the user why a restore changed nothing; empty for a restore that worked and
// for a failure the reader or writer told already.
QString restoreFailureText(const RestoreResult &result, const QString &fileName);

// The detail of a restore that worked: where the list it replaced was kept, so that the user can
// have it back; empty where there was no list on the disk to keep.
QString restoredDetail(const RestoreResult &result);

struct CopyDeleteResult
{
    bool deleted = false;
    QString problem;
};

// Deletes the copy `fileName` of `format`: only a name among the copy names, only a regular file
// of the "Games List" folder or a link there, never what the link leads to (a folder of that name
// stays).
CopyDeleteResult deleteGamesListCopy(core::GamesListFormat format, const QString &fileName);

// The list file's size and time, to tell whether something else changed it meanwhile.
struct ListFileStamp
{
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    bool operator==(const ListFileStamp &) const = default;
};
ListFileStamp stampOfGamesList();

// The path of the list file of `format` in the "Games List" folder.
QString gamesListFilePath(core::GamesListFormat format);

} // namespace windows
