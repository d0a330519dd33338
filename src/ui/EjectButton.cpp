#include "ui/EjectButton.h"

#include <QEnterEvent>
#include <QEvent>

namespace ui {

EjectButton::EjectButton(QWidget *parent)
    : QToolButton(parent)
{
    setText(QStringLiteral("\u23CF"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
}

void EjectButton::enterEvent(QEnterEvent *event)
{
    QToolButton::enterEvent(event);
    m_hovered = isEnabled();
}

void EjectButton::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    m_hovered = false;
}

void EjectButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        m_hovered = false;
}

} // namespace ui
