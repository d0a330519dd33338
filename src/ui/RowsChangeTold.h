#pragma once

// What a screen reader is told of a list whose rows change under its selection: filtered, sorted,
// read again, a row removed or added. Qt 6.4 moves the current row through the rows as they go,
// range by range, and tells a reader of each cell it passes as it passes: of cells that are gone
// by the time the reader asks about them, of a row's first cell, which may have no name, and of
// nothing at all where the selection ends on a row without moving through Qt's own signals. While
// a change lasts, and until the reader is told of it, the list's selection and focus events are
// held back; once it is done the reader is told of the cell now current, as selected, and as the
// focus where the list has the keyboard, if it is another row's or another object than before.

#include <QModelIndex>

class QAbstractItemView;
class QAccessibleEvent;

namespace ui {

// A change of `view`'s rows begins or ends; changes may nest, and follow each other in one step
// of the user's: the reader is told once the step is done, when the event loop next runs.
void beginRowsChange(QAbstractItemView *view);
void endRowsChange(QAbstractItemView *view);

// A change of the rows for as long as it lives.
class RowsChange
{
public:
    explicit RowsChange(QAbstractItemView *view);
    ~RowsChange();
    RowsChange(const RowsChange &) = delete;
    RowsChange &operator=(const RowsChange &) = delete;

private:
    QAbstractItemView *m_view;
};

// The name of `index`'s cell of `view` changed (a game renamed): the reader is told its new name.
void tellCellRenamed(QAbstractItemView *view, const QModelIndex &index);

// Whether `event` is one Qt sends of a list amid a change of its rows, which the list tells once
// the change is done. For the program's update handler.
bool heldBackAmidRowsChange(const QAccessibleEvent *event);

} // namespace ui
