/*
 * Stores each file's raw name under kNameRole beside the cleaned text the row shows, and reads it
 * back through that role, so rows are compared by raw name.
 */
#include "ui/NameRows.h"

#include <QComboBox>
#include <QListWidget>

#include "core/TextCleanup.h"

namespace ui {

void addNameRow(QComboBox *list, const QString &name, const QVariant &data, const QIcon &icon)
{
    list->addItem(icon, core::shownName(name), data);
    // addItem appends, so the row just added is the last.
    list->setItemData(list->count() - 1, name, kNameRole);
}

void addNameRows(QComboBox *list, const QStringList &names)
{
    for (const QString &name : names)
        addNameRow(list, name);
}

QString nameOfRow(const QComboBox *list, int row)
{
    if (!list || row < 0 || row >= list->count())
        return {};
    const QVariant name = list->itemData(row, kNameRole);
    // A stored empty name is still a valid QVariant and comes back empty, not as the row's text.
    return name.isValid() ? name.toString() : list->itemText(row);
}

bool holdsRowsOf(const QComboBox *list, const QStringList &names)
{
    if (list->count() != names.size())
        return false;
    // Equal counts keep names[row] in range.
    for (int row = 0; row < list->count(); ++row) {
        if (nameOfRow(list, row) != names[row])
            return false;
    }
    return true;
}

QListWidgetItem *addNameItem(QListWidget *list, const QString &name)
{
    // The list, passed as parent, appends the item and owns it.
    auto *item = new QListWidgetItem(core::shownName(name), list);
    item->setData(kNameRole, name);
    return item;
}

QString nameOfItem(const QListWidgetItem *item)
{
    if (!item)
        return {};
    const QVariant name = item->data(kNameRole);
    return name.isValid() ? name.toString() : item->text();
}

} // namespace ui
