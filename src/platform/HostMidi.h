#pragma once

// The MIDI output a new game starts with: one that the emulators of this platform know.

#include <QString>
#include <QStringList>

namespace platform {

// `olderEmulator`: a plain DOSBox before 0.73, which on macOS offers only the Core Audio
// synthesiser. On Linux "default" lets the emulator pick its first working MIDI output (ALSA, then
// OSS) and falls back to none, quietly, when there is none.
QString standardMidiDevice(bool olderEmulator);

// The MIDI outputs a DOSBox built for this platform can open ("mididevice="). DOSBox also takes the
// other platforms' names, but then finds no such device and complains at start.
QStringList hostMidiDevices();

} // namespace platform
