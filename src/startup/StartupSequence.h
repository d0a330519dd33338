#pragma once

// The start of the program: the data folders, the preferences and the standard profile, the
// user's games list with its repairs, and the check of the chosen emulator, in the order the rest
// of the program relies on. The windows come after it; nothing here needs one.

#include <functional>

#include "core/AppSupportFolders.h"
#include "startup/StartupFiles.h"

namespace startup {

// The program's version text.
inline constexpr char ProgramVersion[] = "9.3.8";

struct StartupResult
{
    // The data folder and its subfolders exist. When they do not, nothing was read and the
    // caller tells the user; the program cannot keep anything without them.
    bool foldersReady = false;
    // When they do not: the folder that failed and the system's reason.
    core::DataFolderCheck folders;
    startup::PreferencesChoice preferences;
    startup::GamesListChoice games;
    // A save of the preferences asked for while starting ran at the end.
    bool deferredSaveRan = false;
};

// Steps of the start that belong to the parts of the program around it: the Toolbox and the main
// window. Each runs at its place in the sequence; an entry left empty is skipped, so the sequence
// runs alone in tests.
struct StartupHooks
{
    // Reads the Toolbox programs (slots 1-5) and the included games (slots 6-13).
    std::function<void()> readToolboxLists;
    // The profile the runs without a listed game use (slot 0's short name).
    std::function<void()> setShortnameNull;
    // The Toolbox in the program's package and its copy in the data folder.
    std::function<void()> checkToolbox;
    // The main window takes its stored size and fits its menu titles to the screen. The stored
    // size is not changed by this.
    std::function<void()> setUpMainWindow;
    // Work of the main window that waits for nothing the games list holds, done where the list
    // may still be being read on a thread of its own, just before the start waits for it.
    std::function<void()> whileGamesListIsRead;
    // Compares the Tolbrek program of the Toolbox copy with the shipped one; may ask to copy it.
    std::function<void()> checkTolbrek;
    // The last pass over the stored paths, once the start is over.
    std::function<void()> aboutOwnerName;
};
StartupHooks &startupHooks();
// No hook of the start is installed, nor any installProgramHooks() gave the other layers.
void resetStartupHooks();

// Connects the emulator checks and the start and quit steps to the routines that own what they
// ask for (the mouse values, the home-path form, the standard profile, the Toolbox lists and
// folders, the games list read again when one of its files is opened), each time in full, and
// makes the keyboard layout names the lists are read and written with (App.KeyboardLayoutNames)
// in the language in use. Entries whose owner is a window stay as they are. main() calls it
// before the main window starts the program.
void installProgramHooks();

// The start-up sequence. Runs once, before the main window is shown; every step reports its own
// problems through core/Messages.h and the sequence goes on after them, except when the data
// folders are missing. App.DasProgrammStartet is set for its whole length.
StartupResult runStartupSequence();

} // namespace startup
