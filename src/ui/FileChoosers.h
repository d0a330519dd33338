#pragma once

// The file dialog the windows ask the user with for a folder or a file. The dialog belongs to the
// window it is asked from; when it closes, the keyboard goes back there (a window manager may give
// it to the main window, which a modal window blocks).

#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

// The dialogs show `title` in their title bar, a prompt's closing colon left out.

// Asks for an existing folder, opening at `startFolder`: its full path, or the empty text when the
// user cancelled.
QString askForFolder(QWidget *from, const QString &title, const QString &startFolder);

// Asks for an existing file, opening at `startFolder` and offering the name patterns
// `nameFilters` (empty: every file): its full path, or the empty text when the user cancelled.
QString askForFile(QWidget *from, const QString &title, const QString &startFolder,
                   const QStringList &nameFilters = {});

} // namespace ui
