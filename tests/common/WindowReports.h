#pragma once

// What a window system tells a window of its size, for the offscreen platform: a geometry set on
// a shown window's own handle comes back from the platform as the window system's report, as an
// X server's configure notice does. Qt takes it for the window's size, then tells the window as
// it handles its events.

#include <functional>

#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <QString>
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

// What `window` did in answer to a stale report of its size, then to the report of its own:
// empty where it asked for nothing and stands as it stood, with the least size it had.
// `meanwhile` runs while it stands at the stale size, and the window answers it too.
inline QString answerToAStaleSize(QWidget *window, const std::function<void()> &meanwhile = {})
{
    const auto describe = [](const QRect &geometry, QSize least) {
        return QStringLiteral("%1,%2 %3x%4, least %5x%6")
            .arg(geometry.x())
            .arg(geometry.y())
            .arg(geometry.width())
            .arg(geometry.height())
            .arg(least.width())
            .arg(least.height());
    };
    const QRect geometry = window->geometry();
    const QSize least = window->minimumSize();
    reportSize(window, kMadeWithSize);
    if (meanwhile) {
        meanwhile();
        QCoreApplication::processEvents();
    }
    if (window->size() != kMadeWithSize || window->minimumSize() != least)
        return QStringLiteral("at the stale size: ")
            + describe(window->geometry(), window->minimumSize());
    reportSize(window, geometry.size());
    if (window->geometry() != geometry || window->minimumSize() != least)
        return QStringLiteral("%1 after %2")
            .arg(describe(window->geometry(), window->minimumSize()), describe(geometry, least));
    return {};
}

} // namespace mvtest
