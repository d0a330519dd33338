#pragma once

// What an emulator process may reach of the computer: the system to read and run, the run's own
// drives and the game's profile folder to read and write, the files its settings name to read,
// the devices it uses, the display and sound, and a settings folder of the program's own for the
// emulator. Nothing else of the home folder, of /tmp, /media or another user's home is there,
// whatever the emulator is asked to do. Every start of an emulator goes through sandboxProcess().
//
// The best mode holds the run in a file system of its own (bubblewrap's namespace), built from a
// plan of plain data; where that cannot be made, the kernel's Landlock ruleset grants the same
// places in the computer's file system; where neither, the program's check of the game's lines is
// all there is, and the user is told.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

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
    // The emulator's settings folder of the program's own (its XDG folders and ~/.dosbox point
    // there); empty where the run keeps the folders of `home`.
    QString settingsHome;
    // The user's own DOSBox settings files (in ~/.dosbox), which a route that gives the emulator
    // no -conf file has it read: read only, at their place in the emulator's settings folder.
    QStringList userSettings;
    QStringList sockets; // the display and sound sockets, and the X socket folder
    QString soundCookie; // the sound server's cookie, if any
    QStringList devices; // the serial ports and CD-ROM devices the settings and drives name
    QStringList readOnlyDrives; // host folders of CD-ROM drives: read only
    bool network = false; // the settings use IPX, a modem, a null modem or a network card
    QString workingDirectory;
};

RunReach runReach(const CommandLine &line, const QProcessEnvironment &environment,
                  const QString &settingsHome = {});

// One step of making the namespace, in bubblewrap's order: a later bind lies over an earlier one.
struct NamespaceEntry
{
    enum class Kind {
        ReadOnly, // `source` bound at `target`, read only
        ReadWrite, // `source` bound at `target`
        Device, // a device bound into the private /dev
        Tmpfs, // an empty folder in memory at `target`
        Symlink, // a link at `target` to `source`
        Proc, // a new /proc at `target`
        Dev, // a private /dev at `target` (null, zero, random, tty, pts and its own shm)
        Folder, // an empty folder at `target`
        Unlisted, // `target` can be gone through but not listed
    };
    Kind kind = Kind::ReadOnly;
    QString source;
    QString target;

    friend bool operator==(const NamespaceEntry &, const NamespaceEntry &) = default;
};

// The namespace of a run: what exists in it and the environment the emulator gets there.
struct NamespacePlan
{
    QList<NamespaceEntry> entries;
    QList<std::pair<QString, QString>> environment; // variables set inside
    bool sharesNetwork = false;
    QString workingDirectory;
};

// The namespace for `reach`. The display's authority and the sound cookie lie in a folder named
// by `sessionName` inside one that cannot be listed, so that no link of a game's folder, made
// before the run, leads to them.
NamespacePlan namespacePlan(const RunReach &reach, const QString &sessionName);
// bubblewrap's arguments for `plan`, up to and including the "--" before the program.
QStringList namespaceArguments(const NamespacePlan &plan, bool asRoot);

// The emulator's own settings folder of the program for `variant`, in the data folder: one per
// emulator family ("Emulator Settings/DOSBox Staging"). Empty without a data folder.
QString emulatorSettingsHome(std::optional<core::EmulatorVariant> variant);

// The rules of the sandbox for `reach`. Reads the folders along the way to the home folder and to
// the temporary folders, to grant all that lies beside them.
platform::SandboxRules sandboxRules(const RunReach &reach);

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
    bool ok() const { return error.isEmpty(); }
};

// Prepares the sandbox of the run `line` and puts `process` into it: the program and arguments
// set on `process` (the emulator's, or a helper that starts it) run inside the namespace, or
// restrict themselves with the ruleset before they run. The process gets `environment`, with the
// emulator's settings folders in `settingsHome` (made here where missing; empty: those of the
// environment's home).
SandboxStart sandboxProcess(QProcess &process, const CommandLine &line,
                            const QProcessEnvironment &environment,
                            const QString &settingsHome = {});

// Whether `output` of a run that ended with `exitCode` tells that bubblewrap could not make the
// namespace (a bind that failed, user namespaces refused); the reason, or empty.
QString namespaceFailureIn(int exitCode, const QString &output);

// The first line of a run's console: which sandbox holds it.
QString sandboxModeText(platform::SandboxMode mode);
// The console's line of a namespace that keeps the network for the game's settings.
QString sharedNetworkText();
// Tells the user once per start of the program, before the first run that no sandbox holds, what
// that means. Runs of the user interface's thread only.
void tellWhenNoSandbox(platform::SandboxMode mode);
// Tests: the next run that no sandbox holds tells the user again.
void resetNoSandboxNoticeForTesting();

// Tests: names further paths a run may write, from the run's environment (where the tests'
// stand-in emulator writes what it was started with).
using SandboxTestGrants = std::function<QStringList(const QProcessEnvironment &)>;
void setSandboxGrantsForTesting(SandboxTestGrants grants);

// Tests: while refused, no emulator is started, by any route (a run, a tool's run, a version
// query): sandboxProcess() answers with an error and counts the start. The gallery presses every
// button of every window.
void refuseEmulatorStartsForTesting(bool refuse);
int refusedEmulatorStartsForTesting();

// The first line of the console of a run that no sandbox holds.
QString noSandboxText();
// What the user is told before the first run that no sandbox holds.
QString noSandboxNoticeText();
// What the user is told when a run was not started because its sandbox could not be made.
QString sandboxFailedText();

} // namespace emulator
