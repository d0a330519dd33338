#pragma once

#include <QString>

namespace core {

// Names of the subfolders of the program's data folder, in the order they are created.
inline constexpr const char *AppSupportSubfolders[]
    = {"Preferences", "Configurations", "Games List", "Internal Games"};

// The subfolder of the data folder where each emulator family keeps its settings for the runs of
// this program, made at a family's first run.
inline constexpr const char *EmulatorSettingsSubfolder = "Emulator Settings";

// Makes sure the program's data folder and its four subfolders exist, creating what is missing, and
// records their paths, the start volume and the user's name in App. Nothing is ever deleted or
// moved. Returns false when the folders could not be found or created; the caller tells the user.
bool prepareDataFolders();

// The same, telling which folder failed and why.
struct DataFolderCheck
{
    bool complete = false;
    QString folder; // the first folder that could not be found or made
    QString reason; // the system's reason
    bool exists = false; // that folder is there, but cannot be written
};
DataFolderCheck checkDataFolders();

// The title of the message that ends a start whose data folder failed, for what happened: a folder
// that could not be made, or one that is there but cannot be written.
QString dataFolderProblemTitle(const DataFolderCheck &check);
// The program's data folder as a text names it to the user: its path, the home folder as "~".
QString dataFolderForReading();
// `text` with "#DataFolder" standing for that path.
QString withDataFolder(const QString &text);

} // namespace core
