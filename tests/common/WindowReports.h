#pragma once

// What a window system tells a window of its size, for the offscreen platform: a geometry set on
// a shown window's own handle comes back from the platform as the window system's report, as an
// X server's configure notice does. Qt takes it for the window's size, then tells the window as
// it handles its events.

#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <QWindow>

namespace mvtest {

// The size an X window manager slow to carry out a dialog's requests may still report: the one
// the dialog was made with.
inline constexpr QSize kMadeWithSize {100, 30};

// Reports `window` at `size` where it stands, as the window system would, and has the window
// answer it.
inline void reportSize(QWidget *window, QSize size)
{
    if (QWindow *handle = window->windowHandle()) {
        handle->setGeometry(QRect(window->geometry().topLeft(), size));
        QCoreApplication::processEvents();
    }
}

} // namespace mvtest
