#pragma once

// DOSBox's own help, started from the help window: the chosen emulator with its HELP command
// (HELP /ALL for the detailed list). It runs beside the program, which never waits for it: the
// detailed help waits for a key in DOSBox, and the user may read it as long as he likes.

namespace emulator {
class AuxiliaryRun;
}

namespace windows {

// Keeps `all` as the preference (App.DosbHelpAllVar) and starts the help on `run`; the Vadi build
// gets it through its own configuration file. Returns whether the emulator started; a failure is
// reported to the user.
bool startDosboxHelp(bool all, emulator::AuxiliaryRun &run);

} // namespace windows
