#pragma once

// Writes the user's games list (format 8) from the game slots 14 and up: line 1 the revision "2",
// line 2 the count, then one record per game that is not deleted, in the layout of
// GameRecordLayout.h. Lines end with LF and the text is UTF-8. The file is replaced only by a
// complete new one (core::SaveFile), and a list that was not read whole (App.DontSaveGames) is
// never written over. How the list is composed is GamesListComposer.h.

#include <QByteArray>
#include <QString>

#include "data/GameRecordLayout.h"
#include "data/GamesListComposer.h"
#include "data/GamesListReader.h"

namespace data {

struct GamesListSaveResult
{
    enum class Status {
        Saved, // the list itself was written
        SavedCopy, // written under the copy name while the copies sheet is open
        NothingToSave, // no game slot in use: nothing written
        Blocked, // the list on disk was not read whole and is kept as it is
        Failed, // could not be written; the user has been told
        // Another program put a list where this session's goes, and the user chose that list:
        // nothing was written, and the caller reads the list on the disk (readUserGamesListAgain).
        ListOnDiskChosen,
    };
    Status status = Status::NothingToSave;
    QString filePath;
    QString error;
    qint64 recordsWritten = 0;

    bool saved() const { return status == Status::Saved || status == Status::SavedCopy; }
};

// What the user is told of a list not saved because a text of the game in `slot` is too long.
QString lineTooLongText(qint64 slot);

// Writes the list into the "Games List" folder: under its own name, or, for
// GamesListFile::ChosenCopy (the copies sheet), under the copy name. Sets App.GamesHasBeenSaved
// after writing the list itself. A list its reader would refuse (a line too long) is not written:
// the user is told and the file stays as it was.
GamesListSaveResult writeGamesList(GamesListFile which = GamesListFile::List);
// The list itself as writeGamesList would write it now, composed for a write on another thread:
// `write` false, and no bytes, when it is not to be written (no game slot in use, or a list kept
// from being written over). The caller writes `bytes` to `filePath` through core::SaveFile and
// sets App.GamesHasBeenSaved when that worked and nothing changed meanwhile.
struct ComposedGamesList
{
    QString filePath;
    QByteArray bytes;
    bool write = false;
    // Why it is not to be written when that is a fault to tell (a text too long); empty else.
    QString refusal;
    // Not to be written because the user chose the list another program put on the disk: the
    // caller reads that list, as for GamesListSaveResult::Status::ListOnDiskChosen.
    bool listOnDiskChosen = false;
};
ComposedGamesList composeGamesListForSaving();

// Before the list itself is written where another file has taken its place since this session
// read or wrote it (gamesListChangedOnDisk), the user is asked: read the list that is there (this
// session's changes since the last save are dropped), or keep this session's list, the other kept
// beside it (keepListChangedOnDisk). Never a silent overwrite. Reading the chosen list, with its
// repairs and windows, is the caller's: this layer only says that it is to be read.
enum class ChangedListChoice {
    Write, // unchanged, or the user keeps this session's list and the other is kept aside
    // The user chose the list on the disk: this session's list counts as saved and nothing is to
    // be written; the caller reads the list there.
    ReadInstead,
    Refused, // the other list could not be kept aside: nothing is written (the user was told)
};
ChangedListChoice settleListChangedOnDisk();

// Saves the list when a game slot is in use (App.NumberOfGames above 0).
GamesListSaveResult saveGamesList(GamesListFile which = GamesListFile::List);

} // namespace data
