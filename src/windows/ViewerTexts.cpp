/*
 * Holds the user-visible wording of several windows as functions that look up the translation at
 * each call, so a newly installed translator takes effect the next time a text is fetched.
 * Context, English source and the third argument together form the key of a translation: changing
 * one of them, even a spelling, detaches the existing translations. Words starting with "#" are
 * markers that are still in the returned text unless the function fills them itself, so
 * translations have to keep them letter for letter. "%1" is filled here, after the lookup.
 */
#include "windows/ViewerTexts.h"

#include <QCoreApplication>

#include "core/AppSupportFolders.h"
#include "platform/SpecialFolders.h"

// One line per text keeps the table readable.
// clang-format off
namespace windows {
// The game's title takes the place of #GameTitle, inside the quotation marks that the text already
// has.
QString ShowMntTitleText() { return QCoreApplication::translate("GameFilesModul", "Mount commands for '#GameTitle':", "ShowMntTitleText"); }
QString ShowMntSubText() { return QCoreApplication::translate("GameFilesModul", "In DOSBox forums, if you've been asked for your mount commands, just copy these lines to the forum:", "ShowMntSubText"); }
QString ShowConfTitleText() { return QCoreApplication::translate("GameFilesModul", "Configuration file of '#GameTitle'", "ShowConfTitleText"); }
// Differs from ShowMntSubText in what the user was asked for, so the two are separate entries to
// translate.
QString ShowConfSubtext() { return QCoreApplication::translate("GameFilesModul", "In DOSBox forums, if you've been asked for your config file content, just copy these lines to the forum:", "ShowConfSubtext"); }
// First half of a title whose second half is ShowReadmefileTitletext2. The quotation mark opened
// here is closed there: with README.TXT and Quest put in for the markers, the joined halves read
// "Readme file 'README.TXT' of 'Quest'".
QString ShowReadmefileTitletext1() { return QCoreApplication::translate("GameFilesModul", "Readme file '#PopupText", "ShowReadmefileTitletext1"); }
// Starts with the closing quotation mark of the first half, so neither half can be shown or
// reworded alone.
QString ShowReadmefileTitletext2() { return QCoreApplication::translate("GameFilesModul", "' of '#GameTitle'", "ShowReadmefileTitletext2"); }
QString ShowReadmeGamesubtext() { return QCoreApplication::translate("GameFilesModul", "This file may include some useful information on how to use the game it belongs to.", "ShowReadmeGamesubtext"); }
// The ellipsis is a single non-ASCII character. translate() takes its source as UTF-8, so this
// file has to stay saved in that encoding.
QString ShowlngstdText() { return QCoreApplication::translate("GameFilesModul", "Attempt to open file…", "ShowlngstdText"); }
// The space at the end is part of the text: textFileWindowTitle appends the quoted file name
// directly, giving for instance: Language file "german.lng". A translation needs the space as
// well.
QString ShowLngfileTitleText() { return QCoreApplication::translate("GameFilesModul", "Language file ", "ShowLngfileTitleText"); }
// Ends in a space for the same reason as the language-file title.
QString ShowConfFileTitleText() { return QCoreApplication::translate("GameFilesModul", "Showing Config File ", "ShowConfFileTitleText"); }
// In this sentence the marker stands where the folder's name is read, whatever its own name
// suggests; the questions about files below use the same marker.
QString AppSprtDeleteMarkedFldrTitleText() { return QCoreApplication::translate("GameFilesModul", "Do you want to delete the folder '#SelectedRowIndex'?", "AppSprtDeleteMarkedFldrTitleText"); }
QString AppSprtDeleteFolderWindowTitle() { return QCoreApplication::translate("GameFilesModul", "Delete folder", "AppSprtDeleteFolderWindowTitle"); }
QString AppSprtDeleteFileWindowTitle() { return QCoreApplication::translate("GameFilesModul", "Delete file", "AppSprtDeleteFileWindowTitle"); }
QString AppSprtOpenFileWindowTitle() { return QCoreApplication::translate("GameFilesModul", "Open file", "AppSprtOpenFileWindowTitle"); }
// Kept apart from the folder question instead of sharing a sentence with a changeable noun,
// because other languages may need different grammar around it.
QString AppSprtDeleteMarkedFileTitleText() { return QCoreApplication::translate("GameFilesModul", "Do you want to delete the file '#SelectedRowIndex'?", "AppSprtDeleteMarkedFileTitleText"); }
QString AppSprtLaunchMarkedFileTitleText() { return QCoreApplication::translate("GameFilesModul", "Do you want to try to open the file '#SelectedRowIndex'?", "AppSprtLaunchMarkedFileTitleText"); }
#ifdef Q_OS_MACOS
// The two platform variants share context and third argument but differ in their English source,
// so each needs its own translation, and a change of meaning has to be made in both.
QString AppSprtDescrText4() { return QCoreApplication::translate("GameFilesModul", "If you want to keep the file, you may copy it to your Documents folder before removing it from inside the 'Application Support' folder.", "AppSprtDescrText4"); }
#else
QString AppSprtDescrText4() { return QCoreApplication::translate("GameFilesModul", "If you want to keep the file, you may copy it to your Documents folder before removing it from inside the data folder.", "AppSprtDescrText4"); }
#endif
// "To do so" refers to the copying advised in AppSprtDescrText4, so this sentence makes sense only
// after that one. The marker stands for a button's caption.
QString AppSprtDescrText5() { return QCoreApplication::translate("GameFilesModul", "To do so, click the button '#OpenMarkedFldrinFinderText' first.", "AppSprtDescrText5"); }
QString AppSprtDelSubtext() { return QCoreApplication::translate("GameFilesModul", "You can't delete folders which still contain some files.", "AppSprtDelSubtext"); }
QString AppSprtLaunchMarkedFileText() { return QCoreApplication::translate("GameFilesModul", "The system tries to open the file now, by using its default application.", "AppSprtLaunchMarkedFileText"); }
// Continues AppSprtLaunchMarkedFileText, which announces the default application; this covers the
// case that there is none.
QString AppSprtLaunchMarkedFileSubtext() { return QCoreApplication::translate("GameFilesModul", "If no default application is known, the system will ask you to choose one.", "AppSprtLaunchMarkedFileSubtext"); }

QString SaveGmsWndwTitleSaveText() { return QCoreApplication::translate("SaveGmsWndwModule", "Save a games list copy beside the original games list.", "SaveGmsWndwTitleSaveText"); }
QString SaveGmsWndwTitleRestoreText() { return QCoreApplication::translate("SaveGmsWndwModule", "Restore the games list by selecting a previously saved copy below.", "SaveGmsWndwTitleRestoreText"); }
#ifdef Q_OS_MACOS
// The bundle identifier replaces %1 after the lookup, so the translated sentence must contain %1
// too, or the folder it names is incomplete. #SaveOrRestore is not touched by arg() and stays for
// the caller.
QString SaveGmsWndwDescrRestoreText() { return QCoreApplication::translate("SaveGmsWndwModule", "If something happens to your list of games and you've used Morvalinth's feature to save a copy of it before, mark it in the bottom list and click the '#SaveOrRestore' to restore it. The games list and its copy as well is saved in the user's '/Application Support/%1/Games List' folder.", "SaveGmsWndwDescrRestoreText").arg(QLatin1String(platform::BundleIdentifier)); }
#else
// The folder is not fixed in the wording here: the translated sentence goes through
// core::withDataFolder, which can work only on a #DataFolder marker that the translation has kept.
QString SaveGmsWndwDescrRestoreText() { return core::withDataFolder(QCoreApplication::translate("SaveGmsWndwModule", "If something happens to your list of games and you've used Morvalinth's feature to save a copy of it before, mark it in the bottom list and click the '#SaveOrRestore' to restore it. The games list and its copy as well are saved in the folder '#DataFolder/Games List'.", "SaveGmsWndwDescrRestoreText")); }
#endif
#ifdef Q_OS_MACOS
// Takes its folder name from the same constant as the restore text, so both descriptions name the
// same place.
QString SaveGmsWndwDescrSaveText() { return QCoreApplication::translate("SaveGmsWndwModule", "If you want to save a copy of your games list, click '#SaveOrRestore'. This list will be saved in the user's 'Application Support/%1/Games List' folder near the original list.", "SaveGmsWndwDescrSaveText").arg(QLatin1String(platform::BundleIdentifier)); }
#else
// Translate first, then fill in the folder: the other way round, the lookup would get a source
// text with a real path in it and find no translation.
QString SaveGmsWndwDescrSaveText() { return core::withDataFolder(QCoreApplication::translate("SaveGmsWndwModule", "If you want to save a copy of your games list, click '#SaveOrRestore'. This list will be saved in the folder '#DataFolder/Games List' near the original list.", "SaveGmsWndwDescrSaveText")); }
#endif
QString SaveGmsWndwLbOrigText() { return QCoreApplication::translate("SaveGmsWndwModule", "Current games list", "SaveGmsWndwLbOrigText"); }
QString SaveGmsWndwLbCopyText() { return QCoreApplication::translate("SaveGmsWndwModule", "Games list copy", "SaveGmsWndwLbCopyText"); }
// A bare plural without a number, so no plural forms are needed for it.
QString SaveGmsWndwLbCountsText() { return QCoreApplication::translate("SaveGmsWndwModule", "Games", "SaveGmsWndwLbCountsText"); }
QString SaveGmsWndwDelCopyText() { return QCoreApplication::translate("SaveGmsWndwModule", "Delete the Games List copy currently selected…", "SaveGmsWndwDelCopyText"); }
QString SaveGms7Text() { return QCoreApplication::translate("SaveGmsWndwModule", "Morvalinth 7 list", "SaveGms7Text"); }
QString SaveGms7NoCopyText() { return QCoreApplication::translate("SaveGmsWndwModule", "There is no copy of a Morvalinth 7 list to restore.", "SaveGms7NoCopyText"); }
// The marker bears the name of the function that follows, which holds the button's caption.
// Quoting the button through a marker lets its caption change without this sentence being
// translated again.
QString SaveGmsTmDescrText() { return QCoreApplication::translate("SaveGmsWndwModule", "Click the button '#SaveGmsTmBtnText' below to see the Games List files in the file manager. Older versions of them are kept by your own backup tool: call up this folder there yourself.", "SaveGmsTmDescrText"); }
QString SaveGmsTmBtnText() { return QCoreApplication::translate("SaveGmsWndwModule", "Show the Games List folder…", "SaveGmsTmBtnText"); }
QString SaveGmsTmText() { return QCoreApplication::translate("SaveGmsWndwModule", "Backups", "SaveGmsTmText"); }
QString SaveGms8Text() { return QCoreApplication::translate("SaveGmsWndwModule", "Morvalinth 8.x/9.x list", "SaveGms8Text"); }
QString SaveGmsWndwLb7Text() { return QCoreApplication::translate("SaveGmsWndwModule", "Version 7.x games list", "SaveGmsWndwLb7Text"); }
// Speaks of one file, whereas SaveGmsTmBtnText speaks of the folder.
QString SaveGmsTmBtnPreviousText() { return QCoreApplication::translate("SaveGmsWndwModule", "Show the v7.x Games List file…", "SaveGmsTmBtnPreviousText"); }

// Has a context of its own, unlike the texts above, so its translation is looked up under
// "ToolboxModul".
QString CopyFilesErrText() { return QCoreApplication::translate("ToolboxModul", "Something went wrong, the files have not been copied.", "CopyFilesErrText"); }
} // namespace windows
// clang-format on
