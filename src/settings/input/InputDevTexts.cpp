/*
 * Builds the translated strings of the input settings, one lookup per call. No result is kept, so
 * after a change of language it is enough to call the functions again, as
 * InputDevicesPage::retranslate does. Placeholders such as #GameTitle and #KbdLayout are handed
 * back unreplaced for the caller to fill; the data folder is the exception and is filled in here.
 */
#include "settings/input/InputDevTexts.h"

#include <QCoreApplication>

#include "core/AppSupportFolders.h"

namespace settings {

// clang-format off
QString JoystickLine0() { return QCoreApplication::translate("Joysticktypen", "None", "JoystickLine0"); }
// The number in these names is not the tile index: tile 0 (auto) takes JoystickLine1, tile 4 (ch)
// takes Joystickline5, and tile 5 (none) takes JoystickLine0. The page's retranslate lists them in
// tile order.
QString JoystickLine1() { return QCoreApplication::translate("Joysticktypen", "Auto", "JoystickLine1"); }
QString JoystickLine2() { return QCoreApplication::translate("Joysticktypen", "2 axes", "JoystickLine2"); }
// From here on the name has a small "l" in "line". The last argument repeats that spelling
// exactly, and since it is part of the lookup, renaming one without the other would ask for a
// different entry.
QString Joystickline3() { return QCoreApplication::translate("Joysticktypen", "4 axes", "Joystickline3"); }
QString Joystickline4() { return QCoreApplication::translate("Joysticktypen", "Thrustmaster", "Joystickline4"); }
QString Joystickline5() { return QCoreApplication::translate("Joysticktypen", "CH Flightstick", "Joystickline5"); }
// This and the next two texts head the joystick tabs; the page sets them by tab index 0, 1 and 2,
// in this order.
QString JstTabPnlBtnText() { return QCoreApplication::translate("Joysticktypen", "Buttons", "JstTabPnlBtnText"); }
QString JstTabPnlLeverText() { return QCoreApplication::translate("Joysticktypen", "Lever", "JstTabPnlLeverText"); }
QString JstTabPnlDeadzoneText() { return QCoreApplication::translate("Joysticktypen", "Deadzone", "JstTabPnlDeadzoneText"); }
// joystickTitle replaces #GameTitle with DOSBox for slot 0, or with a title that core::quotedName
// has already put in quotes. Quotes around the placeholder here would therefore be doubled for a
// game.
QString JoystickTitleText() { return QCoreApplication::translate("Joysticktypen", "Select a Joystick type to use for #GameTitle:", "JoystickTitleText"); }
QString Joystick4AxeLabeltext() { return QCoreApplication::translate("Joysticktypen", "For the 4-axis type, select the joystick to use:", "Joystick4AxeLabeltext"); }
// Row 0 of the four-axis choice, stored as "4axis"; the next text is row 1, stored as "4axis_2".
QString Joystick4AxeSubtext1() { return QCoreApplication::translate("Joysticktypen", "First joystick", "Joystick4AxeSubtext1"); }
QString Joystick4AxeSubtext2() { return QCoreApplication::translate("Joysticktypen", "Second joystick", "Joystick4AxeSubtext2"); }
// Tool tip of the four-axis choice while row 0 is shown. The page swaps in the next text for row
// 1, so the tip describes the current joystick and not the list as a whole.
QString Joystick4AxeDescr1Text() { return QCoreApplication::translate("Joysticktypen", "Supports one joystick, first joystick used", "Joystick4AxeDescr1Text"); }
QString Joystick4AxeDescr2Text() { return QCoreApplication::translate("Joysticktypen", "Supports one joystick, second joystick used", "Joystick4AxeDescr2Text"); }
// This text and the three after it are tool tips; the captions of the same check boxes are asked
// in the other context, "InputDevTexts", further down.
QString JoystickAutofireSubtext() { return QCoreApplication::translate("Joysticktypen", "Continuously fires as long as you keep the button pressed.", "JoystickAutofireSubtext"); }
// The escape at the end puts an ellipsis into a narrow string, which translate reads as UTF-8.
QString JoystickButtonwrapSubtext() { return QCoreApplication::translate("Joysticktypen", "If this function is activated, on a joystick with more than 4 button the higher physical buttons are mapped to lower logical numbers. For example, physical button 5 is mapped to logical button 1, physical button to logical button 2 etc\u2026", "JoystickButtonwrapSubtext"); }
QString JoystickSwap34Subtext() { return QCoreApplication::translate("Joysticktypen", "Swap the 3rd and the 4th axis. Can be useful for certain joysticks.", "JoystickSwap34Subtext"); }
QString JoystickTimedSubtext() { return QCoreApplication::translate("Joysticktypen", "Enable timed intervals for axis. Experiment with this option, if your joystick drifts (away).", "JoystickTimedSubtext"); }
QString JoystickDeadzoneTitleText() { return QCoreApplication::translate("Joysticktypen", "Set the Deadzone value:", "JoystickDeadzoneTitleText"); }
QString JoystickDeadzoneDescrText() { return QCoreApplication::translate("Joysticktypen", "Set the percentage of motion to ignore. A value of 100 turns the stick into a digital one.", "JoystickDeadzoneDescrText"); }
QString JoystickDeadzoneSliderText() { return QCoreApplication::translate("Joysticktypen", "Deadzone value:", "JoystickDeadzoneSliderText"); }
// Shown under the same condition as the next text: InputDevicesState has one flag,
// deadzoneOffered, for both circular input and the dead zone.
QString JoystickCircularNotReadText() { return QCoreApplication::translate("Joysticktypen", "This DOSBox version does not translate circular input. The setting is kept for the versions that do.", "JoystickCircularNotReadText"); }
QString JoystickDeadzoneNotReadText() { return QCoreApplication::translate("Joysticktypen", "This DOSBox version does not read the Deadzone value. It is kept for the versions that do.", "JoystickDeadzoneNotReadText"); }

QString JoystickContText() { return QCoreApplication::translate("InputDevTexts", "Continuous fire while button keeps pressed", "JoystickContText"); }
QString JoyButtonwrapText() { return QCoreApplication::translate("InputDevTexts", "Button wrapping at the number of emulated buttons", "JoyButtonwrapText"); }
QString JoystickSwap34Text() { return QCoreApplication::translate("InputDevTexts", "Swap third with fourth axis", "JoystickSwap34Text"); }
QString Joytimedtext() { return QCoreApplication::translate("InputDevTexts", "Timed intervals for axis", "Joytimedtext"); }
QString JoystickCircularText() { return QCoreApplication::translate("InputDevTexts", "Translate circular input to square output", "JoystickCircularText"); }
QString Lockmousetext() { return QCoreApplication::translate("InputDevTexts", "Lock mouse when clicked in DOSBox window", "Lockmousetext"); }
QString MouseSensVText() { return QCoreApplication::translate("InputDevTexts", "Vertical mouse sensitivity:", "MouseSensVText"); }
// Labels the first mouse row where the emulator also reads a vertical value. Where it does not,
// the page shows MouseSensitivityText instead, since one value then stands for the mouse as a
// whole.
QString MouseSensHText() { return QCoreApplication::translate("InputDevTexts", "Horizontal mouse sensitivity:", "MouseSensHText"); }
QString MouseSensitivityText() { return QCoreApplication::translate("InputDevTexts", "Choose Mouse Sensitivity:", "MouseSensitivityText"); }
// Carries no ellipsis of its own: the page appends one when it uses the text on the button that
// opens the sheet. An ellipsis added here would appear twice on that button.
QString MouseSensTitleText() { return QCoreApplication::translate("InputDevTexts", "Choose the sensitivity of the mouse", "MouseSensTitleText"); }
QString MouseDeviceText() { return QCoreApplication::translate("InputDevTexts", "Mouse", "MouseDeviceText"); }
// Here the ellipsis belongs to the text itself, so a caller has none to add.
QString KeybOtherMenuText() { return QCoreApplication::translate("InputDevTexts", "Other keyboard options\u2026", "KeybOtherMenuText"); }
QString NoKbdlayoutShortText() { return QCoreApplication::translate("InputDevTexts", "No layout", "NoKbdlayoutShortText"); }
QString KbdDbInternalShortText() { return QCoreApplication::translate("InputDevTexts", "DOSBox internal", "KbdDbInternalShortText"); }
QString UseCodepText() { return QCoreApplication::translate("InputDevTexts", "Use code page:", "UseCodepText"); }
QString CodePageWindowTitle() { return QCoreApplication::translate("InputDevTexts", "Code page", "CodePageWindowTitle"); }
// The escaped quotation marks are part of the shown text.
QString UseScanCodesText() { return QCoreApplication::translate("InputDevTexts", "Enable symbol keys (\"Use Scancodes\")", "UseScanCodesText"); }
QString ScanCodesWindowTitle() { return QCoreApplication::translate("InputDevTexts", "Symbol keys", "ScanCodesWindowTitle"); }
QString UseScanCodesSubtext() { return QCoreApplication::translate("InputDevTexts", "If selected, the localized keyboard layout is used.", "UseScanCodesSubtext"); }
// #KbdLayout already stands in single quotes, so the layout's name goes in without quotes of its
// own.
QString SetKbdToDefaultOKText() { return QCoreApplication::translate("InputDevTexts", "All games has been set to '#KbdLayout'.", "SetKbdToDefaultOKText"); }
QString LoadkeymapperText() { return QCoreApplication::translate("InputDevTexts", "Load key mapper on start-up", "LoadkeymapperText"); }
QString LoadKeymapperSubtext() { return QCoreApplication::translate("InputDevTexts", "Use this to bind keyboard pressings to different keys at the start of DOSBox.", "LoadKeymapperSubtext"); }
QString MapperfileTitleText() { return QCoreApplication::translate("InputDevTexts", "Key mapper file path", "MapperfileTitleText"); }
QString MapperfileText() { return QCoreApplication::translate("InputDevTexts", "Path to folder containing the key mapper file:", "MapperfileText"); }
QString NameofKeymapperText() { return QCoreApplication::translate("InputDevTexts", "Name of key mapper file:", "NameofKeymapperText"); }
// As with #KbdLayout, the quotes are in the text: a title passed through core::quotedName, as
// joystickTitle does, would be quoted twice.
QString DlgMapperTitleText() { return QCoreApplication::translate("InputDevTexts", "Key mapper folder of '#GameTitle'", "DlgMapperTitleText"); }
QString DlgMapperSubtext() { return QCoreApplication::translate("InputDevTexts", "Choose a folder where you want the key mapper file to be stored. This key mapper file will be created if necessary.", "DlgMapperSubtext"); }
QString RemoveKeymapperText() { return QCoreApplication::translate("InputDevTexts", "Reset path to key mapper file", "RemoveKeymapperText"); }
#ifdef Q_OS_MACOS
// On macOS the text names the Application Support folder in words, so it has no placeholder and is
// returned as translated.
QString RemoveKeymapperSubtext() { return QCoreApplication::translate("InputDevTexts", "This will remove the custom key mapper file path and will save the file within the Application Support folder.", "RemoveKeymapperSubtext"); }
#else
// The translation comes first and core::withDataFolder works on its result, so a translated text
// has to keep #DataFolder unchanged for the folder to appear in it. The lookup name equals the
// macOS one although the English text differs.
QString RemoveKeymapperSubtext() { return core::withDataFolder(QCoreApplication::translate("InputDevTexts", "This will remove the custom key mapper file path and will save the file within the data folder, #DataFolder.", "RemoveKeymapperSubtext")); }
#endif
QString ResetKeymapperSubtext() { return QCoreApplication::translate("InputDevTexts", "Switch off the 'Load key mapper on start-up' setting.", "ResetKeymapperSubtext"); }
QString RemoveKeymapperTextaswell() { return QCoreApplication::translate("InputDevTexts", "Reset path to key mapper file as well", "RemoveKeymapperTextaswell"); }
// clang-format on

} // namespace settings
