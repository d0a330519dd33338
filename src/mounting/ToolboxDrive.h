#pragma once

// The Toolbox drive: the copy of the Toolbox folder in the program's data folder, mounted as T: or
// Y: for the games that ask for it and for the Toolbox programs themselves.

#include <QString>

namespace mounting {

struct MountState;

struct MountInputs;

// "t" for the Toolbox drive setting "T:", "y" for "Y:", "t" for anything else.
QString toolboxLetter(const QString &setting);

// Adds the Toolbox drive's line (after a REM marker line when App.ShowMntDebugVar asks for one)
// when the game wants the Toolbox and its copy exists; a game that wants it while there is no copy
// gets a problem saying so. The drive is a plain folder mount: no type, label, size or overlay.
void addToolboxDrive(MountState &state, const MountInputs &in);

// The Toolbox copy in the program's data folder, in the "~/" form where it lies in the home
// folder; empty when it does not exist, or while its copy has not run to its end (its mark beside
// it). Refreshes App.PathToToolbox[1] and App.Toolboxispresent[1], and tells AppEvents'
// toolboxChanged when the copy's path changed with this look.
QString refreshToolboxCopy();

// The mark beside the Toolbox copy at `copyFolder` that a copy into a new folder writes first and
// takes away last: a copy cut off (the program ended under it) leaves it, and the folder is then
// not taken for a whole copy until a copy runs to its end.
QString unfinishedToolboxCopyMark(const QString &copyFolder);

} // namespace mounting

namespace mounting {

// `relative` ("Airlift/AIRLIFT.EXE") inside `folder`, each name matched in any letter case as DOS
// does; the path as it is on the host, empty when something on the way is missing.
QString findInFolder(const QString &folder, const QString &relative);

// Whether a built-in entry (slots 1 to 13) can run: its program (or, for an entry without one, its
// folder) is in the Toolbox copy.
enum class ToolboxEntryState { Available, NoCopy, ProgramMissing };
struct ToolboxEntryStatus
{
    ToolboxEntryState state = ToolboxEntryState::Available;
    // Where the file belongs: inside the copy when there is one, else relative to the Toolbox
    // folder ("Airlift/AIRLIFT.EXE").
    QString expectedPath;
};
// Any other slot is Available. Reads the copy's path as the last look-up left it.
ToolboxEntryStatus toolboxEntryState(qint64 slot);
// The tooltip and the refusal of an unavailable entry; empty when it is available.
QString toolboxEntryProblem(qint64 slot);

} // namespace mounting
