#include "ui/MeasuredLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMovie>
#include <QPicture>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace ui {

namespace {

// The height of the box QFontMetrics::boundingRect is given by a label, and the width of a line
// that does not wrap.
constexpr int kBoxHeight = 2000;
constexpr qreal kUnwrappedLineWidth = 0x01000000;

// The text as QPainter lays a label's plain text out: line breaks as lines, returns as blanks,
// and tabs as blanks where they are not expanded.
QString laidOutText(QString text, bool expandTabs)
{
    for (QChar &c : text) {
        if (c == u'\r' || (c == u'\t' && !expandTabs))
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    return text;
}

} // namespace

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
    followShape();
    for (const Height &kept : m_heights) {
        if (kept.width == width)
            return kept.height;
    }
    const int height
        = m_shape.laidOutHere ? sizeForWidth(width).height() : QLabel::heightForWidth(width);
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
    return {text(),        font,           measuresOf(font),  wordWrap(),     textFormat(),
            alignment(),   margin(),       indent(),          frameWidth(),   minimumWidth(),
            minimumSize(), maximumWidth(), contentsMargins(), laysOutItself()};
}

void MeasuredLabel::followShape() const
{
    Shape now = shapeNow();
    if (now == m_shape)
        return;
    // The lines break elsewhere only where the text or its font changed.
    if (now.text != m_shape.text || !(now.font == m_shape.font) || now.measures != m_shape.measures
        || now.laidOutHere != m_shape.laidOutHere) {
        m_lines.clear();
        m_layout.reset();
    }
    forgetHeights();
    m_shape = std::move(now);
}

void MeasuredLabel::forgetHeights() const
{
    m_heights.fill({});
    m_nextKept = 0;
}

bool MeasuredLabel::laysOutItself() const
{
    const QString shown = text();
    return textFormat() == Qt::PlainText && !shown.isEmpty() && pixmap().isNull()
        && picture().isNull() && !movie()
        && !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard))
        && focusPolicy() == Qt::NoFocus && !(buddy() && shown.contains(u'&'))
        && !(alignment() & Qt::AlignJustify) && !shown.contains(QChar(0x9c));
}

QSize MeasuredLabel::sizeForWidth(int width) const
{
    // QLabel's own sums, for a label of plain text.
    if (minimumWidth() > 0)
        width = qMax(width, minimumWidth());
    const QMargins contents = contentsMargins();
    const QSize contentsMargin(contents.left() + contents.right(),
                               contents.top() + contents.bottom());
    int hextra = 2 * margin();
    int vextra = hextra;
    const QFontMetrics metrics = fontMetrics();
    const Qt::LayoutDirection direction
        = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // A QLabel always expands its tabs.
    const int align = QStyle::visualAlignment(direction,
                                              QFlag(alignment().toInt() | int(Qt::TextExpandTabs)
                                                    | (wordWrap() ? int(Qt::TextWordWrap) : 0)))
                          .toInt();
    int shift = indent();
    if (shift < 0 && frameWidth())
        shift = metrics.horizontalAdvance(u'x') - margin() * 2;
    if (shift > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            hextra += shift;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            vextra += shift;
    }
    const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const bool tryWidth = width < 0 && (align & Qt::TextWordWrap);
    if (tryWidth)
        width = qMin(metrics.averageCharWidth() * 80, maximumSize().width());
    else if (width < 0)
        width = 2000;
    width -= hextra + contentsMargin.width();
    QRect box = textRect(width, flags);
    if (tryWidth && box.height() < 4 * metrics.lineSpacing() && box.width() > width / 2)
        box = textRect(width / 2, flags);
    if (tryWidth && box.height() < 2 * metrics.lineSpacing() && box.width() > width / 4)
        box = textRect(width / 4, flags);
    const QSize contentsSize(box.width() + hextra, box.height() + vextra);
    return (contentsSize + contentsMargin).expandedTo(minimumSize());
}

QRect MeasuredLabel::textRect(int width, int flags) const
{
    // QPainter's sums for the box of a text measured without a painter, left to right.
    const QRectF box(QRect(0, 0, width, kBoxHeight));
    const bool wraps = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const int align = QStyle::visualAlignment(Qt::LeftToRight, QFlag(flags)).toInt();
    // Tabs expand only in text standing at the left.
    const bool expandTabs = (align & Qt::TextExpandTabs) && (align & Qt::AlignLeft);
    const Lines lines
        = linesAt(wraps ? qMax<qreal>(0, box.width()) : kUnwrappedLineWidth, expandTabs);
    qreal top = 0;
    qreal left = 0;
    if (align & Qt::AlignBottom)
        top = box.height() - lines.height;
    else if (align & Qt::AlignVCenter)
        top = (box.height() - lines.height) / 2;
    if (align & Qt::AlignRight)
        left = box.width() - lines.width;
    else if (align & Qt::AlignHCenter)
        left = (box.width() - lines.width) / 2;
    return QRectF(box.x() + left, box.y() + top, lines.width, lines.height).toAlignedRect();
}

MeasuredLabel::Lines MeasuredLabel::linesAt(qreal lineWidth, bool expandTabs) const
{
    for (const Lines &kept : m_lines) {
        if (kept.lineWidth == lineWidth && kept.expandTabs == expandTabs)
            return kept;
    }
    // One layout of the text serves every width: cleared of its lines, it lays them out afresh
    // from the glyphs it shaped once. Ended, it would forget them. It adds up the widths of all the
    // lines it ever laid out, which nothing here reads: it is made anew now and then, before the
    // sum could grow past what it holds.
    const QFont font = this->font();
    if (++m_layoutsOfOneShaping > kLayoutsOfOneShaping)
        m_layout.reset();
    if (!m_layout || m_layoutExpandsTabs != expandTabs) {
        m_layoutsOfOneShaping = 0;
        m_layout = std::make_unique<QTextLayout>(laidOutText(text(), expandTabs), font);
        m_layoutExpandsTabs = expandTabs;
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        if (expandTabs)
            option.setTabStopDistance(qRound(QFontMetricsF(font).horizontalAdvance(u'x') * 8));
        m_layout->setTextOption(option);
        m_layout->setCacheEnabled(true);
        m_layout->beginLayout();
    }
    m_layout->clearLayout();
    const qreal leading = QFontMetricsF(font).leading();
    Lines laid {lineWidth, expandTabs, 0, -leading};
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(lineWidth);
        laid.height += leading;
        // Lines stand on whole pixels.
        laid.height = qCeil(laid.height);
        line.setPosition(QPointF(0, laid.height));
        laid.height += line.ascent() + line.descent()
            + (line.leadingIncluded() ? qMax<qreal>(0, line.leading()) : 0);
        laid.width = qMax(laid.width, line.naturalTextWidth());
    }
    if (m_lines.size() >= kLinesKept)
        m_lines.erase(m_lines.begin());
    m_lines.push_back(laid);
    return laid;
}

} // namespace ui
