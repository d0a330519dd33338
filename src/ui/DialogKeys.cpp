#include "ui/DialogKeys.h"

#include <utility>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QWidget>

#include "ui/RowsChangeTold.h"
#include "ui/WindowParts.h"

namespace ui {

namespace {

class RowMover : public QObject
{
public:
    explicit RowMover(QListWidget *list)
        : QObject(list)
        , m_list(list)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_list || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad's arrows count as arrows: Qt marks them with the keypad modifier.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::AltModifier
            || (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down))
            return false;
        const int row = m_list->currentRow();
        const int to = row + (key->key() == Qt::Key_Up ? -1 : 1);
        // At either end, or with no row chosen, the key is taken and nothing moves.
        if (row >= 0 && to >= 0 && to < m_list->count()) {
            // The reader hears of the moved row once, where it lands, as after a drag.
            beginRowsChange(m_list);
            QListWidgetItem *item = m_list->takeItem(row);
            m_list->insertItem(to, item);
            m_list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
            endRowsChange(m_list);
        }
        return true;
    }

private:
    QListWidget *m_list;
};

class RowOpener : public QObject
{
public:
    RowOpener(QAbstractItemView *view, std::function<bool(const QModelIndex &)> opens)
        : QObject(view)
        , m_view(view)
        , m_opens(std::move(opens))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_view || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier
            || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
            return false;
        const QModelIndex current = m_view->currentIndex();
        if (!current.isValid() || (m_opens && !m_opens(current)))
            return false;
        // The view's own double-click signal, so that every handler of it (and a list widget's
        // item signal made from it) answers as for the mouse.
        Q_EMIT m_view->doubleClicked(current);
        return true;
    }

private:
    QAbstractItemView *m_view;
    std::function<bool(const QModelIndex &)> m_opens;
};

class TabLeavesAtTheEnds : public QStyledItemDelegate
{
public:
    explicit TabLeavesAtTheEnds(QListWidget *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(watched);
        if (!editor || event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return QStyledItemDelegate::eventFilter(watched, event);
        const bool back = key->key() == Qt::Key_Backtab
            || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        const bool onward = key->key() == Qt::Key_Tab && !back;
        const int row = m_list->currentRow();
        if (row < 0 || !((onward && row == m_list->count() - 1) || (back && row == 0)))
            return QStyledItemDelegate::eventFilter(watched, event);
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        // The focus is the list's again; the same key moves it on from there.
        QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(m_list, &again);
        return true;
    }

private:
    QListWidget *m_list;
};

} // namespace

void leaveRowsByTabAtTheEnds(QListWidget *list)
{
    list->setItemDelegate(new TabLeavesAtTheEnds(list));
}

void leaveReturnToDefault(QWidget *dialog, const QList<QPushButton *> &keep)
{
    // A dialog's own buttons: a box or a file dialog open over it keeps Return for the button
    // that has the keyboard.
    for (QPushButton *button : partsOfWindow<QPushButton>(dialog)) {
        if (!keep.contains(button))
            button->setAutoDefault(false);
    }
}

void closeOnEscape(QWidget *window)
{
    auto *escape = new QShortcut(QKeySequence::Cancel, window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void moveRowsByKeys(QListWidget *list)
{
    list->installEventFilter(new RowMover(list));
}

void openRowsOnReturn(QAbstractItemView *view, std::function<bool(const QModelIndex &)> opens)
{
    view->installEventFilter(new RowOpener(view, std::move(opens)));
}

} // namespace ui
