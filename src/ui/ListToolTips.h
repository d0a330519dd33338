#pragma once

// Lists whose rows may be longer than the list is wide: a long row wraps between its words (the
// list is as wide as its longest word) and a row cut all the same shows its text in full as its
// tool tip.

class QAbstractItemView;
class QListWidget;

namespace ui {

// Gives each row of `list` too long for its width its text as tool tip, and takes it from the
// others.
void updateCutRowToolTips(QListWidget *list);

// How a long row wraps: indented as a row of a list, or as a line of a text (a description).
enum class RowWrap { Indented, AsText };

// Wraps long rows of `list` and keeps its tool tips and width up to date from now on: when its
// width or font changes. Rows filled or renamed later need a call of updateCutRowToolTips.
void keepCutRowToolTips(QListWidget *list, RowWrap wrap = RowWrap::Indented);

// Marks `view` as a list that gives way to the lists beside it when room is short: any row of it,
// however short, may elide, and each row carries its whole text as its tool tip.
void letRowsElideWithToolTips(QAbstractItemView *view);

// Whether `view` was marked so by letRowsElideWithToolTips.
bool rowsElideWithToolTips(const QAbstractItemView *view);

} // namespace ui
