#pragma once

// What the MIDI page offers and stores: the MIDI outputs of this platform as tiles, the MPU-401
// interfaces, the explanation of each, the "delaysysex" box and the page's reset.

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"

struct GameSlot;

namespace settings {

// The outputs offered as tiles: the emulator's MIDI outputs but "none", which the MIDI box stands
// for.
QStringList midiDeviceTiles(const EmulatorFacts &facts);
// The output the page shows: the stored one where the emulator takes it, else the platform's
// standard output (a list from another platform names outputs this one lacks).
QString shownMidiDevice(const QString &stored, const EmulatorFacts &facts);
// The output ticking the MIDI box chooses.
QString midiDeviceWhenSwitchedOn(const EmulatorFacts &facts);
// The MPU-401 interfaces offered, and the one shown for a stored word (the default for a word the
// emulator does not take).
QStringList mpu401Tiles(const EmulatorFacts &facts);
QString shownMpu401(const QString &stored, const EmulatorFacts &facts);
// The explanation of an MPU-401 interface; empty for a word outside the three.
QString mpu401Explanation(const QString &mode);
// Whether the page offers "delaysysex": where the emulator reads it.
bool delaysysexOffered(const EmulatorFacts &facts);
// The page's reset: the standard output, the intelligent interface, no configuration. The
// "delaysysex" switch keeps its value.
void resetMidiSettings(GameSlot &game, const EmulatorFacts &facts);

} // namespace settings
