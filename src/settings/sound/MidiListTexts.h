#pragma once

#include <QString>

// The texts of the sheet that has DOSBox list the MIDI devices.
namespace settings {
QString ListMidiWndwTitle();
QString ListMidiPreText();
QString ListMidiExplanationText();
QString ListMidiRunCmndText();
} // namespace settings
