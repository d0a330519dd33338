#include "ui/WindowFit.h"

#include <QEvent>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

namespace ui {

namespace {

class TextsWhole : public QObject
{
public:
    explicit TextsWhole(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && !m_fitting
            && (event->type() == QEvent::Show || event->type() == QEvent::Resize
                || event->type() == QEvent::LayoutRequest))
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        QLayout *layout = m_window->layout();
        if (!m_window->isWindow() || !layout)
            return;
        m_fitting = true;
        layout->activate();
        // Qt leaves a window whose texts wrap, or one that set a minimum size of its own, smaller
        // than its controls may grow: it keeps the width of its widest control, such as a list
        // widened for a larger text size.
        const int least = layout->totalMinimumSize().width();
        if (least > m_window->minimumWidth())
            m_window->setMinimumWidth(least);
        if (least > m_window->width())
            m_window->resize(least, m_window->height());
        const int needed = layout->hasHeightForWidth()
            ? layout->totalHeightForWidth(m_window->width())
            : layout->totalMinimumSize().height();
        if (needed > 0 && m_window->minimumHeight() < needed)
            m_window->setMinimumHeight(needed);
        if (needed > m_window->height())
            m_window->resize(m_window->width(), needed);
        m_fitting = false;
    }

    QWidget *m_window;
    bool m_fitting = false;
};

class ShortTextWhole : public QObject
{
public:
    ShortTextWhole(QPlainTextEdit *text, int lines)
        : QObject(text)
        , m_text(text)
        , m_lines(lines)
        , m_least(text->minimumHeight())
    {
        text->installEventFilter(this);
        connect(text, &QPlainTextEdit::blockCountChanged, this, &ShortTextWhole::fit);
        fit();
    }

    void fit()
    {
        const int lines = qMin(m_text->blockCount(), m_lines);
        const QFontMetrics metrics(m_text->font());
        int height = lines * metrics.lineSpacing() + 2 * m_text->frameWidth()
            + 2 * int(m_text->document()->documentMargin()) + 4;
        // Lines that do not wrap may need the horizontal bar, which takes a line's room.
        if (m_text->lineWrapMode() == QPlainTextEdit::NoWrap
            && m_text->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            height += m_text->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_text);
        m_text->setMinimumHeight(qMax(m_least, height));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_text && event->type() == QEvent::FontChange)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit *m_text;
    int m_lines;
    int m_least;
};

} // namespace

void showShortTextWhole(QPlainTextEdit *text, int lines)
{
    new ShortTextWhole(text, lines);
}

void keepTextsWhole(QWidget *window)
{
    new TextsWhole(window);
}

} // namespace ui
