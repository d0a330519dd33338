#include "windows/RunWindowTexts.h"

#include <QCoreApplication>

namespace windows {

namespace {

QString translate(const char *context, const char *englishDefault, const char *name)
{
    return QCoreApplication::translate(context, englishDefault, name);
}

QString kbd(const char *englishDefault, const char *name)
{
    return translate("KbdShortcutTexts", englishDefault, name);
}

} // namespace

// One line per text keeps the table readable.
// clang-format off
QString RunGameSubtextStr() { return translate("GameFilesModul", "Select the game executable file (*.bat, *.com, *.exe):", "RunGameSubtextStr"); }
QString RunGameParamsText() { return translate("GameFilesModul", "Add parameters to the game executable file:", "RunGameParamsText"); }
QString GameParamSubtext2() { return translate("GameFilesModul", "Please read the game documentation to learn about its start parameters.", "GameParamSubtext2"); }
QString GameParamSubtext3() { return translate("GameFilesModul", "A parameter begins either with a slash symbol ('/') or a minus sign (\"-\"), and multiple ones are separated by the space char.", "GameParamSubtext3"); }
QString RamDiskLetterText() { return translate("Drivestexts", "Please type one letter from A to Z as the drive letter of the RAM disk.", "RamDiskLetterText"); }
QString RamDiskLetterUsedText() { return translate("Drivestexts", "Drive #DrvLtr is used already by a drive of this game or by the Toolbox. Please choose another drive letter for the RAM disk.", "RamDiskLetterUsedText"); }

QString ShortCutWndwTitle() { return kbd("DOSBox Keyboard Shortcuts", "ShortCutWndwTitle"); }
QString ShortCutWLeftText() { return kbd("Shortcut", "ShortCutWLeftText"); }
QString ShortCutWRightText() { return kbd("What it does", "ShortCutWRightText"); }
QString ShortCutRememberFnKeyText() { return kbd("If 'Fn' key is present on your keyboard, try to press simultaneously.", "ShortCutRememberFnKeyText"); }
QString ShortCutWndwShowText() { return kbd("Show DOSBox keyboard shortcuts", "ShortCutWndwShowText"); }
QString ShortCutWndwHideText() { return kbd("Hide DOSBox keyboard shortcuts", "ShortCutWndwHideText"); }
QString ShortCutLine1Text() { return kbd("Alt-Enter", "ShortCutLine1Text"); }
QString ShortcutLine1Descr() { return kbd("Switch to full screen and back.", "ShortcutLine1Descr"); }
QString ShortcutLine2Text() { return kbd("Alt-Pause", "ShortcutLine2Text"); }
QString ShortcutLine2Descr() { return kbd("Pause emulation.", "ShortcutLine2Descr"); }
QString ShortcutLine3Text() { return kbd("Ctrl-F1", "ShortcutLine3Text"); }
QString ShortcutLine3Descr() { return kbd("Start the key mapper.", "ShortcutLine3Descr"); }
QString ShortcutLine4Text() { return kbd("Ctrl-F4", "ShortcutLine4Text"); }
QString ShortcutLine4Descr() { return kbd("Change between mounted disk-images. Updates directory cache for all drives!", "ShortcutLine4Descr"); }
QString ShortcutLine5Text() { return kbd("Ctrl-Alt-F5", "ShortcutLine5Text"); }
QString ShortcutLine5Descr() { return kbd("Start/Stop creating a movie of the screen. (avi video capturing)", "ShortcutLine5Descr"); }
QString ShortcutLine6Text() { return kbd("Ctrl-F5", "ShortcutLine6Text"); }
QString ShortcutLine6Descr() { return kbd("Save a screenshot. (png)", "ShortcutLine6Descr"); }
QString ShortcutLine7Text() { return kbd("Ctrl-F6", "ShortcutLine7Text"); }
QString ShortcutLine7Descr() { return kbd("Start/Stop recording sound output to a wave file.", "ShortcutLine7Descr"); }
QString ShortcutLine8Text() { return kbd("Ctrl-Alt-F7", "ShortcutLine8Text"); }
QString ShortcutLine8Descr() { return kbd("Start/Stop recording of OPL commands.", "ShortcutLine8Descr"); }
QString ShortcutLine9Text() { return kbd("Ctrl-Alt-F8", "ShortcutLine9Text"); }
QString ShortcutLine9Descr() { return kbd("Start/Stop the recording of raw MIDI commands.", "ShortcutLine9Descr"); }
QString ShortcutLine10Text() { return kbd("Ctrl-F7", "ShortcutLine10Text"); }
QString ShortcutLine10Descr() { return kbd("Decrease number of frames to skip.", "ShortcutLine10Descr"); }
QString ShortcutLine11Text() { return kbd("Ctrl-F8", "ShortcutLine11Text"); }
QString ShortcutLine11Descr() { return kbd("Increase number of frames to skip.", "ShortcutLine11Descr"); }
QString ShortcutLine12Text() { return kbd("Ctrl-F9", "ShortcutLine12Text"); }
QString ShortcutLine12Descr() { return kbd("Kill DOSBox.", "ShortcutLine12Descr"); }
QString ShortcutLine13Text() { return kbd("Ctrl-F10", "ShortcutLine13Text"); }
QString ShortcutLine13Descr() { return kbd("Capture/Release the mouse.", "ShortcutLine13Descr"); }
QString ShortcutLine14Text() { return kbd("Ctrl-F11", "ShortcutLine14Text"); }
QString ShortcutLine14Descr() { return kbd("Slow down emulation (Decrease DOSBox Cycles).", "ShortcutLine14Descr"); }
QString ShortcutLine15Text() { return kbd("Ctrl-F12", "ShortcutLine15Text"); }
QString ShortcutLine15Descr() { return kbd("Speed up emulation (Increase DOSBox Cycles).", "ShortcutLine15Descr"); }
QString ShortcutLine16Text() { return kbd("Alt-F12", "ShortcutLine16Text"); }
QString ShortcutLine16Descr() { return kbd("Unlock speed (turbo button).", "ShortcutLine16Descr"); }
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
