#pragma once

// The pieces the run builders put on an emulator command line: DOS commands ("-c" and the command,
// two arguments), MOUNT commands of host folders, and the keyboard command of the standard
// profile. A "-c" command is a line of the batch file DOSBox runs at start, so text from the
// settings gets what a batch line needs ("%" doubled, no line breaks); the command line itself
// needs no quoting, as no shell ever reads it.

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"
#include "emulator/CommandLine.h"

struct GameSlot;

namespace emulator {

// Appends "-c" and `command`. An empty command adds nothing.
void addCommand(CommandLine &line, const QString &command);
// Appends every line of `commands` as a "-c" command.
void addCommands(CommandLine &line, const QStringList &commands);

// The "-c" commands of `line`, in order.
QStringList dosCommands(const CommandLine &line);

// Text from the settings (a program name, its parameters) as it may stand in a batch line: on one
// line, with every "%" doubled.
QString dosText(const QString &text);

// "mount <letter> "<folder>"" for a stored folder path ("~/..." or a full path). Empty when the
// folder cannot be given to DOSBox or does not exist; `problem` then says why, for the user.
QString folderMountCommand(const QString &letter, const QString &storedFolder,
                           const EmulatorFacts &facts, QString *problem);

// The keyboard command of the standard profile, by its keyboard mode (0 automatic layout, 1 no
// layout, 2 the layout `code`) and the numeric version; empty for any other mode and for versions
// up to 0.65, which have no keyboard layouts. DOSBox 0.70 to 0.72 have no automatic layout.
// `vadiLine`: the form the Vadi build's [autoexec] takes (its keyboard keys in lower case).
QString keyboardCommand(qint64 mode, qint64 vv, const QString &code, bool vadiLine = false);
// The same for the standard profile `standard` on the emulator `facts`: its layout as the
// emulator loads it ("keyb fo 850" where Staging's "keyb" takes fo only with a code page), US for
// a layout the emulator has no file for.
QString keyboardCommand(const GameSlot &standard, const EmulatorFacts &facts,
                        bool vadiLine = false);

// The machine given with "-machine": versions 0.65 and 0.70 to 0.72 know "vga" and no SVGA types,
// later ones call plain VGA "vgaonly". A value the emulator does not take becomes its default.
// Empty when no machine is set.
QString machineArgument(const QString &machine, const EmulatorFacts &facts);

// "-c" commands for the lines the mount builders made (they are batch lines already).
QStringList mountCommands(const QStringList &lines);

// The folder a run's generated files go into: the program's Configurations folder.
QString configurationsFolder();

} // namespace emulator
