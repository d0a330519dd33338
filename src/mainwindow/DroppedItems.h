#pragma once

// Items dropped on the main window or its drop wells: DOS programs, folders, volumes and disk
// images. Each goes to the document opener in the order of the drag.

#include <QList>
#include <QStringList>
#include <QUrl>

#include "core/DocumentOpener.h"

namespace mainwindow {

// Whether the drag carries at least one item the window takes, or one it must tell it cannot
// take (unnamableDroppedPaths, remoteDroppedItems), so that the drop is offered.
bool acceptsDrop(const QList<QUrl> &urls);

// The local items of the drag whose paths are not UTF-8 (a folder of a DOS archive's CP437 or
// Latin-1 name), as the user is shown them: Qt reads such a path as another that names nothing,
// so the program cannot name the item to the system again. They are told, not passed by.
QStringList unnamableDroppedPaths(const QList<QUrl> &urls);

// The items of the drag that lie on a network place or device a file manager reaches (sftp:,
// smb:, ftp:, WebDAV, a phone's mtp:) rather than in a folder of this computer, as the user is
// shown them: no emulator can be given them, and the user is told so.
QStringList remoteDroppedItems(const QList<QUrl> &urls);

// Why the items of remoteDroppedItems() were not taken.
QString remoteItemsText();

// The native paths of the items to open: local files and folders that exist and are of the
// accepted types, in the order of the drag. Remote addresses, vanished files, other types and
// unreadable folders are left out.
QStringList droppedPaths(const QList<QUrl> &urls);

// Hands every item of droppedPaths() to `open` in turn, as dropped. Returns the number of items
// handed on.
int openDroppedItems(const QList<QUrl> &urls, const core::DocumentOpener &open);

} // namespace mainwindow
