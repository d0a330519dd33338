#pragma once

// The one way into the program's document opener: what happens to a program, folder, volume, disk
// image or list file handed over by a drop, the file manager or the command line (run it, add it,
// mount it, read it). The opener installs itself at start; until then nothing is opened.

#include <functional>

#include <QString>

namespace core {

// How an item came: opened (the file manager, the command line, a second start) or dropped on
// the window. The questions about it say which.
enum class DocumentArrival { Opened, Dropped };

// Opens the item at `path` (a native path); false when it was not opened.
using DocumentOpener = std::function<bool(const QString &path, DocumentArrival arrival)>;

void setDocumentOpener(DocumentOpener opener);
bool openDocument(const QString &path, DocumentArrival arrival = DocumentArrival::Opened);

} // namespace core
