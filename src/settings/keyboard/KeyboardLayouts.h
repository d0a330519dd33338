#pragma once

// The keyboard layouts an emulator version offers, the row of a game's stored layout in them, the
// layout groups and the DOS code pages offered for each group. The names are those of
// KeyboardLayoutCodes, in the running language, in the table's order; keyboardLayoutShownOrder
// gives the order a list shows them in.

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"

namespace settings {

// One row of a layout list: the text key of its name ("KeybUSstdName") and the old DOS code that
// also selects it (nullptr for none).
struct KeyboardLayoutRow
{
    const char *key;
    const char *oldCode;
};

// The rows offered under the emulator version `vv`: 17 for 70 and 71, 48 for 72, all 70 else.
QList<KeyboardLayoutRow> keyboardLayoutRows(qint64 vv);
// The number of layouts a version text ("74", "74-2", "72") counts as offering when another
// emulator is chosen: 16 for 70 and 71, 47 for 72, 69 for 73 and 74, 0 for any other (the count is
// the list's last row). Only the leading digits count.
int keyboardLayoutCount(const QString &version);
// Whether choosing an emulator of version `chosen` in place of the one of version `before` calls
// for the warning that the current layout may be missing: the new count is smaller and not 0.
bool offersFewerKeyboardLayouts(const QString &chosen, const QString &before);
// Their names, in the same order.
QStringList keyboardLayoutNames(qint64 vv);
// What the rows of a layout list read: the names, where two rows read the same (the two English
// "Croatia" rows) each followed by its layout code, "Croatia (hr)" and "Croatia (yu)".
QStringList keyboardLayoutListTexts(qint64 vv);
// The rows of `texts` (the texts of a layout list) in the order the list shows them: as the
// language the texts are in sorts them, a name the same as another's in table order. The rows
// keep what they stand for; only the order shown is the language's.
QList<int> keyboardLayoutShownOrder(const QStringList &texts);
// The row of the stored layout `stored` in that list: the first row whose name (shown or stored,
// see namesKeyboardLayout) or old code it is (any letter case); -1 when no row is (an empty text, a
// layout of a longer list, anything else). The stored text is never replaced: a game keeps it until
// the user chooses a row.
int keyboardLayoutRowOf(const QString &stored, qint64 vv);
// The same, but where several rows read as `stored` (the two English "Croatia" rows), the row of
// layout group `group` wins; the first of them when none is of that group.
int keyboardLayoutRowOf(const QString &stored, qint64 vv, qint64 group);

// The layout group (0-47) of the layout named `name` (any letter case); none for a text that
// names no layout. "Croatia" in English is group 9, the first of the two rows that read so.
std::optional<qint64> keyboardLayoutGroup(const QString &name);
// The layout group of the row whose text key is `key`: each row keeps its own, also where two
// rows read the same ("Croatia" is 9 or 16). None for a key of no layout.
std::optional<qint64> keyboardLayoutGroupOfKey(const char *key);

// Whether the version offers the mode "Auto": not 65, 70, 71 and 72, which take no automatic
// layout; their configuration files get "none" for it.
bool keyboardAutoOffered(qint64 vv);
// The mode shown for the stored `mode` under `vv`: Auto where the version has none shows as
// "No layout" (what the configuration file gets); anything else as stored.
qint64 shownKeyboardMode(qint64 mode, qint64 vv);

// The DOS code pages of layout group `group` (none outside 0-47), in their order, a code page
// standing twice offered twice. Versions above 72 append the code pages newer emulators carry.
QList<qint64> codePagesOfGroup(qint64 group, qint64 version);

// What the code-page sheet offers for a game: the code pages of its group that the emulator loads
// with the game's layout, and what becomes of the stored choice.
struct CodePageOffer
{
    // The choices, in the group's order, each once.
    QList<qint64> offered;
    // The stored code page, when it is one of them; else 0.
    qint64 selected = 0;
    // A stored code page the emulator cannot load here (or that the group lacks): shown as
    // unavailable and kept until the user chooses another.
    bool storedUnavailable = false;
};
// `group` is the game's group, `layoutCode` its layout's DOS code, `stored` its stored code page
// text ("850"; empty for none).
CodePageOffer codePageOffer(qint64 group, const QString &layoutCode, const QString &stored,
                            const EmulatorFacts &facts);
// The index the lists keep with a chosen code page: its first place in the group's code pages;
// `fallback` for a code page the group lacks.
qint64 codePageRowIndex(qint64 group, qint64 version, qint64 codePage, qint64 fallback);

// The group the code-page sheet works with: the layout's own, else the stored one when it is
// 0-47; none otherwise.
std::optional<qint64> groupForCodePages(const QString &layout, qint64 storedGroup);

// The "keyb" command that loads the layout `layoutCode` of a game (its layout `layout`, its stored
// group `storedGroup`) as chosen on the emulator: with `codePage` where the emulator loads the
// pair; else, where its "keyb" takes the layout only with a code page, with the first of the
// group's that loads. With `layoutSettingWritten` (the [dos] setting names the layout as well) a
// plain "keyb <code>" is given only where that setting alone leaves another layout, and nothing
// where it loads the layout itself. Empty for a layout the emulator has no file for.
QString keybCommandForLayout(const QString &layout, qint64 storedGroup, const QString &layoutCode,
                             const QString &codePage, bool layoutSettingWritten,
                             const EmulatorFacts &facts);

// The code the configuration gets for the game's layout `layout` of layout group `group` (the
// game's KbdLayoutNmbr) under `vv`: where two rows read the same ("Croatia"), the code of the row
// the group tells (keyboardLayoutRowOf); "us" for a layout the version's list does not offer (it
// is kept in the game, only not written).
QString keyboardLayoutCodeInList(const QString &layout, qint64 vv, qint64 group);
// keyboardLayoutCodeInList for every row of the list of `vv`, its name and its group, in the
// list's order.
QStringList keyboardLayoutCodesInList(qint64 vv);

// The layout name a run loads for a game whose layout is `layout` (its own, or the standard
// profile's where it has none): where that is empty too, the configuration gets the US layout,
// "USA (Standard)" in the list.
QString layoutOfRun(const QString &layout);

} // namespace settings
