#include "ui/NoRowChosen.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>

namespace ui {

namespace {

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
        QItemSelectionModel *selection = view ? view->selectionModel() : nullptr;
        if (!selection || !view->model() || selection->currentIndex().isValid()
            || static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
            return false;
        const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
        if (first.isValid())
            selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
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
    if (!view->findChild<FirstRowOnFocus *>(QString(), Qt::FindDirectChildrenOnly))
        view->installEventFilter(new FirstRowOnFocus(view));
}

} // namespace ui
