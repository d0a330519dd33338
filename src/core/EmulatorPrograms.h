#pragma once

// The programs of the emulator's own drive, and the commands a file of a game can answer in their
// place.

#include <QString>

struct EmulatorFacts;

namespace core {

// The path of one of the emulator's own programs ("mount", "imgmount", "boot", "config") on its
// drive at `systemDrive`: "z:\mount.com", on DOSBox-X "z:\system\mount.com". DOSBox's shell
// looks for a program in the current folder before its own drive; by this path no file of a game
// answers in its place.
QString systemProgramPath(const EmulatorFacts &facts, const QString &systemDrive,
                          const QString &program);

// Whether a file of the current folder answers `command` (lower case) in place of the shell on
// this emulator, because the command is a program of the emulator's drive there and no command
// of the shell: "mount", "imgmount", "boot", "config" everywhere, "attrib" and "choice" on
// Staging, "choice" and "delete" on DOSBox-X (each found by running the emulators).
bool fileAnswersCommand(const EmulatorFacts &facts, const QString &command);

} // namespace core
