#include "ui/WindowEnd.h"

#include <QObject>

namespace ui {

void stopChildSignals(QObject *window)
{
    for (QObject *child : window->findChildren<QObject *>())
        QObject::disconnect(child, nullptr, window, nullptr);
}

} // namespace ui
