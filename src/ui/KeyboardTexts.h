#pragma once

// The names a screen reader gives the controls that show only a picture or a sign, and the
// keyboard's own words.

#include <QString>

namespace ui {

QString StepUpText();
QString StepDownText();
QString GameListsText();
QString GenresText();
QString GamesText();
QString ListsWidthText();
QString SmallerTextText();
QString LargerTextText();
QString KeyboardLayoutsText();
QString CodePageText();
QString SerialPortsText();
QString DescriptionText();
QString LookAgainText();
QString DiskImagesText();
QString AutoexecLinesText();
QString AutoexecLinesMoveText();
QString ProfileFoldersText();
QString ProfileFilesText();
QString DayText();
QString MonthText();
QString YearText();
QString OutputText();
QString RendererText();
QString ShaderText();
QString InstalledEmulatorsText();
QString ScreenSizesText();
QString ParameterText();
QString FolderText();
QString EjectText();
QString MoreToolbarItemsText();
QString RemoveGameEntryText();
QString SubtractFromMaximumText();
QString ExtensionText();
QString DigitText();
// The path fields a caption above them does not name, and the Glide dialog's list of cards.
QString FolderPathText();
QString ImagePathText();
QString ProgramPathText();
QString ProgramToRunText();
QString FolderContentText();
QString VoodooCardsText();
// Fields whose captions are a token or a word of a sentence ("-usecd", "on").
QString DriveLetterText();
QString CdDriveNumberText();
// A text size as a slider sets it ("12 pt").
QString TextSizePointsText(int points);
// What the joystick tiles choose, where their tool tips are the stored words ("2axis").
QString JoystickTypeText();

// Fields that stand after a choice or share a caption with another control, named by what
// they hold.
QString LoadfixAmountText();
QString IoDelayValueText();
QString RamDiskDriveKindText();
QString CylinderCountText();
QString HeadCountText();
QString SectorsPerTrackText();
QString PortNumberText();
QString ServerAddressText();
QString UseRealModeValueText();
QString UseProtectedModeValueText();
QString CyclesLimitText();
QString CycleCountText();
QString EditedLineText();
QString OtherFolderAsDriveCText();
QString FolderLevelText();
QString VerticalSensitivityText();
QString PathAdditionsText();
QString OtherDriveLetterText();
QString LanguageFilePathText();
QString RxDelayTimeText();
QString TxDelayTimeText();

// What the MIDI page's rows choose, where their tool tips are the stored words ("uart").
QString MpuTypeText();
QString MidiOutputDeviceText();
QString CueSheetTracksText();

} // namespace ui
