/*
 * Each text is looked up at the moment of the call: a fixed context, the English source and the
 * function's own name go to QCoreApplication::translate. These three select the translation, and
 * where none matches, the English source comes back. Nothing is cached, so a widget that stays
 * open has to ask again after a language change, as FrameskipDialog does from its changeEvent.
 * Words that start with # pass through the lookup untouched; the caller puts the real names in
 * afterwards.
 */
#include "settings/display/DisplayTexts.h"

#include <QCoreApplication>

namespace settings {

// clang-format off
QString GraphicsScreenResTitleText() { return QCoreApplication::translate("Displaytexts", "Screen resolution options:", "GraphicsScreenResTitleText"); }
// The third argument is never displayed. It tells equal English texts apart, so that two places
// can be translated differently. The English text is part of the key as well: changing even a
// comma here stops the installed entry from matching, and the user reads English until the
// translation files follow. Keep all three arguments as literals, because lupdate collects them
// from the source.
QString DoublebufferText() { return QCoreApplication::translate("Displaytexts", "When in fullscreen mode, use double buffering", "DoublebufferText"); }
QString AspectText() { return QCoreApplication::translate("Displaytexts", "Aspect Correction", "AspectText"); }
QString AspectSubtext() { return QCoreApplication::translate("Displaytexts", "Aspect Correction should DOSBox force to fill the resolution you've selected before.", "AspectSubtext"); }
QString CgaColourModesNotOfferedText() { return QCoreApplication::translate("Displaytexts", "This DOSBox version does not offer CGA RGB, Composite or Composite 2.", "CgaColourModesNotOfferedText"); }
QString FullResTitleText() { return QCoreApplication::translate("Displaytexts", "Run in fullscreen mode", "FullResTitleText"); }
QString FensterResTitleText() { return QCoreApplication::translate("Displaytexts", "Run in windowed mode", "FensterResTitleText"); }
// The ellipsis is the single character U+2026 and belongs to the lookup key. Three typed dots in
// its place would be another source text and find no translation. Qt reads the source as UTF-8, so
// the escape has to be compiled to UTF-8 bytes.
QString SetscalertypeText() { return QCoreApplication::translate("Displaytexts", "Set scaler type\u2026", "SetscalertypeText"); }
QString GraphicRenderTitleText() { return QCoreApplication::translate("Displaytexts", "Render options", "GraphicRenderTitleText"); }
QString GraphicsSetScreenResText() { return QCoreApplication::translate("Displaytexts", "Set screen resolution", "GraphicsSetScreenResText"); }
QString ForceScalerText() { return QCoreApplication::translate("Displaytexts", "Force using this scaler", "ForceScalerText"); }
QString SetScalerdefaulttext() { return QCoreApplication::translate("Displaytexts", "Set scaler type to default", "SetScalerdefaulttext"); }
QString SetScalerSubtext1() { return QCoreApplication::translate("Displaytexts", "If selected, original screen size will be shown.", "SetScalerSubtext1"); }
QString SelectScalerTitle() { return QCoreApplication::translate("Displaytexts", "When you select a magnification, mark a scaler type from the list below:", "SelectScalerTitle"); }
QString SetScalerSubtext2() { return QCoreApplication::translate("Displaytexts", "Which scaler type is available depends on both the current DOSBox version and the render method selected.", "SetScalerSubtext2"); }
// The word behind the # is the name of the function below that returns "Larger". With that text in
// its place the sentence reads "Larger is available to DOSBox-X only.", so the note and the option
// keep the same wording in each language.
QString SetScalerSubtext3() { return QCoreApplication::translate("Displaytexts", "#SetScalerType4xText is available to DOSBox-X only.", "SetScalerSubtext3"); }
QString SetScalerTypeNoneText() { return QCoreApplication::translate("Displaytexts", "Original size", "SetScalerTypeNoneText"); }
QString SetScalerType2xText() { return QCoreApplication::translate("Displaytexts", "Scale 2x", "SetScalerType2xText"); }
QString SetScalerType3xText() { return QCoreApplication::translate("Displaytexts", "Scale 3x", "SetScalerType3xText"); }
QString SetScalerType4xText() { return QCoreApplication::translate("Displaytexts", "Larger", "SetScalerType4xText"); }
QString FullresText() { return QCoreApplication::translate("Displaytexts", "Select fullscreen mode settings:", "FullresText"); }
QString FensterResText() { return QCoreApplication::translate("Displaytexts", "Select windowed mode settings:", "FensterResText"); }
// The quotes are part of the text and the placeholder stands between them, so the caller replaces
// only #GameTitle: for a game called Chess the line reads "Run 'Chess' in fullscreen mode." A
// translation has to keep the placeholder letter for letter, or the replacement finds nothing and
// the raw word is displayed.
QString FullResSubtext() { return QCoreApplication::translate("Displaytexts", "Run '#GameTitle' in fullscreen mode.", "FullResSubtext"); }
QString FensterResSubtext() { return QCoreApplication::translate("Displaytexts", "Run '#GameTitle' in a window.", "FensterResSubtext"); }
QString DisplayOriginalText() { return QCoreApplication::translate("Displaytexts", "As game will request", "DisplayOriginalText"); }
// A complete line, unlike FullCurrentSubtext1: the value "original" is already in it and nothing
// is to be appended.
QString FullOriginalSubtext() { return QCoreApplication::translate("Displaytexts", "Set Fullresolution=original", "FullOriginalSubtext"); }
QString FullCurrentText() { return QCoreApplication::translate("Displaytexts", "Current display setting", "FullCurrentText"); }
QString FullCurrentText2() { return QCoreApplication::translate("Displaytexts", "Send to DOSBox as:", "FullCurrentText2"); }
QString DisplayFixedValueText() { return QCoreApplication::translate("Displaytexts", "Select a fixed value", "DisplayFixedValueText"); }
QString FullResSetResolutionText() { return QCoreApplication::translate("Displaytexts", "Set fullscreen resolution\u2026", "FullResSetResolutionText"); }
// Only the start of a line: it ends at the equals sign, without a space, so that a value can
// follow directly. With 1024x768 appended it reads "Set Fullresolution=1024x768".
QString FullCurrentSubtext1() { return QCoreApplication::translate("Displaytexts", "Set Fullresolution=", "FullCurrentSubtext1"); }
QString FensterOriginalSubtext() { return QCoreApplication::translate("Displaytexts", "Set Windowresolution=original", "FensterOriginalSubtext"); }
QString FensterCurrentText() { return QCoreApplication::translate("Displaytexts", "Fit into current display setting", "FensterCurrentText"); }
// This text and the next two are pieces of one line, split so that values can stand between them.
// None has a space at its start or end, so whoever joins them has to supply the gaps. Because the
// pieces are translated one by one, their order is fixed by the caller and not by the translation.
QString FensterCurrentSubtext1() { return QCoreApplication::translate("Displaytexts", "Set Windowresolution=", "FensterCurrentSubtext1"); }
QString FensterCurrentSubtext2() { return QCoreApplication::translate("Displaytexts", "minus", "FensterCurrentSubtext2"); }
// The doubled ampersand is for widgets that read & as the mark of a shortcut key, such as Qt
// buttons and check boxes: there it draws as one &. Text drawn without that handling shows both
// characters.
QString FensterCurrentSubtext3() { return QCoreApplication::translate("Displaytexts", "panels && menu bar", "FensterCurrentSubtext3"); }
QString FensterResSetResolutionText() { return QCoreApplication::translate("Displaytexts", "Set resolution for windowed mode\u2026", "FensterResSetResolutionText"); }
// Close to FullResTitleText, but a separate entry: this one names DOSBox and ends with a full
// stop. A change of wording in one does not reach the other, in English or in a translation. The
// same holds for the windowed pair.
QString FullResTitleText2() { return QCoreApplication::translate("Displaytexts", "Run DOSBox in fullscreen mode.", "FullResTitleText2"); }
QString FensterResTitleText2() { return QCoreApplication::translate("Displaytexts", "Run DOSBox in windowed mode.", "FensterResTitleText2"); }
QString DisplayResSubtext() { return QCoreApplication::translate("Displaytexts", "Desired resolution for '#GameTitle':", "DisplayResSubtext"); }
QString RenderMethodtext() { return QCoreApplication::translate("Displaytexts", "Output render method:", "RenderMethodtext"); }
QString SDl2RendererText() { return QCoreApplication::translate("Displaytexts", "Renderer:", "SDl2RendererText"); }
QString SDl2RendererDescrText2() { return QCoreApplication::translate("Displaytexts", "The renderer option is only available with Output Texture or Texturenb selected.", "SDl2RendererDescrText2"); }
QString GlShaderDescrText() { return QCoreApplication::translate("Displaytexts", "Select a GLShader value for OpenGL output:", "GlShaderDescrText"); }
// The first sentence repeats GlShaderDescrText, except that it ends in a full stop where that one
// ends in a colon. The two are separate entries, so a change to the shared wording has to be made
// in both. Only this one needs #Output filled in.
QString GlShaderOtherOutputText() { return QCoreApplication::translate("Displaytexts", "Select a GLShader value for OpenGL output. The output chosen, #Output, draws without one: the value takes effect once an OpenGL output is chosen.", "GlShaderOtherOutputText"); }
// The quoted word is a value to select and not prose. A translation that changes it would tell the
// user to look for a different value.
QString GlShaderSubText() { return QCoreApplication::translate("Displaytexts", "Select the value \"none\" to disable the GLShader.", "GlShaderSubText"); }
QString SDl2RendererDescrText() { return QCoreApplication::translate("Displaytexts", "Please do not use renderer Metal (or auto) with the output Texture. Otherwise, the output is distorted (the prompt is black).", "SDl2RendererDescrText"); }
QString GlShaderBtnText() { return QCoreApplication::translate("Displaytexts", "Set GLShader\u2026", "GlShaderBtnText"); }

// From here the context is "GraphicsModul". The context is part of the key, so a function moved
// between the groups has to keep the context it had, or its existing translation is no longer
// found.
QString GraphicsModeWndwSubtitle() { return QCoreApplication::translate("GraphicsModul", "Choose a graphics mode to be used for '#GameTitle'.", "GraphicsModeWndwSubtitle"); }
QString GraphicsModeSubtext() { return QCoreApplication::translate("GraphicsModul", "'#Machine' does not offer further settings.", "GraphicsModeSubtext"); }
QString GraphicsModeNotSupportedText() { return QCoreApplication::translate("GraphicsModul", "'#Machine' is not supported on this DOSBox version.", "GraphicsModeNotSupportedText"); }
// The placeholder here is #Mach, while the texts above use #Machine. A replacement has to aim at
// the exact one: #Machine does not occur in this text, so replacing that would leave #Mach on the
// screen.
QString GraphicsMachineText() { return QCoreApplication::translate("GraphicsModul", "#Mach machine mode:", "GraphicsMachineText"); }
#ifdef Q_OS_MACOS
// Q_OS_MACOS comes from the Qt headers, so the test works only after they are included. The two
// branches share context and disambiguation but differ in their English, which makes them two
// entries, each needing its own translation. This one expects #OptionKey to be filled in.
QString HerculesSubtext() { return QCoreApplication::translate("GraphicsModul", "While DOSBox is running, use Alt-(#OptionKey)-F11 to cycle through white,#Chr(13)#amber, and green monochrome color.", "HerculesSubtext"); }
#else
// Here the whole key combination is the placeholder, not just a part of it. #Chr(13)# has to be
// replaced too, in both branches: it stands between "white," and "amber" without spaces, so its
// replacement must separate the two words.
QString HerculesSubtext() { return QCoreApplication::translate("GraphicsModul", "While DOSBox is running, use #HercKey to cycle through white,#Chr(13)#amber, and green monochrome color.", "HerculesSubtext"); }
#endif
// Suits the #HercKey placeholder, giving "use Ctrl-F7 to cycle through". The macOS text has no
// such placeholder, so a replacement of #HercKey changes nothing there. The key name is
// translatable because keyboards label Ctrl differently.
QString HerculesKeyDosboxXText() { return QCoreApplication::translate("GraphicsModul", "Ctrl-F7", "HerculesKeyDosboxXText"); }
QString PC98Subtext() { return QCoreApplication::translate("GraphicsModul", "Please select a PC-98 type:", "PC98Subtext"); }

QString Frameskip_TbText() { return QCoreApplication::translate("GraphicsModul", "Amount of frames to skip\u2026", "Frameskip_TbText"); }
QString FrameskipTitleText() { return QCoreApplication::translate("GraphicsModul", "Select the amount of frames to skip:", "FrameskipTitleText"); }
QString FrameskipWindowTitle() { return QCoreApplication::translate("GraphicsModul", "Frame skip", "FrameskipWindowTitle"); }
QString FrameskipText() { return QCoreApplication::translate("GraphicsModul", "Frames to skip:", "FrameskipText"); }
// One long sentence without line breaks. FrameskipDialog puts it into a label with word wrap
// switched on; a label without it would ask for the width of the whole sentence.
QString FrameskipSubtext() { return QCoreApplication::translate("GraphicsModul", "Set the number of frames to skip (the higher the frameskip rate, the more comic strip-styled the gameplay is, but on the other hand the gaming speed will be increased then).", "FrameskipSubtext"); }
// Has no ellipsis, because FrameskipDialog::retranslate appends one for its button. Adding it here
// would show it twice on that button.
QString FrameskipToDefaultText() { return QCoreApplication::translate("GraphicsModul", "Set frameskip to default", "FrameskipToDefaultText"); }

// #Mach is the beginning of #Machine, so a replacement meant for GraphicsMachineText must not run
// over this text: with CGA put in for #Mach it would read "CGAine options" instead of "CGA
// options".
QString MachineOptionsText() { return QCoreApplication::translate("GraphicsModul", "#Machine options", "MachineOptionsText"); }
QString MachineVmemOptionsText() { return QCoreApplication::translate("GraphicsModul", "Video memory options", "MachineVmemOptionsText"); }
QString CGASnowDescrText() { return QCoreApplication::translate("GraphicsModul", "Determines whether or not to emulate CGA snow in 80x25 text mode.", "CGASnowDescrText"); }
QString CgaSnowCheckboxText() { return QCoreApplication::translate("GraphicsModul", "CGA Snow", "CgaSnowCheckboxText"); }
QString MachineVmemText() { return QCoreApplication::translate("GraphicsModul", "Video memory amount:", "MachineVmemText"); }
// The long form of the automatic choice; MachVMemAutoValueText is the short one. Both are entries
// of their own, so a translation can shorten the second without touching the first.
QString MachVMemSubMinus1Text() { return QCoreApplication::translate("GraphicsModul", "Automatic value", "MachVMemSubMinus1Text"); }
QString MachVMemAutoValueText() { return QCoreApplication::translate("GraphicsModul", "Auto", "MachVMemAutoValueText"); }
// This text and the next four climb in what the memory can display, from 800x600 at 256 colors to
// 1600x1200 at 16M colors. Only this one states an amount of memory; the others list modes alone,
// so the amount has to be shown separately. A text placed at the wrong step would describe the
// wrong modes.
QString MachVMemSub0Text() { return QCoreApplication::translate("GraphicsModul", "512k (800x600 at 256 colors)", "MachVMemSub0Text"); }
QString MachVMemSub1Text() { return QCoreApplication::translate("GraphicsModul", "1024x768 at 256 colors, 800x600 at 64k colors", "MachVMemSub1Text"); }
QString MachVMemSub2Text() { return QCoreApplication::translate("GraphicsModul", "1600x1200 at 256 colors, 1024x768 at 64k colors, 640x480 at 16M colors", "MachVMemSub2Text"); }
QString MachVMemSub3Text() { return QCoreApplication::translate("GraphicsModul", "1600x1200 at 64k colors, 1024x768 at 16M colors", "MachVMemSub3Text"); }
QString MachVMemSub4Text() { return QCoreApplication::translate("GraphicsModul", "Up to 1600x1200 at 16M colors", "MachVMemSub4Text"); }
QString MachVmemDelayText() { return QCoreApplication::translate("GraphicsModul", "I/O delay:", "MachVmemDelayText"); }
// A single common word, where the disambiguation matters most: another "Default" in this context
// can be translated differently as long as its third argument differs.
QString MachVMemDefaultText() { return QCoreApplication::translate("GraphicsModul", "Default", "MachVMemDefaultText"); }
QString MachVMemDisabledText() { return QCoreApplication::translate("GraphicsModul", "Disabled", "MachVMemDisabledText"); }
QString MachVMemDelayHelpText() { return QCoreApplication::translate("GraphicsModul", "VGA memory I/O delay in nanoseconds. Set a delay if a game needs slower VGA memory to work properly; a game that is not sensitive to the speed of VGA memory runs the same with any delay.", "MachVMemDelayHelpText"); }

QString VgaDbxTitleText() { return QCoreApplication::translate("GraphicsModul", "DOSBox-X VGA options", "VgaDbxTitleText"); }
QString VgaDbxBiosSizeOvrText() { return QCoreApplication::translate("GraphicsModul", "VGA BIOS size override:", "VgaDbxBiosSizeOvrText"); }
QString VgaDbxBiosOvrrDescrText() { return QCoreApplication::translate("GraphicsModul", "Override the size of the VGA BIOS (normally 32KB in compatible or 12KB in non-compatible).", "VgaDbxBiosOvrrDescrText"); }
QString VgaDbxEnableVgaResizeDelayText() { return QCoreApplication::translate("GraphicsModul", "Enable VGA resize delay", "VgaDbxEnableVgaResizeDelayText"); }
// The \n is part of the lookup key, so a translation entry has to match it too. It breaks the line
// in plain text; shown as rich text it would count as a mere space.
QString VgaDbxEnableVgaDescrText() { return QCoreApplication::translate("GraphicsModul", "If the DOS game you are running relies on certain VGA raster tricks that affect active display area, enable this option.\nThis adds a delay between VGA mode changes and window updates. It also means that if you are capturing video that your capture will also show a few garbled frames at any point mode changes occur, which is why this option is disabled by default.", "VgaDbxEnableVgaDescrText"); }
QString VgaDbxResizeOnlyText() { return QCoreApplication::translate("GraphicsModul", "Resize only on VGA active display width increase", "VgaDbxResizeOnlyText"); }
QString VgaDbxResizeOnlyDescrText() { return QCoreApplication::translate("GraphicsModul", "Changes to the Display End register of the CRTC do not cause to resize its window IF the value written is less than the current value. If the DOSBox window rapidly changes size, try setting this option.", "VgaDbxResizeOnlyDescrText"); }
QString VgaDbxFullLoadText() { return QCoreApplication::translate("GraphicsModul", "VGA palette update on full load only", "VgaDbxFullLoadText"); }
QString VgaDbxFullLoadDescrText() { return QCoreApplication::translate("GraphicsModul", "If set, all three bytes of the palette entry must be loaded before taking the color, which is fairly typical SVGA behavior. If not set, partial changes are allowed.", "VgaDbxFullLoadDescrText"); }
QString VgaDbxNotAvailableText() { return QCoreApplication::translate("GraphicsModul", "These options are available in DOSBox-X only.", "VgaDbxNotAvailableText"); }

QString GraphicSettingsMenuText() { return QCoreApplication::translate("GraphicsModul", "Graphics settings", "GraphicSettingsMenuText"); }
// Differs from the CGA text below by one word, yet each is stored whole and not built from a
// placeholder, so a language can inflect the sentence around the name.
QString MachineVgaDbxOptionsText() { return QCoreApplication::translate("GraphicsModul", "Further VGA options\u2026", "MachineVgaDbxOptionsText"); }
QString MachineCgaDbxOptionsText() { return QCoreApplication::translate("GraphicsModul", "Further CGA options\u2026", "MachineCgaDbxOptionsText"); }
QString GraphicsModeMachineText() { return QCoreApplication::translate("GraphicsModul", "Graphics mode ('machine')", "GraphicsModeMachineText"); }

// The context changes to "RunDOSbWndwModule". RunDosbCheckbCNameText belongs to the same window
// but has no definition here: the header brings it in from mounting with a using declaration, and
// a function of the same signature defined in this namespace would conflict with it.
QString RunDOSbSubtitle() { return QCoreApplication::translate("RunDOSbWndwModule", "Mounts this folder as drive C: in plain DOSBox session.", "RunDOSbSubtitle"); }
QString RunDbMntToolbText() { return QCoreApplication::translate("RunDOSbWndwModule", "When DOSBox starts, also mount Morvalinth Toolbox", "RunDbMntToolbText"); }
QString RunDOSbSelectGraphicsModeText() { return QCoreApplication::translate("RunDOSbWndwModule", "Please select a graphics mode listed above to be used in this session.", "RunDOSbSelectGraphicsModeText"); }
QString RunDosbHelpTitleText() { return QCoreApplication::translate("RunDOSbWndwModule", "Run DOSBox internal Help command.", "RunDosbHelpTitleText"); }
QString RunDosbHelpWindowTitle() { return QCoreApplication::translate("RunDOSbWndwModule", "DOSBox help", "RunDosbHelpWindowTitle"); }
QString RunDosbHelpDescrText() { return QCoreApplication::translate("RunDOSbWndwModule", "This window starts DOSBox along with its internal 'Help' command.", "RunDosbHelpDescrText"); }
QString RunDosbHelpAllText() { return QCoreApplication::translate("RunDOSbWndwModule", "Show detailed DOSBox help", "RunDosbHelpAllText"); }
QString RunDosbHelpAllSubtext() { return QCoreApplication::translate("RunDOSbWndwModule", "Enabling this checkbox runs the 'Help /all' command.", "RunDosbHelpAllSubtext"); }
QString RunDosbHelpMenuText() { return QCoreApplication::translate("RunDOSbWndwModule", "Run DOSBox Help\u2026", "RunDosbHelpMenuText"); }
// The last context, "GlideModul". Its texts use three different placeholders: #GameTitle here,
// #AppName in GlideAppDescrText and #UsersGames in GlideUsrGmsOnlyText. A caller that fills in
// only the game's title leaves the other two standing.
QString GlideTitleText() { return QCoreApplication::translate("GlideModul", "Glide settings for '#GameTitle'", "GlideTitleText"); }
QString GlideNotYetText() { return QCoreApplication::translate("GlideModul", "Glide support is available for 'DOSBox Glide Wrapper', 'DOSBox Love' and 'DOSBox-X'.", "GlideNotYetText"); }
QString GlideAppDescrText() { return QCoreApplication::translate("GlideModul", "These are the glide settings offered by the '#AppName' application.", "GlideAppDescrText"); }
QString GlideChbText() { return QCoreApplication::translate("GlideModul", "Activate Glide", "GlideChbText"); }
QString SetGlideOptionsText() { return QCoreApplication::translate("GlideModul", "Set glide options\u2026", "SetGlideOptionsText"); }
QString GlideLfbAccessText() { return QCoreApplication::translate("GlideModul", "LFB Access:", "GlideLfbAccessText"); }
QString GlideGrPortTitleText() { return QCoreApplication::translate("GlideModul", "GrPort:", "GlideGrPortTitleText"); }
QString GlideGrPortDescrText() { return QCoreApplication::translate("GlideModul", "I/O port to use for host communication.", "GlideGrPortDescrText"); }
QString GlideShowSplashScrText() { return QCoreApplication::translate("GlideModul", "Show 3dfx splash screen", "GlideShowSplashScrText"); }
QString GlideUsrGmsOnlyText() { return QCoreApplication::translate("GlideModul", "Glide support is only available to the '#UsersGames' category list.", "GlideUsrGmsOnlyText"); }
// clang-format on

} // namespace settings
