#pragma once

// The mount state of one build: the drive commands of a run, of the mount-line view or of a test
// mount, the values the builders hand to each other, and the working values of the image dialogs.
// Whoever builds owns the state and passes it on: a run keeps its own from the first line to the
// start of the emulator, a view builds one for what it shows, and nothing of it outlives them. A
// build starts with startMountLines(), each builder appends its lines, and the [autoexec] writer
// takes `lines` and then `bootLines`: a BOOT command never returns, so whatever it needs mounted
// must be mounted before it.
//
// The per-game mount data (mount point, image lists) is kept with each game in GameSlot.

#include <array>
#include <optional>

#include <QString>
#include <QStringList>

namespace core {
enum class CueTrackNames; // core/Dialect.h
}

namespace mounting {

struct MountState
{
    // The drive commands in the order DOSBox is to run them, one command per entry, without "-c"
    // and without line ends. There are no empty entries: a builder that has nothing to mount adds
    // nothing.
    QStringList lines;
    // The commands that boot the game from a disk image, written after every other drive command.
    QStringList bootLines;

    // The drive a run starts on ("c", or the Toolbox letter "t" or "y"). A build starts with the
    // value its owner gave (a run's comes with its RunRequest); builders that mount the start
    // drive set it, and startMountLines() leaves it as it is.
    QString DriveToMount;
    // The Toolbox drive's letter in drive commands, "t" or "y".
    QString toolbdrvl;
    // How the emulator of the run finds a cue sheet's tracks (core::cueTrackNames of the facts
    // the run found for it); none where the build is for the emulator chosen now.
    std::optional<core::CueTrackNames> cueTrackNames;

    // The images found in the current game's image folders (mounting::findFolderImages): drive A:
    // and the three CD-ROM drives, at most six each, no empty entries.
    QStringList MntImagesFloppyName;
    std::array<QStringList, 3> MntImagesCdName;

    // Working values of the image and geometry dialogs.
    QStringList PrefsMntFilename;
    qint64 PrefsImgMntCount = 0;
    bool PrefsIncludeDriveC = false;
    qint64 MntRamdiskFrom = 0;

    // The answers of the open-document dialogs (an item opened from the file manager or dropped on
    // the program), for the build they start.
    qint64 OpenDocQuestionVar = 0;
    bool MntAlrAdded = false;
    qint64 OpenBat = 0;
    QString OpenBatName;
    bool DropAddedGame = false;
    qint64 OpenDocMntType = 0; // 0 floppy, 1 hard disk, 2 CD
    bool AttemptToMntImage = false;
    bool OpenDocRunWindowsVar = false;
    bool ShowMntFldrAskWndw = false;
    bool MntOK = false;
    bool MntCancelled = false;
    qint64 MntRunApp = -1; // -1 none, 0 mount only, 1 list the directory, 2 run the program

    // Results of the build for its owner.
    QString GameExeFileNotFoundLast;
    QString AddThisPath;
    QString OldPath;

    // What the user must be told about this build: paths that could not be mounted, lines that
    // were left out. Builders never show messages themselves.
    QStringList problems;
    // Drives whose host folder or disk image is not there, one text each for the user. DOSBox
    // would start on a broken drive, so a run must not start while this holds anything.
    QStringList missing;
    // Why drive C could not be given to DOSBox (its folder path holds what DOSBox cannot read, or
    // is too long for it), one text each; these are among `problems` too. A run would start
    // without the drive it starts from, so it must not start while this holds anything.
    QStringList driveCRefused;

    // Appends one drive command; an empty text adds nothing.
    void addLine(const QString &line);
    // True when a line mounts a DOS drive under `letter` (MOUNT or IMGMOUNT, any letter case).
    bool hasDriveLine(QChar letter) const;
    // Every line in order, the boot lines last: what the [autoexec] section receives.
    QStringList allLines() const;
};

} // namespace mounting
