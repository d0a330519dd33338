/*
 * Cuts the children's connections by receiver, leaving those to other objects.
 */
#include "ui/WindowEnd.h"

#include <QObject>

namespace ui {

void stopChildSignals(QObject *window, const QObject *helper)
{
    for (QObject *child : window->findChildren<QObject *>()) {
        QObject::disconnect(child, nullptr, window, nullptr);
        // A null receiver would match every receiver, not none.
        if (helper)
            QObject::disconnect(child, nullptr, helper, nullptr);
    }
}

} // namespace ui
