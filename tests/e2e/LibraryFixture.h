#pragma once

// A small library of DOS "games" as a user keeps them: folders in the home folder, floppy,
// hard-disk and CD images, the Toolbox copy, and a games list and preferences written by the
// program's own writers. Every game is a batch program (or a boot sector) that leaves a marker of
// what it found: the folder it started in, the drives DOSBox mounted, its parameters, the settings
// it was given.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include "common/DiskImages.h"
#include "common/TestFiles.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/GameSlot.h"
#include "core/NumericVersion.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"

namespace mvtest {

// How a game of the library is started, and how its run ends.
enum class LibraryRoad {
    Listed, // a listed game, started as a double click starts it; it quits by itself
    Booted, // a listed game that boots a disk image; it never returns, the test ends it
    PlainDosbox, // DOSBox without a game, from the DOSBox menu; the test ends it
    NonListed, // a program chosen in the run window; it quits by itself
    NotStarted, // a listed game the program must refuse to start, with a message
};

struct LibraryGame
{
    QString title;
    LibraryRoad road = LibraryRoad::Listed;
    qint64 slot = 0; // the game's slot once the list has been read (listed games)
    // The file the guest writes, on the host, and what it must hold; each entry a line or a part
    // of one, compared without regard to letter case.
    QString marker;
    QStringList markerHas;
    QStringList markerLacks;
    QStringList markerMatches; // regular expressions

    // Booted games: the marker is the second sector of this image.
    QString bootImage;
    // Messages the user is to be told when the run is prepared (parts of the text).
    QStringList messages;
};

namespace library {

inline QByteArray readFile(const QString &path)
{
    return fileBytes(path);
}

// The file DOS wrote, whatever letter case DOSBox gave its name.
inline QString readDosFile(const QString &path)
{
    const QFileInfo info(path);
    return mvtest::readDosFile(info.path(), info.fileName());
}

// The text a booted game leaves in the second sector of its disk.
inline constexpr char BootMarker[] = "MORVALINTH-BOOTED";

// Boot code for address 0x7C00 + `offset`: writes its marker to the second sector (cylinder 0,
// head 0, sector 2) of BIOS drive `biosDrive`, reads that sector back, so that DOSBox's image
// file sees a seek and puts the written sector out, and halts.
inline QByteArray bootCode(quint16 offset, quint8 biosDrive)
{
    const quint16 markerAt = quint16(0x7C00 + offset + 0x2C);
    QByteArray code;
    const auto bytes = [&code](std::initializer_list<int> list) {
        for (const int b : list)
            code.append(char(b));
    };
    bytes({0xFA, 0x31, 0xC0, 0x8E, 0xD8, 0x8E, 0xC0, 0x8E, 0xD0, 0xBC, 0x00, 0x7C, 0xFB});
    bytes({0xB8, 0x01, 0x03, 0xBB, markerAt & 0xFF, markerAt >> 8, 0xB9, 0x02, 0x00, 0xBA,
           biosDrive, 0x00, 0xCD, 0x13});
    bytes(
        {0xB8, 0x01, 0x02, 0xBB, 0x00, 0x80, 0xB9, 0x02, 0x00, 0xBA, biosDrive, 0x00, 0xCD, 0x13});
    bytes({0xF4, 0xEB, 0xFD});
    Q_ASSERT(code.size() == 0x2C);
    code.append(BootMarker);
    code.append('\0');
    return code;
}

// A floppy image that boots into the code above.
inline bool makeBootFloppy(const QString &path)
{
    if (!makeFat12Floppy(path, {{"README.TXT", "boot disk\r\n"}}))
        return false;
    QByteArray image = readFile(path);
    const QByteArray code = bootCode(0x3E, 0x00);
    image.replace(0x3E, code.size(), code);
    return writeFile(path, image);
}

// A hard-disk image of 10 cylinders, 16 heads and 63 sectors whose master boot record is the code
// above; its one partition is there for the tools that look for one.
inline bool makeBootHardDisk(const QString &path)
{
    QByteArray image(10 * 16 * 63 * 512, '\0');
    const QByteArray code = bootCode(0, 0x80);
    image.replace(0, code.size(), code);
    const int entry = 0x1BE;
    image[entry] = char(0x80);
    image[entry + 1] = 1; // head 1, sector 1, cylinder 0
    image[entry + 2] = 1;
    image[entry + 3] = 0;
    image[entry + 4] = 0x06;
    image[entry + 5] = 15;
    image[entry + 6] = char(63 | (9 >> 8 << 6));
    image[entry + 7] = 9;
    qToLittleEndian(quint32(63), image.data() + entry + 8);
    qToLittleEndian(quint32(10 * 16 * 63 - 63), image.data() + entry + 12);
    image[510] = char(0x55);
    image[511] = char(0xAA);
    return writeFile(path, image);
}

// A game program that leaves its marker in the folder it starts in: its parameters, the folder
// (as DOS names it), the drives DOSBox mounted, then `extra` batch lines.
inline QByteArray gameProgram(const QByteArray &extra = {})
{
    return "@echo off\r\n"
           "echo RAN %1 %2 %3 %4> MARKER.TXT\r\n"
           "cd>> MARKER.TXT\r\n"
           "mount>> MARKER.TXT\r\n"
        + extra;
}

} // namespace library

// A fresh App as on the program's first start with the real DOSBox 0.74 found: data folders made,
// game slots sized, the standard profile at its standard settings. False where the folders or
// slots cannot be made.
inline bool startFreshWithDosbox074()
{
    resetAppForTesting();
    if (!core::prepareDataFolders() || !data::sizeGameSlots())
        return false;
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.dosboxversion[1] = QStringLiteral("74");
    App.DosbVersionLatest = 74;
    core::updateNumericVersion();
    data::applyStandardSettings(0);
    return true;
}

// The first game of the user's list, at its standard settings: named `title`, its profile
// `shortName`, booting no image, the keyboard at the first layout. Its slot, -1 where the list
// cannot grow to hold it.
inline qint64 addUserGame(const QString &title, const QString &shortName)
{
    const qint64 slot = core::kFirstUserGameSlot;
    App.NumberOfGames = slot;
    if (!data::growForNumberOfGames())
        return -1;
    data::applyStandardSettings(slot);
    GameSlot &g = slotAt(slot);
    g.GameTitle = title;
    g.ProfilShortname = shortName;
    g.KbdLayoutlistindex = 0;
    g.ImgBoot = QStringLiteral("n");
    return slot;
}

// The same game (its profile named as it is), its folder `folder` drive C, which it starts
// GAME.BAT of (`gameFolder` the name the game keeps for it).
inline qint64 addFolderGame(const QString &title, const QString &folder, const QString &gameFolder)
{
    const qint64 slot = addUserGame(title, title);
    if (slot < 0)
        return -1;
    GameSlot &g = slotAt(slot);
    g.Drivepathes[1] = folder;
    g.PathToGameFldr = folder;
    g.DrivesMntType[1] = 1;
    g.Mntnumber = 0;
    g.MntMinPath = folder;
    g.Mntpnt1 = folder;
    g.Gamefolder = gameFolder;
    g.GameExefile = QStringLiteral("GAME.BAT");
    return slot;
}

} // namespace mvtest
