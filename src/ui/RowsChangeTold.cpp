#include "ui/RowsChangeTold.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QHash>
#include <QPersistentModelIndex>

#include "ui/FocusClaims.h"

namespace ui {

namespace {

// A list amid a change: how deep the changes nest, whether the reader is still to be told of
// them, and its current cell as the first of them began.
struct Change
{
    int depth = 0;
    bool toTell = false;
    QPersistentModelIndex current;
    QAccessible::Id cell = 0;
};

QHash<const QAbstractItemView *, Change> &changes()
{
    static QHash<const QAbstractItemView *, Change> amid;
    return amid;
}

// The interface of `index`'s cell of `view`, as the program gives it to the bridge (nullptr where
// the list has no table of cells, or the index none).
QAccessibleInterface *cellOf(QAbstractItemView *view, const QModelIndex &index)
{
    if (!index.isValid() || !QAccessible::isActive())
        return nullptr;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
    return table ? table->cellAt(index.row(), index.column()) : nullptr;
}

// Sends `type` of `cell`, a child of `view`'s interface, on to the bridge.
void tellOfCell(QAbstractItemView *view, QAccessibleInterface *cell, QAccessible::Event type)
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    const int child = list ? list->indexOfChild(cell) : -1;
    if (child < 0)
        return;
    QAccessibleEvent event(view, type);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void beginRowsChange(QAbstractItemView *view)
{
    if (!view)
        return;
    const bool first = !changes().contains(view);
    Change &change = changes()[view];
    if (first)
        QObject::connect(view, &QObject::destroyed, [view] { changes().remove(view); });
    if (change.depth++ > 0 || change.toTell)
        return;
    change.current = view->currentIndex();
    QAccessibleInterface *cell = cellOf(view, view->currentIndex());
    change.cell = cell ? QAccessible::uniqueId(cell) : 0;
}

void endRowsChange(QAbstractItemView *view)
{
    auto found = changes().find(view);
    if (found == changes().end() || found->depth == 0 || --found->depth > 0 || found->toTell
        || !QAccessible::isActive())
        return;
    // One step of the user's may change the rows several times (a game added: the list read
    // again, then the new game's row added and selected): the reader hears of the row they end
    // on, once the step is done.
    found->toTell = true;
    QMetaObject::invokeMethod(
        view,
        [view] {
            auto change = changes().find(view);
            if (change == changes().end() || !change->toTell)
                return;
            change->toTell = false;
            if (change->depth > 0)
                return;
            const QModelIndex current = view->currentIndex();
            QAccessibleInterface *cell = cellOf(view, current);
            // The same game's cell, only moved to another row, is what the reader knows already.
            if (!cell
                || (change->current == current && change->cell == QAccessible::uniqueId(cell)))
                return;
            tellOfCell(view, cell, QAccessible::SelectionAdd);
            if (hasTheKeyboard(view))
                tellOfCell(view, cell, QAccessible::Focus);
        },
        Qt::QueuedConnection);
}

RowsChange::RowsChange(QAbstractItemView *view)
    : m_view(view)
{
    beginRowsChange(view);
}

RowsChange::~RowsChange()
{
    endRowsChange(m_view);
}

void tellCellRenamed(QAbstractItemView *view, const QModelIndex &index)
{
    if (QAccessibleInterface *cell = cellOf(view, index))
        tellOfCell(view, cell, QAccessible::NameChanged);
}

bool heldBackAmidRowsChange(const QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::Focus:
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
    case QAccessible::SelectionWithin:
        break;
    default:
        return false;
    }
    const auto *view = qobject_cast<const QAbstractItemView *>(event->object());
    const auto found = view ? changes().constFind(view) : changes().constEnd();
    return found != changes().constEnd() && (found->depth > 0 || found->toTell);
}

} // namespace ui
