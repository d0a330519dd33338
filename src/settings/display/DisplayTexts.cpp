#include "settings/display/DisplayTexts.h"

#include <QCoreApplication>

namespace settings {

namespace {
QString translate(const char *context, const char *englishDefault, const char *name)
{
    return QCoreApplication::translate(context, englishDefault, name);
}
} // namespace

// clang-format off
QString GraphicsScreenResTitleText() { return translate("Displaytexts", "Screen resolution options:", "GraphicsScreenResTitleText"); }
QString DoublebufferText() { return translate("Displaytexts", "When in fullscreen mode, use double buffering", "DoublebufferText"); }
QString AspectText() { return translate("Displaytexts", "Aspect Correction", "AspectText"); }
QString AspectSubtext() { return translate("Displaytexts", "Aspect Correction should DOSBox force to fill the resolution you've selected before.", "AspectSubtext"); }
QString FullResTitleText() { return translate("Displaytexts", "Run in fullscreen mode", "FullResTitleText"); }
QString FensterResTitleText() { return translate("Displaytexts", "Run in windowed mode", "FensterResTitleText"); }
QString SetscalertypeText() { return translate("Displaytexts", "Set scaler type\u2026", "SetscalertypeText"); }
QString GraphicRenderTitleText() { return translate("Displaytexts", "Render options", "GraphicRenderTitleText"); }
QString GraphicsSetScreenResText() { return translate("Displaytexts", "Set screen resolution", "GraphicsSetScreenResText"); }

QString GraphicsModeWndwSubtitle() { return translate("GraphicsModul", "Choose a graphic mode to be used for '#GameTitle'.", "GraphicsModeWndwSubtitle"); }
QString GraphicsModeSubtext() { return translate("GraphicsModul", "'#Machine' does not offer further settings.", "GraphicsModeSubtext"); }
QString GraphicsModeNotSupportedText() { return translate("GraphicsModul", "'#Machine' is not supported on this DOSBox version.", "GraphicsModeNotSupportedText"); }
QString GraphicsMachineText() { return translate("GraphicsModul", "#Mach machine mode:", "GraphicsMachineText"); }
QString HerculesSubtext() { return translate("GraphicsModul", "While DOSBox is running, use Alt-(#OptionKey)-F11 to cycle through white,#Chr(13)#amber, and green monochrome color.", "HerculesSubtext"); }
QString PC98Subtext() { return translate("GraphicsModul", "Please select a PC-98 type:", "PC98Subtext"); }

QString Frameskip_TbText() { return translate("GraphicsModul", "Amount of frames to skip\u2026", "Frameskip_TbText"); }
QString FrameskipTitleText() { return translate("GraphicsModul", "Select the amount of frames to skip:", "FrameskipTitleText"); }
QString FrameskipText() { return translate("GraphicsModul", "Frames to skip:", "FrameskipText"); }
QString FrameskipSubtext() { return translate("GraphicsModul", "Set the number of frames to skip (the higher the frameskip rate, the more comic strip-styled the gameplay is, but on the other hand the gaming speed will be increased then).", "FrameskipSubtext"); }
QString FrameskipToDefaultText() { return translate("GraphicsModul", "Set frameskip to default value", "FrameskipToDefaultText"); }

QString MachineOptionsText() { return translate("GraphicsModul", "#Machine options", "MachineOptionsText"); }
QString MachineVmemOptionsText() { return translate("GraphicsModul", "Video memory options", "MachineVmemOptionsText"); }
QString CGASnowDescrText() { return translate("GraphicsModul", "Determines whether or not to emulate CGA snow in 80x25 text mode.", "CGASnowDescrText"); }
QString MachineVmemText() { return translate("GraphicsModul", "Video memory amount:", "MachineVmemText"); }
QString MachVMemSubMinus1Text() { return translate("GraphicsModul", "Automatic value", "MachVMemSubMinus1Text"); }
QString MachVMemSub0Text() { return translate("GraphicsModul", "512k (800x600  at 256 colors)", "MachVMemSub0Text"); }
QString MachVMemSub1Text() { return translate("GraphicsModul", "1024x768  at 256 colors, 800x600  at 64k colors", "MachVMemSub1Text"); }
QString MachVMemSub2Text() { return translate("GraphicsModul", "1600x1200 at 256 colors, 1024x768 at 64k colors, 640x480 at 16M", "MachVMemSub2Text"); }
QString MachVMemSub3Text() { return translate("GraphicsModul", "1600x1200 at 64k colors, 1024x768 at 16M colors", "MachVMemSub3Text"); }
QString MachVMemSub4Text() { return translate("GraphicsModul", "Up to 1600x1200 at 16M colors", "MachVMemSub4Text"); }
QString MachVmemDelayText() { return translate("GraphicsModul", "I/O delay:", "MachVmemDelayText"); }
QString MachVMemDefaultText() { return translate("GraphicsModul", "Default", "MachVMemDefaultText"); }
QString MachVMemDisabledText() { return translate("GraphicsModul", "Disabled", "MachVMemDisabledText"); }
QString MachVMemDelayHelpText() { return translate("GraphicsModul", "VGA Memory I/O delay in nanoseconds. Enable this option if you are running a game that needs slower VGA memory to work properly. If your game is not sensitive to VGA RAM I/O speed, then turning on this option will do nothing.", "MachVMemDelayHelpText"); }

QString VgaDbxTitleText() { return translate("GraphicsModul", "DOSbox-X options for VGA:", "VgaDbxTitleText"); }
QString VgaDbxBiosSizeOvrText() { return translate("GraphicsModul", "VGA bios size override:", "VgaDbxBiosSizeOvrText"); }
QString VgaDbxBiosOvrrDescrText() { return translate("GraphicsModul", "Override the size of the VGA BIOS (normally 32KB in compatible or 12KB in non-compatible).", "VgaDbxBiosOvrrDescrText"); }
QString VgaDbxEnableVgaResizeDelayText() { return translate("GraphicsModul", "Enable VGA resize delay", "VgaDbxEnableVgaResizeDelayText"); }
QString VgaDbxEnableVgaDescrText() { return translate("GraphicsModul", "If the DOS game you are running relies on certain VGA raster tricks that affect active display area, enable this option.\nThis adds a delay between VGA mode changes and window updates. It also means that if you are capturing video that your capture will also show a few garbled frames at any point mode changes occur, which is why this option is disabled by default.", "VgaDbxEnableVgaDescrText"); }
QString VgaDbxResizeOnlyText() { return translate("GraphicsModul", "Resize only on VGA active display width increase", "VgaDbxResizeOnlyText"); }
QString VgaDbxResizeOnlyDescrText() { return translate("GraphicsModul", "Changes to the Display End register of the CRTC do not cause to resize its window IF the value written is less than the current value. If the DOSBox window rapidly changes size, try setting this option.", "VgaDbxResizeOnlyDescrText"); }
QString VgaDbxFullLoadText() { return translate("GraphicsModul", "VGA palette update on full load only", "VgaDbxFullLoadText"); }
QString VgaDbxFullLoadDescrText() { return translate("GraphicsModul", "If set, all three bytes of the palette entry must be loaded before taking the color, which is fairly typical SVGA behavior. If not set, partial changes are allowed.", "VgaDbxFullLoadDescrText"); }
QString VgaDbxNotAvailableText() { return translate("GraphicsModul", "These options are available in DOSBox-X only.", "VgaDbxNotAvailableText"); }

QString GraphicSettingsMenuText() { return translate("GraphicsModul", "Graphic settings", "GraphicSettingsMenuText"); }
QString MachineVgaDbxOptionsText() { return translate("GraphicsModul", "Further VGA options\u2026", "MachineVgaDbxOptionsText"); }
QString MachineCgaDbxOptionsText() { return translate("GraphicsModul", "Further CGA options\u2026", "MachineCgaDbxOptionsText"); }
QString GraphicsModeMachineText() { return translate("GraphicsModul", "Graphics mode ('machine')", "GraphicsModeMachineText"); }

QString RunDOSbSubtitle() { return translate("RunDOSbWndwModule", "Mounts this folder as drive C: in plain DOSBox session.", "RunDOSbSubtitle"); }
QString RunDbMntToolbText() { return translate("RunDOSbWndwModule", "When DOSBox starts, also mount Morvalinth Toolbox", "RunDbMntToolbText"); }
QString RunDOSbSelectGraphicsModeText() { return translate("RunDOSbWndwModule", "Please select a graphics mode listed above to be used in this session.", "RunDOSbSelectGraphicsModeText"); }
QString RunDosbCheckbCNameText() { return translate("RunDOSbWndwModule", "Include '#BaseDrivecName' as hard disk drive C:", "RunDosbCheckbCNameText"); }
QString RunDosbHelpTitleText() { return translate("RunDOSbWndwModule", "Run DOSBox internal Help command.", "RunDosbHelpTitleText"); }
QString RunDosbHelpDescrText() { return translate("RunDOSbWndwModule", "This window let start DOSBox along with its internal 'Help' command.", "RunDosbHelpDescrText"); }
QString RunDosbHelpAllText() { return translate("RunDOSbWndwModule", "Show detailed DOSBox help", "RunDosbHelpAllText"); }
QString RunDosbHelpAllSubtext() { return translate("RunDOSbWndwModule", "Enabling this checkbox runs the 'Help /all' command.", "RunDosbHelpAllSubtext"); }
QString RunDosbHelpMenuText() { return translate("RunDOSbWndwModule", "Run DOSBox Help\u2026", "RunDosbHelpMenuText"); }
// clang-format on

} // namespace settings
