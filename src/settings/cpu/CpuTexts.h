#pragma once

// Texts of the CPU page and its dialogs. Translations are keyed by the module "CpuTexts" and the
// constant's name, as for the program's shared texts (core/MorvalinthTexts.h).

#include <QString>

namespace settings {
QString CpuCoreSubTitleText();
QString CpuCoreSubtext();
QString CpuTypeSubtext();
QString CpuTypeWindowTitle();
QString CpuPushBtnTypeText();
QString CpuTypeOnlySlowText();
// Why the real-mode count is grey under cycles=max.
QString CyclesMaxNoRealModeText();
// Why a 386 type is grey: the emulator does not offer it.
QString CpuType386NotOfferedText();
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
QString CyclesUpText();
QString CyclesDownText();
QString CyclesUpDownText();
// The cycle-step dialog's word while a field holds no step it can take.
QString cycleStepInvalidText();
QString AdvancedCPUTitleText();
QString SetAdvancedDescrText();
QString LimitText();
QString SetAdvancedRealsubtext();
QString SetAdvancedPModeSubtext();
// What the percentage drop-down sets, read by a screen reader.
QString ProtectedModeDefaultText();
QString CyclesSwitchingText();
QString CpuTypeText();
QString CpuTypeNmbrPrefetchText();
QString CpuTypeNmbrPlainText();
QString CpuTypeNmbrSlowText();
QString CPUSlowSubtext();
QString CpuCyclValueShortText();
QString CpuCyclAddText();
QString PrefsCpuCycleValueDownDescrText();
QString PrefsCpuCycleValueWndwTitle();
QString PrefsCpuCycleValueDownTitleText();
QString PrefsCpuCycleValuePlusTitleText();
QString PrefsCpuCycleValuePlusDescrText();
QString PrefsCpuValueWarnText();
QString CpuCyclUpDownTitleText();
QString CpuCyclUpDownDescrText();
// The keys DOSBox-X slows and speeds the emulation with, by its host key F12.
QString CpuCyclDownKeyDosboxXText();
QString CpuCyclUpKeyDosboxXText();
QString CpuDelimiterSignText();
QString CpuTypeSubNoFurtherText();
QString CpuTypeSubNotSupportedText();
QString CpuWeitekCbText();
QString CpuWeitekDescrText();
} // namespace settings
