/*
 * Climbs from a widget to its window, or descends from it through its children, both stopping at
 * windows of their own.
 */
#include "ui/WindowParts.h"

namespace ui {

namespace {

// A window of its own: a popup goes with the control it opens from.
bool isOwnWindow(const QObject *object)
{
    if (!object->isWidgetType())
        return false;
    const auto *widget = static_cast<const QWidget *>(object);
    return widget->isWindow() && widget->windowType() != Qt::Popup;
}

void collectParts(const QObject *under, QList<QObject *> &parts)
{
    for (QObject *child : under->children()) {
        // Skipped with its whole subtree: a popup opened inside that dialog goes too.
        if (isOwnWindow(child))
            continue;
        parts << child;
        collectParts(child, parts);
    }
}

} // namespace

bool isPartOfWindow(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        // Compared before the test below, which `window`, usually a window of its own, would end
        // with false.
        if (w == window)
            return true;
        if (isOwnWindow(w))
            return false;
    }
    return false;
}

QList<QObject *> objectsOfWindow(const QWidget *under, const QWidget *window)
{
    QList<QObject *> parts;
    if (isPartOfWindow(under, window))
        collectParts(under, parts);
    return parts;
}

} // namespace ui
