#pragma once

// What the user changes reaches the disk a short while after the last change, so that a crash, a
// power cut or a killed program loses nothing the user did before that moment. A burst of changes
// (typing a description, dragging a slider, fifty games dropped at once) is written once, when it
// has been quiet for a moment, and a stream of changes that never pauses is written at the latest
// some seconds after its first change.
//
// The window waits only while the files are composed: the games list, the one big file, is
// written, put on the disk and put in the old file's place on a thread of its own.
//
// A save that fails (a full disk, a folder made read-only) is told to the user once, with the file
// and the reason, when the user pauses (not in the middle of typing, nor over another question);
// the changes stay in memory, still marked unsaved, and are written by the next
// save that works: after the next change, or when the retry wait has passed. The quit writes and
// tells as before, whatever became of these saves.

#include <functional>

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include "core/SaveFile.h"
#include "startup/ShutdownSequence.h"

namespace startup {

struct AutoSaveWaits
{
    int quietMilliseconds = 1500; // after the last change
    int longestMilliseconds = 10000; // after the first change not yet written
    int retryMilliseconds = 30000; // after a save that failed
};

class AutoSave : public QObject
{
    Q_OBJECT

public:
    // Listens to AppEvents::changesToSave from now on.
    explicit AutoSave(AutoSaveWaits waits = {}, QObject *parent = nullptr);
    // Waits for a games list being written.
    ~AutoSave() override;

    // Something to be kept changed: the quiet wait starts again.
    void noteChange();
    // No save runs from now on (the quit writes everything itself), not even for a change that
    // comes while the quit's questions wait for the user: a games list being written is waited
    // for and its outcome taken. A failure not yet told is kept for carryOn.
    void stop();
    // The quit was cancelled: the saves go on where stop left them, and a failure not yet told is
    // told once the user pauses, unless the quit wrote the files itself (`quitWrote`), and so
    // told the user what it could not write.
    void carryOn(bool quitWrote);

    // Saves now, unless a question is being asked in the middle of some work or the last games
    // list is still being written (the save then waits for the next quiet moment), and never
    // between stop and carryOn. Returns the files that could not be written; the games list's
    // outcome follows when its thread ends.
    QList<SaveFailure> saveNow();
    // Waits until the games list being written is on the disk, and takes its outcome.
    void finishWriting();

    // Runs before every save: the windows put into App what they hold only themselves (the size
    // the user gave the main window).
    std::function<void()> beforeSave;
    // Whether a window the user answers stands over the program (a game's dialog), or an action
    // of the user waits in a loop of its own (a run's preparation). The question about a list
    // another program put on the disk waits until it is over: that list, read under a game's
    // dialog or run, would move the games to other rows, and the answer or run would reach
    // another game.
    std::function<bool()> windowOpen;

    // The text and the detail of the message that tells of a failed save.
    static QString failureText();
    static QString failureDetail(const QList<SaveFailure> &failures);

Q_SIGNALS:
    // A save ran: `failures` empty when everything it tried was written. The program tells the
    // user of failures itself; the tests follow the saves by it.
    void saveRanForTesting(const QList<startup::SaveFailure> &failures);

private:
    void quietEnded();
    void listWritten(const core::SaveResult &written);
    void finish(const QList<SaveFailure> &failures);
    // Shows the failure not yet told, once the user has paused and no other question is open.
    void tellWhenIdle();

    AutoSaveWaits m_waits;
    QTimer m_quiet;
    QTimer m_retry;
    QTimer m_tell;
    QElapsedTimer m_firstChange;
    QElapsedTimer m_lastChange;
    QList<SaveFailure> m_untold;
    // What the clean-up after a list written would have told (a removed game's folder that could
    // not be cleaned up), told as the failures are.
    QStringList m_untoldWarnings;
    bool m_saving = false;
    bool m_stopping = false;
    // From stop until carryOn: the quit writes, and no save of this object runs beside it.
    bool m_stopped = false;
    bool m_told = false;
    // The changes counted when the games list on its way to the disk was composed.
    QList<SaveFailure> m_failuresBefore;
    quint64 m_changes = 0;
    quint64 m_changesComposed = 0;
    // App.GamesMovedCount when that list was composed, and whether the preferences written before
    // it wait for it to name every recent game.
    quint64 m_movesComposed = 0;
    bool m_prefsWaitForTheList = false;
};

} // namespace startup
