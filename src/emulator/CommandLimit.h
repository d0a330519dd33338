#pragma once

// Plain DOSBox runs only the first 11 "-c" commands of its command line and drops the others
// without a word. A run that needs more gets them in a configuration file of its own instead,
// loaded after the user's: the same commands in the same order, none lost.

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"
#include "emulator/CommandLine.h"

namespace emulator {

// The configuration text that runs `commands` (batch lines) in its [autoexec] section and then,
// with `secureMode`, switches DOSBox's secure mode on: after the mounts, since secure mode refuses
// every later one.
QString commandsConfText(const QStringList &commands, bool secureMode);

// The file such a configuration is written to: the first of "Morvalinth-commands.conf",
// "Morvalinth-commands-2.conf", ... that is none of `inUse` (the files of runs still going: one
// that is still starting may not have read its file yet). Files of runs that have ended are
// written over, so there are never more of them than runs at once.
QString commandsConfPath(const QStringList &inUse = {});

struct CommandFit
{
    bool ok = true;
    QString errorText; // why the configuration could not be written
    bool moved = false; // the commands went into the file at `path`
    QString path;
};

// Leaves `line` as it is when the emulator runs all its "-c" commands. Otherwise writes them into
// `path` (see commandsConfText) and puts "-conf <path>" on the line in their place, together with
// "-userconf" so that the user's own settings still apply, unless the line skips them
// ("-noautoexec") or asks for secure mode (which skips them too; the file then switches it on).
// When the file cannot be written, `line` is unchanged and the result says why.
CommandFit fitCommandCount(CommandLine &line, const EmulatorFacts &facts,
                           const QString &path = commandsConfPath());

} // namespace emulator
