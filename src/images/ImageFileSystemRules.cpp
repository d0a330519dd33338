/*
 * Translates between a game's stored image-drive settings and the rows the dialog shows. Values
 * are reduced to row 0 or 1 both when read and when stored, and drives from 3 up count as CD-ROM
 * drives without a number.
 */
#include "images/ImageFileSystemRules.h"

#include "core/GameSlot.h"
#include "mounting/DriveTexts.h"

namespace images {

namespace {

qint64 row(qint64 value)
{
    return value == 1 ? 1 : 0;
}

std::size_t at(int drive)
{
    return std::size_t(qBound(0, drive, int(GameSlot::kDrives) - 1));
}

} // namespace

bool isCdDrive(int drive)
{
    return drive >= 3;
}

QStringList fileSystemRows(int drive)
{
    return {isCdDrive(drive) ? QStringLiteral("ISO") : QStringLiteral("FAT"),
            mounting::NoneFsText()};
}

QStringList driveNumberRows(int drive)
{
    if (isCdDrive(drive))
        return {};
    return drive == 0 ? QStringList {QStringLiteral("0"), QStringLiteral("1")}
                      : QStringList {QStringLiteral("2"), QStringLiteral("3")};
}

bool driveNumberShown(int drive, qint64 fileSystem)
{
    return !isCdDrive(drive) && fileSystem == 1;
}

FileSystemChoice storedFileSystem(const GameSlot &game, int drive)
{
    // Drives E: and F: read the entry of D:, the last there is.
    const std::size_t numbers = qMin<std::size_t>(at(drive), GameSlot::kImgDrvNumbers - 1);
    return {row(game.ImgFSys[at(drive)]), row(game.ImgDrvNmbr[numbers])};
}

void storeFileSystem(GameSlot &game, int drive, const FileSystemChoice &choice)
{
    game.ImgFSys[at(drive)] = row(choice.fileSystem);
    // The check also protects the index: at() clamps to the number of drives, while the
    // drive-number array ends with D:, so drive 3 would write past its end.
    if (!isCdDrive(drive))
        game.ImgDrvNmbr[at(drive)] = row(choice.driveNumberRow);
}

} // namespace images
