#include "ui/ScrollingNote.h"
#include "ui/ControlFit.h"
#include "ui/MeasuredLabel.h"

#include <QEvent>
#include <QLabel>
#include <QScrollBar>

namespace ui {

ScrollingNote::ScrollingNote(int lines, QWidget *parent)
    : QScrollArea(parent)
    , m_label(new ui::MeasuredLabel)
    , m_lines(lines)
{
    // No frame to see, but one the style draws the focus on (a frame in the highlight colour),
    // a pixel outside the text.
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(0);
    setViewportMargins(1, 1, 1, 1);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's colour, not a viewport's: it reads as a note of the page.
    setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(false);
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The note takes the focus, so that the keys scroll it; the label within stays out of Tab.
    m_label->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    setWidget(m_label);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ScrollingNote::setText(const QString &text)
{
    m_label->setText(text);
    updateGeometry();
}

int ScrollingNote::tallest() const
{
    const QMargins margins = m_label->contentsMargins();
    return m_lines * laidOutLineHeight(m_label->font()) + margins.top() + margins.bottom();
}

int ScrollingNote::edges() const
{
    const QMargins margins = viewportMargins();
    return 2 * frameWidth()
        + qMax(margins.left() + margins.right(), margins.top() + margins.bottom());
}

int ScrollingNote::heightForWidth(int width) const
{
    const int frame = edges();
    const int text = m_label->heightForWidth(qMax(1, width - frame));
    if (text <= tallest())
        return text + frame;
    // Scrolling, the text is as tall as the lines shown, beside its scroll bar.
    return tallest() + frame;
}

QSize ScrollingNote::sizeHint() const
{
    const QSize label = m_label->sizeHint();
    return {label.width() + edges(), heightForWidth(label.width() + edges())};
}

QSize ScrollingNote::minimumSizeHint() const
{
    // One line of its text, as wide as its scroll bar and a few letters: the rest scrolls.
    const int frame = edges();
    return {verticalScrollBar()->sizeHint().width() + 8 * m_label->fontMetrics().averageCharWidth()
                + frame,
            qMin(heightForWidth(width()), laidOutLineHeight(m_label->font()) + frame)};
}

void ScrollingNote::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
}

} // namespace ui
