/*
 * Turns key-mapper folders between their stored and full forms and judges folders and file names
 * for the sheet. Stored paths may begin with "~/", so a check that touches the disk or compares
 * folders expands them through fullMapperFolder first. Nothing is kept between calls; the
 * Configurations folder is read from App each time.
 */
#include "settings/keyboard/KeyMapperRules.h"

#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/TextCleanup.h"
#include "platform/PathForms.h"
#include "settings/keyboard/KeyboardTexts.h"

namespace settings {

QString defaultMapperFolder(const QString &profileShortName)
{
    // cleanPath folds a doubled slash: "/home/user/Cfg/" and "game1" give "/home/user/Cfg/game1",
    // stored as "~/Cfg/game1".
    const QString folder
        = QDir::cleanPath(App.PathToConfigurations + QLatin1Char('/') + profileShortName);
    return storedMapperFolder(folder);
}

bool isInConfigurationsFolder(const QString &stored)
{
    if (stored.trimmed().isEmpty() || App.PathToConfigurations.isEmpty())
        return false;
    return platform::isInsideFolder(QDir::cleanPath(fullMapperFolder(stored)),
                                    QDir::cleanPath(App.PathToConfigurations));
}

QString storedMapperFolder(const QString &folder)
{
    if (folder.isEmpty())
        return folder;
    return platform::shortenHome(QDir::cleanPath(folder));
}

QString fullMapperFolder(const QString &stored)
{
    return platform::fullHostPath(stored);
}

QString mapperFileNameProblem(const QString &name)
{
    // Written into the configuration, a line or paragraph separator would become a blank, as a
    // control character would, and DOSBox would read another file.
    const bool control = core::hasControlCharacter(name);
    // ".." is refused anywhere in the name, so "a..b.map" is turned down too.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")) || control)
        return MapperNameRefusedText();
    return QString();
}

FolderState mapperFolderState(const QString &stored)
{
    if (stored.trimmed().isEmpty())
        return FolderState::Missing;
    const QFileInfo info(fullMapperFolder(stored));
    if (!info.exists() || !info.isDir())
        return FolderState::Missing;
    // On Unix a folder needs the execute right as well before its entries can be reached.
    return info.isReadable() && info.isExecutable() ? FolderState::Readable
                                                    : FolderState::Unreadable;
}

} // namespace settings
