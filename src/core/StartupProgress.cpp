/*
 * Turns reports of start-up steps into a bar position kept in one shared object. A report passes
 * the flag check in advanceStartupProgress, has its position worked out by startupProgressValue
 * from the step, the current position and the game count, and is then stored and signalled.
 * Because some steps depend on the current position, the order of reports matters.
 */
#include "core/StartupProgress.h"

#include "core/App.h"
#include "core/AppEvents.h"

namespace core {

StartProgress &startProgress()
{
    // Built on the first call and kept until the program ends; the counter itself has no lock.
    static StartProgress progress;
    return progress;
}

void resetStartProgress()
{
    // Assigns into the same object, so references already handed out stay valid. No signal goes
    // out, so listeners learn of the 0 only with the next report.
    startProgress() = StartProgress {};
}

// Works without side effects. Steps with one fixed number ignore `previous`, so nothing here stops
// the bar from moving back: ReadPreferences gives 30 even after 110.
qint64 startupProgressValue(StartupStep step, qint64 previous, qint64 numberOfGames)
{
    using S = StartupStep;
    const qint64 v = previous;
    switch (step) {
    case S::CheckAppSupportFolders:
        return 0;
    case S::SizeGameArrays:
        return numberOfGames == 0 ? 1 : 104;
    case S::ChooseSettingsFiles:
        // After SizeGameArrays gave 1 this yields 20; after ReadPreferences gave 30 it yields 40.
        // A position of 0 also yields 40.
        return v >= 1 && v <= 19 ? 20 : 40;
    case S::ReadPreferences:
        return 30;
    case S::ReadStandardProfile:
        return 50;
    case S::CheckGamePaths:
        return 51;
    case S::DisplayDefaults:
        return 60;
    case S::DriveDefaults:
        return 61;
    case S::DriveGeometryDefaults:
        return 62;
    case S::CpuDefaults:
        return 63;
    case S::MemoryDefaults:
        return 64;
    case S::SoundDefaults:
        return 65;
    case S::MidiDefaults:
        return 66;
    case S::InputDefaults:
        return 67;
    case S::NetworkDefaults:
        return 68;
    case S::OtherDefaults:
        return 69;
    case S::BaseDriveCName:
        return 70;
    case S::CleanPaths:
        return 71;
    case S::ProgramLocation:
        return 80;
    case S::ChooseToolboxPrograms:
        return 90;
    case S::ReadToolboxPrograms:
        return 91;
    case S::RepairMaxValues:
        if (v < 92)
            return 92;
        // From 93 (RepairMidi) or 101 (BuiltInIncludedGames) the result is 102; from 107 it is
        // 108, and so it is from 92 itself.
        return v >= 93 && v <= 101 ? 102 : 108;
    case S::RepairMidi:
        return v < 93 ? 93 : 107;
    case S::ChooseIncludedGames:
        return 100;
    case S::BuiltInIncludedGames:
        return 101;
    case S::ReadIncludedGames:
        return 103;
    case S::ToolboxPaths:
        return 105;
    case S::RepairToolboxEntries:
        return 106;
    case S::RepairCapturesFolder:
        return 109;
    case S::RepairMachines:
        return 110;
    case S::KeyboardNamesAfterLoad:
        return 111;
    case S::RecheckEmulator:
        return 113;
    case S::RepairMouseSensitivity:
        // The two results enclose the fixed steps 124 to 130, so a first report made after one of
        // those gives 131 at once.
        return v < 120 ? 120 : 131;
    case S::SerialDevices:
        return 124;
    case S::PlainDosboxBundle:
        return 125;
    case S::EmulatorVersion:
        return 126;
    case S::EmulatorSearch:
        return 127;
    case S::DosboxBuildSearch:
        return 128;
    case S::DosboxXSearch:
        return 129;
    case S::DbglSearch:
        return 130;
    case S::StagingSearch:
        return 132;
    case S::DbglVersion:
        return 133;
    case S::ForkVersion:
        return 134;
    case S::StagingVersion:
        return 135;
    case S::ToolboxInPackage:
        return 136;
    case S::ToolboxInAppSupport:
        return 137;
    case S::FillGamesList:
        return 138;
    case S::RamDisk:
        return 139;
    case S::GamesListCopies:
        return 140;
    case S::TolbrekProgram:
        return 141;
    }
    // Reached only by a value that is no enumerator. With no default label, compilers can warn
    // when a new step lacks its case.
    return previous;
}

void advanceStartupProgress(StartupStep step)
{
    if (!App.DasProgrammStartet)
        return;
    // A reference, so the assignment below updates the shared object before the signal goes out,
    // and a directly connected slot reads the new position. The signal is sent even when the
    // number stays the same.
    qint64 &counter = startProgress().MvStartVorgangCounter;
    counter = startupProgressValue(step, counter, App.NumberOfGames);
    emit AppEvents::instance().startupProgressChanged(counter);
}

} // namespace core
