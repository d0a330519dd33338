#pragma once

// An emulator run as the program starts it: the executable and its arguments, each a separate
// item, never one text for a shell. Every run begins with the executable of the chosen variant,
// made by the functions below; the builders of the runs then add their arguments.

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "core/EmulatorVariant.h"

namespace emulator {

struct CommandLine
{
    QString program;
    QStringList arguments;
    QString workingDirectory;
    // Why the run cannot be started (the emulator is not where it was stored); empty when it can.
    // `program` then holds the path that was looked for, for the message.
    QString error;
    // The drive commands the program itself gives the run in its configuration file, from what
    // the user chose on the drive pages (the "-c" commands are read from `arguments`): their
    // folders and images are the drives the run is given.
    QStringList ownDriveLines = {};
    // The drive commands of the game's own lines that the configuration file keeps. They bring
    // nothing into the run but images of `chosenImages`.
    QStringList gameDriveLines = {};
    // The images the user chose for the game on its drive pages (mounting::chosenImages), full
    // paths: all a game's own line may add.
    QStringList chosenImages = {};
    // Folders the run writes that are none of its drives (where the emulator's IMGMAKE puts a new
    // disk image).
    QStringList writableFolders = {};
    // What is to follow once a file the run made there is put into one of those folders (the
    // batch file beside IMGMAKE's image), also where that is only at a later start: kept in the
    // run's note, and handed to the hook of setPutIntoFolderHook (RunOutputs.h).
    QJsonObject afterPutIntoFolder = {};

    bool canStart() const { return error.isEmpty() && !program.isEmpty(); }
};

// The executable steps, one per family of variants, as the runs call them by App.CurrentDOSbName:
//   dosboxCommandLine       "DOSBox", "DbLv", "Dbx", "DbxApp" (the variant's path followed by
//                         App.Dosboxisanappstring), "DOSBoxWrapper" and "AppleScriptWrapper"
//                         (followed by wrapperDosboxInside()) and "DbxExec" (App.PathToDbx alone)
//   boxerCommandLine    App.PathToBoxer followed by App.Boxerappstring
//   dbglCommandLine     the DOSBox inside App.PathToDbgl
//   stagingCommandLine  App.PathToStaging followed by "/Contents/MacOS/dosbox"
//   vadiCommandLine     App.PathToVadi itself (and App.Dosboxisanappstring is emptied)
// A stored path that is an executable file (an emulator on Linux) is the program itself; a bundle
// gets its inside part. When no executable is there, `error` says so and nothing may be started.
// dosboxCommandLine called for a variant it does not serve gives such an error too.
CommandLine dosboxCommandLine();
CommandLine boxerCommandLine();
CommandLine dbglCommandLine();
CommandLine stagingCommandLine();
CommandLine vadiCommandLine();

// The front ends that carry plain DOSBox inside their bundle ("DOSBoxWrapper",
// "AppleScriptWrapper"), and where in the bundle that DOSBox is.
bool isWrapperVariant(core::EmulatorVariant variant);
QString wrapperDosboxInside();

// Shows the chosen variant's emulator in the file manager. A missing item shows nothing; one that
// exists but cannot be read is reported.
void showEmulatorInFileManager();

} // namespace emulator
