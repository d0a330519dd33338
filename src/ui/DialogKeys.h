#pragma once

// The keys every dialog and text window answers alike: Return presses a dialog's OK (or a wizard's
// next step) wherever the focus stands, Esc closes a window that only shows something, and a list
// whose rows the mouse reorders by dragging or opens by a double click answers keys for it too.

#include <functional>

#include <QList>

class QAbstractItemView;
class QListWidget;
class QModelIndex;
class QPushButton;
class QWidget;

namespace ui {

// Every push button of `dialog` except those in `keep` leaves Return to the default button. A
// focused push button takes Return for itself otherwise, so that a dialog whose first control is
// "Set values to default" would reset on Return; Space still presses the focused button. The
// buttons of a window open over `dialog` are left as they are.
void leaveReturnToDefault(QWidget *dialog, const QList<QPushButton *> &keep = {});

// Esc closes `window`, as it does a dialog: for the windows that show a text and ask nothing.
void closeOnEscape(QWidget *window);

// Alt+Up and Alt+Down move the current row of `list` one row up or down, as a drag moves it, and
// keep it current and chosen, so a user without a mouse can put the rows in any order.
void moveRowsByKeys(QListWidget *list);

// Return and the keypad's Enter on the current row of `view` do what a double click on it does,
// for a list whose double click does what no button does. An open row editor keeps its keys,
// which reach the editor, not the view. Given `opens`, only on the rows it takes: on the others
// Return goes on to the window (a dialog's OK) as before.
void openRowsOnReturn(QAbstractItemView *view, std::function<bool(const QModelIndex &)> opens = {});

// Tab in the editor of the last row of `list` (Shift+Tab in the first row's) ends the edit, keeps
// what was typed and moves the focus on from the list, as Tab from the list does; between them Tab
// goes on editing the next row as Qt's lists do. Qt opened the same row again there, so that a
// user without a mouse never got out of the list. It gives `list` its item delegate.
void leaveRowsByTabAtTheEnds(QListWidget *list);

} // namespace ui
