#include "mounting/GamePlaces.h"

#include <QFileInfo>

#include <algorithm>

#include "mounting/DriveCommandWords.h"
#include "mounting/RefusedPlaces.h"
#include "platform/PathForms.h"

namespace mounting {

GamePlaces gamePlaces(const QStringList &driveLines, const QString &home)
{
    const UserPlaces places = UserPlaces::of(home);
    GamePlaces game;
    for (const QString &line : driveLines) {
        const DriveCommand cmd = parseDriveCommand(line);
        for (const QString &path : hostPaths(cmd, home)) {
            if (cmd.kind == CommandKind::Mount) {
                game.folders << path;
                continue;
            }
            const QString folder = QFileInfo(path).path();
            if (refusedPlace(folder, places).refused()) {
                game.folders << path;
            } else {
                game.imageFolders << folder;
                game.images << path;
            }
        }
    }
    game.folders.removeDuplicates();
    game.imageFolders.removeDuplicates();
    game.images.removeDuplicates();
    return game;
}

bool insideGamePlaces(const QString &path, const GamePlaces &places, bool image)
{
    const auto inside
        = [&path](const QString &place) { return platform::isInsideFolder(path, place); };
    if (std::any_of(places.folders.begin(), places.folders.end(), inside))
        return true;
    // Beside an image of the drive pages lie only further images: the folder itself is no drive.
    return image && places.imageFolders.contains(QFileInfo(path).path())
        && !places.imageFolders.contains(path);
}

ImageFault besideImageFault(const QString &path, const GamePlaces &places, ImageMedium medium,
                            QString *neighbour)
{
    const QString folder = QFileInfo(path).path();
    for (const QString &image : places.images) {
        if (neighbour && neighbour->isEmpty() && QFileInfo(image).path() == folder)
            *neighbour = image;
    }
    // The drive pages' own images are the user's choice.
    if (places.images.contains(path))
        return ImageFault::None;
    return imageFault(path, medium);
}

} // namespace mounting
