/*
 * Hands the drive lines built for one run to the configuration writer's flags, and tells the user
 * of drives that were left out. The number of lines is checked before any flag is written, so a
 * refused run leaves the flags as they were.
 */
#include "emulator/RunSupport.h"

#include <QCoreApplication>

#include "core/App.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"
#include "mounting/MountState.h"

namespace emulator {

namespace {

// A run takes at most 31 drive commands; with more, the user is told and false is returned.
bool linesFit(const QStringList &lines, const QString &subprogram)
{
    const qsizetype room = 31;
    // Exactly 31 lines still pass; 32 bring up the warning.
    if (lines.size() > room) {
        core::showWarning(core::errorMessage(core::FailureKind::OutOfBounds, subprogram),
                          QCoreApplication::translate(
                              "MountModul", "The run needs %1 drive commands; at most %2 fit.")
                              .arg(lines.size())
                              .arg(room));
        return false;
    }
    return true;
}

} // namespace

bool takeMountLines(ConfRunFlags &flags, const mounting::MountState &drives,
                    const QString &subprogram)
{
    if (!linesFit(drives.allLines(), subprogram))
        return false;
    flags.Mountlinestr = drives.lines;
    flags.bootLines = drives.bootLines;
    // Without a start drive here, the one already in the flags stays, while both line lists are
    // replaced even by empty ones.
    if (!drives.DriveToMount.isEmpty())
        flags.DriveToMount = drives.DriveToMount;
    return true;
}

void tellMountProblems(const QStringList &problems)
{
    if (problems.isEmpty())
        return;
    QStringList unique = problems;
    // A problem reported twice is shown once, at its first place in the order.
    unique.removeDuplicates();
    core::showWarning(
        QCoreApplication::translate("MountModul", "Not every drive could be given to DOSBox."),
        unique.join(QLatin1Char('\n')));
}

} // namespace emulator
