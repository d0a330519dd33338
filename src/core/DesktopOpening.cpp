/*
 * Asks the platform layer to reveal or open a path and, when that returns false, warns the user
 * with the path in native separators.
 */
#include "core/DesktopOpening.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/Messages.h"
#include "core/ProgramMessages.h"
#include "platform/FileManager.h"

namespace core {

bool showInFileManager(const QString &path)
{
    if (platform::revealInFileManager(path))
        return true;
    const QFileInfo item(path);
    // For an existing file the warning names its folder; a folder or a missing item is named by
    // the path as given.
    const QString folder = item.isFile() ? item.absolutePath() : path;
    showWarning(folderCouldNotBeOpenedMessage(QDir::toNativeSeparators(folder)));
    return false;
}

bool openWithDesktopApplication(const QString &path)
{
    if (platform::openWithDesktop(path))
        return true;
    showWarning(fileCouldNotBeOpenedMessage(path));
    return false;
}

QString fileCouldNotBeOpenedMessage(const QString &path)
{
    return replacePlaceholder(QCoreApplication::translate("MorvalinthTexts",
                                                          "The file '#File' could not be opened.",
                                                          "FileCouldNtBeOpenedText"),
                              u"#File", QDir::toNativeSeparators(path));
}

} // namespace core
