/*
 * Runs the real mount sequence on a copy of a game slot and hands back the copy with the resulting
 * lines. The public functions all end in previewOf, which differs for them only in where the slot
 * comes from and whether the user is told of problems.
 */
#include "mounting/MountPreview.h"

#include "core/App.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ToolboxDriveLetter.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountPoint.h"
#include "mounting/MountSequence.h"
#include "mounting/SelectedGameInputs.h"
#include "mounting/ToolboxDrive.h"

namespace mounting {

std::optional<MountPreview> mountPreview(qint64 slot, const NameReading &reading)
{
    // A missing slot goes on with an empty game, so slotAt is not asked for it and previewOf makes
    // the one refusal.
    if (!hasSlot(slot))
        return mountPreview(slot, GameSlot {}, reading);
    return mountPreview(slot, slotAt(slot), reading);
}

namespace {

// With `told` set, reportMountProblems also empties `drives.problems`; without it the texts stay
// there for the caller to read.
std::optional<MountPreview> previewOf(qint64 slot, const GameSlot &game, bool told,
                                      const NameReading &reading)
{
    if (!hasSlot(slot)) {
        if (told)
            core::showWarning(core::BoundsFehlermeldungText(),
                              QStringLiteral("Subprogram: 'app.PrepareMountDummy'"));
        return std::nullopt;
    }
    MountPreview preview;
    preview.game = game;
    // The letter a run would take, without repairing the stored one: a preview writes nothing.
    preview.drives.toolbdrvl = toolboxLetter(core::checkedToolboxDrive(App.MountToolboxasdrive));
    MountInputs in = gameInputs(slot, preview.game);
    in.addGameDrives = true;
    in.forGameRun = true;
    // Declared outside the block because `in.game` points to it until buildMountLines is done.
    GameSlot run;
    if (slot != 0 && !in.toolboxLists()) {
        recordDriveCCandidates(preview.game, App.BaseDrivecName);
        updateMountPoint(preview.game);
        // The lines are built from `run`, while the caller gets `preview.game`.
        run = runMountPoint(preview.game, reading);
        in.game = &run;
    }
    buildMountLines(preview.drives, in);
    for (int c = 0; c < 3; ++c)
        preview.game.cddrive[static_cast<std::size_t>(c)] = QString(cdLetter(preview.game, c));
    if (told)
        reportMountProblems(preview.drives);
    return preview;
}

} // namespace

std::optional<MountPreview> mountPreview(qint64 slot, const GameSlot &game,
                                         const NameReading &reading)
{
    return previewOf(slot, game, true, reading);
}

std::optional<MountPreview> quietMountPreview(qint64 slot, const GameSlot &game,
                                              const NameReading &reading)
{
    return previewOf(slot, game, false, reading);
}

} // namespace mounting
