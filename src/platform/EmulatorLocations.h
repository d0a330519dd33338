#pragma once

// Where installed emulators are looked for. On macOS an emulator is an application bundle in the
// Applications folder or in the user's own Applications folder; on Linux those folders rarely exist
// and an emulator is an executable on the search path instead. Tests point the Applications folders
// at temporary ones.

#include <optional>

#include <QString>

namespace platform {

// The system's Applications folder ("/Applications"), whether or not it exists.
QString systemApplicationsFolder();

// The Applications folder of the user `ownerName` ("/Users/<owner>/Applications" on macOS, the
// home folder's "Applications" elsewhere); empty when `ownerName` is empty.
QString userApplicationsFolder(const QString &ownerName);

// The full path of the executable `name` found on the search path, empty when there is none.
QString findOnSearchPath(const QString &name);

// Tests: replace both Applications folders (the user's is then used whatever the owner's name is,
// as long as it is not empty). std::nullopt restores the real ones.
void setApplicationFoldersForTesting(std::optional<QString> systemFolder,
                                     std::optional<QString> userFolder);

} // namespace platform
