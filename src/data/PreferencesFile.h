#pragma once

// The program preferences file "Mv 8 Prefs.txt": the program-wide settings (emulator paths and
// variant, windows, recently run games, run and console options, the Toolbox drive) and three
// values of the standard profile, one value a line. The file of the previous format, "Mv 7
// Prefs.txt", is only read; the next save writes the current format beside it.

#include <QString>

#include "data/SettingsLines.h"

namespace data {

// The revision the writer puts into line 1; a file with a higher one is not read and not written
// over.
inline constexpr qint64 kPrefs80Revision = 2;

inline constexpr char Prefs80FileName[] = "Mv 8 Prefs.txt";
inline constexpr char Prefs70FileName[] = "Mv 7 Prefs.txt";
QString prefs80Path();
QString prefs70Path();

// Writes "Mv 8 Prefs.txt". Nothing is written when the folders are missing (no message), when the
// file on disk has a newer revision, or when there is no standard profile slot yet; a failed write
// is reported to the user and leaves the old file as it was.
SettingsFileResult writePreferences();

// Read the current and the previous format into App and the standard profile (slot 0, which must
// exist). Revisions 1 and 2 are read (0 and below like 1); a newer file is not read at all. Lines
// missing at the end keep the values held before, and reading stops at a number line that holds no
// number, since the lines after it no longer stand where they belong. A line 1 that is no number
// marks a file that is not a preferences file: nothing is read. Neither reader saves anything: the
// repair of an emulator path without a variant name, and the save that follows it, are the start-up
// choice's to run once both settings files have been read.
SettingsFileResult readPreferences();
SettingsFileResult readPreviousPreferences();
// Reads the file at `path` as one of the current format, as readPreferences does.
SettingsFileResult readPreferencesFrom(const QString &path);
// Reads the preferences file at `path` as readPreferencesFrom() does, keeping none of its values:
// what came of it tells whether the file reads whole.
SettingsFileResult checkPreferencesFile(const QString &path);

// The save sequence: the preferences file, then the standard-settings file. While the program
// starts the save is put off until runDeferredPreferencesSave(), so that nothing is written before
// the stored standard profile has been read. Returns what became of both files (both Deferred when
// the save was put off).
struct PreferencesSaveResult
{
    SettingsFileResult preferences;
    SettingsFileResult standardProfile;
};
PreferencesSaveResult savePreferences();
// Runs a save put off during start-up; the end of the start-up sequence calls it. Returns whether a
// save ran.
bool runDeferredPreferencesSave();

} // namespace data
