#pragma once

// Rows of a drop-down or a list that each stand for a file of a folder. A row shows the name as the
// program shows names the disk gave (core::shownName), and keeps the name itself, which is what
// opens or stores the file: a name whose shown form differs (a right-to-left override written
// out) still opens that file.

#include <QIcon>
#include <QString>
#include <QStringList>
#include <QVariant>

class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace ui {

// Where a row keeps the name itself; the row's own data (Qt::UserRole) stays the caller's.
inline constexpr int kNameRole = Qt::UserRole + 1;

// Adds a row for the file `name`, with `data` as its Qt::UserRole data.
void addNameRow(QComboBox *list, const QString &name, const QVariant &data = {},
                const QIcon &icon = {});
void addNameRows(QComboBox *list, const QStringList &names);

// The name itself of `row` (its text for a row another routine added); empty for no row.
QString nameOfRow(const QComboBox *list, int row);

// Whether `list` holds just the rows of `names`, in that order. A drop-down filled again with the
// rows it holds is best kept as it is: each row cleared and added anew names it again to a
// screen reader, which heard the user's pick once already.
bool holdsRowsOf(const QComboBox *list, const QStringList &names);

// The same for the rows of a list: a new row for the file `name`, and the name itself of a row.
QListWidgetItem *addNameItem(QListWidget *list, const QString &name);
QString nameOfItem(const QListWidgetItem *item);

} // namespace ui
