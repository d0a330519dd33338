/*
 * Resolves a listed readme to a full path, checks that it can be read, and hands it to the
 * caller's viewer or to the desktop. The checks run before the route is chosen, so both ways get
 * an existing, readable file. Failures are reported to the user, except an empty folder or name,
 * which just returns false.
 */
#include "gamefiles/ReadmeOpening.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/DesktopOpening.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "gamefiles/GameFolderFiles.h"
#include "platform/FileManager.h"
#include "platform/PathForms.h"

namespace gamefiles {

QString ReadmeNotOpenedText()
{
    return QCoreApplication::translate(
        "GameFilesModul", "The file '#File' could not be opened: #Reason", "ReadmeNotOpenedText");
}

namespace {

void reportNotOpened(const QString &path, const QString &reason)
{
    core::showWarning(core::replacePlaceholder(
        core::replacePlaceholder(ReadmeNotOpenedText(), u"#File",
                                 core::shownName(QDir::toNativeSeparators(path))),
        u"#Reason", reason));
}

} // namespace

ReadmeRoute readmeRoute(const QString &name, bool withTextEditor)
{
    // The caller's wish wins over the file type, so even a PDF takes this route.
    if (withTextEditor)
        return ReadmeRoute::TextEditor;
    return opensInOwnApplication(name) ? ReadmeRoute::DefaultApplication
                                       : ReadmeRoute::ContentViewer;
}

bool openReadme(const QString &folder, const QString &name, bool withTextEditor,
                const ReadmeViewer &viewer)
{
    if (folder.isEmpty() || name.isEmpty())
        return false;
    const QString full = platform::fullHostPath(folder);
    // When the folder cannot be resolved, the name as stored is used, just so that the report
    // below can show a path.
    const QString path = QDir(full.isEmpty() ? folder : full).filePath(name);
    const QFileInfo file(path);
    if (full.isEmpty() || !file.exists()) {
        reportNotOpened(path,
                        QCoreApplication::translate("GameFilesModul", "it is no longer there.",
                                                    "ReadmeGoneReason"));
        return false;
    }
    if (!file.isFile() || !file.isReadable()) {
        reportNotOpened(path,
                        QCoreApplication::translate("GameFilesModul", "it cannot be read.",
                                                    "ReadmeUnreadableReason"));
        return false;
    }
    // An empty std::function counts as false here; calling it would throw. A plain text without a
    // viewer therefore falls through to the desktop, as the other two routes do.
    if (readmeRoute(name, withTextEditor) == ReadmeRoute::ContentViewer && viewer) {
        viewer(file.absoluteFilePath());
        return true;
    }
    if (!platform::openWithDesktop(file.absoluteFilePath())) {
        reportNotOpened(path,
                        QCoreApplication::translate("GameFilesModul",
                                                    "the desktop has no application for it.",
                                                    "ReadmeNoApplicationReason"));
        return false;
    }
    return true;
}

} // namespace gamefiles
