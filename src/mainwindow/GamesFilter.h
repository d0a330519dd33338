#pragma once

// The rows of a GamesListModel that the list shows: no removed entries, the chosen genre, and the
// favourites-only and icons-only preferences as they apply to the list (GamesListRules). Its titles
// sort, and are found by the letters typed into the list, as the program compares names
// (platform/TextCompare.h): letter case aside, and a title in the decomposed form of a Mac's names
// beside its twin in the composed form.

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

    // The rows whose title begins with the typed text, from the row of `start` on, as the list
    // looks for the letters typed into it; any other search as the model's own.
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
                          Qt::MatchFlags flags
                          = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    qint64 m_genre = -1;
    // The list the rows are filtered for, and its filters: a list newly put into the model takes
    // its own as its rows are first filtered.
    mutable ListFilters m_filters;
    mutable qint64 m_list = -1;
};

} // namespace mainwindow
