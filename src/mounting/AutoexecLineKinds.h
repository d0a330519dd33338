#pragma once

// What a line of a game's own AUTOEXEC section is to DOSBox's shell: a drive command, one that
// secure mode refuses, one the shell runs by itself, one that may start a file of the game, one
// that leaves DOS in its folder, and the hidden characters that break it.

#include <QString>

struct EmulatorFacts;

namespace mounting {

// Whether the line is a drive command, which DOSBox refuses in secure mode: MOUNT, IMGMOUNT or
// BOOT in any of their forms (also behind LH or CALL), or a change of drive ("D:").
bool isDriveCommand(const QString &line);

// The first character of a game's own AUTOEXEC line, outside double quotes, that looks like a
// blank or shows nothing where DOS reads other letters: a non-breaking or other wide space, a
// soft hyphen, a zero-width character, a direction mark, a tag or a variation selector beyond
// U+FFFF. The emulators hand DOS its UTF-8 bytes, so a command with it fails or names another
// file (all three emulators measured). 0 when there is none; the quoted host paths of a drive
// command may hold any of them.
char32_t hiddenCharacterOfLine(const QString &line);

// Whether secure mode refuses the line: MOUNT, IMGMOUNT or BOOT in any of their forms, with
// something to do (a MOUNT that only lists the drives is taken).
bool secureModeRefuses(const QString &line);

// Whether DOSBox's shell runs the line by itself, without starting a program a game's file could
// be: its own commands that run nothing else (SET, ECHO, CD, ...), a change of drive, a label, a
// remark. A line whose text depends on a variable may run anything and is no such line.
bool runsInTheShellOnly(const QString &line);

// Whether the line, one of the game's own lines, may start a file of the game when DOS runs it in
// the host folder `folder` (the current folder of its current drive; empty when that is not
// known): a program that is no command of the shell, or a command the shell first looks for as a
// file of the current folder (a MOUNT.BAT answers "mount", see core::fileAnswersCommand) when such
// a file is there or may be.
bool mayStartGameFile(const QString &line, const QString &folder, const EmulatorFacts &facts);

// Whether DOS is in the same folder after the line, with no file there that was not before: the
// shell's commands that change nothing on the drives, and drive commands that unmount nothing.
bool keepsCurrentFolder(const QString &line);

} // namespace mounting
