#pragma once

// The texts that describe the Toolbox and its entries (translation context "ToolboxModul") and the
// labels of the document windows ("Helptexts"). Two texts carry a marker that the caller replaces:
// "#HelpSVGAPatchText" in ToolbGame6Text3 and "#TheFiles" in CopyFilesCompleteText. The three
// texts of the information-program question live with the reset sheet's texts
// (startup/ResetQuestionTexts), the main window's copy button text in core/MorvalinthTexts.

#include <QString>

namespace toolbox {

// About sheet and Toolbox entries
QString ToolbDescr1Text();
QString ToolbDescr2Text();
QString ToolbDescr3Text();
QString ToolbDescr4Text();
QString ToolbDescr7Text();
QString ToolbDescr8Text1();
QString ToolbDescr8Text2();
QString ToolbDescr9Text();
QString ToolbDescr10Text();
QString ToolbDescr11Text();
QString ToolbDescr12Text();
QString ToolbDescr13Text1();
QString ToolbDescr13Text2();
QString ToolbDescr13Text3();
QString ToolboxTitleText();
QString ToolboxAboutWindowTitle();
QString Toolb4GametitleText();
QString ToolbGame4ExeText();
QString Toolb5GametitleText();
QString ToolbGame6Text1();
QString ToolbGame6Text2();
QString ToolbGame6Text3();
QString ToolbAppAscitabDescrText();
// Copying the Toolbox
QString CopyFilesTitleText();
QString CopyFilesDescr1Text();
QString CopyFilesCompleteText();
QString CopyFilesDescr2Text();
QString CopyFilesMainWndwShortText();

// Included games, in slot and line order
QString ToolbGame1Text();
QString ToolbGmsInvText1();
QString ToolbGmsInvText2();
QString ToolbGmsInvText3();
QString ToolbGmsInvText4();
QString ToolbGmsInvText5();
QString ToolbGmsInvText6();
QString ToolbGmsInvText7();
QString ToolbGmsInvText8();
QString ToolbGmsInvText9();
QString ToolbGmsInvText10();
QString ToolbGmsInvText11();
QString ToolbGmsInvText12();
QString ToolbGame4Text1();
QString ToolbGame4Text2();
QString ToolbGmsPtroopText1();
QString ToolbGmsPtroopText2();
QString ToolbGmsPtroopText3();
QString ToolbGmsPtroopText4();
QString ToolbGmsTurbocarText1();
QString ToolbGmsTurbocarText2();
QString ToolbGmsTurbocarText3();
QString ToolbGmsTurbocarText4();
QString ToolbGmsTurbocarText5();
QString ToolbGmsTurbocarText6();
QString ToolbGmsTurbocarText7();
QString ToolbGmsTurbocarText8();
QString ToolbGmsMjWinText1();
QString ToolbGmsMjWinText2();
QString ToolbGmsMjWinText3();
QString ToolbGmsAtmsText1();
QString ToolbGmsAtmsText2();
QString ToolbGmsAtmsText3();
QString ToolbGmsAtmsText4();
QString ToolbGmsShalmaText1();
QString ToolbGmsShalmaText2();
QString ToolbGmsShalmaText3();
QString ToolbGmsShalmaText4();
QString ToolbGmsShalmaText5();
QString ToolbGmsShalmaText6();
QString ToolbGmsShalmaText7();
QString ToolbGmsShalmaText8();

// Labels of the document windows
QString HelpSbLcSubtext();
QString HelpSbRmSubtext();
QString HelpSVGASubtext();

// Our own texts: the document windows' notes, the copy's and the information program's reports
// and the About sheet's entry lines.
QString DocumentMissingText();
QString DocumentCutText();
QString DocumentNotTextText();
QString InformationProgramFailedText();
QString EntryFoundText();
QString EntryNotFoundText();
// The lists of the built-in entries
QString ToolboxListRefusedText();
QString ToolboxListOlderUsedText();
QString ToolboxListNewerText();
// `said` is the count the list's second line gives: it chooses the text's form.
QString ToolboxListWrongCountText(qint64 said);
QString ToolboxListDamagedText();
QString ToolboxListUnreadableText();
QString ToolboxListNotSavedText();
QString InternalGamesFolderFailedText();

} // namespace toolbox
