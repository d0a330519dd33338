#pragma once

// The start of the program: the data folders, the preferences and the standard profile, the
// user's games list with its repairs, and the check of the chosen emulator, in the order the rest
// of the program relies on. The windows come after it; nothing here needs one.

#include "startup/StartupFiles.h"

namespace startup {

// The program's version text.
inline constexpr char ProgramVersion[] = "9.3.8";

struct StartupResult
{
    // The data folder and its subfolders exist. When they do not, nothing was read and the
    // caller tells the user; the program cannot keep anything without them.
    bool foldersReady = false;
    startup::PreferencesChoice preferences;
    startup::GamesListChoice games;
    // A save of the preferences asked for while starting ran at the end.
    bool deferredSaveRan = false;
};

// Connects the emulator checks and runs to the routines that own what they ask for (saving the
// preferences, writing a game's configuration, the mouse values, the free size of drives, the
// keyboard layout code). Entries whose owner is a window stay as they are.
void installProgramHooks();

// The start-up sequence. Runs once, before the main window is shown; every step reports its own
// problems through core/Messages.h and the sequence goes on after them, except when the data
// folders are missing. App.DasProgrammStartet is set for its whole length.
StartupResult runStartupSequence();

} // namespace startup
