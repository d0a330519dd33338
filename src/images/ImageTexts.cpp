/*
 * Returns the English source texts of the disk image wizard and of the messages about image, batch
 * file and drive sizes, translated at the moment of the call. Nothing is cached, so a widget that
 * keeps a returned string shows the old language until the function is called again and the text
 * set anew. The lookup key is the context "MountModul", the English text and the function's own
 * name together; if a translation for that key is missing, Qt hands back the English. Words that
 * start with "#" are placeholders and leave here unreplaced, for the caller to fill in.
 */
#include "images/ImageTexts.h"

#include <QCoreApplication>

namespace images {

// One line per text keeps the table readable.
// clang-format off
QString ImgMakeTitleText() { return QCoreApplication::translate("MountModul", "The command 'IMGMAKE' creates floppy or hard disk images.", "ImgMakeTitleText"); }
QString ImgMakeCreateBatfileText() { return QCoreApplication::translate("MountModul", "Create a .bat file with the IMGMOUNT command required to mount this image", "ImgMakeCreateBatfileText"); }
QString ImgMakeTypeTitleText() { return QCoreApplication::translate("MountModul", "Do you want to create a floppy or a hard disk image?", "ImgMakeTypeTitleText"); }
QString ImgMakeTypeSubtext() { return QCoreApplication::translate("MountModul", "Floppy disks can get sizes up to 2880 kB, hard disk images can be created up to 2 GB.", "ImgMakeTypeSubtext"); }
QString ImgMakeFloppyTitleText() { return QCoreApplication::translate("MountModul", "About to create a floppy disk image.", "ImgMakeFloppyTitleText"); }
QString ImgMakeSelectSizeText() { return QCoreApplication::translate("MountModul", "Select a size:", "ImgMakeSelectSizeText"); }
QString ImgMakeSizeUnitText() { return QCoreApplication::translate("MountModul", "Unit of the size", "ImgMakeSizeUnitText"); }
QString ImgMakeNoFsText() { return QCoreApplication::translate("MountModul", "Don't write a file system onto the disk image", "ImgMakeNoFsText"); }
#ifdef Q_OS_MACOS
// Both platform versions carry the same disambiguation but differ in their English, so they are
// two separate entries for a translator: translating one leaves the other in English. This one can
// name macOS and the Finder outright.
QString ImgMakeNoFsSubtext() { return QCoreApplication::translate("MountModul", "Usually, a file system (FAT) is needed to mount the image. If you decide to not write a file system onto the disk image, not even macOS can mount it to the Finder.", "ImgMakeNoFsSubtext"); }
#else
// Serves the platforms other than macOS together, so it speaks of "the file manager" instead of
// naming one.
QString ImgMakeNoFsSubtext() { return QCoreApplication::translate("MountModul", "Usually, a file system (FAT) is needed to mount the image. If you decide to not write a file system onto the disk image, neither DOS nor the file manager can open it until a file system is written onto it.", "ImgMakeNoFsSubtext"); }
#endif
// For the case where the emulator makes the image. #CurrentDosbName must survive translation
// unchanged or the name cannot be put in, while 'Finish' is plain text that a translation has to
// match to the button's label itself.
QString ImgMakeNowText() { return QCoreApplication::translate("MountModul", "Click 'Finish' to create the disk image (#CurrentDosbName runs its IMGMAKE command to make it).", "ImgMakeNowText"); }
// Counterpart of ImgMakeNowText for an image made without running the emulator, hence no
// placeholder.
QString ImgMakeNowSelfText() { return QCoreApplication::translate("MountModul", "Click 'Finish' to create the disk image.", "ImgMakeNowSelfText"); }
QString ImgMakeHddTitleText() { return QCoreApplication::translate("MountModul", "About to create a hard disk image.", "ImgMakeHddTitleText"); }
QString ImgMakeHddPreconfiguredText() { return QCoreApplication::translate("MountModul", "Create a pre-configured hard disk image", "ImgMakeHddPreconfiguredText"); }
QString ImgMakeHddCustomMadeText() { return QCoreApplication::translate("MountModul", "Create a custom-made hard disk image", "ImgMakeHddCustomMadeText"); }
// The two placeholders bear the names of the functions that give the option labels, so filling
// them from ImgMakeHddPreconfiguredText() and ImgMakeHddCustomMadeText() keeps the sentence in
// step with the labels in any language. Renaming one of those functions does not change the token
// in this string or in its translations.
QString ImgMakeHddPreconfigCstmSubText() { return QCoreApplication::translate("MountModul", "To create a disk image with a given size, select '#ImgMakeHddPreconfiguredText', but to create a disk image with a custom size, select '#ImgMakeHddCustomMadeText'.", "ImgMakeHddPreconfigCstmSubText"); }
QString ImgMakeBeSureText() { return QCoreApplication::translate("MountModul", "Be sure, your host hard disk, where you want to create the disk image, offers enough free space to save the file.", "ImgMakeBeSureText"); }
QString ImgMakeCustommadePreText() { return QCoreApplication::translate("MountModul", "A simple way to create a hard disk image with custom size is to enter a size in megabytes. If you know what you do, you could also enter the size by using a drive geometry, by a number of cylinders, heads and sectors.", "ImgMakeCustommadePreText"); }
QString ImgMakeCustomSizeTextShort() { return QCoreApplication::translate("MountModul", "Enter size in megabytes", "ImgMakeCustomSizeTextShort"); }
QString ImgMakeCustomCylinderText() { return QCoreApplication::translate("MountModul", "Enter size geometry in Cylinder, Heads and Sectors", "ImgMakeCustomCylinderText"); }
QString ImgMakeCustomSizeTextLong() { return QCoreApplication::translate("MountModul", "Enter the size of the disk image:", "ImgMakeCustomSizeTextLong"); }
QString MntCylinderText() { return QCoreApplication::translate("MountModul", "Cylinders", "MntCylinderText"); }
QString MntHeadsText() { return QCoreApplication::translate("MountModul", "Heads", "MntHeadsText"); }
QString MntSectorsText() { return QCoreApplication::translate("MountModul", "Sectors", "MntSectorsText"); }
QString ImgMakeShowHelpText() { return QCoreApplication::translate("MountModul", "Don't create an image yet. Show the help screen only", "ImgMakeShowHelpText"); }
QString ImgMakeShowHelpSubtext() { return QCoreApplication::translate("MountModul", "Check this option if you don't want to create a disk image yet: 'Finish' then runs IMGMAKE showing its help screen.", "ImgMakeShowHelpSubtext"); }
QString ImgMakeWhereToTitleText() { return QCoreApplication::translate("MountModul", "Finally, where to save the file?", "ImgMakeWhereToTitleText"); }
QString ImgMakeWhereToSubtext() { return QCoreApplication::translate("MountModul", "Select the location of the file to be created and enter its file name below.", "ImgMakeWhereToSubtext"); }
QString ImgMakeWhereToNameText() { return QCoreApplication::translate("MountModul", "Enter the name for the file to be created:", "ImgMakeWhereToNameText"); }
// Title for one file in the way; ImgMakeAlreadyExistsText is the explanation that goes with it.
// Unlike imageExistsText, which just states the fact, the pair puts a question with 'OK' and
// 'Cancel'.
QString ImgMakeAlreadyExistsTitleText() { return QCoreApplication::translate("MountModul", "The file '#Path' already exists.", "ImgMakeAlreadyExistsTitleText"); }
// Promises that 'OK' deletes the old file first and that 'Cancel' leads back to the name, so the
// code that shows it has to keep to both.
QString ImgMakeAlreadyExistsText() { return QCoreApplication::translate("MountModul", "IMGMAKE will not overwrite a file which already exists. Click 'OK' to delete the file before creating a new one, or 'Cancel' to enter a different name for the new file.", "ImgMakeAlreadyExistsText"); }
// Used when image and batch file both exist. "#Path" does not occur inside "#BatchPath", so the
// two can be replaced in either order.
QString ImgMakeBothExistTitleText() { return QCoreApplication::translate("MountModul", "The files '#Path' and '#BatchPath' already exist.", "ImgMakeBothExistTitleText"); }
QString ImgMakeBothExistText() { return QCoreApplication::translate("MountModul", "Click 'OK' to delete both files before creating the new disk image and its batch file, or 'Cancel' to enter a different name for the new files.", "ImgMakeBothExistText"); }
QString ImgMakeVadiWarnTitleText() { return QCoreApplication::translate("MountModul", "Sorry, the Vadi build doesn't like space characters within the path!", "ImgMakeVadiWarnTitleText"); }
QString ImgMakeVadiWarnDescrText() { return QCoreApplication::translate("MountModul", "Please select a different path which doesn't contain the space character (' ').", "ImgMakeVadiWarnDescrText"); }

QString imageNameEmptyText() { return QCoreApplication::translate("MountModul", "Enter a name for the disk image.", "imageNameEmptyText"); }
// "." and ".." stand for the folder itself and its parent, and "/" would turn the name into a
// path. The list has to agree with the check that leads to this message.
QString imageNameInvalidText() { return QCoreApplication::translate("MountModul", "The name may not be \".\" or \"..\" and may hold no \"/\", no double quote and no control characters.", "imageNameInvalidText"); }
// About the file name alone; imagePathTooLongText is for folder and name together.
QString imageNameTooLongText() { return QCoreApplication::translate("MountModul", "The name is too long for a file name.", "imageNameTooLongText"); }
QString imageFolderMissingText() { return QCoreApplication::translate("MountModul", "The folder \"#Path\" does not exist.", "imageFolderMissingText"); }
QString imageFolderReadOnlyText() { return QCoreApplication::translate("MountModul", "The folder \"#Path\" cannot be written to.", "imageFolderReadOnlyText"); }
QString imageExistsText() { return QCoreApplication::translate("MountModul", "The file \"#Path\" already exists.", "imageExistsText"); }
// The bound is inclusive: 2880 kB is 2880 / 1024 = 2.8125 MB, so 3 is the smallest whole number of
// megabytes above it, the lower end given in imageSizeInvalidText.
QString imageTooSmallText() { return QCoreApplication::translate("MountModul", "DOSBox cannot mount a hard disk image of 2880 kB or less.", "imageTooSmallText"); }
// Applies to images with a file system. 2047 itself is still allowed, one megabyte short of 2 GB
// (2048 MB).
QString imageTooLargeText() { return QCoreApplication::translate("MountModul", "A hard disk image with a file system can hold at most 2047 MB.", "imageTooLargeText"); }
// No full stop follows #Reason, so the reason put in has to bring its own.
QString imageWriteFailedText() { return QCoreApplication::translate("MountModul", "The disk image \"#Path\" could not be written: #Reason", "imageWriteFailedText"); }
// A fragment, not a sentence: it starts in lower case and ends with a full stop, so that it can
// follow the colon of imageWriteFailedText as its #Reason. #Free and #Size need their units put in
// with the numbers.
QString imageDiskFullText() { return QCoreApplication::translate("MountModul", "the disk has #Free free, the image needs #Size.", "imageDiskFullText"); }
QString batchWriteFailedText() { return QCoreApplication::translate("MountModul", "The batch file \"#Path\" could not be written: #Reason", "batchWriteFailedText"); }
// Tells of the missing batch file alone and does not say that the image failed.
QString batchNameUnreachableText() { return QCoreApplication::translate("MountModul", "No batch file was written: a DOS command cannot name the image \"#Path\". Give it a name of the letters A to Z, digits and blanks to have one.", "batchNameUnreachableText"); }
QString imagePathTooLongText() { return QCoreApplication::translate("MountModul", "The path is too long.", "imagePathTooLongText"); }
// The limit is exclusive and counts bytes, not characters: with a #Limit of 100, a path of 99
// bytes passes and one of 100 does not. In UTF-8 an accented letter takes two bytes or more, so a
// path can be too long with fewer characters than the limit.
QString imagePathTooLongForImgMakeText() { return QCoreApplication::translate("MountModul", "The disk image's path is too long for the IMGMAKE command of #Emulator (#Bytes bytes as the run names it; it takes fewer than #Limit). Enter a shorter name.", "imagePathTooLongForImgMakeText"); }
QString emulatorMadeNoImageText() { return QCoreApplication::translate("MountModul", "#Emulator made no disk image \"#Path\".", "emulatorMadeNoImageText"); }
// Explains emulatorMadeNoImageText after a run that left no image. "#Limit bytes or more" is the
// same boundary as "fewer than #Limit" in imagePathTooLongForImgMakeText, so both take the same
// number.
QString emulatorMadeNoImageReasonText() { return QCoreApplication::translate("MountModul", "Its IMGMAKE command makes none, and says nothing of it, when the path it is given for the image has #Limit bytes or more; a shorter name helps. The run may also have ended before IMGMAKE ran.", "emulatorMadeNoImageReasonText"); }
QString imageWrittenText() { return QCoreApplication::translate("MountModul", "The disk image has been created: #Path", "imageWrittenText"); }
// The range joins the bounds of imageTooSmallText and imageTooLargeText; a change to one of the
// three has to be carried to the others.
QString imageSizeInvalidText() { return QCoreApplication::translate("MountModul", "Enter a whole number of megabytes from 3 to 2047.", "imageSizeInvalidText"); }
// Bytes per sector, sectors per cluster and total clusters multiply to the drive's size: 512 * 32
// * 1000 gives 16,384,000 bytes. With free clusters in place of the total, the product is the free
// space.
QString sizeBytesPerSectorText() { return QCoreApplication::translate("MountModul", "Bytes per sector", "sizeBytesPerSectorText"); }
QString sizeSectorsPerClusterText() { return QCoreApplication::translate("MountModul", "Sectors per cluster", "sizeSectorsPerClusterText"); }
QString sizeTotalClustersText() { return QCoreApplication::translate("MountModul", "Total clusters", "sizeTotalClustersText"); }
QString sizeFreeClustersText() { return QCoreApplication::translate("MountModul", "Free clusters", "sizeFreeClustersText"); }
// The order is the reverse of the cylinders, heads and sectors named in ImgMakeCustomCylinderText,
// with bytes per sector in front. For example "512,63,16,100" means 512 * 63 * 16 * 100 =
// 51,609,600 bytes. Sectors are counted from 1, so 0 is outside the range.
QString sizeImageHelpText() { return QCoreApplication::translate("MountModul", "Sets the geometry of the disk image, in the form \"bps,sectors,heads,cylinders\": bytes per sector (512 for floppy and hard disk images), sectors per track (1 to 63), heads (1 to 255) and cylinders.", "sizeImageHelpText"); }
// Covers two failures in one message: a field outside its range, and more free clusters than
// clusters. Equal numbers are fine and mean an empty drive.
QString sizeFieldInvalidText() { return QCoreApplication::translate("MountModul", "Enter whole numbers within the range shown; no more free clusters than clusters.", "sizeFieldInvalidText"); }
// Both ends are valid: 0 is an accepted value, and 65535 is the largest number 16 bits can hold.
QString freeSizeInvalidText() { return QCoreApplication::translate("MountModul", "Enter a whole number from 0 to 65535.", "freeSizeInvalidText"); }
QString freeSizeNotOfferedText() { return QCoreApplication::translate("MountModul", "This DOSBox version cannot set the free size of a drive.", "freeSizeNotOfferedText"); }
QString driveNumberSessionText() { return QCoreApplication::translate("MountModul", "The drive number chosen is kept until the program quits.", "driveNumberSessionText"); }
// clang-format on

} // namespace images
