/*
 * Scrolls a view's current row back into sight after its font or its viewport's size changes. An
 * event filter notes the change and queues one scroll, which runs once control is back in the
 * event loop.
 */
#include "ui/CurrentRowInView.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>

namespace ui {

namespace {

// The view owns this object, so a queued scroll is dropped if the view goes first.
class CurrentRowInView : public QObject
{
public:
    explicit CurrentRowInView(QAbstractItemView *view)
        : QObject(view)
        , m_view(view)
        , m_viewport(view->viewport())
    {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::FontChange && watched == m_view)
            || (type == QEvent::Resize && watched == m_viewport))
            scrollSoon();
        return QObject::eventFilter(watched, event);
    }

private:
    // The view lays its rows out anew only after the change: the row is found there afterwards.
    void scrollSoon()
    {
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before scrolling, so that a resize the scroll itself causes can queue
                // another.
                m_pending = false;
                const QModelIndex current = m_view->currentIndex();
                if (current.isValid())
                    scrollWholeIntoView(m_view, current);
            },
            Qt::QueuedConnection);
    }

    QAbstractItemView *m_view;
    const QObject *m_viewport;
    bool m_pending = false;
};

} // namespace

void keepCurrentRowInView(QAbstractItemView *view)
{
    new CurrentRowInView(view);
}

void scrollWholeIntoView(QAbstractItemView *view, const QModelIndex &index)
{
    view->scrollTo(index);
    // In the other mode the bar counts rows, and adding pixels to it would jump too far.
    if (view->verticalScrollMode() != QAbstractItemView::ScrollPerPixel)
        return;
    const QRect row = view->visualRect(index);
    const QRect room = view->viewport()->rect();
    // A 20 pixel row at top 81 ends at 100; a 100 pixel viewport ends at 99, so past is 1.
    const int past = row.bottom() - room.bottom();
    if (past > 0 && row.height() <= room.height())
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + past);
}

} // namespace ui
