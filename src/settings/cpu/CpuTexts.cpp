#include "settings/cpu/CpuTexts.h"

#include <QCoreApplication>

namespace settings {

namespace {
QString translate(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("CpuTexts", englishDefault, name);
}
} // namespace

// clang-format off
QString CpuCoreSubTitleText() { return translate("Please select a CPU core for game '#GameTitle':", "CpuCoreSubTitleText"); }
QString CpuCoreSubtext() { return translate("'Auto' will switch to dynamic if available and appropriate.", "CpuCoreSubtext"); }
QString CpuTypeSubtext() { return translate("Select a CPU type to be emulated:", "CpuTypeSubtext"); }
QString CpuPushBtnTypeText() { return translate("CPU type options…", "CpuPushBtnTypeText"); }
QString PriorityTitleText() { return translate("CPU Priority level:", "PriorityTitleText"); }
QString CpuPriority0Subtext() { return translate("Active priority:", "CpuPriority0Subtext"); }
QString CpuPriority1SubText() { return translate("Inactive priority:", "CpuPriority1SubText"); }
QString CpuCyclingTitleText() { return translate("CPU cycles:", "CpuCyclingTitleText"); }
QString SetAdvancedCPUText() { return translate("Advanced CPU settings…", "SetAdvancedCPUText"); }
QString SetAdvancedCPUSubtext() { return translate("Set more optional parameters.", "SetAdvancedCPUSubtext"); }
QString CpuCyclValueSetText() { return translate("Set custom value…", "CpuCyclValueSetText"); }
QString CpuCyclUpDownText() { return translate("Set cycles up/down values…", "CpuCyclUpDownText"); }
QString CpuCyclAutoText() { return translate("Auto", "CpuCyclAutoText"); }
QString CpuCoreDynamicText() { return translate("Dynamic", "CpuCoreDynamicText"); }
QString CpuCoreNormalText() { return translate("Normal", "CpuCoreNormalText"); }
QString CpuCoreSimpleText() { return translate("Simple", "CpuCoreSimpleText"); }
QString CpuCyclMaxText() { return translate("Max", "CpuCyclMaxText"); }
QString CpuCyclValueText() { return translate("Custom value", "CpuCyclValueText"); }
QString CyclesUpText() { return translate("Cycles up:", "CyclesUpText"); }
QString CyclesDownText() { return translate("Cycles down:", "CyclesDownText"); }
QString CyclesUpDownText() { return translate("Values smaller than 100 will be percentage.", "CyclesUpDownText"); }
QString cycleStepInvalidText() { return translate("Enter a whole number from 1 to 9999.", "cycleStepInvalidText"); }
QString AdvancedCPUTitleText() { return translate("Advanced CPU settings for '#GameTitle':", "AdvancedCPUTitleText"); }
QString SetAdvancedDescrText() { return translate("The cycles=auto and cycles=max settings can be parameterized to have different startup defaults. Whether the game in this profile is a protected-mode game or a real-mode game, the matching setting applies to it:", "SetAdvancedDescrText"); }
QString LimitText() { return translate("limit", "LimitText"); }
QString SetAdvancedRealsubtext() { return translate("Real mode game default setting", "SetAdvancedRealsubtext"); }
QString SetAdvancedPModeSubtext() { return translate("Percentage protected mode game default settings, including an up-to limit in amount of cycles.", "SetAdvancedPModeSubtext"); }
QString CyclesSwitchingText() { return translate("Cycles switching values:", "CyclesSwitchingText"); }
QString CpuTypeText() { return translate("CPU Type:", "CpuTypeText"); }
QString CpuTypeNmbrPrefetchText() { return translate("#CPU prefetch", "CpuTypeNmbrPrefetchText"); }
QString CpuTypeNmbrPlainText() { return translate("#CPU", "CpuTypeNmbrPlainText"); }
QString CpuTypeNmbrSlowText() { return translate("#CPU slow", "CpuTypeNmbrSlowText"); }
QString CPUSlowSubtext() { return translate("Slow options include some protected mode checks not needed for most games.", "CPUSlowSubtext"); }
QString CpuCyclValueShortText() { return translate("Value", "CpuCyclValueShortText"); }
QString CpuCyclAddText() { return translate("Add 1,000 to maximum value…", "CpuCyclAddText"); }
QString PrefsCpuCycleValueDownDescrText() { return translate("This will subtract 1,000 from the maximum offered cycles of this game.", "PrefsCpuCycleValueDownDescrText"); }
QString PrefsCpuCycleValueWndwTitle() { return translate("Manipulating maximum offered cycles", "PrefsCpuCycleValueWndwTitle"); }
QString PrefsCpuCycleValueDownTitleText() { return translate("Do you want to reduce the maximum offered amount of cycles of this game?", "PrefsCpuCycleValueDownTitleText"); }
QString PrefsCpuCycleValuePlusTitleText() { return translate("Do you want to increase the maximum offered amount of cycles of this game?", "PrefsCpuCycleValuePlusTitleText"); }
QString PrefsCpuCycleValuePlusDescrText() { return translate("This will add 1,000 to the maximum offered cycles of this game.", "PrefsCpuCycleValuePlusDescrText"); }
QString PrefsCpuValueWarnText() { return translate("Sorry, to set it too low is not recommended. This action should be cancelled.", "PrefsCpuValueWarnText"); }
QString CpuCyclUpDownTitleText() { return translate("Set the amount of CPU cycle switching:", "CpuCyclUpDownTitleText"); }
QString CpuCyclUpDownDescrText() { return translate("By pressing the keyboard shortcuts Ctrl-F11 and Ctrl-F12, the CPU cycle amount will be changed by the values given here.", "CpuCyclUpDownDescrText"); }
QString CpuDelimiterSignText() { return translate(",", "CpuDelimiterSignText"); }
QString CpuTypeSubNoFurtherText() { return translate("This CPU type setting doesn't offer further options. ", "CpuTypeSubNoFurtherText"); }
QString CpuTypeSubNotSupportedText() { return translate("DOSBox versions prior to 0.73 doesn't support CPU type settings.", "CpuTypeSubNotSupportedText"); }
QString CpuWeitekCbText() { return translate("Enable Weitek Coprocessor", "CpuWeitekCbText"); }
QString CpuWeitekDescrText() { return translate("Emulate the Weitek coprocessor. Has effect if cputype=386 or 486.", "CpuWeitekDescrText"); }
// clang-format on

} // namespace settings
