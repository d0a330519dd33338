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

    // -1 for all genres.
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
    ListFilters m_filters;
    qint64 m_list = -1;
};

} // namespace mainwindow
