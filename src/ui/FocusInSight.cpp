/*
 * An event filter on the application sees FocusIn events before their widgets do and, for Tab and
 * Shift+Tab alone, walks up from the control's parent towards its window, scrolling each area that
 * holds it.
 */
#include "ui/FocusInSight.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QScrollArea>

namespace ui {

namespace {

class FocusInSight : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
            return false;
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        auto *control = static_cast<QWidget *>(watched);
        // From the innermost area out, where areas stand in one another.
        for (QWidget *up = control->parentWidget(); up && !up->isWindow();
             up = up->parentWidget()) {
            auto *area = qobject_cast<QScrollArea *>(up);
            // ensureWidgetVisible() needs a descendant of the area's content; a control beside
            // that content, such as the area's own scroll bar, is passed over.
            if (area && area->widget() && area->widget()->isAncestorOf(control))
                area->ensureWidgetVisible(control);
        }
        return false;
    }
};

} // namespace

void keepTheFocusInSight()
{
    // Becomes null when the application deletes the watcher, so a stale pointer never passes for a
    // live filter.
    static QPointer<FocusInSight> watcher;
    if (!watcher) {
        watcher = new FocusInSight(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }
}

} // namespace ui
