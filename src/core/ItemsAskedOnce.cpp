/*
 * Notes the folders among the given paths first, then decides item by item, so a file is declined
 * even if it comes before its folder.
 */
#include "core/ItemsAskedOnce.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "platform/PathForms.h"

namespace core {

namespace {

// The item a path names, whatever the spelling or link that leads to it.
QString itemIdentity(const QFileInfo &item)
{
    // The canonical path is empty for an item that does not exist; its cleaned absolute path
    // stands in.
    const QString canonical = item.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(item.absoluteFilePath()) : canonical;
}

} // namespace

ItemsAskedOnce::ItemsAskedOnce(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (const QFileInfo item(path); item.isDir())
            m_folders << itemIdentity(item);
    }
}

bool ItemsAskedOnce::take(const QString &path)
{
    const QString identity = itemIdentity(QFileInfo(path));
    if (m_taken.contains(identity)
        || std::any_of(m_folders.cbegin(), m_folders.cend(), [&identity](const QString &folder) {
               // A folder must not be declined because of its own entry.
               return folder != identity && platform::isInsideFolder(identity, folder);
           }))
        return false;
    m_taken << identity;
    return true;
}

} // namespace core
