#pragma once

// The rows of a GamesListModel that the list shows: no removed entries, the chosen genre, and the
// favourites-only and icons-only preferences as they apply to the list (GamesListRules).

#include <QSortFilterProxyModel>

#include "mainwindow/GamesListRules.h"

namespace mainwindow {

class GamesFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit GamesFilter(QObject *parent = nullptr);

    // -1 for all genres. Rows already filtered for the genre, their list and the preferences are
    // not filtered again.
    void setGenre(qint64 genre);
    qint64 genre() const { return m_genre; }
    // Takes the list and the preferences anew and filters again.
    void refilter();
    // The shown row of `slot`; -1 when it is not shown.
    int rowOfSlot(qint64 slot) const;
    qint64 slotOfRow(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    qint64 m_genre = -1;
    // The list the rows are filtered for, and its filters: a list newly put into the model takes
    // its own as its rows are first filtered.
    mutable ListFilters m_filters;
    mutable qint64 m_list = -1;
};

} // namespace mainwindow
