/*
 * Scans the image folders of a game's drives, either into the mount state for one build or into
 * the games' own stored lists, and settles drive C paths. The first leaves the game untouched; the
 * second rewrites the slots it is given. Only the first passes the state's cue track names to the
 * scan.
 */
#include "mounting/MountFolders.h"

#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/GameSlot.h"
#include "core/StartupProgress.h"
#include "mounting/ImageScan.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"

namespace mounting {

void findFolderImages(MountState &state, const GameSlot &game, const QString &home)
{
    const std::array<QStringList, 6> found
        = findFolderImages(game, home, nullptr, state.cueTrackNames);
    // Drives 3 to 5 land in CD entries 0 to 2; drives 1 and 2 take no images from a folder.
    state.MntImagesFloppyName = found[0];
    for (std::size_t c = 0; c < 3; ++c)
        state.MntImagesCdName[c] = found[c + 3];
}

void turnImageFoldersIntoLists(std::vector<GameSlot> &games, qint64 numberOfGames,
                               const QString &home)
{
    // The count is itself the last index: 10 slots and a count of 12 give 9, and an empty list
    // gives -1, so no pass.
    const qint64 last = qMin(numberOfGames, static_cast<qint64>(games.size()) - 1);
    for (qint64 s = 0; s <= last; ++s) {
        GameSlot &game = games[static_cast<std::size_t>(s)];
        for (int drive = 0; drive < 6; ++drive) {
            const auto d = static_cast<std::size_t>(drive);
            if (!mounting::sameText(game.ImgMntType[d], "fldr"))
                continue;
            const QString folder = mounting::fullHostPath(game.ImgMntPathname[d].toString(), home);
            // An empty path goes on: the scan then finds nothing, and the drive ends as "file"
            // with count 0.
            if (!folder.isEmpty() && !QFileInfo(folder).isDir())
                continue;
            const QStringList names = imageFilesInFolder(folder, drive);
            if (drive == 0) {
                // Cleared first, so a shorter result leaves no old names behind; the scan's limit
                // of six bounds the index.
                game.ImgMntFloppy = {};
                for (qsizetype i = 0; i < names.size(); ++i)
                    game.ImgMntFloppy[static_cast<std::size_t>(i)] = names[i];
            } else if (drive >= 3) {
                game.ImgMntCD[d - 3] = {};
                for (qsizetype i = 0; i < names.size(); ++i)
                    game.ImgMntCD[d - 3][static_cast<std::size_t>(i)] = names[i];
            }
            // Hard-disk drives get here too, with no names. The new kind makes a second call skip
            // the drive.
            game.ImgMntType[d] = QStringLiteral("file");
            game.ImgMntCount[d] = names.size();
        }
    }
}

void turnImageFoldersIntoLists()
{
    turnImageFoldersIntoLists(App.Games, App.NumberOfGames);
}

bool hasRootGameFolder(const GameSlot &game)
{
    return game.PathToGameFldr.bytes() == "/";
}

void repairRootGameFolder(GameSlot &game)
{
    if (hasRootGameFolder(game))
        game.PathToGameFldr = game.Drivepathes[1];
}

void takeBaseDriveCNameIfPresent()
{
    core::advanceStartupProgress(core::StartupStep::BaseDriveCName);
    if (App.Games.empty() || App.Games[0].Drivepathes[1].isEmpty())
        return;
    // Only a folder can be the base drive C; a plain file in its place names nothing.
    const QString path = mounting::fullHostPath(App.Games[0].Drivepathes[1].toString());
    if (!path.isEmpty() && QFileInfo(path).isDir())
        App.BaseDrivecName = QFileInfo(path).fileName();
}

} // namespace mounting
