#pragma once

// Texts of the flows that bring a file or folder in from outside (opened or dropped DOS programs,
// batch files, folders and disk images), of the open-document mount dialog, the drag-and-drop area
// and the mount-command display. Each returns the text in the user's language, the English default
// otherwise. Texts holding a "#Word" placeholder are filled by the caller
// (core::replacePlaceholder).

#include <QString>

namespace mounting {

QString WantToRunDOSappText();
QString WantToRunDOSappAddText();
QString WantToRunDOSappExplText();
QString AttemptOpenfileText1();
QString AttemptOpenfileText2();
// The batch-file question for a file dropped on the window, and for one opened with the program.
QString AttemptToOpenBatFileText();
QString AttemptToOpenedBatFileText();
QString ReadText();
QString ExecuteText();
QString MntWndwDir1Text();
// The Windows question for a folder dropped, and for one opened.
QString MntWndwDir2Text();
QString MntWndwDir2OpenedText();
QString MntWndwSelectText();
QString OpenDocRunWndwsText();
QString NextText();
QString JustMntOnlyText();
QString MntListDirText();
QString MntandExecText();
QString MntImgSubtext1();
QString MntImgSubtext2();
QString MntImgSubtext3();
QString MntImageasText1();
QString MntImageasText2();
QString DragDropSubText();
QString DrvTestImagesText();
QString ShowMntDebugLineTitleText();
QString ShowMntDebugLineDescrText();
QString ShowMntDebugCbText();
QString ShowTooBigMsgText();
QString PathToGameFldrNotMounted1Text();

// A folder whose path is longer than the emulator mounts.
QString PathToLongTitle();
QString PathToLongText();

} // namespace mounting
