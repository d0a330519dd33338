#pragma once

// Routines of the mount module around image folders, dropped folders and stored drive paths.

#include <vector>

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"

struct GameSlot;

namespace mounting {

struct DrivePageValues;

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

// Looks at the top level of a dropped folder for DOS programs (.exe, .com, .bat in any letter
// case, files only): when there is one, the open-document dialog must be shown
// (ShowMntFldrAskWndw), and the drop counts as cancelled until the dialog confirms a choice.
void checkDroppedFolderForPrograms(MountState &state, const QString &folder);

// The command that follows the mount of a dropped item: "dir /p" to list the directory
// (MntRunApp 1), or the chosen program (MntRunApp 2) as a batch line (one line, "%" doubled). For
// the Vadi build it is a line of the mount-line list, for every other emulator one more "-c"
// command in `arguments`.
void addDroppedItemCommand(MountState &state, QStringList &arguments, const QString &programName,
                           const EmulatorFacts &emulator);

// After a games list is read: a game folder that is only "/" becomes the game's drive-C folder.
void repairRootGameFolders(std::vector<GameSlot> &games, qint64 numberOfGames);

// Sets App.BaseDrivecName from the base drive C folder when that folder exists; an empty or
// missing folder leaves the name as it was.
void takeBaseDriveCNameIfPresent();

// The image folder chosen for drive `drive` in its home-relative form, kept in the working value
// and, when it was shortened, in the game's image folder.
void shortenImageFolderOfGame(DrivePageValues &values, GameSlot &game, int drive,
                              const QString &home = {});

} // namespace mounting
