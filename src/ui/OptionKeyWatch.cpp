/*
 * Calls the callback from a one-second timer that the page's show and hide events, seen through an
 * event filter, start and stop.
 */
#include "ui/OptionKeyWatch.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ui {

OptionKeyWatch::OptionKeyWatch(QWidget *page, std::function<void()> look, bool lookAtShow)
    : QObject(page)
    , m_timer(new QTimer(this))
    , m_look(std::move(look))
    , m_lookAtShow(lookAtShow)
{
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, [this] { m_look(); });
    // A page already visible here starts the timer only at its next show event.
    page->installEventFilter(this);
}

bool OptionKeyWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (m_lookAtShow)
            m_look();
        m_timer->start();
    } else if (event->type() == QEvent::Hide) {
        m_timer->stop();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
