#pragma once

#include <QString>

#include "core/Dialect.h"
#include "core/EmulatorFacts.h"

struct GameSlot;

namespace core {

// A game's CPU and sound settings as the emulator in use can take them. The stored settings stay as
// the user made them, so that a value only another emulator knows (a DOSBox-X CPU type, an OPL
// mode) is still there when that emulator is chosen again: the configuration writer writes, and the
// panels show, the adapted copy these functions return.
//
// A stored value the emulator takes is kept exactly as written (letter case included); any other
// is replaced by the default for the emulator.

// Cycle steps, cycle mode, core, CPU type, the two priorities, and the parameters of the automatic
// cycles modes (a real-mode value or limit that is no count is not used).
GameSlot adaptedCpuSettings(const GameSlot &slot, const EmulatorFacts &facts);
// A count of cycles as the cycles line takes it: a whole number from 1 on, digits only.
bool isCyclesCount(const QString &text);

// Memory size (at most core::largestMemsize), the EMS word ("false" for an unknown word) and the
// loadfix amount (loadfixFor). A size of 0 and an empty word are left to the writer's repairs.
GameSlot adaptedMemorySettings(const GameSlot &slot, const EmulatorFacts &facts);
// The loadfix amount in kB: 1 to 64120, 64 for none.
qint64 loadfixFor(qint64 stored);

// Sound Blaster, OPL, Gravis UltraSound, PC speaker and Tandy values, mixer block size and
// prebuffer, and the GUS folder. The PC-speaker word is the one of the emulator's value set
// (pcSpeakerFor). The GUS folder on the Toolbox drive uses `toolboxDrive`
// ("T:"); the first form takes the drive chosen in the preferences.
GameSlot adaptedSoundSettings(const GameSlot &slot, const EmulatorFacts &facts);
GameSlot adaptedSoundSettings(const GameSlot &slot, const EmulatorFacts &facts,
                              const QString &toolboxDrive);

// The mixer block size and prebuffer for the emulator: kept where it takes them, else its default
// (2048 and 10 before 0.74, 1024 and 20 from then on). The mixer adaptation applies the same rule.
qint64 mixerBlockSizeFor(qint64 stored, const EmulatorFacts &facts);
qint64 mixerPrebufferFor(qint64 stored, const EmulatorFacts &facts);

// The notice to show in the indication window each time a configuration is written for a game whose
// card the emulator cannot emulate (the Game Blaster before DOSBox 0.74), or whose stored sound
// values the emulator cannot run with and gets others for (adaptationNotes); empty when none is
// due.
QString soundCardNotice(const GameSlot &slot, const EmulatorFacts &facts);

// The synthesiser chips a card and OPL mode bring into a run: an OPL (the mixer's FM channel)
// and the CMS chips (Staging's GAMEBLASTER channel with the Game Blaster, else CMS). Seen alike on
// DOSBox 0.74-3, DOSBox-X 2023.03.31 and Staging 0.80.1; the card need not be a Sound Blaster.
struct SynthChips
{
    bool opl = false;
    bool cms = false;
};
SynthChips synthChips(const QString &card, const QString &oplMode);

// The EGA, VGA, SVGA and VESA machines, as against the older Hercules, CGA, Tandy and PCjr ones
// and DOSBox-X's Amstrad and PC-98 machines.
bool isEgaOrVgaMachine(const QString &machine);

// The lowest mixer rate the emulator runs the devices of `game` (its adapted settings) with; 0
// for no limit. DOSBox Staging 0.80 stops at start ("The cutoff frequency needs to be below the
// Nyquist frequency") when a device's filter does not fit below half the mixer rate. Found by
// running it on every machine, card, OPL mode and mixer rate the program offers for it: the PC
// speaker and the Tandy sound need more than 8000 Hz, the CMS chips more than 11025 Hz, a Sound
// Blaster's OPL 32000 Hz on the Sound Blaster 1 and 2 and 22050 Hz on the Pro models and, on the
// machines before EGA, on the Sound Blaster 16. A card without OPL, the GUS and the Disney sound
// source need no more than 8000 Hz.
qint64 lowestMixerRate(const GameSlot &game, const EmulatorFacts &facts);
// Whether the GUS may use DMA channel `dma` on the machine with the Tandy sound setting `tandy`:
// Staging 0.80 crashes at start with a 16-bit channel (5 to 7) on the machines without a second
// DMA controller (Hercules, CGA, Tandy, PCjr); DOSBox-X 2023.03.31 crashes with one on the EGA,
// VGA and SVGA machines when the Tandy sound is switched on there.
bool gusDmaFitsMachine(qint64 dma, const QString &machine, const QString &tandy,
                       const EmulatorFacts &facts);

// Whether the emulator gives the machine a Gravis UltraSound. Plain DOSBox and DOSBox-X build it
// only into the EGA and VGA machines: their Hercules, CGA, Tandy, PCjr, Amstrad and PC-98 machines
// run without one whatever the file says. Staging gives every machine one.
bool machineHasGus(const QString &machine, const EmulatorFacts &facts);
// Whether the run of `game` has the GUS: switched on and the machine the emulator is given has
// one. The stored switch stays on for another machine or emulator; the GUS block of the file and
// the drive commands that leave the change of drive to that block both follow this.
bool gusInRun(const GameSlot &game, const EmulatorFacts &facts);
// What the user is told where the machine has none.
QString noGusOnMachineText(const QString &machine);
// The Sound Blaster IRQs the machine takes, of core::soundIrqs. DOSBox-X's PCjr machines have
// no second interrupt controller: IRQ 10 to 12 never reach the program there ("Attempted to
// lower IRQ 10 when slave PIC does not exist"); IRQ 9 stands for IRQ 2 on every machine.
QList<qint64> soundBlasterIrqs(const QString &machine, const EmulatorFacts &facts);

// What the user is to be told of the stored settings of `stored` that the emulator does not take
// as they are and that are written otherwise (one sentence each); empty when all are taken.
QStringList adaptationNotes(const GameSlot &stored, const EmulatorFacts &facts);

// The GUS folder for where the GUS files lie: 0 drive C, 1 the Toolbox drive; any other value
// keeps `current`.
QString ultradirFor(qint64 gusInstalledTo, const QString &toolboxDrive, const QString &current);

// A game keeps the settings chosen for it, perhaps under another emulator. What the chosen
// emulator cannot take is adapted when the game is shown and when its configuration is written:
// each function returns an adapted copy of the game's settings and never stores it, so that
// choosing another emulator, or going back, loses nothing the user chose.
//
// The panels show adaptedSettings()'s copy; the configuration writer writes adaptedSettings()
// followed by settingsForConfigFile().

// The facts of the chosen emulator with its numeric version brought up to date first.
EmulatorFacts currentEmulatorFacts();

// Output, machine type and OpenGL shader: an output the build does not take becomes the one
// core::offeredVideoOutput gives it; a machine type the emulator is not offered becomes its nearest
// offered one (core::offeredMachineType: plain VGA is "vga" before 0.73 and "vgaonly" from then on,
// which refuse each other's; the PC-98 and Amstrad machines are DOSBox-X's alone); the shader by
// core::glShaderFor.
GameSlot adaptedDisplaySettings(const GameSlot &game, const EmulatorFacts &facts);

// Joystick types other than none, auto, 2axis, 4axis, 4axis_2, fcs and ch become auto; the mouse
// sensitivities are held to the emulator's range (core::mouseSensitivityFor), the dead zone to 0
// to 100 percent.
GameSlot adaptedInputDeviceSettings(const GameSlot &game, const EmulatorFacts &facts);

// The serial ports' listen ports, null-modem ports and delays below 0 become 0.
GameSlot adaptedNetworkSettings(const GameSlot &game, const EmulatorFacts &facts);

// Mixer block size and prebuffer by the rule the sound adaptation applies too
// (core::mixerBlockSizeFor, core::mixerPrebufferFor), and the sample rate within the values the
// version takes.
GameSlot adaptedMixerSettings(const GameSlot &game, const EmulatorFacts &facts);

// Every adaptation of a game, in this order: display, CPU, memory, input devices, network, sound,
// mixer. The GUS folder on the Toolbox drive uses `toolboxDrive`; the first form takes the drive
// chosen in the preferences.
GameSlot adaptedSettings(const GameSlot &game, const EmulatorFacts &facts);
GameSlot adaptedSettings(const GameSlot &game, const EmulatorFacts &facts,
                         const QString &toolboxDrive);

// The rules of the variant and build that the configuration writer applies after adaptedSettings():
// machine types, CPU types, scalers, Sound Blaster types and outputs of other forks, video memory
// values, and an empty keyboard layout taken from the standard profile. Some of them build on what
// adaptedSettings() made of a value (an unknown output is first overlay, which some builds then
// want as opengl), so the order of the two matters.
GameSlot settingsForConfigFile(const GameSlot &game, const EmulatorFacts &facts,
                               const GameSlot &standardProfile);

// Whether a language file is chosen (`pathToLang` not empty). The configuration names it when the
// user also switched it on in the preferences.
bool languageFileChosen(const QString &pathToLang);

// What the user is told of the chosen language file `path` that is not there: the run is in
// English.
QString languageFileGoneText(const QString &path);

// Values that depend on the emulator chosen now. A stored setting is kept as the user left it, so
// that switching to another emulator and back loses nothing; the panels show, and the configuration
// writer writes, the value these functions give for the chosen emulator.

// DOSBox-X in any of its forms, as the table of dialects decides it (core::familyOf). Whether a
// Staging build takes the newer value sets is core::usesStagingValueSets (core/Dialect.h).
bool isDosboxX(const EmulatorFacts &facts);

// The PC-98 machines ("pc98", "pc9801", "pc9821"), and one of them run by DOSBox-X: there it has
// only the Sound Blaster 16 (any other card is none), no TrueType font output (it stops at
// start), no keyb command and no date of its own (the DATE command leaves it). The sound and
// display adaptations write the card and output it runs, the configuration writer leaves out
// the date and keyb lines, and adaptationNotes tells.
bool isPc98Machine(const QString &machine);
bool pc98OnDosboxX(const QString &machine, const EmulatorFacts &facts);

// An empty shader is "none". The scaler-named shaders of older builds become "crt-auto" where
// usesStagingValueSets(), and the "crt-auto" family of those builds "none" everywhere else (the
// render sheet of the other emulators shows it so).
QString glShaderFor(const QString &stored, const EmulatorFacts &facts);

// The PC-speaker word in the set the emulator understands: "true"/"false" for every emulator except
// where takesSpeakerModels(), which takes "discrete", "impulse", "none" or "off".
QString pcSpeakerFor(const QString &stored, const EmulatorFacts &facts);

// Mouse sensitivity within the range the emulator accepts. Every emulator takes at most 1000 and,
// except the plain DOSBox SVN builds dated outside 2010 to 2018, at least 1; those accept down to
// -1000. The vertical value is only written for the plain DOSBox SVN builds and is bounded only
// there.
struct MouseSensitivity
{
    qint64 horizontal = 0;
    qint64 vertical = 0;
    bool operator==(const MouseSensitivity &) const = default;
};
MouseSensitivity mouseSensitivityFor(qint64 horizontal, qint64 vertical,
                                     const EmulatorFacts &facts);

// The key-mapper file name DOSBox reads for the emulator: "mapper-SVN-Vadi.map" for the Vadi build,
// "mapper.txt" for versions 0.65 and 0.70 to 0.73, "mapper-SVN.map" for SVN builds, else
// "mapper-0.<version>.map".
QString mapperfileName(const EmulatorFacts &facts);

// Whether `name` is one mapperfileName gives for some emulator, whichever the user runs now: the
// key maps runs of other emulators and versions saved stay known by their names.
bool isMapperfileName(QStringView name);

// Stores the key-mapper file name for the emulator in App.MapperfileNameStr and returns it.
QString storeMapperfileName(const EmulatorFacts &facts);

// The DOSBox language file of the preferences, when it is switched on, exists and can be read;
// fullPath is the path to hand to DOSBox (which does not expand "~"). A usable stored path loses
// doubled slashes.
struct LanguageFile
{
    bool langexists = false;
    QString fullPath;
};
LanguageFile findLanguageFile();

} // namespace core
