#pragma once

// The texts of the start-up progress window: its title and one line per start-up step. The step
// position itself comes from core/StartupProgress.h; the window shows the text stored for it.

#include <array>

#include <QString>

namespace startup {

// Steps are numbered 0 to 141.
inline constexpr qint64 kStartSteps = 142;

QString MvStartVorgangTitleText();
QString MvStartVorgang0Text();
QString MvStartVorgang1Text();
QString MvStartVorgang20Text();
QString MvStartVorgang30Text();
QString MvStartVorgang40Text();
QString MvStartVorgang50Text();
QString MvStartVorgang51Text();
QString MvStartVorgang60Text();
QString MvStartVorgang61Text();
QString MvStartVorgang62Text();
QString MvStartVorgang63Text();
QString MvStartVorgang64Text();
QString MvStartVorgang65Text();
QString MvStartVorgang66Text();
QString MvStartVorgang67Text();
QString MvStartVorgang68Text();
QString MvStartVorgang69Text();
QString MvStartVorgang70Text();
QString MvStartVorgang71Text();
QString MvStartVorgang80Text();
QString MvStartVorgang90Text();
QString MvStartVorgang91Text();
QString MvStartVorgang92Text();
QString MvStartVorgang93Text();
QString MvStartVorgang100Text();
QString MvStartVorgang101Text();
QString MvStartVorgang103Text();
QString MvStartVorgang105Text();
QString MvStartVorgang106Text();
QString MvStartVorgang109Text();
QString MvStartVorgang110Text();
QString MvStartVorgang111Text();
QString MvStartVorgang120Text();
QString MvStartVorgang121Text();
QString MvStartVorgang124Text();
QString MvStartVorgang125Text();
QString MvStartVorgang126Text();
QString MvStartVorgang127Text();
QString MvStartVorgang128Text();
QString MvStartVorgang129Text();
QString MvStartVorgang130Text();
QString MvStartVorgang132Text();
QString MvStartVorgang133Text();
QString MvStartVorgang134Text();
QString MvStartVorgang135Text();
QString MvStartVorgang136Text();
QString MvStartVorgang137Text();
QString MvStartVorgang138Text();
QString MvStartVorgang139Text();
QString MvStartVorgang140Text();
QString MvStartVorgang141Text();

// The step texts of this run, by step number. Steps without a text of their own (among them 112 and
// 113, which the progress mapping produces) hold the empty text.
const std::array<QString, kStartSteps> &MvStartVorgangStr();

// Fetches every step text in the user's language into MvStartVorgangStr(); the start-up sequence
// calls it once, before the progress window first shows.
void loadStartupStepTexts();

} // namespace startup
