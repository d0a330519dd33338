#include "platform/StoredPaths.h"

#include "platform/EmulatorLocations.h"
#include "platform/PathForms.h"

namespace platform {

QString fullEmulatorPath(const QString &stored)
{
    // A bare program name is the program of that name on the PATH, as a shell finds it: taken
    // as it is, every look at the file would be one at the current folder's file of that name.
    if (!stored.contains(QLatin1Char('/')) && stored != QLatin1String("~"))
        return findOnSearchPath(stored);
    return fullHostPath(stored);
}

} // namespace platform
