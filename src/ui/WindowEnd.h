#pragma once

// A window that goes while it is shown hides on its way out: QDialog's destructor hides it and a
// window's closes it, after the window's own destructor has run. The control that had the focus
// then ends its editing, and a slot of the window that takes what was typed would run on a window
// whose own members are gone.

class QObject;

namespace ui {

// Takes the signals of every child of `window` from `window`'s own slots, and from those of
// `helper` (a child that acts for it, as a page's binder does, which stores what a field holds)
// where one is given. A window's destructor calls it first, where such a slot could run.
void stopChildSignals(QObject *window, const QObject *helper = nullptr);

} // namespace ui
