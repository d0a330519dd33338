#pragma once

// The drive routines of the drive pages and the add-game wizard: the drive-C candidates and mount
// point of a game folder, adding a disk image to a drive, a drive's image list and folder, the
// geometry defaults, and the lines of a test mount of one drive.

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

#include "mounting/DrivePageValues.h"

struct GameSlot;

namespace mounting {

struct MountState;
struct MountInputs;

// Drive C candidates: the names of the game folder in PrefsPathToGameFldr and of up to two folders
// above it, into PrefsMntpath and the entry's Mntpath. The walk stops where DOS could not change
// down into the folder below, and after a folder that is no game's own. A path that names no
// folder (now) changes nothing.
void recordPageDriveCCandidates(DrivePageValues &values, GameSlot &entry,
                                const QString &baseDriveCName, const QString &home = {});

// The mount point of the entry for its mount level: PrefsMntpnt1, PrefsMntpnt2 and PrefsMntpath
// as a run mounts them (PrefsMntNmbr the level that can be used). The entry is not changed; the
// caller copies the values into it.
void pageMountPoint(DrivePageValues &values, const GameSlot &entry, const QString &home = {});

// How an image line of drive `drive` addresses its drive (state.drtltr: a letter, or the BIOS
// drive number of an image without a file system) and its image type (state.drtType).
void pageImageDriveAddress(MountState &state, const DrivePageValues &values, const GameSlot &entry,
                           int drive);
// The file-system option of an image line of drive `drive`.
QString pageImageFsOption(const DrivePageValues &values, int drive);

// What the image dialog is asked: its title, the folder it opens in and the name patterns it
// offers (empty: every file). It returns the chosen file's full path, or the empty text.
struct OpenFileRequest
{
    QString title;
    QString startFolder;
    QStringList nameFilters;
};
using OpenFileDialog = std::function<QString(const OpenFileRequest &)>;
// The user interface installs the dialog; without one every request is answered as cancelled.
void setOpenFileDialog(OpenFileDialog dialog);

// Lets the user pick one disk image for drive `drive` and leaves it in the working values: its
// folder in PrefsMntPathname (home-relative where it can be), its name in
// state.PrefsMntFilename[0], the drive's image kind in PrefsImgMntType, and one more in
// state.PrefsImgMntCount. A file that does not fit the drive is refused with a message. True when
// an image was taken. `anyFile` drops the filter by drive kind.
bool chooseDiskImage(DrivePageValues &values, MountState &state, int drive, bool anyFile = false,
                     const QString &imagesFolder = {}, qint64 maxPathLength = 0,
                     const QString &home = {});

// Brings PrefsMntPathname of the drive into its stored form and stores it as the entry's image
// folder.
void storeImageFolder(DrivePageValues &values, GameSlot &entry, int drive,
                      const QString &home = {});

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

// The geometry defaults into the working texts: 2048 bytes per sector on the CD-ROM drives, 512
// elsewhere, 63 sectors, 16 heads, 142 cylinders.
void resetGeometryDefaults(MountState &state, int drive);
// Tidies the working geometry when the open-document dialog opens: numbers are written plainly,
// and the first missing value (0) brings the defaults, the value being stored for the standard
// profile too.
void tidyGeometryForOpenDocument(MountState &state, GameSlot &standard, int drive);

// The image folder of the drive in its stored form: "~/..." inside the home folder (whole path
// components), doubled "/" made single; any other path keeps its form.
void shortenImageFolderOfPage(DrivePageValues &values, int drive, const QString &home = {});

// The line of a test mount of drive `drive` of the entry in `in`: the IMGMOUNT line (or BOOT
// command) that a run would give that drive, built from the drive page's image folder, boot,
// file-system and geometry choices. Drive C built from a folder gives none.
void testImageMountLine(MountState &state, const DrivePageValues &values,
                        const mounting::MountInputs &in, int drive);

// The test mount of drive `drive` of the selected game: a fresh list with that drive's line.
// Problems are in the state.
void prepareDriveTestMount(MountState &state, DrivePageValues &values, int drive);

// The emulator arguments of a test run with the configuration file written for it.
QStringList testRunArguments(const QString &configurationFile);

} // namespace mounting
