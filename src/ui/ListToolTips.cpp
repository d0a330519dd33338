#include "ui/ListToolTips.h"

#include <QListWidget>

namespace ui {

void updateCutRowToolTips(QListWidget *list)
{
    const int width = list->viewport()->width() - 2 * list->frameWidth() - 8;
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        item->setToolTip(metrics.horizontalAdvance(item->text()) > width ? item->text()
                                                                         : QString());
    }
}

} // namespace ui
