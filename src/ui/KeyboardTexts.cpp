#include "ui/KeyboardTexts.h"

#include <QCoreApplication>

// clang-format off
namespace ui {
QString StepUpText() { return QCoreApplication::translate("Keyboard", "One step up", "StepUpText"); }
QString StepDownText() { return QCoreApplication::translate("Keyboard", "One step down", "StepDownText"); }
QString GameListsText() { return QCoreApplication::translate("Keyboard", "Game lists", "GameListsText"); }
QString GenresText() { return QCoreApplication::translate("Keyboard", "Genres", "GenresText"); }
QString GamesText() { return QCoreApplication::translate("Keyboard", "Games", "GamesText"); }
QString SmallerTextText() { return QCoreApplication::translate("Keyboard", "Smaller text", "SmallerTextText"); }
QString LargerTextText() { return QCoreApplication::translate("Keyboard", "Larger text", "LargerTextText"); }
QString KeyboardLayoutsText() { return QCoreApplication::translate("Keyboard", "Keyboard layouts", "KeyboardLayoutsText"); }
QString CodePageText() { return QCoreApplication::translate("Keyboard", "Code page", "CodePageText"); }
QString SerialPortsText() { return QCoreApplication::translate("Keyboard", "Serial ports", "SerialPortsText"); }
QString DescriptionText() { return QCoreApplication::translate("Keyboard", "Description", "DescriptionText"); }
QString LookAgainText() { return QCoreApplication::translate("Keyboard", "Look again", "LookAgainText"); }
QString DiskImagesText() { return QCoreApplication::translate("Keyboard", "Disk images", "DiskImagesText"); }
QString AutoexecLinesText() { return QCoreApplication::translate("Keyboard", "Lines of AUTOEXEC.BAT", "AutoexecLinesText"); }
QString ProfileFoldersText() { return QCoreApplication::translate("Keyboard", "Profile folders", "ProfileFoldersText"); }
QString ProfileFilesText() { return QCoreApplication::translate("Keyboard", "Files of the profile", "ProfileFilesText"); }
QString DayText() { return QCoreApplication::translate("Keyboard", "Day", "DayText"); }
QString MonthText() { return QCoreApplication::translate("Keyboard", "Month", "MonthText"); }
QString YearText() { return QCoreApplication::translate("Keyboard", "Year", "YearText"); }
QString OutputText() { return QCoreApplication::translate("Keyboard", "Output", "OutputText"); }
QString RendererText() { return QCoreApplication::translate("Keyboard", "Renderer", "RendererText"); }
QString ShaderText() { return QCoreApplication::translate("Keyboard", "Shader", "ShaderText"); }
QString InstalledEmulatorsText() { return QCoreApplication::translate("Keyboard", "Installed emulators", "InstalledEmulatorsText"); }
QString ScreenSizesText() { return QCoreApplication::translate("Keyboard", "Screen sizes", "ScreenSizesText"); }
QString ParameterText() { return QCoreApplication::translate("Keyboard", "Use parameter %1", "ParameterText"); }
QString UseValueText() { return QCoreApplication::translate("Keyboard", "Use this value", "UseValueText"); }
QString FolderText() { return QCoreApplication::translate("Keyboard", "Folder", "FolderText"); }
QString TextSizePointsText(int points) { return QCoreApplication::translate("Keyboard", "%1 pt", "TextSizePointsText").arg(points); }
QString EjectText() { return QCoreApplication::translate("Keyboard", "Eject", "EjectText"); }
QString MoreToolbarItemsText() { return QCoreApplication::translate("Keyboard", "More pages", "MoreToolbarItemsText"); }
QString RemoveGameEntryText() { return QCoreApplication::translate("Keyboard", "Remove game entry…", "RemoveGameEntryText"); }
QString SubtractFromMaximumText() { return QCoreApplication::translate("Keyboard", "Subtract 1,000 from maximum value…", "SubtractFromMaximumText"); }
QString ExtensionText() { return QCoreApplication::translate("Keyboard", "Extension", "ExtensionText"); }
QString DigitText() { return QCoreApplication::translate("Keyboard", "Digit %1", "DigitText"); }
QString FolderPathText() { return QCoreApplication::translate("Keyboard", "Folder path", "FolderPathText"); }
QString ImagePathText() { return QCoreApplication::translate("Keyboard", "Image path", "ImagePathText"); }
QString ProgramPathText() { return QCoreApplication::translate("Keyboard", "Program path", "ProgramPathText"); }
QString VoodooCardsText() { return QCoreApplication::translate("Keyboard", "Voodoo cards", "VoodooCardsText"); }
QString DriveLetterText() { return QCoreApplication::translate("Keyboard", "Drive letter", "DriveLetterText"); }
QString CdDriveNumberText() { return QCoreApplication::translate("Keyboard", "Number of the CD-ROM drive", "CdDriveNumberText"); }
QString JoystickTypeText() { return QCoreApplication::translate("Keyboard", "Joystick type", "JoystickTypeText"); }
} // namespace ui
// clang-format on
