#include "ui/WrappingCheckBox.h"
#include "ui/MeasuredLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace ui {

WrappingCheckBox::WrappingCheckBox(QWidget *parent)
    : QCheckBox(parent)
    , m_caption(new ui::MeasuredLabel(this))
{
    m_caption->setObjectName(QStringLiteral("WrappingCheckBoxCaption"));
    m_caption->setWordWrap(true);
    m_caption->setTextFormat(Qt::PlainText);
    // Clicks go to the box under it.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_caption);
    placeCaption();
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The caption stands where the style draws a check box's text: right of its indicator.
void WrappingCheckBox::placeCaption()
{
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
    layout()->setContentsMargins(indicator + spacing, 0, 0, 0);
}

void WrappingCheckBox::setCaption(const QString &caption)
{
    m_caption->setText(caption);
    setAccessibleName(caption);
    updateGeometry();
}

QString WrappingCheckBox::caption() const
{
    return m_caption->text();
}

QSize WrappingCheckBox::sizeHint() const
{
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    return layout()->sizeHint().expandedTo(QSize(0, indicator));
}

// As narrow as the caption's longest word; its height at a width is heightForWidth's.
QSize WrappingCheckBox::minimumSizeHint() const
{
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    return {layout()->minimumSize().width(), qMax(indicator, m_caption->fontMetrics().height())};
}

int WrappingCheckBox::heightForWidth(int width) const
{
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    return qMax(indicator, layout()->heightForWidth(width));
}

// The whole box, its caption too, takes the click.
bool WrappingCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void WrappingCheckBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        placeCaption();
    QCheckBox::changeEvent(event);
}

} // namespace ui
