#pragma once

// A list keeps its chosen row in view when its rows change height (a new text size) or the list
// changes size: Qt keeps the scroll position in pixels, and the chosen row slides out of sight.

class QAbstractItemView;

namespace ui {

// From now on `view` scrolls its current row into view whenever its font or size changes.
void keepCurrentRowInView(QAbstractItemView *view);

} // namespace ui
