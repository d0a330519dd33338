#include "ui/ReadingOrder.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QHash>
#include <QHeaderView>
#include <QList>
#include <QRect>
#include <QStyle>
#include <QTabWidget>
#include <QWidget>

namespace ui {

namespace {

// A control's place as it is read: a mirrored window (a language written from right to left)
// is read from the right, so its places are mirrored back to be read as any other.
QRect placeOf(const QWidget *widget, const QWidget *window)
{
    return QStyle::visualRect(window->layoutDirection(), window->rect(),
                              QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

// Whether `a` is read before `b` by their places alone: left of it in its row, or above it and
// not in a column to its right (which is read after the column `b` stands in).
bool readBefore(const QRect &a, const QRect &b)
{
    const bool sameRow = a.top() < b.bottom() && b.top() < a.bottom();
    if (sameRow)
        return a.right() <= b.left();
    const bool columnToTheRight = a.left() >= b.right();
    return a.bottom() <= b.top() && !columnToTheRight;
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

bool takesFocus(const QWidget *widget)
{
    return widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy();
}

// The headers of the item view `unit` that take the focus, where they are the only controls
// inside it that do; none otherwise.
QList<QWidget *> headersTakingKeys(QWidget *unit,
                                   const QHash<const QWidget *, qsizetype> &firstInChain)
{
    if (!qobject_cast<QAbstractItemView *>(unit))
        return {};
    QList<QWidget *> headers;
    for (QHeaderView *header : unit->findChildren<QHeaderView *>(Qt::FindDirectChildrenOnly)) {
        if (firstInChain.contains(header))
            headers << header;
    }
    const bool others
        = std::any_of(firstInChain.keyBegin(), firstInChain.keyEnd(), [&](const QWidget *w) {
              return w != unit && unit->isAncestorOf(w)
                  && !std::any_of(headers.cbegin(), headers.cend(), [w](const QWidget *header) {
                         return header == w || header->isAncestorOf(w);
                     });
          });
    return others ? QList<QWidget *>() : headers;
}

// The controls of `container` in reading order: its own controls and the blocks of controls in
// the containers it holds, each block where its container stands.
void readControls(QWidget *container, const QWidget *window,
                  const QHash<const QWidget *, qsizetype> &firstInChain, QList<QWidget *> &out)
{
    QList<QWidget *> units;
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisibleTo(window) || !firstInChain.contains(child))
            continue;
        units << child;
    }
    // Qt's order among them is the order they were made in; the reading order starts from it.
    std::stable_sort(units.begin(), units.end(), [&firstInChain](QWidget *a, QWidget *b) {
        return firstInChain.value(a) < firstInChain.value(b);
    });
    for (QWidget *unit : inReadingOrder(units, window)) {
        // A control that holds controls of its own (a group box with a check box) keeps its
        // place and theirs: Qt moves it with its controls only while they follow it in the
        // chain, and would cut the chain into rounds otherwise.
        // A widget that hands its focus on (a tab widget to its tab bar) keeps its own order too.
        // A tab widget is read from its tabs down into the page shown. Qt moves it in the chain
        // with the controls that follow its tab bar, so they are put there first.
        if (auto *tabs = qobject_cast<QTabWidget *>(unit)) {
            QList<QWidget *> inside;
            readControls(tabs, window, firstInChain, inside);
            for (qsizetype i = 1; i < inside.size(); ++i)
                QWidget::setTabOrder(inside.at(i - 1), inside.at(i));
            if (!inside.isEmpty())
                QWidget::setTabOrder(tabs, inside.first());
            out << tabs;
            continue;
        }
        if (unit->focusProxy() && unit->isAncestorOf(unit->focusProxy()))
            continue;
        if (!takesFocus(unit)) {
            readControls(unit, window, firstInChain, out);
            continue;
        }
        // A list whose columns' header takes the keys is read from its header down into its
        // rows.
        if (const QList<QWidget *> headers = headersTakingKeys(unit, firstInChain);
            !headers.isEmpty()) {
            out << inReadingOrder(headers, window) << unit;
            continue;
        }
        const bool compound
            = std::any_of(firstInChain.keyBegin(), firstInChain.keyEnd(),
                          [unit](const QWidget *w) { return w != unit && unit->isAncestorOf(w); });
        if (!compound)
            out << unit;
    }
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
    // Where each control Tab goes to stands in the chain, and so where each container's first.
    QHash<const QWidget *, qsizetype> firstInChain;
    qsizetype at = 0;
    for (QWidget *w = window->nextInFocusChain(); w && w != window;
         w = w->nextInFocusChain(), ++at) {
        if (!takesFocus(w) || !w->isVisibleTo(window) || w->window() != window)
            continue;
        for (const QWidget *up = w; up && up != window; up = up->parentWidget()) {
            if (!firstInChain.contains(up))
                firstInChain.insert(up, at);
        }
    }
    QList<QWidget *> ordered;
    readControls(window, window, firstInChain, ordered);
    for (qsizetype i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered.at(i - 1), ordered.at(i));
}

} // namespace ui
