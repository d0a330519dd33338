#pragma once

// The keyboard of the standard profile and of games added later, as the preferences window edits
// it: the mode shown for a stored one, which controls take input in a mode, the layout row and
// code page shown for the stored values, what becomes of the code page when the layout changes,
// and what OK and "Set all games to this keyboard layout" write. Nothing in here touches a window.

#include <optional>

#include <QList>
#include <QString>

#include "core/EmulatorFacts.h"
#include "preferences/PreferencesValues.h"

namespace preferences {

// The mode segment shown for the stored `mode` under the emulator version `vv`: the retired mode 3
// as "No layout" on the versions without an automatic layout and as "Auto" on the others; "Auto"
// where the version has none as "No layout"; 0-2 else; -1 (no segment) for anything else. Showing
// it stores nothing.
int shownDefaultKeyboardMode(qint64 mode, qint64 vv);

// Whether the keyboard item of the preferences window is offered: 0.65 knows no layouts.
bool keyboardPageOffered(qint64 vv);

// Which of the page's controls take input for the shown mode: the layout list with its code-page
// switch, notes and text size, and the code-page popup.
struct KeyboardControlsEnabled
{
    bool list = true;
    bool popup = true;

    bool operator==(const KeyboardControlsEnabled &) const = default;
};
// A mode that shows no segment (a stored 5, say) leaves them usable as "DOSBox internal" does:
// the user sees the layout kept with it and may choose a mode.
KeyboardControlsEnabled keyboardControlsEnabled(int shownMode, qint64 vv, bool useCodePage);

// The row of the list for `values`' layout under `vv` (-1 when the list lacks it, which keeps it);
// where two rows read the same, the one of the stored layout group.
int defaultLayoutRow(const PreferencesValues &values, qint64 vv);

// The layout group whose code pages the popup offers: the group of the row shown (`rowKey`, the
// row's text key; nullptr for none), else the stored group when it is one of the 48, else none.
std::optional<qint64> codePageGroup(const char *rowKey, qint64 storedGroup);

// What the code-page popup offers: the group's code pages the emulator loads with the layout, and
// the one selected. A stored code page not among them is shown as such and kept.
struct CodePagePopup
{
    QList<qint64> offered;
    // The code page selected; 0 for none (none stored, or the stored one not offered).
    qint64 selected = 0;
    // The stored text, when it names no offered code page.
    QString unavailable;
};
CodePagePopup codePagePopup(const PreferencesValues &values, std::optional<qint64> group,
                            const EmulatorFacts &facts);

// The user chose code page `page` in the popup: the text and its place in the group.
void chooseCodePage(PreferencesValues &values, qint64 page, std::optional<qint64> group,
                    const EmulatorFacts &facts);

// The user chose the layout of row `row` of the list under `facts.vv`: its name, its group, and a
// code page it takes. A chosen code page stays when the new layout offers it, else the new
// layout's first becomes the choice (its text and place together).
void chooseLayoutRow(PreferencesValues &values, int row, const EmulatorFacts &facts);

// OK: App.kbdStandard, and slot 0 through editSlot, each only where `values` differ from App. A
// new layout is the standard profile's layout too.
void applyKeyboardDefaults(const PreferencesValues &values);

// The mode every game gets from "Set all": the retired mode 3 becomes the one the page shows.
qint64 modeForAllGames(qint64 mode, qint64 vv);
// The slots "Set all" writes: 0 to App.NumberOfGames, removed games left out.
QList<qint64> slotsForAllGames();
// The word the message after "Set all" names the setting by: "auto", "none" or the layout's name;
// empty for a mode without a word (no message then).
QString allGamesKeyboardWord(qint64 mode, const QString &layout);

// "Set all games to this keyboard layout": asks first, naming the number of the user's games; on
// OK gives every slot of slotsForAllGames() the seven keyboard values of `values` (the slots where
// they differ marked changed at once), then says what all games now use. Returns whether it wrote.
bool setAllGamesKeyboard(const PreferencesValues &values, qint64 vv);

} // namespace preferences
