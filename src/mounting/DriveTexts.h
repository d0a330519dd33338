#pragma once

// Texts of the drive pages, the drive dialogs (size, free size, file system, RAM disk, Toolbox
// drive), the CD-count sheet, the folder and image dialogs and the Drives, Graphics and DOSBox
// menus. Each returns the text in the user's language, the English default otherwise. Texts holding
// a "#Word" placeholder are filled by the caller (core::replacePlaceholder).

#include <QString>

namespace mounting {

QString DriveAtext();
QString DriveCtext();
QString DriveDtext();
QString TypeFloppyText();
QString TypeHardDiskText();
QString TypeCdromText();
QString TypeFloppyTextShort();
QString TypeCdromTextShort();
QString DriveFldrOtherTitleText();
QString DriveFldrCTitleText();
QString DriveFldrCdTitleText();
QString DriveFldrCdSubtext1();
QString DriveFldrCdSubtext2();
QString DriveAsubtext();
QString Drivedsubtext();
QString DriveCsubtext();
QString DriveCsubtext2();
QString DriveCNoGameSubtext();
QString DriveCNoText();
QString NoDriveCselectedText();
QString Labeldriveatext();
QString Labeldrivectext();
QString Labeldrivedtext();
QString labelcddrivetext();
QString DrivePathtoOverlayText();
QString DrivePathtoOverlaySubtext();
QString DriveNoFldrText();
QString DriveNoTitleText();
QString DriveNoSubtext1();
QString DriveNoSubtext2();
QString DrivesPathtoCtext();
QString DriveAselFolderText();
QString DriveCselFolderText();
QString DriveDselFolderText();
QString DriveCDselFolderText();
QString DriveCDselFolderTitle();
QString DriveSelOverlayText();
QString SelimgFileTitleText();
QString ImgMntTitleFddText();
QString ImgMntTitleHddText();
QString ImgMntTitleCdText();
QString DrivePathtoimgText();
QString TbDriveImgText();
QString ImgBootText();
QString DriveA_MultifloppyText();
QString MntEmptyFloppyText();
QString MntEmptyFloppyDescrText();
QString SizeText();
QString SetSizeText();
QString SetSizeTitleText();
QString SetSizeSubtext1();
QString SetsizeSubtext2();
QString SetsizeSubtext3();
QString SetsizeSubtext4();
QString SetsizeSubtext5();
QString ResetSizeText();
QString FreeSizeText();
QString FreeSizeSubtext();
QString FreesizeBvlText();
QString ResetFreesizeText();
QString FileSystemTitleText();
QString FileSystemText();
QString NoneFsText();
QString NoneFsSubtext();
QString DrvNmbrText();
QString ResetFilesystemText();
QString DriveMntRamDiskText();
QString DriveMntRamDiskAsRText();
QString DriveMntRamDiskOtherText();
QString DriveMntRamdiskAsLetterText();
QString SetRamDriveMenuitemText();
QString SetRamdriveTitle();
QString SetRamdriveTitle0();
QString RamDiskWindowTitle();
QString RamDiskWindowTitle0();
QString SetRamdriveTitleSubtext();
QString DriveMntRamdiskDescrFloppyText1();
QString DriveMntRamdiskDescrFloppyText2();
QString DriveMntRamdiskDescrHddText();
QString DriveMntRamdiskDescrCDText1();
QString DriveMntRamdiskDescrCDText2();
QString DriveMntRamdiskDescrCDText3();
QString DriveMntRamdiskDescrNotavailableText();
QString DrvMntRamdiskBtnText();
QString MountToolboxText();
QString MountToolbSubtext();
QString MountToolbNoCopyText();
// Why a CD drive letter is grey.
QString CdLetterHardDiskText();
QString CdLetterNoImageText();
QString DriveOverlayNotOfferedText();
QString MountToolbGameText();
QString SetToolbDriveMenuitemText();
QString CountCDText();
QString CountCdPreText();
QString CountCdExplanationText();
QString CountCdRunCmndText();
QString CountCDTooltipText();
QString DriveLowLevelText();
QString DriveLowLevelBtntext();
QString DrivesMenuText();
QString DrivesMenuTextShort();
QString DrivesMenuFloppyText();
QString DrivesMenuHddText();
QString DrivesMenuCdText();
QString GraphicsMenuText();
QString GraphicsMenuTextShort();
QString ListMntMenuText();
QString ListConfMenuText();
QString TestMntMenuText();
QString AddPauseAfterMountText();
QString WarnBootDriveMsg1();
QString WarnBootDriveMsg2();
QString DrivesHddDErrTitleText();
QString DrivesHddDErrDescrText();
// The offer of the base drive C ("#BaseDrivecName" for its folder name), shared with the plain
// DOSBox run window.
QString RunDosbCheckbCNameText();

} // namespace mounting
