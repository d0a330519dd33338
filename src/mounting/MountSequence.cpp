#include "mounting/MountSequence.h"

#include <QCoreApplication>

#include "core/App.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "mounting/GameVolumes.h"
#include "mounting/ImageMounts.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountPoint.h"
#include "mounting/MountState.h"
#include "mounting/ToolboxDrive.h"

namespace mounting {

void AddMountPre(MountModul::MountState &state)
{
    state.lines.clear();
    state.bootLines.clear();
    state.problems.clear();
}

void AddMainVolumes(MountModul::MountState &state, const MountInputs &in)
{
    state.toolbdrvl = toolboxLetter(in.toolboxDrive);
    if (in.toolboxLists()) {
        AddMntToolbox(state, in);
        state.DriveToMount = state.toolbdrvl;
        return;
    }
    if (in.selGame != 0) {
        if (in.game->MntFldrOrFileAsDriveC == 0)
            AddVolumeCp1(state, in);
        return;
    }
    const GameSlot &standard = *in.standard;
    if (standard.DrivesMntType[1] != 1)
        return;
    state.DriveToMount = QStringLiteral("c");
    const QString drive = QStringLiteral("C:");
    const QString quoted = quotedPath(standard.Drivepathes[1], PathUse::Folder, drive, in, state);
    if (quoted.isEmpty())
        return;
    state.addLine(QStringLiteral("mount c ") + quoted);
    if (!standard.DrivesOverlay[1].isEmpty() && overlayAllowed(in.emulator)) {
        const QString overlay
            = quotedPath(standard.DrivesOverlay[1], PathUse::Folder, drive, in, state);
        if (!overlay.isEmpty())
            state.addLine(QStringLiteral("mount c ") + overlay + QStringLiteral(" -t overlay"));
    }
}

void AddDriveChange(MountModul::MountState &state, const MountInputs &in)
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
    // A user's game with the Gravis UltraSound changes drive at the end of its sound block.
    if (in.justTestMount || !in.game->gus)
        state.addLine(QStringLiteral("C:"));
}

void buildMountLines(MountModul::MountState &state, const MountInputs &in)
{
    AddMountPre(state);
    if (state.AddVolumesvar) {
        AddMainVolumes(state, in);
        AddVolImagesPre(state, in);
        AddVolumes(state, in);
    }
    AddDriveChange(state, in);
}

QString toolboxLetter(const QString &setting)
{
    return sameText(setting, "Y:") ? QStringLiteral("y") : QStringLiteral("t");
}

void CheckToolbDrvLetter()
{
    if (!sameText(App.MountToolboxasdrive, "T:") && !sameText(App.MountToolboxasdrive, "Y:"))
        App.MountToolboxasdrive = QStringLiteral("T:");
    MountModul::state().toolbdrvl = toolboxLetter(App.MountToolboxasdrive);
}

bool PrepareMountDummy()
{
    MountModul::MountState &state = MountModul::state();
    state.AddVolumesvar = true;
    state.GoingToRunGame = true;
    if (!hasSlot(App.CurrentSelGame)) {
        Messages::showMessage(MorvalinthTexts::BoundsFehlermeldungText(),
                              QStringLiteral("Subprogram: 'app.PrepareMountDummy'"));
        return false;
    }
    CheckToolbDrvLetter();
    GameSlot &game = slotAt(App.CurrentSelGame);
    MountInputs in = MountInputs::fromApp();
    GameSlot run;
    if (App.CurrentSelGame != 0 && !in.toolboxLists()) {
        GetMntpnt2(game, App.BaseDrivecName);
        SetMntpnt2(game);
        run = runMountPoint(game);
        in.game = &run;
    }
    buildMountLines(state, in);
    for (int c = 0; c < 3; ++c)
        game.cddrive[static_cast<std::size_t>(c)] = QString(cdLetter(game, c));
    state.GoingToRunGame = false;
    reportMountProblems(state);
    return true;
}

void reportMountProblems(MountModul::MountState &state)
{
    if (state.problems.isEmpty())
        return;
    state.problems.removeDuplicates();
    Messages::showMessage(
        QCoreApplication::translate("MountModul", "Not every drive could be given to DOSBox."),
        state.problems.join(QLatin1Char('\n')));
    state.problems.clear();
}

} // namespace mounting
