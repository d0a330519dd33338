#pragma once

// The keys of a row of tiles or segments, as in a row of radio buttons: the arrow keys move the
// focus to the tile beside it without choosing it, Space chooses the tile with the focus. At the
// ends of a strip that scrolls, the arrows scroll it on by one item, the focus staying on the
// end tile, which then shows that item.

#include <QList>
#include <Qt>

class QAbstractButton;
class QToolBar;

namespace ui {

// The arrow keys of `tile` move among the tiles of its row: the buttons of its button group, or
// else the buttons of its own class beside it in its parent.
void moveAmongTilesWithArrows(QAbstractButton *tile);

// Tab goes into a row of choices at its chosen one, as into a group of radio buttons; the others
// are reached with the arrow keys. While none is chosen (or the chosen one is disabled) Tab
// goes to the first it can.
template<class Button> void giveTabToChosen(const QList<Button *> &row, int chosen)
{
    const bool roving = chosen >= 0 && chosen < int(row.size()) && row.at(chosen)->isEnabled();
    for (int i = 0; i < int(row.size()); ++i)
        row.at(i)->setFocusPolicy(!roving || i == chosen ? Qt::StrongFocus : Qt::ClickFocus);
}

// The buttons of `bar` (its actions added) take the focus by Tab, and the arrow keys move along
// them, so that every page the bar opens is opened by keyboard.
void reachToolbarByKeyboard(QToolBar *bar);

} // namespace ui
