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

// Shows a plain-text readme at `path` in the program's content viewer, over the window that asked.
using ReadmeViewer = std::function<void(const QString &path)>;

// Opens `name` in `folder` by its route; a readme for the content viewer goes to `viewer` (without
// one the desktop's application stands in). A file gone since it was listed, or one the desktop
// could not be asked to open, is reported with the file and the reason. Returns whether it was
// opened.
bool openReadme(const QString &folder, const QString &name, bool withTextEditor = false,
                const ReadmeViewer &viewer = {});

// The text of the report of a readme that could not be opened.
QString ReadmeNotOpenedText();

} // namespace gamefiles
