#include "settings/sound/MidiListTexts.h"

#include <QCoreApplication>

// clang-format off
namespace settings {
QString ListMidiWndwTitle() { return QCoreApplication::translate("Soundtexts", "List of MIDI deviced conntected to your computer", "ListMidiWndwTitle"); }
QString ListMidiPreText() { return QCoreApplication::translate("Soundtexts", "DOSBox will count your connected MIDI devices now, ordered by number.", "ListMidiPreText"); }
QString ListMidiExplanationText() { return QCoreApplication::translate("Soundtexts", "When DOSBox runs the ListMIDI command, the resulted number listed on the left is the number which should be entered at 'Midiconfig'.", "ListMidiExplanationText"); }
QString ListMidiRunCmndText() { return QCoreApplication::translate("Soundtexts", "Start DOSBox to list MIDI devices now", "ListMidiRunCmndText"); }
} // namespace settings
// clang-format on
