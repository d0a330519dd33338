/*
 * Supplies the AUTOEXEC editor's wording one function per text, each asking Qt's translators anew
 * when it is called. Nothing is cached here, so a caller that wants the wording to follow a change
 * of language has to ask again and set its labels again. The context, the English text and the
 * name in the third argument together form the lookup key: after a change to one of them, a
 * translation stored under the old key is no longer found as an exact match. monthName() sits on
 * top of the twelve month functions and picks one by its index.
 */
#include "settings/autoexec/AutoexecTexts.h"

#include <QCoreApplication>

namespace settings {

// One line per text keeps the table readable.
// The module is the translation context and the text's name the disambiguation, as for every
// shared text of the program.
// clang-format off
QString AutoePageNotOfferedText() { return QCoreApplication::translate("AutoeTexts", "This DOSBox version does not offer what the pages in grey set.", "AutoePageNotOfferedText"); }
// Holds no placeholder, unlike the next text, so it can be shown as it is where there is no title
// to put in.
QString AutoeWndw1CommonText() { return QCoreApplication::translate("AutoeTexts", "Execute these commands before game start:", "AutoeWndw1CommonText"); }
// A translation has to keep #GameTitle letter for letter, because the title is put in where that
// word stands; its place in the sentence may differ from the English.
QString AutoeWndw1GameText() { return QCoreApplication::translate("AutoeTexts", "Before running #GameTitle execute these commands:", "AutoeWndw1GameText"); }
// translate() reads its source text as UTF-8, so the ellipsis, one character and not three dots,
// must be saved in that encoding. Otherwise the English text shows garbled and no longer matches
// its translation.
QString AutoEditAddText() { return QCoreApplication::translate("AutoeTexts", "Add another line…", "AutoEditAddText"); }
QString AutoEditDelText() { return QCoreApplication::translate("AutoeTexts", "Delete marked line…", "AutoEditDelText"); }
QString AutoeWndw3Text() { return QCoreApplication::translate("AutoeTexts", "Clear AUTOEXEC.BAT content", "AutoeWndw3Text"); }
QString PathTitleText() { return QCoreApplication::translate("AutoeTexts", "Set the path line in AUTOEXEC section:", "PathTitleText"); }
// %PATH% is DOS notation for the current value of the variable and has to stay as it is in each
// language. The backslashes only escape the quotation marks for C++; the marks themselves belong
// to the text and to the lookup key.
QString PathSubText() { return QCoreApplication::translate("AutoeTexts", "The %PATH% part makes sure to not overwrite the current DOS path, \"PATH=Z:/\", but to append your additions.", "PathSubText"); }
QString AutoeSysDrvTitleText() { return QCoreApplication::translate("AutoeTexts", "Set the System Files drive letter below:", "AutoeSysDrvTitleText"); }
QString AutoeSysDrvPopupText() { return QCoreApplication::translate("AutoeTexts", "System Files drive letter:", "AutoeSysDrvPopupText"); }
QString AutoedrvLttrZStr() { return QCoreApplication::translate("AutoeTexts", "Default (Z:)", "AutoedrvLttrZStr"); }
QString AutoedrvLttrOtherStr() { return QCoreApplication::translate("AutoeTexts", "Other:", "AutoedrvLttrOtherStr"); }
QString AutoeSysDrvDescr1Text() { return QCoreApplication::translate("AutoeTexts", "Usually, there is no reason to set a different drive letter than the default one. Some games may require access to drive Z: of its own, but those games are very rare.", "AutoeSysDrvDescr1Text"); }
QString AutoeSysDrvDescr2Text() { return QCoreApplication::translate("AutoeTexts", "It's not recommended to set the System Files drive to C:, because this is already the drive letter the games mostly expect to be stored on.", "AutoeSysDrvDescr2Text"); }
// The words "this" and "at the same time" lean on the sentences around them, so the text makes no
// sense when shown alone.
QString AutoeSysDrvDescr3Text() { return QCoreApplication::translate("AutoeTexts", "In DOSBox, this can't be set to C: at the same time.", "AutoeSysDrvDescr3Text"); }
QString AutoeSysDrvDescr4Text() { return QCoreApplication::translate("AutoeTexts", "Your own games are already set to be stored on a C: drive.", "AutoeSysDrvDescr4Text"); }
QString DosVerDefaultText() { return QCoreApplication::translate("AutoeTexts", "Use DOSBox default version value", "DosVerDefaultText"); }
QString ReportedDosVerText() { return QCoreApplication::translate("AutoeTexts", "Reported DOS version:", "ReportedDosVerText"); }
// The third argument repeats the function's name exactly, capitals included: here "SubText1", in
// the next one "Subtext2". Evening out the spelling inside the string changes the lookup key.
QString DosVerSubText1() { return QCoreApplication::translate("AutoeTexts", "If a game requests a particular DOS version to be emulated, you can set it here.", "DosVerSubText1"); }
QString DosVerSubtext2() { return QCoreApplication::translate("AutoeTexts", "It's not required to set if the game runs fine with DOSBox default setting.", "DosVerSubtext2"); }
// The key keeps the name of the system the text was first written for; the English text names the
// computer the program runs on.
QString DosVerDateUseCurrentText() { return QCoreApplication::translate("AutoeTexts", "Set DOSBox date to current date provided by this computer", "DosVerDateUseCurrentText"); }
QString DosVerDateUseCustomText() { return QCoreApplication::translate("AutoeTexts", "Set DOSBox date to custom date set below:", "DosVerDateUseCustomText"); }
QString DosVerDateJanText() { return QCoreApplication::translate("AutoeTexts", "January", "DosVerDateJanText"); }
QString DosVerDateFebText() { return QCoreApplication::translate("AutoeTexts", "February", "DosVerDateFebText"); }
QString DosVerDateMarText() { return QCoreApplication::translate("AutoeTexts", "March", "DosVerDateMarText"); }
QString DosVerDateAprText() { return QCoreApplication::translate("AutoeTexts", "April", "DosVerDateAprText"); }
QString DosVerDateMayText() { return QCoreApplication::translate("AutoeTexts", "May", "DosVerDateMayText"); }
QString DosVerDateJunText() { return QCoreApplication::translate("AutoeTexts", "June", "DosVerDateJunText"); }
QString DosVerDateJulText() { return QCoreApplication::translate("AutoeTexts", "July", "DosVerDateJulText"); }
QString DosVerDateAugText() { return QCoreApplication::translate("AutoeTexts", "August", "DosVerDateAugText"); }
QString DosVerDateSepText() { return QCoreApplication::translate("AutoeTexts", "September", "DosVerDateSepText"); }
QString DosVerDateOctText() { return QCoreApplication::translate("AutoeTexts", "October", "DosVerDateOctText"); }
QString DosVerDateNovText() { return QCoreApplication::translate("AutoeTexts", "November", "DosVerDateNovText"); }
// "Dez" is part of the key, while the English text says "December". Renaming the function alone is
// harmless to the lookup; changing the string in the third argument is not.
QString DosVerDateDezText() { return QCoreApplication::translate("AutoeTexts", "December", "DosVerDateDezText"); }
// The single quotes belong to the text and stay around the number that replaces the placeholder.
// No conversion happens here: monthName() counts January as 0, so whoever fills in the number
// decides how a list row becomes a month number.
QString AeDbDateSubtext() { return QCoreApplication::translate("AutoeTexts", "This month will be sent to DOSBox as integer value '#ListboxDateSelectedRowIndex'.", "AeDbDateSubtext"); }
QString DosVerTestDateinDbText() { return QCoreApplication::translate("AutoeTexts", "Run DOSBox to test custom date", "DosVerTestDateinDbText"); }
// The first of three announcements in the order of the steps: list the current date, change it,
// test it. Each ends with a colon, as it leads into what follows it.
QString AeDbDateMvRespond1() { return QCoreApplication::translate("AutoeTexts", "Morvalinth reports: Current date is listed first:", "AeDbDateMvRespond1"); }
QString AeDbDateMvRespond2() { return QCoreApplication::translate("AutoeTexts", "Morvalinth responds: Now trying to change the date:", "AeDbDateMvRespond2"); }
QString AeDbDateMvRespond3() { return QCoreApplication::translate("AutoeTexts", "Morvalinth responds: Now testing the date:", "AeDbDateMvRespond3"); }
QString PathToolbText() { return QCoreApplication::translate("AutoeTexts", "Path settings", "PathToolbText"); }
QString DosVerTitleText() { return QCoreApplication::translate("AutoeTexts", "DOS version", "DosVerTitleText"); }
QString DosVerDateText() { return QCoreApplication::translate("AutoeTexts", "Date", "DosVerDateText"); }
QString EditAutoeText() { return QCoreApplication::translate("AutoeTexts", "Edit AUTOEXEC.BAT…", "EditAutoeText"); }
QString OpenBatFileTitleText() { return QCoreApplication::translate("AutoeTexts", "Open .BAT file", "OpenBatFileTitleText"); }
// The range stops at Y because Z: is the default letter, which AutoedrvLttrZStr names as a choice
// of its own.
QString AutoeSysDrvInvalidText() { return QCoreApplication::translate("AutoeTexts", "The System Files drive letter must be one letter from A to Y.", "AutoeSysDrvInvalidText"); }
// The placeholder takes the bare letter. The colon after it serves both the drive name and the
// sentence: "D" gives "drive D: choose another", while "D:" would show two colons.
QString AutoeSysDrvInUseText() { return QCoreApplication::translate("AutoeTexts", "The game already uses drive #DrvLtr: choose another System Files drive letter.", "AutoeSysDrvInUseText"); }
// Only the heading of a list: the lines and the reason after each are added by the caller.
QString AutoeLinesLeftOutText() { return QCoreApplication::translate("AutoeTexts", "Runs leave these lines out, for the reason given after each. They stay stored:", "AutoeLinesLeftOutText"); }
// clang-format on

QString monthName(int index)
{
    using Text = QString (*)();
    // The table holds functions, not strings. A static table of QStrings would be filled once and
    // keep the language of the first call, whereas a function called through its pointer looks the
    // name up in the current one. The order of the entries is the meaning of the index.
    static constexpr Text months[] = {
        DosVerDateJanText, DosVerDateFebText, DosVerDateMarText, DosVerDateAprText,
        DosVerDateMayText, DosVerDateJunText, DosVerDateJulText, DosVerDateAugText,
        DosVerDateSepText, DosVerDateOctText, DosVerDateNovText, DosVerDateDezText,
    };
    // The 12 has to match the length of the table. Index 1 calls DosVerDateFebText(), "February"
    // in English; -1, which Qt's lists use for no current row, and 12 both give an empty string
    // instead of reading outside the table.
    return index >= 0 && index < 12 ? months[index]() : QString();
}

} // namespace settings
