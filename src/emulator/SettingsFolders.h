#pragma once

// Where the program keeps an emulator's settings: one folder for each family of emulators in the
// data folder, and in it the runs' own homes (EmulatorSettingsHome.h).

#include <QString>

#include <optional>

#include "core/EmulatorVariant.h"

namespace emulator {

// The emulator's own settings folder of the program for `variant`, in the data folder: one per
// emulator family ("Emulator Settings/DOSBox Staging"). Empty without a data folder.
QString emulatorSettingsHome(std::optional<core::EmulatorVariant> variant);

// The family of emulators whose runs the run home `runHome` serves, by the settings folder it lies
// in (emulatorSettingsHome()): DOSBox-X's (EmulatorVariant::DbxApp), Staging's, or None for plain
// DOSBox and every other.
core::EmulatorVariant familyOfRunHome(const QString &runHome);

// Where the program keeps the emulator's settings in `settingsHome`, as the XDG variables and
// the home folder's ~/.dosbox name them.
QString settingsConfig(const QString &settingsHome);
QString settingsData(const QString &settingsHome);
QString settingsCache(const QString &settingsHome);
QString settingsDosbox(const QString &settingsHome);

} // namespace emulator
