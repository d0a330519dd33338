/*
 * Supplies the English source texts of the CPU settings and looks up their translation at the
 * moment of each call. Since nothing is cached, code that sets its captions again after a language
 * change gets the new language, as CpuTypeDialog::retranslate() does. Each lookup passes the
 * context "CpuTexts", the English text and the function's own name, and Qt hands back the English
 * text when no translation is found. Words that start with # are marks which the lookup leaves in
 * place, so the caller has to replace them before the text is shown.
 */
#include "settings/cpu/CpuTexts.h"

#include <QCoreApplication>

namespace settings {

// clang-format off
QString CpuCoreSubTitleText() { return QCoreApplication::translate("CpuTexts", "Please select a CPU core for game '#GameTitle':", "CpuCoreSubTitleText"); }
// The third argument takes part in the lookup, so it has to stay in step with the translations
// even if the function is renamed.
QString CpuCoreSubtext() { return QCoreApplication::translate("CpuTexts", "'Auto' will switch to dynamic if available and appropriate.", "CpuCoreSubtext"); }
QString CpuTypeSubtext() { return QCoreApplication::translate("CpuTexts", "Select a CPU type to be emulated:", "CpuTypeSubtext"); }
QString CpuTypeWindowTitle() { return QCoreApplication::translate("CpuTexts", "CPU type", "CpuTypeWindowTitle"); }
// The ellipsis is a single non-ASCII character. QCoreApplication::translate() reads the source
// text as UTF-8, so the file has to stay in that encoding.
QString CpuPushBtnTypeText() { return QCoreApplication::translate("CpuTexts", "CPU type options…", "CpuPushBtnTypeText"); }
// Stands below the 386 buttons of the type dialog as soon as one of the three is not offered. It
// speaks of the type "shown in grey", which fits because that page disables such a button and does
// not hide it.
QString CpuType386NotOfferedText() { return QCoreApplication::translate("CpuTexts", "This DOSBox version does not offer the 386 type shown in grey.", "CpuType386NotOfferedText"); }
QString CyclesMaxNoRealModeText() { return QCoreApplication::translate("CpuTexts", "With cycles=max a real-mode game runs as fast as it can: it takes no count of its own.", "CyclesMaxNoRealModeText"); }
// One wording serves two pages of the type dialog, 486 and Pentium, so it says "this processor"
// and names no family.
QString CpuTypeOnlySlowText() { return QCoreApplication::translate("CpuTexts", "This DOSBox version offers only the slow type of this processor.", "CpuTypeOnlySlowText"); }
QString PriorityTitleText() { return QCoreApplication::translate("CpuTexts", "CPU Priority level:", "PriorityTitleText"); }
QString CpuPriority0Subtext() { return QCoreApplication::translate("CpuTexts", "Active priority:", "CpuPriority0Subtext"); }
QString CpuPriority1SubText() { return QCoreApplication::translate("CpuTexts", "Inactive priority:", "CpuPriority1SubText"); }
QString CpuCyclingTitleText() { return QCoreApplication::translate("CpuTexts", "CPU cycles:", "CpuCyclingTitleText"); }
QString SetAdvancedCPUText() { return QCoreApplication::translate("CpuTexts", "Advanced CPU settings…", "SetAdvancedCPUText"); }
QString SetAdvancedCPUSubtext() { return QCoreApplication::translate("CpuTexts", "Set more optional parameters.", "SetAdvancedCPUSubtext"); }
QString CpuCyclValueSetText() { return QCoreApplication::translate("CpuTexts", "Set custom value…", "CpuCyclValueSetText"); }
QString CpuCyclUpDownText() { return QCoreApplication::translate("CpuTexts", "Set cycles up/down values…", "CpuCyclUpDownText"); }
QString CpuCyclAutoText() { return QCoreApplication::translate("CpuTexts", "Auto", "CpuCyclAutoText"); }
QString CpuCoreDynamicText() { return QCoreApplication::translate("CpuTexts", "Dynamic", "CpuCoreDynamicText"); }
QString CpuCoreNormalText() { return QCoreApplication::translate("CpuTexts", "Normal", "CpuCoreNormalText"); }
QString CpuCoreSimpleText() { return QCoreApplication::translate("CpuTexts", "Simple", "CpuCoreSimpleText"); }
QString CpuCyclMaxText() { return QCoreApplication::translate("CpuTexts", "Max", "CpuCyclMaxText"); }
QString CpuCyclValueText() { return QCoreApplication::translate("CpuTexts", "Custom value", "CpuCyclValueText"); }
QString CyclesUpText() { return QCoreApplication::translate("CpuTexts", "Cycles up:", "CyclesUpText"); }
QString CyclesDownText() { return QCoreApplication::translate("CpuTexts", "Cycles down:", "CyclesDownText"); }
// By this rule a value of 20 is read as 20 percent, while 100 is already a plain number of cycles.
QString CyclesUpDownText() { return QCoreApplication::translate("CpuTexts", "Values smaller than 100 will be percentage.", "CyclesUpDownText"); }
// The bounds 1 and 9999 are written into the sentence and not filled in from a constant, so a
// change of the accepted range means changing this text and its translations too.
QString cycleStepInvalidText() { return QCoreApplication::translate("CpuTexts", "Enter a whole number from 1 to 9999.", "cycleStepInvalidText"); }
// #GameTitle is still in the returned text; the caller puts the title in.
QString AdvancedCPUTitleText() { return QCoreApplication::translate("CpuTexts", "Advanced CPU settings for '#GameTitle'", "AdvancedCPUTitleText"); }
QString SetAdvancedDescrText() { return QCoreApplication::translate("CpuTexts", "The cycles=auto and cycles=max settings can be parameterized to have different startup defaults. Whether the game in this profile is a protected-mode game or a real-mode game, the matching setting applies to it:", "SetAdvancedDescrText"); }
QString LimitText() { return QCoreApplication::translate("CpuTexts", "limit", "LimitText"); }
QString SetAdvancedRealsubtext() { return QCoreApplication::translate("CpuTexts", "Real mode game default setting", "SetAdvancedRealsubtext"); }
QString SetAdvancedPModeSubtext() { return QCoreApplication::translate("CpuTexts", "Percentage protected mode game default settings, including an up-to limit in amount of cycles.", "SetAdvancedPModeSubtext"); }
QString ProtectedModeDefaultText() { return QCoreApplication::translate("CpuTexts", "Protected mode game default setting", "ProtectedModeDefaultText"); }
QString CyclesSwitchingText() { return QCoreApplication::translate("CpuTexts", "Cycles switching values:", "CyclesSwitchingText"); }
// The type dialog uses this as the caption in front of the Pentium list, hence the colon; the
// window title is a text of its own without one.
QString CpuTypeText() { return QCoreApplication::translate("CpuTexts", "CPU Type:", "CpuTypeText"); }
// #CPU stands for the processor family. The type dialog replaces it, so that "#CPU prefetch"
// becomes "386 prefetch" or "486 prefetch". A translation has to keep the mark, or the caption
// loses its family.
QString CpuTypeNmbrPrefetchText() { return QCoreApplication::translate("CpuTexts", "#CPU prefetch", "CpuTypeNmbrPrefetchText"); }
// The whole text is the mark, so the finished caption is just the family, for example "486".
QString CpuTypeNmbrPlainText() { return QCoreApplication::translate("CpuTexts", "#CPU", "CpuTypeNmbrPlainText"); }
// Labels the radio buttons and also the fixed marks for a family with only a slow type, where it
// can become "Pentium slow".
QString CpuTypeNmbrSlowText() { return QCoreApplication::translate("CpuTexts", "#CPU slow", "CpuTypeNmbrSlowText"); }
// The type dialog sets this one text on three labels, one each for the 386, 486 and Pentium pages.
QString CPUSlowSubtext() { return QCoreApplication::translate("CpuTexts", "Slow options include some protected mode checks not needed for most games.", "CPUSlowSubtext"); }
QString CpuCyclValueShortText() { return QCoreApplication::translate("CpuTexts", "Value", "CpuCyclValueShortText"); }
// The step of 1,000 is plain text here, as it is in the two descriptions of adding and subtracting
// below; a different step has to be written into all three.
QString CpuCyclAddText() { return QCoreApplication::translate("CpuTexts", "Add 1,000 to maximum value…", "CpuCyclAddText"); }
QString PrefsCpuCycleValueDownDescrText() { return QCoreApplication::translate("CpuTexts", "This will subtract 1,000 from the maximum offered cycles of this game.", "PrefsCpuCycleValueDownDescrText"); }
QString PrefsCpuCycleValueWndwTitle() { return QCoreApplication::translate("CpuTexts", "Maximum offered cycles", "PrefsCpuCycleValueWndwTitle"); }
QString PrefsCpuCycleValueDownTitleText() { return QCoreApplication::translate("CpuTexts", "Do you want to reduce the maximum offered amount of cycles of this game?", "PrefsCpuCycleValueDownTitleText"); }
QString PrefsCpuCycleValuePlusTitleText() { return QCoreApplication::translate("CpuTexts", "Do you want to increase the maximum offered amount of cycles of this game?", "PrefsCpuCycleValuePlusTitleText"); }
QString PrefsCpuCycleValuePlusDescrText() { return QCoreApplication::translate("CpuTexts", "This will add 1,000 to the maximum offered cycles of this game.", "PrefsCpuCycleValuePlusDescrText"); }
QString PrefsCpuValueWarnText() { return QCoreApplication::translate("CpuTexts", "Sorry, to set it too low is not recommended. This action should be cancelled.", "PrefsCpuValueWarnText"); }
QString CpuCyclUpDownTitleText() { return QCoreApplication::translate("CpuTexts", "CPU cycle steps", "CpuCyclUpDownTitleText"); }
// Two separate marks, #SlowerKey and #FasterKey, are left for the caller to fill. Because they are
// named, a translation may put them in another order.
QString CpuCyclUpDownDescrText() { return QCoreApplication::translate("CpuTexts", "By pressing the keyboard shortcuts #SlowerKey and #FasterKey, the CPU cycle amount will be changed by the values given here.", "CpuCyclUpDownDescrText"); }
// The key names go through translation as well, so the text is for display and must not be parsed
// as a shortcut.
QString CpuCyclDownKeyDosboxXText() { return QCoreApplication::translate("CpuTexts", "F12-Minus", "CpuCyclDownKeyDosboxXText"); }
QString CpuCyclUpKeyDosboxXText() { return QCoreApplication::translate("CpuTexts", "F12-Plus", "CpuCyclUpKeyDosboxXText"); }
// The delimiter can be translated, so a caller must not count on getting a comma back.
QString CpuDelimiterSignText() { return QCoreApplication::translate("CpuTexts", ",", "CpuDelimiterSignText"); }
// The blank at the end is part of the source text and is returned with it; trimming it changes the
// text that is looked up.
QString CpuTypeSubNoFurtherText() { return QCoreApplication::translate("CpuTexts", "This CPU type setting doesn't offer further options. ", "CpuTypeSubNoFurtherText"); }
QString CpuTypeSubNotSupportedText() { return QCoreApplication::translate("CpuTexts", "DOSBox versions before 0.73 do not support CPU type settings.", "CpuTypeSubNotSupportedText"); }
QString CpuWeitekCbText() { return QCoreApplication::translate("CpuTexts", "Enable Weitek Coprocessor", "CpuWeitekCbText"); }
// Here 386 and 486 are values of the cputype setting. They match the two pages of the type dialog
// that carry a Weitek switch.
QString CpuWeitekDescrText() { return QCoreApplication::translate("CpuTexts", "Emulate the Weitek coprocessor. Has effect if cputype=386 or 486.", "CpuWeitekDescrText"); }
// clang-format on

} // namespace settings
