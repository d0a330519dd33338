#pragma once

// The file manager and the desktop's applications, asked on the user's behalf: when the desktop
// cannot do it (no file manager, no application for the type, the item gone) the user is told,
// with the path, instead of nothing happening.

#include <QString>

namespace core {

// Shows the item at `path` in the file manager (a file in its folder). Returns whether it did.
bool showInFileManager(const QString &path);

// Opens the file at `path` with the desktop's application for its type. Returns whether it did.
bool openWithDesktopApplication(const QString &path);

// The report of a file the desktop could not open, the path put in.
QString fileCouldNotBeOpenedMessage(const QString &path);

} // namespace core
