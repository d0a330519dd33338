#pragma once

// Where the program keeps its files and finds the user's folders, on every platform it runs on.

#include <QString>
#include <QStringList>

namespace platform {

// The identifier the program's data folder is named after.
inline constexpr char BundleIdentifier[] = "org.morvalinth.morvalinth";

// The user's folder for application data (Application Support on macOS, ~/.local/share on Linux).
QString applicationSupportFolder();
// Where a file dialog starts when nothing chose a folder yet: the user's documents folder, or the
// home where there is none (a fresh home has none; a dialog started in a folder that is not there
// shows the folder above with the missing one's name typed in).
QString documentsFolder();
QString homeFolder();
// The account that owns `path`, empty when unknown.
QString ownerOf(const QString &path);
// The folder that holds the program: the folder of the executable, or on macOS the folder that
// holds the application bundle. Empty before the application object exists.
QString applicationFolder();

// Why `path` cannot serve as a folder to write into, in the system's words ("Read-only file
// system", "Too many levels of symbolic links", or that a file stands there); empty when it can.
// A missing folder counts as one that can be made when its parent takes it.
QString folderProblem(const QString &path);

} // namespace platform
