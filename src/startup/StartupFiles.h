#pragma once

// Which stored files the program reads when it starts: the program preferences and the standard
// profile, then the user's games list. For each kind the current format wins over the previous one
// when both are there; a file counts only when it and its folders exist and are readable.

#include <functional>

#include <QString>
#include <QStringList>

#include "data/GamesListReadResult.h"
#include "data/SettingsLines.h"

namespace startup {

struct PreferencesChoice
{
    // What was found (App.ReadOldPrefs): 0 none, 1 "Mv 7 Prefs.txt", 2 "Mv 8 Prefs.txt"; for the
    // standard profile 0 none, 3 "DOSbPrefs.txt", 4 "DOSbPrefs8.txt".
    qint64 preferencesFound = 0;
    qint64 standardProfileFound = 0;
    data::SettingsFileResult preferences;
    data::SettingsFileResult standardProfile;
    // The emulator variant was named after a DOSBox path found without one.
    bool variantRepaired = false;
};

// Gives slot 0 the built-in defaults (scaler "normal2x" and maximum cycles 100 among them), reads
// the program preferences and then the standard profile over them, so that whatever the files do
// not hold keeps its default and the profile saved last is the one in use. A file read only in
// part is told to the user and kept aside before anything replaces it; a file that exists but
// cannot be read is told and never written over. Then repairs what was read: the emulator variant
// of a DOSBox path without one (its save waits until start-up is over), the name of the base drive
// C, a run delay of 0 (3 seconds) and doubled slashes in the base drive C path.
// App.Configfilename becomes "Morvalinth.conf" whatever the file held. Slots are made when there
// are none yet.
PreferencesChoice readSettingsFiles();

struct GamesListChoice
{
    // What was found (App.ReadOldPrefs): 0 none, 1 the previous format, 2 the current one.
    qint64 found = 0;
    data::GamesListReadResult list;
    // A list of the previous format was found (as the list or as a backup copy); this version
    // cannot read it yet, and has left it as it is.
    bool previousFormatNotRead = false;
    // No game came out of the list, and a backup copy was read and saved in its place.
    bool restoredFromCopy = false;
    // Where the list that could not be read was kept before the restored one took its place.
    QString damagedListKeptAs;
    // Why it could not be kept, when a copy read whole is shown but, for that, not saved.
    QString damagedListNotKeptBecause;
    // The backup copy restored, and those tried before it (or all, when none read whole).
    QString restoredFrom;
    QStringList copiesNotRead;
    // A list was there that could not be read at all; it is never written over.
    bool unreadableListFound = false;
};

// Reads the user's games list into slots 14 and up and brings the values up to date (the repairs
// of the repair module, the game folder stored as "/", and whether any game has an icon). A list
// that exists but cannot be read is told to the user and never written over. When a list was found
// but no game came out of it (and it was not refused as newer), its backup copies are read in turn
// and the first that reads whole is saved as the list; the list that could not be read is kept
// beside it under another name.
// `whileListIsRead`, work that needs nothing of the list, runs once, before a list of the current
// format is taken from its reading ahead (or read).
GamesListChoice readUserGamesList(const std::function<void()> &whileListIsRead = {});

// Reads the user's games list again from its own file, as opening one of the program's games-list
// files asks (the opened file itself is not read), with the repairs of a start. Changes not yet
// written are saved first, so that the reading loses nothing; when they cannot be saved (the
// writer has told the user why) nothing is read and false is returned. The list shown stays the
// one shown.
bool readUserGamesListAgain();

// Texts of the choice.
QString gamesListRestoredText();
// The one message of a damaged list replaced by its backup copy at the start, and its detail:
// where the damage was, the file, the copy restored and where the damaged list was kept.
QString gamesListRestoredFromCopyText();
QString restoredListDetail(const GamesListChoice &choice);
// The message where copies exist but none of them reads whole, and its detail: the damage, the
// list and every copy tried, where it lies.
QString noCopyReadWholeText();
// The message where a copy read whole is shown for the session but not saved, since the damaged
// list could not be kept aside, and its detail: the damage, the list, the copy and why.
QString copyShownNotSavedText();
QString copyShownNotSavedDetail(const GamesListChoice &choice);
QString copiesNotReadDetail(const GamesListChoice &choice);
// Shown once at start-up when the preferences or standard-settings file is of a newer revision.
QString newerSettingsText();
// Shown at start-up for settings files or games lists that exist but cannot be read.
QString unreadableFilesText();
// Shown at start-up for a settings file that could be read only in part (a line without the
// number it should hold, a file cut short, an endless line), with the file, the lines and where
// the file as it was is kept.
QString damagedSettingsText();
// The line of that message naming the lines of a settings file that should hold a number and do
// not (`lines` not empty), in the grammatical number of how many there are.
QString badNumberLinesText(const QList<qint64> &lines);

} // namespace startup
