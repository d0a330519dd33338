#include "ui/ReadingOrder.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHash>
#include <QList>
#include <QRect>
#include <QWidget>

namespace ui {

namespace {

QRect placeOf(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// Whether `a` is read before `b` by their places alone.
bool readBefore(const QRect &a, const QRect &b)
{
    const bool sameRow = a.top() < b.bottom() && b.top() < a.bottom();
    const bool sameColumn = a.left() < b.right() && b.left() < a.right();
    if (sameRow)
        return a.right() <= b.left();
    if (sameColumn)
        return a.bottom() <= b.top();
    return false;
}

// `controls` in reading order, each as late as its first place allows: a stable order of the
// relation above.
QList<QWidget *> inReadingOrder(const QList<QWidget *> &controls, const QWidget *window)
{
    QList<QRect> places;
    for (const QWidget *control : controls)
        places << placeOf(control, window);
    QList<QWidget *> ordered;
    QList<bool> taken(controls.size(), false);
    for (qsizetype round = 0; round < controls.size(); ++round) {
        // The first control in the given order that nothing left must be read before.
        qsizetype next = -1;
        for (qsizetype i = 0; i < controls.size() && next < 0; ++i) {
            if (taken.at(i))
                continue;
            bool free = true;
            for (qsizetype j = 0; j < controls.size() && free; ++j)
                free = taken.at(j) || j == i || !readBefore(places.at(j), places.at(i));
            if (free)
                next = i;
        }
        if (next < 0) {
            // The places contradict each other (overlapping controls): the given order.
            for (qsizetype i = 0; i < controls.size(); ++i) {
                if (!taken.at(i)) {
                    next = i;
                    break;
                }
            }
        }
        taken[next] = true;
        ordered << controls.at(next);
    }
    return ordered;
}

} // namespace

void orderTabsByReading(QWidget *window)
{
    // Qt makes a button row the focus proxy of its default button; Tab then stops at the row
    // and goes nowhere while that button is disabled or hidden, and skips the controls after
    // it. The buttons take the focus themselves.
    for (QDialogButtonBox *row : window->findChildren<QDialogButtonBox *>()) {
        if (row->focusProxy())
            row->setFocusProxy(nullptr);
    }
    // The controls Tab and the arrows go to, in the order Tab goes now.
    QList<QWidget *> chain;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(window) && !w->focusProxy()
            && w->window() == window)
            chain << w;
    }
    // Each container's controls are put in reading order among themselves. A container
    // holding a control that is itself a container of controls keeps its order: Qt moves such
    // a control with all its own, which would cut the chain into rounds.
    QHash<QWidget *, QList<QWidget *>> siblingsOf;
    for (QWidget *control : chain)
        siblingsOf[control->parentWidget()] << control;
    for (auto it = siblingsOf.cbegin(); it != siblingsOf.cend(); ++it) {
        const QList<QWidget *> &siblings = it.value();
        if (siblings.size() < 2)
            continue;
        const bool compound = std::any_of(siblings.cbegin(), siblings.cend(), [&](QWidget *w) {
            return std::any_of(chain.cbegin(), chain.cend(),
                               [w](QWidget *other) { return other != w && w->isAncestorOf(other); });
        });
        if (compound)
            continue;
        const QList<QWidget *> read = inReadingOrder(siblings, window);
        if (read == siblings)
            continue;
        for (qsizetype k = 1; k < read.size(); ++k)
            QWidget::setTabOrder(read.at(k - 1), read.at(k));
    }
}

} // namespace ui
