/*
 * Lists the mounted volumes and tells which of them are RAM disks. mountedVolumes() copies what
 * QStorageInfo reports into plain MountedVolume values, and isRamDisk() goes by those values, so a
 * list set for testing is judged like the system's own.
 */
#include "platform/RamDiskVolumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "platform/SystemLocations.h"

namespace platform {

namespace {

// Shared by the whole program without a lock: set it while no other thread lists volumes.
std::optional<QList<MountedVolume>> &testVolumes()
{
    static std::optional<QList<MountedVolume>> volumes;
    return volumes;
}

} // namespace

void setMountedVolumesForTesting(std::optional<QList<MountedVolume>> volumes)
{
    testVolumes() = std::move(volumes);
}

QList<MountedVolume> mountedVolumes()
{
    // An empty list counts as set and means "no volumes"; only std::nullopt leads on to the
    // system.
    if (testVolumes())
        return *testVolumes();
    QList<MountedVolume> volumes;
    const QList<QStorageInfo> all = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &info : all) {
        if (!info.isValid() || !info.isReady())
            continue;
        MountedVolume v;
        v.rootPath = info.rootPath();
        v.name = info.name();
        v.fileSystemType = QString::fromLatin1(info.fileSystemType());
        v.readOnly = info.isReadOnly();
        // Apart from readOnly: a volume mounted for writing may still have a root folder this user
        // cannot write to.
        v.writable = QFileInfo(v.rootPath).isWritable();
        volumes << v;
    }
    return volumes;
}

bool isRamDisk(const MountedVolume &volume, const QString &home)
{
#ifdef Q_OS_MACOS
    Q_UNUSED(home);
    return volume.name.contains(QLatin1String("RAM"), Qt::CaseInsensitive)
        && volume.name.contains(QLatin1String("Disk"), Qt::CaseInsensitive);
#else
    if (volume.fileSystemType != QLatin1String("tmpfs")
        && volume.fileSystemType != QLatin1String("ramfs"))
        return false;
    if (volume.readOnly || !volume.writable || volume.rootPath.isEmpty())
        return false;
    // /run, /dev/shm and the like are the system's; /tmp is every program's scratch folder.
    const QString path = QDir::cleanPath(volume.rootPath);
    if (path == QLatin1String("/tmp"))
        return false;
    // An empty answer means that the folder is not refused.
    return platform::refusedSystemLocation(
               path, QDir::cleanPath(home.isEmpty() ? QDir::homePath() : home))
        .isEmpty();
#endif
}

} // namespace platform
