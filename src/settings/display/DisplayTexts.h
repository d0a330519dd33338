#pragma once

// The texts of the display page, its machine pages and the graphics dialogs around it (frame skip,
// machine options, the DOSBox-X VGA options), and of the plain-DOSBox run window and the DOSBox
// help window. Each returns the installed translation or the English default.

#include "mounting/DriveTexts.h"
#include <QString>

namespace settings {

// Display page and the Graphics menu
QString GraphicsScreenResTitleText();
QString DoublebufferText();
QString AspectText();
QString AspectSubtext();
QString CgaColourModesNotOfferedText();
QString FullResTitleText();
QString FensterResTitleText();
QString SetscalertypeText();
QString GraphicRenderTitleText();
QString GraphicsSetScreenResText();
QString ForceScalerText();
QString SetScalerdefaulttext();
QString SetScalerSubtext1();
QString SelectScalerTitle();
QString SetScalerSubtext2();
QString SetScalerSubtext3();
QString SetScalerTypeNoneText();
QString SetScalerType2xText();
QString SetScalerType3xText();
QString SetScalerType4xText();
QString FullresText();
QString FensterResText();
QString FullResSubtext();
QString FensterResSubtext();
QString DisplayOriginalText();
QString FullOriginalSubtext();
QString FullCurrentText();
QString FullCurrentText2();
QString DisplayFixedValueText();
QString FullResSetResolutionText();
QString FullCurrentSubtext1();
QString FensterOriginalSubtext();
QString FensterCurrentText();
QString FensterCurrentSubtext1();
QString FensterCurrentSubtext2();
QString FensterCurrentSubtext3();
QString FensterResSetResolutionText();
QString FullResTitleText2();
QString FensterResTitleText2();
QString DisplayResSubtext();
QString RenderMethodtext();
QString SDl2RendererText();
QString SDl2RendererDescrText2();
QString GlShaderDescrText();
// The shader step's lead-in while the output chosen is no OpenGL one (#Output: what the output
// list reads for it).
QString GlShaderOtherOutputText();
QString GlShaderSubText();
QString SDl2RendererDescrText();
QString GlShaderBtnText();

// Machine pages
QString GraphicsModeWndwSubtitle();
QString GraphicsModeSubtext();
QString GraphicsModeNotSupportedText();
QString GraphicsMachineText();
QString HerculesSubtext();
// The key that cycles the Hercules colours in DOSBox-X; DOSBox and Staging take F11.
QString HerculesKeyDosboxXText();
QString PC98Subtext();

// Frame skip
QString Frameskip_TbText();
QString FrameskipTitleText();
QString FrameskipWindowTitle();
QString FrameskipText();
QString FrameskipSubtext();
QString FrameskipToDefaultText();

// Machine options
QString MachineOptionsText();
QString MachineVmemOptionsText();
QString CGASnowDescrText();
QString CgaSnowCheckboxText();
QString MachineVmemText();
QString MachVMemSubMinus1Text();
QString MachVMemAutoValueText(); // "Auto", the slider's value where the emulator chooses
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
using mounting::RunDosbCheckbCNameText;
QString RunDosbHelpTitleText();
QString RunDosbHelpWindowTitle();
QString RunDosbHelpDescrText();
QString RunDosbHelpAllText();
QString RunDosbHelpAllSubtext();
QString RunDosbHelpMenuText();

// Glide dialog (the reset question's text is GlideAbouttoResetText)
QString GlideTitleText();
QString GlideNotYetText();
QString GlideAppDescrText();
QString GlideChbText();
QString SetGlideOptionsText();
QString GlideLfbAccessText();
QString GlideGrPortTitleText();
QString GlideGrPortDescrText();
QString GlideShowSplashScrText();
QString GlideUsrGmsOnlyText();

} // namespace settings
