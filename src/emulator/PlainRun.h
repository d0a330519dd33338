#pragma once

// Runs of the emulator without a listed game: plain DOSBox from the DOSBox menu, and the base of
// the runs of disk images and folders opened in the program. They use the standard profile (slot
// 0) and pass everything on the command line; the emulator reads its own configuration besides.

#include <functional>
#include <optional>

#include <QMetaType>
#include <QStringList>

#include "emulator/CommandLine.h"

namespace emulator {

class EmulatorRun;

// Whether a plain run shows DOSBox's help: the help window asks for it, the DOSBox menu does not.
enum class DosboxHelp { None, Added };

// The command line of a run without a listed game, from the standard profile (slot 0), whatever
// game is selected: the executable, the base drive C (when App.IncludeCinPlainDOSbox
// asks for it and there is one) with the change to it, the Toolbox and RAM-disk drives of slot 0,
// the keyboard command, the machine, the key mapper, secure mode, frame skip, the language file
// and DOSBox's help when `help` asks for it. Callers append their own commands behind it.
// For the Vadi build, which takes no command line, the drive and keyboard commands go into the
// program's mount state instead (the caller has started it and writes the configuration after).
// Drives that could not be given to DOSBox are added to `problems`, for the caller to tell.
// `startMapper` is the run's own choice of the key mapper; without one slot 0's is taken.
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

// The DOSBox menu's "Run plain DOSBox". `runDialog` shows the run window and returns its choice,
// or nothing when it was cancelled (then nothing is stored and nothing runs); without one the
// stored choices are used. Runs on slot 0 and puts the selection back afterwards. Returns the
// run, or nullptr when none was started (cancelled, or reported).
EmulatorRun *runPlainDosbox(const std::function<std::optional<PlainRunChoice>()> &runDialog = {},
                            DosboxHelp help = DosboxHelp::None);

} // namespace emulator

Q_DECLARE_METATYPE(emulator::PlainRunChoice)
