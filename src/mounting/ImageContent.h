#pragma once

// What a file is, judged by its name and its bytes, before DOS gets it as a disk: DOSBox hands a
// floppy or a hard disk to DOS sector by sector, read and written, whatever the file holds, so a
// file that only lies beside a game's image must show that it is one.

#include <QList>
#include <QString>

namespace mounting {

// The two kinds of disk a drive command gives DOS: a floppy or hard disk, or a CD.
enum class ImageMedium { Disk, Cd };

// Why a file is no disk image of the kind a line asks for.
enum class ImageFault {
    None,
    NotPlainFile, // a link, a FIFO, a device or a folder, or not there
    WrongName, // its name is none the drive pages' choosers take for that kind
    WrongBytes, // it has neither the size nor the boot sector of a disk, no CD's volume descriptor
    BadTrack, // a cue sheet that names a track that is no track (see CueTrack)
    NoTrack, // a cue sheet that names no track at all
};

// Why a track a cue sheet names is none DOS may read.
enum class TrackFault {
    None,
    NotBeside, // in a subfolder, above the sheet ("..") or by an absolute path
    NotPlainFile, // a link, a FIFO, a device or a folder, or not there
    WrongName, // its name is no CD track's (.bin, .img, .iso, .raw, .wav, .mp3, .ogg, .flac, ...)
};

struct CueTrack
{
    QString written; // the name as the sheet's FILE line writes it
    QString path; // the file beside the sheet it names, as DOSBox finds it; empty when none is
    TrackFault fault = TrackFault::None;
};

// The medium of an IMGMOUNT line of type `type` ("floppy", "hdd", "iso", ...).
ImageMedium mediumOfType(const QString &type);

// The tracks of the cue sheet `cueSheet`, each judged: a track is a plain file in the sheet's own
// folder with the name of a CD track. A name that differs only in letter case from the file is
// the file, as the emulators find it.
QList<CueTrack> cueSheetTrackFiles(const QString &cueSheet);

// Why `path` is no disk image of `medium`: a plain file whose name the drive pages' choosers take
// for that kind, whose bytes are a floppy's (its size) or a disk's (a boot sector), or a CD's (an
// ISO 9660 or High Sierra volume descriptor, in sectors of 2048 or 2352 bytes); a cue sheet is
// judged by its tracks. None when it is one.
ImageFault imageFault(const QString &path, ImageMedium medium);

// The track of `tracks` that keeps its sheet out of a run, if any; empty when none does.
CueTrack firstBadTrack(const QList<CueTrack> &tracks);

} // namespace mounting
