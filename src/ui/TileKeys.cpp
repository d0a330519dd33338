#include "ui/TileKeys.h"

#include <algorithm>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include "ui/KeyboardTexts.h"
#include "ui/TileStrip.h"

namespace ui {

namespace {

// The tiles of `tile`'s row that the keyboard can go to, in reading order. A button group gives
// Tab to its checked button only (the others keep the focus by click and by these keys).
QList<QAbstractButton *> rowOf(QAbstractButton *tile)
{
    QList<QAbstractButton *> row;
    if (QButtonGroup *group = tile->group()) {
        row = group->buttons();
    } else if (QWidget *parent = tile->parentWidget()) {
        for (QAbstractButton *other :
             parent->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
            if (other->metaObject() == tile->metaObject())
                row << other;
        }
    }
    row.erase(std::remove_if(row.begin(), row.end(),
                             [tile](const QAbstractButton *other) {
                                 return other != tile
                                     && (!other->isVisible() || !other->isEnabled()
                                         || other->focusPolicy() == Qt::NoFocus);
                             }),
              row.end());
    // A mirrored window reads a row from the right.
    const bool fromTheRight = tile->isRightToLeft();
    std::sort(row.begin(), row.end(),
              [fromTheRight](const QAbstractButton *a, const QAbstractButton *b) {
                  const QPoint pa = a->mapToGlobal(QPoint(0, 0));
                  const QPoint pb = b->mapToGlobal(QPoint(0, 0));
                  if (pa.y() + a->height() <= pb.y())
                      return true;
                  if (pb.y() + b->height() <= pa.y())
                      return false;
                  return fromTheRight ? pa.x() + a->width() > pb.x() + b->width() : pa.x() < pb.x();
              });
    return row;
}

class ArrowKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto *tile = static_cast<QAbstractButton *>(watched);
        // A step in reading order. Left and Right go the way they point, as in Qt's own rows: in
        // a mirrored window Left goes on to the next tile. Up and Down go back and on.
        const int forward = tile->isRightToLeft() ? -1 : 1;
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Left:
            step = -forward;
            break;
        case Qt::Key_Right:
            step = forward;
            break;
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_Down:
            step = 1;
            break;
        default:
            return false;
        }
        const QList<QAbstractButton *> row = rowOf(tile);
        const qsizetype at = row.indexOf(tile);
        const qsizetype next = at + step;
        if (at >= 0 && next >= 0 && next < row.size()) {
            row.at(next)->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        } else if (auto *strip = qobject_cast<TileStrip *>(tile->parentWidget())) {
            // The end of the tiles shown: the strip scrolls on under the focus. A step of the
            // strip may move its items by more than one tile, so the focus goes to the tile that
            // now shows the item next to the one it stood on.
            const QString item = tile->text();
            QScrollBar *bar = strip->scrollBar();
            bar->setValue(bar->value() + step);
            const QList<QAbstractButton *> moved = rowOf(tile);
            qsizetype now = -1;
            for (qsizetype i = 0; i < moved.size(); ++i) {
                if (moved.at(i)->text() == item)
                    now = i;
            }
            const qsizetype target = now + step;
            if (now >= 0 && target >= 0 && target < moved.size())
                moved.at(target)->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        }
        return true;
    }
};

// Keeps the button that shows the items a narrow bar has no room for ("»") in the tab chain
// after the last item shown beside it, so that Tab runs on from it to what follows the bar. Qt
// makes it with the bar, before the items, and so first among them in the chain.
class MoreButtonInChain : public QObject
{
public:
    MoreButtonInChain(QToolBar *bar, QToolButton *more)
        : QObject(bar)
        , m_bar(bar)
        , m_more(more)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Which items the bar shows changes with its width, one item at a time.
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            placeMoreButton();
        return false;
    }

private:
    void placeMoreButton()
    {
        // While the bar is opened out its hidden items show after the button.
        if (!m_more || !m_more->isVisible() || m_more->isChecked())
            return;
        QWidget *window = m_bar->window();
        QWidget *last = nullptr;
        for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
            if (w != m_more && w->parentWidget() == m_bar && w->isVisible()
                && (w->focusPolicy() & Qt::TabFocus))
                last = w;
        }
        if (last)
            QWidget::setTabOrder(last, m_more);
    }

    QToolBar *m_bar;
    QPointer<QToolButton> m_more;
};

} // namespace

void moveAmongTilesWithArrows(QAbstractButton *tile)
{
    static QPointer<ArrowKeys> keys;
    if (!keys)
        keys = new ArrowKeys(QCoreApplication::instance());
    tile->installEventFilter(keys);
}

void reachToolbarByKeyboard(QToolBar *bar)
{
    QList<QToolButton *> items;
    for (QAction *action : bar->actions()) {
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        if (!button)
            continue;
        button->setFocusPolicy(Qt::TabFocus);
        moveAmongTilesWithArrows(button);
        items << button;
    }
    // The button that shows the items a narrow bar has no room for ("»") is a stop of Tab too;
    // Space opens the bar out, and the items it shows take the focus as the others do.
    for (QToolButton *more : bar->findChildren<QToolButton *>(
             QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly)) {
        more->setFocusPolicy(Qt::TabFocus);
        more->setAccessibleName(MoreToolbarItemsText());
        more->setToolTip(MoreToolbarItemsText());
        auto *chain = new MoreButtonInChain(bar, more);
        more->installEventFilter(chain);
        for (QToolButton *item : std::as_const(items))
            item->installEventFilter(chain);
    }
}

} // namespace ui
