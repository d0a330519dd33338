#include "ui/SegmentedWidget.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace ui {

SegmentedWidget::SegmentedWidget(const QString &name, int count, QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(name);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < count; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(name + QStringLiteral("Segment") + QString::number(i));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        m_group->addButton(button, i);
        layout->addWidget(button, 1);
        m_segments << button;
    }
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentedWidget::pressed);
}

int SegmentedWidget::count() const
{
    return int(m_segments.size());
}

void SegmentedWidget::setText(int index, const QString &text)
{
    if (QPushButton *button = segment(index))
        button->setText(text);
}

void SegmentedWidget::setSegmentEnabled(int index, bool enabled)
{
    if (QPushButton *button = segment(index))
        button->setEnabled(enabled);
}

bool SegmentedWidget::isSegmentEnabledForTesting(int index) const
{
    const QPushButton *button = segment(index);
    return button && button->isEnabled();
}

QPushButton *SegmentedWidget::segment(int index) const
{
    return index >= 0 && index < m_segments.size() ? m_segments.at(index) : nullptr;
}

int SegmentedWidget::selected() const
{
    return m_group->checkedId();
}

void SegmentedWidget::select(int index)
{
    // An exclusive group keeps one button checked: it lets go only while not exclusive.
    m_group->setExclusive(false);
    for (int i = 0; i < m_segments.size(); ++i)
        m_segments.at(i)->setChecked(i == index);
    m_group->setExclusive(true);
}

} // namespace ui
