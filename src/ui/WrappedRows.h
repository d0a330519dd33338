#pragma once

// A list of one column whose rows wrap between their words where the list is narrower than a row:
// every row reads whole, in as many lines as it needs, and the list needs no more width than its
// longest word.

class QAbstractItemView;
class QHeaderView;
class QListView;
class QTreeView;

namespace ui {

// Makes the rows of `list` wrap between their words and follow its width from now on.
void wrapRowsBetweenWords(QTreeView *list);

// Stretches the columns of `header`, which stretches them to its width, to the width it has now.
// The header itself does so only once the events waiting are served, and tells of each column
// resized before the column has its new width: a window drawn meanwhile showed its rows wrapped
// at the old width and took its sizes from them.
void stretchColumnsNow(QHeaderView *header);

// Makes the rows of `list`, which wraps them at its width, indent their further lines the same
// way, so that a wrapped row reads as one.
void indentWrappedRows(QListView *list);

// Makes the rows of `list`, which are the lines of one text (a game's description) and which it
// wraps at its width, wrap as the lines of a paragraph do: with no indent.
void wrapRowsAsText(QListView *list);

// The height `list`, whose rows wrap as above, lays its row `row` out in with only the first
// `lines` of its lines: what it shows of a row of many lines while it keeps a few rows in sight.
// -1 where `list` wraps no rows so.
int rowHeightInLines(const QAbstractItemView *list, int row, int lines);

// Whether the rows of `view` that wrap are drawn so on purpose: indented, or as a text's lines.
bool marksWrappedRowsForTesting(const QAbstractItemView *view);

// The width the longest word of the rows of `list` takes at its font: a row cannot wrap
// narrower.
int longestWordOfRows(const QTreeView *list);

} // namespace ui
