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
#include "mounting/DosShortNames.h"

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

// The start parameters `game` uses, as they follow its program on a batch line: each with the
// blank before it, in dosText's form.
QString startParameters(const GameSlot &game);

// DOS hands a program (a .COM or .EXE) at most this many bytes of what follows its name, the blank
// before the parameters included; DOSBox cuts the rest without a word. A batch file gets its whole
// line.
inline constexpr qsizetype kCommandTailBytes = 126;

// What the user is told when the parameters that follow `program` on a batch line (`parameters`,
// from the blank before them on, each "%" doubled) are more than DOS hands the program; empty
// when they fit, or when the program is no .COM or .EXE file.
QString cutParametersText(const QString &program, const QString &parameters);
// What the user is told when those parameters hold a character that looks like a blank or shows
// nothing (mounting::hiddenCharacterOfLine, quotes or not: DOS hands the program its UTF-8
// bytes); empty when they hold none.
QString hiddenParametersText(const QString &program, const QString &parameters);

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
// a layout the emulator has no file for; a "keyboardlayout=" setting in the form the emulator's
// shell takes (settingCommand).
QString keyboardCommand(const GameSlot &standard, const EmulatorFacts &facts,
                        bool vadiLine = false);
// The value of the [dos] section's keyboard layout a configuration file gets for the keyboard
// mode `mode` and the layout code `code` (worked out from the game's layout): "none" where the
// emulator has no automatic layout it can resolve, US for a layout it has no file for.
QString keyboardLayoutSetting(qint64 mode, const EmulatorFacts &facts, const QString &code);
// DOSBox-X's keyboard layout for a run without a configuration file of its own: that [dos]
// setting as its "-set" argument. At its prompt "config -set" comes too late, after DOSBox-X has
// tried its own default "auto" without a host layout to find. keyboardCommand() then gives only
// the "keyb" a game's file would get as well. Empty for every other emulator.
QStringList keyboardSettingArguments(const GameSlot &standard, const EmulatorFacts &facts);

// How the emulator `facts` reads the folders of a run of `game` whose layout has the DOS code
// `layoutCode`: DOSBox-X reads file names in the code page DOS is in when it reads them, the one
// its "keyboardlayout=" setting loads with the layout, or that "keyb" loads, asked for the game's
// own code page where the run writes it (`gameCodePage`). Not known on DOSBox-X's PC-98 machine,
// nor where the game's own lines, which run before its program, may change it (`ownLines`).
mounting::NameReading runNameReading(const GameSlot &game, const EmulatorFacts &facts,
                                     const QString &layoutCode, bool gameCodePage, bool ownLines);
// The same for a run of the standard profile `standard`, as keyboardSettingArguments and
// keyboardCommand give its layout.
mounting::NameReading standardRunNameReading(const GameSlot &standard, const EmulatorFacts &facts);
// The same for the cd lines of a run of `game` by the emulator chosen now, as a preview of the
// run shows them.
mounting::NameReading previewNameReading(const GameSlot &game);

// A setting given at the DOS prompt as `assignment` ("Frameskip=5"): as it is where the shell takes
// a key and its value as a command, "config -set <section> frameskip=5" on DOSBox-X, whose shell
// takes none. Empty for an empty assignment.
QString settingCommand(const EmulatorFacts &facts, const QString &section,
                       const QString &assignment);

// Whether the emulator has a frame skip (DOSBox Staging has none from 0.80 on).
bool takesFrameskip(const EmulatorFacts &facts);
// The frame skip of a run without a configuration file of its own, at most 10; empty for none and
// for an emulator that has no frame skip.
QString frameskipCommand(const EmulatorFacts &facts, qint64 frameskip);

// The machine given with "-machine": versions 0.65 and 0.70 to 0.72 know "vga" and no SVGA types,
// later ones call plain VGA "vgaonly". A value the emulator does not take becomes its default.
// Empty when no machine is set.
QString machineArgument(const QString &machine, const EmulatorFacts &facts);

// "-c" commands for the lines the mount builders made (they are batch lines already).
QStringList mountCommands(const QStringList &lines);

// The folder a run's generated files go into: the program's Configurations folder.
QString configurationsFolder();

} // namespace emulator
