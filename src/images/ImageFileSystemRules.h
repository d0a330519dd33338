#pragma once

// What the file-system dialog edits for one image drive of a game: with a file system (FAT, or ISO
// on a CD-ROM drive) or none, and for a floppy or hard disk without one the BIOS drive number it is
// mounted as (row 0 or 1: 0 and 1 on the floppy drive, 2 and 3 on the hard disks).

#include <QStringList>

struct GameSlot;

namespace images {

struct FileSystemChoice
{
    qint64 fileSystem = 0; // 0 with, 1 none
    qint64 driveNumberRow = 0;

    bool operator==(const FileSystemChoice &) const = default;
};

bool isCdDrive(int drive);
QStringList fileSystemRows(int drive);
// Empty on a CD-ROM drive, which is never mounted by number.
QStringList driveNumberRows(int drive);
// The drive-number controls show while "None" is chosen on a floppy or hard disk.
bool driveNumberShown(int drive, qint64 fileSystem);

// The stored choice; a value no row stands for shows as row 0.
FileSystemChoice storedFileSystem(const GameSlot &game, int drive);
// Stores the file system, and on drives 0 to 2 the drive-number row.
void storeFileSystem(GameSlot &game, int drive, const FileSystemChoice &choice);

} // namespace images
