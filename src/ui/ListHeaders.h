#pragma once

// Column captions of the program's lists: a caption wider than its column ends in "…" and shows
// whole as the header's tool tip, at any text size or language.

#include <QStringList>

class QHeaderView;
class QTreeWidget;

namespace ui {

// Makes `header` shorten a caption that does not fit its column with "…".
void elideHeaderCaptions(QHeaderView *header);

// Gives `list` its column captions, tabs read as spaces, each its own tool tip,
// shortened where they do not fit.
void setHeaderCaptions(QTreeWidget *list, const QStringList &captions);

} // namespace ui
