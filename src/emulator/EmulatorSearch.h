#pragma once

// The search for installed emulators. Each variant has a finder that looks for its bundle (or
// executable) by name in a fixed order of places: the path stored from an earlier run, the
// Applications folder, those of its folders whose names mark them as emulator folders, and the
// same in the user's own Applications folder. On Linux, where emulators are executables on the
// search path, a finder then looks there, and takes a program only when its version answer says it
// is the variant sought. A find records the path and the build year and hands over to the
// variant's version check, which decides whether the variant is chosen.

namespace emulator {

// The finders. Each records what it finds and runs its variant's check.
void findDosbox(); // "DOSBox.app"; on Linux "dosbox"
void findDosboxMB5(); // "DOSBox MB5.app"
void findDosboxMB6(); // "DOSBox MB6.app"
void findDosboxSvn(); // "DOSBoxSVN.app"
void findDosboxSvnWithBlank(); // "DOSBox SVN.app"
void findDosboxWrapper(); // "DOSBoxWrapper.app"
void findAppleScriptWrapper(); // "DOSBoxApp.app"
void findDosboxLove(); // "DOSBoxLOVE.app"
void findDosboxXBundle(); // "dosbox-x.app"
void findDosboxXExecutable(); // "dosbox-x-sdl1", "dosbox-x-sdl2"; on Linux "dosbox-x"
void findDosboxSdl2(); // "dosboxsdl2.app"
void findStaging(); // "dosbox-staging.app", "DOSBox Staging.app"; on Linux
                    // "dosbox-staging" or a "dosbox" that is DOSBox Staging

// The search at start-up when no usable variant is stored: every finder in a fixed order, then the
// keyboard controls, the emulator menus, the Boxer notice and the mouse values follow the variant
// found. After start-up the display pane is refreshed too.
void searchForEmulators();

} // namespace emulator
