#pragma once

// The runs of items handed to the program from outside, each once and without a games-list entry:
// a DOS program or batch file from its folder, a folder mounted as drive C (or as a CD-ROM drive
// when it cannot be written to), a disk image mounted or booted. They borrow the standard profile
// (slot 0) and give it back unchanged; what the mount dialog stores on OK (the machine, the base
// drive C choice, the Toolbox drive) is stored by storeMountChoice, everything else is a value of
// the run. The selection is the same afterwards.

#include <QString>
#include <QStringList>

#include "documents/MountChoices.h"
#include "mounting/MountPaths.h"

namespace emulator {
class EmulatorRun;
}

namespace documents {

// A path as it stands quoted in a DOS command: "%" doubled. Empty, with `problem` set, when DOSBox
// cannot take it (a double quote, a line break or another control character than a tab in it).
QString quotedDosPath(const QString &path, QString *problem);
// The same for a path mounted as a drive of kind `use` by the emulator chosen now: also empty,
// with `problem` set, when that emulator cannot read it there or it is too long for it. A
// folder's path is in the form the emulator mounts it (mounting::mountableForm).
QString quotedDrivePath(const QString &path, mounting::PathUse use, QString *problem);

// The start commands of an opened folder: its mount as drive C (writable) or as a CD-ROM drive
// under `cdLetter`, the change to it, the Windows 3.x start (drive C only) and the command of the
// mode, which starts a program of the folder by the name DOS knows it by. Empty, with `problem`
// set, when the folder cannot be mounted or DOS cannot reach the program. `secureMode`, when
// given, is the command that switches secure mode on: it goes right before the program starts.
QStringList folderRunCommands(const QString &folder, bool writable, bool windows,
                              const MountChoice &choice, const QString &cdLetter, QString *problem,
                              const QString &secureMode = {});
// The start commands of an opened disk image: IMGMOUNT with the geometry or BOOT by the choice's
// kind, the change of drive, the command of the mode (with `secureMode` before a program, not
// before a boot, which needs its drive commands).
QStringList imageRunCommands(const QString &image, const MountChoice &choice,
                             const QString &cdLetter, QString *problem,
                             const QString &secureMode = {});

// The command that switches secure mode on in these runs, empty where the emulator has none (or
// takes the run's lines as its own configuration, as the Vadi build does).
QString openedRunSecureMode();

// The CD-ROM letter of these runs: the standard profile's first CD-ROM drive, else "d".
QString openedRunCdLetter();

// Stores what the dialog's OK keeps: slot 0's machine and Toolbox drive, and for images the base
// drive C preference. Nothing is written when nothing changed.
void storeMountChoice(const MountChoice &choice, bool image);

// The runs. Each returns the run, or nullptr when nothing was started (the user was told why).
emulator::EmulatorRun *runOpenedFolder(const QString &folder, bool windows,
                                       const MountChoice &choice);
emulator::EmulatorRun *runOpenedImage(const QString &image, const MountChoice &choice);
// A listed game whose program has this file's name runs with its own settings; any other program
// runs from its folder on slot 0.
emulator::EmulatorRun *runOpenedProgramFile(const QString &programPath);
// The listed game (slots 1 to App.NumberOfGames, the highest that matches, none removed) whose
// program has the name of the file at `programPath`, letter case ignored; -1 when there is none.
qint64 listedGameOfProgram(const QString &programPath);

} // namespace documents
