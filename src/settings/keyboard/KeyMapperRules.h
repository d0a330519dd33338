#pragma once

// The rules of the key-mapper sheet: the game's default key-mapper folder, which stored folders
// count as that default, the stored form of a folder, and which file names are accepted.

#include <QString>

namespace settings {

// The game's default key-mapper folder: its profile folder in the program's Configurations folder
// (App.PathToConfigurations), "~/" form where it lies in the home folder.
QString defaultMapperFolder(const QString &profileShortName);
// Whether the stored folder `stored` lies inside the program's Configurations folder: the sheet
// then opens on the default-folder choice.
bool isInConfigurationsFolder(const QString &stored);
// The form a chosen folder is stored in: "~/..." inside the home folder, else the full path.
QString storedMapperFolder(const QString &folder);
// The full path of a stored folder ("~/..." expanded).
QString fullMapperFolder(const QString &stored);

// Why `name` cannot be a key-mapper file name: empty when it can (an empty name stands for the
// emulator's default). A name is one plain file name: no "/", "\", "..", nor control characters.
QString mapperFileNameProblem(const QString &name);

// What opening the folder `stored` in the file manager finds.
enum class FolderState { Missing, Unreadable, Readable };
FolderState mapperFolderState(const QString &stored);

} // namespace settings
