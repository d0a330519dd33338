/*
 * Turns a quit that follows a save request into one callback, consuming no event.
 */
#include "startup/SessionEnd.h"

#include <utility>

#include <QCoreApplication>
#include <QEvent>

namespace startup {

SessionEnd::SessionEnd(QObject *parent, std::function<void()> ends)
    : QObject(parent)
    , m_ends(std::move(ends))
{
}

bool SessionEnd::eventFilter(QObject *watched, QEvent *event)
{
    // m_asked stays set once raised, so m_ends must bear running again on a later quit.
    if (m_asked && watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
        m_ends();
    return QObject::eventFilter(watched, event);
}

} // namespace startup
