#pragma once

// The built-in defaults of a game's settings. Nothing stores them: these routines write them into
// one game slot, area by area. Slot 0, the standard profile, gets them at start-up before the
// standard-settings file is read over them; a new game gets them when it is created; the
// standard-settings readers use single areas when they find no file.
//
// Some defaults depend on the emulator in use; each routine takes its facts, by default those of
// the emulator chosen now. A routine that names a step of the start-up progress reports it (it has
// no effect once the program runs). A slot outside `App.Games` changes nothing and is reported.

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"

namespace data {

// Every area in a fixed order: display, drives, drive geometry, CPU, memory, sound, mixer, MIDI,
// input devices, network, other settings.
void applyStandardSettings(qint64 slot);
void applyStandardSettings(qint64 slot, const EmulatorFacts &facts);

// Full screen, output, resolutions, machine; also the program-wide language-file switch, which
// follows whether a language file is chosen.
void applyStandardDisplay(qint64 slot, const EmulatorFacts &facts = EmulatorFacts::fromApp());
// No drive mounted; the CD-ROM letters and options of the standard profile; no empty free size.
void applyStandardDrives(qint64 slot, const EmulatorFacts &facts = EmulatorFacts::fromApp());
// Gives drives A:, C: and D: a free size where they have none; set values stay.
void fillMissingFreeSizes(qint64 slot, const EmulatorFacts &facts = EmulatorFacts::fromApp());
// The free size of a hard-disk drive for the emulator (MB as text), also kept in
// `App.FreeSizeDefault` for the mount lines.
QString updateStandardFreeSize(const EmulatorFacts &facts = EmulatorFacts::fromApp());
// Image and folder geometry of drives A:, C:, D: and the first CD-ROM drive.
void applyStandardDriveGeometry(qint64 slot);
void applyStandardCpu(qint64 slot, const EmulatorFacts &facts = EmulatorFacts::fromApp());
void applyStandardMemory(qint64 slot, const EmulatorFacts &facts = EmulatorFacts::fromApp());
// Sound devices, channel volumes, rates and buffers.
void applyStandardSound(qint64 slot, const EmulatorFacts &facts = EmulatorFacts::fromApp());
void applyStandardMixer(qint64 slot, const EmulatorFacts &facts = EmulatorFacts::fromApp());
void applyStandardMidi(qint64 slot, const EmulatorFacts &facts = EmulatorFacts::fromApp());
// What a reset of the input settings does with the game's key-mapper file: the reset sheet clears
// it only when its check box was ticked.
enum class KeyMapperFile { Keep, Clear };
// Joystick and mouse; the key-mapper file as `mapper` says.
void applyStandardInputDevices(qint64 slot, KeyMapperFile mapper = KeyMapperFile::Keep);
// IPX and the serial port modes; the options of each serial port only while a standard-settings
// reader runs (`App.ReadingPrefs`), so a new game keeps what its slot holds.
void applyStandardNetwork(qint64 slot);
// DOS version 5.0 and no extra PATH part.
void applyStandardOtherSettings(qint64 slot);

// Lists the host's serial devices `devices` (platform::hostSerialDevices) into
// `App.Directserialname`: the first eight, the rest of the entries empty; `App.DirectSerialAll` is
// the index of the last one (0 also when there is none), and `App.DirectSerialExists` tells that
// the list has been made.
void listDirectSerialDevices(const QStringList &devices);

} // namespace data
