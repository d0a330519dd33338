#include "mounting/MountTexts.h"

#include <QCoreApplication>

namespace mounting {

namespace {

// The module is the translation context and the text's name the disambiguation, as for every
// shared text of the program.
QString translate(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("MountModul", englishDefault, name);
}

} // namespace

// One line per text keeps the table readable.
// clang-format off
QString WantToRunDOSappText() { return translate("Do you want to execute this DOS game?", "WantToRunDOSappText"); }
QString WantToRunDOSappAddText() { return translate("Instead of executing the game you could also add it to the Morvalinth games list.", "WantToRunDOSappAddText"); }
QString WantToRunDOSappExplText() { return translate("If the game is already listed in the Morvalinth games database, its settings will be used when executed.", "WantToRunDOSappExplText"); }
QString AttemptOpenfileText1() { return translate("Opening file", "AttemptOpenfileText1"); }
QString AttemptOpenfileText2() { return translate("When confirming, it may will take a while…", "AttemptOpenfileText2"); }
QString AttemptToOpenedBatFileText() { return translate("The DOS batch file '#OpenBatName' has been opened with Morvalinth. Please choose an operation…", "AttemptToOpenedBatFileText"); }
QString AttemptToOpenBatFileText() { return translate("The DOS batch file '#OpenBatName' has been dragged onto Morvalinth. Please choose an operation…", "AttemptToOpenBatFileText"); }
QString ReadText() { return translate("Read", "ReadText"); }
QString ExecuteText() { return translate("Execute", "ExecuteText"); }
QString MntWndwDir1Text() { return translate("Attempting to mount Windows 3.1 directory", "MntWndwDir1Text"); }
QString MntWndwDir2Text() { return translate("The folder dragged seems to contain a Windows 3.1 Installation. Do you want to run Windows 3.1?", "MntWndwDir2Text"); }
QString MntWndwDir2OpenedText() { return translate("The folder opened seems to contain a Windows 3.1 Installation. Do you want to run Windows 3.1?", "MntWndwDir2OpenedText"); }
QString MntWndwSelectText() { return translate("Select between…", "MntWndwSelectText"); }
QString OpenDocRunWndwsText() { return translate("Run Windows", "OpenDocRunWndwsText"); }
QString NextText() { return translate("Next…", "NextText"); }
QString JustMntOnlyText() { return translate("Mount only", "JustMntOnlyText"); }
QString MntListDirText() { return translate("List directory", "MntListDirText"); }
QString MntandExecText() { return translate("Mount and run DOS app", "MntandExecText"); }
QString MntImgSubtext1() { return translate("In DOSBox, the directory will be mounted only.", "MntImgSubtext1"); }
QString MntImgSubtext2() { return translate("In DOSBox, list the content of the directory.", "MntImgSubtext2"); }
QString MntImgSubtext3() { return translate("If it doesn't mount successfully, you may have to use the size parameters which can be enabled below:", "MntImgSubtext3"); }
QString MntImageasText1() { return translate("Mount the image as", "MntImageasText1"); }
QString MntImageasText2() { return translate("", "MntImageasText2"); }
QString DragDropSubText() { return translate("This is the Drag && Drop area. Drag a disk image onto this area to get it mounted in DOSBox, or drag a PC DOS executable file onto this area to run it from within DOSBox.", "DragDropSubText"); }
QString DrvTestImagesText() { return translate("Test Images in DOSBox", "DrvTestImagesText"); }
QString ShowMntDebugLineTitleText() { return translate("About to display the mount commands.", "ShowMntDebugLineTitleText"); }
QString ShowMntDebugLineDescrText() { return translate("In the upcoming Mount Display window, do you want to see the code line number, which attempts to mount the internal Toolbox of Morvalinth?", "ShowMntDebugLineDescrText"); }
QString ShowMntDebugCbText() { return translate("Let display the code line number", "ShowMntDebugCbText"); }
QString ShowTooBigMsgText() { return translate("Disk image size doesn't match the drive type. If it is smaller than 2880kB, it must be a floppy disk image, otherwise a hard disk image.", "ShowTooBigMsgText"); }
QString PathToGameFldrNotMounted1Text() { return translate("The disk containing this DOS executable file, #GameExeFile seems not to be mounted yet. Be sure to mount the disk or disk image first.", "PathToGameFldrNotMounted1Text"); }
// clang-format on

} // namespace mounting
