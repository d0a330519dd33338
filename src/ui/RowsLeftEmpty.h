#pragma once

// A row of a list the user edits that the edit leaves empty goes as the edit ends: one added and
// left before anything was typed in it (Esc, Return, a click elsewhere), or one whose text was
// all taken out. Such a row holds no line, is not stored, and showed on as a gap in the rows,
// counted against the rows the list may hold. A row of blanks is a line and stays.

class QListWidget;

namespace ui {

// The rows of `list` that an edit leaves empty go when the edit ends. Where the edit ended
// because a press of the mouse took the focus away (a click on another row, on the remove
// button), the row goes once the click is done, so that the click acts on the rows it was
// aimed at. The row that then becomes current is the one a screen reader hears of.
void dropRowsLeftEmpty(QListWidget *list);

} // namespace ui
