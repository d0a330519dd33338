#pragma once

// A list keeps its chosen row in view when its rows change height (a new text size) or the list
// changes size: Qt keeps the scroll position in pixels, and the chosen row slides out of sight.

class QAbstractItemView;
class QModelIndex;

namespace ui {

// From now on `view` scrolls its current row into view whenever its font or size changes.
void keepCurrentRowInView(QAbstractItemView *view);

// Scrolls `index` of `view` whole into view, as far as it fits: scrolled by the pixel, Qt leaves
// the last pixel of a row below the view.
void scrollWholeIntoView(QAbstractItemView *view, const QModelIndex &index);

} // namespace ui
