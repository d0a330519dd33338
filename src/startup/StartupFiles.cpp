#include "startup/StartupFiles.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/App.h"
#include "core/FileCopy.h"
#include "core/Messages.h"
#include "core/StartupProgress.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GamesListCopies.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "data/StandardSettingsFile.h"
#include "startup/Fixes.h"
#include "core/TextCleanup.h"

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

// The list that could not be read is kept under a name of its own before a restored list takes its
// place, so that nothing of it is lost.
QString keepDamagedList(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    QString kept = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(kept) && n < 1000; ++n)
        kept = path + QStringLiteral(".damaged-%1").arg(n);
    return core::copyFileSafely(path, kept).ok() ? kept : QString();
}

} // namespace

QString gamesListRestoredText()
{
    return QCoreApplication::translate("SaveGmsWndwModule", "The Games List has ben restored.",
                                       "SaveGmsMsgText");
}

QString previousFormatGamesListText()
{
    return QCoreApplication::translate(
        "StartupFiles",
        "The Games List of an earlier version of Morvalinth cannot be read by this version. The "
        "file is left as it is, and the Games List is not saved while the program runs, so that "
        "the earlier list stays in use.");
}

QString newerSettingsText()
{
    return QCoreApplication::translate(
        "StartupFiles",
        "These settings were saved by a newer version of Morvalinth. This version does not read "
        "them and will not save over them, so changes made to them now are not kept.");
}

PreferencesChoice ReadPreferencesPre()
{
    PreferencesChoice choice;
    // The step name is spelt as the start-up progress knows it.
    App.LastMethod = QStringLiteral("app.ReadPrefencesPre");
    core::MvStartVorgangMethod();
    if (App.Games.empty())
        SetArraySizeMethod();

    // The defaults come first and the files are read over them. The standard-settings readers
    // complete missing network options while they run, so the defaults are written as they would.
    const bool reading = App.ReadingPrefs;
    App.ReadingPrefs = true;
    SetTabStandard(Slots::StandardProfile);
    App.ReadingPrefs = reading;

    const QString folder = preferencesFolderPath();
    App.ReadOldPrefs = 0;
    if (found(folder, prefs70Path()))
        App.ReadOldPrefs = 1;
    if (found(folder, prefs80Path()))
        App.ReadOldPrefs = 2;
    choice.preferencesFound = App.ReadOldPrefs;
    if (App.ReadOldPrefs == 1)
        choice.preferences = ReadPrefs70();
    else if (App.ReadOldPrefs == 2)
        choice.preferences = ReadPrefs80();
    else
        choice.preferences.status = SettingsFileStatus::FileMissing;
    App.Configfilename = QStringLiteral("Morvalinth.conf");

    App.LastMethod = QStringLiteral("app.ReadPrefencesPre");
    core::MvStartVorgangMethod();
    App.ReadOldPrefs = 0;
    if (found(folder, dosbPrefs70Path()))
        App.ReadOldPrefs = 3;
    if (found(folder, dosbPrefs80Path()))
        App.ReadOldPrefs = 4;
    choice.standardProfileFound = App.ReadOldPrefs;
    if (App.ReadOldPrefs == 3)
        choice.standardProfile = ReadDosbPrefs70();
    else if (App.ReadOldPrefs == 4)
        choice.standardProfile = ReadDosbPrefs80();
    else
        choice.standardProfile.status = SettingsFileStatus::FileMissing;

    // The refusal to save over these files would otherwise go unnoticed until changes are lost.
    QStringList newer;
    if (choice.preferences.status == SettingsFileStatus::NewerRevision)
        newer << QDir::toNativeSeparators(prefs80Path());
    // A newer standard-settings file is read (its revisions only add lines) but kept as it is.
    if (App.ReadOldPrefs == 4 && choice.standardProfile.revision > kDOSbPrefs80Revision)
        newer << QDir::toNativeSeparators(dosbPrefs80Path());
    if (!newer.isEmpty())
        Messages::showMessage(newerSettingsText(), newer.join(QLatin1Char('\n')));

    // A DOSBox path stored without its variant is repaired once the standard profile has been read,
    // and saved at once; while the program starts, that save waits until start-up is over, so the
    // stored profile is never replaced by what slot 0 held before it was read. Preferences of a
    // newer program were not read, and nothing is repaired in their place.
    if (choice.preferences.status != SettingsFileStatus::NewerRevision
        && FixesModul::FixCurrentDOSbName()) {
        choice.variantRepaired = true;
        SavePrefsPreMethod();
    }

    // No document has been opened yet whose path could hold a stray "false".
    QString openedDocument;
    FixesModul::CheckPathtoGameMethod(openedDocument);
    if (App.RunDelay == 0)
        App.RunDelay = 3;
    QString &baseDriveC = slotAt(Slots::StandardProfile).Drivepathes[1];
    baseDriveC = core::collapseSlashes(baseDriveC);
    return choice;
}

GamesListChoice ReadGamesPre()
{
    GamesListChoice choice;
    App.CurrentSelList = QStringLiteral("Games included");
    App.GameIcoisAvailable[1] = false;
    App.LastMethod = QStringLiteral("app.ReadGamesPre");
    App.ReadingPrefs = true;
    App.ReadOldPrefs = 0;

    const QString folder = gamesListFolder();
    if (found(folder, folder + QStringLiteral("/User's Games.mv_games_x64")))
        App.ReadOldPrefs = 1;
    if (found(folder, folder + u'/' + QString::fromUtf16(kGamesListFileName)))
        App.ReadOldPrefs = 2;
    choice.found = App.ReadOldPrefs;

    if (App.ReadOldPrefs == 1) {
        // Reading nothing and saving later would hide the earlier list behind a new one.
        choice.previousFormatNotRead = true;
        App.DontSaveGames = true;
        Messages::showMessage(
            previousFormatGamesListText(),
            QDir::toNativeSeparators(folder + QStringLiteral("/User's Games.mv_games_x64")));
    } else if (App.ReadOldPrefs == 2) {
        App.CurrentSelList = QStringLiteral("User's Games");
        choice.list = ReadGames80();
        App.LastMethod = QStringLiteral("app.ReadGamesPre");
        // A list read whole is on disk as it is now; the repairs below mark it unsaved when they
        // change it, so it is written once at quit instead of being repaired at every start.
        App.GamesHasBeenSaved = choice.list.ok();
    }

    // Lists of older versions, or none: values of earlier program versions are brought up to date.
    const EmulatorFacts facts = EmulatorFacts::fromApp();
    if (App.ReadOldPrefs < 2) {
        FixesModul::FixMultipleCdMethod();
        FixesModul::FixKbdMethod(facts);
        FixesModul::FixGLShaderMethod();
        FixesModul::RmvimageFromCMethod();
    }
    FixesModul::FixScalerMethod();
    FixesModul::SetDriveCylindersAll();
    // The mouse sensitivities stay as stored; they are bounded for the emulator where they are
    // shown and written (FixesModul::mouseSensitivityFor).
    FixesModul::FixPathToConfigurations({}, [] { SaveGamesCurrent(); });
    FixesModul::FixPathToMapperGms();

    // A list that could not be read whole and from which no game came out is replaced by its
    // backup copy, unless it was refused as the list of a newer program, which stays untouched. A
    // list read whole stays as it is even without games: the user removed them all.
    if (App.ReadOldPrefs == 2 && !choice.list.ok() && App.NumberOfGames == 0
        && choice.list.status != GamesListReadResult::Status::Newer) {
        App.GameslistCopyExists = false;
        if (!CheckForGmsListCopyV7().isEmpty()) {
            choice.previousFormatNotRead = true;
            Messages::showMessage(previousFormatGamesListText());
        }
        App.GameslistCopyExists = false;
        if (!CheckForGmsListCopyV8().isEmpty()) {
            const QString listPath = choice.list.filePath;
            App.aSheetWndwTitle = QStringLiteral("RestoreFromAppOpenRead");
            const GamesListReadResult copy = ReadGames80();
            App.aSheetWndwTitle.clear();
            App.Gamesfilename = QString::fromUtf16(kGamesListFileName);
            if (copy.status == GamesListReadResult::Status::Read && App.NumberOfGames > 0) {
                choice.damagedListKeptAs = keepDamagedList(listPath);
                if (!choice.damagedListKeptAs.isEmpty() || !QFileInfo::exists(listPath)) {
                    if (SaveGamesCurrent().saved()) {
                        choice.restoredFromCopy = true;
                        Messages::showMessage(gamesListRestoredText());
                    }
                } else {
                    // The damaged list could not be kept aside; it is not written over.
                    App.DontSaveGames = true;
                }
            }
        }
    }

    FixesModul::FixMntNumberMethod();
    FixesModul::FixMidiMethod();

    // Whether any slot in use has an icon, the built-in ones and the standard profile included.
    const qint64 last = std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1);
    for (qint64 s = 0; s <= last; ++s) {
        if (!slotAt(s).Gameicofile.isEmpty())
            App.GameIcoisAvailable[1] = true;
    }
    // A list of an older format, or none, is written in the current format at quit.
    if (App.ReadOldPrefs != 2)
        App.GamesHasBeenSaved = false;
    return choice;
}

} // namespace startup
