#pragma once

// A game keeps the settings chosen for it, perhaps under another emulator. What the chosen
// emulator cannot take is adapted when the game is shown and when its configuration is written:
// each function returns an adapted copy of the game's settings and never stores it, so that
// choosing another emulator, or going back, loses nothing the user chose. (The CPU and sound
// adaptations live with the built-in defaults, in data/Adaptation.h.)

#include "core/GameSlot.h"
#include "emulator/EmulatorFacts.h"

namespace emulator {

// The facts of the chosen emulator with its numeric version brought up to date first.
EmulatorFacts currentEmulatorFacts();

// Output and machine type: outputs other than overlay, OpenGL, OpenGLnb and surface become overlay;
// machine types the emulator does not know become its nearest one (plain VGA is "vga" on old
// versions and "vgaonly" on newer ones, which refuse "vga").
GameSlot SetDisplayCurrent(const GameSlot &game, const EmulatorFacts &facts);

// Joystick types other than none, auto, 2axis, 4axis, 4axis_2, fcs and ch become auto.
GameSlot SetInputDevCurrent(const GameSlot &game, const EmulatorFacts &facts);

// Mixer block size, prebuffer and sample rate within the values the version takes.
GameSlot SetMixerCurrent(const GameSlot &game, const EmulatorFacts &facts);

// The rules of the variant and build that the configuration writer applies last: machine types,
// CPU types, scalers, Sound Blaster types and outputs of other forks, video memory values, and an
// empty keyboard layout taken from the standard profile.
GameSlot WriteConfPre(const GameSlot &game, const EmulatorFacts &facts,
                      const GameSlot &standardProfile);

// Whether the configuration names a language file: whenever one is chosen.
bool UseLanguageFileCurrent(const QString &pathToLang);

} // namespace emulator
