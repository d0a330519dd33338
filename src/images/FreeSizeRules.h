#pragma once

// What the free-size dialog edits for drive A:, C: or D: of a game: whether the drive is mounted
// with "-freesize" and the amount (kB for A:, MB for C: and D:). The amount is taken only as a
// whole number DOSBox can hold; an empty one gets the drive's default, as at start-up.

#include <QString>

#include "images/DriveSizeRules.h"

struct GameSlot;

namespace images {

struct FreeSizeValues
{
    bool use = false;
    QString amount;

    bool operator==(const FreeSizeValues &) const = default;
};

// 1440 for A:; for C: and D: 105 with the versions before 0.73 (65, 70, 71, 72), else 250.
QString defaultFreeSize(int drive, qint64 vv);
// Versions 65 and 70 know no free size: the dialog's fields are disabled.
bool freeSizeOffered(qint64 vv);
// A whole number from 0 to 65535.
bool freeSizeAcceptable(const QString &amount);

FreeSizeValues storedFreeSize(const GameSlot &game, int drive);
// Stores the switch and an acceptable amount, then gives every empty amount its default.
void storeFreeSize(GameSlot &game, int drive, const FreeSizeValues &values, qint64 vv);

// The folder the drive mounts, shown in the dialog's one row: A:'s and D:'s own folder, C:'s
// folder or the game's folder; empty when the drive mounts none.
QString freeSizeFolder(const GameSlot &game, int drive);

} // namespace images
