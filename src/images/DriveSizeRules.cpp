/*
 * Converts the four size numbers and their switch between a game's stored per-drive arrays and the
 * texts a dialog edits, and judges whether those texts can be used. The functions keep no state:
 * the set passed in picks the arrays, limits and captions, so one edit has to use the same set
 * from reading to storing. Both storing and acceptance rest on invalidSizeField, which takes its
 * limits from sizeFieldRanges. Position 0 to 3 means the same field in values, ranges and
 * captions.
 */
#include "images/DriveSizeRules.h"

#include "core/GameSlot.h"
#include "images/ImageTexts.h"
#include "mounting/DriveTexts.h"
#include "mounting/MountPaths.h"

namespace images {

namespace {

// Clamps instead of failing: -1 gives the first drive and a number past the end gives the last, so
// a wrong drive number reads or writes an end drive's entry.
std::size_t at(int drive)
{
    return std::size_t(qBound(0, drive, int(GameSlot::kDrives) - 1));
}

mounting::FolderKind folderKind(int drive)
{
    return drive == 0 ? mounting::FolderKind::Floppy
        : drive <= 2  ? mounting::FolderKind::HardDisk
                      : mounting::FolderKind::CdRom;
}

qint64 wholeNumber(const QString &text, bool *ok)
{
    const QString t = text.trimmed();
    bool digits = !t.isEmpty();
    // QChar::isDigit also accepts digits of other scripts, hence the ASCII limit. Signs, points
    // and inner spaces fail too, while "007" passes as 7.
    for (const QChar c : t)
        digits = digits && c.isDigit() && c.unicode() < 128;
    // Nine digits, at most 999999999, cannot overflow; longer text is refused even if it is only
    // leading zeros.
    const qint64 n = digits && t.size() <= 9 ? t.toLongLong() : -1;
    *ok = digits && t.size() <= 9;
    return n;
}

} // namespace

SizeSet sizeSetOfDrive(const GameSlot &game, int drive)
{
    return game.DrivesMntType[at(drive)] == 2 ? SizeSet::Image : SizeSet::Folder;
}

DriveSizeValues storedSizeValues(const GameSlot &game, int drive, SizeSet set)
{
    const std::size_t d = at(drive);
    if (set == SizeSet::Image)
        return {game.UseSizeParamsimg[d],
                {game.ImgBps[d].toString(), game.ImgSectors[d].toString(),
                 game.ImgHeads[d].toString(), game.ImgCylinders[d].toString()}};
    return {game.UseSizeParamsFldr[d],
            {game.FldrBps[d].toString(), game.FldrSectors[d].toString(),
             game.FldrHeads[d].toString(), game.FldrCylinders[d].toString()}};
}

void storeSizeValues(GameSlot &game, int drive, SizeSet set, const DriveSizeValues &values)
{
    const std::size_t d = at(drive);
    // Checked whatever the switch says. The numbers go in together or not at all: one bad field
    // keeps all four stored texts, though the switch is still written.
    const bool numbers = invalidSizeField(values, set) < 0;
    if (set == SizeSet::Image) {
        game.UseSizeParamsimg[d] = values.use;
        if (numbers) {
            game.ImgBps[d] = values.fields[0].trimmed();
            game.ImgSectors[d] = values.fields[1].trimmed();
            game.ImgHeads[d] = values.fields[2].trimmed();
            game.ImgCylinders[d] = values.fields[3].trimmed();
        }
        return;
    }
    game.UseSizeParamsFldr[d] = values.use;
    if (numbers) {
        game.FldrBps[d] = values.fields[0].trimmed();
        game.FldrSectors[d] = values.fields[1].trimmed();
        game.FldrHeads[d] = values.fields[2].trimmed();
        game.FldrCylinders[d] = values.fields[3].trimmed();
    }
}

DriveSizeValues resetSizeValues(int drive, SizeSet set, const DriveSizeValues &current)
{
    DriveSizeValues values;
    values.use = current.use;
    if (set == SizeSet::Image) {
        // With 512 bytes this makes 512 × 63 × 16 × 142 = 73285632 bytes; drives above 2 get
        // 2048-byte sectors.
        values.fields = {drive <= 2 ? QStringLiteral("512") : QStringLiteral("2048"),
                         QStringLiteral("63"), QStringLiteral("16"), QStringLiteral("142")};
        return values;
    }
    const mounting::FolderSize own = mounting::folderSizeDefaults(folderKind(drive));
    values.fields = {QString::number(own.bytesPerSector), QString::number(own.sectorsPerCluster),
                     QString::number(own.totalClusters), QString::number(own.freeClusters)};
    return values;
}

std::array<FieldRange, 4> sizeFieldRanges(SizeSet set)
{
    if (set == SizeSet::Image)
        return {{{1, 65535}, {1, 63}, {1, 255}, {1, 65535}}};
    // Only the free clusters may be 0, which describes a full drive.
    return {{{1, 65535}, {1, 255}, {1, 65535}, {0, 65535}}};
}

int invalidSizeField(const DriveSizeValues &values, SizeSet set)
{
    const std::array<FieldRange, 4> ranges = sizeFieldRanges(set);
    std::array<qint64, 4> n {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        n[std::size_t(i)] = wholeNumber(values.fields[std::size_t(i)], &ok);
        if (!ok || n[std::size_t(i)] < ranges[std::size_t(i)].low
            || n[std::size_t(i)] > ranges[std::size_t(i)].high)
            return i;
    }
    // Needs both numbers parsed, so it follows the loop. With 1000 clusters in total, 1000 free
    // passes and 1001 reports field 3.
    if (set == SizeSet::Folder && n[3] > n[2])
        return 3;
    return -1;
}

bool sizeValuesAcceptable(const DriveSizeValues &values, SizeSet set)
{
    return !values.use || invalidSizeField(values, set) < 0;
}

QString sizeDriveName(int drive)
{
    switch (drive) {
    case 0:
        return mounting::DriveAtext();
    case 1:
        return mounting::DriveCtext();
    case 2:
        return mounting::DriveDtext();
    default:
        return QStringLiteral("CD-ROM");
    }
}

std::array<QString, 4> sizeFieldCaptions(SizeSet set)
{
    if (set == SizeSet::Image)
        return {sizeBytesPerSectorText(), MntSectorsText(), MntHeadsText(), MntCylinderText()};
    return {sizeBytesPerSectorText(), sizeSectorsPerClusterText(), sizeTotalClustersText(),
            sizeFreeClustersText()};
}

QString sizeHelpText(SizeSet set)
{
    if (set == SizeSet::Image)
        return sizeImageHelpText();
    return QStringList {mounting::SetSizeSubtext1(), mounting::SetsizeSubtext2(),
                        mounting::SetsizeSubtext3(), mounting::SetsizeSubtext4(),
                        mounting::SetsizeSubtext5()}
        .join(u'\n');
}

} // namespace images
