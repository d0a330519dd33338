#include "data/GamesListCopies.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/App.h"
#include "core/FileCopy.h"
#include "core/MorvalinthTexts.h"
#include "core/StartupProgress.h"
#include "data/GameRecordLayout.h"
#include "data/GamesListReader.h"
#include "data/TextLineReader.h"
#include "platform/SpecialFolders.h"

namespace data {

QString gamesListCopyFileName()
{
    // Chosen by the language word, never translated freely: a name outside the five forms would
    // be a copy no finder lists and no restore reads.
    return core::gamesListCopyName(core::GamesListFormat::Current, core::textLanguage());
}

std::optional<qint64> countOfListFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only the two header lines are looked at; a list's lines are never that long.
    TextLineReader in(&file, 4096);
    QByteArrayView line;
    // Line 1 is the format revision, which is not looked at: a copy is offered whatever it holds.
    if (!in.next(line) || !in.next(line))
        return std::nullopt;
    const std::optional<qint64> count = readIntegerLine(line);
    if (!count || *count < 0)
        return std::nullopt;
    return count;
}

namespace {

QList<GamesListCopy> findCopies(core::GamesListFormat format)
{
    QList<GamesListCopy> copies;
    // The start-up progress looks for this name, the same for both formats.
    core::advanceStartupProgress(core::StartupStep::GamesListCopies);
    const QString ours
        = platform::applicationSupportFolder() + u'/' + QLatin1String(platform::BundleIdentifier);
    const QFileInfo oursInfo(ours);
    const QFileInfo folderInfo(gamesListFolder());
    if (!oursInfo.isDir() || !oursInfo.isReadable() || !folderInfo.isDir()
        || !folderInfo.isReadable())
        return copies;
    for (const QString &name : gamesListCopyNames(format)) {
        if (const std::optional<qint64> count = countOfListFile(gamesListFolder() + u'/' + name)) {
            copies.append({name, *count});
            App.GameslistCopyExists = true;
        }
    }
    return copies;
}

} // namespace

QStringList gamesListCopyNames(core::GamesListFormat format)
{
    const bool current = format == core::GamesListFormat::Current;
    const QString stem = current ? QStringLiteral("User's Games8") : QStringLiteral("User's Games");
    const QString extension
        = current ? QStringLiteral(".MvGamesX64") : QStringLiteral(".mv_games_x64");
    return {
        stem + QStringLiteral(" Copy") + extension,
        QStringLiteral("Kopie von ") + stem + extension,
        stem + extension + QStringLiteral(" Kopie"),
        stem + QStringLiteral(" Kopie") + extension,
        stem + extension + QStringLiteral(" Copy"),
    };
}

QList<GamesListCopy> findPreviousFormatListCopies()
{
    return findCopies(core::GamesListFormat::Previous);
}

QList<GamesListCopy> findGamesListCopies()
{
    return findCopies(core::GamesListFormat::Current);
}

QStringList backupCopiesInRestoreOrder(const QList<GamesListCopy> &found,
                                       core::GamesListFormat format)
{
    const QString own = core::gamesListCopyName(format, core::textLanguage());
    QStringList names;
    for (const GamesListCopy &copy : found) {
        if (copy.fileName == own)
            names.prepend(copy.fileName);
        else
            names.append(copy.fileName);
    }
    return names;
}

namespace {

constexpr int kMostKeptAside = 9999;

KeptAside keepListAside(const QString &path, const QString &suffix)
{
    if (!QFileInfo::exists(path))
        return {};
    // A name taken is never written over, however many lists were kept before: when every
    // number is taken the list is not kept, and its caller does not replace it.
    const auto taken = [](const QString &name) {
        const QFileInfo info(name);
        return info.exists() || info.isSymLink();
    };
    QString kept = path + suffix;
    for (int n = 2; taken(kept); ++n) {
        if (n > kMostKeptAside)
            return {{},
                    QCoreApplication::translate("GamesListCopies",
                                                "Every name to keep it under is taken: \"%1\".")
                        .arg(QDir::toNativeSeparators(
                            path + suffix + QStringLiteral("-%1").arg(kMostKeptAside)))};
        kept = path + suffix + QStringLiteral("-%1").arg(n);
    }
    const core::FileCopyResult copy = core::copyFileSafely(path, kept);
    if (!copy.ok())
        return {{}, copy.errorText};
    return {kept, {}};
}

} // namespace

KeptAside keepDamagedList(const QString &path)
{
    return keepListAside(path, QStringLiteral(".damaged"));
}

KeptAside keepListBeforeRestore(const QString &path)
{
    return keepListAside(path, QStringLiteral(".before-restore"));
}

KeptAside keepListChangedOnDisk(const QString &path)
{
    return keepListAside(path, QStringLiteral(".changed-on-disk"));
}

} // namespace data
