/*
 * Looks for one emulator as a FinderPlan describes it and writes its path into the caller's
 * string. A path already stored ends the run without a search; otherwise the system applications
 * folder, its subfolders, the user's folder, its subfolders and at last the search path are tried.
 * An empty path means "nothing found yet" throughout, and it is what lets each stage run. Finds go
 * through record(), which sets App.dbCreationdate along with the path, so that both describe the
 * same item.
 */
#include "emulator/EmulatorFinder.h"

#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/StartupProgress.h"
#include "platform/EmulatorLocations.h"
#include "platform/FileDates.h"
#include "platform/StoredPaths.h"

namespace emulator {

namespace {

// A bundle found through an alias is recorded as the bundle it points to; an executable keeps the
// path it was found at, so that a link managed by the system keeps working after updates.
QString nativePathOf(const QFileInfo &item)
{
    if (item.isDir()) {
        const QString canonical = item.canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
    }
    return QDir::cleanPath(item.absoluteFilePath());
}

void record(const QFileInfo &item, QString &pathProperty)
{
    App.dbCreationdate = platform::creationYearText(item.filePath());
    pathProperty = nativePathOf(item);
}

QStringList entriesOf(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    // The sorting matters to walk(), where the last match wins: of "DOSBox 0.73" and "DOSBox
    // 0.74", the second is kept.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                                  QDir::Name | QDir::IgnoreCase);
}

// Holds references to the plan and to the caller's path, so it must not outlive the runFinder()
// call that creates it.
struct Search
{
    const FinderPlan &plan;
    QString &path;

    void tryPlace(const QString &folder, const QString &name)
    {
        if (folder.isEmpty())
            return;
        const QFileInfo candidate(folder + QLatin1Char('/') + name);
        if (candidate.exists())
            record(candidate, path);
    }

    // Every qualifying folder is tried; a later find is recorded over an earlier one.
    void walk(const QString &folder, const std::function<bool(const QString &)> &test,
              const QStringList &names)
    {
        // Without a test the subfolders are not searched; calling an empty std::function would
        // throw.
        if (!test)
            return;
        for (const QString &entry : entriesOf(folder)) {
            if (!test(entry))
                continue;
            for (const QString &name : names)
                tryPlace(folder + QLatin1Char('/') + entry, name);
        }
    }

    // The path is checked before each stage, not before each name: an earlier stage beats a later
    // one, but within a stage a later name replaces an earlier one.
    void places(const QStringList &names)
    {
        const QString system = platform::systemApplicationsFolder();
        if (path.isEmpty()) {
            for (const QString &name : names)
                tryPlace(system, name);
        }
        if (path.isEmpty())
            walk(system, plan.systemSubfolderTest, names);
        if (!plan.searchUserFolder || App.Ownername.isEmpty())
            return;
        const QString user = platform::userApplicationsFolder(App.Ownername);
        if (path.isEmpty()) {
            for (const QString &name : names)
                tryPlace(user, name);
        }
        if (path.isEmpty())
            walk(user, plan.userSubfolderTest ? plan.userSubfolderTest : plan.systemSubfolderTest,
                 names);
    }

    void searchPath()
    {
        for (const QString &name : plan.searchPathNames) {
            const QString found = platform::findOnSearchPath(name);
            if (found.isEmpty())
                continue;
            const std::optional<VersionAnswer> answer = queryVersion(found);
            // The name alone is not enough, as another fork may be installed under it. Unlike in
            // the folders, the first fitting answer ends the search.
            if (!answer || answer->family != plan.family)
                continue;
            record(QFileInfo(found), path);
            return;
        }
    }
};

// Meant for an item that exists: a missing one is neither file nor folder and would pass every
// kind.
bool storedKindFits(const FinderPlan &plan, const QFileInfo &stored)
{
    switch (plan.storedKind) {
    case FinderPlan::StoredKind::Any:
        return true;
    case FinderPlan::StoredKind::BundleOnly:
        return !stored.isFile();
    case FinderPlan::StoredKind::FileOnly:
        return !stored.isDir();
    }
    return true;
}

} // namespace

std::function<bool(const QString &)> prefixTest(const QString &prefix)
{
    // The prefix is captured by copy, so the test can outlive the argument. An empty prefix
    // accepts every name.
    return [prefix](const QString &name) {
        return name.size() >= prefix.size() && name.startsWith(prefix, Qt::CaseInsensitive);
    };
}

std::function<bool(const QString &)> containsTest(const QString &part)
{
    return [part](const QString &name) { return name.contains(part, Qt::CaseInsensitive); };
}

bool runFinder(const FinderPlan &plan, QString &pathProperty)
{
    // Comes before the early returns, so the progress also advances when a stored path makes the
    // search needless.
    if (plan.progressStep)
        core::advanceStartupProgress(*plan.progressStep);

    if (!pathProperty.isEmpty()) {
        // The stored path as the checks and the runs take it: a "~/" path in the home, a bare
        // name on the PATH, never a file in the current folder. Those keep their stored form.
        const QFileInfo stored(platform::fullEmulatorPath(pathProperty));
        // The stored path is left as it is; only the result tells the caller that the item is of
        // the wrong kind.
        if (stored.exists() && !storedKindFits(plan, stored))
            return false;
        if (stored.exists()) {
            QString found;
            // Recorded into a local string, so that the creation year is refreshed even when the
            // stored form of the path is kept.
            record(stored, found);
            if (QDir::isAbsolutePath(pathProperty))
                pathProperty = found;
        }
        return true;
    }

    Search search {plan, pathProperty};
    // Name by name, each name goes through all the folders before the next. If the first name is
    // only in the user's folder and the second in the system's, this way finds the first and the
    // other way the second.
    if (plan.nameByName) {
        for (const QString &name : plan.names)
            search.places({name});
    } else {
        search.places(plan.names);
    }
    if (pathProperty.isEmpty())
        search.searchPath();
    return !pathProperty.isEmpty();
}

} // namespace emulator
