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
QString CpuCyclValueShortText() { return translate("Value", "CpuCyclValueShortText"); }
// clang-format on

} // namespace settings
