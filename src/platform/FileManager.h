#pragma once

// Showing a file or folder to the user in the platform's file manager.

#include <functional>

#include <QString>

namespace platform {

// Shows the item at `path` in the file manager: on Linux its containing folder is opened (a folder
// is opened itself). Returns whether the file manager was asked.
bool revealInFileManager(const QString &path);

// Opens the file at `path` with the application the desktop gives its type. Returns whether the
// desktop was asked.
bool openWithDesktop(const QString &path);

// Tests: `handler` receives the paths instead; an empty one restores the file manager.
void setRevealHandlerForTesting(std::function<bool(const QString &)> handler);
// Tests: `handler` receives the paths openWithDesktop is given; an empty one restores the desktop.
void setOpenHandlerForTesting(std::function<bool(const QString &)> handler);

} // namespace platform
