#pragma once

// The texts of the content viewers, the Application Support pane's questions, the games-list
// copies window and the Toolbox copy sheet.

#include <QString>

namespace windows {

// The mount commands window and the configuration and readme viewer.
QString ShowMntTitleText();
QString ShowMntSubText();
QString ShowConfTitleText();
QString ShowConfSubtext();
QString ShowReadmefileTitletext1();
QString ShowReadmefileTitletext2();
QString ShowReadmeGamesubtext();

// The window that shows an opened language, configuration or batch file.
QString ShowlngstdText();
QString ShowLngfileTitleText();
QString ShowConfFileTitleText();

// The Application Support pane's confirmation.
QString AppSprtDeleteMarkedFldrTitleText();
QString AppSprtDeleteFolderWindowTitle();
QString AppSprtDeleteFileWindowTitle();
QString AppSprtOpenFileWindowTitle();
QString AppSprtDeleteMarkedFileTitleText();
QString AppSprtLaunchMarkedFileTitleText();
QString AppSprtDescrText4();
QString AppSprtDescrText5();
QString AppSprtDelSubtext();
QString AppSprtLaunchMarkedFileText();
QString AppSprtLaunchMarkedFileSubtext();

// The games-list copies window.
QString SaveGmsWndwTitleSaveText();
QString SaveGmsWndwTitleRestoreText();
QString SaveGmsWndwDescrRestoreText();
QString SaveGmsWndwDescrSaveText();
QString SaveGmsWndwLbOrigText();
QString SaveGmsWndwLbCopyText();
QString SaveGmsWndwLbCountsText();
QString SaveGmsWndwDelCopyText();
QString SaveGms7Text();
// Why the segment of the version-7 list is grey: it has no copy to restore.
QString SaveGms7NoCopyText();
QString SaveGmsTmDescrText();
QString SaveGmsTmBtnText();
QString SaveGmsTmText();
QString SaveGms8Text();
QString SaveGmsWndwLb7Text();
QString SaveGmsTmBtnPreviousText();

// The Toolbox copy sheet; its other texts are the Toolbox's own (toolbox/ToolboxTexts.h).
QString CopyFilesErrText();

} // namespace windows
