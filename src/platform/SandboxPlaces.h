#pragma once

// The one list of places of a run: every path the run finds, how it may use it and where it
// appears. The namespace (bubblewrap's options) and the kernel's ruleset (Landlock's grants) only
// translate it, each place by its kind, so both modes give a run the same. The places every run
// has (the system, the kernel's views, the devices) are made here once, and the start-up try of
// bubblewrap is a run with them alone, translated as every run is, so that it cannot pass where a
// run fails. What a game's run adds is made from its reach (emulator/RunPlaces.h).

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace platform {

enum class SandboxAccess {
    ReadExecute, // read files and folders, run programs
    ReadWrite, // also write, make, remove and rename below the path
    ReadWriteDevices, // ReadWrite and the device controls (sound, joysticks, serial ports)
};

struct SandboxGrant
{
    QString path;
    SandboxAccess access = SandboxAccess::ReadExecute;

    friend bool operator==(const SandboxGrant &, const SandboxGrant &) = default;
};

// Every path a sandboxed process may reach and how; anything else of the file system it cannot
// open at all. A path that does not exist grants nothing.
struct SandboxRules
{
    QList<SandboxGrant> grants;

    void grant(const QString &path, SandboxAccess access);
};

// The top folders of the system that hold programs and libraries besides /usr: /bin, /lib and
// their kind where the system has not merged them into /usr, links into it where it has.
struct SystemTop
{
    QString path;
    QString linkTarget; // where the link leads; empty for a folder
};
const QList<SystemTop> &systemTops();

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

// The places every run has, first of all: the system read only (/usr, its top folders, of /etc
// what the emulators read, /sys), the kernel's view of the processes and the private /dev with
// the devices of sound, graphics and input.
QList<RunPlace> systemPlaces();

// How each kind of place is made in the namespace: bubblewrap's option, empty where the kind is
// none of the namespace's (the private /dev has the device already).
QString namespaceOption(RunPlace::Kind kind);
// What the kernel's ruleset grants a kind of place; none where the kind is none of the
// computer's paths (a folder in memory, a link, the namespace's own folders).
std::optional<SandboxAccess> rulesetAccess(RunPlace::Kind kind);

// bubblewrap's options that keep a run apart: from the computer's processes and their shared
// memory, from the network unless it `sharesNetwork`, from the terminal, and as root from the
// computer's powers; the run ends with the program.
QStringList namespaceSeparation(bool sharesNetwork, bool asRoot);
// `path` (absolute, links resolved) opened to be bound or granted, not read (O_PATH), closed at
// exec: walked from the root one name at a time, none of them followed where it is a link. -1
// where a name on the way is a link, is missing or cannot be gone through: what a link leads to
// is never what was decided. The caller closes it.
int openWithoutLinks(const QString &path);

// The computer's paths of a run's places, each opened once without following a link
// (openWithoutLinks) and checked on what was opened: a place of the system a folder, one to read
// or write a file, a folder or a socket, a device a device or a folder of them. bubblewrap binds
// each by its descriptor, so that a link swapped in after the check binds nothing; a path that
// fails brings nothing. The descriptors close with the object.
class OpenedPlaces
{
public:
    explicit OpenedPlaces(const QList<RunPlace> &places);
    ~OpenedPlaces();

    // The descriptor of place `index` of the list, -1 where it brings nothing.
    int descriptor(qsizetype index) const { return m_descriptors.value(index, -1); }
    // Every descriptor that is open.
    QList<int> descriptors() const;

    OpenedPlaces(const OpenedPlaces &) = delete;
    OpenedPlaces &operator=(const OpenedPlaces &) = delete;

private:
    QList<int> m_descriptors;
};

// bubblewrap's arguments for `plan`, up to and including the "--" before the program: each
// place of the computer by its descriptor in `opened` (made from `plan.places`), which the
// process must inherit (handPlacesTo).
QStringList namespaceArguments(const RunPlaces &plan, bool asRoot, const OpenedPlaces &opened);
// The grants of the kernel's ruleset for `plan`.
SandboxRules sandboxRules(const RunPlaces &plan);

// The places every run has, as the run of nothing that tries whether a namespace can be made
// here has them.
RunPlaces probePlaces();

} // namespace platform
