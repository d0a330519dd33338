#pragma once

// Texts of the menu bar that no other folder holds: the View menu's title, the Graphics menu's
// items, the tool and help items, and the texts of the folder and readme items.

#include <QString>

#include "emulator/EmulatorCheckTexts.h"
#include "settings/display/DisplayTexts.h"
#include "settings/input/InputDevTexts.h"
#include "settings/keyboard/KeyboardTexts.h"

namespace menus {
QString ViewText();
QString ViewTextShort();
QString SetCapturesFldrMenuText();
QString CopyFilesMainMenuText();
QString GameParameterSetText();
QString ReadmeViewStr();
QString ReadmeWithTextEditStr();
QString ViewMenuShowGmsFldrinFndrText();
QString ViewMenuShowGmsDrvCinFinderExistsText();
QString ViewMenuShowGmsDrvCinFinderNoneText();
using settings::Frameskip_TbText;
using settings::GraphicRenderTitleText;
using settings::GraphicSettingsMenuText;
using settings::MachineCgaDbxOptionsText;
using settings::MachineVgaDbxOptionsText;
using settings::MachineVmemOptionsText;
using settings::OpenFldrinFinderText;
using settings::RunDosbHelpMenuText;
using settings::SetGlideOptionsText;
using settings::SetscalertypeText;
QString ImgMakeGuiMenuText();
QString ShortCutWndwShowText();
QString ShortCutWndwHideText();
QString ToolbAboutText();
using settings::RemoveKeymapperText;
// The About window.
QString AboutVersionText();
QString AboutMakerText();
QString AboutDosboxNoticeText();
QString AboutNoEmulatorText();
using emulator::BoxerVersionText;
using emulator::DBGLversionText;
QString AboutVadiNoticeText();

} // namespace menus
