#include "startup/ShutdownSequence.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/AppSupportFolders.h"
#include "core/EmulatorFacts.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "data/RecentGames.h"
#include "data/SettingsLines.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/VadiConfigFile.h"
#include "entries/GameEntries.h"
#include "platform/SpecialFolders.h"
#include "startup/HookCall.h"
#include "startup/StartupFiles.h"

namespace startup {

namespace {

// While the files are written, the writers' own failure reports are held back, so that the user
// gets one question that names every file instead of a message for each followed by a question.
// Questions still reach the user.
class HeldMessages : public core::MessageSink
{
public:
    HeldMessages() { m_previous = core::installMessageSink(this); }
    ~HeldMessages() override { core::installMessageSink(m_previous); }

    void show(const QString &text, const QString &detail) override { hold(text, detail, false); }
    void warn(const QString &text, const QString &detail) override { hold(text, detail, true); }
    int ask(const QString &text, const QString &detail, const QStringList &buttons,
            int defaultIndex, int cancelIndex) override
    {
        // The previous sink, or the fallback when there was none, answers.
        core::installMessageSink(m_previous);
        const int answer = core::askUser(text, detail, buttons, defaultIndex, cancelIndex);
        core::installMessageSink(this);
        return answer;
    }
    int askBeforeLoss(const QString &text, const QString &detail, const QStringList &buttons,
                      int defaultIndex, int cancelIndex) override
    {
        core::installMessageSink(m_previous);
        const int answer = core::askBeforeLoss(text, detail, buttons, defaultIndex, cancelIndex);
        core::installMessageSink(this);
        return answer;
    }

    qsizetype count() const { return m_held.size(); }
    // The reports held since `from`, taken out of the store.
    QString takeFrom(qsizetype from)
    {
        const QStringList taken = m_held.mid(from);
        m_held.resize(from);
        m_warnings.resize(from);
        return taken.join(QLatin1Char('\n'));
    }
    // Every report held, each a text of its own, taken out of the store.
    QStringList takeAll()
    {
        m_warnings.clear();
        return std::exchange(m_held, {});
    }
    // Reports that belong to no failure are passed on once the writing is over.
    void passOnRest()
    {
        const QStringList rest = std::exchange(m_held, {});
        const QList<bool> warnings = std::exchange(m_warnings, {});
        core::installMessageSink(m_previous);
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (warnings.at(i))
                core::showWarning(rest.at(i));
            else
                core::showMessage(rest.at(i));
        }
        core::installMessageSink(this);
    }

private:
    void hold(const QString &text, const QString &detail, bool warning)
    {
        m_held << (detail.isEmpty() ? text : text + QLatin1Char('\n') + detail);
        m_warnings << warning;
    }

    core::MessageSink *m_previous = nullptr;
    QStringList m_held;
    QList<bool> m_warnings; // beside each held report: whether it warns
};

// Nobody is there to answer when the system ends the program (the session ends, a signal): what
// the writers would show goes to the log and a question takes its default answer, which loses
// nothing (a games list another program put on the disk is kept beside this session's), instead
// of a box that nobody sees and that waits until the session kills the program, this session's
// changes with it.
class NobodyToAnswer
{
public:
    explicit NobodyToAnswer(bool nobody)
        : m_nobody(nobody)
    {
        if (m_nobody)
            m_previous = core::installMessageSink(nullptr);
    }
    ~NobodyToAnswer()
    {
        if (m_nobody)
            core::installMessageSink(m_previous);
    }
    NobodyToAnswer(const NobodyToAnswer &) = delete;
    NobodyToAnswer &operator=(const NobodyToAnswer &) = delete;

private:
    bool m_nobody = false;
    core::MessageSink *m_previous = nullptr;
};

QString folderFailureReason()
{
    return QCoreApplication::translate("Quit", "The folder is missing or cannot be written.");
}

void addSettingsFailure(QList<SaveFailure> &failures, const data::SettingsFileResult &result)
{
    using data::SettingsFileStatus;
    if (result.status == SettingsFileStatus::WriteFailed)
        failures.append({QDir::toNativeSeparators(result.filePath), result.error});
    else if (result.status == SettingsFileStatus::FolderMissing)
        failures.append({QDir::toNativeSeparators(result.filePath), folderFailureReason()});
}

// Asks whether to quit while an emulator this program started runs. Returns false when the user
// chose to stay.
bool userLetsEmulatorsEnd()
{
    const auto sheet = core::smallSheetFor(core::DosbisCurrentlyRunningTitleText());
    if (!sheet)
        return true;
    if (App.Waitformaximize)
        callHook(quitHooks().activateMainWindow);
    // Button 0 is Cancel, 1 quits; Esc and closing the question are Cancel. Where the quit can
    // only lose the game's last writes, it says so, and staying is the answer it offers first.
    if (emulator::quitMayLoseWrites()) {
        return core::askBeforeLoss(
                   sheet->heading,
                   sheet->text + QStringLiteral("\n\n") + emulator::quitMayLoseWritesText(),
                   {emulator::endInItsWindowFirstText(), sheet->confirmCaption}, 0, 0)
            == 1;
    }
    return core::askBeforeLoss(sheet->heading, sheet->text,
                               {sheet->cancelCaption, sheet->confirmCaption}, 1, 0)
        == 1;
}

// What the quit writes; `quitting` false for the saves while the program runs, which leave the
// Vadi build's own configuration where the runs need it.
QList<SaveFailure> writeStoredFiles(bool quitting, bool withGamesList, bool &gamesListWritten)
{
    QList<SaveFailure> failures;
    HeldMessages held;

    if (const core::DataFolderCheck folders = core::checkDataFolders(); !folders.complete)
        failures.append({folders.folder, folders.reason});

    qsizetype mark = held.count();
    const qsizetype failuresBefore = failures.size();
    // Written before the list, the preferences name no recent game the list's save moves; they
    // are written whole again once the list is on the disk.
    const bool prefsWaitForTheList
        = withGamesList && !App.DasProgrammStartet && data::recentGamesWaitForTheList();
    const data::PreferencesSaveResult prefs = data::savePreferences();
    addSettingsFailure(failures, prefs.preferences);
    addSettingsFailure(failures, prefs.standardProfile);
    if (failures.size() > failuresBefore)
        held.takeFrom(mark);

    if (const auto &saveToolbox = quitHooks().saveToolboxLists) {
        // The failures are listed with the others; the writer's own reports are not shown twice.
        mark = held.count();
        const QList<SaveFailure> toolboxFailures = saveToolbox();
        failures.append(toolboxFailures);
        if (!toolboxFailures.isEmpty())
            held.takeFrom(mark);
    }

    mark = held.count();
    if (quitting && !emulator::restoreVadiConfig())
        failures.append(
            {QDir::toNativeSeparators(emulator::vadiConfigFile()), held.takeFrom(mark)});

    if (withGamesList && gamesListNeedsSaving()) {
        // Whatever window is open, the list is saved at quit under its own name: a copy written
        // instead would leave the list itself without the changes.
        mark = held.count();
        const data::GamesListSaveResult list = data::writeGamesList(data::GamesListFile::List);
        if (list.status == data::GamesListSaveResult::Status::Failed) {
            held.takeFrom(mark);
            failures.append({QDir::toNativeSeparators(list.filePath), list.error});
        }
        // The user chose the list another program put on the disk over this session's: nothing
        // was written, and that list is read in its place.
        if (list.status == data::GamesListSaveResult::Status::ListOnDiskChosen)
            readUserGamesListAgain();
        gamesListWritten = list.saved();
        if (prefsWaitForTheList && list.status == data::GamesListSaveResult::Status::Saved)
            failures.append(savePreferencesAfterTheList());
    }
    // A list written since (by this save, or one on its own thread) may hold removals whose
    // folders wait for it.
    entries::cleanUpFoldersOfSavedRemovals();

    held.passOnRest();
    return failures;
}

QString failureList(const QList<SaveFailure> &failures)
{
    QStringList lines;
    for (const SaveFailure &failure : failures)
        lines << (failure.reason.isEmpty()
                      ? failure.filePath
                      : failure.filePath + QStringLiteral(": ") + failure.reason.simplified());
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QList<SaveFailure> savePreferencesAfterTheList()
{
    QList<SaveFailure> failures;
    HeldMessages held;
    addSettingsFailure(failures, data::writePreferences());
    if (!failures.isEmpty())
        held.takeFrom(0);
    held.passOnRest();
    return failures;
}

QStringList cleanUpFoldersAfterTheList()
{
    HeldMessages held;
    entries::cleanUpFoldersOfSavedRemovals();
    return held.takeAll();
}

QList<SaveFailure> saveChangedFiles(bool withGamesList, bool *gamesListWritten)
{
    bool written = false;
    const QList<SaveFailure> failures = writeStoredFiles(false, withGamesList, written);
    if (gamesListWritten)
        *gamesListWritten = written;
    return failures;
}

QString saveFailureList(const QList<SaveFailure> &failures)
{
    return failureList(failures);
}

QuitHooks &quitHooks()
{
    static QuitHooks hooks;
    return hooks;
}

void resetQuitHooks()
{
    quitHooks() = QuitHooks {};
}

bool gamesListNeedsSaving()
{
    return !App.DontSaveGames && !App.GamesHasBeenSaved && App.NumberOfGames > 0;
}

QString notEverythingSavedText()
{
    return QCoreApplication::translate("Quit", "Not everything could be saved.");
}

QString quitAnywayText()
{
    return QCoreApplication::translate("Quit", "Quit anyway");
}

QString dontQuitText()
{
    return QCoreApplication::translate("Quit", "Don't quit");
}

QuitOutcome runQuitSequence(QuitRequest request)
{
    QuitOutcome outcome;
    emit AppEvents::instance().consoleCloseRequested();

    emulator::updateRunningEmulatorState();
    if (App.DbCurrentlyRunsVar) {
        // The Vadi build was never asked about: it is ended like any other run, since no run of
        // this program outlives it.
        if (request == QuitRequest::ByUser && !core::vadiInUse()) {
            outcome.askedAboutEmulator = true;
            if (!userLetsEmulatorsEnd())
                return outcome;
        }
        emulator::quitEmulators();
        outcome.emulatorsEnded = !emulator::isAnyEmulatorRunning();
    }

    {
        const NobodyToAnswer unattended(request == QuitRequest::BySystem);
        outcome.failures = writeStoredFiles(true, true, outcome.gamesListWritten);
    }
    outcome.quit = true;
    if (outcome.failures.isEmpty())
        return outcome;

    const QString detail = failureList(outcome.failures);
    if (request == QuitRequest::BySystem) {
        qWarning().noquote() << notEverythingSavedText() << detail;
        return outcome;
    }
    // Don't quit is the safe answer, and what Esc gives.
    outcome.quit = core::askBeforeLoss(notEverythingSavedText(), detail,
                                       {quitAnywayText(), dontQuitText()}, 1, 1)
        == 0;
    return outcome;
}

void saveForTheSession()
{
    const NobodyToAnswer unattended(true);
    bool gamesListWritten = false;
    const QList<SaveFailure> failures = writeStoredFiles(false, true, gamesListWritten);
    if (!failures.isEmpty())
        qWarning().noquote() << notEverythingSavedText() << failureList(failures);
}

void endWithoutDisplay()
{
    {
        const NobodyToAnswer unattended(true);
        bool gamesListWritten = false;
        const QList<SaveFailure> failures = writeStoredFiles(true, true, gamesListWritten);
        if (!failures.isEmpty())
            qWarning().noquote() << notEverythingSavedText() << failureList(failures);
    }
    emulator::quitAllEmulators();
    // The runs' ends have put their captures into the folders of games removed while they ran,
    // which waited for them: cleaned up now, or never, since nothing remembers them after this.
    const NobodyToAnswer unattended(true);
    entries::cleanUpFoldersOfSavedRemovals();
}

bool endProcessAfterQuit(int exitCode)
{
    if (emulator::isAnyEmulatorRunning())
        return false;
    // What was printed reaches its reader; the files are on the disk already.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace startup
