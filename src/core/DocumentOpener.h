#pragma once

// What a document opener is: what happens to a program, folder, volume, disk image or list file
// handed over by a drop, the file manager or the command line (run it, add it, mount it, read it).
// The program's own is documents::openDocument; the main window hands it to the drop.

#include <functional>

#include <QString>

namespace core {

// How an item came: opened (the file manager, the command line, a second start) or dropped on
// the window. The questions about it say which.
enum class DocumentArrival { Opened, Dropped };

// Opens the item at `path` (a native path); false when it was not opened.
using DocumentOpener = std::function<bool(const QString &path, DocumentArrival arrival)>;

} // namespace core
