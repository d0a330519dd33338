#pragma once

// One start of the emulator: a QProcess with the program and its arguments, never a shell. The run
// lives on the user-interface thread; what a caller or window wants to know of it (is it running,
// what has the emulator written, how did it end) are its signals and read-only state.
//
// The runs of the program are kept together: the latest one is "the current run" that the console
// window follows, and a run that is still going when another one starts is kept until it ends,
// never stopped or destroyed because a newer one came.

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QStringDecoder>

#include "emulator/CommandLine.h"
#include "platform/Sandbox.h"

namespace emulator {

// The end of what an emulator printed, which tells why it stopped, as a message shows it: its
// last lines, and of those no more than a window shows at once (an emulator may end on a flood
// that is one line of megabytes).
QString endOfOutput(const QString &output);

class EmulatorRun : public QObject
{
    Q_OBJECT

public:
    enum class State {
        NotStarted,
        Starting,
        Running,
        Finished, // the emulator ended by itself or when asked to
        FailedToStart, // it never ran: missing, not executable, or refused by the system
    };

    explicit EmulatorRun(const CommandLine &commandLine, QObject *parent = nullptr);
    ~EmulatorRun() override;

    const CommandLine &commandLine() const { return m_commandLine; }

    // The game the run was started for (0: the standard profile, also for runs of no listed game).
    qint64 gameSlot() const { return m_gameSlot; }
    void setGameSlot(qint64 slot) { m_gameSlot = slot; }

    // What the run is for, as the Window menu names it: the program, folder or image it was
    // opened with, or the emulator of a plain run; empty for a listed game, named by its title.
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // The environment the emulator gets; the program's own unless set.
    void setEnvironment(const QProcessEnvironment &environment);

    // How quit() asks the emulator (set before start()): Staging ends on a signal without writing
    // what it holds of its disk images, and saves it when its window is closed.
    void setQuitRequest(platform::QuitRequest request) { m_quitRequest = request; }

    // Starts the emulator. A program that is not there or cannot be executed is reported before
    // anything is started, and false is returned. A start the system refuses later is reported
    // when it happens (ended() follows with FailedToStart).
    bool start();

    State state() const { return m_state; }
    bool isRunning() const { return m_state == State::Starting || m_state == State::Running; }
    bool hasEnded() const { return m_state == State::Finished || m_state == State::FailedToStart; }

    // What the emulator has written so far, standard output and error together: its end, at
    // most twice kMaxOutput units, and once cut, the last kMaxOutput units from where a whole
    // character begins. An emulator caught in a loop prints without end; what lies before that
    // tail is dropped, most of it unread.
    QString output() const { return m_output; }
    static constexpr qsizetype kMaxOutput = 1 << 20;
    // How far the emulator has written in all, in characters (a piece skipped unread counts by
    // its bytes): output() ends there.
    qint64 outputEnd() const { return m_outputEnd; }

    int exitCode() const { return m_exitCode; }
    bool crashed() const { return m_crashed; }
    // Ended with status 0, not by a crash, and not stopped by an error of its own: DOSBox 0.74
    // ends with status 0 when it cannot start at all ("Exit to error: Can't init SDL ...").
    bool endedWell() const;
    // That error's line of the emulator's output; empty when there is none.
    QString ownErrorLine() const;
    // One line telling how the run ended, for the console; empty while it has not ended.
    QString endText() const;
    // The line that tells of the end of any process of an emulator (a run or a small job) with
    // `exitCode` and `exitStatus` and that printed `output`, when that was no good end; empty for
    // a good end and for one the program asked for.
    static QString failedEndOf(const QProcess &process, int exitCode,
                               QProcess::ExitStatus exitStatus, const QString &output);

    // Asks the emulator to quit and kills it when it has not ended after `graceMs`.
    void quit(int graceMs = 3000);

    // Tests: the process itself, nullptr before start().
    QProcess *process() const { return m_process; }

Q_SIGNALS:
    void started();
    void outputChanged();
    // The run is over: the emulator ended, or it could not be started. state() tells which.
    void ended();

private:
    static QString endTextFor(bool crashed, int endSignal, bool quitRequested, int exitCode,
                              bool ownError);
    void readOutput();
    void appendOutput(const QString &text);
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onError(QProcess::ProcessError error);
    void reportEnd();
    QString emulatorOutput() const;

    CommandLine m_commandLine;
    qint64 m_gameSlot = 0;
    QString m_name;
    QProcessEnvironment m_environment;
    bool m_hasEnvironment = false;
    platform::QuitRequest m_quitRequest = platform::QuitRequest::Signal;
    QPointer<QProcess> m_process;
    QStringDecoder m_decoder {QStringDecoder::System};
    State m_state = State::NotStarted;
    QString m_output;
    qint64 m_outputEnd = 0;
    // Where in the output the emulator's own lines begin and end: before them stand the
    // program's notes of the run's sandbox, after them its end.
    qint64 m_emulatorFrom = 0;
    qint64 m_emulatorTo = -1;
    int m_exitCode = -1;
    bool m_crashed = false;
    int m_endSignal = 0; // the signal the emulator ended on, 0 when it ended by itself
    bool m_quitRequested = false;
};

// The runs this program started.
class Runs : public QObject
{
    Q_OBJECT

public:
    static Runs &instance();

    // The latest run (the one the console follows); nullptr before the first one. A run that was
    // replaced and has ended is deleted; one that still runs is kept until it ends.
    EmulatorRun *current() const { return m_current; }
    void setCurrent(EmulatorRun *run);

    // Every run that is starting or running, oldest first.
    QList<EmulatorRun *> running() const;

    // Tests: forgets and deletes every run that has ended.
    void clear();

Q_SIGNALS:
    // A run has become the current one and is about to start.
    void runStarted(emulator::EmulatorRun *run);

private:
    Runs() = default;
    void adopt(EmulatorRun *run);

    QPointer<EmulatorRun> m_current;
    QList<QPointer<EmulatorRun>> m_all;
};

} // namespace emulator
