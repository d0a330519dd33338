#pragma once

// Progress of the start-up window. The routines that take part report their step; the step gives
// a position between 0 and 141, and the window shows the text of that position. The same
// routines run later too (adding a game, checking an emulator); once start-up is over a report
// does nothing.

#include <QtGlobal>

namespace core {

// The steps of a start, in the order the window shows them. Several routines share a step where
// the window has one text for them (the searches for DOSBox builds, the version checks of forks).
enum class StartupStep {
    CheckAppSupportFolders,
    SizeGameArrays, // 1 before any game is read, 104 afterwards
    ChooseSettingsFiles, // 20 on its first report, 40 on its second
    ReadPreferences,
    ReadStandardProfile,
    CheckGamePaths,
    DisplayDefaults,
    DriveDefaults,
    DriveGeometryDefaults,
    CpuDefaults,
    MemoryDefaults,
    SoundDefaults,
    MidiDefaults,
    InputDefaults,
    NetworkDefaults,
    OtherDefaults,
    BaseDriveCName,
    CleanPaths,
    ProgramLocation,
    ChooseToolboxPrograms,
    ReadToolboxPrograms,
    RepairMaxValues, // 92, 102 or 108: it runs after each list
    RepairMidi, // 93, then 107
    ChooseIncludedGames,
    BuiltInIncludedGames,
    ReadIncludedGames,
    ToolboxPaths,
    RepairToolboxEntries,
    RepairCapturesFolder,
    RepairMachines,
    KeyboardNamesAfterLoad,
    RecheckEmulator,
    RepairMouseSensitivity, // 120, then 131
    SerialDevices,
    PlainDosboxBundle,
    EmulatorVersion,
    EmulatorSearch,
    DosboxBuildSearch,
    DosboxXSearch,
    DbglSearch,
    StagingSearch,
    DbglVersion,
    ForkVersion,
    StagingVersion,
    ToolboxInPackage,
    ToolboxInAppSupport,
    FillGamesList,
    RamDisk,
    GamesListCopies,
    TolbrekProgram,
};

struct StartProgress
{
    // The position of the progress bar and the index of the step text shown.
    qint64 MvStartVorgangCounter = 0;
};

// The progress of this run. The start-up sequence sets it back to 0 when it begins.
StartProgress &startProgress();
void resetStartProgress();

// The position of `step`. A few steps run more than once and move on from where the bar stands
// (previous); the array sizing depends on the number of games read.
qint64 startupProgressValue(StartupStep step, qint64 previous, qint64 numberOfGames);

// Moves the bar to `step` while App.DasProgrammStartet is set and emits
// AppEvents::startupProgressChanged, which the progress window follows; otherwise nothing changes.
void advanceStartupProgress(StartupStep step);

} // namespace core
