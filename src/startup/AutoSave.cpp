#include "startup/AutoSave.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "core/SavesHeld.h"
#include "data/GamesListOnDisk.h"
#include "data/GamesListOnItsWay.h"
#include "data/GamesListWriter.h"
#include "data/RecentGames.h"
#include "startup/StartupFiles.h"

namespace startup {

namespace {

// A question or a dialog that waits for the user runs an event loop of its own; a message shown
// then would stand over it.
bool insideNestedLoop()
{
    return QThread::currentThread()->loopLevel() > 1;
}

} // namespace

AutoSave::AutoSave(AutoSaveWaits waits, QObject *parent)
    : QObject(parent)
    , m_waits(waits)
{
    m_quiet.setSingleShot(true);
    m_retry.setSingleShot(true);
    connect(&m_quiet, &QTimer::timeout, this, &AutoSave::quietEnded);
    connect(&m_retry, &QTimer::timeout, this, [this] { saveNow(); });
    m_tell.setSingleShot(true);
    connect(&m_tell, &QTimer::timeout, this, &AutoSave::tellWhenIdle);
    connect(&AppEvents::instance(), &AppEvents::changesToSave, this, [this] {
        ++m_changes;
        noteChange();
    });
}

AutoSave::~AutoSave()
{
    // The list on its way is still told to this object, which tells no one any more.
    m_stopping = true;
    blockSignals(true);
    finishWriting();
}

void AutoSave::noteChange()
{
    // A change while the quit asks (an emulator ending by itself, the user's click in the
    // question) waits for carryOn: the quit writes it, or the saves go on with it.
    if (m_stopped)
        return;
    m_lastChange.start();
    if (!m_firstChange.isValid())
        m_firstChange.start();
    const qint64 untilLongest = m_waits.longestMilliseconds - m_firstChange.elapsed();
    m_quiet.start(int(std::clamp<qint64>(untilLongest, 0, m_waits.quietMilliseconds)));
}

void AutoSave::stop()
{
    // What became of the list is the quit's to tell: it writes again and asks.
    m_stopped = true;
    m_stopping = true;
    finishWriting();
    m_stopping = false;
    m_quiet.stop();
    m_retry.stop();
    m_firstChange.invalidate();
    m_tell.stop();
}

void AutoSave::carryOn(bool quitWrote)
{
    m_stopped = false;
    if (quitWrote)
        m_untold.clear();
    noteChange();
    if (!m_untold.isEmpty() || !m_untoldWarnings.isEmpty())
        m_tell.start(m_waits.quietMilliseconds);
}

void AutoSave::finishWriting()
{
    data::waitForListOnItsWay();
}

void AutoSave::quietEnded()
{
    saveNow();
}

QList<SaveFailure> AutoSave::saveNow()
{
    // While the message of a failure waits for the user, changes wait for the next save. Work
    // that holds the saves (a list being read, a restore) may have the values half-way; any
    // other question waiting for the user (a run's message, a dialog) holds nothing back.
    if (m_stopped)
        return {};
    if (m_saving || data::listOnItsWay() || App.DasProgrammStartet || core::SavesHeld::active()) {
        m_quiet.start(m_waits.quietMilliseconds);
        return {};
    }
    m_quiet.stop();
    m_retry.stop();
    m_firstChange.invalidate();
    if (beforeSave)
        beforeSave();
    m_prefsWaitForTheList = data::recentGamesWaitForTheList();
    const QList<SaveFailure> failures = saveChangedFiles(false);
    if (!gamesListNeedsSaving()) {
        finish(failures);
        return failures;
    }
    if (windowOpen && windowOpen() && data::gamesListChangedOnDisk()) {
        m_quiet.start(m_waits.quietMilliseconds);
        if (!failures.isEmpty())
            finish(failures);
        return failures;
    }
    const quint64 movedBefore = App.GamesMovedCount;
    data::ComposedGamesList list = data::composeGamesListForSaving();
    // The user chose the list another program put on the disk over this session's: that list is
    // read in its place, and nothing is written.
    if (list.listOnDiskChosen)
        readUserGamesListAgain();
    if (!list.write) {
        QList<SaveFailure> all = failures;
        if (!list.refusal.isEmpty())
            all.append({QDir::toNativeSeparators(list.filePath), list.refusal});
        finish(all);
        return all;
    }
    m_failuresBefore = failures;
    m_changesComposed = m_changes;
    m_movesComposed = movedBefore;
    // The folder is made at start-up; should it have gone since, the list still is written.
    data::sendListOnItsWay(list.filePath, std::move(list.bytes),
                           [this](const core::SaveResult &written) { listWritten(written); });
    return failures;
}

void AutoSave::listWritten(const core::SaveResult &written)
{
    QList<SaveFailure> failures = std::exchange(m_failuresBefore, {});
    if (!written.ok()) {
        failures.append({QDir::toNativeSeparators(written.path), written.reason});
    } else {
        data::rememberGamesListOnDisk();
        data::movesSaved(m_movesComposed);
        if (std::exchange(m_prefsWaitForTheList, false))
            failures.append(savePreferencesAfterTheList());
        m_untoldWarnings.append(cleanUpFoldersAfterTheList());
    }
    // A change made while the list was on its way waits for the next save.
    if (written.ok() && m_changes == m_changesComposed)
        App.GamesHasBeenSaved = true;
    finish(failures);
}

void AutoSave::finish(const QList<SaveFailure> &failures)
{
    if (failures.isEmpty()) {
        // Written after all: a failure not yet told is no longer true.
        m_told = false;
        m_tell.stop();
        m_untold.clear();
    } else {
        m_retry.start(m_waits.retryMilliseconds);
        if (!m_stopping && !std::exchange(m_told, true)) {
            m_untold = failures;
            tellWhenIdle();
        }
    }
    if (!m_stopping && !m_untoldWarnings.isEmpty())
        tellWhenIdle();
    Q_EMIT saveRanForTesting(failures);
}

void AutoSave::tellWhenIdle()
{
    if (m_untold.isEmpty() && m_untoldWarnings.isEmpty())
        return;
    // A message that opens while the user types takes the keys meant for the field (a Return
    // closes it unread), and one inside another question stands over it: it waits for a pause.
    if (insideNestedLoop() || core::SavesHeld::active()
        || (m_lastChange.isValid() && m_lastChange.elapsed() < m_waits.quietMilliseconds)) {
        m_tell.start(m_waits.quietMilliseconds);
        return;
    }
    const QList<SaveFailure> failures = std::exchange(m_untold, {});
    const QStringList warnings = std::exchange(m_untoldWarnings, {});
    // While the message waits for the user, changes wait for the next save.
    m_saving = true;
    if (!failures.isEmpty())
        core::showWarning(failureText(), failureDetail(failures));
    for (const QString &warning : warnings)
        core::showWarning(warning);
    m_saving = false;
}

QString AutoSave::failureText()
{
    return QCoreApplication::translate("AutoSave", "Your changes could not be saved.");
}

QString AutoSave::failureDetail(const QList<SaveFailure> &failures)
{
    return saveFailureList(failures) + QStringLiteral("\n\n")
        + QCoreApplication::translate(
               "AutoSave",
               "Morvalinth keeps them and saves them as soon as the disk takes them again; "
               "until then, quitting tries once more.");
}

} // namespace startup
