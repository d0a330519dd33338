#pragma once

// Column captions of the program's lists: a caption wider than its column ends in "…" and shows
// whole as the header's tool tip, at any text size or language.

#include <QStringList>

class QAbstractItemView;
class QHeaderView;
class QTreeWidget;

namespace ui {

// Makes `header` shorten a caption that does not fit its column with "…".
void elideHeaderCaptions(QHeaderView *header);

// The header over the columns of `view`, a table or a tree; none for another view.
QHeaderView *columnsHeaderOf(const QAbstractItemView *view);

// Gives `list` its column captions, tabs read as spaces, each its own tool tip,
// shortened where they do not fit.
void setHeaderCaptions(QTreeWidget *list, const QStringList &captions);

} // namespace ui
