#include "mounting/BaseDriveC.h"

#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/GameSlot.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"

namespace mounting {

void updateBaseDriveCName()
{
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
    // Something in the folder's place that cannot be entered (no read right, a plain file) names
    // no base drive C, but the name known before stays.
    const QFileInfo folder(path);
    if (folder.exists() && (!folder.isDir() || !folder.isReadable()))
        return;
    App.BaseDrivecName = folder.fileName();
}

QStringList baseDriveCCommands(bool include, const MountInputs &in, MountState &state)
{
    if (!include || !in.standard)
        return {};
    QStringList commands;
    const QString drive = QStringLiteral("C:");
    const QString base = quotedPath(in.standard->Drivepathes[1], PathUse::Folder, drive, in, state);
    if (base.isEmpty())
        return {};
    commands << QStringLiteral("mount c ") + base;
    if (!in.standard->DrivesOverlay[1].isEmpty() && overlayAllowed(in.emulator)
        && !sameText(in.emulator.variant, "Vadi")) {
        const QString overlay
            = quotedPath(in.standard->DrivesOverlay[1], PathUse::Folder, drive, in, state);
        if (!overlay.isEmpty())
            commands << QStringLiteral("mount c ") + overlay + QStringLiteral(" -t overlay");
    }
    return commands;
}

namespace {

// The entry of `folder` named `name` in any letter case, or empty.
QString childNamed(const QString &folder, const QString &name, QDir::Filters filters)
{
    const QStringList entries = QDir(folder).entryList(filters | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(entry);
    }
    return {};
}

} // namespace

bool holdsWindows31(const QString &baseDriveC, const QString &home)
{
    const QString base = fullHostPath(baseDriveC, home);
    if (base.isEmpty() || !QFileInfo(base).isDir() || !QFileInfo(base).isReadable())
        return false;
    const QString windows = childNamed(base, QStringLiteral("WINDOWS"), QDir::Dirs);
    if (!windows.isEmpty()
        && !childNamed(windows, QStringLiteral("WIN.COM"), QDir::Files).isEmpty())
        return true;
    return QFileInfo(base).fileName().compare(QLatin1String("WINDOWS"), Qt::CaseInsensitive) == 0
        && !childNamed(base, QStringLiteral("WIN.COM"), QDir::Files).isEmpty();
}

} // namespace mounting
