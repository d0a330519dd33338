#include "platform/StoredPaths.h"

#include "platform/PathForms.h"

namespace platform {

QString fullEmulatorPath(const QString &stored)
{
    const QString path = platform::expandHome(stored);
#ifdef Q_OS_MACOS
    if (!path.isEmpty() && !path.startsWith(QLatin1String("/Applications"), Qt::CaseInsensitive)
        && !path.startsWith(QLatin1String("/Users/"), Qt::CaseInsensitive)
        && !path.startsWith(QLatin1String("/Volumes"), Qt::CaseInsensitive))
        return QStringLiteral("/Volumes") + path;
#endif
    return path;
}

} // namespace platform
