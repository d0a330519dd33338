#pragma once

// Finding the disk images in a folder. An image is recognised by its name's ending, in any letter
// case (Linux file systems tell ".ISO" from ".iso"); folders are never images, whatever their name.

#include <array>
#include <optional>

#include <QString>
#include <QStringList>

#include "mounting/ImageContent.h"

struct GameSlot;

namespace mounting {

// Most images one drive takes.
inline constexpr int kImagesPerDrive = 6;
// A floppy image is at most 2880 KB (an extra-density disk); larger files are hard disks.
inline constexpr qint64 kMaxFloppyImageBytes = 2949120;

// The image files in `folder` for drive `drive` (0 the floppy drive, 3 to 5 the CD-ROM drives; the
// hard disks take one chosen image, never a folder's), at most six, by name. A floppy drive takes
// only the files that hold a floppy (imageFault). Names starting with
// "." are skipped. A CD image described by a cue sheet in the folder is mounted through the cue
// sheet, so the files the sheet names are not listed again. A CD drive takes only the files that
// hold a CD (or are a cue sheet): a floppy image named ".img" is none, and goes to `noCd` instead.
// A sheet's files are found as the emulator finds them (`trackNames`, cueTrackNamesOr).
QStringList imageFilesInFolder(const QString &folder, int drive, QStringList *noCd = nullptr,
                               const std::optional<core::CueTrackNames> &trackNames = std::nullopt);
// The same without the limit of six: what a drive page lists for the user to tick.
QStringList allImageFilesInFolder(const QString &folder, int drive, QStringList *noCd = nullptr,
                                  const std::optional<core::CueTrackNames> &trackNames
                                  = std::nullopt);

// The files of `folder` named as images for drive `drive` (as allImageFilesInFolder takes them)
// that it leaves out since their names are not UTF-8, as the user is shown them
// (platform::shownNotUtf8Name). Nothing read from such a name names the file again, so no run
// mounts one; the drive page tells them.
QStringList imageNamesNotListed(const QString &folder, int drive);

// The images of every drive of the game whose image kind is "fldr" (a folder of images), found
// now; the other drives get empty lists. `home` is the folder "~/" stands for; `noCd` gets, for
// each CD drive, the files of its folder named as CD images that hold none.
std::array<QStringList, 6> findFolderImages(const GameSlot &game, const QString &home = {},
                                            std::array<QStringList, 6> *noCd = nullptr,
                                            const std::optional<core::CueTrackNames> &trackNames
                                            = std::nullopt);

} // namespace mounting
