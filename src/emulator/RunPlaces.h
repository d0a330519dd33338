#pragma once

// The one list of places of a run: every path the run finds, how it may use it and where it
// appears, made once from the run's reach (RunReach.h). The namespace (bubblewrap's options) and
// the kernel's ruleset (Landlock's grants) only translate it, each place by its kind, so both
// modes give a run the same.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

#include "platform/Sandbox.h"

namespace emulator {

struct RunReach;

// One place of a run, in bubblewrap's order: a later one lies over an earlier one.
struct RunPlace
{
    enum class Kind {
        System, // the system's programs and libraries: `source` at `target`, read and run; the
                // run cannot start without it
        ReadOnly, // `source` at `target`, read only
        ReadWrite, // `source` at `target`, read and written
        Device, // a device of the computer, in the private /dev
        OwnDevice, // a device the private /dev has of its own (null, zero, tty, ...)
        Tmpfs, // an empty folder in memory at `target`
        Symlink, // a link at `target` to `source`
        Proc, // the kernel's view of the processes at `target`
        Dev, // a private /dev at `target` (null, zero, random, tty, pts and its own shm)
        Folder, // an empty folder at `target`
        Unlisted, // `target` can be gone through but not listed
    };
    Kind kind = Kind::ReadOnly;
    QString source;
    QString target;

    friend bool operator==(const RunPlace &, const RunPlace &) = default;
};

// The places of a run and the environment the emulator gets in the namespace.
struct RunPlaces
{
    QList<RunPlace> places;
    QList<std::pair<QString, QString>> environment; // variables set inside the namespace
    // The places a run writes that are none of its drives (the captures folder, the key-mapper
    // file, IMGMAKE's target): each path of the computer with the path the namespace has it at,
    // where no path of the computer leads. What the emulator is told must name them there.
    QList<std::pair<QString, QString>> moved;
    bool sharesNetwork = false;
    QString workingDirectory;
};

// The places of `reach`. The display's authority and the sound cookie lie in a folder named by
// `sessionName` inside one that cannot be listed, so that no link of a game's folder, made before
// the run, leads to them.
RunPlaces runPlaces(const RunReach &reach, const QString &sessionName);

// How each kind of place is made in the namespace: bubblewrap's option, empty where the kind is
// none of the namespace's (the private /dev has the device already).
QString namespaceOption(RunPlace::Kind kind);
// What the kernel's ruleset grants a kind of place; none where the kind is none of the
// computer's paths (a folder in memory, a link, the namespace's own folders).
std::optional<platform::SandboxAccess> rulesetAccess(RunPlace::Kind kind);

// bubblewrap's arguments for `places`, up to and including the "--" before the program.
QStringList namespaceArguments(const RunPlaces &places, bool asRoot);
// The grants of the kernel's ruleset for `places`.
platform::SandboxRules sandboxRules(const RunPlaces &places);

} // namespace emulator
