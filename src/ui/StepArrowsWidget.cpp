/*
 * Stacks two arrow buttons without a gap and turns their clicks into one signal, stepped(),
 * carrying +1 or -1. It holds no value and knows no range: whoever receives the signal applies the
 * step and its limits.
 */
#include "ui/StepArrowsWidget.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

namespace {

QToolButton *arrow(QWidget *parent, const QString &name, Qt::ArrowType type)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(type);
    button->setFocusPolicy(Qt::NoFocus);
    // A held arrow repeats its clicked() signal, so stepped() comes again and again until it is
    // let go.
    button->setAutoRepeat(true);
    return button;
}

} // namespace

StepArrowsWidget::StepArrowsWidget(const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_up(arrow(this, name + QStringLiteral("Up"), Qt::UpArrow))
    , m_down(arrow(this, name + QStringLiteral("Down"), Qt::DownArrow))
{
    setObjectName(name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { Q_EMIT stepped(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Q_EMIT stepped(-1); });
}

} // namespace ui
