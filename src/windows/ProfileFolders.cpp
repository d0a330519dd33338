/*
 * Lists what lies in a Configurations folder and in its profile folders, and removes one profile
 * folder or one file of it. Nothing is kept between calls: names go in and the disk is looked at
 * afresh, so a name from an older listing may no longer fit. profileItemPath turns such names into
 * paths for the file listing and both removals. The removals then test for links and for the real
 * parent folder before deleting, and report a failure as translated text in RemovalResult.
 */
#include "windows/ProfileFolders.h"

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/Adaptation.h"
#include "gamefiles/GameInfoTexts.h"

namespace windows {

namespace {

// A name as a list row gives it must name an item of the folder itself.
bool isPlainName(const QString &name)
{
    // Joined to a folder, a name such as "../x" would lead out of it, so separators and ".." are
    // refused before a path is built.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/')
        && !name.contains(u'\\') && !name.contains(QChar(0));
}

QStringList visibleEntries(const QString &folder)
{
    // Links are listed as they stand, broken ones too, so that the user can remove them.
    const QDir dir(folder);
    // QDir::System is what makes broken links appear. The filter also drops names with a leading
    // dot on systems that do not treat them as hidden.
    return dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::NoSort)
        .filter(QRegularExpression(QStringLiteral("^[^.]")));
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Removes the file or link `path`; empty, or the system's reason it could not.
QString removalFailure(const QString &path)
{
    QFile item(path);
    return item.remove() ? QString() : item.errorString();
}

// `problem`, with the system's reason on a line of its own when there is one.
QString withReason(const QString &problem, const QString &reason)
{
    return reason.isEmpty() ? problem : problem + u'\n' + reason;
}

// Removes the file or link `path`; the result tells why it could not.
RemovalResult removeItem(const QString &path)
{
    RemovalResult result;
    const QString failure = removalFailure(path);
    result.removed = failure.isEmpty();
    if (!result.removed)
        result.problem = withReason(
            QCoreApplication::translate("AppSupportPane", "\"%1\" could not be removed.")
                .arg(native(path)),
            failure);
    return result;
}

// Whether `path` lies directly in `configurations`, both taken with their links resolved.
bool directlyInside(const QString &configurations, const QString &path)
{
    // Only the parent of `path` is resolved, so a link in last place is not followed. A path that
    // does not exist resolves to an empty string; without the isEmpty test two missing folders
    // would count as equal.
    const QString parent = QFileInfo(configurations).canonicalFilePath();
    const QString own = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !parent.isEmpty() && parent == own;
}

} // namespace

QStringList deactivationMarks()
{
    return {gamefiles::ProfileDeactivatedText(), QStringLiteral(" (deaktiviert)"),
            QStringLiteral(" (deactivated)")};
}

bool carriesDeactivationMark(const QString &name)
{
    for (const QString &mark : deactivationMarks()) {
        // The search starts at index 1, so a name that is nothing but the mark does not match:
        // "Maze (deactivated)" gives 4, " (deactivated)" alone gives -1. An empty mark would be
        // found in any name that is not empty, hence the test before it.
        if (!mark.isEmpty() && name.indexOf(mark, 1, Qt::CaseInsensitive) > 0)
            return true;
    }
    return false;
}

ProfileFolderList listProfileFolders(const QString &configurations, bool markedOnly)
{
    ProfileFolderList result;
    if (configurations.isEmpty() || !QFileInfo(configurations).isDir())
        return result;
    result.folderFound = true;
    for (const QString &name : visibleEntries(configurations)) {
        bool marked = false;
        for (const QString &mark : deactivationMarks())
            marked = marked || (!mark.isEmpty() && name.contains(mark, Qt::CaseInsensitive));
        result.anyMarked = result.anyMarked || marked;
        if (markedOnly) {
            if (carriesDeactivationMark(name))
                result.names << name;
        } else if (name.compare(QLatin1String(kFallbackConfigName), Qt::CaseInsensitive) != 0) {
            result.names << name;
        }
    }
    return result;
}

ProfileFileKind profileFileKind(const QString &name)
{
    if (name.endsWith(u".conf", Qt::CaseInsensitive))
        return ProfileFileKind::Configuration;
    // Older versions of DOSBox name their key map "mapper.txt".
    if (name.endsWith(u".map", Qt::CaseInsensitive) || core::isMapperfileName(name))
        return ProfileFileKind::KeyMapper;
    return ProfileFileKind::Other;
}

QStringList listProfileFiles(const QString &configurations, const QString &folder)
{
    const QString path = profileItemPath(configurations, folder);
    // isDir follows links, so a profile folder that is a link lists the files of its target;
    // removeProfileFile refuses to delete those.
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return {};
    return visibleEntries(path);
}

QString profileItemPath(const QString &configurations, const QString &folder, const QString &name)
{
    if (configurations.isEmpty() || !isPlainName(folder))
        return {};
    const QString folderPath = QDir(configurations).filePath(folder);
    // exists() follows links and is false for a broken one, so isSymLink is asked as well;
    // otherwise a broken link would be listed but could not be removed.
    if (!QFileInfo(folderPath).exists() && !QFileInfo(folderPath).isSymLink())
        return {};
    // A null name asks for the folder itself; one that is empty but not null asks for an item and
    // is refused by isPlainName.
    if (name.isNull())
        return folderPath;
    if (!isPlainName(name))
        return {};
    const QString item = QDir(folderPath).filePath(name);
    const QFileInfo info(item);
    return info.exists() || info.isSymLink() ? item : QString();
}

// The checks come before the first deletion, so a refusal leaves the folder as it was. Only a
// failing deletion further down can leave it with some of its hidden files gone.
RemovalResult removeProfileFolder(const QString &configurations, const QString &folder)
{
    RemovalResult result;
    const QString path = profileItemPath(configurations, folder);
    const QFileInfo info(path);
    if (path.isEmpty()) {
        result.problem = QCoreApplication::translate(
                             "AppSupportPane",
                             "The folder \"%1\" is not in the Configurations folder any more.")
                             .arg(folder);
        return result;
    }
    // This has to come before the isDir test, which follows links: a link to a folder would pass
    // it, and the loops below would delete hidden files in the target.
    if (info.isSymLink()) {
        // The link is the item listed; where it points is none of the pane's business.
        return removeItem(path);
    }
    if (!info.isDir() || !directlyInside(configurations, path)) {
        result.problem
            = QCoreApplication::translate("AppSupportPane",
                                          "\"%1\" is not a profile folder; it was not removed.")
                  .arg(native(path));
        return result;
    }
    const QDir dir(path);
    const QStringList all
        = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : all) {
        if (!name.startsWith(u'.')) {
            result.problem
                = QCoreApplication::translate(
                      "AppSupportPane", "The folder \"%1\" still holds files; it was not removed.")
                      .arg(native(path));
            return result;
        }
    }
    // A pass of its own, so that a hidden folder late in the list stops the removal before the
    // first hidden file is gone.
    for (const QString &name : all) {
        const QFileInfo hidden(dir.filePath(name));
        // A hidden folder is left to the user: only files and links go without a look inside.
        if (hidden.isDir() && !hidden.isSymLink()) {
            result.problem = QCoreApplication::translate(
                                 "AppSupportPane",
                                 "The folder \"%1\" holds the hidden folder \"%2\"; it was not "
                                 "removed.")
                                 .arg(native(path), name);
            return result;
        }
    }
    for (const QString &name : all) {
        if (RemovalResult item = removeItem(dir.filePath(name)); !item.removed)
            return item;
    }
    // QDir::rmdir returns only a bool, so the reason is taken from errno; cleared first, it cannot
    // hold the error of an earlier call. A folder that is not empty is refused, so a file added
    // since the listing is not lost.
    errno = 0;
    result.removed = QDir(configurations).rmdir(folder);
    if (!result.removed) {
        // Copied at once, because the translation calls below may change errno.
        const int error = errno;
        result.problem = withReason(
            QCoreApplication::translate("AppSupportPane", "The folder \"%1\" could not be removed.")
                .arg(native(path)),
            error != 0 ? qt_error_string(error) : QString());
    }
    return result;
}

RemovalResult removeProfileFile(const QString &configurations, const QString &folder,
                                const QString &name)
{
    RemovalResult result;
    const QString folderPath = profileItemPath(configurations, folder);
    const QString path = profileItemPath(configurations, folder, name);
    if (path.isEmpty() || !QFileInfo(folderPath).isDir() || QFileInfo(folderPath).isSymLink()
        || !directlyInside(configurations, folderPath)) {
        result.problem
            = QCoreApplication::translate("AppSupportPane",
                                          "The file \"%1\" is not in the profile folder any more.")
                  .arg(name);
        return result;
    }
    const QFileInfo info(path);
    // isFile follows links and is false for a broken link or one to a folder; the isSymLink test
    // lets both be removed.
    if (!info.isSymLink() && !info.isFile()) {
        result.problem = QCoreApplication::translate("AppSupportPane",
                                                     "\"%1\" is not a file; it was not removed.")
                             .arg(native(path));
        return result;
    }
    return removeItem(path);
}

} // namespace windows
