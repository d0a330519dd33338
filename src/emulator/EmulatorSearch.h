#pragma once

// The search for installed emulators. Each variant has a finder that looks for its bundle (or
// executable) by name in a fixed order of places: the path stored from an earlier run, the
// Applications folder, those of its folders whose names mark them as emulator folders, and the
// same in the user's own Applications folder. On Linux, where emulators are executables on the
// search path, a finder then looks there, and takes a program only when its version answer says it
// is the variant sought. A find records the path and the build year and hands over to the
// variant's version check, which decides whether the variant is chosen.

#include "emulator/EmulatorFinder.h"

namespace emulator {

// The finders. Each records what it finds and runs its variant's check.
void CheckForDOSBox(); // "DOSBox.app"; on Linux "dosbox"
void CheckforDosbMB5(); // "DOSBox MB5.app"
void CheckForDosbMB6(); // "DOSBox MB6.app"
void CheckforDOSbSVN(); // "DOSBoxSVN.app"
void CheckforDOSbSVN_(); // "DOSBox SVN.app"
void CheckforDOSBoxWrapper(); // "DOSBoxWrapper.app"
void CheckForDOSBWrapAS(); // "DOSBoxApp.app"
void CheckforDbLv(); // "DOSBoxLOVE.app"
void CheckForDbxApp(); // "dosbox-x.app"
void CheckForDbxExec(); // "dosbox-x-sdl1", "dosbox-x-sdl2"; on Linux "dosbox-x"
void CheckForDOSBoxSDL2(); // "dosboxsdl2.app"
void CheckforStaging(); // "dosbox-staging.app", "DOSBox Staging.app"; on Linux
                        // "dosbox-staging" or a "dosbox" that is DOSBox Staging
void CheckforVadi(); // the Vadi build's "dosbox" in a folder named like "..._i386"

// The search at start-up when no usable variant is stored: every finder in a fixed order, then the
// keyboard controls, the emulator menus, the Boxer notice and the mouse values follow the variant
// found. After start-up the display pane is refreshed too.
void CheckForDOSBoxPre();

} // namespace emulator
