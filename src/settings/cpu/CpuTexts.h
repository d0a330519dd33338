#pragma once

// Texts of the CPU page. Translations are keyed by the module "CpuTexts" and the constant's name,
// as for the program's shared texts (core/MorvalinthTexts.h).

#include <QString>

namespace settings {
QString CpuCoreSubTitleText();
QString CpuCoreSubtext();
QString CpuTypeSubtext();
QString CpuPushBtnTypeText();
QString PriorityTitleText();
QString CpuPriority0Subtext();
QString CpuPriority1SubText();
QString CpuCyclingTitleText();
QString SetAdvancedCPUText();
QString SetAdvancedCPUSubtext();
QString CpuCyclValueSetText();
QString CpuCyclUpDownText();
QString CpuCyclAutoText();
QString CpuCoreDynamicText();
QString CpuCoreNormalText();
QString CpuCoreSimpleText();
QString CpuCyclMaxText();
QString CpuCyclValueText();
QString CpuCyclValueShortText();
} // namespace settings
