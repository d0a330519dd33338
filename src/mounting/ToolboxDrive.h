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
// when the game wants the Toolbox and its copy exists. The drive is a plain folder mount: no type,
// label, size or overlay.
void addToolboxDrive(MountState &state, const MountInputs &in);

// The Toolbox copy in the program's data folder, in the "~/" form where it lies in the home
// folder; empty when it does not exist. Refreshes App.PathToToolbox[1] and App.Toolboxispresent[1].
QString refreshToolboxCopy();

} // namespace mounting
