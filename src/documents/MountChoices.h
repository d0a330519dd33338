#pragma once

// What the mount dialog of an opened folder or disk image chooses, and its rules, without a window:
// the typed value handed back on OK, the machine tiles by emulator version, the geometry fields,
// the boot and drive-C rules and the pictures of the folder rows.

#include <array>
#include <optional>

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace documents {

// After mounting: 0 mount only, 1 list the directory, 2 run a program of the folder.
enum MountMode { MountOnly = 0, ListDirectory = 1, RunProgram = 2 };

struct ImageGeometry
{
    bool use = false;
    QString bytesPerSector = QStringLiteral("512");
    QString sectors = QStringLiteral("63");
    QString heads = QStringLiteral("16");
    QString cylinders = QStringLiteral("142");
    bool operator==(const ImageGeometry &) const = default;
};

// What the dialog is opened on.
struct MountRequest
{
    QString path; // the folder or the image file
    bool image = false;
    int kind = 0; // images: 0 floppy, 1 hard disk, 2 CD-ROM
    bool windows = false; // a folder run as a Windows 3.x installation
    QStringList programs; // the folder's DOS programs, by name
};

struct MountChoice
{
    int mode = MountOnly;
    QString program; // mode 2: a program of the folder
    QString machine; // lower case, as the tiles name it
    int kind = 0;
    bool boot = false;
    ImageGeometry geometry;
    bool includeDriveC = false;
    bool toolbox = false;
    bool operator==(const MountChoice &) const = default;
};

// The value the dialog opens with: the stored machine (a machine the emulator lacks becomes the
// one it has), the Toolbox and base-drive-C choices as stored, the geometry at the defaults of the
// kind, no boot, mode 0, and the folder's first program as the one mode 2 would start.
MountChoice initialMountChoice(const MountRequest &request, const QString &storedMachine,
                               bool storedIncludeDriveC, bool storedToolbox, qint64 vv);

// The stored machine as the machine tiles (settings::machineTiles) show it: "ega" becomes "vga"
// where EGA cannot be chosen.
QString machineForTiles(const QString &machine, qint64 vv);

// The machine a Windows 3.x run needs: VGA on old versions, the S3 card on others.
QString windowsMachine(qint64 vv);

// Default geometry of a kind: 2048 bytes per sector on a CD-ROM, 512 else; 63, 16, 142.
ImageGeometry defaultGeometry(int kind);

// The field rule: each of the four fields a whole number from 1 to 65535, nothing else (no
// blanks, signs or line breaks). Returns the index of the first bad field, or nothing.
std::optional<int> badGeometryField(const ImageGeometry &geometry);
// The text a pasted value becomes in a field: digits only, at most five.
QString geometryFieldText(const QString &typed);

// The boot rule: a CD-ROM image is never booted; booting takes no base drive C and no Toolbox,
// and a booted floppy no geometry. The drive-C rule: a hard-disk image is drive C itself and a
// folder run mounts the folder as C, so neither takes the base drive C. Applied to the choice,
// returns it.
MountChoice applyMountRules(MountChoice choice, bool image);
bool bootOffered(int kind);
bool driveCOffered(bool image, int kind, bool baseDriveCSet);

// The page of the dialog: folders show the page of their mode, images page 3.
int mountPage(bool image, int mode);
// Mode 2 needs a program; without one the mode falls back to 0. Images have no mode 2.
int allowedMode(int mode, bool image, bool hasPrograms, bool windows);

// Picture of a row of the folder listing, by its name and whether it is a folder; `large` picks
// the 32-pixel set.
QString folderRowPicture(const QString &name, bool folder, bool large);

// The DOS programs of a folder (".exe", ".com", ".bat" in any letter case, files only, top level),
// sorted by name; at most `limit` entries are looked at, so that a huge folder does not stall.
QStringList folderPrograms(const QString &folder, int limit = 4096);
// The entries of a folder that folderPrograms (where `programsOnly`) or folderRows leave out since
// their names are not UTF-8, as the user is shown them (platform::shownNotUtf8Name): nothing read
// from such a name names the entry again.
QStringList folderNamesNotListed(const QString &folder, bool programsOnly);
// The entries of a folder for the listing: name and whether it is a folder, folders first,
// at most `limit`.
struct FolderRow
{
    QString name;
    bool folder = false;
};
QList<FolderRow> folderRows(const QString &folder, int limit = 4096);

} // namespace documents

Q_DECLARE_METATYPE(documents::MountChoice)
