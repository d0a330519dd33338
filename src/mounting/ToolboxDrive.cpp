#include "mounting/ToolboxDrive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/ProgramMessages.h"
#include "mounting/DriveTexts.h"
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

// The Toolbox copy in the program's data folder, in home form, when it is whole.
QString toolboxCopyOnDisk()
{
    if (App.PathToAppSupport.isEmpty())
        return {};
    const QString copy = QDir::cleanPath(
        QDir(QDir::fromNativeSeparators(App.PathToAppSupport)).filePath(QStringLiteral("Toolbox")));
    if (!QFileInfo(copy).isDir())
        return {};
    // A copy cut off halfway would give the games a Toolbox that lacks files.
    const QFileInfo mark(unfinishedToolboxCopyMark(copy));
    if (mark.exists() || mark.isSymLink())
        return {};
    return platform::shortenHome(copy);
}

} // namespace

QString toolboxLetter(const QString &setting)
{
    return sameText(setting, "Y:") ? QStringLiteral("y") : QStringLiteral("t");
}

void addToolboxDrive(MountState &state, const MountInputs &in)
{
    state.toolbdrvl = toolboxLetter(in.toolboxDrive);
    if (!in.game || !in.game->MountToolboxDoit)
        return;
    if (!in.toolboxPresent || in.toolboxPath.size() <= 5) {
        // Asked for with nothing to mount: the run goes without it, and says so.
        state.problems << MountToolbNoCopyText();
        return;
    }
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
    // Both follow the disk each time: a copy removed or cut off since the last look is gone.
    const QString before = App.PathToToolbox[1];
    App.PathToToolbox[1] = toolboxCopyOnDisk();
    App.Toolboxispresent[1] = !App.PathToToolbox[1].isEmpty();
    // Whatever offers the copy (the lists' entries, the copy button, the menus) follows this look.
    if (App.PathToToolbox[1] != before)
        emit AppEvents::instance().toolboxChanged();
    return App.PathToToolbox[1];
}

QString unfinishedToolboxCopyMark(const QString &copyFolder)
{
    return QDir::cleanPath(copyFolder) + QStringLiteral(".unfinished");
}

QString findInFolder(const QString &folder, const QString &relative)
{
    QString path = folder;
    const QStringList names = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        const QDir dir(path);
        if (!dir.exists())
            return {};
        if (QFileInfo::exists(dir.filePath(name))) {
            path = dir.filePath(name);
            continue;
        }
        const QStringList entries
            = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QString found;
        for (const QString &entry : entries) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        if (found.isEmpty())
            return {};
        path = dir.filePath(found);
    }
    return path;
}

ToolboxEntryStatus toolboxEntryState(qint64 slot)
{
    ToolboxEntryStatus status;
    if (slot < core::kFirstToolboxSlot || slot > core::kLastIncludedSlot
        || slot >= qint64(App.Games.size()))
        return status;
    const GameSlot &g = App.Games[std::size_t(slot)];
    // Folder entries keep their folder's name as the last mount level even without a copy.
    QString relative = g.Mntpath[0].toString();
    if (!g.GameExefile.isEmpty())
        relative = relative.isEmpty() ? g.GameExefile.toString()
                                      : relative + QLatin1Char('/') + g.GameExefile.toString();
    const QString copy = platform::fullHostPath(App.PathToToolbox[1]);
    if (copy.isEmpty() || !QFileInfo(copy).isDir()) {
        status.state = ToolboxEntryState::NoCopy;
        status.expectedPath = relative;
        return status;
    }
    status.expectedPath = QDir::cleanPath(copy + QLatin1Char('/') + relative);
    const QString found = findInFolder(copy, relative);
    const bool wantsFolder = g.GameExefile.isEmpty();
    if (found.isEmpty() || (wantsFolder ? !QFileInfo(found).isDir() : !QFileInfo(found).isFile()))
        status.state = ToolboxEntryState::ProgramMissing;
    return status;
}

QString toolboxEntryProblem(qint64 slot)
{
    const ToolboxEntryStatus status = toolboxEntryState(slot);
    QString text;
    switch (status.state) {
    case ToolboxEntryState::Available:
        return {};
    case ToolboxEntryState::NoCopy:
#ifdef Q_OS_MACOS
        text = QCoreApplication::translate("ToolboxModul",
                                           "There is no Toolbox folder yet. Copy the Toolbox to "
                                           "Application Support first, then put #File into it.",
                                           "EntryNoCopyText");
#else
        text = QCoreApplication::translate("ToolboxModul",
                                           "There is no Toolbox folder yet. Copy the Toolbox to "
                                           "the data folder first, then put #File into it.",
                                           "EntryNoCopyText");
#endif
        break;
    case ToolboxEntryState::ProgramMissing:
        text = QCoreApplication::translate(
            "ToolboxModul",
            "This entry's program is not in your Toolbox folder. Put it here: #File",
            "EntryMissingText");
        break;
    }
    // An entry that names neither a program nor a folder is named by its title.
    const QString file = status.expectedPath.isEmpty()
        ? core::quotedName(App.Games[std::size_t(slot)].GameTitle.toString())
        : status.expectedPath;
    return text.replace(QLatin1String("#File"), file);
}

} // namespace mounting
