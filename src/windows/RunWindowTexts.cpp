/*
 * Supplies the translated wording for the run window, the RAM disk letter and the keyboard
 * shortcut list. Every text is looked up afresh on each call and none is kept, so a change of
 * language shows at the next call. Plain texts are one function each, and the plain shortcut rows
 * are paired by number through two tables of function pointers. The other two emulators have
 * tables of marked literals, which rowsOf translates row by row. shortcutRows picks the source for
 * one emulator, and shortcutsOwnerText picks the sentence that goes with it.
 */
#include "windows/RunWindowTexts.h"

#include <QCoreApplication>

namespace windows {

// One line per text keeps the table readable.
// clang-format off
QString RunGameSubtextStr() { return QCoreApplication::translate("GameFilesModul", "Select the game executable file (*.bat, *.com, *.exe):", "RunGameSubtextStr"); }
// Qt looks a translation up by the context, the English text and the third argument, so changing
// one of them can cut a text off from its translation and leave the English. The literals stand
// directly in the call because lupdate collects them from the source and cannot follow a variable.
QString RunGameParamsText() { return QCoreApplication::translate("GameFilesModul", "Add parameters to the game executable file:", "RunGameParamsText"); }
QString RunGameParamsWindowTitle() { return QCoreApplication::translate("GameFilesModul", "Game parameters", "RunGameParamsWindowTitle"); }
QString GameParamSubtext2() { return QCoreApplication::translate("GameFilesModul", "Please read the game documentation to learn about its start parameters.", "GameParamSubtext2"); }
QString GameParamSubtext3() { return QCoreApplication::translate("GameFilesModul", "A parameter begins either with a slash symbol ('/') or a minus sign (\"-\"), and multiple ones are separated by the space char.", "GameParamSubtext3"); }
// The context changes here and again at the shortcut texts. It is part of the lookup, so a
// function moved to another group has to take its context string along unchanged.
QString RamDiskLetterText() { return QCoreApplication::translate("Drivestexts", "Please type one letter from A to Z as the drive letter of the RAM disk.", "RamDiskLetterText"); }
// #DrvLtr is returned as it stands, since nothing here fills it in. A translation has to keep the
// marker exactly, or the drive letter has no place to go.
QString RamDiskLetterUsedText() { return QCoreApplication::translate("Drivestexts", "Drive #DrvLtr is used already by a drive of this game or by the Toolbox. Please choose another drive letter for the RAM disk.", "RamDiskLetterUsedText"); }

QString ShortCutWndwTitle() { return QCoreApplication::translate("KbdShortcutTexts", "DOSBox Keyboard Shortcuts", "ShortCutWndwTitle"); }
QString ShortCutWLeftText() { return QCoreApplication::translate("KbdShortcutTexts", "Shortcut", "ShortCutWLeftText"); }
QString ShortCutWRightText() { return QCoreApplication::translate("KbdShortcutTexts", "What it does", "ShortCutWRightText"); }
QString ShortCutRememberFnKeyText() { return QCoreApplication::translate("KbdShortcutTexts", "If 'Fn' key is present on your keyboard, try to press simultaneously.", "ShortCutRememberFnKeyText"); }
// This name and its third argument write ShortCut with a capital C, unlike the key texts after it.
// The third argument is part of the lookup, so evening out the spelling would also touch the
// translations.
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
// Ctrl-F7 and Ctrl-F8 change the frame skip here, while the Staging table gives them video
// recording and muting. The rows of one emulator therefore cannot stand in for those of another.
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
    // The table holds functions rather than strings: it is built once, and a stored QString would
    // freeze the language of the first call. Entries count from 0 while the names count from 1, so
    // row 0 is ShortCutLine1Text. kShortcutRows must equal the number of entries: too small does
    // not compile, and too large leaves null pointers that would pass the range check below.
    static const Text keys[kShortcutRows]
        = {ShortCutLine1Text,  ShortcutLine2Text,  ShortcutLine3Text,  ShortcutLine4Text,
           ShortcutLine5Text,  ShortcutLine6Text,  ShortcutLine7Text,  ShortcutLine8Text,
           ShortcutLine9Text,  ShortcutLine10Text, ShortcutLine11Text, ShortcutLine12Text,
           ShortcutLine13Text, ShortcutLine14Text, ShortcutLine15Text, ShortcutLine16Text};
    // The range is checked before the table is touched. With sixteen rows, 15 gives Alt-F12, while
    // -1 and 16 give an empty string.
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

namespace {

// One text that is marked for translation but not yet translated. QT_TRANSLATE_NOOP3 leaves a
// brace pair of text and comment, which fills the two members in this order; swapping them would
// still compile and show names such as StagingKeys1 to the user. The macro drops the context, so
// translated has to name it again.
struct Marked
{
    const char *source;
    const char *comment;
};

// Each emulator's own keys, as its start screen, its INTRO page or its menus name them.
// clang-format off
const Marked kStagingKeys[][2] = {
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Alt-Enter", "StagingKeys1"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Switch between full screen and window.", "StagingKeys1Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Alt-Pause", "StagingKeys2"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Pause emulation, and go on again.", "StagingKeys2Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Ctrl-F1", "StagingKeys3"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Start the key mapper.", "StagingKeys3Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Ctrl-F4", "StagingKeys4"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Swap the mounted disk image; look for changes on all drives.", "StagingKeys4Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Alt-F5", "StagingKeys5"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Save a screenshot of the picture as shown.", "StagingKeys5Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Ctrl-F5", "StagingKeys6"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Save a screenshot of the picture as DOS made it.", "StagingKeys6Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Ctrl-F6", "StagingKeys7"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Start/Stop recording sound output to a wave file.", "StagingKeys7Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Ctrl-F7", "StagingKeys8"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Start/Stop recording video output to a ZMBV file.", "StagingKeys8Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Ctrl-F8", "StagingKeys9"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Mute the sound, and turn it on again.", "StagingKeys9Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Ctrl-F9", "StagingKeys10"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Shut DOSBox Staging down.", "StagingKeys10Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Ctrl-F10", "StagingKeys11"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Capture/Release the mouse.", "StagingKeys11Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Ctrl-F11", "StagingKeys12"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Slow down emulation.", "StagingKeys12Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Ctrl-F12", "StagingKeys13"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Speed up emulation.", "StagingKeys13Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Alt-F12", "StagingKeys14"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Unlock speed (turbo button, fast forward).", "StagingKeys14Descr")},
};
// Each row is a key and then what it does, in the order in which rowsOf returns them. Twelve rows
// hang on F12, the last two on Ctrl. The number of rows is deduced, so one can be added without a
// count to change.
const Marked kDosboxXKeys[][2] = {
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "F12-F", "DosboxXKeys1"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Switch to full screen and back.", "DosboxXKeys1Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "F12-Pause", "DosboxXKeys2"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Pause emulation.", "DosboxXKeys2Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "F12-M", "DosboxXKeys3"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Start the mapper editor, where keys are bound.", "DosboxXKeys3Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "F12-C", "DosboxXKeys4"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Open the configuration tool.", "DosboxXKeys4Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "F12-P", "DosboxXKeys5"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Save a screenshot.", "DosboxXKeys5Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "F12-I", "DosboxXKeys6"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Start/Stop recording video to an AVI file.", "DosboxXKeys6Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "F12-W", "DosboxXKeys7"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Start/Stop recording sound to a WAV file.", "DosboxXKeys7Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "F12-S", "DosboxXKeys8"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Save the state of the emulated machine.", "DosboxXKeys8Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "F12-L", "DosboxXKeys9"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Load the saved state.", "DosboxXKeys9Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "F12-Plus", "DosboxXKeys10"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Speed up emulation (more cycles).", "DosboxXKeys10Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "F12-Minus", "DosboxXKeys11"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Slow down emulation (fewer cycles).", "DosboxXKeys11Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "F12-Escape", "DosboxXKeys12"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Hide or show the menu bar.", "DosboxXKeys12Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Ctrl-F10", "DosboxXKeys13"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Capture/Release the mouse.", "DosboxXKeys13Descr")},
    {QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Ctrl-F9", "DosboxXKeys14"), QT_TRANSLATE_NOOP3("KbdShortcutTexts", "Quit DOSBox-X.", "DosboxXKeys14Descr")},
};
// clang-format on

QString translated(const Marked &text)
{
    // The macro only marked the literals; the lookup happens here, at call time. The context must
    // be the same string as in the tables, or no translation is found and the English text comes
    // back.
    return QCoreApplication::translate("KbdShortcutTexts", text.source, text.comment);
}

// Taking the table by reference keeps its length in N, so tables of different lengths fit and the
// loop stops at the last row. A plain pointer would lose that length.
template<std::size_t N> QList<ShortcutRow> rowsOf(const Marked (&table)[N][2])
{
    QList<ShortcutRow> rows;
    for (const auto &row : table)
        rows.append({translated(row[0]), translated(row[1])});
    return rows;
}

} // namespace

QList<ShortcutRow> shortcutRows(ShortcutKeysOf whose)
{
    // There is no default label, so a compiler with that warning on can point out an enumerator
    // added later without a case. PlainDosbox leaves the switch and is built below from the
    // numbered functions.
    switch (whose) {
    case ShortcutKeysOf::DosboxX:
        return rowsOf(kDosboxXKeys);
    case ShortcutKeysOf::Staging:
        return rowsOf(kStagingKeys);
    case ShortcutKeysOf::PlainDosbox:
        break;
    }
    QList<ShortcutRow> rows;
    for (int row = 0; row < kShortcutRows; ++row)
        rows.append({shortcutKeys(row), shortcutDescription(row)});
    return rows;
}

QString shortcutsOwnerText(ShortcutKeysOf whose)
{
    switch (whose) {
    case ShortcutKeysOf::DosboxX:
        // The sentence names F12 because the table has it written into its keys: the list goes on
        // showing F12 even after the user picks another host key.
        return QCoreApplication::translate(
            "KbdShortcutTexts",
            "The keys of DOSBox-X as it starts. F12 is its host key; its Main menu chooses "
            "another (Select host key).",
            "ShortcutsOwnerDosboxX");
    case ShortcutKeysOf::Staging:
        return QCoreApplication::translate(
            "KbdShortcutTexts",
            "The keys of DOSBox Staging as it starts; its key mapper changes them.",
            "ShortcutsOwnerStaging");
    case ShortcutKeysOf::PlainDosbox:
        break;
    }
    // Stands outside the switch, so every path returns a text, even for a value that matches no
    // case.
    return QCoreApplication::translate(
        "KbdShortcutTexts", "The keys of DOSBox 0.74 as it starts; its key mapper changes them.",
        "ShortcutsOwnerDosbox");
}

} // namespace windows
