#pragma once

// A DOSBox path stored without the name of the emulator variant: the variant is plain DOSBox.

namespace FixesModul {

// When App.PathToDosbox is set and App.CurrentDOSbName is empty, names the variant "DOSBox" and
// saves the preferences; otherwise changes nothing. While the program starts, the save waits until
// start-up is over (data::SavePrefsAfterStartup), so that the stored standard profile is never
// written before it has been read. Returns whether the name was repaired.
bool FixCurrentDOSbName();

} // namespace FixesModul
