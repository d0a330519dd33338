/*
 * Takes the path of a DOS program, checks it and derives a slot's game folder, drive C, mount
 * point and icon from it. The two fill functions, one for a chosen and one for a typed path,
 * handle empty input themselves and pass the rest to takeProgram, which returns at the first check
 * that fails. Changes are collected in a copy of the slot, and finish stores that copy in one
 * edit, so a refused program leaves no half-filled slot behind.
 */
#include "entries/ProgramEntry.h"

#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "entries/EntryTexts.h"
#include "mainwindow/GameIcons.h"
#include "mounting/DriveFolderChoice.h"
#include "mounting/MountPoint.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"

namespace entries {

namespace {

// Only the end of the name counts: "DOOM.EXE" passes, "doom.exe.txt" does not.
bool isDosProgramName(const QString &path)
{
    for (const char *ending : {".exe", ".com", ".bat"}) {
        if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The game folder becomes drive C, the mount point follows it and an icon is looked for.
void finish(qint64 slot, GameSlot game)
{
    // Leaves one leading slash: "///Games" becomes "//Games", then "/Games".
    while (game.PathToGameFldr.startsWith(QLatin1String("//")))
        game.PathToGameFldr.remove(0, 1);
    // Index 1 is drive C, the same entry programRequest reads for the dialog's start folder.
    game.Drivepathes[1] = game.PathToGameFldr;
    game.OldDrivePath = game.PathToGameFldr;
    // Works on the copy, so it has to run after the folder is set and before the copy is stored.
    mounting::updateMountPoint(game);
    editSlot(slot, [&game](GameSlot &g) { g = game; });
    // Comes last: it is handed only the slot number, so the new folder must be stored by then, and
    // storing the copy later would overwrite an icon set here.
    mainwindow::addGameIcon(slot);
}

} // namespace

ProgramRequest programRequest(qint64 slot)
{
    const QString driveC = hasSlot(slot)
        ? platform::fullHostPath(slotAt(slot).Drivepathes[1].toString())
        : QString();
    return {core::SelectGameExeFileText(), driveC.isEmpty() ? platform::documentsFolder() : driveC};
}

namespace {

ProgramOutcome takeProgram(qint64 slot, GameSlot game, const QString &chosen, bool typed);

} // namespace

ProgramOutcome fillSlotFromProgram(qint64 slot, const QString &chosen)
{
    if (!hasSlot(slot))
        return ProgramOutcome::Cancelled;
    const GameSlot &game = slotAt(slot);
    if (chosen.isEmpty()) {
        // Edits the slot only when there is an icon to clear, so cancelling without one changes
        // nothing.
        if (!game.Gameicofile.isEmpty())
            editSlot(slot, [](GameSlot &g) { g.Gameicofile.clear(); });
        return ProgramOutcome::Cancelled;
    }
    return takeProgram(slot, game, chosen, false);
}

ProgramOutcome fillSlotFromTypedProgram(qint64 slot, const QString &typed)
{
    const QString path = typed.trimmed();
    if (!hasSlot(slot) || path.isEmpty())
        return ProgramOutcome::Cancelled;
    // The home folder is filled in before the test for an absolute path, which a path still
    // starting with "~/" would fail.
    const QString full = platform::cleanPathAsTheSystemReadsIt(platform::expandHome(path));
    // A path typed without its start leads to no program of the game's.
    if (!QFileInfo(full).isAbsolute()) {
        core::showWarning(NoProgramThereText().arg(path));
        return ProgramOutcome::NotFound;
    }
    return takeProgram(slot, slotAt(slot), full, true);
}

namespace {

ProgramOutcome takeProgram(qint64 slot, GameSlot game, const QString &chosen, bool typed)
{
    const QFileInfo program(chosen);
    if (!program.isFile() || !program.isReadable()) {
        // A typed path that leads nowhere says so; the slot stays as it was.
        if (typed) {
            core::showWarning(NoProgramThereText().arg(chosen));
            return ProgramOutcome::NotFound;
        }
        // A chosen file that is missing still refreshes what follows from the old game folder.
        // With no such folder this is skipped, as finish would empty drive C.
        if (!game.PathToGameFldr.isEmpty())
            finish(slot, game);
        return ProgramOutcome::NotFound;
    }
    if (!isDosProgramName(program.fileName())) {
        core::showWarning(NotDosProgramText());
        return ProgramOutcome::NotDosProgram;
    }
    // Removes "." and ".." from the text of the path but does not resolve symbolic links, so the
    // path stays the one the user chose.
    const QString programPath = QDir::cleanPath(program.absoluteFilePath());
    // A line break would be stored as a blank, and the folder would then "not exist".
    if (const QString reason = mounting::unmountablePathReason(programPath); !reason.isEmpty()) {
        core::showWarning(reason, QDir::toNativeSeparators(programPath));
        return ProgramOutcome::Unmountable;
    }
    // A limit of 0 or less counts as not set. The limit itself is allowed: with 114, a path of 114
    // UTF-16 units passes and one of 115 is refused.
    const qint64 longest = App.MaxPathLength > 0 ? App.MaxPathLength : kMaxProgramPathLength;
    if (programPath.size() > longest) {
        core::showWarning(PathToLongTitle(), PathToLongText());
        return ProgramOutcome::PathTooLong;
    }

    // For "/Games/DOOM/DOOM.EXE" the game folder is "/Games/DOOM", the program "DOOM.EXE" and the
    // DOS folder name "DOOM".
    const QFileInfo folder(program.absolutePath());
    game.PathToGameFldr = QDir::cleanPath(folder.absoluteFilePath());
    game.GameExefile = program.fileName();
    game.Gamefolder = folder.fileName();
    game.MntMinPath = game.PathToGameFldr;
    game.Mntpnt1 = game.PathToGameFldr;
    // Clears what an earlier program left in the slot before finish updates the mount point.
    game.Mntpnt2.clear();
    game.Mntnumber = 0;
    game.Mntpath[0] = game.Gamefolder;
    finish(slot, game);
    return ProgramOutcome::Taken;
}

} // namespace

} // namespace entries
