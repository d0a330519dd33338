/*
 * Looks up each text in Qt's translations at the moment of the call and keeps none of them, so a
 * caller that stores a text must ask again after a language change. The context, the English
 * source and the disambiguation together form the key. Changing one of them here without the
 * translation files makes the lookup miss, and the user then sees the English source.
 */
#include "mounting/MountTexts.h"

#include <QCoreApplication>

namespace mounting {

// One line per text keeps the table readable.
// The module is the translation context and the text's name the disambiguation, as for every
// shared text of the program.
// clang-format off
QString WantToRunDOSappText() { return QCoreApplication::translate("MountModul", "Do you want to execute this DOS game?", "WantToRunDOSappText"); }
QString WantToRunDOSappAddText() { return QCoreApplication::translate("MountModul", "Instead of executing the game you could also add it to the Morvalinth games list.", "WantToRunDOSappAddText"); }
QString WantToRunDOSappExplText() { return QCoreApplication::translate("MountModul", "If the game is already listed in the Morvalinth games database, its settings will be used when executed.", "WantToRunDOSappExplText"); }
// Only the first of two separate texts; its partner has its own key and is translated without it.
QString AttemptOpenfileText1() { return QCoreApplication::translate("MountModul", "Opening file", "AttemptOpenfileText1"); }
QString AttemptOpenfileText2() { return QCoreApplication::translate("MountModul", "When confirming, it may take a while.", "AttemptOpenfileText2"); }
// `#OpenBatName` is still in the returned text, since translate() gets no value for it.
// Translations must keep the word letter for letter. Filled with GAME.BAT, the sentence starts
// "The DOS batch file 'GAME.BAT' has been opened".
QString AttemptToOpenedBatFileText() { return QCoreApplication::translate("MountModul", "The DOS batch file '#OpenBatName' has been opened with Morvalinth. Please choose an operation.", "AttemptToOpenedBatFileText"); }
// A whole sentence of its own rather than a verb put into the one above, so each language can
// order its words freely. The placeholder is the same in both.
QString AttemptToOpenBatFileText() { return QCoreApplication::translate("MountModul", "The DOS batch file '#OpenBatName' has been dragged onto Morvalinth. Please choose an operation.", "AttemptToOpenBatFileText"); }
// A short word like this can need different translations in different places; the disambiguation
// keeps this use apart from other texts with the same source.
QString ReadText() { return QCoreApplication::translate("MountModul", "Read", "ReadText"); }
QString ExecuteText() { return QCoreApplication::translate("MountModul", "Execute", "ExecuteText"); }
QString MntWndwDir1Text() { return QCoreApplication::translate("MountModul", "Attempting to mount Windows 3.1 directory", "MntWndwDir1Text"); }
QString MntWndwDir2Text() { return QCoreApplication::translate("MountModul", "The folder dragged seems to contain a Windows 3.1 Installation. Do you want to run Windows 3.1?", "MntWndwDir2Text"); }
// Differs from the dropped-folder question in one word, so a change to the wording belongs in
// both.
QString MntWndwDir2OpenedText() { return QCoreApplication::translate("MountModul", "The folder opened seems to contain a Windows 3.1 Installation. Do you want to run Windows 3.1?", "MntWndwDir2OpenedText"); }
QString MntWndwSelectText() { return QCoreApplication::translate("MountModul", "Choose one of the buttons below.", "MntWndwSelectText"); }
QString OpenDocRunWndwsText() { return QCoreApplication::translate("MountModul", "Run Windows", "OpenDocRunWndwsText"); }
// The ellipsis is one character, not three dots. It is part of the key, so typing dots instead
// would lose the translation.
QString NextText() { return QCoreApplication::translate("MountModul", "Next…", "NextText"); }
QString JustMntOnlyText() { return QCoreApplication::translate("MountModul", "Mount only", "JustMntOnlyText"); }
QString MntListDirText() { return QCoreApplication::translate("MountModul", "List directory", "MntListDirText"); }
QString MntandExecText() { return QCoreApplication::translate("MountModul", "Mount and run DOS app", "MntandExecText"); }
QString MntImgSubtext1() { return QCoreApplication::translate("MountModul", "In DOSBox, the directory will be mounted only.", "MntImgSubtext1"); }
QString MntImgSubtext2() { return QCoreApplication::translate("MountModul", "In DOSBox, list the content of the directory.", "MntImgSubtext2"); }
// The closing colon and "below" tie this text to its place: it reads correctly only above the size
// parameters.
QString MntImgSubtext3() { return QCoreApplication::translate("MountModul", "If it doesn't mount successfully, you may have to use the size parameters which can be enabled below:", "MntImgSubtext3"); }
QString MntImageasText1() { return QCoreApplication::translate("MountModul", "Mount the image as", "MntImageasText1"); }
QString MntImageasText2() { return QCoreApplication::translate("MountModul", "", "MntImageasText2"); }
// In Qt labels and buttons a single ampersand marks a shortcut key and is not shown; the doubled
// one appears as "drag & drop". Translations need the doubling as well.
QString DragDropSubText() { return QCoreApplication::translate("MountModul", "This is the drag && drop area. Drag a disk image onto this area to get it mounted in DOSBox, or drag a PC DOS executable file onto this area to run it from within DOSBox.", "DragDropSubText"); }
QString DrvTestImagesText() { return QCoreApplication::translate("MountModul", "Test Images in DOSBox", "DrvTestImagesText"); }
QString ShowMntDebugLineTitleText() { return QCoreApplication::translate("MountModul", "About to display the mount commands.", "ShowMntDebugLineTitleText"); }
QString ShowMntDebugLineDescrText() { return QCoreApplication::translate("MountModul", "In the Mount commands window, each command can name the code line behind it, such as the one that mounts the internal Toolbox.", "ShowMntDebugLineDescrText"); }
QString ShowMntDebugCbText() { return QCoreApplication::translate("MountModul", "Add remarks naming the program line behind each command", "ShowMntDebugCbText"); }
// The limit of 2880 is only wording here and nothing in this function checks it, so a changed size
// check needs this text changed too. By the text, a 1440 kB image must be a floppy.
QString ShowTooBigMsgText() { return QCoreApplication::translate("MountModul", "Disk image size doesn't match the drive type. If it is smaller than 2880kB, it must be a floppy disk image, otherwise a hard disk image.", "ShowTooBigMsgText"); }
// `#GameExeFile` is left for the caller to fill, like the batch-file name above.
QString PathToGameFldrNotMounted1Text() { return QCoreApplication::translate("MountModul", "The disk containing this DOS executable file, #GameExeFile seems not to be mounted yet. Be sure to mount the disk or disk image first.", "PathToGameFldrNotMounted1Text"); }
// This title and the text after it are looked up under PreferencesModul; under MountModul their
// translations would not be found.
QString PathToLongTitle() { return QCoreApplication::translate("PreferencesModul", "The path is too long.", "PathToLongTitle"); }
QString PathToLongText() { return QCoreApplication::translate("PreferencesModul", "The path given can't be mounted in DOSBox because it's too long.", "PathToLongText"); }
// clang-format on

} // namespace mounting
