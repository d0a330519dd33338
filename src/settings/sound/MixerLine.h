#pragma once

// The DOS command that sets a game's mixer levels. DOSBox keeps no mixer levels in its
// configuration keys, so the game's [autoexec] section carries them as one "mixer" command.

#include <QString>

#include "core/EmulatorFacts.h"

struct GameSlot;

namespace settings {

// The mixer command of the channels of `game` that are muted or set away from 100 (master,
// Sound Blaster with a Sound Blaster card, the FM level on every synthesiser chip the devices
// bring (core::synthChips), GUS when it is on, PC speaker when it is on, CD audio with a CD image);
// the empty text when every channel is untouched. Each channel brings its own word "mixer": the
// command takes the channel names among its arguments wherever they stand. A channel the game
// does not have gets no level: the emulator would skip the unknown name and give its level to
// the channel before it. `game` holds the values as written for the emulator `facts` (its
// adapted copy).
QString mixerCommand(const GameSlot &game, const EmulatorFacts &facts);

// The game mounts a CD image, whose CD audio the CD audio level reaches.
bool cdAudioHeard(const GameSlot &game);

// Why the level the mixer page keeps for `channel` (0 master to 5 CD audio) reaches no channel of
// a run of the stored game `stored` on the emulator `facts`, for the page to say; empty when it
// reaches one.
QString mixerChannelNote(const GameSlot &stored, const EmulatorFacts &facts, int channel);

// The texts of the GUS driver lines.
QString GusExecutingText();

} // namespace settings
