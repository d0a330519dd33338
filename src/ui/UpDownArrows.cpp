#include "ui/UpDownArrows.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

UpDownArrows::UpDownArrows(const QString &objectName, QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    setObjectName(objectName);
    m_up->setObjectName(objectName + QStringLiteral("Up"));
    m_down->setObjectName(objectName + QStringLiteral("Down"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *arrow : {m_up, m_down}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
        layout->addWidget(arrow);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, &UpDownArrows::up);
    connect(m_down, &QToolButton::clicked, this, &UpDownArrows::down);
}

} // namespace ui
