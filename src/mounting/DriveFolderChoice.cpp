#include "mounting/DriveFolderChoice.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/GameSlot.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "core/TextCuts.h"
#include "mounting/MountPaths.h"
#include "mounting/MountPoint.h"
#include "mounting/MountTexts.h"
#include "platform/PathForms.h"

namespace mounting {

QString labelFromFolderName(const QString &name)
{
    QString label = core::leftWholeCharacters(name, kLabelLength);
    label.remove(QLatin1Char(' '));
    // A capital can be longer than its letter ("ß" gives "SS"): a label holds 11 all the same.
    return core::leftWholeCharacters(label.toUpper(), kLabelLength);
}

QString unmountablePathReason(const QString &path)
{
    if (path.contains(QLatin1Char('"')))
        return QCoreApplication::translate(
            "DriveFolderChoice", "DOSBox cannot mount a path that holds a double quote (\").");
    // The run's own rule of what no line of the configuration can hold: the Unicode line and
    // paragraph separators count as breaks there too, so a folder named with one is refused here
    // rather than at every start.
    if (core::hasControlCharacter(path))
        return QCoreApplication::translate("DriveFolderChoice",
                                           "DOSBox cannot mount a path that holds a line break.");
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

namespace {

// The checks of a folder given in full; `missing` tells a folder that is not there (or not
// readable) from one that is refused.
FolderCheck checkFolder(QString chosen, const QString &home, bool *missing)
{
    FolderCheck check;
    *missing = false;
    while (chosen.size() > 1 && chosen.endsWith(QLatin1Char('/')))
        chosen.chop(1);
    const QFileInfo info(chosen);
    // A path typed without its start is no folder of the game's: DOSBox mounts whole paths.
    if (!info.isAbsolute() || !info.exists() || !info.isDir() || !info.isReadable()) {
        *missing = true;
        check.refusal = QCoreApplication::translate("DriveFolderChoice",
                                                    "There is no folder \"%1\" that can be read.")
                            .arg(chosen);
        return check;
    }
    check.refusal = folderRefusal(chosen);
    if (!check.refusal.isEmpty())
        return check;
    FolderChoice &choice = check.choice;
    choice.taken = true;
    choice.fullPath = chosen;
    choice.storedPath = platform::shortenHome(chosen, home);
    choice.label = labelFromFolderName(info.fileName());
    return check;
}

} // namespace

FolderChoice takeChosenDriveFolder(const QString &chosen, const QString &home)
{
    if (chosen.isEmpty())
        return {};
    bool missing = false;
    const FolderCheck check = checkFolder(chosen, home, &missing);
    // A folder the dialog offered and that went away meanwhile is not worth a message.
    if (!check.choice.taken && !missing)
        core::showWarning(check.refusal);
    return check.choice;
}

FolderCheck checkTypedDriveFolder(const QString &typed, const QString &home)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return {};
    bool missing = false;
    return checkFolder(platform::cleanPathAsTheSystemReadsIt(platform::expandHome(trimmed, home)),
                       home, &missing);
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
