#pragma once

// The standard-settings file "DOSbPrefs8.txt" keeps the standard profile, game slot 0: the settings
// plain DOSBox runs use and new games start from. It holds part of a game record, one value a line,
// with a few values of the whole program (the host's serial devices, the CD-ROM IOCTL switch). The
// file of the previous format, "DOSbPrefs.txt", is only read; the next save writes the current
// format beside it.

#include <QString>

#include "data/SettingsLines.h"

namespace data {

// The revision the writer puts into line 1. The reader takes a higher one like this one (later
// revisions only ever added lines at the end), but the writer never replaces such a file.
inline constexpr qint64 kDOSbPrefs80Revision = 1;
// The previous format is read only from this revision on; older files carry nothing usable.
inline constexpr qint64 kDOSbPrefs70FirstRevision = 4;

inline constexpr char DOSbPrefs80FileName[] = "DOSbPrefs8.txt";
inline constexpr char DOSbPrefs70FileName[] = "DOSbPrefs.txt";
QString dosbPrefs80Path();
QString dosbPrefs70Path();

// Writes slot 0 into "DOSbPrefs8.txt". App.KeybEnglName must hold the English name of slot 0's
// keyboard layout (the save sequence puts it there). Before the lines are written, CD numbers above
// 2 in slot 0 become 0 and RAM-disk letters that are not drive letters become "R" in every slot.
// Nothing is written when the folders are missing (no message), when the file on disk has a newer
// revision or when slot 0 does not exist; a failed write is reported and leaves the old file as it
// was.
SettingsFileResult writeStandardSettings();

// A RAM-disk letter stored as a number other than 0 becomes "R" (every slot).
bool repairRamdiskLetters();

// Read the current and the previous format into slot 0 (which must exist), over the values it
// holds: the start-up choice writes the built-in defaults first, so that whatever a file does not
// carry keeps its default. Lines missing at the end of a file keep their values, and reading stops
// at a number line that holds no number; a line 1 that is no number marks a file that is not a
// standard-settings file, of which nothing is read. The previous format is read from revision 4 on;
// its maximum-cycles line is not taken over, and its PC-speaker line is an on/off switch.
SettingsFileResult readStandardSettings();
SettingsFileResult readPreviousStandardSettings();
// Reads the file at `path` as one of the current format into slot 0, without the overlay file.
SettingsFileResult readStandardSettingsFrom(const QString &path);
// Reads the file at `path` as readStandardSettingsFrom() does, keeping none of its values: what
// came of it tells whether the file reads whole.
SettingsFileResult checkStandardSettingsFile(const QString &path);

} // namespace data
