/*
 * Finds or makes the program's data folder with its subfolders, and stores the resulting paths and
 * the owner's name in App. checkDataFolders does the work and returns a record of the first
 * failure; prepareDataFolders reduces that record to its complete flag, and dataFolderProblemTitle
 * picks a message title from it. The text helpers read App.PathToAppSupport and build the usual
 * path themselves while it is empty, so they can name the folder even after a failed check.
 */
#include "core/AppSupportFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/StartupProgress.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"

namespace core {

namespace {

bool isWritableFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isDir() && info.isWritable();
}

} // namespace

DataFolderCheck checkDataFolders()
{
    core::advanceStartupProgress(core::StartupStep::CheckAppSupportFolders);
    // Emptied first, so that a check that fails leaves no path from an earlier one.
    App.PathToConfigurations.clear();

    DataFolderCheck check;
    // The first folder that fails is the one the user is told of, with the system's reason.
    const auto failed = [&check](const QString &folder) {
        // If Preferences and Games List both cannot be made, the record keeps Preferences, which
        // comes first in the loop.
        if (check.folder.isEmpty()) {
            check.folder = QDir::toNativeSeparators(folder);
            check.reason = platform::folderProblem(folder);
            check.exists = QFileInfo(folder).isDir();
        }
    };
    const QString support = platform::applicationSupportFolder();
    // A folder named by bytes the program cannot name again is told, and nothing is made: a
    // folder of another name would be. The user's data folder itself may not exist yet on a
    // fresh Linux account; what is made of it is the user's alone.
    if (const QString problem = platform::applicationSupportProblem(); !problem.isEmpty()) {
        failed(support);
        // Replaces the general reason failed() has just stored with the more exact one.
        check.reason = problem;
    } else if (!support.isEmpty() && platform::makeOwnFolders(support)
               && isWritableFolder(support)) {
        App.Ownername = platform::ownerOf(support);
        const QString ours = QDir(support).filePath(QLatin1String(platform::BundleIdentifier));
        // The result is not looked at here: the ownership test and the write test below decide.
        platform::makeOwnFolders(ours);
        if (const QString foreign = platform::notOwnFolderProblem(support, ours);
            !foreign.isEmpty()) {
            failed(ours);
            check.reason = foreign;
        } else if (isWritableFolder(ours)) {
            App.PathToAppSupport = QDir::toNativeSeparators(ours);
            check.complete = true;
            for (const char *name : AppSupportSubfolders) {
                const QString sub = QDir(ours).filePath(QLatin1String(name));
                // mkdir also returns false for a folder that exists already, so it is tried only
                // where none stands. After a failure the loop goes on and still makes the others.
                if (!QFileInfo(sub).isDir() && !QDir().mkdir(sub)) {
                    check.complete = false;
                    failed(sub);
                }
                // Does not depend on check.complete: the path is set even when another subfolder
                // failed.
                if (qstrcmp(name, "Configurations") == 0 && QFileInfo(sub).isDir())
                    App.PathToConfigurations = QDir::toNativeSeparators(sub);
            }
        } else {
            failed(ours);
        }
    } else {
        failed(support);
    }
    if (check.reason.isEmpty() && !check.folder.isEmpty())
        check.reason = QCoreApplication::translate("AppSupportFolders",
                                                   "The folder is missing or cannot be written.");
    // Reached with no name when the support folder was unusable or gave no owner; the documents
    // folder's owner stands in.
    if (App.Ownername.isEmpty())
        App.Ownername = platform::ownerOf(platform::documentsFolder());
    return check;
}

QString dataFolderProblemTitle(const DataFolderCheck &check)
{
    return check.exists
        ? QCoreApplication::translate("Startup", "Morvalinth cannot write in its data folder.")
        : QCoreApplication::translate("Startup", "Morvalinth cannot create its data folder.");
}

QString dataFolderForReading()
{
    QString folder = App.PathToAppSupport;
    if (folder.isEmpty())
        folder = QDir(platform::applicationSupportFolder())
                     .filePath(QLatin1String(platform::BundleIdentifier));
    // shortenHome is given forward slashes; the system's separators are put back only after it.
    return QDir::toNativeSeparators(platform::shortenHome(QDir::fromNativeSeparators(folder)));
}

QString withDataFolder(const QString &text)
{
    // Works on a copy, because QString::replace changes the string it is called on.
    return QString(text).replace(QLatin1String("#DataFolder"), dataFolderForReading());
}

bool prepareDataFolders()
{
    return checkDataFolders().complete;
}

} // namespace core
