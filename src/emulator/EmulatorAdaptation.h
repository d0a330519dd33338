#pragma once

// A game keeps the settings chosen for it, perhaps under another emulator. What the chosen
// emulator cannot take is adapted when the game is shown and when its configuration is written:
// each function returns an adapted copy of the game's settings and never stores it, so that
// choosing another emulator, or going back, loses nothing the user chose. (The CPU and sound
// adaptations live with the built-in defaults, in data/Adaptation.h; the value sets that belong to
// one emulator family, in startup/Adaptations.h.)
//
// The panels show SetTabCurrent()'s copy; the configuration writer writes SetTabCurrent() followed
// by WriteConfPre().

#include <QString>

#include "core/GameSlot.h"
#include "emulator/EmulatorFacts.h"

namespace emulator {

// The facts of the chosen emulator with its numeric version brought up to date first.
EmulatorFacts currentEmulatorFacts();

// Output, machine type and OpenGL shader: outputs other than overlay, OpenGL, OpenGLnb and surface
// become overlay; machine types the emulator does not know become its nearest one (plain VGA is
// "vga" on old versions and "vgaonly" on newer ones, which refuse "vga"; the PC-98 and Amstrad
// machines are DOSBox-X's alone); the shader by FixesModul::glShaderFor.
GameSlot SetDisplayCurrent(const GameSlot &game, const EmulatorFacts &facts);

// Joystick types other than none, auto, 2axis, 4axis, 4axis_2, fcs and ch become auto; the mouse
// sensitivities are held to the emulator's range (FixesModul::mouseSensitivityFor).
GameSlot SetInputDevCurrent(const GameSlot &game, const EmulatorFacts &facts);

// Mixer block size and prebuffer by the rule the sound adaptation applies too
// (data::mixerBlockSizeFor, data::mixerPrebufferFor), and the sample rate within the values the
// version takes.
GameSlot SetMixerCurrent(const GameSlot &game, const EmulatorFacts &facts);

// Every adaptation of a game, in this order: display, CPU, input devices, sound, mixer. The GUS
// folder on the Toolbox drive uses `toolboxDrive`; the first form takes the drive chosen in the
// preferences.
GameSlot SetTabCurrent(const GameSlot &game, const EmulatorFacts &facts);
GameSlot SetTabCurrent(const GameSlot &game, const EmulatorFacts &facts,
                       const QString &toolboxDrive);

// The rules of the variant and build that the configuration writer applies after SetTabCurrent():
// machine types, CPU types, scalers, Sound Blaster types and outputs of other forks, video memory
// values, and an empty keyboard layout taken from the standard profile. Some of them build on what
// SetTabCurrent() made of a value (an unknown output is first overlay, which some builds then want
// as opengl), so the order of the two matters.
GameSlot WriteConfPre(const GameSlot &game, const EmulatorFacts &facts,
                      const GameSlot &standardProfile);

// Whether a language file is chosen (`pathToLang` not empty). The configuration names it when the
// user also switched it on in the preferences.
bool UseLanguageFileCurrent(const QString &pathToLang);

} // namespace emulator
