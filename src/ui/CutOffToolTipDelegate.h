#pragma once

// The row delegate of the program's lists whose rows may be cut: a row whose text is cut off by
// the list's width shows its whole text as a tool tip; a row that fits shows none, unless it has
// a tool tip of its own. The same delegate serves every list of the graphics dialogs and the
// titles of the games list, whatever text size the list has.

#include <QStyledItemDelegate>

namespace ui {

class CutOffToolTipDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CutOffToolTipDelegate(QObject *parent = nullptr);

    // Whether the row's text is wider than the room the row gives it.
    bool isCutOff(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    // A row whose text takes one line is drawn with one layout fewer (see drawRowOnOneLine).
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};

// Gives the list the delegate (owned by the list); the list keeps at least the width of its widest
// row at its text size, so that only a row far longer than the others is ever cut.
void showCutOffRowsAsToolTips(QAbstractItemView *list);

} // namespace ui
