#pragma once

// The drive commands of one build (a run, the mount-line view, a test mount) and the values the
// builders hand to each other. A build starts with AddMountPre(), each builder appends its lines,
// and the [autoexec] writer takes `lines` and then `bootLines`: a BOOT command never returns, so
// whatever it needs mounted must be mounted before it.

#include <QString>
#include <QStringList>

namespace MountModul {

struct MountState
{
    // The drive commands in the order DOSBox is to run them, one command per entry, without "-c"
    // and without line ends. There are no empty entries: a builder that has nothing to mount adds
    // nothing.
    QStringList lines;
    // The commands that boot the game from a disk image, written after every other drive command.
    QStringList bootLines;

    // The drive a run starts on ("c", or the Toolbox letter "t" or "y"). It keeps its value from
    // one build to the next when no builder sets it.
    QString DriveToMount;
    // The Toolbox drive's letter in drive commands, "t" or "y".
    QString toolbdrvl;

    // A run adds the main volume, the disk images and the game's drives; without it a run only
    // changes drive (the run of an opened program).
    bool AddVolumesvar = false;
    // The lines are built for a run of the game (or the view of what it would get); while it is
    // false the game's own drive C folder or the base drive C is added by the volume builder too.
    bool GoingToRunGame = false;

    // What the user must be told about this build: paths that could not be mounted, lines that
    // were left out. Builders never show messages themselves.
    QStringList problems;

    // Appends one drive command; an empty text adds nothing.
    void addLine(const QString &line);
    // True when a line mounts a DOS drive under `letter` (MOUNT or IMGMOUNT, any letter case).
    bool hasDriveLine(QChar letter) const;
    // Every line in order, the boot lines last: what the [autoexec] section receives.
    QStringList allLines() const;
};

// The one mount state of the program: the mount-line view and the configuration writer read the
// lines of the last build from here.
MountState &state();

} // namespace MountModul
