#pragma once

// Folders of the operating system that a DOS program must never see as a drive: a DOS program can
// delete or overwrite everything on its drives, and inside these folders that would damage the
// system or the user's whole account.

#include <QString>

namespace platform {

// The system location that `path` is or lies in, empty when the path is not one. `path` must be
// absolute and normalised (no "." or ".." parts, no doubled or trailing "/"); `home` is the user's
// home folder. Some locations are refused with everything below them (/etc, /usr, ...), others only
// as a whole (the root folder, the home folder, /home, /media, /mnt), since the folders inside them
// are where users keep their games; the user's keys (~/.ssh) are refused with everything below
// them. Whole path components are compared: "/cabin" is not "/bin".
QString refusedSystemLocation(const QString &path, const QString &home);

} // namespace platform
