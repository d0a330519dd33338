#pragma once

// Runs of the emulator without a listed game: plain DOSBox from the DOSBox menu, and the base of
// the runs of disk images and folders opened in the program. They use the standard profile (slot
// 0) and pass everything on the command line; the emulator reads its own configuration besides.

#include <functional>
#include <optional>

#include <QMetaType>
#include <QStringList>

#include "core/GameSlot.h"
#include "emulator/CommandLine.h"

namespace mounting {
struct MountState;
}

namespace emulator {

class EmulatorRun;

// Whether a plain run shows DOSBox's help: the help window asks for it, the DOSBox menu does not.
enum class DosboxHelp { None, Added };

// What one run without a listed game is built from: the standard profile as this run takes it
// (a caller may change its copy for the run alone: the machine of a Windows run, no Toolbox beside
// a booted disk) and the run's own choices.
struct PlainRunSetup
{
    GameSlot standard; // slot 0 for this run
    bool includeDriveC = false; // the base drive C joins the run (App.IncludeCinPlainDOSbox)
    DosboxHelp help = DosboxHelp::None;
    // The run's own choice of the key mapper; without one the standard profile's is taken.
    std::optional<bool> startMapper;

    // The standard profile and the preference as they are stored; no help, no key-mapper choice.
    static PlainRunSetup fromApp();
};

// The command line of a run without a listed game, from `setup`'s standard profile, whatever game
// is selected: the executable, the base drive C (when setup.includeDriveC asks for it and there
// is one) with the change to it, the Toolbox and RAM-disk drives of the profile, the keyboard
// command, the machine, the key mapper, secure mode, frame skip, the language file and DOSBox's
// help when setup.help asks for it. Callers append their own commands behind it. For the Vadi
// build, which takes no command line, the drive and keyboard commands go into `vadiDrives`
// instead, the run's own drive list (the caller writes the configuration from it after). Drives
// that could not be given to DOSBox are added to `problems`, for the caller to tell. Nothing of
// the program's state is written.
CommandLine plainDosboxCommandLine(const PlainRunSetup &setup, mounting::MountState &vadiDrives,
                                   QStringList *problems = nullptr);
// The same on the stored standard profile, with `help` and `startMapper` as the run's choices;
// the Vadi build's drive list is not kept.
CommandLine plainDosboxCommandLine(QStringList *problems = nullptr,
                                   DosboxHelp help = DosboxHelp::None,
                                   std::optional<bool> startMapper = std::nullopt);

// What the run window chooses for one plain run: the machine, the frame skip, drive C and the
// Toolbox drive are kept for the next run (slot 0 and the preferences); the key mapper is this
// run's alone.
struct PlainRunChoice
{
    QString machine;
    qint64 frameskip = 0;
    bool includeDriveC = false;
    bool mountToolbox = false;
    bool startMapper = false;
    bool operator==(const PlainRunChoice &) const = default;
};
// The choice as stored; the key mapper starts switched off.
PlainRunChoice storedPlainRunChoice();
// Keeps the lasting part of `choice` (slot 0 through editSlot, and the drive C preference).
void storePlainRunChoice(const PlainRunChoice &choice);

// The DOSBox menu's "Run plain DOSBox…". `runDialog` shows the run window and returns its choice,
// or nothing when it was cancelled (then nothing is stored and nothing runs); without one the
// stored choices are used. Runs on slot 0 and puts the selection back afterwards. Returns the
// run, or nullptr when none was started (cancelled, or reported).
EmulatorRun *runPlainDosbox(const std::function<std::optional<PlainRunChoice>()> &runDialog = {},
                            DosboxHelp help = DosboxHelp::None);

} // namespace emulator

Q_DECLARE_METATYPE(emulator::PlainRunChoice)
