#include "windows/GamesListCopyActions.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/SavesHeld.h"
#include "data/GameRecordLayout.h"
#include "data/GamesList7Reader.h"
#include "data/GamesListCopies.h"
#include "data/GamesListOnItsWay.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "data/RecentGames.h"
#include "emulator/EmulatorSettingsHome.h"
#include "emulator/RunCommands.h"
#include "entries/GameEntries.h"
#include "entries/ProfileFolder.h"
#include "entries/ProfileNames.h"
#include "gamefiles/GameInfoTexts.h"
#include "platform/TextCompare.h"
#include "windows/ProfileFolders.h"

namespace windows {

namespace {

using core::GamesListFormat;

bool isCopyName(GamesListFormat format, const QString &fileName)
{
    return data::isBareFileName(fileName) && data::gamesListCopyNames(format).contains(fileName);
}

bool isRegularFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

// A copy to restore from: a plain file, or a link to one elsewhere, as a dotfile manager keeps
// it (the start restores a damaged list from it too), but never a link to a games list itself.
bool isCopyToRestore(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return isRegularFile(path);
    const QString real = info.canonicalFilePath();
    return info.isFile() && !real.isEmpty()
        && real != QFileInfo(gamesListFilePath(GamesListFormat::Current)).canonicalFilePath()
        && real != QFileInfo(gamesListFilePath(GamesListFormat::Previous)).canonicalFilePath();
}

// The user's games a reading brought: the slots of a list read whole from the first user game to
// its last one.
qint64 gamesIn(const data::GamesLibrary &library)
{
    qint64 games = 0;
    const qint64 last
        = std::min<qint64>(library.numberOfGames, qint64(library.gameSlots.size()) - 1);
    for (qint64 s = core::kFirstUserGameSlot; s <= last; ++s) {
        if (!library.gameSlots[std::size_t(s)].GameHasBeenDeleted)
            ++games;
    }
    return games;
}

} // namespace

qint64 gamesOfCount(GamesListFormat format, qint64 count)
{
    Q_UNUSED(format) // both count lines run to the last slot: the built-in 13 come off
    return std::max<qint64>(0, count - (core::kFirstUserGameSlot - 1));
}

QString gamesListFilePath(GamesListFormat format)
{
    return data::gamesListFolder() + u'/'
        + QString::fromUtf16(format == GamesListFormat::Current ? data::kGamesListFileName
                                                                : data::kGamesList7FileName);
}

std::optional<ListFileRow> listFileRow(GamesListFormat format)
{
    const QString path = gamesListFilePath(format);
    const std::optional<qint64> count = data::countOfListFile(path);
    if (!count)
        return std::nullopt;
    return ListFileRow {QFileInfo(path).fileName(), gamesOfCount(format, *count)};
}

QList<ListFileRow> copyRows(GamesListFormat format)
{
    const QList<data::GamesListCopy> found = format == GamesListFormat::Current
        ? data::findGamesListCopies()
        : data::findPreviousFormatListCopies();
    QList<ListFileRow> rows;
    for (const data::GamesListCopy &copy : found)
        rows.append({copy.fileName, gamesOfCount(format, copy.count)});
    return rows;
}

bool savePendingChanges(bool *listOnDiskChosen)
{
    if (listOnDiskChosen)
        *listOnDiskChosen = false;
    if (App.GamesHasBeenSaved || App.NumberOfGames <= 0 || App.DontSaveGames)
        return false;
    const data::GamesListSaveResult saved = data::saveGamesList(data::GamesListFile::List);
    if (listOnDiskChosen)
        *listOnDiskChosen = saved.status == data::GamesListSaveResult::Status::ListOnDiskChosen;
    return saved.saved();
}

bool gamesListCopyExists()
{
    const QFileInfo info(data::gamesListFolder() + u'/' + data::gamesListCopyFileName());
    return info.exists() || info.isSymLink();
}

CopySaveStatus saveGamesListCopy()
{
    const QString listName = App.Gamesfilename;
    const data::GamesListSaveResult result = data::saveGamesList(data::GamesListFile::ChosenCopy);
    // The list's own name stays what the next save of the list uses.
    App.Gamesfilename = listName;
    if (result.saved())
        return CopySaveStatus::Saved;
    switch (result.status) {
    case data::GamesListSaveResult::Status::NothingToSave:
        return CopySaveStatus::NothingToSave;
    case data::GamesListSaveResult::Status::ListOnDiskChosen:
        return CopySaveStatus::ListOnDiskChosen;
    default:
        return CopySaveStatus::Failed;
    }
}

RestoreResult restoreGamesListFromCopy(GamesListFormat format, const QString &fileName,
                                       const std::function<void(qint64)> &repairOlderList)
{
    // While the copy is taken and saved, no save of the list in memory runs.
    const core::SavesHeld held;
    RestoreResult result;
    // The list is moved aside below: one still on its way there would land over the restored one.
    data::waitForListOnItsWay();
    const QString path = data::gamesListFolder() + u'/' + fileName;
    if (!isCopyName(format, fileName) || !isCopyToRestore(path)) {
        result.status = RestoreResult::Status::NotListed;
        return result;
    }
    // The copy is read beside the list in memory, which takes it only once it is worth taking.
    data::GamesListRead read = format == GamesListFormat::Current ? data::readGamesListFile(path)
                                                                  : data::readGamesList7File(path);
    if (!read.ok()) {
        result.status = RestoreResult::Status::NotRead;
        return result;
    }
    result.games = gamesIn(read.library);
    if (result.games <= 0) {
        result.status = RestoreResult::Status::NoGames;
        return result;
    }
    const QString listPath = gamesListFilePath(GamesListFormat::Current);
    if (QFileInfo::exists(listPath)) {
        const data::KeptAside kept = data::keepListBeforeRestore(listPath);
        result.keptAs = kept.path;
        if (!kept.kept()) {
            result.status = RestoreResult::Status::NotKeptAside;
            result.failure = kept.failure;
            return result;
        }
    }

    // The copy's games take the place of the user's games; the slots of the Toolbox and the
    // included games are not the copy's business.
    read.library.fileName = QString::fromUtf16(data::kGamesListFileName);
    data::GamesLibrary replaced;
    const qint64 movedBefore = App.MovedBeforeListSaved;
    const bool savedBefore = App.GamesHasBeenSaved;
    data::takeGamesLibrary(std::move(read.library), &replaced);
    Q_EMIT AppEvents::instance().gamesListReset();
    if (repairOlderList)
        repairOlderList(read.result.revision);
    // The copy holds its games at places of its own. Until it is the list on the disk, the
    // preferences name none of the recent games, so that a program killed in between starts with
    // no recent game pointing at another; once it is, they name them all again.
    data::noteGamesMoved(core::kFirstUserGameSlot);
    App.GamesHasBeenSaved = false;
    const bool prefsWaitForTheList
        = std::any_of(App.Remember.cbegin(), App.Remember.cend(),
                      [](qint64 place) { return place >= core::kFirstUserGameSlot; });
    if (prefsWaitForTheList)
        data::writePreferences();
    const data::GamesListSaveResult saved = data::saveGamesList(data::GamesListFile::List);
    if (!saved.saved()) {
        data::takeGamesLibrary(std::move(replaced));
        App.MovedBeforeListSaved = movedBefore;
        App.GamesHasBeenSaved = savedBefore;
        if (prefsWaitForTheList)
            data::writePreferences();
        Q_EMIT AppEvents::instance().gamesListReset();
        // Nothing was replaced: the copy kept aside is not needed.
        if (!result.keptAs.isEmpty())
            QFile::remove(result.keptAs);
        result.keptAs.clear();
        result.status = RestoreResult::Status::NotSaved;
        return result;
    }
    App.GamesHasBeenSaved = true;
    if (prefsWaitForTheList)
        data::writePreferences();
    result.status = RestoreResult::Status::Restored;
    // The folders of games removed before go as the removals asked, unless the copy names them.
    entries::cleanUpFoldersOfSavedRemovals();
    result.unknownProfileFolders = profileFoldersOfNoGame();
    return result;
}

QStringList profileFoldersOfNoGame()
{
    const QString configurations = emulator::configurationsFolder();
    const QDir folder(configurations);
    QStringList unknown;
    for (const QString &name : listProfileFolders(configurations, false).names) {
        const QFileInfo item(folder.filePath(name));
        if (item.isSymLink() || !item.isDir() || carriesDeactivationMark(name))
            continue;
        // A removed game's folder waiting for a run's end is cleaned up then, as its removal asked.
        if (std::any_of(App.FoldersAwaitingTheList.cbegin(), App.FoldersAwaitingTheList.cend(),
                        [&name](const AppState::RemovedGameFolder &awaiting) {
                            return platform::sameText(awaiting.shortName, name);
                        }))
            continue;
        // A game pointed at the folder for its captures, key map or a drive uses it as well.
        const QString path = item.filePath();
        const bool used
            = std::any_of(App.Games.cbegin(), App.Games.cend(), [&name, &path](const GameSlot &g) {
                  return !g.GameHasBeenDeleted
                      && (platform::sameText(g.ProfilShortname, name)
                          || entries::storesPathInside(g, path));
              });
        if (!used)
            unknown << name;
    }
    return unknown;
}

QString unknownProfileFoldersText()
{
    return QCoreApplication::translate(
        "GamesListCopies",
        "The restored games list does not know these profile folders. Do you want to keep "
        "them?");
}

QString unknownProfileFoldersDetail(const QStringList &folders)
{
    return folders.join(u'\n') + QStringLiteral("\n\n")
        + QCoreApplication::translate(
               "GamesListCopies",
               "Removing takes away the configuration files Morvalinth made in them and the key "
               "mapper settings saved there. A folder that holds anything else (captures, saved "
               "games) keeps it and is marked as deactivated.");
}

QStringList unknownProfileFoldersButtons()
{
    return {QCoreApplication::translate("GamesListCopies", "Keep"),
            QCoreApplication::translate("GamesListCopies", "Remove")};
}

QStringList removeUnknownProfileFolders(const QStringList &folders)
{
    QStringList stayed;
    for (const QString &name : folders) {
        // A run going on puts its captures into the folder when it ends: the folder is cleaned up
        // after that, with them (entries::cleanUpFoldersOfSavedRemovals at the run's end).
        if (emulator::runOutputsWaitInside(entries::profileFolderPath(name))) {
            App.FoldersAwaitingTheList.append({name, gamefiles::ProfileDeactivatedText(), 0});
            continue;
        }
        const entries::ProfileCleanup cleanup
            = entries::cleanUpUnusedProfileFolder(name, gamefiles::ProfileDeactivatedText());
        using Outcome = entries::ProfileCleanup::Outcome;
        if (cleanup.outcome != Outcome::Deleted && cleanup.outcome != Outcome::Marked)
            stayed << name;
    }
    return stayed;
}

QString restoreFailureText(const RestoreResult &result, const QString &fileName)
{
    switch (result.status) {
    case RestoreResult::Status::Restored:
    case RestoreResult::Status::NotSaved:
        return {};
    case RestoreResult::Status::NotListed:
        return QCoreApplication::translate(
                   "GamesListCopies",
                   "\"%1\" is not a copy of the games list; nothing was restored.")
            .arg(fileName);
    case RestoreResult::Status::NotRead:
        return QCoreApplication::translate(
                   "GamesListCopies",
                   "The copy \"%1\" could not be read whole; your games list is unchanged.")
            .arg(fileName);
    case RestoreResult::Status::NoGames:
        return QCoreApplication::translate(
                   "GamesListCopies",
                   "The copy \"%1\" holds no games; your games list is unchanged.")
            .arg(fileName);
    case RestoreResult::Status::NotKeptAside:
        return QCoreApplication::translate(
            "GamesListCopies",
            "Your games list could not be kept aside before the restore, so it was not "
            "replaced.");
    }
    return {};
}

QString restoredDetail(const RestoreResult &result)
{
    if (!result.ok() || result.keptAs.isEmpty())
        return {};
    return QCoreApplication::translate("GamesListCopies",
                                       "The games list it replaced is kept as \"%1\".")
        .arg(QDir::toNativeSeparators(result.keptAs));
}

CopyDeleteResult deleteGamesListCopy(GamesListFormat format, const QString &fileName)
{
    CopyDeleteResult result;
    const QString path = data::gamesListFolder() + u'/' + fileName;
    // A copy kept as a link (a dotfile manager's) is listed as a copy: the link goes, what it
    // leads to stays where it is.
    if (!isCopyName(format, fileName) || (!isRegularFile(path) && !QFileInfo(path).isSymLink())) {
        result.problem = QCoreApplication::translate(
                             "GamesListCopies",
                             "\"%1\" is not a copy file of the Games List; it was not deleted.")
                             .arg(fileName);
        return result;
    }
    QFile file(path);
    result.deleted = file.remove();
    if (!result.deleted)
        result.problem = QCoreApplication::translate("GamesListCopies",
                                                     "The copy \"%1\" could not be deleted: %2")
                             .arg(fileName, file.errorString());
    return result;
}

ListFileStamp stampOfGamesList()
{
    const QFileInfo info(gamesListFilePath(GamesListFormat::Current));
    ListFileStamp stamp;
    stamp.exists = info.exists();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
    }
    return stamp;
}

} // namespace windows
