#pragma once

// The texts of the run window of a program outside the games list, and of DOSBox's keyboard
// shortcuts list with the Window menu's item that shows and hides it.

#include "menus/MenuTexts.h"
#include <QList>
#include <QString>

namespace windows {

// The run window.
QString RunGameSubtextStr();
QString RunGameParamsText();
QString RunGameParamsWindowTitle();
QString GameParamSubtext2();
QString GameParamSubtext3();
// The RAM-disk dialog: a letter that is no letter, or one the game's drives already use.
QString RamDiskLetterText();
QString RamDiskLetterUsedText();

// DOSBox's keyboard shortcuts. The names keep their letter case: they are the translation keys.
QString ShortCutWndwTitle();
QString ShortCutWLeftText();
QString ShortCutWRightText();
QString ShortCutRememberFnKeyText();
using menus::ShortCutWndwHideText;
using menus::ShortCutWndwShowText;
QString ShortCutLine1Text();
QString ShortcutLine1Descr();
QString ShortcutLine2Text();
QString ShortcutLine2Descr();
QString ShortcutLine3Text();
QString ShortcutLine3Descr();
QString ShortcutLine4Text();
QString ShortcutLine4Descr();
QString ShortcutLine5Text();
QString ShortcutLine5Descr();
QString ShortcutLine6Text();
QString ShortcutLine6Descr();
QString ShortcutLine7Text();
QString ShortcutLine7Descr();
QString ShortcutLine8Text();
QString ShortcutLine8Descr();
QString ShortcutLine9Text();
QString ShortcutLine9Descr();
QString ShortcutLine10Text();
QString ShortcutLine10Descr();
QString ShortcutLine11Text();
QString ShortcutLine11Descr();
QString ShortcutLine12Text();
QString ShortcutLine12Descr();
QString ShortcutLine13Text();
QString ShortcutLine13Descr();
QString ShortcutLine14Text();
QString ShortcutLine14Descr();
QString ShortcutLine15Text();
QString ShortcutLine15Descr();
QString ShortcutLine16Text();
QString ShortcutLine16Descr();

inline constexpr int kShortcutRows = 16;
// Row `row` (0 to 15) of the shortcuts table: the keys and what they do.
QString shortcutKeys(int row);
QString shortcutDescription(int row);

// Whose keys the shortcuts window lists: the forks have keys of their own.
enum class ShortcutKeysOf { PlainDosbox, DosboxX, Staging };
struct ShortcutRow
{
    QString keys;
    QString description;
};
// The keys `whose` starts with and what they do, as that emulator names them itself (DOSBox 0.74's
// sixteen, Staging's special keys, the keys of DOSBox-X's menus with its host key F12).
QList<ShortcutRow> shortcutRows(ShortcutKeysOf whose);
// The line over the list that says whose keys these are.
QString shortcutsOwnerText(ShortcutKeysOf whose);

} // namespace windows
