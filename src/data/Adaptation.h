#pragma once

// A game's CPU and sound settings as the emulator in use can take them. The stored settings stay as
// the user made them, so that a value only another emulator knows (a DOSBox-X CPU type, an OPL
// mode) is still there when that emulator is chosen again: the configuration writer writes, and the
// panels show, the adapted copy these functions return.
//
// A stored value the emulator takes is kept exactly as written (letter case included); any other
// is replaced by the default for the emulator.

#include <QString>

#include "core/GameSlot.h"
#include "emulator/EmulatorFacts.h"

namespace data {

// Cycle steps, cycle mode, core, CPU type and the two priorities.
GameSlot SetCPUCurrent(const GameSlot &slot, const EmulatorFacts &facts);

// Sound Blaster, OPL, Gravis UltraSound, PC speaker and Tandy values, mixer block size and
// prebuffer, and the GUS folder. The PC-speaker word is the one of the emulator's value set
// (FixesModul::pcSpeakerFor). The GUS folder on the Toolbox drive uses `toolboxDrive`
// ("T:"); the first form takes the drive chosen in the preferences.
GameSlot SetSoundCurrent(const GameSlot &slot, const EmulatorFacts &facts);
GameSlot SetSoundCurrent(const GameSlot &slot, const EmulatorFacts &facts,
                         const QString &toolboxDrive);

// The mixer block size and prebuffer for the emulator: kept where it takes them, else its default
// (2048 and 10 before 0.74, 1024 and 20 from then on). The mixer adaptation applies the same rule.
qint64 mixerBlockSizeFor(qint64 stored, const EmulatorFacts &facts);
qint64 mixerPrebufferFor(qint64 stored, const EmulatorFacts &facts);

// The notice to show in the indication window each time a configuration is written for a game whose
// card the emulator cannot emulate (the Game Blaster before DOSBox 0.74); empty when none is due.
QString soundCardNotice(const GameSlot &slot, const EmulatorFacts &facts);

// The GUS folder for where the GUS files lie: 0 drive C, 1 the Toolbox drive; any other value
// keeps `current`.
QString ultradirFor(qint64 gusInstalledTo, const QString &toolboxDrive, const QString &current);

} // namespace data
