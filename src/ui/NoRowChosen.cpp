#include "ui/NoRowChosen.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace ui {

void showNoRowChosen(QAbstractItemView *view)
{
    if (QItemSelectionModel *selection = view->selectionModel())
        selection->clear();
    // Set through the view, an empty current row stays empty when the list takes the focus.
    view->setCurrentIndex(QModelIndex());
}

} // namespace ui
