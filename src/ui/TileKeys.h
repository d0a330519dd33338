#pragma once

// The keys of a row of tiles or segments, as in a row of radio buttons: the arrow keys move the
// focus to the tile beside it without choosing it, Space chooses the tile with the focus. At the
// ends of a strip that scrolls, the arrows scroll it on by one item, the focus staying on the
// end tile, which then shows that item.

class QAbstractButton;
class QToolBar;

namespace ui {

// The arrow keys of `tile` move among the tiles of its row: the buttons of its button group, or
// else the buttons of its own class beside it in its parent.
void moveAmongTilesWithArrows(QAbstractButton *tile);

// The buttons of `bar` (its actions added) take the focus by Tab, and the arrow keys move along
// them, so that every page the bar opens is opened by keyboard.
void reachToolbarByKeyboard(QToolBar *bar);

} // namespace ui
