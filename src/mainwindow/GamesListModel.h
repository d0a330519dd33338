#pragma once

// The games of one list of the left bar, one row per slot of the list in slot order: column 0 the
// picture, column 1 the title. Every row carries its slot in SlotRole; the model holds slot
// numbers only and reads App.Games when asked, so it follows the stored values through
// AppEvents. Which rows are shown is GamesFilter's business.

#include <QAbstractTableModel>

#include "mainwindow/GameIcons.h"

namespace mainwindow {

class GamesListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int SlotRole = Qt::UserRole;
    enum Column { IconColumn = 0, TitleColumn = 1, ColumnCount = 2 };

    explicit GamesListModel(QObject *parent = nullptr);

    // Shows the slots of `list` (a ListNumber).
    void setList(qint64 list);
    qint64 list() const { return m_list; }
    // Follows a change of the list's range: a game appended at its end gets its row; any other
    // change reloads the list.
    void followRange();
    // The row of `slot`; -1 when the list does not hold it.
    int rowOfSlot(qint64 slot) const;
    qint64 slotOfRow(int row) const;
    // A built-in entry whose program is not in the Toolbox folder yet: its row is in italics and
    // its tool tip says which file belongs where.
    static bool lacksItsProgram(qint64 slot);
    // The title of `slot` as its row shows it.
    static QString titleOf(qint64 slot);

    // The list text size, which sizes the built-in picture.
    void setTextSize(qint64 points);
    qint64 textSize() const { return m_textSize; }
    void setHeaderTexts(const QString &icon, const QString &title, const QString &iconName);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // The picture of `slot`'s row in device pixels at `ratio` device pixels to a logical one.
    // The row's decoration is the one for the sharpest screen of the desktop, as Qt draws its own
    // icons; the list draws each for the screen it stands on.
    QImage pictureOf(qint64 slot, qreal ratio) const;

private:
    qint64 m_list = -1;
    qint64 m_first = 0;
    int m_rows = 0;
    qint64 m_textSize = 12;
    QString m_iconHeader;
    // What a reader calls the icons' column, whose caption shows nothing.
    QString m_iconHeaderName;
    QString m_titleHeader;
    mutable IconCache m_icons;
    // Dropped with the list (read again or another shown) and with a game's change.
    mutable IconFolderNames m_iconFolders;
};

} // namespace mainwindow
