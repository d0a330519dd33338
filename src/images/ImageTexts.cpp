#include "images/ImageTexts.h"

#include <QCoreApplication>

namespace images {

namespace {

QString translate(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("MountModul", englishDefault, name);
}

} // namespace

// One line per text keeps the table readable.
// clang-format off
QString ImgMakeTitleText() { return translate("The command 'IMGMAKE' creates floppy or hard disk images.", "ImgMakeTitleText"); }
QString ImgMakeCreateBatfileText() { return translate("Create a .bat file with the IMGMOUNT command required to mount this image", "ImgMakeCreateBatfileText"); }
QString ImgMakeTypeTitleText() { return translate("Do you want to create a floppy or a hard disk image?", "ImgMakeTypeTitleText"); }
QString ImgMakeTypeSubtext() { return translate("Floppy disks can get sizes up to 2880 kB, hard disk images can be created up to 2 GB.", "ImgMakeTypeSubtext"); }
QString ImgMakeFloppyTitleText() { return translate("About to create a floppy disk image…", "ImgMakeFloppyTitleText"); }
QString ImgMakeSelectSizeText() { return translate("Select a size:", "ImgMakeSelectSizeText"); }
QString ImgMakeNoFsText() { return translate("Don't write a file system onto the disk image", "ImgMakeNoFsText"); }
#ifdef Q_OS_MACOS
QString ImgMakeNoFsSubtext() { return translate("Usually, a file system (FAT) is needed to mount the image. If you decide to not write a file system onto the disk image, not even macOS can mount it to the Finder.", "ImgMakeNoFsSubtext"); }
#else
QString ImgMakeNoFsSubtext() { return translate("Usually, a file system (FAT) is needed to mount the image. If you decide to not write a file system onto the disk image, neither DOS nor the file manager can open it until a file system is written onto it.", "ImgMakeNoFsSubtext"); }
#endif
QString ImgMakeNowText() { return translate("Click 'OK' to create the disk image (#CurrentDosbName runs its IMGMAKE command to make it).", "ImgMakeNowText"); }
QString ImgMakeNowSelfText() { return translate("Click 'OK' to create the disk image.", "ImgMakeNowSelfText"); }
QString ImgMakeHddTitleText() { return translate("About to create a hard disk image…", "ImgMakeHddTitleText"); }
QString ImgMakeHddPreconfiguredText() { return translate("Create a pre-configured hard disk image", "ImgMakeHddPreconfiguredText"); }
QString ImgMakeHddCustomMadeText() { return translate("Create a custom-made hard disk image", "ImgMakeHddCustomMadeText"); }
QString ImgMakeHddPreconfigCstmSubText() { return translate("To create a disk image with a given size, select '#ImgMakeHddPreconfiguredText', but to create a disk image with a custom size, select '#ImgMakeHddCustomMadeText'.", "ImgMakeHddPreconfigCstmSubText"); }
QString ImgMakeBeSureText() { return translate("Be sure, your host hard disk, where you want to create the disk image, offers enough free space to save the file.", "ImgMakeBeSureText"); }
QString ImgMakeCustommadePreText() { return translate("A simple way to create a hard disk image with custom size is to enter a size in megabytes. If you know what you do, you could also enter the size by using a drive geometry, by a number of cylinders, heads and sectors.", "ImgMakeCustommadePreText"); }
QString ImgMakeCustomSizeTextShort() { return translate("Enter size in megabytes", "ImgMakeCustomSizeTextShort"); }
QString ImgMakeCustomCylinderText() { return translate("Enter size geometry in Cylinder, Heads and Sectors", "ImgMakeCustomCylinderText"); }
QString ImgMakeCustomSizeTextLong() { return translate("Enter the size of the disk image:", "ImgMakeCustomSizeTextLong"); }
QString MntCylinderText() { return translate("Cylinders", "MntCylinderText"); }
QString MntHeadsText() { return translate("Heads", "MntHeadsText"); }
QString MntSectorsText() { return translate("Sectors", "MntSectorsText"); }
QString ImgMakeShowHelpText() { return translate("Don't create an image yet. Show the help screen only", "ImgMakeShowHelpText"); }
QString ImgMakeShowHelpSubtext() { return translate("Check this option if you don't want to create a disk image yet: 'OK' then runs IMGMAKE showing its help screen.", "ImgMakeShowHelpSubtext"); }
QString ImgMakeWhereToTitleText() { return translate("Finally, where to save the file?", "ImgMakeWhereToTitleText"); }
QString ImgMakeWhereToSubtext() { return translate("Select the location of the file to be created and enter its file name below.", "ImgMakeWhereToSubtext"); }
QString ImgMakeWhereToNameText() { return translate("Enter the name for the file to be created:", "ImgMakeWhereToNameText"); }
QString ImgMakeAlreadyExistsTitleText() { return translate("The file '#Path' already exists.", "ImgMakeAlreadyExistsTitleText"); }
QString ImgMakeAlreadyExistsText() { return translate("IMGMAKE will not overwrite a file which already exists. Click 'OK' to delete the file before creating a new one, or 'Cancel' to enter a different name for the new file.", "ImgMakeAlreadyExistsText"); }
QString ImgMakeVadiWarnTitleText() { return translate("Sorry, the Vadi build doesn't like space characters within the path!", "ImgMakeVadiWarnTitleText"); }
QString ImgMakeVadiWarnDescrText() { return translate("Please select a different path which doesn't contain the space character (' ').", "ImgMakeVadiWarnDescrText"); }

QString imageNameEmptyText() { return translate("Enter a name for the disk image.", "imageNameEmptyText"); }
QString imageNameInvalidText() { return translate("The name may not be \".\" or \"..\" and may hold no \"/\" and no control characters.", "imageNameInvalidText"); }
QString imageNameTooLongText() { return translate("The name is too long for a file name.", "imageNameTooLongText"); }
QString imageFolderMissingText() { return translate("The folder \"#Path\" does not exist.", "imageFolderMissingText"); }
QString imageFolderReadOnlyText() { return translate("The folder \"#Path\" cannot be written to.", "imageFolderReadOnlyText"); }
QString imageExistsText() { return translate("The file \"#Path\" already exists.", "imageExistsText"); }
QString imageTooSmallText() { return translate("DOSBox cannot mount a hard disk image of 2880 kB or less.", "imageTooSmallText"); }
QString imageTooLargeText() { return translate("A hard disk image with a file system can hold at most 2047 MB.", "imageTooLargeText"); }
QString imageWriteFailedText() { return translate("The disk image \"#Path\" could not be written: #Reason", "imageWriteFailedText"); }
QString imageDiskFullText() { return translate("the disk has #Free free, the image needs #Size.", "imageDiskFullText"); }
QString imageWrittenText() { return translate("The disk image has been created: #Path", "imageWrittenText"); }
QString imageSizeInvalidText() { return translate("Enter a whole number of megabytes from 3 to 2047.", "imageSizeInvalidText"); }
QString sizeBytesPerSectorText() { return translate("Bytes per sector", "sizeBytesPerSectorText"); }
QString sizeSectorsPerClusterText() { return translate("Sectors per cluster", "sizeSectorsPerClusterText"); }
QString sizeTotalClustersText() { return translate("Total clusters", "sizeTotalClustersText"); }
QString sizeFreeClustersText() { return translate("Free clusters", "sizeFreeClustersText"); }
QString sizeImageHelpText() { return translate("Sets the geometry of the disk image, in the form \"bps,sectors,heads,cylinders\": bytes per sector (512 for floppy and hard disk images), sectors per track (1 to 63), heads (1 to 255) and cylinders.", "sizeImageHelpText"); }
QString sizeFieldInvalidText() { return translate("Enter whole numbers within the range shown; no more free clusters than clusters.", "sizeFieldInvalidText"); }
QString freeSizeInvalidText() { return translate("Enter a whole number from 0 to 65535.", "freeSizeInvalidText"); }
QString driveNumberSessionText() { return translate("The drive number chosen is kept until the program quits.", "driveNumberSessionText"); }
// clang-format on

} // namespace images
