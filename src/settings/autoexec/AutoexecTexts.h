#pragma once

// Texts of the AUTOEXEC editor, and of the Edit menu item and the batch-file window that share
// them. Each returns the text in the user's language, the English default otherwise. Texts holding
// a "#Word" placeholder are filled by the caller.

#include <QString>

namespace settings {

QString AutoeWndw1CommonText();
// Why a page of the editor's toolbar is grey.
QString AutoePageNotOfferedText();
QString AutoeWndw1GameText();
QString AutoEditAddText();
QString AutoEditDelText();
QString AutoeWndw3Text();
QString PathTitleText();
QString PathSubText();
QString AutoeSysDrvTitleText();
QString AutoeSysDrvPopupText();
QString AutoedrvLttrZStr();
QString AutoedrvLttrOtherStr();
QString AutoeSysDrvDescr1Text();
QString AutoeSysDrvDescr2Text();
QString AutoeSysDrvDescr3Text();
QString AutoeSysDrvDescr4Text();
QString DosVerDefaultText();
QString ReportedDosVerText();
QString DosVerSubText1();
QString DosVerSubtext2();
QString DosVerDateUseCurrentText();
QString DosVerDateUseCustomText();
QString DosVerDateJanText();
QString DosVerDateFebText();
QString DosVerDateMarText();
QString DosVerDateAprText();
QString DosVerDateMayText();
QString DosVerDateJunText();
QString DosVerDateJulText();
QString DosVerDateAugText();
QString DosVerDateSepText();
QString DosVerDateOctText();
QString DosVerDateNovText();
QString DosVerDateDezText();
QString AeDbDateSubtext();
QString DosVerTestDateinDbText();
QString AeDbDateMvRespond1();
QString AeDbDateMvRespond2();
QString AeDbDateMvRespond3();
QString PathToolbText();
QString DosVerTitleText();
QString DosVerDateText();
QString EditAutoeText();
QString OpenBatFileTitleText();

// The month names in calendar order: index 0 is January.
QString monthName(int index);

// Messages of the editor's own checks.
QString AutoeSysDrvInvalidText();
QString AutoeSysDrvInUseText();
QString AutoeLinesLeftOutText();

} // namespace settings
