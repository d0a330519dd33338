#pragma once

// The program as a start leaves it in a fresh home, with Debian's DOSBox 0.74-3 found, for the
// real-emulator tests that go through its windows. (startFreshWithDosbox074, in
// e2e/LibraryFixture.h, is the start that sets the standard profile at once and names no
// emulator's path.)

#include <QString>

#include "common/RealDosbox.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/NumericVersion.h"
#include "data/ArraySizing.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"

namespace mvtest {

// No run or emulator process left of an earlier case, the data folders made and the games' slots
// sized, DOSBox 0.74-3 the emulator and the latest version known, the Toolbox as drive T, the
// emulator quit with the game. False where the folders or the slots could not be made.
inline bool freshProgramWithRealDosbox()
{
    resetAppForTesting();
    emulator::forgetAllEmulatorProcessesForTesting();
    emulator::Runs::instance().clear();
    if (!core::prepareDataFolders() || !data::sizeGameSlots())
        return false;
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.PathToDosbox = realDosbox();
    App.dosboxversion = {QStringLiteral("0.74-3"), QStringLiteral("74")};
    App.DosbVersionLatest = 74;
    core::updateNumericVersion();
    App.MountToolboxasdrive = QStringLiteral("T:");
    App.QuitDbwhengquits = true;
    return true;
}

} // namespace mvtest
