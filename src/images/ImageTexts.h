#pragma once

// Texts of the disk-image wizard and of the image writer's reports. Each returns the text in the
// user's language, the English default otherwise. Texts holding a "#Word" placeholder are filled by
// the caller (core::replacePlaceholder). The wizard's menu item text lives with the menu state
// (emulator/MenuState).

#include <QString>

namespace images {

QString ImgMakeTitleText();
QString ImgMakeCreateBatfileText();
QString ImgMakeTypeTitleText();
QString ImgMakeTypeSubtext();
QString ImgMakeFloppyTitleText();
QString ImgMakeSelectSizeText();
QString ImgMakeSizeUnitText();
QString ImgMakeNoFsText();
QString ImgMakeNoFsSubtext();
QString ImgMakeNowText();
// The same when the program writes the image itself, with no emulator run.
QString ImgMakeNowSelfText();
QString ImgMakeHddTitleText();
QString ImgMakeHddPreconfiguredText();
QString ImgMakeHddCustomMadeText();
QString ImgMakeHddPreconfigCstmSubText();
QString ImgMakeBeSureText();
QString ImgMakeCustommadePreText();
QString ImgMakeCustomSizeTextShort();
QString ImgMakeCustomCylinderText();
QString ImgMakeCustomSizeTextLong();
QString MntCylinderText();
QString MntHeadsText();
QString MntSectorsText();
QString ImgMakeShowHelpText();
QString ImgMakeShowHelpSubtext();
QString ImgMakeWhereToTitleText();
QString ImgMakeWhereToSubtext();
QString ImgMakeWhereToNameText();
QString ImgMakeAlreadyExistsTitleText();
QString ImgMakeAlreadyExistsText();
QString ImgMakeBothExistTitleText();
QString ImgMakeBothExistText();
QString ImgMakeVadiWarnTitleText();
QString ImgMakeVadiWarnDescrText();

// The writer's own reports.
QString imageNameEmptyText();
QString imageNameInvalidText();
QString imageNameTooLongText();
QString imageFolderMissingText();
QString imageFolderReadOnlyText();
QString imageExistsText();
QString imageTooSmallText();
QString imageTooLargeText();
QString imageWriteFailedText();
QString imageDiskFullText();
QString batchWriteFailedText();
QString batchNameUnreachableText();
QString imageWrittenText();
QString imagePathTooLongText();
QString imagePathTooLongForImgMakeText();
QString emulatorMadeNoImageText();
QString emulatorMadeNoImageReasonText();
QString imageSizeInvalidText();

// The -size dialog's field captions and its help for an image.
QString sizeBytesPerSectorText();
QString sizeSectorsPerClusterText();
QString sizeTotalClustersText();
QString sizeFreeClustersText();
QString sizeImageHelpText();
QString sizeFieldInvalidText();
// The free-size dialog's check and the file-system dialog's note on the drive number.
QString freeSizeInvalidText();
QString freeSizeNotOfferedText();
QString driveNumberSessionText();

} // namespace images
