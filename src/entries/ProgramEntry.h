#pragma once

// A game entry from a DOS program: the program the user picks (or drops) gives the game its
// folder, drive C, program, DOS folder name, drive C mount point and icon.

#include <QString>

namespace entries {

// What the window that asks for a game's program asks the open-file dialog.
struct ProgramRequest
{
    QString title;
    QString startFolder; // drive C's folder, Documents where there is none
};
ProgramRequest programRequest(qint64 slot);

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

// Fills `slot` from the DOS program `chosen` (".exe", ".com" or ".bat" in any letter case), its
// full path: the one the user chose in the dialog, or dropped; empty where the dialog was
// cancelled. Stores full paths; the mount point follows the game folder and an icon file the
// folder holds is taken when the slot has none. Everything is stored through editSlot at once.
ProgramOutcome fillSlotFromProgram(qint64 slot, const QString &chosen);
// The same from a program whose path the user typed ("~/" stands for the home folder); a path
// that leads to no readable file is refused with a message, and the slot stays as it was.
ProgramOutcome fillSlotFromTypedProgram(qint64 slot, const QString &typed);

} // namespace entries
