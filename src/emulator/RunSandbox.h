#pragma once

// What an emulator process may reach of the computer: the system to read and run, the drives the
// user chose for the game and its profile folder to read and write, the files its settings name
// to read, the devices it uses, the display and sound, and a settings folder of the program's own
// for the emulator. Nothing else of the home folder, of /tmp, /media or another user's home is
// there, whatever the emulator or the game's own lines ask for. Every start of an emulator goes
// through sandboxProcess().
//
// The run's places are gathered once (RunReach.h, RunPlaces.h); the best mode holds the run in a
// file system of its own made of them (bubblewrap's namespace), where that cannot be made the
// kernel's Landlock ruleset grants the same places in the computer's file system; where neither,
// the program's check of the game's lines is all there is, and the user is told (SandboxTexts.h).

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

#include "emulator/RunOutputs.h"
#include "platform/Sandbox.h"

class QProcess;

namespace emulator {

struct CommandLine;

// The outcome of putting a process into its sandbox.
struct SandboxStart
{
    // The ruleset the process restricts itself with; keep it until the process has started.
    std::shared_ptr<platform::Sandbox> sandbox;
    platform::SandboxMode mode = platform::SandboxMode::None; // what holds the run
    bool sandboxed = false; // the namespace or the kernel holds the run
    bool sharesNetwork = false; // the namespace keeps the computer's network for the run
    QString error; // the sandbox that should hold could not be made: do not start
    // The emulator's program cannot be run at all: tell it as a start that failed.
    QString cannotStart;
    // A file the run reads could not be written into its home (a full disk): "<file>\n<reason>".
    // Do not start: the emulator would read a part of its settings, or none; the process is not
    // put into its sandbox then (runFileNotWrittenText).
    QString notWritten;
    // Serial ports the settings name that are no device of the computer: not given to the run.
    QStringList refusedPorts;
    // Images of the drives chosen that are links: not given to the run.
    QStringList linkedImages;
    // Files the settings name for reading that are not there: the setting and the path.
    QList<std::pair<QString, QString>> missingFiles;
    // Folders and images the game's own drive lines name that are not there: the line and the
    // path.
    QList<std::pair<QString, QString>> goneOwnLinePaths;
    bool ok() const { return error.isEmpty() && notWritten.isEmpty(); }
};

// Prepares the sandbox of the run `line` and puts `process` into it, as `setup` holds runs (the
// program's runs take platform::runsSandbox()): the program and arguments set on `process` (the
// emulator's, or a helper that starts it) run inside the namespace, or restrict themselves with
// the ruleset before they run. The process gets `environment`, with the emulator's settings
// folders in `settingsHome` (made here where missing; empty: those of the environment's home).
SandboxStart sandboxProcess(QProcess &process, const CommandLine &line,
                            const QProcessEnvironment &environment,
                            const platform::SandboxSetup &setup, const QString &settingsHome = {});

// The longest path by which a run held as `mode` can name the file `fileName` of `folder`, a
// folder it writes into (CommandLine::writableFolders), with its settings home in `settingsHome`:
// the file's own path without a sandbox, else the file in the run's first output (RunOutputs.h),
// in its home; the namespace and the home's name hold random parts of up to 26 and 13 letters,
// counted at their longest.
QString longestRunPathOf(const QString &folder, const QString &fileName, platform::SandboxMode mode,
                         const QString &settingsHome);

// Where what the run of `process` wrote besides its drives was put when it ended, one line for
// each place that got something (RunOutputs.h); empty before its end.
QStringList outputsToldOf(const QProcess &process);

// The files the end of the run of `process` put in folders of the user's, with the names they got
// there; empty before its end, and where the run writes into the user's folders itself (no
// sandbox).
QList<PutFile> outputsPutOf(const QProcess &process);

// Whether the run of `process` writes what it makes besides its drives into folders of its own
// home (a held run): then nothing reaches the user's folders but what outputsPutOf() names.
bool writesIntoItsOwnOutputs(const QProcess &process);

// Whether `output` of a run that ended with `exitCode` tells that bubblewrap could not make the
// namespace (a bind that failed, user namespaces refused); the reason, or empty.
QString namespaceFailureIn(int exitCode, const QString &output);

// Tests: while refused, no emulator is started, by any route (a run, a tool's run, a version
// query): sandboxProcess() answers with an error and counts the start. The gallery presses every
// button of every window.
void refuseEmulatorStartsForTesting(bool refuse);
int refusedEmulatorStartsForTesting();

} // namespace emulator
