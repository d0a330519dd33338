#include "settings/autoexec/AutoexecTexts.h"

#include <QCoreApplication>

namespace settings {

namespace {

// The module is the translation context and the text's name the disambiguation, as for every
// shared text of the program.
QString translate(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("AutoeTexts", englishDefault, name);
}

} // namespace

// One line per text keeps the table readable.
// clang-format off
QString AutoeWndw1CommonText() { return translate("Execute these commands before game start:", "AutoeWndw1CommonText"); }
QString AutoeWndw1GameText() { return translate("Before running #GameTitle execute these commands:", "AutoeWndw1GameText"); }
QString AutoEditAddText() { return translate("Add another line…", "AutoEditAddText"); }
QString AutoEditDelText() { return translate("Delete marked line…", "AutoEditDelText"); }
QString AutoeWndw3Text() { return translate("Clear Autoexec.bat content", "AutoeWndw3Text"); }
QString PathTitleText() { return translate("Set the path line in AUTOEXEC section:", "PathTitleText"); }
QString PathSubText() { return translate("The %PATH% part makes sure to not overwrite the current DOS path, \"PATH=Z:/\", but to append your additions.", "PathSubText"); }
QString AutoeSysDrvTitleText() { return translate("Set the System Files drive-letter below:", "AutoeSysDrvTitleText"); }
QString AutoeSysDrvPopupText() { return translate("System Files drive-letter:", "AutoeSysDrvPopupText"); }
QString AutoedrvLttrZStr() { return translate("Default (Z:)", "AutoedrvLttrZStr"); }
QString AutoedrvLttrOtherStr() { return translate("Other:", "AutoedrvLttrOtherStr"); }
QString AutoeSysDrvDescr1Text() { return translate("Usually, there is no reason to set a different drive-letter than the default one. Some games may require access to drive Z: of its own, but those games are very rare.", "AutoeSysDrvDescr1Text"); }
QString AutoeSysDrvDescr2Text() { return translate("It's not recommended to set the System Files drive to C:, because this is already the drive-letter the games mostly expect to be stored on.", "AutoeSysDrvDescr2Text"); }
QString AutoeSysDrvDescr3Text() { return translate("In DOSBox, this can't be set to C: at the same time.", "AutoeSysDrvDescr3Text"); }
QString AutoeSysDrvDescr4Text() { return translate("Your own games are already set to be stored on a C: drive.", "AutoeSysDrvDescr4Text"); }
QString DosVerDefaultText() { return translate("Use DOSBox default version value", "DosVerDefaultText"); }
QString ReportedDosVerText() { return translate("Reported DOS version:", "ReportedDosVerText"); }
QString DosVerSubText1() { return translate("If a game requests a particular DOS version to be emulated, you can set it here.", "DosVerSubText1"); }
QString DosVerSubtext2() { return translate("It's not required to set if the game runs fine with DOSBox default setting.", "DosVerSubtext2"); }
// The key keeps the name of the system the text was first written for; the English text names the
// computer the program runs on.
QString DosVerDateUseCurrentText() { return translate("Set DOSBox date to current date provided by this computer", "DosVerDateUseCurrentText"); }
QString DosVerDateUseCustomText() { return translate("Set DOSBox date to custom date set below:", "DosVerDateUseCustomText"); }
QString DosVerDateJanText() { return translate("January", "DosVerDateJanText"); }
QString DosVerDateFebText() { return translate("February", "DosVerDateFebText"); }
QString DosVerDateMarText() { return translate("March", "DosVerDateMarText"); }
QString DosVerDateAprText() { return translate("April", "DosVerDateAprText"); }
QString DosVerDateMayText() { return translate("May", "DosVerDateMayText"); }
QString DosVerDateJunText() { return translate("June", "DosVerDateJunText"); }
QString DosVerDateJulText() { return translate("July", "DosVerDateJulText"); }
QString DosVerDateAugText() { return translate("August", "DosVerDateAugText"); }
QString DosVerDateSepText() { return translate("September", "DosVerDateSepText"); }
QString DosVerDateOctText() { return translate("October", "DosVerDateOctText"); }
QString DosVerDateNovText() { return translate("November", "DosVerDateNovText"); }
QString DosVerDateDezText() { return translate("December", "DosVerDateDezText"); }
QString AeDbDateSubtext() { return translate("This month will be sent to DOSBox as integer value '#ListboxDateSelectedRowIndex'.", "AeDbDateSubtext"); }
QString DosVerTestDateinDbText() { return translate("Run DOSBox to test custom date", "DosVerTestDateinDbText"); }
QString AeDbDateMvRespond1() { return translate("Morvalinth reports: Current date is listed first:", "AeDbDateMvRespond1"); }
QString AeDbDateMvRespond2() { return translate("Morvalinth responds: Now trying to change the date:", "AeDbDateMvRespond2"); }
QString AeDbDateMvRespond3() { return translate("Morvalinth responds: Now testing the date:", "AeDbDateMvRespond3"); }
QString PathToolbText() { return translate("Path settings", "PathToolbText"); }
QString DosVerTitleText() { return translate("DOS version", "DosVerTitleText"); }
QString DosVerDateText() { return translate("Date", "DosVerDateText"); }
QString EditAutoeText() { return translate("Edit Autoexec.bat…", "EditAutoeText"); }
QString OpenBatFileTitleText() { return translate("Open .BAT file", "OpenBatFileTitleText"); }
QString AutoeSysDrvInvalidText() { return translate("The System Files drive-letter must be one letter from A to Y.", "AutoeSysDrvInvalidText"); }
QString AutoeSysDrvInUseText() { return translate("The game already uses drive #DrvLtr: choose another System Files drive-letter.", "AutoeSysDrvInUseText"); }
QString AutoeLinesLeftOutText() { return translate("Runs leave these lines out, for the reason given after each. They stay stored:", "AutoeLinesLeftOutText"); }
// clang-format on

QString monthName(int index)
{
    using Text = QString (*)();
    static constexpr Text months[] = {
        DosVerDateJanText, DosVerDateFebText, DosVerDateMarText, DosVerDateAprText,
        DosVerDateMayText, DosVerDateJunText, DosVerDateJulText, DosVerDateAugText,
        DosVerDateSepText, DosVerDateOctText, DosVerDateNovText, DosVerDateDezText,
    };
    return index >= 0 && index < 12 ? months[index]() : QString();
}

} // namespace settings
