#include "startup/StartupSequence.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <future>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/EmulatorFacts.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/SaveFile.h"
#include "core/StartupProgress.h"
#include "core/ToolboxDriveLetter.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GamesListCopies.h"
#include "data/GamesListReadAhead.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "data/StandardOverlayFile.h"
#include "data/StandardSettingsFile.h"
#include "documents/ListsReadAgain.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorSettingsHome.h"
#include "emulator/MenuState.h"
#include "emulator/PlainDosboxCheck.h"
#include "emulator/RunOutputs.h"
#include "emulator/VariantRevalidation.h"
#include "emulator/VersionQuery.h"
#include "entries/GameEntries.h"
#include "entries/HomePaths.h"
#include "entries/ProfileFolder.h"
#include "entries/ProfileNames.h"
#include "images/BlankImageWriter.h"
#include "mounting/MountFolders.h"
#include "mounting/MountSequence.h"
#include "mounting/RamDisk.h"
#include "platform/ModifierKeys.h"
#include "platform/Sandbox.h"
#include "platform/SerialDevices.h"
#include "platform/StoredPaths.h"
#include "settings/keyboard/KeyboardLayoutCodes.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "settings/network/NetworkTexts.h"
#include "startup/Fixes.h"
#include "startup/HookCall.h"
#include "startup/ShutdownSequence.h"
#include "startup/StartupFiles.h"
#include "startup/StartupTexts.h"
#include "startup/StoredSizes.h"
#include "toolbox/ToolboxEntries.h"
#include "toolbox/ToolboxFolders.h"
#include "toolbox/ToolboxListChoice.h"
#include "toolbox/ToolboxLists.h"
#include "toolbox/ToolboxTexts.h"

using core::EmulatorVariant;
using core::resetStartProgress;

namespace startup {

namespace {

QString notCheckedText()
{
    return QCoreApplication::translate("PreferencesModul", "Version not recognized for certain.",
                                       "NotCheckedText");
}

// Holding the Option key at launch skips the listing of the serial devices; the emulator was
// checked without its version query already (the checks read the key themselves).
// The host's serial devices: `lookedUp` where they were looked up ahead (valid), else looked up
// now.
void serialDevicesOrOptionKey(std::future<QStringList> &lookedUp)
{
    if (platform::optionKeyHeld()) {
        for (std::size_t i = 0; i < 4; ++i)
            App.Directserialname[i].clear();
        App.DirectSerialAll = 0;
        App.DirectSerialExists = false;
        core::showMessage(QStringLiteral("DOSBox: ") + notCheckedText() + QLatin1Char('\r')
                          + settings::NoSerialUsedText());
        if (App.CurrentDOSbName == EmulatorVariant::DOSBox)
            emulator::checkPlainDosboxBundle();
        return;
    }
    core::advanceStartupProgress(core::StartupStep::SerialDevices);
    data::listDirectSerialDevices(lookedUp.valid() ? lookedUp.get()
                                                   : platform::hostSerialDevices());
}

// Messages of a reading that is only a check: nobody is told.
class SilentMessages : public core::MessageSink
{
public:
    SilentMessages()
        : m_previous(core::installMessageSink(this))
    {
    }
    ~SilentMessages() override { core::installMessageSink(m_previous); }
    void show(const QString &, const QString &) override { }
    int ask(const QString &, const QString &, const QStringList &, int, int cancelIndex) override
    {
        return cancelIndex;
    }

private:
    core::MessageSink *m_previous;
};

// The chosen emulator answers its version query while the games are read and repaired; the check
// after the repairs then finds the answer there instead of waiting for the emulator to start. Asked
// once: a second call finds the query under way.
void askChosenEmulatorAhead()
{
    if (!platform::optionKeyHeld())
        emulator::askVersionAhead(
            platform::fullEmulatorPath(emulator::pathOfVariant(App.CurrentDOSbName)));
}

bool samePath(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// A left-over new file that its own reader reads whole: the save was cut after its last byte,
// before the new file took the old one's place, and it holds the changes of that save. The
// readers only look: nothing of what they read is taken. The files written anew at every run
// (configurations, batch files, the help page) are not worth a question.
bool leftOverReadsWhole(const QString &leftOver)
{
    const QString saved = core::SaveFile::savedFileOf(leftOver);
    const auto endsWith = [&saved](const char *ending) {
        return saved.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
    };
    const SilentMessages silent;
    if (endsWith(".MvGamesX64"))
        return data::readGamesListFile(leftOver).ok();
    if (endsWith(".MvToolbX64") || endsWith(".MvToolbGmsX64"))
        return toolbox::readToolboxList(endsWith(".MvToolbX64")
                                            ? toolbox::ToolboxList::Programs
                                            : toolbox::ToolboxList::IncludedGames,
                                        leftOver)
            .ok();
    if (samePath(saved, data::prefs80Path()))
        return data::checkPreferencesFile(leftOver).status == data::SettingsFileStatus::Done;
    if (samePath(saved, data::dosbPrefs80Path()))
        return data::checkStandardSettingsFile(leftOver).status == data::SettingsFileStatus::Done;
    if (samePath(saved, data::standardOverlayPath()))
        return data::standardOverlayReadsWhole(leftOver);
    return false;
}

// Offers a whole left-over file in place of the old one.
void offerWholeLeftOver(const QString &leftOver)
{
    const QString list = core::SaveFile::savedFileOf(leftOver);
    const int answer = core::askUser(
        QCoreApplication::translate("Startup",
                                    "A save was cut short just before its new file took the place "
                                    "of the old one. The new file is complete and holds the "
                                    "changes of that save. Use it in place of the old file?"),
        QDir::toNativeSeparators(list) + QLatin1Char('\n') + QDir::toNativeSeparators(leftOver),
        {QCoreApplication::translate("Startup", "Use the New File"),
         QCoreApplication::translate("Startup", "Keep the Old File")},
        0, 1);
    if (answer == 0) {
        // One step: the old file is there until the new one has taken its name.
        if (std::rename(QFile::encodeName(leftOver).constData(),
                        QFile::encodeName(list).constData())
            != 0)
            core::showWarning(QCoreApplication::translate("Startup",
                                                          "The new file could not take the place "
                                                          "of the old one."),
                              QDir::toNativeSeparators(leftOver) + QLatin1Char('\n')
                                  + qt_error_string(errno));
        return;
    }
    QFile::remove(leftOver);
}

// A save cut short leaves its new file beside the old one, unseen, and every further crash adds
// one. One cut before its last byte is unfinished: the user learns of it and it goes, the file
// itself as it was saved last. A new list or settings file cut only at its rename is whole: the
// user chooses between it and the old one.
void handleLeftOverSaves()
{
    const QDir data(QDir::fromNativeSeparators(App.PathToAppSupport));
    QStringList folders;
    for (const char *name : core::AppSupportSubfolders)
        folders << data.filePath(QLatin1String(name));
    folders << data.filePath(QStringLiteral("Help"));
    const QDir configurations(data.filePath(QStringLiteral("Configurations")));
    for (const QString &profile : configurations.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << configurations.filePath(profile);
    QStringList removed;
    QStringList kept;
    for (const QString &folder : std::as_const(folders)) {
        for (const QString &path : core::SaveFile::leftOverFiles(folder)) {
            if (leftOverReadsWhole(path))
                offerWholeLeftOver(path);
            else
                (QFile::remove(path) ? removed : kept) << QDir::toNativeSeparators(path);
        }
    }
    if (!removed.isEmpty())
        core::showMessage(QCoreApplication::translate("Startup",
                                                      "A save was cut short before it ended. Its "
                                                      "unfinished copies were removed; the files "
                                                      "themselves are as they were saved last."),
                          removed.join(QLatin1Char('\n')));
    if (!kept.isEmpty())
        core::showWarning(QCoreApplication::translate("Startup",
                                                      "A save was cut short before it ended. Its "
                                                      "unfinished copies could not be removed."),
                          kept.join(QLatin1Char('\n')));
}

} // namespace

StartupHooks &startupHooks()
{
    static StartupHooks hooks;
    return hooks;
}

void resetStartupHooks()
{
    startupHooks() = StartupHooks {};
    // And the hooks installProgramHooks() gives the other layers.
    documents::setGamesListReadingAgain({});
    emulator::setRunOutputsPutHook({});
    emulator::setPutIntoFolderHook({});
}

void installProgramHooks()
{
    StartupHooks &s = startupHooks();
    s.setShortnameNull = [] { emulator::prepareStandardProfile(); };
    // The built-in entries come from their lists, else from the lists of the previous format,
    // else from the program where there is none (or it was refused); then they are repaired and
    // pointed at their folders in the Toolbox copy, and the lists written when that changed them.
    s.readToolboxLists = [] {
        toolbox::chooseToolboxLists();
        bool changed = startup::repairToolboxEntries(
            {{toolbox::ToolbDescr13Text1(), toolbox::ToolbDescr13Text2(),
              toolbox::ToolbDescr13Text3(), toolbox::ToolbGame4ExeText()}});
        changed
            |= !toolbox::setToolboxEntryPaths([] {
                    startup::repairMapperFoldersOfToolbox([] { entries::nameUnnamedProfiles(); });
                }).isEmpty();
        if (changed)
            App.NowSaveToolbox = true;
        toolbox::saveToolboxLists();
    };
    QuitHooks &q = quitHooks();
    q.saveToolboxLists = [] {
        QList<SaveFailure> failures;
        for (const toolbox::ToolboxListSaveResult &failed : toolbox::saveToolboxLists())
            failures.append({failed.filePath, failed.error});
        return failures;
    };
    s.checkToolbox = [] { toolbox::checkToolboxFolders(); };
    // The last look at the stored paths, once the start is over, is the same pass.
    s.aboutOwnerName = [] { entries::shortenHomePaths(); };
    // An opened games list of the program's own is read again as the start reads it.
    documents::setGamesListReadingAgain([] { readUserGamesListAgain(); });
    // A removed game's folder waits for the captures of a run going on: cleaned up at its end.
    emulator::setRunOutputsPutHook([] { entries::cleanUpFoldersOfSavedRemovals(); });
    // The batch file beside an image the emulator's IMGMAKE made follows it into the folder.
    emulator::setPutIntoFolderHook(images::writeBatchFileToFollow);
    // Every list is read and written with the layout names of the language the program runs in.
    App.KeyboardLayoutNames = settings::layoutNamesInUse();
}

StartupResult runStartupSequence()
{
    StartupResult result;
    App.DasProgrammStartet = true;
    platform::SandboxDetection::findAhead();
    startup::loadStartupStepTexts();
    resetStartProgress();

    App.mvVersion = QLatin1String(ProgramVersion);
    App.DosbVersionLatest = 74;

    result.folders = core::checkDataFolders();
    if (!result.folders.complete) {
        App.DasProgrammStartet = false;
        return result;
    }
    result.foldersReady = true;
    handleLeftOverSaves();
    // The runs of a program that was killed: their outputs to their places, their homes gone.
    emulator::removeLeftRunHomes();

    App.TbExistedBefore = false;
    App.MaxPathLength = 114;
    App.ListFavsOnly = false;

    data::sizeGameSlots();

    // The built-in defaults go into the standard profile first and the stored files over them,
    // so the standard profile saved at quit is the one in use now. Nothing is written over slot 0
    // after this: its scaler, cycles and keyboard layout stay as the user saved them.
    App.ReadingPrefs = false;
    result.preferences = startup::readSettingsFiles();
    // The settings name the chosen emulator. Where the games list is read on a thread of its own
    // (still being read, or read already while the window was built), the version query is asked
    // for now: the process is started without a copy of this one's memory, and the reading's thread
    // goes on as before (measured). Its answer is waited for after the list, where a query begun
    // only then kept the window waiting as long as the list's commit, repairs and showing together.
    // The host's serial devices and mounted volumes are looked up on threads of their own
    // meanwhile: otherwise the start would look for them after the list, where the window waits
    // for it.
    std::future<QStringList> serialDevices;
    std::future<QList<platform::MountedVolume>> volumes;
    if (data::gamesListReadAheadWaiting()) {
        askChosenEmulatorAhead();
        serialDevices = std::async(std::launch::async, &platform::hostSerialDevices);
        volumes = std::async(std::launch::async, &platform::mountedVolumes);
    }
    App.CurrentSelGame = core::kStandardProfileSlot;

    App.Configfilename = QStringLiteral("Morvalinth.conf");
    // The Toolbox drive is T: or Y:; a stored Y: is the user's choice and stays.
    if (App.MountToolboxasdrive.compare(QLatin1String("Y:"), Qt::CaseInsensitive) == 0)
        App.MountToolboxasdrive = QStringLiteral("Y:");
    else
        App.MountToolboxasdrive = QStringLiteral("T:");
    core::checkToolboxDriveLetter();
    mounting::takeBaseDriveCNameIfPresent();

    App.dosboxversion[0] = QStringLiteral("65");
    App.BoxerVersion[0] = QStringLiteral("85");
    App.DbglVersion[0] = QStringLiteral("1.0");

    startup::recordProgramFolder();
    callHook(startupHooks().readToolboxLists);

    result.games = startup::readUserGamesList(startupHooks().whileGamesListIsRead);
    // A list of the previous format was read instead of the one read ahead.
    data::forgetGamesListReadAhead();
    // Every game's short name is known only when the lists were read whole.
    if (!App.DontSaveGames && !result.games.unreadableListFound)
        entries::removeEmptyUnusedProfileFolders();

    // Not asked yet where the list was read here: the reading of a big list on this thread that
    // follows the start of a process takes half as long again (measured).
    askChosenEmulatorAhead();

    startup::repairOutOfRangeValuesAndCapturesFolders();
    startup::keepStoredMachineTypes();
    // The lists hold layouts by their stored names; the program works with the shown ones.
    settings::convertStoredLayoutNames();

    emulator::recheckChosenEmulator();
    serialDevicesOrOptionKey(serialDevices);

    core::storeMapperfileName(EmulatorFacts::fromApp());
    App.CurrentSelGame = App.NumberOfGames >= 1 ? 1 : 0;

    entries::shortenHomePaths();
    callHook(startupHooks().setShortnameNull);
    callHook(startupHooks().checkToolbox);

    // The screen is the main window's to fit to; here the stored size only gets its minimum.
    const QSize stored = fitMainWindowSize(App.Wndw2Width, App.Wndw2Heigth);
    App.Wndw2Width = stored.width();
    App.Wndw2Heigth = stored.height();
    callHook(startupHooks().setUpMainWindow);

    startup::resetCdDriveLetters(App.CurrentSelGame);
    App.CurrentSelList
        = App.NumberOfGames > 0 ? core::LeftBarList::UsersGames : core::LeftBarList::IncludedGames;
    mounting::findRamDiskWhenDue(
        [&volumes] { return volumes.valid() ? volumes.get() : platform::mountedVolumes(); });

    // The standard profile starts no program of its own; an AUTOEXEC.BAT named as its program by
    // older versions would only run DOSBox's own start file a second time.
    SlotText &standardProgram = slotAt(core::kStandardProfileSlot).GameExefile;
    if (standardProgram.compare(QLatin1String("autoexec.bat"), Qt::CaseInsensitive) == 0)
        standardProgram.clear();

    App.ReadingPrefs = false;
    data::findPreviousFormatListCopies();
    data::findGamesListCopies();
    App.EditSetDefStrText = core::SetValuesToDefaultText();
    callHook(startupHooks().checkTolbrek);

    App.DasProgrammStartet = false;
    callHook(startupHooks().aboutOwnerName);
    result.deferredSaveRan = data::runDeferredPreferencesSave();
    return result;
}

} // namespace startup
