#pragma once

// The keys every dialog and text window answers alike: Return presses a dialog's OK (or a wizard's
// next step) wherever the focus stands, and Esc closes a window that only shows something.

#include <QList>

class QPushButton;
class QWidget;

namespace ui {

// Every push button of `dialog` except those in `keep` leaves Return to the default button. A
// focused push button takes Return for itself otherwise, so that a dialog whose first control is
// "Set values to default" would reset on Return; Space still presses the focused button.
void leaveReturnToDefault(QWidget *dialog, const QList<QPushButton *> &keep = {});

// Esc closes `window`, as it does a dialog: for the windows that show a text and ask nothing.
void closeOnEscape(QWidget *window);

} // namespace ui
