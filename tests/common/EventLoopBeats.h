#pragma once

// Whether the window's thread went on serving its events while a piece of work ran.

#include <functional>

#include <QTimer>

namespace mvtest {

// How often the window's thread's event loop came round while `work` ran: a timer of no interval
// fires at each of its passes, and at none while the thread is held by the work itself.
inline int heartbeatsDuring(const std::function<void()> &work)
{
    int beats = 0;
    QTimer beat;
    beat.setInterval(0);
    QObject::connect(&beat, &QTimer::timeout, [&beats] { ++beats; });
    beat.start();
    work();
    beat.stop();
    return beats;
}

} // namespace mvtest
