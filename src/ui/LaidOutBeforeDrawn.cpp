#include "ui/LaidOutBeforeDrawn.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

class LaidOutBeforeDrawn : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (auto *window = shownWindow(watched); window && !m_undrawn.contains(window))
                m_undrawn.append(window);
            break;
        case QEvent::Hide:
        case QEvent::Paint:
            // Drawn, or gone before it was: its next showing is watched again.
            if (watched->isWidgetType())
                m_undrawn.removeAll(static_cast<QWidget *>(watched));
            break;
        case QEvent::UpdateRequest:
        case QEvent::Expose:
            // A window is drawn on an exposure of its handle too, not only on a request of its own.
            if (waitsForItsFirstDrawing(watched))
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static QWidget *shownWindow(QObject *watched)
    {
        if (!watched->isWidgetType())
            return nullptr;
        auto *widget = static_cast<QWidget *>(watched);
        return widget->isWindow() ? widget : nullptr;
    }

    bool waitsForItsFirstDrawing(QObject *watched)
    {
        m_undrawn.removeAll(nullptr);
        for (const QPointer<QWidget> &window : std::as_const(m_undrawn)) {
            if (window == watched || window->windowHandle() == watched)
                return window->isVisible();
        }
        return false;
    }

    // The windows shown and not drawn since; a few at a time.
    QList<QPointer<QWidget>> m_undrawn;
};

} // namespace

void layOutBeforeEachFirstDrawing()
{
    static QPointer<LaidOutBeforeDrawn> watcher;
    if (!watcher) {
        watcher = new LaidOutBeforeDrawn(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }
}

} // namespace ui
