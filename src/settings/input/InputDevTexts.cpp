#include "settings/input/InputDevTexts.h"

#include <QCoreApplication>

#include "core/AppSupportFolders.h"

namespace settings {

namespace {
QString joystick(const char *source, const char *key)
{
    return QCoreApplication::translate("Joysticktypen", source, key);
}
QString input(const char *source, const char *key)
{
    return QCoreApplication::translate("InputDevTexts", source, key);
}
} // namespace

// clang-format off
QString JoystickLine0() { return joystick("None", "JoystickLine0"); }
QString JoystickLine1() { return joystick("Auto", "JoystickLine1"); }
QString JoystickLine2() { return joystick("2 axes", "JoystickLine2"); }
QString Joystickline3() { return joystick("4 axes", "Joystickline3"); }
QString Joystickline4() { return joystick("Thrustmaster", "Joystickline4"); }
QString Joystickline5() { return joystick("CH Flightstick", "Joystickline5"); }
QString JstTabPnlBtnText() { return joystick("Buttons", "JstTabPnlBtnText"); }
QString JstTabPnlLeverText() { return joystick("Lever", "JstTabPnlLeverText"); }
QString JstTabPnlDeadzoneText() { return joystick("Deadzone", "JstTabPnlDeadzoneText"); }
QString JoystickTitleText() { return joystick("Select a Joystick type to use for #GameTitle:", "JoystickTitleText"); }
QString Joystick4AxeLabeltext() { return joystick("For the 4-axis type, select the joystick to use:", "Joystick4AxeLabeltext"); }
QString Joystick4AxeSubtext1() { return joystick("First joystick", "Joystick4AxeSubtext1"); }
QString Joystick4AxeSubtext2() { return joystick("Second joystick", "Joystick4AxeSubtext2"); }
QString Joystick4AxeDescr1Text() { return joystick("Supports one joystick, first joystick used", "Joystick4AxeDescr1Text"); }
QString Joystick4AxeDescr2Text() { return joystick("Supports one joystick, second joystick used", "Joystick4AxeDescr2Text"); }
QString JoystickAutofireSubtext() { return joystick("Continuously fires as long as you keep the button pressed.", "JoystickAutofireSubtext"); }
QString JoystickButtonwrapSubtext() { return joystick("If this function is activated, on a joystick with more than 4 button the higher physical buttons are mapped to lower logical numbers. For example, physical button 5 is mapped to logical button 1, physical button to logical button 2 etc\u2026", "JoystickButtonwrapSubtext"); }
QString JoystickSwap34Subtext() { return joystick("Swap the 3rd and the 4th axis. Can be useful for certain joysticks.", "JoystickSwap34Subtext"); }
QString JoystickTimedSubtext() { return joystick("Enable timed intervals for axis. Experiment with this option, if your joystick drifts (away).", "JoystickTimedSubtext"); }
QString JoystickDeadzoneTitleText() { return joystick("Set the Deadzone value:", "JoystickDeadzoneTitleText"); }
QString JoystickDeadzoneDescrText() { return joystick("Set the percentage of motion to ignore. A value of 100 turns the stick into a digital one.", "JoystickDeadzoneDescrText"); }
QString JoystickDeadzoneSliderText() { return joystick("Deadzone value:", "JoystickDeadzoneSliderText"); }

QString JoystickContText() { return input("Continuous fire while button keeps pressed", "JoystickContText"); }
QString JoyButtonwrapText() { return input("Button wrapping at the number of emulated buttons", "JoyButtonwrapText"); }
QString JoystickSwap34Text() { return input("Swap third with fourth axis", "JoystickSwap34Text"); }
QString Joytimedtext() { return input("Timed intervals for axis", "Joytimedtext"); }
QString JoystickCircularText() { return input("Translate circular input to square output", "JoystickCircularText"); }
QString Lockmousetext() { return input("Lock mouse when clicked in DOSBox window", "Lockmousetext"); }
QString MouseSensVText() { return input("Vertical mouse sensitivity:", "MouseSensVText"); }
QString MouseSensHText() { return input("Horizontal mouse sensitivity:", "MouseSensHText"); }
QString MouseSensitivityText() { return input("Choose Mouse Sensitivity:", "MouseSensitivityText"); }
QString MouseSensTitleText() { return input("Choose the sensitivity of the mouse", "MouseSensTitleText"); }
QString MouseDeviceText() { return input("Mouse", "MouseDeviceText"); }
QString KeybOtherMenuText() { return input("Other keyboard options\u2026", "KeybOtherMenuText"); }
QString NoKbdlayoutShortText() { return input("No layout", "NoKbdlayoutShortText"); }
QString KbdDbInternalShortText() { return input("DOSBox internal", "KbdDbInternalShortText"); }
QString UseCodepText() { return input("Use code page:", "UseCodepText"); }
QString UseScanCodesText() { return input("Enable symbol keys (\"Use Scancodes\")", "UseScanCodesText"); }
QString UseScanCodesSubtext() { return input("If selected, the localized keyboard layout is used.", "UseScanCodesSubtext"); }
QString SetKbdToDefaultOKText() { return input("All games has been set to '#KbdLayout'.", "SetKbdToDefaultOKText"); }
QString LoadkeymapperText() { return input("Load key mapper on start-up", "LoadkeymapperText"); }
QString LoadKeymapperSubtext() { return input("Use this to bind keyboard pressings to different keys at the start of DOSBox.", "LoadKeymapperSubtext"); }
QString MapperfileTitleText() { return input("Key mapper file path", "MapperfileTitleText"); }
QString MapperfileText() { return input("Path to folder containing the key mapper file:", "MapperfileText"); }
QString NameofKeymapperText() { return input("Name of key mapper file:", "NameofKeymapperText"); }
QString DlgMapperTitleText() { return input("Path to key mapper file of '#GameTitle':", "DlgMapperTitleText"); }
QString DlgMapperSubtext() { return input("Choose a folder where you want the key mapper file to be stored. This key mapper file will be created if necessary.", "DlgMapperSubtext"); }
QString RemoveKeymapperText() { return input("Reset path to key mapper file", "RemoveKeymapperText"); }
#ifdef Q_OS_MACOS
QString RemoveKeymapperSubtext() { return input("This will remove the custom key mapper file path and will save the file within the Application Support folder.", "RemoveKeymapperSubtext"); }
#else
QString RemoveKeymapperSubtext() { return core::withDataFolder(input("This will remove the custom key mapper file path and will save the file within the data folder, #DataFolder.", "RemoveKeymapperSubtext")); }
#endif
QString ResetKeymapperSubtext() { return input("Switch off the 'Load key mapper on start-up' setting.", "ResetKeymapperSubtext"); }
QString RemoveKeymapperTextaswell() { return input("Reset path to key mapper file as well", "RemoveKeymapperTextaswell"); }
// clang-format on

} // namespace settings
