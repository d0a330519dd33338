#include "platform/ProcessWindows.h"

#ifdef Q_OS_MACOS
#include <QProcess>
#include <QStringList>
#endif

namespace platform {

void activateProcessWindow(qint64 processId)
{
#ifdef Q_OS_MACOS
    if (processId <= 0)
        return;
    // System Events raises the frontmost window of the process with this id.
    const QString script
        = QStringLiteral("tell application \"System Events\" to set frontmost of (first "
                         "process whose unix id is %1) to true")
              .arg(processId);
    QProcess::startDetached(QStringLiteral("/usr/bin/osascript"), {QStringLiteral("-e"), script});
#else
    Q_UNUSED(processId);
#endif
}

} // namespace platform
