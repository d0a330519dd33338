/*
 * Answers with a fixed or home-based folder path without looking at the disk, and leaves the
 * search for executables to Qt. The two overrides are shared by the folder functions, and one that
 * is not set leaves the real folder in use.
 */
#include "platform/EmulatorLocations.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {
std::optional<QString> g_systemOverride;
std::optional<QString> g_userOverride;
} // namespace

QString systemApplicationsFolder()
{
    if (g_systemOverride)
        return *g_systemOverride;
    return QStringLiteral("/Applications");
}

QString userApplicationsFolder(const QString &ownerName)
{
    // The empty owner is checked before the override, so that neither a test folder nor
    // "/Users//Applications" is given for it.
    if (ownerName.isEmpty())
        return {};
    if (g_userOverride)
        return *g_userOverride;
#ifdef Q_OS_MACOS
    return QStringLiteral("/Users/") + ownerName + QStringLiteral("/Applications");
#else
    // Here the owner's name only decides whether there is an answer; the path comes from the home
    // of the running user.
    return QDir::homePath() + QStringLiteral("/Applications");
#endif
}

QString findOnSearchPath(const QString &name)
{
    if (name.isEmpty())
        return {};
    return QStandardPaths::findExecutable(name);
}

void setApplicationFoldersForTesting(std::optional<QString> systemFolder,
                                     std::optional<QString> userFolder)
{
    g_systemOverride = std::move(systemFolder);
    g_userOverride = std::move(userFolder);
}

} // namespace platform
