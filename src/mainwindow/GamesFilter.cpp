/*
 * Decides which source rows are shown, how titles sort and which row typed letters find, and
 * translates between slots and shown rows. The list number and its filters are cached for
 * filterAcceptsRow(), which renews them when the model holds another list; a changed preference
 * within the same list takes effect through setGenre() or refilter().
 */
#include "mainwindow/GamesFilter.h"

#include "core/App.h"
#include "mainwindow/GamesListModel.h"
#include "platform/TextCompare.h"

namespace mainwindow {

GamesFilter::GamesFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // A row whose data changes therefore keeps its place, and stays shown even if it no longer
    // matches, until the rows are sorted or filtered anew.
    setDynamicSortFilter(false);
    // Titles sort whatever their letter case (and their form, see lessThan).
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void GamesFilter::setGenre(qint64 genre)
{
    // Filtered again, the rows would only be laid out again by the lists that show them.
    const auto *games = qobject_cast<GamesListModel *>(sourceModel());
    const qint64 list = games ? games->list() : -1;
    if (genre == m_genre && list == m_list && filtersFor(list, genre) == m_filters)
        return;
    m_genre = genre;
    refilter();
}

void GamesFilter::refilter()
{
    const auto *games = qobject_cast<GamesListModel *>(sourceModel());
    m_list = games ? games->list() : -1;
    m_filters = filtersFor(m_list, m_genre);
    // Comes last, since it runs filterAcceptsRow(), which reads the list and filters set above.
    invalidateFilter();
}

int GamesFilter::rowOfSlot(qint64 slot) const
{
    const auto *games = qobject_cast<GamesListModel *>(sourceModel());
    if (!games)
        return -1;
    const int sourceRow = games->rowOfSlot(slot);
    if (sourceRow < 0)
        return -1;
    // A row that is filtered out maps to an invalid index, whose row() is -1.
    return mapFromSource(games->index(sourceRow, 0)).row();
}

qint64 GamesFilter::slotOfRow(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    // As the row's slot is given to the lists (SlotRole), without the way through its data.
    if (const auto *games = qobject_cast<GamesListModel *>(sourceModel())) {
        const qint64 slot = games->slotOfRow(mapToSource(index(row, 0)).row());
        // A row whose slot no longer exists gives 0, as its empty SlotRole data would; -1 is kept
        // for a row out of range.
        return hasSlot(slot) ? slot : 0;
    }
    return index(row, 0).data(GamesListModel::SlotRole).toLongLong();
}

bool GamesFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const auto *games = qobject_cast<GamesListModel *>(sourceModel());
    if (!games || sourceParent.isValid())
        return false;
    // A model reset filters the rows without passing through refilter(), so the change of list is
    // noticed here.
    if (games->list() != m_list) {
        m_list = games->list();
        m_filters = filtersFor(m_list, m_genre);
    }
    const qint64 slot = games->slotOfRow(sourceRow);
    // hasSlot() goes first, so slotAt() is not asked for a slot that does not exist.
    return hasSlot(slot) && isListed(m_list, slotAt(slot), m_filters);
}

bool GamesFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (left.column() != GamesListModel::TitleColumn
        || right.column() != GamesListModel::TitleColumn)
        return QSortFilterProxyModel::lessThan(left, right);
    return platform::compareText(left.data(Qt::DisplayRole).toString(),
                                 right.data(Qt::DisplayRole).toString())
        < 0;
}

QModelIndexList GamesFilter::match(const QModelIndex &start, int role, const QVariant &value,
                                   int hits, Qt::MatchFlags flags) const
{
    const auto kind = Qt::MatchFlags(flags & Qt::MatchTypeMask);
    if (role != Qt::DisplayRole || kind != Qt::MatchStartsWith || flags & Qt::MatchCaseSensitive
        || flags & Qt::MatchRecursive || !start.isValid() || start.model() != this
        || start.parent().isValid())
        return QSortFilterProxyModel::match(start, role, value, hits, flags);
    const QString typed = value.toString();
    QModelIndexList found;
    const int rows = rowCount();
    const int from = start.row();
    // The start row is looked at first. With 5 rows and a start at 3, wrapping runs r from 3 to 7,
    // visiting rows 3, 4, 0, 1, 2; without it only 3 and 4.
    const int to = flags & Qt::MatchWrap ? from + rows : rows;
    // The letters are looked for in the titles, also where the list's current cell is the icon's.
    for (int r = from; r < to && (hits < 0 || found.size() < hits); ++r) {
        const int row = r % rows;
        const QString title
            = index(row, GamesListModel::TitleColumn).data(Qt::DisplayRole).toString();
        if (platform::startsWithText(title, typed))
            found << index(row, start.column());
    }
    return found;
}

} // namespace mainwindow
