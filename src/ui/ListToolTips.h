#pragma once

// Lists whose rows may be cut by the list's width show a cut row's text in full as its tool tip.

class QListWidget;

namespace ui {

// Gives each row of `list` too long for its width its text as tool tip, and takes it from the
// others.
void updateCutRowToolTips(QListWidget *list);

// Keeps the tool tips of `list` up to date from now on: when its width or font changes. Rows
// filled or renamed later need a call of updateCutRowToolTips.
void keepCutRowToolTips(QListWidget *list);

} // namespace ui
