// How a game's own lines are read as DOSBox's shell reads them, and the guard that judges them,
// fed any text as the lines of an AUTOEXEC.BAT a game brings: each line goes through every word
// reader, and all of them through the guard.

#include <QStringList>

#include "FuzzCommon.h"
#include "mounting/AutoexecLineKinds.h"
#include "mounting/DosShellWords.h"
#include "mounting/DriveCommandWords.h"
#include "mounting/SystemLocationGuard.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    mvfuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QString text = QString::fromUtf8(mvfuzz::bytesOf(data, size));
    QStringList lines = text.split(u'\n');
    if (lines.size() > 100)
        lines.resize(100);
    const QString home = mvfuzz::home();
    mounting::ShellVariables env;
    env.values.insert(QStringLiteral("PATH"), QStringLiteral("Z:\\"));
    env.unknown.insert(QStringLiteral("BLASTER"));
    for (const QString &line : lines) {
        bool unknown = false;
        (void)mounting::dosboxArguments(line);
        const QString expanded = mounting::batchExpanded(line, env, unknown);
        (void)mounting::setExpanded(line, env, unknown);
        const mounting::ShellLine shell = mounting::withoutRedirections(expanded);
        const mounting::ShellCommandWords words = mounting::shellCommand(shell.command);
        (void)mounting::isDriveChange(words.name);
        (void)mounting::nameWords(line);
        (void)mounting::commandKind(words.name);
        const mounting::DriveCommand command = mounting::parseDriveCommand(line);
        (void)mounting::parseDriveCommand(expanded, true);
        (void)mounting::hostPaths(command, home);
        (void)mounting::imageMediumOf(command);
        (void)mounting::resolvedHostPath(line, home);
        (void)mounting::mountedFolder(line, home);
        (void)mounting::mountedDrive(line);
        (void)mounting::refusedMountLine(line, home);
        (void)mounting::isDriveCommand(line);
        (void)mounting::secureModeRefuses(line);
        (void)mounting::runsInTheShellOnly(line);
        (void)mounting::keepsCurrentFolder(line);
    }
    (void)mounting::missingHostPaths(lines, home);
    (void)mounting::ownLinesLeftOut(lines, home, QStringLiteral("y"), mounting::SandboxHolds::No);
    return 0;
}
