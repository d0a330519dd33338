/*
 * Supplies the texts of the add-game wizard, each looked up through Qt's translation when its
 * function is called, so a text follows the translator installed at that moment. Two texts carry a
 * placeholder beginning with "#": one is filled in here, the other is left to the caller. The
 * label of the hard-disk choice differs by platform and is also put into the description of the
 * first page's choices, which keeps the two in step.
 */
#include "entries/AddGameTexts.h"

#include <QCoreApplication>

// One line per text keeps the table readable.
// clang-format off
namespace entries {
QString AddGameTitle() { return QCoreApplication::translate("AddGameTexts", "Add a game to the Morvalinth games list:", "AddGameTitle"); }
QString AddGmsComesOnFloppyText() { return QCoreApplication::translate("AddGameTexts", "Game comes on Floppy disk or image", "AddGmsComesOnFloppyText"); }
#ifdef Q_OS_MACOS
// Both platform texts share one disambiguation but differ in their source text, so a translation
// needs an entry for each of them.
QString AddGmsComesOnHddText() { return QCoreApplication::translate("AddGameTexts", "Game is located as file on Mac hard disk", "AddGmsComesOnHddText"); }
#else
QString AddGmsComesOnHddText() { return QCoreApplication::translate("AddGameTexts", "Game is located as files on the hard disk", "AddGmsComesOnHddText"); }
#endif
QString AddGmsComesOnCdText() { return QCoreApplication::translate("AddGameTexts", "Game comes on CD-ROM or CD-ROM Image", "AddGmsComesOnCdText"); }
QString AddGmsComesOnHddimageText() { return QCoreApplication::translate("AddGameTexts", "Game comes on hard disk drive image", "AddGmsComesOnHddimageText"); }
// The text is returned with #TypeFloppyText still in it. The caller has to replace it before
// showing it, and a translation must keep the placeholder letter for letter.
QString AddGmsFldrorimageDescrText() { return QCoreApplication::translate("AddGameTexts", "Determine whether the #TypeFloppyText is a folder or an image file:", "AddGmsFldrorimageDescrText"); }
QString AddGmsFldrorimageDescrText0() { return QCoreApplication::translate("AddGameTexts", "Select the folder to be mounted as Floppy drive:", "AddGmsFldrorimageDescrText0"); }
// The name of the toolbar item is written out here, not taken from the item, so a new name there
// has to be carried over by hand. The same goes for the 'Drive C:' settings and the Preferences
// window named in texts below.
QString AddGmsFldrorimageSubtext() { return QCoreApplication::translate("AddGameTexts", "If the game comes on multiple CD-ROMs, you can select them later in the toolbar item 'CD'.", "AddGmsFldrorimageSubtext"); }
QString DriveAselimgText() { return QCoreApplication::translate("AddGameTexts", "Select an image as Drive A:", "DriveAselimgText"); }
QString AddGmsPnl2TitleText() { return QCoreApplication::translate("AddGameTexts", "Do you want to browse to the game by folder or by DOS application?", "AddGmsPnl2TitleText"); }
QString AddGmsPnl2Radio1Text() { return QCoreApplication::translate("AddGameTexts", "Select a specific DOS application", "AddGmsPnl2Radio1Text"); }
// Context, source text and disambiguation together find the translation. Changing even a comma of
// the English text loses its translation, and the English is shown until the entry is updated.
QString AddGmsPathtoC1subtext() { return QCoreApplication::translate("AddGameTexts", "Choosing this option, after creating the game entry you may need to open the drive C: settings to select a specific DOS application located in this folder.", "AddGmsPathtoC1subtext"); }
QString AddGmsPathtoC2subtext1() { return QCoreApplication::translate("AddGameTexts", "The folder containing the file will be used as drive C: in the game profile settings.", "AddGmsPathtoC2subtext1"); }
QString AddGmsPathtoC2subtext2() { return QCoreApplication::translate("AddGameTexts", "If the game expects to be located in a subfolder of drive C:, you may need to alter the 'Drive C:' settings after creating the game profile.", "AddGmsPathtoC2subtext2"); }
QString DriveCDselimgText() { return QCoreApplication::translate("AddGameTexts", "Select an image as CD-ROM drive:", "DriveCDselimgText"); }
QString AddGmsPnl3CdDriveLtrText() { return QCoreApplication::translate("AddGameTexts", "Drive letter of CD-ROM:", "AddGmsPnl3CdDriveLtrText"); }
QString AddGmsFldrCTitleText() { return QCoreApplication::translate("AddGameTexts", "Do you want to add a drive C: to the game profile?", "AddGmsFldrCTitleText"); }
QString AddGmsPnl4BasedriveCsubtext() { return QCoreApplication::translate("AddGameTexts", "This folder can be set in the Preferences window.", "AddGmsPnl4BasedriveCsubtext"); }
QString DriveCselimgText() { return QCoreApplication::translate("AddGameTexts", "Select an image as Drive C:", "DriveCselimgText"); }
QString AddGmsFldrCsubtext() { return QCoreApplication::translate("AddGameTexts", "The selected item will be used as drive C: in the game profile settings.", "AddGmsFldrCsubtext"); }
QString AddGms5TitleText() { return QCoreApplication::translate("AddGameTexts", "If the game you want to add to the games list is located within a hard disk drive image, please select the appropriate hard disk drive image now.", "AddGms5TitleText"); }
QString AddGmsPnl6TitleText() { return QCoreApplication::translate("AddGameTexts", "Please enter a game title for the new game entry now:", "AddGmsPnl6TitleText"); }
// FILE_ID.DIZ is a file's name and has to stay as it is in every translation.
QString AddFileidDizText() { return QCoreApplication::translate("AddGameTexts", "Read game description from file 'FILE_ID.DIZ'", "AddFileidDizText"); }
} // namespace entries
// clang-format on

namespace entries {

QString AddGmsComesOnDescrText()
{
    // The pieces are joined into one literal by the compiler, so the translation holds a single
    // entry. The spaces at the ends of the pieces are part of the text.
    QString text = QCoreApplication::translate(
        "AddGameTexts",
        "If you need to install the game from floppy disk image, CD-ROM or "
        "CD-ROM image, select the appropriate option. But if it is already "
        "stored on your hard disk, select '#AddGmsComesOnHddText' instead.",
        "AddGmsComesOnDescrText");
    // The placeholder is replaced after the translation, with the label already translated, so the
    // sentence quotes the choice in the user's language. A translation without the placeholder is
    // returned unchanged and does not name the choice.
    return text.replace(QLatin1String("#AddGmsComesOnHddText"), AddGmsComesOnHddText());
}

} // namespace entries
