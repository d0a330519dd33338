#include "ui/RowsLeftEmpty.h"

#include <utility>

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QListWidget>
#include <QPersistentModelIndex>

#include "ui/RowsChangeTold.h"

namespace ui {

namespace {

class EmptyRowsGo : public QObject
{
public:
    explicit EmptyRowsGo(QListWidget *list)
        : QObject(list)
        , m_list(list)
        , m_viewport(list->viewport())
    {
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (const auto *added = static_cast<QChildEvent *>(event);
                watched == m_viewport && added->child()->isWidgetType()) {
                // A row's editor is made for the current row, which the view sets before it
                // opens one. The delegate is asked now: the list may have been given another
                // since this began.
                m_edited.insert(added->child(), QPersistentModelIndex(m_list->currentIndex()));
                connect(m_list->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
                        &EmptyRowsGo::editEnded, Qt::UniqueConnection);
            }
            break;
        case QEvent::ChildRemoved:
            // Not asked of the list: the viewport's rows go also while the list is destroyed.
            if (watched == m_viewport)
                m_edited.remove(static_cast<QChildEvent *>(event)->child());
            break;
        case QEvent::MouseButtonRelease:
            // The click that ended the edit is let go; what it does happens as its release is
            // handled, and the row goes after that.
            if (!m_waiting.isEmpty() && QGuiApplication::mouseButtons() == Qt::NoButton) {
                qApp->removeEventFilter(this);
                QMetaObject::invokeMethod(this, &EmptyRowsGo::dropWaiting, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void editEnded(QWidget *editor)
    {
        const QPersistentModelIndex row = m_edited.take(editor);
        if (!row.isValid())
            return;
        m_waiting << row;
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            qApp->installEventFilter(this);
        else
            dropWaiting();
    }

    void dropWaiting()
    {
        const QList<QPersistentModelIndex> rows = std::exchange(m_waiting, {});
        for (const QPersistentModelIndex &row : rows) {
            QListWidgetItem *item = row.isValid() ? m_list->item(row.row()) : nullptr;
            // A row opened again for editing meanwhile is the user's to end.
            if (!item || !item->text().isEmpty() || m_edited.values().contains(row))
                continue;
            const RowsChange told(m_list);
            delete m_list->takeItem(row.row());
        }
    }

    QListWidget *m_list;
    // Watched for the rows' editors; kept, as the list may be half destroyed when it speaks.
    const QObject *m_viewport;
    QHash<QObject *, QPersistentModelIndex> m_edited;
    QList<QPersistentModelIndex> m_waiting;
};

} // namespace

void dropRowsLeftEmpty(QListWidget *list)
{
    new EmptyRowsGo(list);
}

} // namespace ui
