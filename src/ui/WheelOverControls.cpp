#include "ui/WheelOverControls.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>
#include <QWindow>

namespace ui {

namespace {

// The controls whose value Qt lets the wheel change. A scroll bar only moves what it scrolls.
bool takesTheWheelAsValue(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget))
        return false;
    return qobject_cast<const QAbstractSlider *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QTabBar *>(widget);
}

// The control `widget` is or is part of (a number field's text, the arrows of a row of tabs).
// The way up ends at a window and at an area that scrolls, which takes the wheel itself.
QWidget *valueControlAt(QWidget *widget)
{
    for (QWidget *up = widget; up; up = up->parentWidget()) {
        if (takesTheWheelAsValue(up))
            return up;
        if (up->isWindow() || qobject_cast<QAbstractScrollArea *>(up))
            return nullptr;
    }
    return nullptr;
}

// As Qt's scroll areas read it: sideways where the wheel turns more sideways than up or down.
Qt::Orientation directionOf(const QWheelEvent *wheel)
{
    const QPoint delta = wheel->angleDelta().isNull() ? wheel->pixelDelta() : wheel->angleDelta();
    return qAbs(delta.x()) > qAbs(delta.y()) ? Qt::Horizontal : Qt::Vertical;
}

// Whether an area around `control` can scroll along `direction`: it has more to show that way,
// wherever it stands now. At the end of the page the wheel goes on scrolling nothing rather than
// change the control the page stopped under.
bool anAreaAroundScrolls(const QWidget *control, Qt::Orientation direction)
{
    for (const QWidget *up = control->parentWidget(); up; up = up->parentWidget()) {
        const auto *area = qobject_cast<const QAbstractScrollArea *>(up);
        if (area && area->viewport()->isAncestorOf(control)) {
            const QScrollBar *bar = direction == Qt::Horizontal ? area->horizontalScrollBar()
                                                                : area->verticalScrollBar();
            if (bar->isEnabled() && bar->maximum() > bar->minimum())
                return true;
        }
        if (up->isWindow())
            break;
    }
    return false;
}

bool holdsTheKeyboard(const QWidget *control)
{
    const QWidget *focus = QApplication::focusWidget();
    return control->hasFocus() || (focus && control->isAncestorOf(focus));
}

QWidget *widgetOfWindow(const QWindow *window)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window)
            return top;
    }
    return nullptr;
}

// Takes the wheel as it reaches a window from the platform, before Qt hands it to the widget
// under the pointer (and gives a control that takes the focus by the wheel its focus), and passes
// it past a control that is not to take it, up the widgets from the control's parent, as Qt passes
// a wheel that a widget leaves: the first that takes it has it.
class WheelPastControls : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel && event->spontaneous() && watched->isWindowType())
            return steer(static_cast<QWindow *>(watched), static_cast<QWheelEvent *>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    // A touchpad's stroke, from its first touch to its last, goes where its first part went, as
    // Qt keeps a stroke on the widget that took it: a page that began to scroll goes on scrolling
    // under a control the pointer comes to, and a control that took the stroke keeps it.
    enum class Stroke { None, LeftToQt, PassedOn };

    bool steer(QWindow *window, QWheelEvent *wheel)
    {
        const Qt::ScrollPhase phase = wheel->phase();
        const bool goesOn
            = phase == Qt::ScrollUpdate || phase == Qt::ScrollMomentum || phase == Qt::ScrollEnd;
        // A stroke whose page went with its window is over.
        if (m_stroke == Stroke::PassedOn && !m_from && !m_taker)
            endStroke();
        if (goesOn && m_stroke != Stroke::None) {
            const bool passed = m_stroke == Stroke::PassedOn;
            if (passed)
                passOn(wheel, m_from, m_taker);
            if (phase == Qt::ScrollEnd)
                endStroke();
            return passed;
        }
        QWidget *control = controlToPassBy(window, wheel);
        if (phase != Qt::NoScrollPhase && phase != Qt::ScrollEnd)
            m_stroke = control ? Stroke::PassedOn : Stroke::LeftToQt;
        if (!control)
            return false;
        m_window = widgetOfWindow(window);
        if (phase == Qt::NoScrollPhase || phase == Qt::ScrollEnd) {
            QPointer<QWidget> taker;
            passOn(wheel, control->parentWidget(), taker);
        } else {
            m_from = control->parentWidget();
            m_taker = nullptr;
            passOn(wheel, m_from, m_taker);
        }
        return true;
    }

    // The control under the pointer that is not to take this wheel, or nullptr where Qt hands
    // the wheel on as it does.
    static QWidget *controlToPassBy(QWindow *window, const QWheelEvent *wheel)
    {
        // A list that popped up takes the wheel, and a window a modal one blocks takes none.
        if (QApplication::activePopupWidget())
            return nullptr;
        QWidget *top = widgetOfWindow(window);
        if (!top)
            return nullptr;
        if (const QWidget *modal = QApplication::activeModalWidget();
            modal && modal != top && !modal->isAncestorOf(top))
            return nullptr;
        QWidget *control = valueControlAt(top->childAt(wheel->position().toPoint()));
        if (!control || !control->isEnabled() || holdsTheKeyboard(control)
            || !anAreaAroundScrolls(control, directionOf(wheel)))
            return nullptr;
        return control;
    }

    // Hands the wheel to `taker` where a part of the stroke found one, else up the widgets from
    // `from`, and keeps the one that took it in `taker`.
    void passOn(QWheelEvent *wheel, QWidget *from, QPointer<QWidget> &taker) const
    {
        bool taken = false;
        if (taker) {
            taken = deliver(taker, wheel);
        } else {
            for (QWidget *up = from; up; up = up->parentWidget()) {
                if (deliver(up, wheel)) {
                    taker = up;
                    taken = true;
                    break;
                }
                if (up->isWindow() || up->testAttribute(Qt::WA_NoMousePropagation))
                    break;
            }
        }
        wheel->setAccepted(taken);
    }

    bool deliver(QWidget *to, const QWheelEvent *wheel) const
    {
        const QPointF at = m_window && (to == m_window || m_window->isAncestorOf(to))
            ? to->mapFrom(m_window.data(), wheel->position())
            : to->mapFromGlobal(wheel->globalPosition());
        QWheelEvent passed(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                           wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                           wheel->source(), wheel->pointingDevice());
        passed.setTimestamp(wheel->timestamp());
        const bool handled = QCoreApplication::sendEvent(to, &passed);
        return handled && passed.isAccepted();
    }

    void endStroke()
    {
        m_stroke = Stroke::None;
        m_from = nullptr;
        m_taker = nullptr;
    }

    Stroke m_stroke = Stroke::None;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_from;
    QPointer<QWidget> m_taker;
};

} // namespace

void letTheWheelScrollPastControls()
{
    static QPointer<WheelPastControls> watcher;
    if (!watcher) {
        watcher = new WheelPastControls(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }
}

} // namespace ui
