#pragma once

// A list that cannot be changed where it stands (disabled, or lacking the value it would show)
// shows no row as chosen: no highlighted row, and no row framed as current until the keyboard
// comes into it.

class QAbstractItemView;

namespace ui {

// Takes the selection and the current row from `view`, so that no row of it looks chosen, also
// once it takes the focus: the keyboard's coming frames its first row as current, chosen by
// nothing. Its rows stay as they are.
void showNoRowChosen(QAbstractItemView *view);

} // namespace ui
