#include "ui/WrappedRows.h"

#include <cmath>

#include <QEvent>
#include <QHeaderView>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTreeView>

namespace ui {

namespace {

// Asks for the height a row needs wrapped at the width of its column.
class WrappedRowsDelegate : public QStyledItemDelegate
{
public:
    explicit WrappedRowsDelegate(QTreeView *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem wrapped = option;
        wrapped.features |= QStyleOptionViewItem::WrapText;
        // A row reads as far as the list shows it, whatever width its column has beyond.
        int width = m_list->viewport()->width();
        if (const int column = m_list->header()->sectionSize(index.column()); column > 0)
            width = qMin(width, column);
        // A row is wrapped only within a rectangle of its width.
        wrapped.rect = QRect(0, 0, qMax(1, width), 1);
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

private:
    QTreeView *m_list;
};

// Lays the rows out again when the list's width changes: their heights follow it.
class RowsFollowWidth : public QObject
{
public:
    explicit RowsFollowWidth(QTreeView *list)
        : QObject(list)
        , m_list(list)
        , m_viewport(list->viewport())
    {
        m_viewport->installEventFilter(this);
        // The column takes its new width after the viewport; the rows follow the column.
        connect(list->header(), &QHeaderView::sectionResized, this, [this] { relayOut(); });
    }

    void relayOut()
    {
        if (m_busy)
            return;
        m_busy = true;
        m_list->doItemsLayout();
        // Rows that grew keep the chosen one in sight.
        if (m_list->currentIndex().isValid())
            m_list->scrollTo(m_list->currentIndex());
        m_busy = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The viewport is known from the start: while the list is destroyed its viewport still
        // has events, and the list is no tree any more to be asked for it.
        if (watched == m_viewport && event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            if (resize->size().width() != resize->oldSize().width())
                relayOut();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTreeView *m_list;
    QWidget *m_viewport;
    bool m_busy = false;
};

} // namespace

void wrapRowsBetweenWords(QTreeView *list)
{
    list->setWordWrap(true);
    list->setUniformRowHeights(false);
    list->setItemDelegate(new WrappedRowsDelegate(list));
    new RowsFollowWidth(list);
}

int longestWordOfRows(const QTreeView *list)
{
    const QAbstractItemModel *model = list->model();
    if (!model)
        return 0;
    int longest = 0;
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        const QString text = model->index(row, 0, list->rootIndex()).data().toString();
        // Laid out at no width, each line holds one piece the text cannot break inside.
        QTextLayout layout(text, list->font());
        layout.setTextOption(wrap);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(0);
            longest = qMax(longest, int(std::ceil(line.naturalTextWidth())));
        }
        layout.endLayout();
    }
    return longest;
}

} // namespace ui
