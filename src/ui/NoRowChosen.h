#pragma once

// A list that cannot be changed where it stands (disabled, or lacking the value it would show)
// shows no row as chosen: no highlighted row, and no row framed as current, which Qt gives the
// first row when a list without a current row takes the keyboard focus.

class QAbstractItemView;

namespace ui {

// Takes the selection and the current row from `view`, so that no row of it looks chosen, also
// once it takes the focus. Its rows stay as they are.
void showNoRowChosen(QAbstractItemView *view);

} // namespace ui
