/*
 * Looks up short interface texts in the running program's translations, each under the context
 * "Keyboard". Nothing is cached: a call returns the text in the language installed at that moment,
 * so a caption set earlier keeps its old language until its owner calls the function again and
 * sets it anew. Where no translation is found, the English source text comes back. Texts with a
 * number in them either leave the place marker for the caller or, in one case, fill it here.
 */
#include "ui/KeyboardTexts.h"

#include <QCoreApplication>

// clang-format off
namespace ui {
// The context, the English text and the third argument together identify an entry in the
// translation files. Here the third argument repeats the function's name, so renaming a function
// in both places, or rewording its English, parts it from its existing translations until those
// files are updated. All three stay plain literals in the call, because Qt's lupdate collects them
// by reading the source, not by running it.
QString StepUpText() { return QCoreApplication::translate("Keyboard", "One step up", "StepUpText"); }
QString StepDownText() { return QCoreApplication::translate("Keyboard", "One step down", "StepDownText"); }
QString GameListsText() { return QCoreApplication::translate("Keyboard", "Game lists", "GameListsText"); }
QString GenresText() { return QCoreApplication::translate("Keyboard", "Genres", "GenresText"); }
QString GamesText() { return QCoreApplication::translate("Keyboard", "Games", "GamesText"); }
QString ListsWidthText() { return QCoreApplication::translate("Keyboard", "Width of the lists", "ListsWidthText"); }
QString SmallerTextText() { return QCoreApplication::translate("Keyboard", "Smaller text", "SmallerTextText"); }
QString LargerTextText() { return QCoreApplication::translate("Keyboard", "Larger text", "LargerTextText"); }
QString KeyboardLayoutsText() { return QCoreApplication::translate("Keyboard", "Keyboard layouts", "KeyboardLayoutsText"); }
QString CodePageText() { return QCoreApplication::translate("Keyboard", "Code page", "CodePageText"); }
QString SerialPortsText() { return QCoreApplication::translate("Keyboard", "Serial ports", "SerialPortsText"); }
QString DescriptionText() { return QCoreApplication::translate("Keyboard", "Description", "DescriptionText"); }
QString LookAgainText() { return QCoreApplication::translate("Keyboard", "Look again", "LookAgainText"); }
QString DiskImagesText() { return QCoreApplication::translate("Keyboard", "Disk images", "DiskImagesText"); }
QString AutoexecLinesText() { return QCoreApplication::translate("Keyboard", "Lines of AUTOEXEC.BAT", "AutoexecLinesText"); }
// A whole sentence, not a caption, and it binds no keys itself: the keys are named only in the
// text. If the list is given other keys for moving a line, this sentence and its translations have
// to change with them.
QString AutoexecLinesMoveText() { return QCoreApplication::translate("Keyboard", "Alt+Up and Alt+Down move the chosen line.", "AutoexecLinesMoveText"); }
QString ProfileFoldersText() { return QCoreApplication::translate("Keyboard", "Profile folders", "ProfileFoldersText"); }
QString ProfileFilesText() { return QCoreApplication::translate("Keyboard", "Files of the profile", "ProfileFilesText"); }
// A single word such as this gives a translator little to go on; the third argument is shown
// beside it in Qt's translation tools and tells which text is meant.
QString DayText() { return QCoreApplication::translate("Keyboard", "Day", "DayText"); }
QString MonthText() { return QCoreApplication::translate("Keyboard", "Month", "MonthText"); }
QString YearText() { return QCoreApplication::translate("Keyboard", "Year", "YearText"); }
QString OutputText() { return QCoreApplication::translate("Keyboard", "Output", "OutputText"); }
QString RendererText() { return QCoreApplication::translate("Keyboard", "Renderer", "RendererText"); }
QString ShaderText() { return QCoreApplication::translate("Keyboard", "Shader", "ShaderText"); }
QString InstalledEmulatorsText() { return QCoreApplication::translate("Keyboard", "Installed emulators", "InstalledEmulatorsText"); }
QString ScreenSizesText() { return QCoreApplication::translate("Keyboard", "Screen sizes", "ScreenSizesText"); }
// Returned with %1 still in it: the caller has to fill it with arg(), or the user sees the marker
// itself.
QString ParameterText() { return QCoreApplication::translate("Keyboard", "Use parameter %1", "ParameterText"); }
QString FolderText() { return QCoreApplication::translate("Keyboard", "Folder", "FolderText"); }
// The one text here that takes its number as a parameter and comes back complete: 12 gives "12
// pt". A translation has to keep %1, or arg() finds no place for the number and it is lost. Plain
// %1 writes the digits without the language's thousands sign.
QString TextSizePointsText(int points) { return QCoreApplication::translate("Keyboard", "%1 pt", "TextSizePointsText").arg(points); }
QString EjectText() { return QCoreApplication::translate("Keyboard", "Eject", "EjectText"); }
QString MoreToolbarItemsText() { return QCoreApplication::translate("Keyboard", "More pages", "MoreToolbarItemsText"); }
// The "…" is one character outside ASCII. translate() reads its source text as UTF-8, so this file
// has to stay saved in that encoding for the text to show properly and match its translation.
QString RemoveGameEntryText() { return QCoreApplication::translate("Keyboard", "Remove game entry…", "RemoveGameEntryText"); }
// The amount is part of the literal, thousands comma included, and is not formatted at run time.
// Each translation writes the number in its own way, and another amount would need a new text here
// and in every language.
QString SubtractFromMaximumText() { return QCoreApplication::translate("Keyboard", "Subtract 1,000 from maximum value…", "SubtractFromMaximumText"); }
QString ExtensionText() { return QCoreApplication::translate("Keyboard", "Extension", "ExtensionText"); }
// Also handed out unfilled: DigitText().arg(3) gives "Digit 3".
QString DigitText() { return QCoreApplication::translate("Keyboard", "Digit %1", "DigitText"); }
QString FolderPathText() { return QCoreApplication::translate("Keyboard", "Folder path", "FolderPathText"); }
QString ImagePathText() { return QCoreApplication::translate("Keyboard", "Image path", "ImagePathText"); }
QString ProgramPathText() { return QCoreApplication::translate("Keyboard", "Program path", "ProgramPathText"); }
QString FolderContentText() { return QCoreApplication::translate("Keyboard", "Folder content", "FolderContentText"); }
QString ProgramToRunText() { return QCoreApplication::translate("Keyboard", "Program to run", "ProgramToRunText"); }
QString VoodooCardsText() { return QCoreApplication::translate("Keyboard", "Voodoo cards", "VoodooCardsText"); }
QString DriveLetterText() { return QCoreApplication::translate("Keyboard", "Drive letter", "DriveLetterText"); }
QString CdDriveNumberText() { return QCoreApplication::translate("Keyboard", "Number of the CD-ROM drive", "CdDriveNumberText"); }
QString JoystickTypeText() { return QCoreApplication::translate("Keyboard", "Joystick type", "JoystickTypeText"); }
// The unit stands in the caption, so the value shown with it has to be in KB; nothing here
// converts it.
QString LoadfixAmountText() { return QCoreApplication::translate("Keyboard", "Loadfix amount in KB", "LoadfixAmountText"); }
QString IoDelayValueText() { return QCoreApplication::translate("Keyboard", "I/O delay value", "IoDelayValueText"); }
QString RamDiskDriveKindText() { return QCoreApplication::translate("Keyboard", "Kind of drive the RAM disk is mounted as", "RamDiskDriveKindText"); }
// No count is passed to translate(), so this text has one form in each language, whatever number
// the field beside it holds.
QString CylinderCountText() { return QCoreApplication::translate("Keyboard", "Number of cylinders", "CylinderCountText"); }
QString HeadCountText() { return QCoreApplication::translate("Keyboard", "Number of heads", "HeadCountText"); }
QString SectorsPerTrackText() { return QCoreApplication::translate("Keyboard", "Sectors per track", "SectorsPerTrackText"); }
QString PortNumberText() { return QCoreApplication::translate("Keyboard", "Port number", "PortNumberText"); }
QString ServerAddressText() { return QCoreApplication::translate("Keyboard", "Name or address of the server", "ServerAddressText"); }
QString UseRealModeValueText() { return QCoreApplication::translate("Keyboard", "Use the real-mode setting", "UseRealModeValueText"); }
QString UseProtectedModeValueText() { return QCoreApplication::translate("Keyboard", "Use the protected-mode setting", "UseProtectedModeValueText"); }
QString CyclesLimitText() { return QCoreApplication::translate("Keyboard", "Cycles limit", "CyclesLimitText"); }
QString CycleCountText() { return QCoreApplication::translate("Keyboard", "Cycle count", "CycleCountText"); }
// Unfilled like the parameter and digit texts; the number put in is the caller's, so whether lines
// count from 0 or 1 is decided there.
QString EditedLineText() { return QCoreApplication::translate("Keyboard", "Line %1", "EditedLineText"); }
// Begins with "Or:" and so reads properly only after another choice. The drive letter is fixed in
// the text, not filled in.
QString OtherFolderAsDriveCText() { return QCoreApplication::translate("Keyboard", "Or: another folder as drive C:", "OtherFolderAsDriveCText"); }
QString FolderLevelText() { return QCoreApplication::translate("Keyboard", "Folder level", "FolderLevelText"); }
QString VerticalSensitivityText() { return QCoreApplication::translate("Keyboard", "Vertical sensitivity", "VerticalSensitivityText"); }
QString PathAdditionsText() { return QCoreApplication::translate("Keyboard", "Folders added to PATH", "PathAdditionsText"); }
QString OtherDriveLetterText() { return QCoreApplication::translate("Keyboard", "Other drive letter", "OtherDriveLetterText"); }
QString LanguageFilePathText() { return QCoreApplication::translate("Keyboard", "Language file path", "LanguageFilePathText"); }
QString RxDelayTimeText() { return QCoreApplication::translate("Keyboard", "RX delay time", "RxDelayTimeText"); }
QString TxDelayTimeText() { return QCoreApplication::translate("Keyboard", "TX delay time", "TxDelayTimeText"); }
QString MpuTypeText() { return QCoreApplication::translate("Keyboard", "MPU-401 type", "MpuTypeText"); }
QString MidiOutputDeviceText() { return QCoreApplication::translate("Keyboard", "MIDI output device", "MidiOutputDeviceText"); }
QString CueSheetTracksText() { return QCoreApplication::translate("Keyboard", "Tracks of the ticked cue sheets", "CueSheetTracksText"); }
} // namespace ui
// clang-format on
