#pragma once

// The game's places: what a game's own drive lines may give DOS, in every mode, made from the run's
// own drive commands. The guard of a game's lines (SystemLocationGuard.h) and the run's places
// (emulator/RunPlaces.h) keep to the same rule.

#include <QString>
#include <QStringList>

#include "mounting/ImageContent.h"

namespace mounting {

// The places a game's own drive lines may give DOS, in every mode: the folders that the run's own
// drive commands `driveLines` mount (the folders the drive pages name, the Toolbox, the RAM disk),
// anything inside them; and the folder of each disk image they mount, for further images only, so
// that a second floppy or the BIN file of a cue sheet beside it can be mounted too. Where that
// folder is itself refused (the home folder, /media, ...) only the image.
struct GamePlaces
{
    QStringList folders;
    QStringList imageFolders;
    QStringList images; // the images themselves, in the folders of `imageFolders`
};
GamePlaces gamePlaces(const QStringList &driveLines, const QString &home = {});

// Whether `path` (absolute and normalised) is or lies in one of the folders of `places`, whole
// components compared; an `image` also directly in one of their image folders, not below it.
// Beside an image only a file that is an image itself may be given to DOS: see besideImageFault.
bool insideGamePlaces(const QString &path, const GamePlaces &places, bool image);

// Why `path`, which lies beside an image of `places` and on none of their drives, may not be given
// to DOS as a disk image of `medium` (ImageContent.h); None when it may, or when it is one of the
// images the drive pages mount. `neighbour` gets the image it lies beside.
ImageFault besideImageFault(const QString &path, const GamePlaces &places, ImageMedium medium,
                            QString *neighbour = nullptr);

} // namespace mounting
