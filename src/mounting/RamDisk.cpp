/*
 * Finds a memory-backed volume of the host and turns it into a DOS mount command. The search
 * leaves its result in App; the command is built from MountInputs and the game's own letter and
 * type. It must be built after the other drives, because a letter counts as taken only once its
 * line is in the state.
 */
#include "mounting/RamDisk.h"

#include <QCoreApplication>
#include <QDir>

#include "core/App.h"
#include "core/GameSlot.h"
#include "core/StartupProgress.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"

namespace mounting {

namespace {

// Types other than 0 and 2 add no switch, which leaves MOUNT at its default kind of drive.
QString typeSuffix(qint64 type)
{
    if (type == 0)
        return QStringLiteral(" -t floppy");
    if (type == 2)
        return QStringLiteral(" -t cdrom");
    return {};
}

} // namespace

QString findRamDisk(const QList<platform::MountedVolume> &volumes, const QString &home)
{
    QString found;
    for (const platform::MountedVolume &volume : volumes) {
        // No early exit: a later match replaces an earlier one, so the last RAM disk wins.
        if (platform::isRamDisk(volume, home))
            found = volume.rootPath;
    }
    return found;
}

bool isMountedRamDisk(const QString &path, const QList<platform::MountedVolume> &volumes,
                      const QString &home)
{
    if (path.trimmed().isEmpty())
        return false;
    // Both sides are cleaned, so a trailing slash makes no difference.
    const QString wanted = QDir::cleanPath(path);
    for (const platform::MountedVolume &volume : volumes) {
        if (QDir::cleanPath(volume.rootPath) == wanted && platform::isRamDisk(volume, home))
            return true;
    }
    return false;
}

void findRamDiskNow(const MountedVolumes &volumes)
{
    core::advanceStartupProgress(core::StartupStep::RamDisk);
    // Cleared before the search, so a disk that has gone is not still reported as available.
    App.RamDiskAvailable = false;
    const QString found = findRamDisk(volumes());
    if (!found.isEmpty()) {
        App.RamDiskAvailable = true;
        App.PathtoRamdisk = found;
    }
}

void findRamDiskWhenDue(const MountedVolumes &volumes)
{
    // At 10 nothing happens, at 11 the search runs. The counter is not reset here, so later calls
    // search again until it is set back.
    if (App.DasProgrammStartet || App.CheckForRamDiskVar > 10)
        findRamDiskNow(volumes);
}

QString ramDiskLetter(const QString &stored)
{
    const QString letter = stored.trimmed();
    // isLetter() also accepts letters such as "ä", hence the ASCII limit. " d " gives "d"; "D:"
    // gives "R".
    if (letter.size() == 1 && letter.at(0).isLetter() && letter.at(0).unicode() < 0x80)
        return letter;
    return QStringLiteral("R");
}

QString ramDiskCommand(const GameSlot &game, const MountInputs &in, MountState &state)
{
    if (!in.ramDiskAvailable || in.ramDiskPath.isEmpty()) {
        state.problems << QCoreApplication::translate(
            "MountModul",
            "The RAM disk was not mounted: there is no RAM disk on this computer "
            "now.");
        return {};
    }
    const QString letter = ramDiskLetter(game.MountRamdiskAsDrive.toString());
    const QString drive = letter.toUpper() + QLatin1Char(':');
    // Z: is DOSBox's own drive.
    if (state.hasDriveLine(letter.at(0))
        || letter.compare(QLatin1String("z"), Qt::CaseInsensitive) == 0) {
        state.problems << QCoreApplication::translate(
                              "MountModul",
                              "The RAM disk was not mounted: drive %1 is taken by another drive.")
                              .arg(drive);
        return {};
    }
    const QString quoted = quotedPath(in.ramDiskPath, PathUse::Folder, drive, in, state);
    if (quoted.isEmpty())
        return {};
    // With letter R and type 0 this is "mount R", the quoted path and "-t floppy".
    return QStringLiteral("mount ") + letter + QLatin1Char(' ') + quoted
        + typeSuffix(game.MountRamdiskAsType);
}

void addRamDisk(MountState &state, const MountInputs &in)
{
    // A refused disk comes back as an empty command, which addLine drops.
    state.addLine(ramDiskCommand(*in.game, in, state));
}

} // namespace mounting
