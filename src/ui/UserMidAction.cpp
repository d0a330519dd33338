#include "ui/UserMidAction.h"

#include <QApplication>
#include <QThread>

namespace ui {

bool userMidAction()
{
    // The program's own event loop is the first; any loop running inside it belongs to an action
    // that has not returned yet.
    return QApplication::activeModalWidget() != nullptr
        || QThread::currentThread()->loopLevel() > 1;
}

} // namespace ui
