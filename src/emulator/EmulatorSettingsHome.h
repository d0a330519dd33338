#pragma once

// The emulator's settings folder of the program's own: one per emulator family in the data folder,
// where the emulator's XDG folders and its ~/.dosbox point, so that no run reads or writes the
// user's own settings of DOSBox.

#include <QString>

#include <optional>

#include "core/EmulatorVariant.h"

namespace emulator {

// The emulator's own settings folder of the program for `variant`, in the data folder: one per
// emulator family ("Emulator Settings/DOSBox Staging"). Empty without a data folder.
QString emulatorSettingsHome(std::optional<core::EmulatorVariant> variant);

// Where the program keeps the emulator's settings in `settingsHome`, as the XDG variables and
// the home folder's ~/.dosbox name them.
QString settingsConfig(const QString &settingsHome);
QString settingsData(const QString &settingsHome);
QString settingsCache(const QString &settingsHome);
QString settingsDosbox(const QString &settingsHome);

// Makes the folders of `settingsHome` that the emulator writes at its first start: they must be
// there to be given to it.
void makeSettingsFolders(const QString &settingsHome);

} // namespace emulator
