#pragma once

// What the drive guard (SystemLocationGuard.h) tells the user of each line it leaves out of a
// run, and of what a run's drives lack or a game's own line adds.

#include <QString>

#include "mounting/ImageContent.h"
#include "mounting/LeftOutLine.h"
#include "mounting/RefusedPlaces.h"

namespace mounting {

// Why the line was left out, for a refused place it gives DOS itself or through the link `link`,
// which leads to `target`. The text names where the link leads: a link to a folder that holds the
// place (the home folder, which holds the display's key) is told as such.
QString placeLeftOutText(const QString &line, const QString &link, const QString &target,
                         const RefusedPlace &place, const UserPlaces &places);
// Why a folder dropped on the program or opened with it was not taken: it is, lies in or holds the
// refused place, or the link `link` in it leads to `target`. Empty for a folder of the system,
// which the warning about a boot drive tells, and for a walk the user stopped.
QString folderRefusedText(const QString &folder, const QString &link, const QString &target,
                          const RefusedPlace &place, const UserPlaces &places);
// A drive line left out for a link in its folder that leads out of the game's own places, where
// no sandbox holds the run.
QString linkOutsideGameText(const QString &line, const QString &link, const QString &location);
// A drive line left out because `path` is no disk image of its kind `medium` (imageFault), or
// its cue sheet names a track that is no track; with what the user can do.
QString notAnImageText(const QString &line, const QString &path, ImageFault fault,
                       const CueTrack &track, ImageMedium medium);
// An image chosen on a drive page (of drive `drive`, "A:") that the run leaves out for the same
// reasons.
QString chosenImageLeftOutText(const QString &drive, const QString &path, ImageFault fault,
                               const CueTrack &track, ImageMedium medium);
// A hard-disk image chosen on the page of drive `drive` that the run leaves out because this
// DOSBox refuses it (hardDiskRefusal); with what the user can do.
QString refusedHardDiskText(const QString &drive, const QString &path, HardDiskRefusal refusal);
// A game's own line, kept, that mounts no drive because this DOSBox refuses the hard-disk image
// `path` it names (hardDiskRefusal); with what the user can do.
QString ownHardDiskRefusedText(const QString &line, const QString &path, HardDiskRefusal refusal);
// A game's own line left out because it names the image `path`, of the kind `medium`, that the
// user did not choose for the game; with the drive page where it can be chosen.
QString notChosenText(const QString &line, const QString &path, ImageMedium medium,
                      bool besideChosen);
// The game's own line `line` that the run leaves out.
QString ownLineLeftOutText(const LeftOutLine &refused, const QString &line,
                           const QString &systemDrive, const UserPlaces &places);

// A drive's folder or disk image that is not there.
QString missingFolderText(const QString &drive, const QString &path);
QString missingImageText(const QString &drive, const QString &path);
// A game's own line kept in the run that names the folder or disk image `path`, which is not
// there: DOSBox mounts no drive for it.
QString ownLineGonePathText(const QString &line, const QString &path);
// A mount line of a drive the game does not set.
QString unsetDriveText(const QString &line, const QString &drive);

} // namespace mounting
