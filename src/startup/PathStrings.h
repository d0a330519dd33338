#pragma once

// The program's routines for cleaning paths and one-line texts. Each takes the value and returns
// the cleaned value; none has side effects, so the list repairs, the mount-line builders, the
// configuration writer and the command-line builders can all use them.
//
// The path routines are for paths only: a whole mount line, command line or AUTOEXEC text may hold
// a
// "//" or a "~" that is not part of a path (a URL, a DOS switch, the user's own text), so callers
// clean each path before they put it into a line.

#include <QString>

#include "platform/PathForms.h"

namespace FixesModul {

// Every run of slashes becomes one slash ("a///b" gives "a/b"); a second call changes nothing.
QString FixDblSlashMethod(const QString &path);

// A path that got "/Volumes" put in front twice ("/Volumes/Volumes/Disk/x") loses one of them.
// Only where stored paths are read relative to the volumes folder (macOS), and only the leading
// folders of the path, whole names compared without regard to letter case; elsewhere a folder
// called Volumes is a folder like any other and nothing changes.
QString FixDoubleVolumesMethod(const QString &path,
                               bool volumeRelative = PathForms::kVolumeRelativePaths);

// A home-relative path that got a slash in front of its tilde ("/~/DOS/Keen") becomes "~/DOS/Keen".
// Only the start of the path is looked at: a folder named "~" further in is left alone.
QString removeSlashBeforeTilde(const QString &path);

// The clean-up of a value kept on one line (a text field, a label, an imported description line):
// removes every control character (line feeds, carriage returns, tabs, vertical tabs, form feeds,
// the other C0 and C1 codes and DEL) and the Unicode line and paragraph separators. Everything
// else, letters of every script included, stays.
QString RemoveChr13Method(const QString &text);

} // namespace FixesModul
