/*
 * Moves the "-c" commands of a run into a configuration file when there are more of them than the
 * emulator takes. fitCommandCount() compares the count with the limit, has commandsConfText()
 * build the file's text, saves it and only then replaces the arguments. commandsConfPath() picks a
 * file name that no run in the given list uses.
 */
#include "emulator/CommandLimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "core/Dialect.h"
#include "core/SaveFile.h"
#include "emulator/RunCommands.h"

namespace emulator {

namespace {

// Matches the whole argument in either case, so "-SecureMode" counts too.
bool isSwitch(const QString &argument, const char *name)
{
    return argument.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

QString commandsConfText(const QStringList &commands, bool secureMode)
{
    QString text = QStringLiteral("# The commands of one DOSBox run, more than its command line "
                                  "takes. Written anew for every such run.\n[autoexec]\n");
    for (const QString &command : commands)
        text += command + QLatin1Char('\n');
    if (secureMode)
        text += QStringLiteral("z:\\config.com -securemode\n");
    return text;
}

QString commandsConfPath(const QStringList &inUse)
{
    const QDir folder(configurationsFolder());
    // Both sides are compared as absolute paths, so a relative entry in the list still matches.
    // With the first two names taken, the loop ends at "Morvalinth-commands-3.conf".
    QSet<QString> taken;
    for (const QString &path : inUse)
        taken.insert(QFileInfo(path).absoluteFilePath());
    QString path = folder.filePath(QStringLiteral("Morvalinth-commands.conf"));
    for (int n = 2; taken.contains(QFileInfo(path).absoluteFilePath()); ++n)
        path = folder.filePath(QStringLiteral("Morvalinth-commands-%1.conf").arg(n));
    return path;
}

// The default path is chosen with an empty list of files in use, so a caller with runs still going
// has to pass a path from commandsConfPath() itself.
CommandFit fitCommandCount(CommandLine &line, const EmulatorFacts &facts, const QString &path)
{
    CommandFit fit;
    const qsizetype limit = core::commandLineCommandLimit(facts);
    const QStringList commands = dosCommands(line);
    // A limit of zero or less means that nothing is moved.
    if (limit <= 0 || commands.size() <= limit)
        return fit;

    QStringList rest;
    bool secureMode = false;
    bool noAutoexec = false;
    bool hasConf = false;
    for (qsizetype i = 0; i < line.arguments.size(); ++i) {
        const QString &argument = line.arguments.at(i);
        // Drops the switch together with its command, already held in `commands`. A last "-c" with
        // nothing after it is kept.
        if (argument == QLatin1String("-c") && i + 1 < line.arguments.size()) {
            ++i;
            continue;
        }
        if (isSwitch(argument, "-securemode")) {
            secureMode = true;
            continue;
        }
        if (isSwitch(argument, "-noautoexec")) {
            // It would skip the file's [autoexec] too; the user's own is skipped by not loading
            // the user's configuration.
            noAutoexec = true;
            continue;
        }
        if (isSwitch(argument, "-conf"))
            hasConf = true;
        rest << argument;
    }

    // Saved before `line` is touched, so a failure leaves the run's arguments whole.
    const core::SaveResult saved
        = core::SaveFile::save(path, commandsConfText(commands, secureMode).toUtf8(), true);
    if (!saved.ok()) {
        fit.ok = false;
        fit.path = path;
        fit.errorText = saved.reason;
        return fit;
    }
    // DOSBox leaves out the user's configuration once "-conf" is given, unless "-userconf" asks
    // for it. With a limit of 1, "-c A -c B -fullscreen" becomes "-userconf -fullscreen -conf
    // <path>".
    if (!noAutoexec && !secureMode && !hasConf)
        rest.prepend(QStringLiteral("-userconf"));
    rest << QStringLiteral("-conf") << QFileInfo(path).absoluteFilePath();
    line.arguments = rest;
    fit.moved = true;
    fit.path = QFileInfo(path).absoluteFilePath();
    return fit;
}

} // namespace emulator
