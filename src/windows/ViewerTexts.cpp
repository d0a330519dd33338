#include "windows/ViewerTexts.h"

#include <QCoreApplication>

#include "core/AppSupportFolders.h"
#include "platform/SpecialFolders.h"

namespace {

QString files(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("GameFilesModul", englishDefault, name);
}

QString copies(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("SaveGmsWndwModule", englishDefault, name);
}

QString toolbox(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("ToolboxModul", englishDefault, name);
}

} // namespace

// One line per text keeps the table readable.
// clang-format off
namespace windows {
QString ShowMntTitleText() { return files("Mount commands for '#GameTitle':", "ShowMntTitleText"); }
QString ShowMntSubText() { return files("In DOSBox forums, if you've been asked for your mount commands, just copy these lines to the forum:", "ShowMntSubText"); }
QString ShowConfTitleText() { return files("This is the Config file of '#GameTitle':", "ShowConfTitleText"); }
QString ShowConfSubtext() { return files("In DOSBox forums, if you've been asked for your config file content, just copy these lines to the forum:", "ShowConfSubtext"); }
QString ShowReadmefileTitletext1() { return files("This is the Readme file '#PopupText", "ShowReadmefileTitletext1"); }
QString ShowReadmefileTitletext2() { return files("' of the game '#GameTitle':", "ShowReadmefileTitletext2"); }
QString ShowReadmeGamesubtext() { return files("This file may include some useful information on how to use the game it belongs to.", "ShowReadmeGamesubtext"); }
QString ShowlngstdText() { return files("Attempt to open file…", "ShowlngstdText"); }
QString ShowLngfileTitleText() { return files("Showing Language File ", "ShowLngfileTitleText"); }
QString ShowConfFileTitleText() { return files("Showing Config File ", "ShowConfFileTitleText"); }
QString AppSprtDeleteMarkedFldrTitleText() { return files("Do you want to delete the folder '#SelectedRowIndex'?", "AppSprtDeleteMarkedFldrTitleText"); }
QString AppSprtDeleteMarkedFileTitleText() { return files("Do you want to delete the file '#SelectedRowIndex'?", "AppSprtDeleteMarkedFileTitleText"); }
QString AppSprtLaunchMarkedFileTitleText() { return files("Do you want to try to open the file '#SelectedRowIndex'?", "AppSprtLaunchMarkedFileTitleText"); }
#ifdef Q_OS_MACOS
QString AppSprtDescrText4() { return files("If you want to keep the file, you may copy it to your Documents folder before removing it from inside the 'Application Support' folder.", "AppSprtDescrText4"); }
#else
QString AppSprtDescrText4() { return files("If you want to keep the file, you may copy it to your Documents folder before removing it from inside the data folder.", "AppSprtDescrText4"); }
#endif
QString AppSprtDescrText5() { return files("To do so, click the Button '#OpenMarkedFldrinFinderText' first.", "AppSprtDescrText5"); }
QString AppSprtDelSubtext() { return files("You can't delete folders which still contain some files.", "AppSprtDelSubtext"); }
QString AppSprtLaunchMarkedFileText() { return files("The system tries to open the file now, by using its default application.", "AppSprtLaunchMarkedFileText"); }
QString AppSprtLaunchMarkedFileSubtext() { return files("If no default application is known, the system will ask you to choose one.", "AppSprtLaunchMarkedFileSubtext"); }

QString SaveGmsWndwTitleSaveText() { return copies("Save a games list copy beside the original games list.", "SaveGmsWndwTitleSaveText"); }
QString SaveGmsWndwTitleRestoreText() { return copies("Restore the games list by selecting a previously saved copy below.", "SaveGmsWndwTitleRestoreText"); }
#ifdef Q_OS_MACOS
QString SaveGmsWndwDescrRestoreText() { return copies("If something happens to your list of games and you've used Morvalinth's feature to save a copy of it before, mark it in the bottom list and click the '#SaveOrRestore' to restore it. The games list and its copy as well is saved in the user's '/Application Support/%1/Games List' folder.", "SaveGmsWndwDescrRestoreText").arg(QLatin1String(platform::BundleIdentifier)); }
#else
QString SaveGmsWndwDescrRestoreText() { return core::withDataFolder(copies("If something happens to your list of games and you've used Morvalinth's feature to save a copy of it before, mark it in the bottom list and click the '#SaveOrRestore' to restore it. The games list and its copy as well are saved in the folder '#DataFolder/Games List'.", "SaveGmsWndwDescrRestoreText")); }
#endif
#ifdef Q_OS_MACOS
QString SaveGmsWndwDescrSaveText() { return copies("If you want to save a copy of your games list, click '#SaveOrRestore'. This list will be saved in the user's 'Application Support/%1/Games List' folder near the original list.", "SaveGmsWndwDescrSaveText").arg(QLatin1String(platform::BundleIdentifier)); }
#else
QString SaveGmsWndwDescrSaveText() { return core::withDataFolder(copies("If you want to save a copy of your games list, click '#SaveOrRestore'. This list will be saved in the folder '#DataFolder/Games List' near the original list.", "SaveGmsWndwDescrSaveText")); }
#endif
QString SaveGmsWndwLbOrigText() { return copies("Current games list", "SaveGmsWndwLbOrigText"); }
QString SaveGmsWndwLbCopyText() { return copies("Games list copy", "SaveGmsWndwLbCopyText"); }
QString SaveGmsWndwLbCountsText() { return copies("Counts", "SaveGmsWndwLbCountsText"); }
QString SaveGmsWndwDelCopyText() { return copies("Delete the Games List copy currently selected…", "SaveGmsWndwDelCopyText"); }
QString SaveGms7Text() { return copies("Morvalinth 7 list", "SaveGms7Text"); }
QString SaveGmsTmDescrText() { return copies("Click the button '#SaveGmsTmBtnText' below to see the Games List files in the file manager. Older versions of them are kept by your own backup tool: call up this folder there yourself.", "SaveGmsTmDescrText"); }
QString SaveGmsTmBtnText() { return copies("Show the Games List folder…", "SaveGmsTmBtnText"); }
QString SaveGmsTmText() { return copies("Backups", "SaveGmsTmText"); }
QString SaveGms8Text() { return copies("Morvalinth 8.x/9.x list", "SaveGms8Text"); }
QString SaveGmsWndwLb7Text() { return copies("Version 7.x games list", "SaveGmsWndwLb7Text"); }
QString SaveGmsTmBtnPreviousText() { return copies("Show the v7.x Games List file…", "SaveGmsTmBtnPreviousText"); }

#ifdef Q_OS_MACOS
QString CopyFilesTitleText() { return toolbox("Copy Toolbox files to Application Support.", "CopyFilesTitleText"); }
#else
QString CopyFilesTitleText() { return toolbox("Copy Toolbox files to the data folder.", "CopyFilesTitleText"); }
#endif
#ifdef Q_OS_MACOS
QString CopyFilesDescr1Text() { return toolbox("To run DOS executable files included in the Morvalinth Toolbox in DOSBox, you need to copy them to Morvalinth's own Application Support folder.", "CopyFilesDescr1Text"); }
#else
QString CopyFilesDescr1Text() { return core::withDataFolder(toolbox("To run DOS executable files included in the Morvalinth Toolbox in DOSBox, you need to copy them to Morvalinth's own data folder, #DataFolder.", "CopyFilesDescr1Text")); }
#endif
QString CopyFilesDescr2Text() { return toolbox("User-copied files will not be overwritten with this task.", "CopyFilesDescr2Text"); }
#ifdef Q_OS_MACOS
QString CopyFilesMainWndwShortText() { return toolbox("Copy Toolbox files to Application Support folder", "CopyFilesMainWndwShortText"); }
#else
QString CopyFilesMainWndwShortText() { return toolbox("Copy Toolbox files to the data folder", "CopyFilesMainWndwShortText"); }
#endif
QString CopyFilesErrText() { return toolbox("Something went wrong, the files have not been copied.", "CopyFilesErrText"); }
#ifdef Q_OS_MACOS
QString CopyFilesCompleteText() { return toolbox("#TheFiles has been copied into the Application Support folder of Morvalinth.", "CopyFilesCompleteText"); }
#else
QString CopyFilesCompleteText() { return core::withDataFolder(toolbox("#TheFiles has been copied into the data folder of Morvalinth, #DataFolder.", "CopyFilesCompleteText")); }
#endif
} // namespace windows
// clang-format on
