#include "mainwindow/DroppedItems.h"

#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/DocumentOpener.h"
#include "core/DocumentTypes.h"
#include "mounting/OpenDocumentValues.h"

namespace mainwindow {

namespace {

bool isTaken(const QUrl &url, QString *path)
{
    if (!url.isLocalFile())
        return false;
    const QFileInfo item(url.toLocalFile());
    if (!item.exists())
        return false;
    // A folder the user may not read would only end in the opener's error.
    if (item.isDir() && !item.isReadable())
        return false;
    if (!core::isOfAnyFileType(item, core::mainWindowDropTypes()))
        return false;
    if (path)
        *path = QDir::toNativeSeparators(item.absoluteFilePath());
    return true;
}

} // namespace

bool acceptsDrop(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls) {
        if (isTaken(url, nullptr))
            return true;
    }
    return false;
}

QStringList droppedPaths(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        QString path;
        if (isTaken(url, &path))
            paths.append(path);
    }
    return paths;
}

int openDroppedItems(const QList<QUrl> &urls)
{
    App.CurrentSelPrevgame = App.CurrentSelGame;
    mounting::OpenDocumentValues &mounts = mounting::openDocumentValues();
    const QString pathToGame = mounts.PathtoGame;
    int handed = 0;
    // Checked one at a time: an item the opener of an earlier one moved or deleted is skipped.
    for (const QUrl &url : urls) {
        QString path;
        if (!isTaken(url, &path))
            continue;
        mounts.PathtoGame = path;
        App.CurrentSelGame = 0;
        core::openDocument(path, core::DocumentArrival::Dropped);
        ++handed;
        App.CurrentSelGame = App.CurrentSelPrevgame;
        mounts.PathtoGame = pathToGame;
    }
    App.CurrentSelGame = App.CurrentSelPrevgame;
    mounts.PathtoGame = pathToGame;
    return handed;
}

} // namespace mainwindow
