#pragma once

// Qt makes a dialog a child of the window it is opened from, so a window's object tree holds the
// windows of their own it opened (a dialog open beside it) as well as its own parts. What is done
// to a window's parts (their names, their text size) is done to those of the window itself.

#include <QList>
#include <QObject>
#include <QWidget>

namespace ui {

// Whether `widget` is a part of the window `window` itself, not of a window of its own that
// `window` holds. A popup (a drop-down's list, a menu) opens from its control and is a part of
// the control's window.
bool isPartOfWindow(const QWidget *widget, const QWidget *window);

// Every object under `under` that is a part of the window `window` itself, in the order
// findChildren gives them; none where `under` is not.
QList<QObject *> objectsOfWindow(const QWidget *under, const QWidget *window);

// The widgets of the kind `T` under `under` that are parts of the window `window` itself.
template<class T> QList<T *> partsOfWindow(const QWidget *under, const QWidget *window)
{
    QList<T *> parts;
    for (QObject *object : objectsOfWindow(under, window)) {
        if (T *part = qobject_cast<T *>(object))
            parts << part;
    }
    return parts;
}

// The widgets of the kind `T` that are parts of the window `window` itself.
template<class T> QList<T *> partsOfWindow(const QWidget *window)
{
    return partsOfWindow<T>(window, window);
}

} // namespace ui
