#include "mounting/MountSequence.h"

#include <QCoreApplication>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "mounting/GameVolumes.h"
#include "mounting/ImageMounts.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountPoint.h"
#include "mounting/MountState.h"
#include "mounting/SelectedGameInputs.h"
#include "mounting/ToolboxDrive.h"

using core::EmulatorVariant;

namespace mounting {

void startMountLines(MountState &state)
{
    state.lines.clear();
    state.bootLines.clear();
    state.problems.clear();
    state.missing.clear();
    state.driveCRefused.clear();
}

void addMainVolume(MountState &state, const MountInputs &in)
{
    state.toolbdrvl = toolboxLetter(in.toolboxDrive);
    if (in.toolboxLists()) {
        addToolboxDrive(state, in);
        state.DriveToMount = state.toolbdrvl;
        return;
    }
    if (in.selGame != 0) {
        if (in.game->MntFldrOrFileAsDriveC == 0)
            addGameFolderDriveC(state, in);
        return;
    }
    if (in.standard->DrivesMntType[1] == 1)
        addBaseDriveC(state, in);
}

void addBaseDriveC(MountState &state, const MountInputs &in)
{
    const GameSlot &standard = *in.standard;
    state.DriveToMount = QStringLiteral("c");
    const QString drive = QStringLiteral("C:");
    const QString quoted = quotedDriveCPath(standard.Drivepathes[1].toString(), in, state);
    if (quoted.isEmpty())
        return;
    state.addLine(QStringLiteral("mount c ") + quoted);
    // The Vadi build takes no overlay on the base drive C, whatever its build tag says.
    if (!standard.DrivesOverlay[1].isEmpty() && overlayAllowed(in.emulator)
        && in.emulator.variant != EmulatorVariant::Vadi) {
        const QString overlay
            = quotedPath(standard.DrivesOverlay[1].toString(), PathUse::Folder, drive, in, state);
        if (!overlay.isEmpty())
            state.addLine(QStringLiteral("mount c ") + overlay + QStringLiteral(" -t overlay"));
    }
}

void addDriveChange(MountState &state, const MountInputs &in)
{
    if (in.selGame == 0) {
        state.addLine(QStringLiteral("C:"));
        return;
    }
    if (in.toolboxLists()) {
        state.addLine(toolboxLetter(in.toolboxDrive).toUpper() + QLatin1Char(':'));
        return;
    }
    if (!in.usersList())
        return;
    // Drive C of a game that boots may be the very disk it boots, which DOS has not got.
    if (!state.bootLines.isEmpty() && !state.hasDriveLine(u'c'))
        return;
    // A game on floppy alone starts from A:; DOS would refuse a change to a drive C it has not
    // got.
    if (in.addGameDrives && !state.hasDriveLine(u'c') && state.hasDriveLine(u'a')) {
        state.addLine(QStringLiteral("A:"));
        return;
    }
    // A user's game with the Gravis UltraSound changes drive at the end of its sound block, which
    // the configuration writes only where the machine has the card.
    if (in.justTestMount || !core::gusInRun(*in.game, in.emulator))
        state.addLine(QStringLiteral("C:"));
}

void buildMountLines(MountState &state, const MountInputs &in)
{
    startMountLines(state);
    if (in.addGameDrives) {
        addMainVolume(state, in);
        addImageDrives(state, in);
        addGameDrives(state, in);
    }
    addDriveChange(state, in);
}

void reportMountProblems(MountState &state)
{
    if (state.problems.isEmpty())
        return;
    state.problems.removeDuplicates();
    core::showWarning(
        QCoreApplication::translate("MountModul", "Not every drive could be given to DOSBox."),
        state.problems.join(QLatin1Char('\n')));
    state.problems.clear();
}

} // namespace mounting
