/*
 * Hands local paths to the desktop as file URLs once the item is known to exist. Each of the two
 * functions has its own handler, which gets the path before the disk is looked at and whose answer
 * is returned unchanged.
 */
#include "platform/FileManager.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

namespace {
std::function<bool(const QString &)> g_handler;
std::function<bool(const QString &)> g_openHandler;
} // namespace

bool revealInFileManager(const QString &path)
{
    if (g_handler)
        return g_handler(path);
    const QFileInfo item(path);
    if (!item.exists())
        return false;
    // For the file "/a/b.txt" this is "/a"; for the folder "/a/b" it is "/a/b" itself.
    const QString folder = item.isDir() ? item.absoluteFilePath() : item.absolutePath();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool openWithDesktop(const QString &path)
{
    if (g_openHandler)
        return g_openHandler(path);
    if (!QFileInfo(path).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setOpenHandlerForTesting(std::function<bool(const QString &)> handler)
{
    g_openHandler = std::move(handler);
}

void setRevealHandlerForTesting(std::function<bool(const QString &)> handler)
{
    g_handler = std::move(handler);
}

} // namespace platform
