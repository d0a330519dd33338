#pragma once

// Lists whose rows may be cut by the list's width show a cut row's text in full as its tool tip.

class QListWidget;

namespace ui {

// Gives each row of `list` too long for its width its text as tool tip, and takes it from the
// others. Call it again when the list's width, font or rows change.
void updateCutRowToolTips(QListWidget *list);

} // namespace ui
