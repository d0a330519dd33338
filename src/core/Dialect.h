#pragma once

// What each emulator variant and version takes as the value of a setting. The adaptations, the
// settings panels and the configuration writer all ask here, so that they agree on what reaches the
// emulator.
//
// Plain DOSBox 0.74 (and every plain build not known to be older) is checked against the real
// Debian `dosbox` 0.74-3 by the end-to-end tests. Older plain versions, DOSBox-X and DOSBox Staging
// carry what the program has always offered for them.
//
// Text values are compared without regard to letter case, as the emulators do.

#include <algorithm>
#include <concepts>

#include <QList>
#include <QStringList>

#include "core/EmulatorFacts.h"
#include "core/SlotText.h"
#include "core/VersionAbilities.h"

namespace core {

enum class EmulatorFamily {
    PlainDOSBox, // DOSBox itself and the front ends and ports built on it
    DOSBoxX, // "Dbx", "DbxApp", "DbxExec", or a "DOSBox" whose build tag is "DBox-X"
    Staging, // "Staging", or a "DOSBox" whose build tag is "Staging"
};
EmulatorFamily familyOf(const EmulatorFacts &facts);

// The value of a setting of a configuration file (what follows "key=") as the emulator of `family`
// reads it: without the blanks around it, and for DOSBox-X and Staging without one pair of like
// quotes, single or double, around it and the blanks inside them ("' /home/ann/caps '" is
// /home/ann/caps). Plain DOSBox takes no quote off: they are part of the value.
QString settingValueAsRead(const QString &value, EmulatorFamily family);

// A folder's path written as a setting's value so that every emulator reads that folder: each takes
// the blanks off the ends of a value, so one that ends in a blank is followed by a slash.
QString folderAsSettingValue(const QString &folder);

// DOSBox Staging builds dated outside 2007 to 2023 take the newer value sets (PC-speaker models,
// the "crt-auto" shader). A build year that could not be read counts as outside: the version checks
// store a year for every Staging build, and builds without one are current ones.
// Where the release number is known from the version text, it decides instead: the newer sets
// came with 0.81, so 0.80 keeps the older ones whatever the file date of its executable says.
bool usesStagingValueSets(const EmulatorFacts &facts);
// DOSBox Staging's release number by its version text (80 for "80.1"); 0 for another emulator or
// a Staging build whose version could not be read.
int stagingRelease(const EmulatorFacts &facts);
// The OpenGL shader as the emulator's file names it: Staging 0.80 keeps the scaler shaders in
// "scaler/" and "sharp" in "interpolation/" and finds no shader by the bare name ("Shader file not
// found"); elsewhere the name as stored.
QString glShaderFileName(const EmulatorFacts &facts, const QString &shader);
// Whether the mixer command names its channels after the devices ("opl", "pcspeaker"): Staging
// from 0.80 on calls "fm" and "spkr" deprecated.
bool mixerUsesDeviceNames(const EmulatorFacts &facts);
// Drive letters the emulator mounts for itself besides Z: (Staging 0.80 puts its own drive on Y:,
// so "mount -z Y" fails with "Drive Y is mounted already"), upper case.
QString emulatorOwnDriveLetters(const EmulatorFacts &facts);
// Whether "keyboardlayout=auto" gives the host's layout: DOSBox-X 2023.03.31 finds the host's
// layout only on Windows, where this program does not run; here it looks for a layout file named
// "auto" ("Keyboard layout file auto not found") and loads US, as "none" gives it without the
// complaint.
bool takesAutomaticKeyboardLayout(const EmulatorFacts &facts);
// The language Staging 0.80 gets for the language file `path` the preferences name: it loads only
// translations of its own, by their language name (it reads the first two letters of its
// "language" setting, or of "-lang", and looks for that file in its own resources), so a file
// named after one of them ("de.lng") stands for that language; the file itself is never read. Empty
// for another emulator's dialect (which reads the file itself) and for a file named after none of
// them.
QString stagingLanguageName(const EmulatorFacts &facts, const QString &path);
const QStringList &stagingLanguageNames();
// Whether the emulator takes a language only by the names stagingLanguageName() knows.
bool takesOnlyOwnLanguages(const EmulatorFacts &facts);
// Whether the emulator has a setting for the snow of the CGA card's text mode ("cgasnow", read on
// its CGA machines, on by default): DOSBox-X has; plain DOSBox and Staging 0.80 have none.
bool takesCgaSnow(const EmulatorFacts &facts);
// How the emulator finds the file a cue sheet's FILE line names beside the sheet: DOSBox 0.74-3
// and DOSBox-X 2023.03.31 open only the very name ("GAME.BIN" is not "game.bin"); Staging 0.80.1
// also a name that differs in the letters A to Z only ("SPÜR.ISO" is not "spür.iso" there), each
// found by running the emulators. No emulator takes another letter form of the same name.
enum class CueTrackNames {
    Exact,
    AsciiCaseFolded,
};
CueTrackNames cueTrackNames(const EmulatorFacts &facts);
// Whether the PC speaker is chosen by its model ("discrete", "impulse", "none", "off") rather than
// switched with "true"/"false": where usesStagingValueSets(), and DOSBox Staging from 0.80 on,
// which refuses "true" and "false" ("is an invalid value for: pcspeaker") whatever its build date.
bool takesSpeakerModels(const EmulatorFacts &facts);

// [dosbox]: the emulated machine
// The machine values the emulator is offered, in the order of its own list: plain DOSBox and every
// front end built on it the twelve of 0.74 (DOSBox before 0.73 the five it had, plain VGA being
// "vga" there and EGA missing); DOSBox Staging and the Vadi build add "cga_mono"; a DOSBox-X chosen
// as "DOSBox" adds the CGA sub-types, "amstrad" and "pc98"; the DOSBox-X applications add the PC-98
// types and, from 2022 on (or with a build year that could not be read), the PCjr composites.
QStringList machineTypes(const EmulatorFacts &facts);
// The machine the emulator takes in place of `stored`: the value itself where it is offered, else
// its nearest offered one: plain VGA in the emulator's form, a CGA or PCjr sub-type its plain
// family, a PC-98 type "pc98", anything else "svga_s3" ("vga" before 0.73).
QString offeredMachineType(const EmulatorFacts &facts, const QString &stored);

// [cpu]
QStringList cpuCores(const EmulatorFacts &facts);
// Empty when the emulator has no CPU type setting (plain DOSBox before 0.73). Plain DOSBox and
// Staging: 386 in three forms, 486 and Pentium slow only; the DOSBox-X builds and the Vadi build
// their own selections of the 386, 486 and Pentium types.
QStringList cpuTypes(const EmulatorFacts &facts);
// Every emulator with a CPU type setting quits at start ("prefetch queue emulation requires the
// normal core setting", DOSBox-X and Staging alike) when a prefetch CPU type meets the simple or
// dynamic core.
bool prefetchNeedsNormalCore(const EmulatorFacts &facts);
bool isPrefetchCpuType(const QString &cpuType);
// The family a CPU type belongs to: "386", "486" or "pentium"; empty for "auto" and unknown types.
QString cpuTypeFamily(const QString &cpuType);
// The type the emulator takes in place of `cpuType`: the type itself where it is offered, else the
// first member of its family in the emulator's list, else "auto". An emulator without a CPU type
// setting gets `cpuType` unchanged.
QString offeredCpuType(const EmulatorFacts &facts, const QString &cpuType);

// [dos] and [dosbox]: memory
// The largest memory size in MB the emulator is given: 63 for plain DOSBox and Staging (0.74-3
// echoes a larger size but caps the run), 512 for the DOSBox-X family.
qint64 largestMemsize(const EmulatorFacts &facts);
// Whether the "ems" key takes a word ("true", "emsboard", "emm386", "false") rather than a
// true/false switch. `cvsVersion` is the build date of an SVN build, the one build that kept the
// switch.
bool emsTakesWord(const EmulatorFacts &facts, const QString &cvsVersion = {});

// [sblaster], [gus], [speaker]
QStringList sbTypes(const EmulatorFacts &facts);
// I/O base addresses of the Sound Blaster and of the Gravis UltraSound, hexadecimal without "0x".
QStringList soundBases(const EmulatorFacts &facts);
// The Sound Blaster's own bases: DOSBox-X has no 300 for it ("300" is not a valid value for
// sbbase; it runs at 220), though its GUS takes 300.
QStringList sbBases(const EmulatorFacts &facts);
QList<qint64> soundIrqs(const EmulatorFacts &facts);
QList<qint64> soundDmas(const EmulatorFacts &facts);
QStringList oplModes(const EmulatorFacts &facts);
// Empty when the emulator has no OPL emulation setting (plain DOSBox before 0.73) or reads none
// (Staging from 0.80 on).
QStringList oplEmus(const EmulatorFacts &facts);
// Sample rates of the OPL, PC speaker, Tandy and GUS emulation.
QList<qint64> deviceRates(const EmulatorFacts &facts);
QStringList tandyModes(const EmulatorFacts &facts);

// [joystick] and the mouse
// The joystick types the emulator takes: none, auto, 2axis, 4axis, 4axis_2, fcs and ch; DOSBox
// Staging calls the switched-off joystick "disabled" and refuses "none".
QStringList joystickTypes(const EmulatorFacts &facts);
// The joystick type written for the stored one: "none" becomes Staging's "disabled".
QString joystickTypeFor(const EmulatorFacts &facts, const QString &stored);
// Whether the four-axis type lets the user choose the second joystick ("4axis_2"): not before 0.72.
bool offersSecondJoystick(const EmulatorFacts &facts);
// Whether the emulator reads the joystick's circular input and dead zone: versions after 0.74 (the
// version text's leading number; 0.74-3 ignores both keys without a word), except the builds of
// 2010 to 2017, and of the plain DOSBox 0.75 builds of 2018 only the SVN build whose creation
// stamp (`cvsVersion`) is not the one of 2018-08-28. DOSBox-X never had them (its dead zones are
// per joystick axis). The page offers them and the configuration writer writes them by this one
// rule.
bool readsJoystickDeadzone(const EmulatorFacts &facts, const QString &cvsVersion = {});
// Whether the emulator reads a separate vertical mouse sensitivity: the emulators whose range of
// sensitivities (core::mouseSensitivityFor) goes below 1. 0.74-3 reads the first value only.
bool readsVerticalSensitivity(const EmulatorFacts &facts);

// [serial]
// Whether a serial port may emulate a serial mouse: DOSBox-X as "DbxApp" or "DbxExec", plain
// DOSBox with the DOSBox-X build tag, or Staging from 0.80 on. The network page, the serial-port
// dialog and the configuration writer decide by this one rule; elsewhere the port is a dummy one.
bool offersSerialMouse(const EmulatorFacts &facts);
// The serial mode word of a port with a serial mouse: "mouse" for Staging from 0.80 on, which
// has no "serialmouse"; "serialmouse" for DOSBox-X.
QString serialMouseWord(const EmulatorFacts &facts);
// Whether a port may be bound to a host serial device: not by 0.65, 0.70 and 0.71.
bool offersDirectSerial(const EmulatorFacts &facts);
// The serial mode word of a port on a host device: "direct" for Staging from 0.80 on, which
// refuses "directserial"; "directserial" elsewhere.
QString directSerialWord(const EmulatorFacts &facts);

// [mixer]
// The mixer's block sizes in samples: DOSBox 0.73 on and both forks take the powers of two from 256
// to 8192 (DOSBox-X and Staging refuse 3072); the oldest releases keep what was offered for them.
QList<qint64> mixerBlockSizes(const EmulatorFacts &facts);
// Whether the mixer runs at the OPL chip's own 49716 Hz: from 0.73 on, but not DOSBox Staging,
// which refuses it ("is an invalid value for: rate").
bool mixerTakesOplRate(const EmulatorFacts &facts);
struct ValueRange
{
    qint64 lowest = 0;
    qint64 highest = 0;
    bool contains(qint64 value) const { return value >= lowest && value <= highest; }
};
// Milliseconds of prebuffer the program lets through.
ValueRange mixerPrebuffer(const EmulatorFacts &facts);

// [sdl]
// The video outputs ("output=") of a build, by its build tag: the SDL 2 builds ("sdl2") and
// Staging take OpenGL and the SDL 2 textures, DOSBox-X ("DBox-X") its own eight, and every other
// build the SDL 1 outputs that show a picture on this platform (platform::sdl1VideoOutputs).
// A "sdl2" build keeps a stored "surface" as well.
QStringList videoOutputs(const EmulatorFacts &facts);
// The output the build gets for a stored one: the stored word when the build takes it, else
// "opengl", or for the SDL 1 builds the platform's own output ("surface").
QString offeredVideoOutput(const EmulatorFacts &facts, const QString &stored);

// [midi]
// The MPU-401 interfaces ("mpu401=").
QStringList mpu401Modes(const EmulatorFacts &facts);
// The MIDI outputs ("mididevice="): the ones a DOSBox built for this platform can open. DOSBox
// Staging's file gets "auto" for "default" (see confKey).
QStringList midiDevices(const EmulatorFacts &facts);
// Whether the emulator can hold back the MIDI SysEx messages ("delaysysex"): only releases after
// 0.74 read it (0.74-3 refuses "default delaysysex").
bool readsDelaysysex(const EmulatorFacts &facts);
// Where "delaysysex" goes: DOSBox-X and DOSBox Staging read it from "midiconfig=" and refuse a
// "mididevice=" that carries it, falling back to their default device; the other emulators take
// it after the device.
bool delaysysexInMidiconfig(const EmulatorFacts &facts);

// Membership as the emulators test it: text without regard to letter case.
bool acceptsValue(const QStringList &values, const QString &value);
// A slot text is compared where it stands (a template, so that a word in quotes takes the
// QString form).
template<std::same_as<SlotText> Text>
bool acceptsValue(const QStringList &values, const Text &value)
{
    return std::any_of(values.cbegin(), values.cend(),
                       [&value](const QString &v) { return platform::sameText(value, v); });
}

// The configuration file. The plain DOSBox release (the variant "DOSBox" of 0.74 or later, not an
// SVN, SDL 2, Glide or NE2000 build) is held to the keys and values that Debian's 0.74-3 reads
// without a complaint; the end-to-end tests check every value of this row against it. DOSBox-X and
// DOSBox Staging are held to what their releases the program knows (DOSBox-X 2022.12.26 and
// 2023.03.31, Staging 0.79.1 and 0.80.1) read, as their own settings lists show: the keys they
// no longer read are left out, and the fixed lists they check get a value from the list; the
// end-to-end tests run them on the real DOSBox-X 2023.03.31 and Staging 0.80.1. For the other
// emulators the writer's own version rules decide, and every key and value passes as written.
bool isCheckedRelease(const EmulatorFacts &facts);

// What the emulator's file may hold for one key.
struct ConfKey
{
    enum class Form {
        Any, // any text
        Word, // one of `words`
        Bool, // "true" or "false", in any letter case
        Number, // a whole number: one of `numbers`, or within `range`, or any
        WordForced, // one of `words`, optionally followed by " forced" (the scaler)
        WordPair, // two of `words` joined by a comma (the priorities)
        LeadingWord, // one of `words`, optionally followed by parameters (the serial ports)
    };
    bool known = true; // false: the emulator does not read the key; the line is left out
    Form form = Form::Any;
    QStringList words;
    QList<qint64> numbers;
    bool ranged = false;
    ValueRange range;
    QString fallback; // written in place of a value the emulator does not take
    bool emptyLeftOut = false; // an empty value leaves the line out: the emulator keeps its own
};

// Keys are named as the file names them: `section` without brackets; letter case does not matter.
ConfKey confKey(const EmulatorFacts &facts, const QString &section, const QString &key);
// Makes `value` one the emulator takes for the key, replacing it by the key's fallback where it is
// not. False when the key is to be left out.
bool fitConfValue(const EmulatorFacts &facts, const QString &section, const QString &key,
                  QString &value);

// [autoexec]: what the emulator's DOS shell takes.

// Commands the configuration writer may give that not every emulator knows.
enum class ShellCommand {
    MountZ, // "mount -z <letter>": moves the emulator's own drive Z: to another letter
    Date, // "date <month>-<day>-<year>"
};
// Whether the emulator's shell knows the command: the configuration writer gives it and the
// AUTOEXEC editor offers it by this one rule. DOSBox 0.74-3 moves its drive with "mount -z" but
// answers "Illegal command" to "date"; releases before 0.74 know neither.
bool knowsShellCommand(const EmulatorFacts &facts, ShellCommand command);

// The line that switches the emulator's secure mode on from where it stands in [autoexec] (MOUNT,
// IMGMOUNT, BOOT and CONFIG's writing of files are refused from there on), its own drive being at
// `systemDrive` ("z"). DOSBox and Staging keep CONFIG.COM in that drive's root; DOSBox-X keeps it
// in the drive's SYSTEM folder and answers "Bad command or filename" to the root's.
QString secureModeCommand(const EmulatorFacts &facts, const QString &systemDrive);

// The size of the emulator's AUTOEXEC.BAT in bytes, each line counted with CR LF; it holds the
// [autoexec] section and the lines the emulator adds itself (its sound cards' SET lines, ...). A
// longer section stops the emulator at start ("Autoexec.bat file overflow"). Measured on 0.74-3;
// the other emulators come from the same code and are given the same size.
qint64 autoexecCapacity(const EmulatorFacts &facts);

// The command line. Plain DOSBox runs at most this many "-c" commands and drops the rest without
// a word (checked with 0.74-3); 0 when no limit is known.
qsizetype commandLineCommandLimit(const EmulatorFacts &facts);

} // namespace core
