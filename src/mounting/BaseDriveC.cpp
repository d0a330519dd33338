#include "mounting/BaseDriveC.h"

#include <QFileInfo>

#include "core/App.h"
#include "core/StartupProgress.h"
#include "mounting/MountPaths.h"

namespace mounting {

void CheckBaseDriveCName()
{
    core::MvStartVorgangMethod();
    if (App.Games.empty())
        return;
    const QString stored = App.Games[0].Drivepathes[1];
    if (stored.isEmpty()) {
        App.BaseDrivecName.clear();
        return;
    }
    const QString path = fullHostPath(stored);
    if (path.isEmpty())
        return;
    const QFileInfo folder(path);
    if (folder.exists() && !folder.isReadable())
        return;
    App.BaseDrivecName = folder.fileName();
}

} // namespace mounting
