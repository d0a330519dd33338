#pragma once

// The items handed on together (one drop, one hand-over of the file manager) that are asked
// about: each once, whatever the spelling or link that names it, and none inside a folder handed
// on with it, whose own question offers the programs it holds.

#include <QString>
#include <QStringList>

namespace core {

class ItemsAskedOnce
{
public:
    // `paths`: all the items that came together; the folders among them are noted.
    explicit ItemsAskedOnce(const QStringList &paths);
    // Whether the item at `path` is to be asked about: not where it was asked about already, nor
    // where it lies inside one of the folders that came with it.
    bool take(const QString &path);

private:
    QStringList m_folders;
    QStringList m_taken;
};

} // namespace core
