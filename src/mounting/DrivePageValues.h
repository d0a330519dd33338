#pragma once

// Working values of the drive pages, the add-game wizard and the drive dialogs: a page copies an
// entry's values in, the drive routines work on them, and the page copies the result back into
// the entry. Nothing here is saved.

#include <array>

#include <QString>

namespace mounting {

struct DrivePageValues
{
    // Image slots of the drives (0 A:, 1 C:, 2 D:, 3 to 5 the CD-ROM drives).
    std::array<QString, 6> PrefsMntPathname; // image folder of each drive, stored form
    QString PrefsImgMntType; // "file", "cdr", "fldr" or empty
    // The last image file taken in this run, where the next image dialog starts.
    QString LastSelectedPath;

    // Drive C at the game's mount level.
    std::array<QString, 4> PrefsMntpath;
    QString PrefsMntpnt1;
    QString PrefsMntpnt2;
    qint64 PrefsMntNmbr = 0;
};

// The working values of the program.
DrivePageValues &working();

} // namespace mounting
