#include "ui/SegmentedWidget.h"
#include "ui/TextWidths.h"
#include "ui/TileKeys.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

SegmentButton::SegmentButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setCheckable(true);
    moveAmongTilesWithArrows(this);
}

QSize SegmentButton::sizeHint() const
{
    // A segment is as wide as its caption: the style's least width of a push button (80 px)
    // would make a row of six short captions wider than the page.
    const QSize hint = QPushButton::sizeHint();
    const int caption = textWidth(font(), text()) + 2 * fontMetrics().averageCharWidth()
        + 2 * style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    return {qMin(hint.width(), caption), hint.height()};
}

void SegmentButton::paintEvent(QPaintEvent *event)
{
    // The style's pressed look is a shade or two of grey from the others and vanishes in a dark
    // palette: the chosen segment takes the highlight, as a chosen tile does.
    if (!isChecked()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~(QStyle::State_On | QStyle::State_Sunken);
    option.state |= QStyle::State_Raised;
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor fill = palette().color(group, QPalette::Highlight);
    const QColor text = palette().color(group, QPalette::HighlightedText);
    option.palette.setColor(QPalette::Button, fill);
    option.palette.setColor(QPalette::ButtonText, text);
    option.palette.setColor(QPalette::Window, fill);
    option.palette.setColor(QPalette::WindowText, text);
    painter.drawControl(QStyle::CE_PushButton, option);
}

SegmentedWidget::SegmentedWidget(const QString &name, int count, QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(name);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < count; ++i) {
        auto *button = new SegmentButton(this);
        button->setObjectName(name + QStringLiteral("Segment") + QString::number(i));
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
    giveTabToChosen(m_segments, selected());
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
    giveTabToChosen(m_segments, index);
}

} // namespace ui
