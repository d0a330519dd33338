#include "platform/FileManager.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

namespace {
std::function<bool(const QString &)> g_handler;
}

bool revealInFileManager(const QString &path)
{
    if (g_handler)
        return g_handler(path);
    const QFileInfo item(path);
    if (!item.exists())
        return false;
    const QString folder = item.isDir() ? item.absoluteFilePath() : item.absolutePath();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void setRevealHandlerForTesting(std::function<bool(const QString &)> handler)
{
    g_handler = std::move(handler);
}

} // namespace platform
