#pragma once

// At every start the emulator chosen last is checked again: the user may have moved, replaced or
// deleted it since. A choice that no longer holds is forgotten and the search for installed
// emulators runs instead.

namespace emulator {

// Checks the stored variant (App.CurrentDOSbName) and its stored path: the path must still name
// the variant's family and exist; the build year is refreshed and the variant's version check runs
// again. Afterwards the keyboard controls, the emulator menus and the mouse values follow the
// variant, and the Boxer notice is shown where it applies.
void recheckChosenEmulator();

} // namespace emulator
