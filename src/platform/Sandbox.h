#pragma once

// What holds an emulator's run, and in which of three modes this computer offers it: a file system
// of the run's own, a private mount namespace that bubblewrap makes (in it exists only what the
// run is given); where bubblewrap cannot run, the kernel's Landlock ruleset, which the child
// process applies to itself between fork and exec, so that it reaches only the paths the ruleset
// grants; else none. Both walls are made from one list of places the program builds for the run;
// the ruleset's rules below are plain data, and the ruleset is made from them in the program, so
// that every error is known before anything starts and the child only restricts itself with it.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "platform/SandboxPlaces.h"

#include <functional>
#include <memory>
#include <optional>

class QProcess;
class QProcessEnvironment;

namespace platform {

// The Landlock version the running kernel offers, 0 where it offers none (an older kernel, the
// module not enabled, not Linux).
int sandboxAbi();
inline bool sandboxAvailable()
{
    return sandboxAbi() > 0;
}

// How the runs are held, best first.
enum class SandboxMode {
    // A private mount namespace made by bubblewrap: in the run's file system exists only what the
    // run is given, at its own path.
    Namespace,
    // The Landlock ruleset: the computer's file system is there, the kernel refuses what the
    // ruleset does not grant.
    KernelRuleset,
    // Neither: only the program's check of a game's lines stands between DOS and the files.
    None,
};

// What this computer offers the runs, found out once per program start: the bubblewrap program,
// and the best mode, the namespace where bubblewrap is there and can make one (tried once, with a
// run of nothing in the system's folders and kept apart as every run is), else the kernel ruleset
// where the kernel offers Landlock, else none.
class SandboxDetection
{
public:
    // The one detection of this program start; the first call makes it (a caller on another
    // thread waits for it).
    static const SandboxDetection &ofThisComputer();
    // Makes it now, on a thread of its own, so that no run waits for it later: the try of
    // bubblewrap takes tens of milliseconds on a busy computer. Called once at the program's start.
    static void findAhead();

    SandboxMode bestMode() const { return m_bestMode; }
    // The bubblewrap program, empty when there is none.
    QString namespaceTool() const { return m_namespaceTool; }
    // bubblewrap is there, but the system refuses it the namespaces it makes (user namespaces
    // switched off, a container that does not pass them on): installing it again changes nothing.
    bool namespaceRefused() const
    {
        return !m_namespaceTool.isEmpty() && m_bestMode != SandboxMode::Namespace;
    }

private:
    SandboxDetection();

    QString m_namespaceTool;
    SandboxMode m_bestMode = SandboxMode::None;
};

// How the runs are held: the mode, and folders a run may read and write beyond its own places,
// named from the run's environment (none in the program's own runs).
struct SandboxSetup
{
    // Empty: the best mode this computer offers.
    std::optional<SandboxMode> mode;
    std::function<QStringList(const QProcessEnvironment &)> furtherFolders;

    SandboxMode modeOfRuns() const
    {
        return mode ? *mode : SandboxDetection::ofThisComputer().bestMode();
    }
};

// The setup every run of this program start is held by, handed to each run as it starts: the
// program's own, SandboxSetup(), until holdRunsIn() gives another (the tests give theirs: a mode
// a case wants, and the folders they read their runs' records from).
SandboxSetup runsSandbox();
void holdRunsIn(SandboxSetup setup);

// The mode of the runs.
inline SandboxMode sandboxMode()
{
    return runsSandbox().modeOfRuns();
}
// Whether anything besides the program's check of a game's lines holds the runs. Where nothing
// does, the check keeps the game's own drive lines to the game's own places.
inline bool sandboxHolds()
{
    return sandboxMode() != SandboxMode::None;
}

// How a process is asked to quit so that it ends in its own way and saves what it holds: by the
// termination signal, or by closing its windows (a program that a signal ends before it has
// written its disks), with the signal where it has none.
enum class QuitRequest { Signal, CloseWindows };
void setQuitRequest(QProcess &process, QuitRequest request);
// The emulator file the user chose, which `process` runs by whatever starts it (bubblewrap, the
// line buffering). Where it is a script, the request to quit goes to what the script started:
// the shell, asked itself, would end and leave the emulator to go with it unsaved.
void setEmulatorFile(QProcess &process, const QString &file);

// The mark by which the program knows the windows of a run: a random token made afresh for each
// start, which the emulator is given as the class of its windows (SDL takes it from
// SDL_VIDEO_X11_WMCLASS and writes it into their WM_CLASS). A window is the run's only when it
// bears the run's mark; its process id proves nothing, as every PID namespace hands out the same
// few. Puts the mark into `environment` and keeps it with `process`.
void giveWindowMark(QProcess &process, QProcessEnvironment &environment);
// The mark given to `process`; empty when it was given none.
QString windowMarkOf(const QProcess &process);

// Asks `process` to quit in the way set for it: a process to be asked through its windows is
// asked through the windows bearing its mark. bubblewrap ends its run at once when it is asked
// itself, so a process in a namespace is signalled through the programs it started, which may
// then save and close their files; a run whose program bubblewrap has not started yet has
// nothing to save, and is ended outright.
void askProcessToQuit(QProcess &process);

// Whether askProcessToQuit reaches `process` in its own way. False for a process to be asked
// through its windows when no window bears its mark (SDL without a display, a window not mapped
// yet, a display the program cannot read): only the signal is left, which ends it before it has
// written what it holds.
bool quitKeepsWrites(const QProcess &process);

// Has `process`, started with namespaceArguments(…, *opened), inherit the places' descriptors:
// they stay open until it has started (or failed to) and are closed then. The process leads a
// process group of its own.
void handPlacesTo(QProcess &process, const std::shared_ptr<const OpenedPlaces> &opened);

// Ends what is left in the process group `process` leads (leadGroupOfItsOwn) when it ends: a
// helper the emulator started and left running goes with the run, as every process of a
// namespace goes with the namespace. Called before anything else is connected to the process's
// end, which then finds the run's processes gone.
void endGroupWithProcess(QProcess &process);
// Has `process` lead a session and a process group of its own, with no terminal, after whatever
// else its start was given: called once the rest of its start is set.
void leadGroupOfItsOwn(QProcess &process);

// Kills `process`, what it started that is still in its process group (leadGroupOfItsOwn) and the
// processes it started itself: a namespace's first process that bubblewrap had made but not yet
// handed its start to waits for that forever once bubblewrap is gone, and one that has made a
// session of its own but not yet asked to end with its parent runs the game on; no end of
// bubblewrap's ends either.
void killProcess(QProcess &process);

// A ruleset made from rules, to be applied to one process.
class Sandbox
{
public:
    // Makes the ruleset. When the kernel offers no sandbox, the result is not `active()` and has
    // no error; when it offers one and the ruleset cannot be made, error() says why.
    static std::shared_ptr<Sandbox> prepare(const SandboxRules &rules);
    ~Sandbox();

    bool active() const { return m_ruleset >= 0; }
    QString error() const { return m_error; }

    // Has `process` restrict itself with the ruleset before it runs its program. A child that
    // cannot do it writes failureMarker() and the reason on its error output and ends with
    // kFailedExitCode before its program runs. The process must be started while this object
    // lives; it may go once start() has returned.
    void applyTo(QProcess &process) const;

    static constexpr int kFailedExitCode = 122;
    static QByteArray failureMarker();
    // Why the child of a run that ended with kFailedExitCode could not restrict itself, read from
    // what it wrote; empty when the output shows no such failure.
    static QString failureIn(const QString &output);

    Sandbox(const Sandbox &) = delete;
    Sandbox &operator=(const Sandbox &) = delete;

private:
    Sandbox() = default;
    int m_ruleset = -1;
    QString m_error;
};

} // namespace platform
