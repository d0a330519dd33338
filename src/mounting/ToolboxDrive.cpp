#include "mounting/ToolboxDrive.h"

#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/GameSlot.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"
#include "platform/PathForms.h"

namespace mounting {

namespace {

// The marker lines name the form of the stored path, so that a debugging user sees which case
// applied.
int markerNumber(const QString &stored)
{
    if (stored.startsWith(QLatin1String("~/")))
        return 19;
    if (stored.startsWith(QLatin1String("/Applications"), Qt::CaseInsensitive))
        return 33;
    if (stored.startsWith(QLatin1String("/Users"), Qt::CaseInsensitive))
        return 47;
    if (stored.startsWith(QLatin1String("/Volumes"), Qt::CaseInsensitive))
        return 60;
    return 92;
}

} // namespace

QString toolboxLetter(const QString &setting)
{
    return sameText(setting, "Y:") ? QStringLiteral("y") : QStringLiteral("t");
}

void addToolboxDrive(MountState &state, const MountInputs &in)
{
    state.toolbdrvl = toolboxLetter(in.toolboxDrive);
    if (!in.toolboxPresent || !in.game || !in.game->MountToolboxDoit || in.toolboxPath.size() <= 5)
        return;
    const QString drive = state.toolbdrvl.toUpper() + QLatin1Char(':');
    const QString quoted = quotedPath(in.toolboxPath, PathUse::Folder, drive, in, state);
    if (quoted.isEmpty())
        return;
    if (in.showMountDebug)
        state.addLine(QStringLiteral("REM Toolbox added by AddMntToolbox, line %1")
                          .arg(markerNumber(in.toolboxPath)));
    state.addLine(QStringLiteral("mount ") + state.toolbdrvl + QLatin1Char(' ') + quoted);
}

QString refreshToolboxCopy()
{
    App.PathToToolbox[1].clear();
    if (App.PathToAppSupport.isEmpty())
        return {};
    const QString copy = QDir::cleanPath(
        QDir(QDir::fromNativeSeparators(App.PathToAppSupport)).filePath(QStringLiteral("Toolbox")));
    if (!QFileInfo(copy).isDir())
        return {};
    App.PathToToolbox[1] = platform::shortenHome(copy);
    App.Toolboxispresent[1] = true;
    return App.PathToToolbox[1];
}

} // namespace mounting
