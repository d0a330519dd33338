#include "ui/NoRowChosen.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>

namespace ui {

namespace {

void frameFirstRow(QAbstractItemView *view)
{
    QItemSelectionModel *selection = view->selectionModel();
    if (!selection || !view->model() || selection->currentIndex().isValid())
        return;
    const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
    if (first.isValid())
        selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
}

// The keyboard that comes into a list with no current row makes its first row current: framed,
// not chosen. A keyboard user and a screen reader are then on a row, not in a list that names
// none.
class FirstRowOnFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        auto *view = qobject_cast<QAbstractItemView *>(watched);
        if (view && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
            frameFirstRow(view);
        return false;
    }
};

} // namespace

void showNoRowChosen(QAbstractItemView *view)
{
    if (QItemSelectionModel *selection = view->selectionModel())
        selection->clear();
    // Set through the view, an empty current row stays empty when the list takes the focus.
    view->setCurrentIndex(QModelIndex());
    const QString filter = QStringLiteral("mvFirstRowOnFocus");
    if (!view->findChild<QObject *>(filter, Qt::FindDirectChildrenOnly)) {
        auto *follower = new FirstRowOnFocus(view);
        follower->setObjectName(filter);
        view->installEventFilter(follower);
    }
    // Filled again while it has the keyboard, it stays on a row.
    if (view->hasFocus())
        frameFirstRow(view);
}

} // namespace ui
