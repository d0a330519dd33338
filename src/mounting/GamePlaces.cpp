/*
 * Gathers what a run may give DOS into two lists without duplicates, folders and image files, and
 * tests paths against them. chosenImages() turns the drive pages' settings into full image paths,
 * gamePlaces() joins these to the paths named in the drive commands, and the two tests read the
 * result. A folder admits all that lies below it, an image only itself.
 */
#include "mounting/GamePlaces.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "core/GameSlot.h"
#include "mounting/DriveCommandWords.h"
#include "mounting/MountPaths.h"
#include "platform/PathForms.h"

namespace mounting {

GamePlaces gamePlaces(const QStringList &driveLines, const QStringList &chosen, const QString &home)
{
    GamePlaces game;
    for (const QString &line : driveLines) {
        const DriveCommand cmd = parseDriveCommand(line);
        for (const QString &path : hostPaths(cmd, home)) {
            if (cmd.kind == CommandKind::Mount)
                game.folders << path;
            else
                game.images << path;
        }
    }
    game.images << chosen;
    game.folders.removeDuplicates();
    game.images.removeDuplicates();
    return game;
}

QStringList chosenImages(const GameSlot &game, const std::array<QStringList, 6> &folderImages,
                         const QString &home)
{
    QStringList images;
    for (int drive = 0; drive < 6; ++drive) {
        const auto d = static_cast<std::size_t>(drive);
        // Type 2 marks a drive of disk images. Slot 0 is the floppy drive, 1 and 2 the hard disks,
        // 3 to 5 the CD-ROM drives, so drive 4 reads ImgMntCD[1] and drive 2 reads ImgMntHdd[1].
        if (game.DrivesMntType[d] != 2 || game.ImgMntPathname[d].isEmpty())
            continue;
        const QString folder = fullHostPath(game.ImgMntPathname[d].toString(), home);
        QStringList names;
        if (sameText(game.ImgMntType[d], "fldr"))
            names = folderImages[d];
        else if (drive == 0)
            names = QStringList(game.ImgMntFloppy.begin(), game.ImgMntFloppy.end());
        else if (drive <= 2)
            names << game.ImgMntHdd[d - 1].toString();
        else
            names = QStringList(game.ImgMntCD[d - 3].begin(), game.ImgMntCD[d - 3].end());
        for (const QString &name : std::as_const(names)) {
            // An empty name would clean "/img/" to "/img" and list the folder itself as an image.
            if (!name.isEmpty())
                images << platform::pathAsOnDisk(QDir::cleanPath(folder + QLatin1Char('/') + name));
        }
    }
    images.removeDuplicates();
    return images;
}

bool insideGamePlaces(const QString &path, const GamePlaces &places, bool image)
{
    const auto inside
        = [&path](const QString &place) { return platform::isInsideFolder(path, place); };
    if (std::any_of(places.folders.begin(), places.folders.end(), inside))
        return true;
    // Compared as exact text, so `path` must be spelled as the list spells it.
    return image && places.images.contains(path);
}

bool besideChosenImage(const QString &path, const GamePlaces &places)
{
    const QString folder = QFileInfo(path).path();
    return std::any_of(places.images.begin(), places.images.end(), [&folder](const QString &image) {
        return QFileInfo(image).path() == folder;
    });
}

} // namespace mounting
