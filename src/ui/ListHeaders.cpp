#include "ui/ListHeaders.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>
#include <QTreeWidget>

namespace ui {

void elideHeaderCaptions(QHeaderView *header)
{
    // A header clips its captions unless told to shorten them.
    header->setTextElideMode(Qt::ElideRight);
}

QHeaderView *columnsHeaderOf(const QAbstractItemView *view)
{
    if (const auto *table = qobject_cast<const QTableView *>(view))
        return table->horizontalHeader();
    if (const auto *tree = qobject_cast<const QTreeView *>(view))
        return tree->header();
    return nullptr;
}

void setHeaderCaptions(QTreeWidget *list, const QStringList &captions)
{
    // A caption's tabs are no part of what it shows: the header measures a tab narrower than it
    // draws it, and would shorten the caption in a column that fits its words. A tab inside a
    // caption reads as a space, the blanks at its ends as nothing.
    QStringList shown;
    shown.reserve(captions.size());
    for (const QString &caption : captions)
        shown << caption.simplified();
    list->setHeaderLabels(shown);
    for (int column = 0; column < shown.size(); ++column)
        list->headerItem()->setToolTip(column, shown.at(column));
    elideHeaderCaptions(list->header());
}

} // namespace ui
