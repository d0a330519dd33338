/*
 * Calls the given function on events that end a user's action, before the watched object handles
 * them, and lets the event go on.
 */
#include "ui/UserActionWatch.h"

#include <utility>

#include <QEvent>
#include <QWidget>

namespace ui {

UserActionWatch::UserActionWatch(QObject *parent, std::function<void()> noted)
    : QObject(parent)
    , m_noted(std::move(noted))
{
}

bool UserActionWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Close:
        m_noted();
        break;
    case QEvent::Resize:
        // Layouts resize child widgets too; only a window's own resize counts.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            m_noted();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
