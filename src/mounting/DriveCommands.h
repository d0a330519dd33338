#pragma once

// The drive routines of the drive pages and the add-game wizard: the mount point of a game folder,
// adding a disk image to a drive, and a drive's image list and folder.

#include <QList>
#include <QString>
#include <QStringList>

#include "mounting/DrivePageValues.h"

struct GameSlot;

namespace mounting {

struct MountState;

// The mount point of the entry for its mount level: PrefsMntpnt1, PrefsMntpnt2 and PrefsMntpath
// as a run mounts them (PrefsMntNmbr the level that can be used). The entry is not changed; the
// caller copies the values into it.
void pageMountPoint(DrivePageValues &values, const GameSlot &entry, const QString &home = {});

// What the user is asked for one disk image of drive `drive`: the file dialog's title, the folder
// it opens in (the folder of the image chosen last, else the images folder, else the documents
// folder) and the name patterns it offers (empty: every file; `anyFile` drops the filter by drive
// kind).
struct OpenFileRequest
{
    QString title;
    QString startFolder;
    QStringList nameFilters;
};
OpenFileRequest diskImageRequest(const DrivePageValues &values, int drive, bool anyFile = false,
                                 const QString &imagesFolder = {}, const QString &home = {});

// Takes the disk image the user chose for drive `drive` (its full path; the empty text for a
// cancel) into the working values: its folder in PrefsMntPathname (home-relative where it can be),
// its name in state.PrefsMntFilename[0], the drive's image kind in PrefsImgMntType, and one more
// in state.PrefsImgMntCount. A file that does not fit the drive is refused with a message. True
// when an image was taken.
bool takeChosenDiskImage(DrivePageValues &values, MountState &state, int drive,
                         const QString &chosen, qint64 maxPathLength = 0, const QString &home = {});
// The same for an image whose path the user typed ("~/" stands for the home folder): a path to
// no file, or to a file of another kind than the drive takes, is refused with a message too.
bool takeTypedDiskImage(DrivePageValues &values, MountState &state, int drive, const QString &typed,
                        qint64 maxPathLength = 0, const QString &home = {});

// One row of the image list of a drive page: a file in the drive's image folder, ticked when it is
// to be mounted.
struct ImageRow
{
    bool ticked = false;
    QString name;
};

// Makes the drive an image drive of the entry with the images ticked in the list (at most six, in
// list order); the image count is the number of images stored.
void storeTickedImages(const DrivePageValues &values, GameSlot &entry, int drive,
                       const QList<ImageRow> &rows);

// The image folder of the drive in its stored form: "~/..." inside the home folder (whole path
// components), doubled "/" made single; any other path keeps its form.
void shortenImageFolderOfPage(DrivePageValues &values, int drive, const QString &home = {});

} // namespace mounting
