/*
 * Hands out the wording of the drive pages, RAM disk, Toolbox and CD-count windows and some menus,
 * looked up in the installed translators at each call. No result is kept here, so a call made
 * after a language change gives the new language, while a string the caller stored stays in the
 * old one; without a matching translation the English source text comes back. Words that start
 * with "#" are markers returned unfilled, to be replaced after the lookup. The English text is
 * part of the lookup key, so even a small rewording here needs the translation files brought into
 * step.
 */
#include "mounting/DriveTexts.h"

#include <QCoreApplication>

namespace mounting {

// One line per text keeps the table readable.
// The module is the translation context and the text's name the disambiguation, as for every
// shared text of the program.
// clang-format off
QString DriveAtext() { return QCoreApplication::translate("Drivestexts", "Floppy Drive A:", "DriveAtext"); }
QString DriveCtext() { return QCoreApplication::translate("Drivestexts", "Disk Drive C:", "DriveCtext"); }
QString DriveDtext() { return QCoreApplication::translate("Drivestexts", "Disk Drive D:", "DriveDtext"); }
QString TypeFloppyText() { return QCoreApplication::translate("Drivestexts", "Floppy disk", "TypeFloppyText"); }
QString TypeHardDiskText() { return QCoreApplication::translate("Drivestexts", "Hard disk", "TypeHardDiskText"); }
QString TypeCdromText() { return QCoreApplication::translate("Drivestexts", "CD-ROM", "TypeCdromText"); }
// The short type names are source texts of their own, not cuts of the long ones: a translation can
// shorten "Floppy disk" its own way instead of at a fixed length.
QString TypeFloppyTextShort() { return QCoreApplication::translate("Drivestexts", "Floppy", "TypeFloppyTextShort"); }
QString TypeCdromTextShort() { return QCoreApplication::translate("Drivestexts", "CD", "TypeCdromTextShort"); }
// Two markers to fill, the drive and the game. A translation may swap their order but has to keep
// both spellings, since a replacement by name finds nothing in a changed one and the raw marker
// would show.
QString DriveFldrOtherTitleText() { return QCoreApplication::translate("Drivestexts", "Mount this folder as Drive #DrvLtr of game '#GameTitle':", "DriveFldrOtherTitleText"); }
// The letter is fixed in the wording here, so the game title is the one marker; replacing
// "#DrvLtr" in this text changes nothing.
QString DriveFldrCTitleText() { return QCoreApplication::translate("Drivestexts", "Mount this folder as Drive C: of game '#GameTitle':", "DriveFldrCTitleText"); }
QString DriveFldrCdTitleText() { return QCoreApplication::translate("Drivestexts", "Mount folders as CD-ROM for game '#GameTitle':", "DriveFldrCdTitleText"); }
QString DriveFldrCdSubtext1() { return QCoreApplication::translate("Drivestexts", "A folder on your hard disk or a real CD-ROM medium inserted.", "DriveFldrCdSubtext1"); }
QString DriveFldrCdSubtext2() { return QCoreApplication::translate("Drivestexts", "CD-ROMs can be set to use Low-Level SDL support, optionally.", "DriveFldrCdSubtext2"); }
QString DriveAsubtext() { return QCoreApplication::translate("Drivestexts", "Path to emulated Floppy drive A:", "DriveAsubtext"); }
// The small "d" in the name is repeated in the disambiguation. Correcting the case in just one of
// the two, or in both without the translation files, changes which entry is looked up.
QString Drivedsubtext() { return QCoreApplication::translate("Drivestexts", "Path to emulated hard disk drive D:", "Drivedsubtext"); }
QString DriveCsubtext() { return QCoreApplication::translate("Drivestexts", "This folder as Drive C:", "DriveCsubtext"); }
QString DriveCsubtext2() { return QCoreApplication::translate("Drivestexts", "Or:", "DriveCsubtext2"); }
QString DriveCNoGameSubtext() { return QCoreApplication::translate("Drivestexts", "This folder as Drive 'C:', with no game to be executed.", "DriveCNoGameSubtext"); }
QString DriveCNoText() { return QCoreApplication::translate("Drivestexts", "No Hard Disk Drive", "DriveCNoText"); }
QString NoDriveCselectedText() { return QCoreApplication::translate("Drivestexts", "(Until now, no folder has been defined to be drive C:)", "NoDriveCselectedText"); }
QString Labeldriveatext() { return QCoreApplication::translate("Drivestexts", "Label Drive A:", "Labeldriveatext"); }
// Caption only. The label itself is set by storeDriveCFolder() from the folder's name: "My Game"
// loses its blank, is put in upper case and becomes "MYGAME".
QString Labeldrivectext() { return QCoreApplication::translate("Drivestexts", "Label Drive C:", "Labeldrivectext"); }
QString Labeldrivedtext() { return QCoreApplication::translate("Drivestexts", "Label Drive D:", "Labeldrivedtext"); }
QString labelcddrivetext() { return QCoreApplication::translate("Drivestexts", "Label CD drive:", "labelcddrivetext"); }
QString DrivePathtoOverlayText() { return QCoreApplication::translate("Drivestexts", "Path to corresponding overlay drive:", "DrivePathtoOverlayText"); }
// The promise of an unchanged original folder holds only where overlays are mounted;
// DriveOverlayNotOfferedText() is the counterpart for a DOSBox version that mounts none.
QString DrivePathtoOverlaySubtext() { return QCoreApplication::translate("Drivestexts", "The overlay drive stores changes made while running DOSBox, while the original folder remains unchanged.", "DrivePathtoOverlaySubtext"); }
QString DriveNoFldrText() { return QCoreApplication::translate("Drivestexts", "No folder will be mounted.", "DriveNoFldrText"); }
QString DriveNoTitleText() { return QCoreApplication::translate("Drivestexts", "No item will be mounted to this drive letter.", "DriveNoTitleText"); }
// The blank at the end belongs to the source text and so to the lookup key. It also separates this
// sentence from one appended directly after it.
QString DriveNoSubtext1() { return QCoreApplication::translate("Drivestexts", "To mount a folder to this drive, mark the folder icon above and select a folder to be mounted from there. ", "DriveNoSubtext1"); }
// The marker has the name of the function TbDriveImgText(). With that function's text put in, the
// sentence reads "activate 'Image as drive' to add disk images", and the hint follows the label
// when the label is reworded or translated.
QString DriveNoSubtext2() { return QCoreApplication::translate("Drivestexts", "To mount a disk image to this drive, activate '#TbDriveImgText' to add disk images to the drives list.", "DriveNoSubtext2"); }
QString DrivesPathtoCtext() { return QCoreApplication::translate("Drivestexts", "Path to Drive C:", "DrivesPathtoCtext"); }
QString DriveAselFolderText() { return QCoreApplication::translate("Drivestexts", "Select a folder as Drive A:", "DriveAselFolderText"); }
QString DriveCselFolderText() { return QCoreApplication::translate("Drivestexts", "Select a folder as Drive C:", "DriveCselFolderText"); }
QString DriveDselFolderText() { return QCoreApplication::translate("Drivestexts", "Select a folder as Drive D:", "DriveDselFolderText"); }
QString DriveCDselFolderText() { return QCoreApplication::translate("Drivestexts", "Select a folder as CD-ROM drive:", "DriveCDselFolderText"); }
// Same words as DriveCDselFolderText() but without the colon, so each needs its own translation.
QString DriveCDselFolderTitle() { return QCoreApplication::translate("Drivestexts", "Select a folder as CD-ROM drive", "DriveCDselFolderTitle"); }
QString DriveSelOverlayText() { return QCoreApplication::translate("Drivestexts", "Select an overlay folder", "DriveSelOverlayText"); }
QString SelimgFileTitleText() { return QCoreApplication::translate("Drivestexts", "Select an image file to add", "SelimgFileTitleText"); }
QString ImgMntTitleFddText() { return QCoreApplication::translate("Drivestexts", "Floppy drive images to mount for '#GameTitle':", "ImgMntTitleFddText"); }
QString ImgMntTitleHddText() { return QCoreApplication::translate("Drivestexts", "Disk drive images to mount for '#GameTitle':", "ImgMntTitleHddText"); }
QString ImgMntTitleCdText() { return QCoreApplication::translate("Drivestexts", "CD-ROM images to mount for '#GameTitle':", "ImgMntTitleCdText"); }
// The marker stands in the middle of the sentence: "CD" from TypeCdromTextShort() would give
// "Folder containing CD images:". Translations have to read well with whatever type name is put
// in.
QString DrivePathtoimgText() { return QCoreApplication::translate("Drivestexts", "Folder containing #DrvType images:", "DrivePathtoimgText"); }
QString TbDriveImgText() { return QCoreApplication::translate("Drivestexts", "Image as drive", "TbDriveImgText"); }
QString ImgBootText() { return QCoreApplication::translate("Drivestexts", "Boot DOSBox from this disk image", "ImgBootText"); }
// States a limit on the images of drive A: more than one needs the "boot" command, which is the
// choice ImgBootText() words. The command name in quotes is what DOSBox reads and stays
// untranslated.
QString DriveA_MultifloppyText() { return QCoreApplication::translate("Drivestexts", "Several floppy disks are only supported in combination with the 'boot' command.", "DriveA_MultifloppyText"); }
QString MntEmptyFloppyText() { return QCoreApplication::translate("Drivestexts", "Mount empty disk image as floppy drive", "MntEmptyFloppyText"); }
QString MntEmptyFloppyDescrText() { return QCoreApplication::translate("Drivestexts", "This will mount a drive with no media inserted.", "MntEmptyFloppyDescrText"); }
QString SizeText() { return QCoreApplication::translate("Drivestexts", "Size parameters:", "SizeText"); }
// The ellipsis is one character outside ASCII. Qt reads the source text as UTF-8, so this file has
// to stay in that encoding, and typing three dots instead would make a different key.
QString SetSizeText() { return QCoreApplication::translate("Drivestexts", "Set -size parameters…", "SetSizeText"); }
QString SetSizeTitleText() { return QCoreApplication::translate("Drivestexts", "Drive size for '#GameTitle'", "SetSizeTitleText"); }
// The backslashes only escape the quotes for C++; the key holds plain quotes. The four values
// multiply up: "512,32,4000,1000" means 512 * 32 = 16384 bytes per cluster, so a drive of 65536000
// bytes with 16384000 of them free.
QString SetSizeSubtext1() { return QCoreApplication::translate("Drivestexts", "Sets the size of the drive, where drivesize is of the form \"bps,spc,tcl,fcl\":", "SetSizeSubtext1"); }
QString SetsizeSubtext2() { return QCoreApplication::translate("Drivestexts", "bps: bytes per sector, by default 512 for regular drives and 2048 for CD-ROM drives", "SetsizeSubtext2"); }
QString SetsizeSubtext3() { return QCoreApplication::translate("Drivestexts", "spc: sectors per cluster, usually between 1 and 127", "SetsizeSubtext3"); }
// With 512 bytes per sector, 127 sectors per cluster and 65535 clusters the size is 4261347840
// bytes, more than a signed 32-bit number holds. Code that works out a size from these limits
// needs 64 bits.
QString SetsizeSubtext4() { return QCoreApplication::translate("Drivestexts", "tcl: total clusters, between 1 and 65535", "SetsizeSubtext4"); }
// The upper limit is the value entered for tcl, not a fixed number: with 4000 total clusters, fcl
// runs from 0 (a full drive) to 4000. The abbreviations have to stay the same in all the texts
// that explain this format, or the user cannot match them.
QString SetsizeSubtext5() { return QCoreApplication::translate("Drivestexts", "fcl: total free clusters, between 0 and tcl", "SetsizeSubtext5"); }
QString ResetSizeText() { return QCoreApplication::translate("Drivestexts", "Set size parameters to default", "ResetSizeText"); }
QString FreeSizeText() { return QCoreApplication::translate("Drivestexts", "Free size on disk:", "FreeSizeText"); }
QString FreeSizeSubtext() { return QCoreApplication::translate("Drivestexts", "Set the emulated freesize amount.", "FreeSizeSubtext"); }
QString FreesizeBvlText() { return QCoreApplication::translate("Drivestexts", "Set -freesize parameter…", "FreesizeBvlText"); }
QString ResetFreesizeText() { return QCoreApplication::translate("Drivestexts", "Set free size to default", "ResetFreesizeText"); }
QString FileSystemTitleText() { return QCoreApplication::translate("Drivestexts", "File system settings", "FileSystemTitleText"); }
QString FileSystemText() { return QCoreApplication::translate("Drivestexts", "File system", "FileSystemText"); }
QString NoneFsText() { return QCoreApplication::translate("Drivestexts", "None", "NoneFsText"); }
// Filled from NoneFsText(), this reads "If you choose 'None', ...". Taking the word from there
// keeps the hint equal to the choice it talks about.
QString NoneFsSubtext() { return QCoreApplication::translate("Drivestexts", "If you choose '#NoneFsText', the image will be mounted by drive number, overriding the drive letter.", "NoneFsSubtext"); }
// Belongs to the choice of no file system, where the image goes by number and the drive letter no
// longer counts.
QString DrvNmbrText() { return QCoreApplication::translate("Drivestexts", "Drive number:", "DrvNmbrText"); }
QString ResetFilesystemText() { return QCoreApplication::translate("Drivestexts", "Set file system settings to default", "ResetFilesystemText"); }
// Opening of a sentence that DriveMntRamDiskAsRText() or DriveMntRamDiskOtherText() completes:
// "Mount the system's RAM disk as" and then "drive R:" or "another drive". A translation of one
// piece has to fit the others.
QString DriveMntRamDiskText() { return QCoreApplication::translate("Drivestexts", "Mount the system's RAM disk as", "DriveMntRamDiskText"); }
QString DriveMntRamDiskAsRText() { return QCoreApplication::translate("Drivestexts", "drive R:", "DriveMntRamDiskAsRText"); }
QString DriveMntRamDiskOtherText() { return QCoreApplication::translate("Drivestexts", "another drive", "DriveMntRamDiskOtherText"); }
// A single short word that means different things in different places. The disambiguation lets
// this "on" have a translation of its own, apart from, say, the "on" of a switch.
QString DriveMntRamdiskAsLetterText() { return QCoreApplication::translate("Drivestexts", "on", "DriveMntRamdiskAsLetterText"); }
QString SetRamDriveMenuitemText() { return QCoreApplication::translate("Drivestexts", "Set RAM disk…", "SetRamDriveMenuitemText"); }
QString SetRamdriveTitle() { return QCoreApplication::translate("Drivestexts", "Mount the RAM disk to '#GameTitle'?", "SetRamdriveTitle"); }
// Has no marker, so it can be shown where there is no game title to put in; the text with the
// title would leave empty quotes there.
QString SetRamdriveTitle0() { return QCoreApplication::translate("Drivestexts", "Mount the RAM disk as well?", "SetRamdriveTitle0"); }
QString RamDiskWindowTitle() { return QCoreApplication::translate("Drivestexts", "RAM disk for '#GameTitle'", "RamDiskWindowTitle"); }
QString RamDiskWindowTitle0() { return QCoreApplication::translate("Drivestexts", "RAM disk", "RamDiskWindowTitle0"); }
QString SetRamdriveTitleSubtext() { return QCoreApplication::translate("Drivestexts", "This feature will mount the system's RAM disk (a memory volume) as drive in DOSBox.", "SetRamdriveTitleSubtext"); }
QString DriveMntRamdiskDescrFloppyText1() { return QCoreApplication::translate("Drivestexts", "Usually, floppy drives are connected to drive letters A: or B:, so it's recommended to set the drive letter appropriate.", "DriveMntRamdiskDescrFloppyText1"); }
// Tells the user as a fact that drive A: is set, though nothing is checked here. The caller has to
// look at the entry first and show this only when it is so.
QString DriveMntRamdiskDescrFloppyText2() { return QCoreApplication::translate("Drivestexts", "Be aware: in Drives section, a floppy drive A: has been set already.", "DriveMntRamdiskDescrFloppyText2"); }
QString DriveMntRamdiskDescrHddText() { return QCoreApplication::translate("Drivestexts", "Mounting the RAM disk as a hard disk drive should be the best selection available, which doesn't require some special hints to follow.", "DriveMntRamdiskDescrHddText"); }
QString DriveMntRamdiskDescrCDText1() { return QCoreApplication::translate("Drivestexts", "If you've already set other CD-ROMs in the Drives section, be aware that DOSBox supports multiple CD-ROMs in continuous order only.", "DriveMntRamdiskDescrCDText1"); }
// Alternative to DriveMntRamdiskDescrCDText3(): this one is for no CD-ROM drives at all, since the
// other one with an empty list would end at its colon.
QString DriveMntRamdiskDescrCDText2() { return QCoreApplication::translate("Drivestexts", "Currently, no CD-ROM drive has been set.", "DriveMntRamdiskDescrCDText2"); }
QString DriveMntRamdiskDescrCDText3() { return QCoreApplication::translate("Drivestexts", "CD-ROM drives already in use are: #CdStr", "DriveMntRamdiskDescrCDText3"); }
// True only when a RAM disk was found at program start and is gone now; the caller has to know
// both states before showing it.
QString DriveMntRamdiskDescrNotavailableText() { return QCoreApplication::translate("Drivestexts", "At the time Morvalinth has been started, a RAM disk was available. Currently, it seems the RAM disk has been ejected now.", "DriveMntRamdiskDescrNotavailableText"); }
QString DrvMntRamdiskBtnText() { return QCoreApplication::translate("Drivestexts", "Set RAM disk options…", "DrvMntRamdiskBtnText"); }
QString MountToolboxText() { return QCoreApplication::translate("Drivestexts", "Mount Morvalinth Toolbox at game start", "MountToolboxText"); }
QString DriveOverlayNotOfferedText() { return QCoreApplication::translate("Drivestexts", "This DOSBox version mounts no overlay drives: the game writes into the original folder.", "DriveOverlayNotOfferedText"); }
QString CdLetterHardDiskText() { return QCoreApplication::translate("Drivestexts", "Letter D: is not free: drive D: is a hard disk.", "CdLetterHardDiskText"); }
// "#DrvLtrs" begins with the marker "#DrvLtr" of DriveFldrOtherTitleText(). Replacing the shorter
// name here, for example with "E:", would leave "E:s", so the full name with its "s" has to be the
// one replaced.
QString CdLetterNoImageText() { return QCoreApplication::translate("Drivestexts", "Not free until the CD drive just before mounts a disk image: #DrvLtrs", "CdLetterNoImageText"); }
// The File menu and the button are described in plain words, not by markers. If either is moved or
// renamed, this sentence has to be changed by hand.
QString MountToolbNoCopyText() { return QCoreApplication::translate("Drivestexts", "There is no copy of the Toolbox in the data folder to mount: copy it there first, from the File menu or with the button under the Toolbox list.", "MountToolbNoCopyText"); }
QString MountToolbSubtext() { return QCoreApplication::translate("Drivestexts", "This will mount a Toolbox folder as drive #MntToolbAsDrv in DOSBox.", "MountToolbSubtext"); }
QString MountToolbGameText() { return QCoreApplication::translate("Drivestexts", "Deactivated, because it will be started from Toolbox.", "MountToolbGameText"); }
QString SetToolbDriveMenuitemText() { return QCoreApplication::translate("Drivestexts", "Toolbox drive settings…", "SetToolbDriveMenuitemText"); }
QString CountCDText() { return QCoreApplication::translate("Drivestexts", "Count CD/DVD drives…", "CountCDText"); }
// The marker takes the text of CountCdRunCmndText(), so the user is told to click exactly what the
// button says. "-usecd" is a DOSBox parameter and stays as it is in every language.
QString CountCdPreText() { return QCoreApplication::translate("Drivestexts", "DOSBox will count your CD/DVD drives now. In case you've connected more than one CD/DVD drive to your computer and there are plans to run your game with real CD inserted, put the CD into your preferred drive and click '#CountCdRunCmndText' to let DOSBox count your CD/DVD drives now. After counting the CD/DVD drives, you'll know which '-usecd' parameter value belongs to your preferred CD/DVD drive.", "CountCdPreText"); }
// Filled from DriveLowLevelText(), this points to the setting where the counted number is entered,
// so the name in the text and the one on the page stay equal.
QString CountCdExplanationText() { return QCoreApplication::translate("Drivestexts", "When DOSBox runs the count command, the resulting number listed on the left is the number which should be selected at '#DriveLowLevelText'.", "CountCdExplanationText"); }
QString CountCdRunCmndText() { return QCoreApplication::translate("Drivestexts", "Start DOSBox to count CD/DVD drives now", "CountCdRunCmndText"); }
QString CountCDTooltipText() { return QCoreApplication::translate("Drivestexts", "Run DOSBox and count CD/DVD drives…", "CountCDTooltipText"); }
QString DriveLowLevelText() { return QCoreApplication::translate("Drivestexts", "Low-Level SDL support", "DriveLowLevelText"); }
QString DriveLowLevelBtntext() { return QCoreApplication::translate("Drivestexts", "Which number to choose?…", "DriveLowLevelBtntext"); }
// "&" marks the next letter as the menu's shortcut, here D. Each translation has to place its own
// "&" on a letter not taken by a neighbouring menu, and a plain label without shortcut support
// would show the character.
QString DrivesMenuText() { return QCoreApplication::translate("Drivestexts", "&Drives", "DrivesMenuText"); }
// The shorter title keeps D as its shortcut, so switching between the two lengths does not change
// the key the user presses.
QString DrivesMenuTextShort() { return QCoreApplication::translate("Drivestexts", "&Driv.", "DrivesMenuTextShort"); }
QString DrivesMenuFloppyText() { return QCoreApplication::translate("Drivestexts", "Floppy settings", "DrivesMenuFloppyText"); }
QString DrivesMenuHddText() { return QCoreApplication::translate("Drivestexts", "HDD settings", "DrivesMenuHddText"); }
QString DrivesMenuCdText() { return QCoreApplication::translate("Drivestexts", "CD-ROM settings", "DrivesMenuCdText"); }
// The shortcut is R and not the first letter, and the short form keeps it too. Although it is
// about graphics, the text is looked up in the context of the drive texts, where its translation
// has to be.
QString GraphicsMenuText() { return QCoreApplication::translate("Drivestexts", "G&raphics", "GraphicsMenuText"); }
QString GraphicsMenuTextShort() { return QCoreApplication::translate("Drivestexts", "G&r.", "GraphicsMenuTextShort"); }
QString ListMntMenuText() { return QCoreApplication::translate("Drivestexts", "List mount commands", "ListMntMenuText"); }
QString ListConfMenuText() { return QCoreApplication::translate("Drivestexts", "View configuration file", "ListConfMenuText"); }
QString TestMntMenuText() { return QCoreApplication::translate("Drivestexts", "Test mount commands", "TestMntMenuText"); }
QString AddPauseAfterMountText() { return QCoreApplication::translate("Drivestexts", "Wait for user's keystroke after executing mount commands", "AddPauseAfterMountText"); }
QString WarnBootDriveMsg1() { return QCoreApplication::translate("Drivestexts", "Please do not mount a boot drive in DOSBox!", "WarnBootDriveMsg1"); }
// Second half of the boot drive warning. It reports the action as cancelled but cancels nothing,
// so the caller has to stop the mount itself.
QString WarnBootDriveMsg2() { return QCoreApplication::translate("Drivestexts", "The action is cancelled.", "WarnBootDriveMsg2"); }
// The reverse case of CdLetterHardDiskText(): there a hard disk holds letter D: against a CD
// drive, here a CD drive holds it against a hard disk. The text after this one tells the way out,
// removing the CD drive first.
QString DrivesHddDErrTitleText() { return QCoreApplication::translate("Drivestexts", "A CD drive D: already has been set.", "DrivesHddDErrTitleText"); }
QString DrivesHddDErrDescrText() { return QCoreApplication::translate("Drivestexts", "To set a Hard Disk drive D: instead of, please remove the CD drive first.", "DrivesHddDErrDescrText"); }
// Unlike the other texts here, this one is looked up in the context "RunDOSbWndwModule"; changing
// it to match its neighbours would lose its translation. The marker is spelled with a small "c" in
// "Drivec", and a case-sensitive replacement for "#BaseDriveCName" would not find it.
QString RunDosbCheckbCNameText() { return QCoreApplication::translate("RunDOSbWndwModule", "Include '#BaseDrivecName' as hard disk drive C:", "RunDosbCheckbCNameText"); }
// clang-format on

} // namespace mounting
