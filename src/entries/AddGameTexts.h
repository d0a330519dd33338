#pragma once

// The texts of the add-game wizard, in the user's language.

#include <QString>

namespace entries {

QString AddGameTitle();
QString AddGmsComesOnFloppyText();
QString AddGmsComesOnHddText();
QString AddGmsComesOnCdText();
QString AddGmsComesOnHddimageText();
// The page-0 description, with the hard-disk choice named by its caption.
QString AddGmsComesOnDescrText();
QString AddGmsFldrorimageDescrText();
QString AddGmsFldrorimageDescrText0();
QString AddGmsFldrorimageSubtext();
QString DriveAselimgText();
QString AddGmsPnl2TitleText();
QString AddGmsPnl2Radio1Text();
QString AddGmsPathtoC1subtext();
QString AddGmsPathtoC2subtext1();
QString AddGmsPathtoC2subtext2();
QString DriveCDselimgText();
QString AddGmsPnl3CdDriveLtrText();
QString AddGmsFldrCTitleText();
QString AddGmsPnl4BasedriveCsubtext();
QString DriveCselimgText();
QString AddGmsFldrCsubtext();
QString AddGms5TitleText();
QString AddGmsPnl6TitleText();
QString AddFileidDizText();

} // namespace entries
