#pragma once

// A line as the drive command it runs: MOUNT, IMGMOUNT or BOOT however it is written, its drive,
// its type and the host paths it opens, resolved as DOSBox resolves them. The line guard judges
// the paths; the run's drive lists and the checks for missing folders read them.

#include <QString>
#include <QStringList>

#include "mounting/ImageContent.h"

namespace mounting {

enum class CommandKind { None, Mount, ImgMount, Boot };

// The drive command a program word starts, however it is written: "mount", "MOUNT.COM",
// "z:mount", "z:\mount.com".
CommandKind commandKind(QString word);

struct DriveCommand
{
    CommandKind kind = CommandKind::None;
    QString drive; // the drive letter or BIOS number, lower case; boot: the -l letter
    QStringList paths; // the host paths as written, "%%" read as "%"
    QString type;
    QString fs; // the -fs value, lower case
    bool sized = false; // the line gives a geometry (-size)
    QString unmounted; // MOUNT or IMGMOUNT -u: the drive letter it lets go, lower case
};

// A line as the drive command it runs. DOSBox's shell ends a program name at a blank, a tab, "/"
// or "="; a command may stand behind LH, CALL, an IF condition or anything else, so every word of
// the line that names a drive command is taken as one, the first that does winning.
// `expanded`: the line comes from the batch reader already, so "%%" is no longer doubled.
DriveCommand parseDriveCommand(const QString &line, bool expanded = false);

// A host path as DOSBox opens it: "~" and "~/..." in the home folder, "~user/..." in that user's
// home folder, anything else not starting with "/" in DOSBox's working folder, which a run sets to
// the home folder.
QString resolvedHostPath(const QString &written, const QString &home);

// The host paths a drive command opens, resolved.
QStringList hostPaths(const DriveCommand &cmd, const QString &home);

// The kind of disk image the command mounts: a BOOT line's images are disks of either kind, an
// IMGMOUNT line's those of its type (mediumOfType).
ImageMedium imageMediumOf(const DriveCommand &cmd);

} // namespace mounting
