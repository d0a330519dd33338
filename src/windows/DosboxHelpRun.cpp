#include "windows/DosboxHelpRun.h"

#include "core/App.h"
#include "core/EmulatorFacts.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/CommandLine.h"
#include "emulator/RunExecutable.h"

namespace windows {

bool startDosboxHelp(bool all, emulator::AuxiliaryRun &run)
{
    App.DosbHelpAllVar = all;
    emulator::CommandLine line = emulator::executableForCurrentVariant();
    if (core::vadiInUse()) {
        // The Vadi build reads its job from the standard profile's file.
        emulator::addHelpCommands(line, core::kStandardProfileSlot);
        return run.startVadi();
    }
    emulator::addHelpCommands(line, core::kStandardProfileSlot);
    return run.start(line);
}

} // namespace windows
