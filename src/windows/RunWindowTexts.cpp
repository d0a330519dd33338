#include "windows/RunWindowTexts.h"

#include <QCoreApplication>

namespace windows {

// One line per text keeps the table readable.
// clang-format off
QString RunGameSubtextStr() { return QCoreApplication::translate("GameFilesModul", "Select the game executable file (*.bat, *.com, *.exe):", "RunGameSubtextStr"); }
QString RunGameParamsText() { return QCoreApplication::translate("GameFilesModul", "Add parameters to the game executable file:", "RunGameParamsText"); }
QString RunGameParamsWindowTitle() { return QCoreApplication::translate("GameFilesModul", "Game parameters", "RunGameParamsWindowTitle"); }
QString GameParamSubtext2() { return QCoreApplication::translate("GameFilesModul", "Please read the game documentation to learn about its start parameters.", "GameParamSubtext2"); }
QString GameParamSubtext3() { return QCoreApplication::translate("GameFilesModul", "A parameter begins either with a slash symbol ('/') or a minus sign (\"-\"), and multiple ones are separated by the space char.", "GameParamSubtext3"); }
QString RamDiskLetterText() { return QCoreApplication::translate("Drivestexts", "Please type one letter from A to Z as the drive letter of the RAM disk.", "RamDiskLetterText"); }
QString RamDiskLetterUsedText() { return QCoreApplication::translate("Drivestexts", "Drive #DrvLtr is used already by a drive of this game or by the Toolbox. Please choose another drive letter for the RAM disk.", "RamDiskLetterUsedText"); }

QString ShortCutWndwTitle() { return QCoreApplication::translate("KbdShortcutTexts", "DOSBox Keyboard Shortcuts", "ShortCutWndwTitle"); }
QString ShortCutWLeftText() { return QCoreApplication::translate("KbdShortcutTexts", "Shortcut", "ShortCutWLeftText"); }
QString ShortCutWRightText() { return QCoreApplication::translate("KbdShortcutTexts", "What it does", "ShortCutWRightText"); }
QString ShortCutRememberFnKeyText() { return QCoreApplication::translate("KbdShortcutTexts", "If 'Fn' key is present on your keyboard, try to press simultaneously.", "ShortCutRememberFnKeyText"); }
QString ShortCutWndwShowText() { return QCoreApplication::translate("KbdShortcutTexts", "Show DOSBox keyboard shortcuts", "ShortCutWndwShowText"); }
QString ShortCutWndwHideText() { return QCoreApplication::translate("KbdShortcutTexts", "Hide DOSBox keyboard shortcuts", "ShortCutWndwHideText"); }
QString ShortCutLine1Text() { return QCoreApplication::translate("KbdShortcutTexts", "Alt-Enter", "ShortCutLine1Text"); }
QString ShortcutLine1Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Switch to full screen and back.", "ShortcutLine1Descr"); }
QString ShortcutLine2Text() { return QCoreApplication::translate("KbdShortcutTexts", "Alt-Pause", "ShortcutLine2Text"); }
QString ShortcutLine2Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Pause emulation.", "ShortcutLine2Descr"); }
QString ShortcutLine3Text() { return QCoreApplication::translate("KbdShortcutTexts", "Ctrl-F1", "ShortcutLine3Text"); }
QString ShortcutLine3Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Start the key mapper.", "ShortcutLine3Descr"); }
QString ShortcutLine4Text() { return QCoreApplication::translate("KbdShortcutTexts", "Ctrl-F4", "ShortcutLine4Text"); }
QString ShortcutLine4Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Change between mounted disk-images. Updates directory cache for all drives!", "ShortcutLine4Descr"); }
QString ShortcutLine5Text() { return QCoreApplication::translate("KbdShortcutTexts", "Ctrl-Alt-F5", "ShortcutLine5Text"); }
QString ShortcutLine5Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Start/Stop creating a movie of the screen. (avi video capturing)", "ShortcutLine5Descr"); }
QString ShortcutLine6Text() { return QCoreApplication::translate("KbdShortcutTexts", "Ctrl-F5", "ShortcutLine6Text"); }
QString ShortcutLine6Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Save a screenshot. (png)", "ShortcutLine6Descr"); }
QString ShortcutLine7Text() { return QCoreApplication::translate("KbdShortcutTexts", "Ctrl-F6", "ShortcutLine7Text"); }
QString ShortcutLine7Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Start/Stop recording sound output to a wave file.", "ShortcutLine7Descr"); }
QString ShortcutLine8Text() { return QCoreApplication::translate("KbdShortcutTexts", "Ctrl-Alt-F7", "ShortcutLine8Text"); }
QString ShortcutLine8Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Start/Stop recording of OPL commands.", "ShortcutLine8Descr"); }
QString ShortcutLine9Text() { return QCoreApplication::translate("KbdShortcutTexts", "Ctrl-Alt-F8", "ShortcutLine9Text"); }
QString ShortcutLine9Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Start/Stop the recording of raw MIDI commands.", "ShortcutLine9Descr"); }
QString ShortcutLine10Text() { return QCoreApplication::translate("KbdShortcutTexts", "Ctrl-F7", "ShortcutLine10Text"); }
QString ShortcutLine10Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Decrease number of frames to skip.", "ShortcutLine10Descr"); }
QString ShortcutLine11Text() { return QCoreApplication::translate("KbdShortcutTexts", "Ctrl-F8", "ShortcutLine11Text"); }
QString ShortcutLine11Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Increase number of frames to skip.", "ShortcutLine11Descr"); }
QString ShortcutLine12Text() { return QCoreApplication::translate("KbdShortcutTexts", "Ctrl-F9", "ShortcutLine12Text"); }
QString ShortcutLine12Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Kill DOSBox.", "ShortcutLine12Descr"); }
QString ShortcutLine13Text() { return QCoreApplication::translate("KbdShortcutTexts", "Ctrl-F10", "ShortcutLine13Text"); }
QString ShortcutLine13Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Capture/Release the mouse.", "ShortcutLine13Descr"); }
QString ShortcutLine14Text() { return QCoreApplication::translate("KbdShortcutTexts", "Ctrl-F11", "ShortcutLine14Text"); }
QString ShortcutLine14Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Slow down emulation (Decrease DOSBox Cycles).", "ShortcutLine14Descr"); }
QString ShortcutLine15Text() { return QCoreApplication::translate("KbdShortcutTexts", "Ctrl-F12", "ShortcutLine15Text"); }
QString ShortcutLine15Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Speed up emulation (Increase DOSBox Cycles).", "ShortcutLine15Descr"); }
QString ShortcutLine16Text() { return QCoreApplication::translate("KbdShortcutTexts", "Alt-F12", "ShortcutLine16Text"); }
QString ShortcutLine16Descr() { return QCoreApplication::translate("KbdShortcutTexts", "Unlock speed (turbo button).", "ShortcutLine16Descr"); }
// clang-format on

QString shortcutKeys(int row)
{
    using Text = QString (*)();
    static const Text keys[kShortcutRows]
        = {ShortCutLine1Text,  ShortcutLine2Text,  ShortcutLine3Text,  ShortcutLine4Text,
           ShortcutLine5Text,  ShortcutLine6Text,  ShortcutLine7Text,  ShortcutLine8Text,
           ShortcutLine9Text,  ShortcutLine10Text, ShortcutLine11Text, ShortcutLine12Text,
           ShortcutLine13Text, ShortcutLine14Text, ShortcutLine15Text, ShortcutLine16Text};
    return row >= 0 && row < kShortcutRows ? keys[row]() : QString();
}

QString shortcutDescription(int row)
{
    using Text = QString (*)();
    static const Text descriptions[kShortcutRows]
        = {ShortcutLine1Descr,  ShortcutLine2Descr,  ShortcutLine3Descr,  ShortcutLine4Descr,
           ShortcutLine5Descr,  ShortcutLine6Descr,  ShortcutLine7Descr,  ShortcutLine8Descr,
           ShortcutLine9Descr,  ShortcutLine10Descr, ShortcutLine11Descr, ShortcutLine12Descr,
           ShortcutLine13Descr, ShortcutLine14Descr, ShortcutLine15Descr, ShortcutLine16Descr};
    return row >= 0 && row < kShortcutRows ? descriptions[row]() : QString();
}

} // namespace windows
