#include "platform/StoredPaths.h"

#include "platform/PathForms.h"

namespace platform {

QString fullEmulatorPath(const QString &stored)
{
    // A bare program name is looked up on the PATH when the emulator starts.
    if (!stored.contains(QLatin1Char('/')) && stored != QLatin1String("~"))
        return stored;
    return fullHostPath(stored);
}

} // namespace platform
