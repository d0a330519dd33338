#include "mainwindow/GamesListModel.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/TextCleanup.h"
#include "mainwindow/GamesListRules.h"
#include "mounting/ToolboxDrive.h"

namespace mainwindow {

GamesListModel::GamesListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    connect(&AppEvents::instance(), &AppEvents::slotChanged, this, [this](qint64 slot) {
        if (rowOfSlot(slot) < 0)
            followRange();
        // An icon file chosen anew may keep its name, or the game another folder: the row reads
        // them again.
        if (hasSlot(slot)) {
            for (const QString &folder : gameIconFolders(slotAt(slot)))
                m_iconFolders.forget(folder);
            m_icons.forget(gameIconPath(slotAt(slot), m_iconFolders));
        }
        const int row = rowOfSlot(slot);
        if (row >= 0)
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    });
    connect(&AppEvents::instance(), &AppEvents::gamesListReset, this, [this] { setList(m_list); });
    // A built-in entry becomes available or not with the Toolbox copy.
    connect(&AppEvents::instance(), &AppEvents::toolboxChanged, this, [this] {
        if (m_rows > 0)
            emit dataChanged(index(0, 0), index(m_rows - 1, ColumnCount - 1));
    });
}

void GamesListModel::setList(qint64 list)
{
    beginResetModel();
    m_iconFolders.clear();
    m_list = list;
    const SlotRange range = listSlots(list);
    m_first = range.first;
    m_rows = range.isEmpty() ? 0 : static_cast<int>(range.last - range.first + 1);
    endResetModel();
}

void GamesListModel::followRange()
{
    const SlotRange range = listSlots(m_list);
    const int rows = range.isEmpty() ? 0 : static_cast<int>(range.last - range.first + 1);
    if (rows == m_rows && (rows == 0 || range.first == m_first))
        return;
    if (rows > m_rows && (m_rows == 0 || range.first == m_first)) {
        beginInsertRows({}, m_rows, rows - 1);
        m_first = range.first;
        m_rows = rows;
        endInsertRows();
        return;
    }
    setList(m_list);
}

int GamesListModel::rowOfSlot(qint64 slot) const
{
    if (slot < m_first || slot >= m_first + m_rows)
        return -1;
    return static_cast<int>(slot - m_first);
}

qint64 GamesListModel::slotOfRow(int row) const
{
    return row >= 0 && row < m_rows ? m_first + row : -1;
}

void GamesListModel::setTextSize(qint64 points)
{
    if (points == m_textSize)
        return;
    m_textSize = points;
    if (m_rows > 0)
        emit dataChanged(index(0, IconColumn), index(m_rows - 1, IconColumn), {Qt::DecorationRole});
}

void GamesListModel::setHeaderTexts(const QString &icon, const QString &title,
                                    const QString &iconName)
{
    m_iconHeader = icon;
    m_iconHeaderName = iconName;
    m_titleHeader = title;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int GamesListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int GamesListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QImage GamesListModel::pictureOf(qint64 slot, qreal ratio) const
{
    const GameSlot &game = slotAt(slot);
    if (!game.Gameicofile.isEmpty()) {
        const int side = builtInPictureSide(m_textSize);
        const QImage own = m_icons.picture(gameIconPath(game, m_iconFolders),
                                           side > 0 ? qRound(side * ratio) : 0);
        if (!own.isNull()) {
            return side > 0 ? fittedPicture(own, side, ratio) : own;
        }
    }
    return builtInProgramPicture(m_textSize, ratio);
}

QVariant GamesListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const qint64 slot = m_first + index.row();
    if (!hasSlot(slot))
        return {};
    if (role == SlotRole)
        return slot;
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        // A built-in entry whose program the user has not put into the Toolbox folder says
        // which file belongs where, on its picture as on its title. A title has no tool tip of
        // its own: the list shows it where the title is cut. A screen reader, which is shown no
        // tool tip and no italics, is told it as the cell's description.
        const QString missing = mounting::toolboxEntryProblem(slot);
        return missing.isEmpty() ? QVariant() : QVariant(missing);
    }
    if (index.column() == IconColumn) {
        if (role == Qt::DecorationRole) {
            // In the pixels of the sharpest screen: a screen of fewer pixels shows the picture
            // smaller, none shows it enlarged.
            const QImage picture = pictureOf(slot, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
            return picture.isNull() ? QVariant() : QVariant(picture);
        }
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return titleOf(slot);
    case Qt::FontRole: {
        // Such an entry is marked in italics, not in the grey of a row that cannot be chosen: it
        // can be chosen and set up, its tool tip says what it still lacks.
        if (!lacksItsProgram(slot))
            return {};
        // Only the slant is set: the view's own family and size stay.
        QFont font;
        font.setItalic(true);
        return font;
    }
    default:
        return {};
    }
}

QString GamesListModel::titleOf(qint64 slot)
{
    return hasSlot(slot) ? core::toSingleLine(slotAt(slot).GameTitle.toString()) : QString();
}

bool GamesListModel::lacksItsProgram(qint64 slot)
{
    return !mounting::toolboxEntryProblem(slot).isEmpty();
}

QVariant GamesListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    // The icons' column shows a blank caption; a reader, who comes to it by the keys, hears
    // what the column shows.
    if (role == Qt::AccessibleTextRole)
        return section == IconColumn ? QVariant(m_iconHeaderName) : QVariant();
    // A caption shortened by a narrow column is read whole in its tool tip.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    if (section == IconColumn)
        return m_iconHeader;
    if (section == TitleColumn)
        return m_titleHeader;
    return {};
}

} // namespace mainwindow
