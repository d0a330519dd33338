#pragma once

// The DOS command that sets a game's mixer levels. DOSBox keeps no mixer levels in its
// configuration keys, so the game's [autoexec] section carries them as one "mixer" command.

#include <QString>

struct GameSlot;

namespace settings {

// The mixer command of the channels of `game` that are muted or set away from 100 (master,
// Sound Blaster and FM with a sound card, GUS when it is on, PC speaker, CD audio with a CD
// image); the empty text when every channel is untouched. Each channel brings its own word
// "mixer": the command takes the channel names among its arguments wherever they stand.
QString mixerCommand(const GameSlot &game);

// The texts of the GUS driver lines.
QString GusExecutingText();

} // namespace settings
