#pragma once

// Values that depend on the emulator chosen now. A stored setting is kept as the user left it, so
// that switching to another emulator and back loses nothing; the panels show, and the configuration
// writer writes, the value these functions give for the chosen emulator.

#include <QString>

#include "emulator/EmulatorFacts.h"

namespace FixesModul {

// DOSBox-X in any of its forms and the Staging builds with the newer value sets, as the table of
// dialects decides them (Dialect::familyOf, Dialect::usesStagingValueSets).
bool isDosboxX(const EmulatorFacts &facts);
bool usesStagingValueSets(const EmulatorFacts &facts);

// The machine types only DOSBox-X emulates (PC-98, Amstrad) become "svga_s3" for every other
// emulator.
QString machineTypeFor(const QString &stored, const EmulatorFacts &facts);

// An empty shader is "none". The scaler-named shaders of older builds become "crt-auto" where
// usesStagingValueSets().
QString glShaderFor(const QString &stored, const EmulatorFacts &facts);

// The PC-speaker word in the set the emulator understands: "true"/"false" for every emulator except
// where usesStagingValueSets(), which takes "discrete", "impulse", "none" or "off".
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

} // namespace FixesModul
