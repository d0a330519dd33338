#include "windows/DosboxHelpRun.h"

#include "core/App.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/CommandLine.h"
#include "platform/TextCompare.h"

namespace windows {

bool startDosboxHelp(bool all, emulator::AuxiliaryRun &run)
{
    App.DosbHelpAllVar = all;
    emulator::CommandLine line = emulator::executableForCurrentVariant();
    if (platform::sameText(App.CurrentDOSbName, QStringLiteral("Vadi"))) {
        // The Vadi build reads its job from the standard profile's file.
        emulator::addHelpCommands(line, core::kStandardProfileSlot);
        return emulator::startVadi();
    }
    emulator::addHelpCommands(line, core::kStandardProfileSlot);
    return run.start(line);
}

} // namespace windows
