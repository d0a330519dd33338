#include "entries/ProfileFolder.h"

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "core/Messages.h"
#include "emulator/ConfInputs.h"
#include "emulator/RunCommands.h"
#include "entries/EntryTexts.h"
#include "entries/ProfileNames.h"
#include "platform/ByteText.h"
#include "platform/PathForms.h"
#include "platform/TextCompare.h"

namespace entries {

namespace {

// Marked read-only by its owner, or not ours to change; the write bits count even for an
// administrator, who may write anything.
bool isReadOnly(const QFileInfo &item)
{
    constexpr QFile::Permissions writeBits
        = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !item.isWritable() || !(item.permissions() & writeBits);
}

// Any game in use counts but `leaving`, the one about to be removed. A game uses the folder that
// has its short name, and one it keeps a place in (anyKeptPlace).
bool usedByAGame(const QString &shortName, qint64 leaving = -1)
{
    const QString folder = profileFolderPath(shortName);
    for (qint64 other = 0; other < qint64(App.Games.size()); ++other) {
        const GameSlot &game = slotAt(other);
        if (other != leaving && !game.GameHasBeenDeleted
            && (platform::sameText(game.ProfilShortname, shortName)
                || storesPathInside(game, folder)))
            return true;
    }
    return false;
}

ProfileCleanup failed(ProfileCleanup result, const QString &path, const QString &why)
{
    result.outcome = ProfileCleanup::Outcome::Failed;
    result.failedPath = path;
    result.errorText = why;
    core::showWarning(ProfileCleanupFailedText(), QDir::toNativeSeparators(path) + u'\n' + why);
    return result;
}

} // namespace

QStringList programFilesOfProfile(const QString &shortName)
{
    return {QStringLiteral(".DS_Store"),         QStringLiteral("Mount.conf"),
            shortName + QStringLiteral(".conf"), QLatin1String(emulator::AutoexecBatchName),
            QStringLiteral("mapper.txt"),        QStringLiteral("mapper-0.74.map"),
            QStringLiteral("mapper-0.75.map"),   QStringLiteral("mapper-SVN.map")};
}

bool isProgramFileOfProfile(const QString &shortName, const QString &name)
{
    return core::isMapperfileName(name) || programFilesOfProfile(shortName).contains(name);
}

namespace {

// The profile folder `shortName` when it is one a clean-up may change: a real folder directly
// inside Configurations (a link may lead anywhere); empty otherwise.
QString folderToClean(const QString &shortName)
{
    const QString configurations = QDir::cleanPath(emulator::configurationsFolder());
    const QString folder = QDir(configurations).filePath(shortName);
    const QFileInfo folderInfo(folder);
    if (folderInfo.isSymLink() || !folderInfo.isDir()
        || QDir::cleanPath(folderInfo.absolutePath()) != configurations
        || !platform::isInsideFolder(folderInfo.canonicalFilePath(),
                                     QFileInfo(configurations).canonicalFilePath()))
        return {};
    return folder;
}

// A file of the folder the clean-up deletes: a regular file of ours, not read-only.
bool deletedByTheCleanup(const QString &shortName, const QFileInfo &file)
{
    return isProgramFileOfProfile(shortName, file.fileName()) && !file.isSymLink() && file.isFile()
        && !isReadOnly(file);
}

} // namespace

QStringList keyMapsGoingWith(qint64 slot)
{
    QStringList names;
    if (!hasSlot(slot))
        return names;
    const QString shortName = slotAt(slot).ProfilShortname.toString();
    if (!isUsableShortName(shortName) || usedByAGame(shortName, slot))
        return names;
    const QString folder = folderToClean(shortName);
    if (folder.isEmpty() || isReadOnly(QFileInfo(folder)))
        return names;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(
             QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        if (core::isMapperfileName(name)
            && deletedByTheCleanup(shortName, QFileInfo(dir.filePath(name))))
            names << name;
    }
    return names;
}

ProfileCleanup cleanUpUnusedProfileFolder(const QString &shortName, const QString &mark)
{
    ProfileCleanup result;
    if (!isUsableShortName(shortName) || usedByAGame(shortName))
        return result;

    const QString configurations = QDir::cleanPath(emulator::configurationsFolder());
    const QString folder = folderToClean(shortName);
    if (folder.isEmpty())
        return result;
    const QFileInfo folderInfo(folder);
    result.folder = folder;

    // A folder its owner made read-only is left as it is, files and name.
    if (isReadOnly(folderInfo)) {
        result.outcome = ProfileCleanup::Outcome::Kept;
        return result;
    }
    QDir dir(folder);
    for (const QString &name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QFileInfo file(dir.filePath(name));
        if (!deletedByTheCleanup(shortName, file))
            continue;
        QFile item(file.filePath());
        if (!item.remove())
            return failed(result, file.filePath(), item.errorString());
    }

    // Qt lists no entry whose name is not UTF-8, so a folder it finds empty may still hold one:
    // the folder is then marked like any other that holds what is not ours.
    if (dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        && QDir(configurations).rmdir(shortName)) {
        result.outcome = ProfileCleanup::Outcome::Deleted;
        result.folder.clear();
        return result;
    }

    QString marked = shortName + mark;
    for (int number = 2; QFileInfo::exists(QDir(configurations).filePath(marked))
         || QFileInfo(QDir(configurations).filePath(marked)).isSymLink();
         ++number)
        marked = shortName + mark + u' ' + QString::number(number);
    const QString target = QDir(configurations).filePath(marked);
    errno = 0;
    if (!QDir(configurations).rename(shortName, marked)) {
        // The system's reason, for the user to act on: a folder another disk is mounted on, a
        // name too long for its mark, a Configurations folder made read-only.
        const int error = errno;
        return failed(result, folder, error != 0 ? qt_error_string(error) : QString());
    }
    result.outcome = ProfileCleanup::Outcome::Marked;
    result.folder = target;
    return result;
}

namespace {

// A short name as the folder names are matched with it: lowered as QString lowers it, in UTF-8.
// The ASCII names nearly every library holds are lowered where they stand.
void lowerShortName(QByteArray &into, QByteArrayView name)
{
    if (platform::isAsciiBytes(name))
        platform::lowerAsciiInto(into, name);
    else
        into = QString::fromUtf8(name).toLower().toUtf8();
}

// Takes out of `names`, folders directly inside `configurations`, those a slot keeps a place in
// (anyKeptPlace): an empty one stays where the game was pointed. One pass over the slots' places,
// most of which a look for the folder's name leaves at once.
void keepFoldersOfStoredPaths(QStringList &names, const QString &configurations)
{
    const QString root = QDir::cleanPath(configurations);
    const QString rootName = QFileInfo(root).fileName();
    for (const GameSlot &game : App.Games) {
        const bool allKept = anyKeptPlace(game, [&](const SlotText &stored) {
            const QString path = stored.toString();
            if (path.isEmpty() || !path.contains(rootName, Qt::CaseInsensitive))
                return false;
            const QString onHost = QDir::cleanPath(platform::fullHostPath(path));
            if (onHost.size() <= root.size() || !platform::isInsideFolder(onHost, root))
                return false;
            names.removeAll(onHost.mid(root.size() + 1).section(u'/', 0, 0));
            return names.isEmpty();
        });
        if (allKept)
            return;
    }
}

} // namespace

QStringList removeEmptyUnusedProfileFolders()
{
    QDir configurations(emulator::configurationsFolder());
    const QStringList names
        = configurations.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    // The folders' lowered names, and whether a slot names them. A name that is no valid UTF-16
    // once lowered is that of no slot: a slot's text never decodes to a lone surrogate.
    QHash<QByteArray, bool> used;
    used.reserve(names.size());
    for (const QString &name : names) {
        const QString lowered = name.toLower();
        if (lowered.isValidUtf16())
            used.insert(lowered.toUtf8(), false);
    }
    // Every slot counts, so the pass ends only once every folder is known to be used.
    qsizetype unused = used.size();
    QByteArray key;
    for (auto game = App.Games.cbegin(); unused > 0 && game != App.Games.cend(); ++game) {
        const QByteArrayView name = game->ProfilShortname.bytes();
        if (name.isEmpty())
            continue;
        lowerShortName(key, name);
        const auto found = used.find(key);
        if (found != used.end() && !*found) {
            *found = true;
            --unused;
        }
    }
    // rmdir takes an empty folder only: anything the user or DOSBox put there keeps it.
    QStringList empty;
    for (const QString &name : names) {
        const QString path = configurations.filePath(name);
        if (!used.value(name.toLower().toUtf8()) && !QFileInfo(path).isSymLink()
            && QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot))
            empty << name;
    }
    if (!empty.isEmpty())
        keepFoldersOfStoredPaths(empty, configurations.path());
    QStringList removed;
    for (const QString &name : empty) {
        if (configurations.rmdir(name))
            removed << configurations.filePath(name);
    }
    return removed;
}

} // namespace entries
