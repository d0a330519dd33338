#include "ui/MeasuredLabel.h"

#include <QEvent>

namespace ui {

MeasuredLabel::MeasuredLabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
    setTextFormat(Qt::PlainText);
}

MeasuredLabel::MeasuredLabel(const QString &text, QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

int MeasuredLabel::heightForWidth(int width) const
{
    Shape now = shapeNow();
    if (!(now == m_shape)) {
        forgetHeights();
        m_shape = std::move(now);
    }
    for (const Height &kept : m_heights) {
        if (kept.width == width)
            return kept.height;
    }
    const int height = QLabel::heightForWidth(width);
    m_heights[m_nextKept] = {width, height};
    m_nextKept = (m_nextKept + 1) % kHeightsKept;
    return height;
}

void MeasuredLabel::changeEvent(QEvent *event)
{
    // A new style may draw the label otherwise at the same font and margins.
    forgetHeights();
    QLabel::changeEvent(event);
}

MeasuredLabel::Shape MeasuredLabel::shapeNow() const
{
    const QFont font = this->font();
    return {text(),   font,     measuresOf(font), wordWrap(),     textFormat(),     alignment(),
            margin(), indent(), frameWidth(),     minimumWidth(), contentsMargins()};
}

void MeasuredLabel::forgetHeights() const
{
    m_heights.fill({});
    m_nextKept = 0;
}

} // namespace ui
