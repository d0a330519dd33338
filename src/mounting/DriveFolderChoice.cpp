#include "mounting/DriveFolderChoice.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/GameSlot.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"
#include "mounting/MountPoint.h"
#include "platform/PathForms.h"

namespace mounting {

namespace {

FolderDialog &installedDialog()
{
    static FolderDialog dialog;
    return dialog;
}

QString PathToLongTitle()
{
    return QCoreApplication::translate("PreferencesModul", "The path is too long.");
}

QString PathToLongText()
{
    return QCoreApplication::translate(
        "PreferencesModul", "The path given can't be mounted in DOSBox because it's to long.");
}

} // namespace

void setFolderDialog(FolderDialog dialog)
{
    installedDialog() = std::move(dialog);
}

QString labelFromFolderName(const QString &name)
{
    QString label = name.left(11);
    label.remove(QLatin1Char(' '));
    return label.toUpper();
}

QString unmountablePathReason(const QString &path)
{
    if (path.contains(QLatin1Char('"')))
        return QCoreApplication::translate(
            "DriveFolderChoice", "DOSBox cannot mount a path that holds a double quote (\").");
    for (const QChar c : path) {
        if (c.category() == QChar::Other_Control)
            return QCoreApplication::translate(
                "DriveFolderChoice", "DOSBox cannot mount a path that holds a line break.");
    }
    return {};
}

QString folderRefusal(const QString &fullPath)
{
    const QString item = core::unsupportedItemMessage(QFileInfo(fullPath).fileName());
    if (!item.isEmpty())
        return item;
    const QString unmountable = unmountablePathReason(fullPath);
    if (!unmountable.isEmpty())
        return unmountable;
    if (fullPath.size() > kMaxFolderPathLength)
        return PathToLongTitle() + QStringLiteral("\n\n") + PathToLongText();
    return {};
}

FolderChoice chooseDriveFolder(const FolderRequest &request, const QString &home)
{
    FolderChoice choice;
    if (!installedDialog())
        return choice;
    QString chosen = installedDialog()(request);
    if (chosen.isEmpty())
        return choice;
    while (chosen.size() > 1 && chosen.endsWith(QLatin1Char('/')))
        chosen.chop(1);
    const QFileInfo info(chosen);
    if (!info.exists() || !info.isDir() || !info.isReadable())
        return choice;
    const QString refusal = folderRefusal(chosen);
    if (!refusal.isEmpty()) {
        core::showMessage(refusal);
        return choice;
    }
    choice.taken = true;
    choice.fullPath = chosen;
    choice.storedPath = platform::shortenHome(chosen, home);
    choice.label = labelFromFolderName(info.fileName());
    return choice;
}

void storeDriveCFolder(GameSlot &game, const FolderChoice &choice, bool levelToGameFolder,
                       const QString &baseDriveCName, const QString &home)
{
    if (!choice.taken)
        return;
    const QString name = QFileInfo(choice.fullPath).fileName();
    game.Drivepathes[1] = choice.storedPath;
    game.PathToGameFldr = choice.storedPath;
    game.Gamefolder = name;
    game.MntMinPath = choice.storedPath;
    game.Mntpnt1 = choice.storedPath;
    game.Drivelabels[1] = choice.label;
    if (levelToGameFolder)
        game.Mntnumber = 0;
    recordDriveCCandidates(game, baseDriveCName, home);
    updateMountPoint(game, home);
    if (game.GameTitle.isEmpty())
        game.GameTitle = name;
}

} // namespace mounting
