#pragma once

// What the RAM-disk dialog decides for one game slot: whether the RAM disk is mounted as a DOS
// drive, as which kind of drive and under which letter. The dialog edits a copy; OK keeps it.

#include <QMetaType>
#include <QString>
#include <QStringList>

struct GameSlot;

namespace windows {

enum RamDiskType : qint64 { RamDiskFloppy = 0, RamDiskHardDisk = 1, RamDiskCdrom = 2 };

struct RamDiskValue
{
    bool mount = false;
    qint64 type = RamDiskHardDisk;
    QString letter = QStringLiteral("R"); // one capital letter A to Z, without the colon
    bool operator==(const RamDiskValue &) const = default;
};

// The working value of `game` as the dialog shows it: a stored letter that is no single letter
// (empty, a number of older lists, several characters) is offered as "R", and an empty one with
// the hard-disk type, which is what a slot that never had one gets; a type outside 0 to 2 is
// offered as hard disk. Nothing is stored.
RamDiskValue storedRamDiskValue(const GameSlot &game);

// Keeps `value` in `slot` (values that are already stored are not written again).
void storeRamDiskValue(qint64 slot, const RamDiskValue &value);

// The letter the letter field holds after the user typed `typed` over `previous`: the letter
// just typed, in capitals, replaces the old one; text without a letter A to Z keeps `previous`
// unless it is empty (the user cleared the field).
QString typedLetter(const QString &previous, const QString &typed);

// The letters, in capitals, that `game`'s own drives, its Toolbox drive and DOSBox itself take
// (drive C: always: the game or the program being run is there).
QStringList lettersInUse(const GameSlot &game);

// Why `value` cannot be kept for `game`, for the user; empty when it can. A RAM disk that is not
// mounted needs no valid letter.
QString ramDiskProblem(const RamDiskValue &value, const GameSlot &game);

// The CD-ROM letters `game` uses, as "D:, F:"; empty when it has none.
QString cdLetterList(const GameSlot &game);

// The hint under the settings for `type`: a floppy warns of a drive A: already set, a CD-ROM
// names the CD-ROM drives in use. Empty for a type outside 0 to 2.
QString ramDiskHint(qint64 type, const GameSlot &game);

// The page of the dialog: 0 the settings while a RAM disk is found, 1 the notice that it is gone.
int ramDiskPage(bool ramDiskAvailable);

// Whether the mount switch and the two lists are shown: while a RAM disk is found, or while the
// slot still asks for one (so that the user can switch it off).
bool ramDiskControlsShown(bool ramDiskAvailable, bool storedMount);

// The dialog's title: for slot 0 (the standard profile and runs outside the games list) the
// general question, otherwise the one naming the game.
QString ramDiskTitle(qint64 slot, const QString &gameTitle);

} // namespace windows

Q_DECLARE_METATYPE(windows::RamDiskValue)
