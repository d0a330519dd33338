#include "mounting/BaseDriveC.h"

#include <QFileInfo>

#include "core/App.h"
#include "core/GameSlot.h"
#include "mounting/MountPaths.h"

namespace mounting {

void updateBaseDriveCName()
{
    if (App.Games.empty())
        return;
    const QString stored = App.Games[0].Drivepathes[1].toString();
    if (stored.isEmpty()) {
        App.BaseDrivecName.clear();
        return;
    }
    const QString path = fullHostPath(stored);
    if (path.isEmpty())
        return;
    // Something in the folder's place that cannot be entered (no read right, a plain file) names
    // no base drive C, but the name known before stays.
    const QFileInfo folder(path);
    if (folder.exists() && (!folder.isDir() || !folder.isReadable()))
        return;
    App.BaseDrivecName = folder.fileName();
}

} // namespace mounting
