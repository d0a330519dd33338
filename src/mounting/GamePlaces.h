#pragma once

// The game's places: what a game's own drive lines may give DOS, in every mode, made from the run's
// own drive commands and the images the user chose. The guard of a game's lines
// (SystemLocationGuard.h) and the run's places (emulator/RunPlaces.h) keep to the same rule.

#include <array>

#include <QString>
#include <QStringList>

#include "mounting/ImageContent.h"

struct GameSlot;

namespace mounting {

// The places a game's own drive lines may give DOS, in every mode: the folders that the run's own
// drive commands mount (the folders the drive pages name, the Toolbox, the RAM disk) and anything
// inside them; and the disk images the user chose for the game on its drive pages, each itself
// only. A file that lies beside a chosen image is none of the game's, whatever it holds.
struct GamePlaces
{
    QStringList folders;
    QStringList images;
};
// The places of the drive commands `driveLines` and of the images `chosen` (chosenImages()).
GamePlaces gamePlaces(const QStringList &driveLines, const QStringList &chosen = {},
                      const QString &home = {});

// The images the user chose for `game` on its drive pages, as full paths: those ticked in the
// floppy and CD-ROM pages' image lists, the hard disks' own images, and for a drive of a folder of
// images (kind "fldr") those `folderImages` found in it. Only of the drives set to disk images.
QStringList chosenImages(const GameSlot &game, const std::array<QStringList, 6> &folderImages,
                         const QString &home = {});

// Whether `path` (absolute and normalised) is or lies in one of the folders of `places`, whole
// components compared; an `image` also when it is one of their images.
bool insideGamePlaces(const QString &path, const GamePlaces &places, bool image);

// Whether `path` lies in the very folder of one of the chosen images of `places`.
bool besideChosenImage(const QString &path, const GamePlaces &places);

} // namespace mounting
