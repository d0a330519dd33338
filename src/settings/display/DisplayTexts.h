#pragma once

// The texts of the display page, its machine pages and the graphics dialogs around it (frame skip,
// machine options, the DOSBox-X VGA options), and of the plain-DOSBox run window and the DOSBox
// help window. Each returns the installed translation or the English default.

#include <QString>

namespace settings {

// Display page and the Graphics menu
QString GraphicsScreenResTitleText();
QString DoublebufferText();
QString AspectText();
QString AspectSubtext();
QString FullResTitleText();
QString FensterResTitleText();
QString SetscalertypeText();
QString GraphicRenderTitleText();
QString GraphicsSetScreenResText();

// Machine pages
QString GraphicsModeWndwSubtitle();
QString GraphicsModeSubtext();
QString GraphicsModeNotSupportedText();
QString GraphicsMachineText();
QString HerculesSubtext();
QString PC98Subtext();

// Frame skip
QString Frameskip_TbText();
QString FrameskipTitleText();
QString FrameskipText();
QString FrameskipSubtext();
QString FrameskipToDefaultText();

// Machine options
QString MachineOptionsText();
QString MachineVmemOptionsText();
QString CGASnowDescrText();
QString MachineVmemText();
QString MachVMemSubMinus1Text();
QString MachVMemSub0Text();
QString MachVMemSub1Text();
QString MachVMemSub2Text();
QString MachVMemSub3Text();
QString MachVMemSub4Text();
QString MachVmemDelayText();
QString MachVMemDefaultText();
QString MachVMemDisabledText();
QString MachVMemDelayHelpText();

// DOSBox-X VGA options
QString VgaDbxTitleText();
QString VgaDbxBiosSizeOvrText();
QString VgaDbxBiosOvrrDescrText();
QString VgaDbxEnableVgaResizeDelayText();
QString VgaDbxEnableVgaDescrText();
QString VgaDbxResizeOnlyText();
QString VgaDbxResizeOnlyDescrText();
QString VgaDbxFullLoadText();
QString VgaDbxFullLoadDescrText();
QString VgaDbxNotAvailableText();

// Graphics menu and the sound page's Tandy hint
QString GraphicSettingsMenuText();
QString MachineVgaDbxOptionsText();
QString MachineCgaDbxOptionsText();
QString GraphicsModeMachineText();

// Plain-DOSBox run window and DOSBox help window
QString RunDOSbSubtitle();
QString RunDbMntToolbText();
QString RunDOSbSelectGraphicsModeText();
QString RunDosbCheckbCNameText();
QString RunDosbHelpTitleText();
QString RunDosbHelpDescrText();
QString RunDosbHelpAllText();
QString RunDosbHelpAllSubtext();
QString RunDosbHelpMenuText();

} // namespace settings
