#include "ui/ListHeaders.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace ui {

void elideHeaderCaptions(QHeaderView *header)
{
    // A header clips its captions unless told to shorten them.
    header->setTextElideMode(Qt::ElideRight);
}

void setHeaderCaptions(QTreeWidget *list, const QStringList &captions)
{
    list->setHeaderLabels(captions);
    for (int column = 0; column < captions.size(); ++column)
        list->headerItem()->setToolTip(column, captions.at(column).trimmed());
    elideHeaderCaptions(list->header());
}

} // namespace ui
