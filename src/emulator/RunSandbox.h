#pragma once

// What an emulator process may reach of the computer: the system to read and run, the run's own
// drives and the game's profile folder to read and write, the devices, the emulator's own settings
// folders, and of the rest of the home folder only the few files an emulator reads to start.
// Everything else of the home folder and of /tmp stays out of reach, whatever the emulator is
// asked to do. Every start of an emulator goes through sandboxProcess().

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "core/EmulatorVariant.h"
#include "platform/Sandbox.h"

class QProcess;

namespace emulator {

struct CommandLine;

// Where a run reaches, gathered from its command line, its configuration files and the
// environment it starts with.
struct RunReach
{
    QString home; // the home folder the emulator gets
    QString configHome, cacheHome, dataHome; // its XDG folders
    QString xauthority; // the X authority file it is given, if any
    QString program; // the emulator's executable
    QStringList drives; // host folders and disk images of the run's own drives
    QStringList configurations; // the files given with -conf
    QStringList writable; // folders and files its configuration names for writing (captures)
    QStringList readable; // files its configuration names for reading (language, shaders)
    QString dataFolder; // the program's own data folder
};

RunReach runReach(const CommandLine &line, const QProcessEnvironment &environment);

// The rules of the sandbox for `reach`. Reads the folders along the way to the home folder and to
// the temporary folders, to grant all that lies beside them.
platform::SandboxRules sandboxRules(const RunReach &reach);

// The emulator's own settings folders for `reach` (its configuration, mapper and shaders), made
// where missing for the emulators that write there, so that they can be granted.
QStringList emulatorSettingsFolders(const RunReach &reach);

// The outcome of putting a process into its sandbox.
struct SandboxStart
{
    // The ruleset the process restricts itself with; keep it until the process has started.
    std::shared_ptr<platform::Sandbox> sandbox;
    bool sandboxed = false; // the kernel will hold the run
    QString error; // the kernel offers a sandbox and it could not be made: do not start
    bool ok() const { return error.isEmpty(); }
};

// Prepares the sandbox of the run `line` and has `process` apply it before its program runs.
// `variant` names the emulator whose settings folder is made first where it is missing.
SandboxStart sandboxProcess(QProcess &process, const CommandLine &line,
                            const QProcessEnvironment &environment,
                            std::optional<core::EmulatorVariant> variant = std::nullopt);

// Tests: names further paths a run may write, from the run's environment (where the tests'
// stand-in emulator writes what it was started with).
using SandboxTestGrants = std::function<QStringList(const QProcessEnvironment &)>;
void setSandboxGrantsForTesting(SandboxTestGrants grants);

// Tests: while refused, no emulator is started, by any route (a run, a tool's run, a version
// query): sandboxProcess() answers with an error and counts the start. The gallery presses every
// button of every window.
void refuseEmulatorStartsForTesting(bool refuse);
int refusedEmulatorStartsForTesting();

// The first line of the console of a run the kernel cannot hold.
QString noSandboxText();
// What the user is told when a run was not started because its sandbox could not be made.
QString sandboxFailedText();

} // namespace emulator
