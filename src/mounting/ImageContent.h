#pragma once

// What a file is, judged by its bytes, before DOS gets it as a disk or a drive page offers it:
// DOSBox hands a floppy or a hard disk to DOS sector by sector, read and written, whatever the
// file holds, and an emulator given a file that is no image may fail at its start. One judge
// serves every drive page's list, every chosen image and every image a game's own line names.

#include <optional>

#include <QDir>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace core {
enum class CueTrackNames; // core/Dialect.h
}

namespace mounting {

// The kinds of disk a drive command gives DOS: a floppy, a hard disk, either (a BOOT line, or an
// IMGMOUNT line of no type), or a CD.
enum class ImageMedium { Floppy, HardDisk, Disk, Cd };

// Why a file is no disk image of the kind a line asks for.
enum class ImageFault {
    None,
    NotPlainFile, // a link, a FIFO, a device or a folder, or not there
    WrongName, // its name is none the drive pages' choosers take for that kind
    WrongBytes, // what it holds is no image of that kind (see imageFault)
    BadTrack, // a cue sheet that names a track that is no track (see CueTrack)
    NoTrack, // a cue sheet that names no track at all
    SheetTooLarge, // a "cue sheet" larger than any real one (kMaxCueSheetBytes)
};

// Why a track a cue sheet names is none DOS may read.
enum class TrackFault {
    None,
    NotBeside, // in a subfolder, above the sheet ("..") or by an absolute path
    NotPlainFile, // a link, a FIFO, a device or a folder, or not there
    WrongName, // its name is no CD track's (.bin, .img, .iso, .raw, .wav, .mp3, .ogg, .flac, ...)
    WrongBytes, // a data track that is no whole number of its sectors, an audio track without
                // the header of a sound file
    NameNotUtf8, // written in bytes that are not UTF-8 (a sheet of CP437 or Latin-1): the program
                 // cannot name the file to the system
};

struct CueTrack
{
    QString written; // the name as the sheet's FILE line writes it
    QString path; // the file beside the sheet it names, as DOSBox finds it; empty when none is
    TrackFault fault = TrackFault::None;
};

// The name has the extension of a floppy or hard-disk image (".img", ".ima", ".vfd", ".dsk", ...),
// in any letter case.
bool isDiskImageName(const QString &name);
// The name has the extension of a CD-ROM image (".iso", ".cue", ".bin", ".toast", ...).
bool isCdImageName(const QString &name);

// A cue sheet is a few lines of text: a larger file is none, and is not read.
inline constexpr qint64 kMaxCueSheetBytes = 1024 * 1024;

// One FILE line of a cue sheet: the file as written ("FILE "GAME.BIN" BINARY" gives GAME.BIN),
// its kind (BINARY, MOTOROLA, WAVE, MP3, ...) in capitals, and the bytes of a sector of its first
// track (2048 for MODE1/2048, 2336 for MODE2/2336, else 2352).
struct CueFile
{
    QString written;
    bool writtenNotUtf8 = false; // its line's bytes are not UTF-8: `written` names no file
    QString kind;
    qint64 sectorBytes = 2352;
};

// The whole cue sheet at `path`, read to its end: its FILE lines in order; `tooLarge` where the
// file is larger than kMaxCueSheetBytes, and then nothing of it is read.
struct CueSheet
{
    QList<CueFile> files;
    bool tooLarge = false;
};
CueSheet readCueSheet(const QString &path);

// The files a cue sheet's FILE lines name, as written.
QStringList cueSheetFileNames(const QString &path);

// Whether the file at `path` holds a CD's volume: an ISO 9660 or High Sierra volume descriptor in
// sector 16, in sectors of 2048 or 2352 bytes.
bool holdsCdVolume(const QString &path);

// The medium of an IMGMOUNT line of type `type` ("floppy", "hdd", "iso", ...).
ImageMedium mediumOfType(const QString &type);

// Finds the files of a cue sheet's folder its FILE lines name, as the emulator finds them
// (`names`): the file of that very name, else, where it folds letter case, the first of the
// folder's names that differs only in the letters A to Z.
class CueTrackFinder
{
public:
    CueTrackFinder(const QString &folder, core::CueTrackNames names);
    // The path of the file the emulator opens for the bare name `name`; empty when it opens none.
    QString fileNamed(const QString &name);

private:
    QDir m_folder;
    core::CueTrackNames m_names;
    std::optional<QHash<QString, QString>> m_byFoldedName;
};

// The tracks of the cue sheet `cueSheet`, each judged: a track is a plain file in the sheet's own
// folder with the name of a CD track, and holds what its FILE line says: a BINARY (or MOTOROLA)
// track a whole number of the sectors of its first track, any other an audio file's header
// (WAVE, AIFF, MP3, Ogg, FLAC). A track is found by its name as the emulator chosen now finds it
// (core::cueTrackNames): a name it cannot open is a track that is not there, told before the run.
QList<CueTrack> cueSheetTrackFiles(const QString &cueSheet);
// The same, with the tracks found as `names` says.
QList<CueTrack> cueSheetTrackFiles(const QString &cueSheet, core::CueTrackNames names);
// `names` where a build knows the emulator of its run (MountState::cueTrackNames), else how the
// emulator chosen now finds a cue sheet's tracks.
core::CueTrackNames cueTrackNamesOr(const std::optional<core::CueTrackNames> &names);

// Why `path` is no disk image of `medium`: a plain file whose name the drive pages' choosers take
// for that kind and whose bytes are one: a floppy has a standard floppy size and a boot sector (the
// mark 55 AA at its end, or a FAT parameter block that agrees with the size); a hard disk a
// partition table, a FAT parameter block or a fixed virtual disk's footer; a PCjr cartridge its
// header; a CD an ISO 9660 or High Sierra volume descriptor, in sectors of 2048 or 2352 bytes, or,
// for a cue sheet, tracks as cueSheetTrackFiles judges them. None when it is one.
ImageFault imageFault(const QString &path, ImageMedium medium);
// The same, with a cue sheet's tracks found as `names` says.
ImageFault imageFault(const QString &path, ImageMedium medium, core::CueTrackNames names);

// Why DOSBox 0.74-3 and Staging refuse to mount the hard-disk image at `path` (one imageFault
// takes) as a DOS drive, which they say only inside DOS: its first partition is FAT32, which they
// cannot read ("Can't create drive from file."), or, where the line gives no geometry of its own
// (`sized` false), its size is no whole number of cylinders of 16 heads and 63 sectors, the only
// geometry they guess ("Could not extract drive geometry from image."). DOSBox-X mounts both.
enum class HardDiskRefusal { None, Fat32, NoGeometry };
HardDiskRefusal hardDiskRefusal(const QString &path, bool sized);

// The track of `tracks` that keeps its sheet out of a run, if any; empty when none does.
CueTrack firstBadTrack(const QList<CueTrack> &tracks);

} // namespace mounting
