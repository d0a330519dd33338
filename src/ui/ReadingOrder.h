#pragma once

// Tab follows the reading order: among the controls and the blocks of controls of one container,
// one to the left in the same row and one above in the same column come first (one to the right
// in a mirrored window). What the layout
// puts in no such relation keeps the order it was made in, so that a column is read down before
// the next; a block (a row of tiles, a group) is read whole where it stands.

class QWidget;

namespace ui {

void orderTabsByReading(QWidget *window);

} // namespace ui
