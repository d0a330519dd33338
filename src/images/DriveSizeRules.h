#pragma once

// What the -size dialog edits: per drive of a game, a switch and four numbers, in one of two sets.
// For a folder DOSBox 0.74-3 reads them as bytes per sector, sectors per cluster, total clusters
// and free clusters; for a disk image as bytes per sector, sectors, heads and cylinders. The dialog
// keeps them as texts, the way the games list stores them, and takes them only as whole numbers
// DOSBox can hold.

#include <array>

#include <QString>

struct GameSlot;

namespace images {

enum class SizeSet { Folder, Image };

struct DriveSizeValues
{
    bool use = false;
    std::array<QString, 4> fields; // in the order of the -size option

    bool operator==(const DriveSizeValues &) const = default;
};

struct FieldRange
{
    qint64 low = 0;
    qint64 high = 0;
};

// The set a drive's size applies to: the image set while it mounts an image, else the folder set.
SizeSet sizeSetOfDrive(const GameSlot &game, int drive);

DriveSizeValues storedSizeValues(const GameSlot &game, int drive, SizeSet set);
// Stores the switch, and the four numbers when they are acceptable (an invalid text typed while the
// switch is off does not replace the stored one).
void storeSizeValues(GameSlot &game, int drive, SizeSet set, const DriveSizeValues &values);

// The reset: DOSBox's own geometry of the drive's kind of folder (so the switch changes nothing
// until a value is changed), or for an image the usual hard-disk geometry; the switch stays.
DriveSizeValues resetSizeValues(int drive, SizeSet set, const DriveSizeValues &current);

std::array<FieldRange, 4> sizeFieldRanges(SizeSet set);
// The first field that is no whole number in its range (or, in the folder set, frees more clusters
// than there are), or -1.
int invalidSizeField(const DriveSizeValues &values, SizeSet set);
// OK takes the values: the switch off, or four acceptable numbers.
bool sizeValuesAcceptable(const DriveSizeValues &values, SizeSet set);

// The drive's name in the dialog: "Floppy Drive A:", "Disk Drive C:", "Disk Drive D:", "CD-ROM".
QString sizeDriveName(int drive);
// The four field captions and the help text of the set.
std::array<QString, 4> sizeFieldCaptions(SizeSet set);
QString sizeHelpText(SizeSet set);

} // namespace images
