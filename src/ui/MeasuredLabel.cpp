#include "ui/MeasuredLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QtMath>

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

QSize MeasuredLabel::sizeHint() const
{
    if (!m_oneLine || !wordWrap())
        return QLabel::sizeHint();
    const QMargins contents = contentsMargins();
    const int width = qCeil(QFontMetricsF(font()).horizontalAdvance(text())) + contents.left()
        + contents.right() + 2 * (frameWidth() + margin()) + qMax(0, indent());
    return {qMax(width, minimumSizeHint().width()), heightForWidth(width)};
}

void MeasuredLabel::askForOneLine()
{
    m_oneLine = true;
    updateGeometry();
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
