/*
 * Answers questions about one AUTOEXEC line at a time from its text. Nothing is remembered between
 * calls except constant tables. isDriveCommand() scans the raw line for its first meaningful word,
 * and three of the other tests use its answer. The rest is read the way the shell reads it:
 * withoutRedirections() first, then shellCommand() on what is left. mayStartGameFile() alone also
 * needs the folder and the emulator's facts, and it falls back on runsInTheShellOnly() for names
 * it cannot settle itself.
 */
#include "mounting/AutoexecLineKinds.h"

#include <QRegularExpression>
#include <QStringList>

#include "core/EmulatorPrograms.h"
#include "mounting/DosShellWords.h"
#include "mounting/DriveCommandWords.h"
#include "mounting/ToolboxDrive.h"

namespace mounting {

bool isDriveCommand(const QString &line)
{
    // The whole line has to be the drive: "@D:" matches, while "D:\GAMES" does not and goes on to
    // the word scan below.
    static const QRegularExpression driveChange(QStringLiteral("^[\\s@]*[A-Za-z]:[\\\\/]?\\s*$"));
    if (driveChange.match(line).hasMatch())
        return true;
    // Since "@", "=" and "/" separate words here, "@mount" gives "mount" and "call=mount" gives
    // "call", then "mount".
    static const QRegularExpression programWord(QStringLiteral("[^\\s/=@]+"));
    auto it = programWord.globalMatch(line);
    while (it.hasNext()) {
        const QString word = it.next().captured();
        static const QStringList prefixes
            = {QStringLiteral("lh"), QStringLiteral("loadhigh"), QStringLiteral("call")};
        if (prefixes.contains(word, Qt::CaseInsensitive))
            continue;
        // The first word that is no prefix decides, and the loop never looks further: "echo mount"
        // is judged by "echo" alone.
        return commandKind(word) != CommandKind::None;
    }
    // Reached only when the line holds no word but prefixes, such as an empty line or a bare "LH".
    return false;
}

char32_t hiddenCharacterOfLine(const QString &line)
{
    // Only a drive command names host paths; elsewhere a quoted name is a DOS name.
    const bool hostPaths = isDriveCommand(line);
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        char32_t u = line.at(i).unicode();
        // Characters beyond U+FFFF take two QChars, so they are joined before the range tests, and
        // the second half is skipped. A half without its partner stays as it is and matches none
        // of the ranges.
        if (line.at(i).isHighSurrogate() && i + 1 < line.size()
            && line.at(i + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(line.at(i), line.at(i + 1));
            ++i;
        }
        if (u == u'"')
            quoted = !quoted;
        else if (!(quoted && hostPaths)
                 && (u == 0x00A0 || u == 0x00AD || u == 0x061C || u == 0x180E
                     || (u >= 0x2000 && u <= 0x200F) || (u >= 0x202A && u <= 0x202F)
                     || (u >= 0x205F && u <= 0x2064) || (u >= 0x2066 && u <= 0x206F) || u == 0x3000
                     || u == 0xFEFF
                     // The tags and the variation selectors beyond the first 65536 characters.
                     || (u >= 0xE0000 && u <= 0xE007F) || (u >= 0xE0100 && u <= 0xE01EF)))
            return u;
    }
    return 0;
}

bool secureModeRefuses(const QString &line)
{
    if (!isDriveCommand(line))
        return false;
    // Redirections must go first: "mount > list.txt" leaves "mount " with blank arguments, which
    // counts below as a MOUNT that only lists.
    ShellCommandWords command = shellCommand(withoutRedirections(line).command);
    // CALL runs the command after it as that command runs.
    while (command.name == QLatin1String("call"))
        command = shellCommand(command.arguments);
    return !isDriveChange(command.name)
        && !(command.name == QLatin1String("mount") && command.arguments.trimmed().isEmpty());
}

bool runsInTheShellOnly(const QString &line)
{
    // The command word as written: a variable in it could make it any program.
    const ShellCommandWords command = shellCommand(withoutRedirections(line).command);
    if (command.name.contains(QLatin1Char('%')))
        return false;
    // An empty name means there is nothing to run: a blank line, or one that held only a
    // redirection.
    if (command.name.isEmpty() || command.name == QLatin1String(":") || isDriveChange(command.name))
        return true;
    // CALL, IF and LOADHIGH run another command; a program's name may be a game's file.
    static const QStringList shellOnly
        = {QStringLiteral("attrib"), QStringLiteral("cd"),     QStringLiteral("chdir"),
           QStringLiteral("choice"), QStringLiteral("cls"),    QStringLiteral("copy"),
           QStringLiteral("del"),    QStringLiteral("delete"), QStringLiteral("dir"),
           QStringLiteral("echo"),   QStringLiteral("erase"),  QStringLiteral("exit"),
           QStringLiteral("goto"),   QStringLiteral("md"),     QStringLiteral("mkdir"),
           QStringLiteral("path"),   QStringLiteral("pause"),  QStringLiteral("rd"),
           QStringLiteral("rem"),    QStringLiteral("ren"),    QStringLiteral("rename"),
           QStringLiteral("rmdir"),  QStringLiteral("set"),    QStringLiteral("shift"),
           QStringLiteral("type"),   QStringLiteral("ver")};
    // An exact comparison is enough because shellCommand() gives names in lower case.
    return shellOnly.contains(command.name);
}

bool mayStartGameFile(const QString &line, const QString &folder, const EmulatorFacts &facts)
{
    ShellCommandWords command = shellCommand(withoutRedirections(line).command);
    while (command.name == QLatin1String("call"))
        command = shellCommand(command.arguments);
    // The text put in for the variable could name any program, so the answer has to be yes.
    if (command.name.contains(QLatin1Char('%')))
        return true;
    if (command.name.isEmpty() || command.name == QLatin1String(":") || isDriveChange(command.name))
        return false;
    if (core::fileAnswersCommand(facts, command.name)) {
        // Without a known folder nobody can look for the file, so it is taken to be there.
        if (folder.isEmpty())
            return true;
        for (const char *extension : {".com", ".exe", ".bat"}) {
            if (!findInFolder(folder, command.name + QLatin1String(extension)).isEmpty())
                return true;
        }
        return false;
    }
    // Names the shell does not settle by itself count as possible game files, and so does an IF
    // line that gets this far, as it can run another command.
    return !runsInTheShellOnly(line);
}

bool keepsCurrentFolder(const QString &line)
{
    // Here the redirection itself matters: "dir > list.txt" may leave a new file behind. An input
    // redirection only reads, so it does not count.
    const ShellLine shell = withoutRedirections(line);
    if (shell.writesFile || shell.piped)
        return false;
    const ShellCommandWords command = shellCommand(shell.command);
    // The empty string stands for a line without a command.
    static const QStringList unchanging = {QString(),
                                           QStringLiteral(":"),
                                           QStringLiteral("cls"),
                                           QStringLiteral("dir"),
                                           QStringLiteral("echo"),
                                           QStringLiteral("path"),
                                           QStringLiteral("pause"),
                                           QStringLiteral("rem"),
                                           QStringLiteral("set"),
                                           QStringLiteral("type"),
                                           QStringLiteral("ver")};
    if (unchanging.contains(command.name))
        return true;
    if (!isDriveCommand(line) || isDriveChange(command.name))
        return false;
    // The switch must stand as a word of its own, in either case: "mount -u d" matches, "-usecd"
    // does not.
    static const QRegularExpression unmount(QStringLiteral("(^|\\s)-u(\\s|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return commandKind(command.name) != CommandKind::Boot && !unmount.match(line).hasMatch();
}

} // namespace mounting
