#include "gamefiles/GameIconFiles.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/GameSlot.h"
#include "mainwindow/GameIcons.h"
#include "platform/TextCompare.h"

namespace gamefiles {

QString iconFolderOf(const GameSlot &game)
{
    return mainwindow::gameIconFolder(game);
}

QStringList iconFilesOf(const GameSlot &game, qsizetype limit)
{
    QStringList names;
    const QString folder = iconFolderOf(game);
    if (folder.isEmpty())
        return names;
    const QDir dir(folder);
    if (!dir.exists())
        return names;
    const QFileInfoList items
        = dir.entryInfoList({QStringLiteral("*.ico")}, QDir::Files | QDir::Hidden | QDir::System,
                            QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &item : items) {
        const QString name = item.fileName();
        if (item.isDir() || name.startsWith(u"._")
            || !name.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive))
            continue;
        names << name;
    }
    // In the order of the program's other lists of names: an "Ä" among the A's, not after "Z".
    // Names the order takes for one stay in the listing's order.
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return platform::compareText(a, b) < 0;
    });
    if (names.size() > limit)
        names.resize(limit);
    return names;
}

QStringList iconFilesOf(qint64 slot, qsizetype limit)
{
    if (!hasSlot(slot))
        return {};
    return iconFilesOf(slotAt(slot), limit);
}

} // namespace gamefiles
