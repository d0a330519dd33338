#pragma once

// Opening a readme file of a game folder, and showing a stored folder in the file manager. The
// folder and the name come from the list the user chose from, so the file opened is the one listed.

#include <functional>

#include <QString>

namespace gamefiles {

enum class ReadmeRoute {
    // Documents with an application of their own (PDF, HTML) go to the desktop's default.
    DefaultApplication,
    // Plain texts are shown in the program's content viewer.
    ContentViewer,
    // The "with the text editor" item: the desktop's default application stands in for it.
    TextEditor,
};

ReadmeRoute readmeRoute(const QString &name, bool withTextEditor = false);

// The program's content viewer for plain-text readmes, installed by the main window; without one
// the desktop's application stands in.
void setReadmeViewer(std::function<void(const QString &path)> viewer);

// Opens `name` in `folder` by its route. A file gone since it was listed, or one the desktop could
// not be asked to open, is reported with the file and the reason. Returns whether it was opened.
bool openReadme(const QString &folder, const QString &name, bool withTextEditor = false);

// The text of the report of a readme that could not be opened.
QString ReadmeNotOpenedText();

} // namespace gamefiles
