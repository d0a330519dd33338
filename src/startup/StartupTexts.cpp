/*
 * Gives the steps of the start their translated texts, looked up by step number. One small
 * function per text asks Qt for the translation; loadStartupStepTexts() calls them through a list
 * of step numbers and function pointers and stores the results in one array, which
 * MvStartVorgangStr() hands out read-only. Until the first load every position is an empty string.
 * The stored strings do not follow a later change of language; that takes another load. The title
 * text is not in the array and is translated at each call.
 */
#include "startup/StartupTexts.h"

#include <QCoreApplication>

namespace startup {

namespace {

// The array lives inside the function, so it is built at the first call with all positions empty
// and does not depend on the order in which static objects of different source files are set up.
// The loader writes through this reference and the reader returns it, so both work on the same
// array.
std::array<QString, kStartSteps> &table()
{
    static std::array<QString, kStartSteps> texts;
    return texts;
}

} // namespace

// One line per text keeps the table readable.
// clang-format off
QString MvStartVorgangTitleText() { return QCoreApplication::translate("StartvorgangModul", "Morvalinth startup process", "MvStartVorgangTitleText"); }
// The number in the name of each step function is the array position its text goes to, here 0. Qt
// finds the translation by the context and the English text, with the last argument telling equal
// texts apart. Rewording the English text therefore loses its translation until the translation
// files follow; without a translation Qt returns the English text itself.
QString MvStartVorgang0Text() { return QCoreApplication::translate("StartvorgangModul", "Special folders check", "MvStartVorgang0Text"); }
// Stored at position 104 as well as at 1, so a new wording appears at both steps.
QString MvStartVorgang1Text() { return QCoreApplication::translate("StartvorgangModul", "Set Games List array", "MvStartVorgang1Text"); }
// The numbering has gaps: positions 2 to 19, for example, have no function and no entry, and hold
// an empty string after a load too.
QString MvStartVorgang20Text() { return QCoreApplication::translate("StartvorgangModul", "Looking for Preferences", "MvStartVorgang20Text"); }
QString MvStartVorgang30Text() { return QCoreApplication::translate("StartvorgangModul", "Attempt to read preferences", "MvStartVorgang30Text"); }
QString MvStartVorgang40Text() { return QCoreApplication::translate("StartvorgangModul", "Looking for DOS settings", "MvStartVorgang40Text"); }
QString MvStartVorgang50Text() { return QCoreApplication::translate("StartvorgangModul", "Attempt to read DOS settings", "MvStartVorgang50Text"); }
QString MvStartVorgang51Text() { return QCoreApplication::translate("StartvorgangModul", "Fix path to games", "MvStartVorgang51Text"); }
QString MvStartVorgang60Text() { return QCoreApplication::translate("StartvorgangModul", "Set Display default values", "MvStartVorgang60Text"); }
QString MvStartVorgang61Text() { return QCoreApplication::translate("StartvorgangModul", "Set drive default values", "MvStartVorgang61Text"); }
QString MvStartVorgang62Text() { return QCoreApplication::translate("StartvorgangModul", "Set drive cylinder default values", "MvStartVorgang62Text"); }
QString MvStartVorgang63Text() { return QCoreApplication::translate("StartvorgangModul", "Set CPU default values", "MvStartVorgang63Text"); }
QString MvStartVorgang64Text() { return QCoreApplication::translate("StartvorgangModul", "Set Memory default values", "MvStartVorgang64Text"); }
QString MvStartVorgang65Text() { return QCoreApplication::translate("StartvorgangModul", "Set Sound default values", "MvStartVorgang65Text"); }
QString MvStartVorgang66Text() { return QCoreApplication::translate("StartvorgangModul", "Set MIDI default values", "MvStartVorgang66Text"); }
QString MvStartVorgang67Text() { return QCoreApplication::translate("StartvorgangModul", "Set Input Devices default values", "MvStartVorgang67Text"); }
QString MvStartVorgang68Text() { return QCoreApplication::translate("StartvorgangModul", "Set Network default values", "MvStartVorgang68Text"); }
QString MvStartVorgang69Text() { return QCoreApplication::translate("StartvorgangModul", "Set other default values", "MvStartVorgang69Text"); }
QString MvStartVorgang70Text() { return QCoreApplication::translate("StartvorgangModul", "Checking base drive C: name", "MvStartVorgang70Text"); }
QString MvStartVorgang71Text() { return QCoreApplication::translate("StartvorgangModul", "Counting and removing too many slashes from paths", "MvStartVorgang71Text"); }
QString MvStartVorgang80Text() { return QCoreApplication::translate("StartvorgangModul", "Read path to Morvalinth application", "MvStartVorgang80Text"); }
QString MvStartVorgang90Text() { return QCoreApplication::translate("StartvorgangModul", "Check for toolbox app settings", "MvStartVorgang90Text"); }
QString MvStartVorgang91Text() { return QCoreApplication::translate("StartvorgangModul", "Attempt to read toolbox application settings", "MvStartVorgang91Text"); }
// Stored at three positions, 92, 102 and 108, which is why no function carries the number 102 or
// 108. The wording has to suit all three.
QString MvStartVorgang92Text() { return QCoreApplication::translate("StartvorgangModul", "Checking Mixer maximal value", "MvStartVorgang92Text"); }
// Also stored at position 107.
QString MvStartVorgang93Text() { return QCoreApplication::translate("StartvorgangModul", "Checking MIDI values", "MvStartVorgang93Text"); }
QString MvStartVorgang100Text() { return QCoreApplication::translate("StartvorgangModul", "Check for toolbox games settings", "MvStartVorgang100Text"); }
QString MvStartVorgang101Text() { return QCoreApplication::translate("StartvorgangModul", "Set toolbox games settings", "MvStartVorgang101Text"); }
QString MvStartVorgang103Text() { return QCoreApplication::translate("StartvorgangModul", "Attempt to read toolbox games settings", "MvStartVorgang103Text"); }
QString MvStartVorgang105Text() { return QCoreApplication::translate("StartvorgangModul", "Set drive paths to the toolbox entries", "MvStartVorgang105Text"); }
QString MvStartVorgang106Text() { return QCoreApplication::translate("StartvorgangModul", "Checking game information content", "MvStartVorgang106Text"); }
QString MvStartVorgang109Text() { return QCoreApplication::translate("StartvorgangModul", "Checking Captures folder settings", "MvStartVorgang109Text"); }
QString MvStartVorgang110Text() { return QCoreApplication::translate("StartvorgangModul", "Checking DOS Machine settings", "MvStartVorgang110Text"); }
QString MvStartVorgang111Text() { return QCoreApplication::translate("StartvorgangModul", "Checking DOS keyboard settings", "MvStartVorgang111Text"); }
// Also stored at position 131. Positions 112 to 119 before this one stay empty.
QString MvStartVorgang120Text() { return QCoreApplication::translate("StartvorgangModul", "Setting Mouse Sensitivity", "MvStartVorgang120Text"); }
QString MvStartVorgang121Text() { return QCoreApplication::translate("StartvorgangModul", "Filling code pages for the keyboard setting", "MvStartVorgang121Text"); }
// Positions 122 and 123 have no text, so the numbers jump from 121 to here.
QString MvStartVorgang124Text() { return QCoreApplication::translate("StartvorgangModul", "Checking serial ports", "MvStartVorgang124Text"); }
QString MvStartVorgang125Text() { return QCoreApplication::translate("StartvorgangModul", "Checking DOSBox application package", "MvStartVorgang125Text"); }
QString MvStartVorgang126Text() { return QCoreApplication::translate("StartvorgangModul", "Reading DOSBox version", "MvStartVorgang126Text"); }
QString MvStartVorgang127Text() { return QCoreApplication::translate("StartvorgangModul", "Looking for DOSBox application", "MvStartVorgang127Text"); }
QString MvStartVorgang128Text() { return QCoreApplication::translate("StartvorgangModul", "Looking for DOSBox ports", "MvStartVorgang128Text"); }
QString MvStartVorgang129Text() { return QCoreApplication::translate("StartvorgangModul", "Looking for DOSBox-X", "MvStartVorgang129Text"); }
QString MvStartVorgang130Text() { return QCoreApplication::translate("StartvorgangModul", "Looking for DBGL", "MvStartVorgang130Text"); }
QString MvStartVorgang132Text() { return QCoreApplication::translate("StartvorgangModul", "Looking for DOSBox Staging", "MvStartVorgang132Text"); }
QString MvStartVorgang133Text() { return QCoreApplication::translate("StartvorgangModul", "Checking DBGL version", "MvStartVorgang133Text"); }
QString MvStartVorgang134Text() { return QCoreApplication::translate("StartvorgangModul", "Checking version of DOSBox port", "MvStartVorgang134Text"); }
QString MvStartVorgang135Text() { return QCoreApplication::translate("StartvorgangModul", "Checking DOSBox Staging version", "MvStartVorgang135Text"); }
QString MvStartVorgang136Text() { return QCoreApplication::translate("StartvorgangModul", "Checking, whether Toolbox is part of Morvalinth application package", "MvStartVorgang136Text"); }
QString MvStartVorgang137Text() { return QCoreApplication::translate("StartvorgangModul", "Checking, if Toolbox has been copied into Application support", "MvStartVorgang137Text"); }
QString MvStartVorgang138Text() { return QCoreApplication::translate("StartvorgangModul", "Games list will be filled", "MvStartVorgang138Text"); }
QString MvStartVorgang139Text() { return QCoreApplication::translate("StartvorgangModul", "Looking for a RAM disk", "MvStartVorgang139Text"); }
QString MvStartVorgang140Text() { return QCoreApplication::translate("StartvorgangModul", "Checking for copy of user's Games list", "MvStartVorgang140Text"); }
#ifdef Q_OS_MACOS
// Both branches define the same function, so the list in loadStartupStepTexts() needs no platform
// check of its own. The two English texts differ and are therefore looked up as separate
// translations: a language needs both to be complete on every platform.
QString MvStartVorgang141Text() { return QCoreApplication::translate("StartvorgangModul", "Looking for TOLBREK.EXE in Application Support", "MvStartVorgang141Text"); }
#else
QString MvStartVorgang141Text() { return QCoreApplication::translate("StartvorgangModul", "Looking for TOLBREK.EXE in the data folder", "MvStartVorgang141Text"); }
#endif
// clang-format on

const std::array<QString, kStartSteps> &MvStartVorgangStr()
{
    // The caller gets a reference to the shared array, not a snapshot: a later load changes what
    // it reads through it. A caller that has to keep a text unchanged over a load must copy the
    // string.
    return table();
}

// Calls each text function once per entry and replaces the whole array with the results, in the
// language whose translators are installed at that moment. It can be called again at any time
// after a language change. runStartupSequence() calls it before resetting the progress, so the
// texts are there when the first step is announced.
void loadStartupStepTexts()
{
    using Text = QString (*)();
    // Pairs an array position with the function that makes its text. The list is static and built
    // once, so it holds functions instead of finished strings; strings would keep the language of
    // the first load for good.
    struct Entry
    {
        // Used as an array index without a range check, so it has to be at least 0 and below
        // kStartSteps. The highest one listed is 141, which needs an array of at least 142
        // positions.
        qint64 step;
        Text text;
    };
    // Steps that run again later in the start-up have a later position of their own and repeat the
    // text of their first run.
    // clang-format off
    static const Entry entries[] = {
        {0, &MvStartVorgang0Text},
        {1, &MvStartVorgang1Text},
        {20, &MvStartVorgang20Text},
        {30, &MvStartVorgang30Text},
        {40, &MvStartVorgang40Text},
        {50, &MvStartVorgang50Text},
        {51, &MvStartVorgang51Text},
        {60, &MvStartVorgang60Text},
        {61, &MvStartVorgang61Text},
        {62, &MvStartVorgang62Text},
        {63, &MvStartVorgang63Text},
        {64, &MvStartVorgang64Text},
        {65, &MvStartVorgang65Text},
        {66, &MvStartVorgang66Text},
        {67, &MvStartVorgang67Text},
        {68, &MvStartVorgang68Text},
        {69, &MvStartVorgang69Text},
        {70, &MvStartVorgang70Text},
        {71, &MvStartVorgang71Text},
        {80, &MvStartVorgang80Text},
        {90, &MvStartVorgang90Text},
        {91, &MvStartVorgang91Text},
        {92, &MvStartVorgang92Text},
        {93, &MvStartVorgang93Text},
        {100, &MvStartVorgang100Text},
        {101, &MvStartVorgang101Text},
        {103, &MvStartVorgang103Text},
        {105, &MvStartVorgang105Text},
        {106, &MvStartVorgang106Text},
        {109, &MvStartVorgang109Text},
        {110, &MvStartVorgang110Text},
        {111, &MvStartVorgang111Text},
        {120, &MvStartVorgang120Text},
        {121, &MvStartVorgang121Text},
        {124, &MvStartVorgang124Text},
        {125, &MvStartVorgang125Text},
        {126, &MvStartVorgang126Text},
        {127, &MvStartVorgang127Text},
        {128, &MvStartVorgang128Text},
        {129, &MvStartVorgang129Text},
        {130, &MvStartVorgang130Text},
        {132, &MvStartVorgang132Text},
        {133, &MvStartVorgang133Text},
        {134, &MvStartVorgang134Text},
        {135, &MvStartVorgang135Text},
        {136, &MvStartVorgang136Text},
        {137, &MvStartVorgang137Text},
        {138, &MvStartVorgang138Text},
        {139, &MvStartVorgang139Text},
        {140, &MvStartVorgang140Text},
        {141, &MvStartVorgang141Text},
        {102, &MvStartVorgang92Text},
        {104, &MvStartVorgang1Text},
        {107, &MvStartVorgang93Text},
        {108, &MvStartVorgang92Text},
        {131, &MvStartVorgang120Text},
    };
    // clang-format on
    std::array<QString, kStartSteps> filled;
    // The order of the entries does not matter as long as each step is listed once; of two entries
    // with the same step the later one would win. Example: the entries 92 and 102 both call
    // MvStartVorgang92Text(), so both positions get "Checking Mixer maximal value", while position
    // 112, without an entry, keeps the empty string it was created with.
    for (const Entry &entry : entries)
        filled[static_cast<std::size_t>(entry.step)] = entry.text();
    // The texts are gathered in a local array first and assigned in one go, so a position without
    // an entry ends up empty instead of keeping an earlier value. The array object itself stays
    // the same, and references handed out by MvStartVorgangStr() remain valid.
    table() = filled;
}

} // namespace startup
