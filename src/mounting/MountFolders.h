#pragma once

// Routines of the mount module around image folders and stored drive paths.

#include <vector>

#include <QString>

struct GameSlot;

namespace mounting {

struct MountState;

// The images in the current game's image folders into state.MntImagesFloppyName and
// state.MntImagesCdName.
void findFolderImages(MountState &state, const GameSlot &game, const QString &home = {});

// After a games list of the previous format is read: every drive of the games 0 to
// `numberOfGames` whose image kind is "fldr" gets the images now found in its folder as its image
// list (what is not found again is cleared) and becomes of the kind "file", its count the number
// of images stored. A folder that is missing for now keeps the drive as it is, so that its images
// are found when the folder is back.
void turnImageFoldersIntoLists(std::vector<GameSlot> &games, qint64 numberOfGames,
                               const QString &home = {});
void turnImageFoldersIntoLists();

// After a games list is read: a game folder that is only "/" becomes the game's drive-C folder.
void repairRootGameFolder(GameSlot &game);
// Whether the game folder of `game` is only "/".
bool hasRootGameFolder(const GameSlot &game);

// Sets App.BaseDrivecName from the base drive C folder when that folder exists; an empty or
// missing folder leaves the name as it was.
void takeBaseDriveCNameIfPresent();

} // namespace mounting
