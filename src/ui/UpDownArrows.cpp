#include "ui/UpDownArrows.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "ui/KeyboardTexts.h"

namespace ui {

namespace {
QToolButton *arrow(const QString &name, Qt::ArrowType type, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(type);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoRaise(true);
    button->setAutoRepeat(true);
    // Two arrows stand in the height of one line, as the arrows of a number box do.
    const int side = button->fontMetrics().height() / 2 + 1;
    button->setIconSize(QSize(side, side / 2 + 1));
    button->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; margin: 0px; }"));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return button;
}
} // namespace

UpDownArrows::UpDownArrows(const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_up(arrow(name + QStringLiteral("Up"), Qt::UpArrow, this))
    , m_down(arrow(name + QStringLiteral("Down"), Qt::DownArrow, this))
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    m_up->setAccessibleName(StepUpText());
    m_down->setAccessibleName(StepDownText());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] {
        emit up();
        emit stepped(1);
    });
    connect(m_down, &QToolButton::clicked, this, [this] {
        emit down();
        emit stepped(-1);
    });
}

} // namespace ui
