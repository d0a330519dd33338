#pragma once

// A game entry from a DOS program: the program the user picks (or drops) gives the game its
// folder, drive C, program, DOS folder name, drive C mount point and icon.

#include <functional>

#include <QString>

namespace entries {

// What the open-file dialog is asked. It returns the chosen file's full path, or the empty text.
struct ProgramRequest
{
    QString title;
    QString startFolder;
};
using ProgramFileDialog = std::function<QString(const ProgramRequest &)>;
// The user interface installs the dialog; without one every request is answered as cancelled.
void setProgramFileDialog(ProgramFileDialog dialog);

enum class ProgramOutcome {
    Taken, // the program and everything derived from it are stored
    Cancelled, // nothing chosen: the slot is as it was, without its icon file
    NotFound, // missing or unreadable: the slot's game folder, if any, is refreshed
    NotDosProgram, // refused with a message: the slot is as it was
    PathTooLong, // refused with a message: the slot is as it was
    Unmountable, // its folder's path holds what DOSBox cannot mount (a line break): refused so
};

// The longest program path DOSBox is given, in characters, when App.MaxPathLength is not set.
inline constexpr qint64 kMaxProgramPathLength = 114;

// Fills `slot` from a DOS program (".exe", ".com" or ".bat" in any letter case). With `dropped`
// the program is the file whose full path drive C of the slot holds; otherwise the dialog asks,
// starting in drive C's folder (in Documents when there is none). Stores full paths; the mount
// point follows the game folder and an icon file the folder holds is taken when the slot has
// none. Everything is stored through editSlot at once.
ProgramOutcome fillSlotFromProgram(qint64 slot, bool dropped = false);
// The same from a program whose path the user typed ("~/" stands for the home folder); a path
// that leads to no readable file is refused with a message, and the slot stays as it was.
ProgramOutcome fillSlotFromTypedProgram(qint64 slot, const QString &typed);

} // namespace entries
