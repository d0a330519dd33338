#pragma once

// RAM disks of the host: volumes kept in memory, which a game can use as a fast scratch drive. On
// macOS a RAM disk is a volume whose name holds "RAM" and "Disk"; on Linux it is a tmpfs (or ramfs)
// the user can write to, outside the system's own folders.

#include <optional>

#include <QList>
#include <QString>

namespace platform {

struct MountedVolume
{
    QString rootPath; // where the volume is mounted
    QString name; // its label, often empty on Linux
    QString fileSystemType; // "tmpfs", "apfs", ...
    bool readOnly = false;
    bool writable = false; // the user can write to its root folder
};

// The volumes mounted now, in the system's order.
QList<MountedVolume> mountedVolumes();

// Makes mountedVolumes() give `volumes` instead of the system's; std::nullopt goes back to them.
void setMountedVolumesForTesting(std::optional<QList<MountedVolume>> volumes);

// Whether a volume is a RAM disk a DOS drive may be made of.
bool isRamDisk(const MountedVolume &volume, const QString &home = {});

} // namespace platform
