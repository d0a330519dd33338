#pragma once

// The parts the windows of a long wait share (a folder walked, a run's files put away, an emulator
// asked its version): modal over the whole program, a heading that names what is waited for, the
// information sign beside it, what shows that the wait goes on, and a stop where there is one.

#include <functional>

class QDialog;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace ui {

// Makes `window` a window of a long wait titled `title`, and its heading, named `objectName`,
// showing `text` as written (a path may look like markup) and wrapped. Made first, the heading is
// read first.
QLabel *waitWindowHeading(QDialog *window, const QString &title, const QString &objectName,
                          const QString &text);
// Lays the heading out beside the information sign, with `progress` under it and `stop`, where
// there is one, at the foot of the window.
void layOutWaitWindow(QDialog *window, QLabel *heading, QWidget *progress, QPushButton *stop);

// Shows `window` over the active window, to be taken apart once closed: what it returns closes
// it, where it is still open.
std::function<void()> showWaitWindow(QDialog *window);

} // namespace ui
