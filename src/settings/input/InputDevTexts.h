#pragma once

// The texts of the input devices: the joystick area of the input-devices page ("Joysticktypen")
// and the mouse texts of the page and its sensitivity sheet, with the keyboard, key-mapper and
// preferences texts that share the module ("InputDevTexts"). Each asks the translations under its
// own name in its module's context and falls back to its English default.

#include <QString>

namespace settings {

// Joysticktypen
QString JoystickLine0();
QString JoystickLine1();
QString JoystickLine2();
QString Joystickline3();
QString Joystickline4();
QString Joystickline5();
QString JstTabPnlBtnText();
QString JstTabPnlLeverText();
QString JstTabPnlDeadzoneText();
QString JoystickTitleText();
QString Joystick4AxeLabeltext();
QString Joystick4AxeSubtext1();
QString Joystick4AxeSubtext2();
QString Joystick4AxeDescr1Text();
QString Joystick4AxeDescr2Text();
QString JoystickAutofireSubtext();
QString JoystickButtonwrapSubtext();
QString JoystickSwap34Subtext();
QString JoystickTimedSubtext();
QString JoystickDeadzoneTitleText();
QString JoystickDeadzoneDescrText();
QString JoystickDeadzoneSliderText();
QString JoystickDeadzoneNotReadText();
QString JoystickCircularNotReadText();

// InputDevTexts
QString JoystickContText();
QString JoyButtonwrapText();
QString JoystickSwap34Text();
QString Joytimedtext();
QString JoystickCircularText();
QString Lockmousetext();
QString MouseSensVText();
QString MouseSensHText();
QString MouseSensitivityText();
QString MouseSensTitleText();
QString MouseDeviceText();
QString KeybOtherMenuText();
QString NoKbdlayoutShortText();
QString KbdDbInternalShortText();
QString UseCodepText();
QString CodePageWindowTitle();
QString UseScanCodesText();
QString ScanCodesWindowTitle();
QString UseScanCodesSubtext();
QString SetKbdToDefaultOKText();
QString LoadkeymapperText();
QString LoadKeymapperSubtext();
QString MapperfileTitleText();
QString MapperfileText();
QString NameofKeymapperText();
QString DlgMapperTitleText();
QString DlgMapperSubtext();
QString RemoveKeymapperText();
QString RemoveKeymapperSubtext();
QString ResetKeymapperSubtext();
QString RemoveKeymapperTextaswell();

} // namespace settings
