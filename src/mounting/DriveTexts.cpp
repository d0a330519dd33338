#include "mounting/DriveTexts.h"

#include <QCoreApplication>

namespace mounting {

namespace {

// The module is the translation context and the text's name the disambiguation, as for every
// shared text of the program.
QString translate(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("Drivestexts", englishDefault, name);
}

} // namespace

// One line per text keeps the table readable.
// clang-format off
QString DriveAtext() { return translate("Floppy Drive A:", "DriveAtext"); }
QString DriveCtext() { return translate("Disk Drive C:", "DriveCtext"); }
QString DriveDtext() { return translate("Disk Drive D:", "DriveDtext"); }
QString TypeFloppyText() { return translate("Floppy disk", "TypeFloppyText"); }
QString TypeHardDiskText() { return translate("Hard Disk", "TypeHardDiskText"); }
QString TypeCdromText() { return translate("CD-ROM", "TypeCdromText"); }
QString TypeFloppyTextShort() { return translate("Floppy", "TypeFloppyTextShort"); }
QString TypeCdromTextShort() { return translate("CD", "TypeCdromTextShort"); }
QString DriveFldrOtherTitleText() { return translate("Mount folder as drive #DrvLtr of game '#GameTitle':", "DriveFldrOtherTitleText"); }
QString DriveFldrCTitleText() { return translate("Mount this folder as Drive C: of game '#GameTitle':", "DriveFldrCTitleText"); }
QString DriveFldrCdTitleText() { return translate("Mount folders as CD-ROM for game '#GameTitle':", "DriveFldrCdTitleText"); }
QString DriveFldrCdSubtext1() { return translate("A folder on your hard disk or a real CD-ROM medium inserted.", "DriveFldrCdSubtext1"); }
QString DriveFldrCdSubtext2() { return translate("CD-ROMs can be set to use Low-Level SDL support, optionally.", "DriveFldrCdSubtext2"); }
QString DriveAsubtext() { return translate("Path to emulated Floppy drive A:", "DriveAsubtext"); }
QString Drivedsubtext() { return translate("Path to emulated hard disk drive D:", "Drivedsubtext"); }
QString DriveCsubtext() { return translate("This folder as Drive C:", "DriveCsubtext"); }
QString DriveCsubtext2() { return translate("Or:", "DriveCsubtext2"); }
QString DriveCNoGameSubtext() { return translate("This folder as Drive 'C:', with no game to be executed.", "DriveCNoGameSubtext"); }
QString DriveCNoText() { return translate("No Hard Disk Drive", "DriveCNoText"); }
QString NoDriveCselectedText() { return translate("(Until now, no folder has been defined to be drive C:)", "NoDriveCselectedText"); }
QString Labeldriveatext() { return translate("Label Drive A:", "Labeldriveatext"); }
QString Labeldrivectext() { return translate("Label Drive C:", "Labeldrivectext"); }
QString Labeldrivedtext() { return translate("Label Drive D:", "Labeldrivedtext"); }
QString labelcddrivetext() { return translate("Label CD drive:", "labelcddrivetext"); }
QString DrivePathtoOverlayText() { return translate("Path to corresponding overlay drive:", "DrivePathtoOverlayText"); }
QString DrivePathtoOverlaySubtext() { return translate("The overlay drive stores changes made while running DOSBox, while the original folder remains unchanged.", "DrivePathtoOverlaySubtext"); }
QString DriveNoFldrText() { return translate("No folder will be mounted.", "DriveNoFldrText"); }
QString DriveNoTitleText() { return translate("No item will be mounted to this drive-letter.", "DriveNoTitleText"); }
QString DriveNoSubtext1() { return translate("To mount a folder to this drive, mark the folder icon above and select a folder to be mounted from there. ", "DriveNoSubtext1"); }
QString DriveNoSubtext2() { return translate("To mount a disk image to this drive, activate '#TbDriveImgText' to add disk images to the drives list.", "DriveNoSubtext2"); }
QString DrivesPathtoCtext() { return translate("Path to Drive C:", "DrivesPathtoCtext"); }
QString DriveAselFolderText() { return translate("Select a folder as Drive A:", "DriveAselFolderText"); }
QString DriveCselFolderText() { return translate("Select a folder as Drive C:", "DriveCselFolderText"); }
QString DriveDselFolderText() { return translate("Select a folder as Drive D:", "DriveDselFolderText"); }
QString DriveCDselFolderText() { return translate("Select a folder as CD-ROM drive:", "DriveCDselFolderText"); }
QString DriveSelOverlayText() { return translate("Select a drives overlay folder:", "DriveSelOverlayText"); }
QString SelimgFileTitleText() { return translate("Select an image file to add…", "SelimgFileTitleText"); }
QString ImgMntTitleFddText() { return translate("Floppy drive images to mount for '#GameTitle':", "ImgMntTitleFddText"); }
QString ImgMntTitleHddText() { return translate("Disk drive images to mount for '#GameTitle':", "ImgMntTitleHddText"); }
QString ImgMntTitleCdText() { return translate("CD-ROM images to mount for '#GameTitle':", "ImgMntTitleCdText"); }
QString DrivePathtoimgText() { return translate("Folder containing #DrvType images:", "DrivePathtoimgText"); }
QString TbDriveImgText() { return translate("Image as drive", "TbDriveImgText"); }
QString ImgBootText() { return translate("Boot DOSBox from this disk image", "ImgBootText"); }
QString DriveA_MultifloppyText() { return translate("Several floppy disks are only supported in combination with the 'boot' command.", "DriveA_MultifloppyText"); }
QString MntEmptyFloppyText() { return translate("Mount empty disk image as floppy drive", "MntEmptyFloppyText"); }
QString MntEmptyFloppyDescrText() { return translate("This will mount a drive with no media inserted.", "MntEmptyFloppyDescrText"); }
QString SizeText() { return translate("Size parameters:", "SizeText"); }
QString SetSizeText() { return translate("Set -size parameters…", "SetSizeText"); }
QString SetSizeTitleText() { return translate("Set drivesize parameters for '#GameTitle':", "SetSizeTitleText"); }
QString SetSizeSubtext1() { return translate("Sets the size of the drive, where drivesize is of the form \"bps,spc,tcl,fcl\":", "SetSizeSubtext1"); }
QString SetsizeSubtext2() { return translate("bps: bytes per sector, by default 512 for regular drives and 2048 for CD-ROM drives", "SetsizeSubtext2"); }
QString SetsizeSubtext3() { return translate("spc: sectors per cluster, usually between 1 and 127", "SetsizeSubtext3"); }
QString SetsizeSubtext4() { return translate("tcl: total clusters, between 1 and 65535", "SetsizeSubtext4"); }
QString SetsizeSubtext5() { return translate("fcl: total free clusters, between 0 and tcl", "SetsizeSubtext5"); }
QString ResetSizeText() { return translate("Reset size parameters", "ResetSizeText"); }
QString FreeSizeText() { return translate("Free size on disk:", "FreeSizeText"); }
QString FreeSizeSubtext() { return translate("Set the emulated freesize amount.", "FreeSizeSubtext"); }
QString FreesizeBvlText() { return translate("Set -freesize parameter…", "FreesizeBvlText"); }
QString ResetFreesizeText() { return translate("Reset freesize parameters", "ResetFreesizeText"); }
QString FileSystemTitleText() { return translate("Edit the File System settings, capable to selected drive only:", "FileSystemTitleText"); }
QString FileSystemText() { return translate("File System", "FileSystemText"); }
QString NoneFsText() { return translate("None", "NoneFsText"); }
QString NoneFsSubtext() { return translate("If you choose '#NoneFsText', the image will be mounted by drive number, overriding the drive-letter.", "NoneFsSubtext"); }
QString DrvNmbrText() { return translate("Drive number:", "DrvNmbrText"); }
QString ResetFilesystemText() { return translate("Reset File System settings", "ResetFilesystemText"); }
QString DriveMntRamDiskText() { return translate("Mount the system's RAM disk as", "DriveMntRamDiskText"); }
QString DriveMntRamDiskAsRText() { return translate("R:", "DriveMntRamDiskAsRText"); }
QString DriveMntRamDiskOtherText() { return translate("as", "DriveMntRamDiskOtherText"); }
QString DriveMntRamdiskAsLetterText() { return translate(", as drive-letter", "DriveMntRamdiskAsLetterText"); }
QString SetRamDriveMenuitemText() { return translate("Set RAM disk…", "SetRamDriveMenuitemText"); }
QString SetRamdriveTitle() { return translate("Mount the RAM disk to '#GameTitle'?", "SetRamdriveTitle"); }
QString SetRamdriveTitle0() { return translate("Mount the RAM disk as well?", "SetRamdriveTitle0"); }
QString SetRamdriveTitleSubtext() { return translate("This feature will mount the system's RAM disk (a memory volume) as drive in DOSBox.", "SetRamdriveTitleSubtext"); }
QString DriveMntRamdiskDescrFloppyText1() { return translate("Usually, Floppy drives are connected to drive-letters A: or B:, so it's recommended to set the drive-letter appropriate.", "DriveMntRamdiskDescrFloppyText1"); }
QString DriveMntRamdiskDescrFloppyText2() { return translate("Be aware: in Drives section, a Floppy drive A: has been set already.", "DriveMntRamdiskDescrFloppyText2"); }
QString DriveMntRamdiskDescrHddText() { return translate("Mounting the RAM disk as Hard Disk Drive should be the best selection available, which doesn't require some special hints to follow.", "DriveMntRamdiskDescrHddText"); }
QString DriveMntRamdiskDescrCDText1() { return translate("If you've already set other CD-ROMs in the Drives section, be aware that DOSBox supports multiple CD-ROMs in continuous order only.", "DriveMntRamdiskDescrCDText1"); }
QString DriveMntRamdiskDescrCDText2() { return translate("Currently, no CD-ROM drive has been set.", "DriveMntRamdiskDescrCDText2"); }
QString DriveMntRamdiskDescrCDText3() { return translate("CD-ROM drives already in use are: #CdStr", "DriveMntRamdiskDescrCDText3"); }
QString DriveMntRamdiskDescrNotavailableText() { return translate("At the time Morvalinth has been started, a RAM disk was available. Currently, it seems the RAM disk has been ejected now.", "DriveMntRamdiskDescrNotavailableText"); }
QString DrvMntRamdiskBtnText() { return translate("Set RAM disk options…", "DrvMntRamdiskBtnText"); }
QString MountToolboxText() { return translate("Mount Morvalinth Toolbox at game start", "MountToolboxText"); }
QString MountToolbSubtext() { return translate("This will mount a Toolbox folder as drive #MntToolbAsDrv in DOSBox.", "MountToolbSubtext"); }
QString MountToolbGameText() { return translate("Deactivated, because it will be started from Toolbox.", "MountToolbGameText"); }
QString SetToolbDriveMenuitemText() { return translate("Toolbox drive settings…", "SetToolbDriveMenuitemText"); }
QString CountCDText() { return translate("Count CD/DVD drives…", "CountCDText"); }
QString CountCdWndwTitle() { return translate("About to count the amount of CD drives available on your computer.", "CountCdWndwTitle"); }
QString CountCdPreText() { return translate("DOSBox will count your CD/DVD drives now. In case you've connected more than one CD/DVD drive to your computer and there are plans to run your game with real CD inserted, put the CD into your preferred drive and click '#CountCdRunCmndText' to let DOSBox count your CD/DVD drives now. After counting the CD/DVD drives, you'll know which '-usecd' parameter value belongs to your preferred CD/DVD drive.", "CountCdPreText"); }
QString CountCdExplanationText() { return translate("When DOSBox runs the count command, the resulting number listed on the left is the number which should be selected at '#DriveLowLevelText'.", "CountCdExplanationText"); }
QString CountCdRunCmndText() { return translate("Start DOSBox to count CD/DVD drives now", "CountCdRunCmndText"); }
QString CountCDTooltipText() { return translate("Run DOSBox and count CD/DVD drives…", "CountCDTooltipText"); }
QString DriveLowLevelText() { return translate("Low-Level SDL support", "DriveLowLevelText"); }
QString DriveLowLevelBtntext() { return translate("Which number to choose?…", "DriveLowLevelBtntext"); }
QString DrivesMenuText() { return translate("Drives", "DrivesMenuText"); }
QString DrivesMenuTextShort() { return translate("Driv.", "DrivesMenuTextShort"); }
QString DrivesMenuFloppyText() { return translate("Floppy settings", "DrivesMenuFloppyText"); }
QString DrivesMenuHddText() { return translate("HDD settings", "DrivesMenuHddText"); }
QString DrivesMenuCdText() { return translate("CD-ROM settings", "DrivesMenuCdText"); }
QString GraphicsMenuText() { return translate("Graphics", "GraphicsMenuText"); }
QString GraphicsMenuTextShort() { return translate("Gr.", "GraphicsMenuTextShort"); }
QString ListMntMenuText() { return translate("List mount commands", "ListMntMenuText"); }
QString ListConfMenuText() { return translate("View configuration file", "ListConfMenuText"); }
QString TestMntMenuText() { return translate("Test mount commands", "TestMntMenuText"); }
QString AddPauseAfterMountText() { return translate("Wait for user's keystroke after executing mount commands", "AddPauseAfterMountText"); }
QString WarnBootDriveMsg1() { return translate("Please do not mount a boot drive in DOSBox!", "WarnBootDriveMsg1"); }
QString WarnBootDriveMsg2() { return translate("Action will be cancelled now…", "WarnBootDriveMsg2"); }
QString DrivesHddDErrTitleText() { return translate("A CD drive D: already has been set.", "DrivesHddDErrTitleText"); }
QString DrivesHddDErrDescrText() { return translate("To set a Hard Disk drive D: instead of, please remove the CD drive first.", "DrivesHddDErrDescrText"); }
QString RunDosbCheckbCNameText() { return QCoreApplication::translate("RunDOSbWndwModule", "Include '#BaseDrivecName' as hard disk drive C:", "RunDosbCheckbCNameText"); }
// clang-format on

} // namespace mounting
