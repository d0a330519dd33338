#include "startup/StartupFiles.h"

#include <algorithm>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/App.h"
#include "core/FileCopy.h"
#include "core/Messages.h"
#include "core/SavesHeld.h"
#include "core/StartupProgress.h"
#include "core/TextCleanup.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GamesList7Reader.h"
#include "data/GamesListCommit.h"
#include "data/GamesListCopies.h"
#include "data/GamesListMessages.h"
#include "data/GamesListReadAhead.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "data/SlotRepairs.h"
#include "data/StandardSettingsFile.h"
#include "entries/ProfileNames.h"
#include "mounting/BaseDriveC.h"
#include "mounting/MountFolders.h"
#include "startup/Fixes.h"

namespace startup {

using namespace data;

namespace {

// A file counts when its folders and the file itself exist and are readable.
bool found(const QString &folder, const QString &path)
{
    const QFileInfo program(programFolderPath());
    const QFileInfo folderInfo(folder);
    const QFileInfo file(path);
    return !programFolderPath().isEmpty() && program.isDir() && program.isReadable()
        && folderInfo.isDir() && folderInfo.isReadable() && file.isFile() && file.isReadable();
}

// Something stands at `path` (a file, a folder, a link that leads nowhere) that cannot be read as
// the file: reading it is impossible, and saving over it would throw away what it holds.
bool presentButUnreadable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    return !info.isFile() || !info.isReadable();
}

// The settings files among `paths` that exist but cannot be read are never written over; the user
// is told which they are.
void protectUnreadable(const QStringList &paths, QStringList &unreadable)
{
    for (const QString &path : paths) {
        if (!presentButUnreadable(path))
            continue;
        if (!App.SettingsFilesNotToWrite.contains(path))
            App.SettingsFilesNotToWrite << path;
        unreadable << QDir::toNativeSeparators(path);
    }
}

} // namespace

QString gamesListRestoredText()
{
    return QCoreApplication::translate("SaveGmsWndwModule", "The Games List has been restored.",
                                       "SaveGmsMsgText");
}

QString gamesListRestoredFromCopyText()
{
    return QCoreApplication::translate("StartupFiles",
                                       "The games list could not be read completely, so it has "
                                       "been restored from its backup copy.");
}

QString copyShownNotSavedText()
{
    return QCoreApplication::translate(
        "StartupFiles",
        "The games list could not be read completely. Its backup copy is shown, but the damaged "
        "list could not be kept aside, so nothing is saved over it in this session.");
}

QString noCopyReadWholeText()
{
    return QCoreApplication::translate(
        "StartupFiles",
        "The games list could not be read completely, and none of its backup copies could be read "
        "whole either. The list and its copies are left as they are.");
}

namespace {

// Empties the recent places of the user's games, the included games' kept, and closes up the
// rest; whether one was emptied.
bool forgetRecentPlacesOfUserGames()
{
    std::array<qint64, 6> kept {};
    std::size_t next = 0;
    for (const qint64 place : App.Remember) {
        if (place > 0 && place < core::kFirstUserGameSlot)
            kept[next++] = place;
    }
    if (kept == App.Remember)
        return false;
    App.Remember = kept;
    return true;
}

QString damagedListLines(const GamesListChoice &choice)
{
    return data::damagedListPlace(choice.list) + u'\n'
        + QDir::toNativeSeparators(choice.list.filePath);
}

} // namespace

QString copiesNotReadDetail(const GamesListChoice &choice)
{
    QStringList copies;
    for (const QString &path : choice.copiesNotRead)
        copies << QDir::toNativeSeparators(path);
    return damagedListLines(choice) + QStringLiteral("\n\n")
        + QCoreApplication::translate("StartupFiles", "Backup copies that could not be read whole:")
        + u'\n' + copies.join(u'\n');
}

QString restoredListDetail(const GamesListChoice &choice)
{
    QString detail = damagedListLines(choice) + QStringLiteral("\n\n")
        + QCoreApplication::translate("StartupFiles", "It has been restored from the copy \"%1\".")
              .arg(QDir::toNativeSeparators(choice.restoredFrom));
    if (!choice.damagedListKeptAs.isEmpty())
        detail += QStringLiteral("\n\n")
            + QCoreApplication::translate("StartupFiles",
                                          "The damaged list has been kept as \"%1\".")
                  .arg(QDir::toNativeSeparators(choice.damagedListKeptAs));
    return detail;
}

QString copyShownNotSavedDetail(const GamesListChoice &choice)
{
    return damagedListLines(choice) + QStringLiteral("\n\n")
        + QCoreApplication::translate("StartupFiles", "The copy shown is \"%1\".")
              .arg(QDir::toNativeSeparators(choice.restoredFrom))
        + QStringLiteral("\n\n")
        + QCoreApplication::translate("StartupFiles",
                                      "The damaged list could not be kept aside: %1")
              .arg(choice.damagedListNotKeptBecause);
}

QString unreadableFilesText()
{
    return QCoreApplication::translate(
        "StartupFiles",
        "These files exist but cannot be read. They are left as they are and are not saved over, "
        "so changes made to what they hold are not kept until they can be read again.");
}

QString damagedSettingsText()
{
    return QCoreApplication::translate(
        "StartupFiles",
        "Part of this settings file could not be read. The values it could not give keep their "
        "standard values.");
}

QString badNumberLinesText(const QList<qint64> &lines)
{
    QStringList numbers;
    for (const qint64 line : lines)
        numbers << QString::number(line);
    // The count chooses the form, the list names the lines: "Line 3 …", "Lines 3, 7 …".
    return QCoreApplication::translate("StartupFiles",
                                       "%n line(s) should hold a number: line(s) %1.", nullptr,
                                       int(lines.size()))
        .arg(numbers.join(QLatin1String(", ")));
}

namespace {

QString damagedSettingsDetails(const QString &path, const SettingsFileResult &result,
                               const data::KeptAside &keptAs)
{
    QStringList lines {QDir::toNativeSeparators(path)};
    if (!result.badNumberLines.isEmpty())
        lines << badNumberLinesText(result.badNumberLines);
    if (result.status == SettingsFileStatus::Truncated)
        lines << QCoreApplication::translate("StartupFiles", "The file ends after line %1.")
                     .arg(result.line);
    else if (result.status == SettingsFileStatus::Unreadable || result.badNumberLines.isEmpty())
        lines << QCoreApplication::translate("StartupFiles", "Reading stopped at line %1.")
                     .arg(qMax<qint64>(result.line, 1));
    if (keptAs.kept()) {
        lines << QCoreApplication::translate("StartupFiles", "The file as it was is kept as %1.")
                     .arg(QDir::toNativeSeparators(keptAs.path));
    } else if (App.SettingsFilesNotToWrite.contains(path)) {
        lines << QCoreApplication::translate(
            "StartupFiles", "It could not be kept aside, so it is not saved over.");
        if (!keptAs.failure.isEmpty())
            lines << keptAs.failure;
    }
    return lines.join(QLatin1Char('\n'));
}

// A settings file read only in part is told to the user once. One that the program writes is kept
// aside first, since the next save fills what could not be read with standard values; when it
// cannot be kept aside, it is not written over at all.
void reportDamagedSettings(const QString &path, const SettingsFileResult &result, bool written)
{
    if (!result.readOnlyInPart())
        return;
    data::KeptAside keptAs;
    if (written) {
        keptAs = data::keepDamagedList(path);
        if (!keptAs.kept() && !App.SettingsFilesNotToWrite.contains(path))
            App.SettingsFilesNotToWrite << path;
    }
    core::showWarning(damagedSettingsText(), damagedSettingsDetails(path, result, keptAs));
}

} // namespace

QString newerSettingsText()
{
    return QCoreApplication::translate(
        "StartupFiles",
        "These settings were saved by a newer version of Morvalinth. This version does not read "
        "them and will not save over them, so changes made to them now are not kept.");
}

PreferencesChoice readSettingsFiles()
{
    PreferencesChoice choice;
    core::advanceStartupProgress(core::StartupStep::ChooseSettingsFiles);
    if (App.Games.empty())
        sizeGameSlots();

    // The defaults come first and the files are read over them. The standard-settings readers
    // complete missing network options while they run, so the defaults are written as they would.
    const bool reading = App.ReadingPrefs;
    App.ReadingPrefs = true;
    applyStandardSettings(core::kStandardProfileSlot);
    App.ReadingPrefs = reading;
    // The standard profile's own scaler and cycle limit, for a first start and for a stored profile
    // that does not give them.
    slotAt(core::kStandardProfileSlot).Scalertype = QStringLiteral("normal2x");
    slotAt(core::kStandardProfileSlot).MaxCpuCycles = 100;
    App.SettingsFilesNotToWrite.clear();

    const QString folder = preferencesFolderPath();
    App.ReadOldPrefs = 0;
    if (found(folder, prefs70Path()))
        App.ReadOldPrefs = 1;
    if (found(folder, prefs80Path()))
        App.ReadOldPrefs = 2;
    choice.preferencesFound = App.ReadOldPrefs;
    if (App.ReadOldPrefs == 1)
        choice.preferences = readPreviousPreferences();
    else if (App.ReadOldPrefs == 2)
        choice.preferences = readPreferences();
    else
        choice.preferences.status = SettingsFileStatus::FileMissing;
    reportDamagedSettings(App.ReadOldPrefs == 1 ? prefs70Path() : prefs80Path(), choice.preferences,
                          App.ReadOldPrefs == 2);
    App.Configfilename = QStringLiteral("Morvalinth.conf");

    core::advanceStartupProgress(core::StartupStep::ChooseSettingsFiles);
    App.ReadOldPrefs = 0;
    if (found(folder, dosbPrefs70Path()))
        App.ReadOldPrefs = 3;
    if (found(folder, dosbPrefs80Path()))
        App.ReadOldPrefs = 4;
    choice.standardProfileFound = App.ReadOldPrefs;
    if (App.ReadOldPrefs == 3)
        choice.standardProfile = readPreviousStandardSettings();
    else if (App.ReadOldPrefs == 4)
        choice.standardProfile = readStandardSettings();
    else
        choice.standardProfile.status = SettingsFileStatus::FileMissing;
    reportDamagedSettings(App.ReadOldPrefs == 3 ? dosbPrefs70Path() : dosbPrefs80Path(),
                          choice.standardProfile, App.ReadOldPrefs == 4);

    QStringList unreadable;
    protectUnreadable({prefs80Path(), prefs70Path(), dosbPrefs80Path(), dosbPrefs70Path()},
                      unreadable);
    if (!unreadable.isEmpty())
        core::showWarning(unreadableFilesText(), unreadable.join(QLatin1Char('\n')));

    // The refusal to save over these files would otherwise go unnoticed until changes are lost.
    QStringList newer;
    if (choice.preferences.status == SettingsFileStatus::NewerRevision)
        newer << QDir::toNativeSeparators(prefs80Path());
    // A newer standard-settings file is read (its revisions only add lines) but kept as it is.
    if (App.ReadOldPrefs == 4 && choice.standardProfile.revision > kDOSbPrefs80Revision)
        newer << QDir::toNativeSeparators(dosbPrefs80Path());
    if (!newer.isEmpty())
        core::showWarning(newerSettingsText(), newer.join(QLatin1Char('\n')));

    // A DOSBox path stored without its variant is repaired once the standard profile has been read,
    // and saved at once; while the program starts, that save waits until start-up is over, so the
    // stored profile is never replaced by what slot 0 held before it was read. Preferences of a
    // newer program were not read, and nothing is repaired in their place.
    if (choice.preferences.status != SettingsFileStatus::NewerRevision
        && startup::repairEmulatorVariant()) {
        choice.variantRepaired = true;
        savePreferences();
    }

    // No document has been opened yet whose path could hold a stray "false".
    QString openedDocument;
    startup::clearFalsePaths(openedDocument);
    mounting::updateBaseDriveCName();
    if (App.RunDelay == 0)
        App.RunDelay = 3;
    SlotText &baseDriveC = slotAt(core::kStandardProfileSlot).Drivepathes[1];
    baseDriveC = core::collapseSlashes(baseDriveC.toString());
    return choice;
}

namespace {

// The list found read into the slots: one of the previous format with the repairs its revision
// needs, or the current one, as it was read while the main window was built where it could be.
void readFoundList(GamesListChoice &choice, const std::function<void()> &whileListIsRead)
{
    if (App.ReadOldPrefs == 1) {
        App.CurrentSelList = core::LeftBarList::UsersGames;
        choice.list = data::commitGamesList(data::readChosenGamesList7());
        if (choice.list.status == GamesListReadResult::Status::Read
            || choice.list.status == GamesListReadResult::Status::Damaged) {
            // Lists of revisions before 5 can hold mixer volumes above 200 and the OPL emulation
            // "old"; the keyboard mode of revisions before 6 is repaired below with the other
            // repairs of older lists.
            if (choice.list.revision < 5)
                startup::repairOutOfRangeValues();
            mounting::turnImageFoldersIntoLists();
        }
    } else if (App.ReadOldPrefs == 2) {
        App.CurrentSelList = core::LeftBarList::UsersGames;
        // The list read while the main window was built, where that is the list as it is now.
        // Until it is read, the main window does what it can without it.
        if (whileListIsRead)
            whileListIsRead();
        std::optional<data::GamesListRead> ahead
            = data::takeGamesListReadAhead(App.KeyboardLayoutNames);
        choice.list = commitGamesList(ahead ? std::move(*ahead) : readChosenGamesList());
        // A list read whole is on disk as it is now; the repairs below mark it unsaved when they
        // change it, so it is written once at quit instead of being repaired at every start.
        App.GamesHasBeenSaved = choice.list.ok();
    }
}

// The values of the games read brought up to date: for a list of an older version, or none, those
// of earlier program versions; for every list its scalers, drive geometry, captures folders and
// game folders stored as "/".
void repairValuesOfTheList(bool &listOnDiskChosen)
{
    const EmulatorFacts facts = EmulatorFacts::fromApp();
    if (App.ReadOldPrefs < 2) {
        startup::repairCdDrives();
        startup::repairKeyboardMode(facts);
        startup::repairEmptyShaders();
        startup::removeImagesFromDriveC();
    }
    startup::repairEmptyScalersAndDriveGeometry();
    // The mouse sensitivities stay as stored; they are bounded for the emulator where they are
    // shown and written (core::mouseSensitivityFor).
    const auto saveList = [&listOnDiskChosen] {
        if (saveGamesList().status == GamesListSaveResult::Status::ListOnDiskChosen)
            listOnDiskChosen = true;
    };
    startup::moveCapturesFoldersToProfiles([] { entries::nameUnnamedProfiles(); }, saveList);
    // A game folder stored as "/" alone is the drive-C folder of the game. The one byte is looked
    // at only in a text of one byte; a big library's slots are looked at side by side.
    for (const qint64 s : data::pickSlots(0, App.NumberOfGames, &mounting::hasRootGameFolder)) {
        if (s >= core::kFirstUserGameSlot)
            App.GamesHasBeenSaved = false;
        mounting::repairRootGameFolder(slotAt(s));
    }
}

// A list not read whole, of no game, gives way to its first backup copy that reads whole.
void restoreFromBackupCopy(GamesListChoice &choice)
{
    // Every copy of the current format before those of the previous one, so that an older
    // library never replaces a newer copy that reads; within a format the copy of the
    // program's language first. A copy that does not read whole is passed over for the next.
    const QString listPath = choice.list.filePath;
    std::optional<GamesListRead> whole;
    bool wholeIsPrevious = false;
    const auto tryCopies = [&](const QList<GamesListCopy> &found, core::GamesListFormat format) {
        const bool previous = format == core::GamesListFormat::Previous;
        for (const QString &name : backupCopiesInRestoreOrder(found, format)) {
            App.Gamesfilename = name;
            GamesListRead read = previous ? readChosenGamesList7(GamesListFile::ChosenCopy)
                                          : readChosenGamesList(GamesListFile::ChosenCopy);
            if (read.ok() && read.library.numberOfGames > 0) {
                whole = std::move(read);
                wholeIsPrevious = previous;
                choice.restoredFrom = gamesListFolder() + u'/' + name;
                return;
            }
            choice.copiesNotRead << gamesListFolder() + u'/' + name;
        }
    };
    App.GameslistCopyExists = false;
    tryCopies(findGamesListCopies(), core::GamesListFormat::Current);
    if (!whole) {
        const bool currentCopy = App.GameslistCopyExists;
        App.GameslistCopyExists = false;
        tryCopies(findPreviousFormatListCopies(), core::GamesListFormat::Previous);
        App.GameslistCopyExists = App.GameslistCopyExists || currentCopy;
    }
    App.Gamesfilename = QString::fromUtf16(kGamesListFileName);
    if (whole) {
        const GamesListReadResult copy = commitGamesList(std::move(*whole));
        if (wholeIsPrevious && copy.revision < 5)
            startup::repairOutOfRangeValues();
        // The recent places were those of the list that was lost: the copy holds its games at
        // places of its own, and which game each place named is not known any more. They
        // name nothing now, on the disk too before the copy becomes the list there, so that
        // a program killed once it is starts with no recent game pointing at another.
        if (forgetRecentPlacesOfUserGames())
            data::writePreferences();
        data::KeptAside kept;
        if (App.ReadOldPrefs == 2)
            kept = data::keepDamagedList(listPath);
        choice.damagedListKeptAs = kept.path;
        if (App.ReadOldPrefs == 1 || kept.kept() || !QFileInfo::exists(listPath)) {
            if (saveGamesList().saved())
                choice.restoredFromCopy = true;
        } else {
            // The damaged list could not be kept aside; it is not written over.
            App.DontSaveGames = true;
            choice.damagedListNotKeptBecause = kept.failure;
        }
    }
}

// One message says how the list was read: restored from a copy, shown but not saved, no copy
// read, or damaged.
void tellHowTheListWasRead(const GamesListChoice &choice)
{
    if (choice.restoredFromCopy)
        core::showWarning(gamesListRestoredFromCopyText(), restoredListDetail(choice));
    else if (!choice.damagedListNotKeptBecause.isEmpty())
        core::showWarning(copyShownNotSavedText(), copyShownNotSavedDetail(choice));
    else if (!choice.copiesNotRead.isEmpty())
        core::showWarning(noCopyReadWholeText(), copiesNotReadDetail(choice));
    else if (choice.list.status == GamesListReadResult::Status::Damaged)
        data::tellDamagedList(choice.list);
}

// One reading of the list with its repairs. A save among the repairs may find that another program
// has put a list on the disk since it was read, and the user may choose that list: then
// `listOnDiskChosen` is set, and that list is for the caller to read.
GamesListChoice readUserGamesListOnce(bool &listOnDiskChosen,
                                      const std::function<void()> &whileListIsRead)
{
    GamesListChoice choice;
    App.CurrentSelList = core::LeftBarList::IncludedGames;
    App.GameIcoisAvailable[1] = false;
    App.ReadingPrefs = true;
    App.ReadOldPrefs = 0;

    const QString folder = gamesListFolder();
    if (found(folder, folder + QStringLiteral("/User's Games.mv_games_x64")))
        App.ReadOldPrefs = 1;
    if (found(folder, folder + u'/' + QString::fromUtf16(kGamesListFileName)))
        App.ReadOldPrefs = 2;
    choice.found = App.ReadOldPrefs;

    // A list that is there but cannot be read would be replaced by the games added now.
    QStringList unreadable;
    for (const QString &name :
         {QStringLiteral("User's Games.mv_games_x64"), QString::fromUtf16(kGamesListFileName)}) {
        if (presentButUnreadable(folder + u'/' + name))
            unreadable << QDir::toNativeSeparators(folder + u'/' + name);
    }
    if (!unreadable.isEmpty()) {
        choice.unreadableListFound = true;
        App.DontSaveGames = true;
        core::showWarning(unreadableFilesText(), unreadable.join(QLatin1Char('\n')));
    }

    // A damaged list is told once it is known whether its copy takes its place: one message
    // then says what happened.
    std::optional<data::DamagedListToldLater> toldLater;
    toldLater.emplace();
    readFoundList(choice, whileListIsRead);

    repairValuesOfTheList(listOnDiskChosen);

    // A list that could not be read whole and from which no game came out is replaced by its
    // backup copy, unless it was refused as the list of a newer program, which stays untouched. A
    // list read whole stays as it is even without games: the user removed them all.
    if (App.ReadOldPrefs >= 1 && !choice.list.ok() && App.NumberOfGames == 0
        && choice.list.status != GamesListReadResult::Status::Newer) {
        restoreFromBackupCopy(choice);
    }

    toldLater.reset();
    tellHowTheListWasRead(choice);

    startup::limitDriveCParentLevels();
    startup::repairMidiValues();

    // Whether any slot in use has an icon, the built-in ones and the standard profile included.
    const qint64 last = std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1);
    for (qint64 s = 0; s <= last; ++s) {
        if (!slotAt(s).Gameicofile.isEmpty()) {
            App.GameIcoisAvailable[1] = true;
            break;
        }
    }
    // A list of the previous format read whole is saved in the current format at once; the file it
    // came from is never written.
    if (App.ReadOldPrefs == 1 && choice.list.ok() && !App.DontSaveGames) {
        App.Gamesfilename = QString::fromUtf16(kGamesListFileName);
        App.GamesHasBeenSaved = saveGamesList().saved();
        return choice;
    }
    // A list of an older format, or none, is written in the current format at quit.
    if (App.ReadOldPrefs != 2)
        App.GamesHasBeenSaved = false;
    return choice;
}

} // namespace

GamesListChoice readUserGamesList(const std::function<void()> &whileListIsRead)
{
    bool listOnDiskChosen = false;
    const GamesListChoice choice = readUserGamesListOnce(listOnDiskChosen, whileListIsRead);
    if (!listOnDiskChosen)
        return choice;
    // This session's list was given up for the one another program put there: that one is read.
    return readUserGamesListOnce(listOnDiskChosen, {});
}

bool readUserGamesListAgain()
{
    const core::SavesHeld held;
    // A list that was not read whole is never written over; what changed in memory since cannot
    // be kept in any case, and the file may have been put right meanwhile.
    if (!App.GamesHasBeenSaved && !App.DontSaveGames) {
        // Should the user choose the list another program put on the disk meanwhile, nothing is
        // written, and that list is the one read below.
        const GamesListSaveResult saved = saveGamesList();
        if (!saved.saved() && saved.status != GamesListSaveResult::Status::NothingToSave
            && saved.status != GamesListSaveResult::Status::ListOnDiskChosen)
            return false;
    }
    // The reading names the list it read as the current one and marks the preferences as being
    // read, as at start-up; the window goes on showing its list.
    const core::LeftBarList shownList = App.CurrentSelList;
    const bool readingPrefs = App.ReadingPrefs;
    readUserGamesList();
    App.CurrentSelList = shownList;
    App.ReadingPrefs = readingPrefs;
    // The recent games are stored by their games' places in the list on the disk, which is now
    // the one read: written earlier, they counted the places of the list in memory.
    savePreferences();
    return true;
}

} // namespace startup
