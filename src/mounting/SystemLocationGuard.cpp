#include "mounting/SystemLocationGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <pwd.h>
#endif

#include "core/AppSupportFolders.h"
#include "core/GameSlot.h"
#include "data/SettingsLines.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"
#include "mounting/RamDisk.h"
#include "platform/PathForms.h"
#include "platform/SystemLocations.h"

namespace mounting {

namespace {

// The arguments of a DOS program as DOSBox splits them: at blanks only; a double quote opens a
// word that the next double quote ends, and a quote inside a word is part of it.
QStringList dosboxArguments(const QString &text)
{
    QStringList result;
    QString word;
    bool inWord = false;
    bool inQuote = false;
    for (const QChar ch : text) {
        if (inQuote) {
            if (ch != QLatin1Char('"')) {
                word += ch;
            } else {
                inQuote = false;
                result << word;
                word.clear();
            }
        } else if (inWord) {
            if (ch != QLatin1Char(' ')) {
                word += ch;
            } else {
                inWord = false;
                result << word;
                word.clear();
            }
        } else if (ch == QLatin1Char('"')) {
            inQuote = true;
        } else if (ch != QLatin1Char(' ')) {
            word += ch;
            inWord = true;
        }
    }
    if (inWord || inQuote)
        result << word;
    return result;
}

enum class CommandKind { None, Mount, ImgMount, Boot };

// The drive command a program word starts, however it is written: "mount", "MOUNT.COM",
// "z:mount", "z:\mount.com".
CommandKind commandKind(QString word)
{
    word = word.toLower();
    if (word.size() >= 2 && word.at(1) == QLatin1Char(':') && word.at(0).isLetter())
        word.remove(0, 2);
    word = word.mid(word.lastIndexOf(QLatin1Char('\\')) + 1);
    for (const char *extension : {".com", ".exe", ".bat"}) {
        if (word.endsWith(QLatin1String(extension)))
            word.chop(4);
    }
    if (word == QLatin1String("mount"))
        return CommandKind::Mount;
    if (word == QLatin1String("imgmount"))
        return CommandKind::ImgMount;
    if (word == QLatin1String("boot"))
        return CommandKind::Boot;
    return CommandKind::None;
}

struct DriveCommand
{
    CommandKind kind = CommandKind::None;
    QString drive; // the drive letter or BIOS number, lower case; boot: the -l letter
    QStringList paths; // the host paths as written, "%%" read as "%"
    QString type;
};

// A line as the drive command it runs. DOSBox's shell ends a program name at a blank, a tab, "/"
// or "="; a command may stand behind LH, CALL, an IF condition or anything else, so every word of
// the line that names a drive command is taken as one, the first that does winning.
DriveCommand parseDriveCommand(const QString &line)
{
    DriveCommand cmd;
    static const QRegularExpression programWord(QStringLiteral("[^\\s/=@]+"));
    auto it = programWord.globalMatch(line);
    // A remark or a text put out names no command, whatever its words are.
    static const QRegularExpression quiet(QStringLiteral("^[\\s@]*(rem|echo)([\\s.:]|$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (quiet.match(line).hasMatch())
        return cmd;
    while (it.hasNext() && cmd.kind == CommandKind::None) {
        const QRegularExpressionMatch m = it.next();
        cmd.kind = commandKind(m.captured());
        if (cmd.kind == CommandKind::None)
            continue;
        QString rest = line.mid(m.capturedEnd());
        rest.replace(QLatin1Char('\t'), QLatin1Char(' '));
        const QStringList w = dosboxArguments(rest);
        static const QStringList valueSwitches
            = {QStringLiteral("-t"),     QStringLiteral("-size"),  QStringLiteral("-freesize"),
               QStringLiteral("-label"), QStringLiteral("-usecd"), QStringLiteral("-fs"),
               QStringLiteral("-l"),     QStringLiteral("-ide")};
        QStringList plain;
        for (qsizetype i = 0; i < w.size(); ++i) {
            const QString &word = w.at(i);
            if (word.startsWith(QLatin1Char('-')) && word.size() > 1) {
                if (word.compare(QLatin1String("-u"), Qt::CaseInsensitive) == 0) {
                    cmd.kind = CommandKind::None;
                    return cmd;
                }
                const bool takesValue = valueSwitches.contains(word, Qt::CaseInsensitive);
                if (takesValue && i + 1 < w.size()) {
                    if (word.compare(QLatin1String("-t"), Qt::CaseInsensitive) == 0)
                        cmd.type = w.at(i + 1).toLower();
                    if (word.compare(QLatin1String("-l"), Qt::CaseInsensitive) == 0)
                        cmd.drive = w.at(i + 1).toLower();
                    ++i;
                }
                continue;
            }
            QString value = word;
            value.replace(QLatin1String("%%"), QLatin1String("%"));
            plain << value;
        }
        if (cmd.kind == CommandKind::Boot) {
            cmd.paths = plain;
            return cmd;
        }
        if (plain.size() < 2) {
            cmd.kind = CommandKind::None;
            continue;
        }
        cmd.drive = plain.at(0).toLower();
        if (cmd.drive.endsWith(QLatin1Char(':')))
            cmd.drive.chop(1);
        cmd.paths = cmd.kind == CommandKind::Mount ? plain.mid(1, 1) : plain.mid(1);
    }
    return cmd;
}

QString homeOr(const QString &home)
{
    return QDir::cleanPath(home.isEmpty() ? QDir::homePath() : home);
}

// The home folder of the user `name`, empty when there is no such user.
QString homeOfUser(const QString &name)
{
#ifdef Q_OS_UNIX
    const QByteArray user = QFile::encodeName(name);
    if (const passwd *entry = getpwnam(user.constData()))
        return QFile::decodeName(entry->pw_dir);
#else
    Q_UNUSED(name);
#endif
    return {};
}

// A host path as DOSBox opens it: "~" and "~/..." in the home folder, "~user/..." in that user's
// home folder, anything else not starting with "/" in DOSBox's working folder, which a run sets to
// the home folder.
QString resolvedHostPath(const QString &written, const QString &home)
{
    if (written.isEmpty())
        return {};
    QString path = written;
    if (path.startsWith(QLatin1Char('~'))) {
        const qsizetype slash = path.indexOf(QLatin1Char('/'));
        const QString user = path.mid(1, slash < 0 ? -1 : slash - 1);
        const QString rest = slash < 0 ? QString() : path.mid(slash);
        const QString userHome = user.isEmpty() ? homeOr(home) : homeOfUser(user);
        if (!userHome.isEmpty())
            path = userHome + rest;
    }
    if (!path.startsWith(QLatin1Char('/')))
        path = homeOr(home) + QLatin1Char('/') + path;
    return QDir::cleanPath(path);
}

// An image path of IMGMOUNT or BOOT that names a file of a DOS drive ("C:\GAME.IMG") rather than
// a host file: DOSBox finds it on a drive that was mounted before.
bool isDosPath(const QString &written)
{
    return written.size() >= 2 && written.at(1) == QLatin1Char(':') && written.at(0).isLetter();
}

// The host paths a drive command opens, resolved.
QStringList hostPaths(const DriveCommand &cmd, const QString &home)
{
    QStringList paths;
    for (const QString &written : cmd.paths) {
        if (cmd.kind != CommandKind::Mount
            && (isDosPath(written)
                || written.compare(QLatin1String("empty"), Qt::CaseInsensitive) == 0))
            continue;
        const QString path = resolvedHostPath(written, home);
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

// The program's own files: the data folder, the folders on the way to it, and its lists,
// settings and configurations. Its Toolbox folder is a drive the program gives DOS itself.
QString refusedProgramFolder(const QString &path)
{
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(data::programFolderPath()));
    if (folder.isEmpty() || folder == QLatin1String("."))
        return {};
    if (platform::isInsideFolder(folder, path))
        return folder;
    for (const char *name : core::AppSupportSubfolders) {
        const QString sub = folder + QLatin1Char('/') + QLatin1String(name);
        if (platform::isInsideFolder(path, sub))
            return sub;
    }
    return {};
}

QString refusedLocation(const QString &path, const QString &home)
{
    const QString refused = platform::refusedSystemLocation(path, home);
    return refused.isEmpty() ? refusedProgramFolder(path) : refused;
}

QString refusedPath(const QString &path, const QString &home)
{
    const QString h = homeOr(home);
    const QString refused = refusedLocation(path, h);
    if (!refused.isEmpty())
        return refused;
    // A link in the path may lead into a system folder too.
    const QString real = QFileInfo(path).canonicalFilePath();
    if (!real.isEmpty() && real != path)
        return refusedLocation(real, QFileInfo(h).canonicalFilePath());
    return {};
}

// A line of the game's own as DOSBox's shell runs it: each "%NAME%" replaced by the value the SET
// lines before it gave NAME. "%%" stays for the command to read as "%".
// False when the line names a variable that none of them set.
bool expandVariables(QString &line, const QHash<QString, QString> &variables)
{
    if (!line.contains(QLatin1Char('%')))
        return true;
    bool known = true;
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        if (ch != QLatin1Char('%') || i + 1 >= line.size()) {
            out += ch;
            continue;
        }
        if (line.at(i + 1) == QLatin1Char('%') || line.at(i + 1).isDigit()) {
            out += line.mid(i, 2);
            ++i;
            continue;
        }
        const qsizetype end = line.indexOf(QLatin1Char('%'), i + 1);
        if (end < 0) {
            out += line.mid(i);
            break;
        }
        const auto value = variables.constFind(line.mid(i + 1, end - i - 1).toUpper());
        if (value == variables.constEnd()) {
            // Kept as written, so that the command still shows a path to refuse.
            known = false;
            out += line.mid(i, end - i + 1);
        } else {
            out += *value;
        }
        i = end;
    }
    line = out;
    return known;
}

// Notes what a SET line gives its variable ("set NAME=value"; an empty value removes it).
void noteSetCommand(const QString &line, QHash<QString, QString> &variables)
{
    static const QRegularExpression set(QStringLiteral("^[\\s@]*set\\s+([^=]+)=(.*)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = set.match(line);
    if (!m.hasMatch())
        return;
    const QString name = m.captured(1).trimmed().toUpper();
    if (m.captured(2).isEmpty())
        variables.remove(name);
    else
        variables.insert(name, m.captured(2));
}

} // namespace

QString mountedFolder(const QString &line, const QString &home)
{
    const DriveCommand cmd = parseDriveCommand(line);
    if (cmd.kind != CommandKind::Mount || cmd.paths.isEmpty())
        return {};
    return resolvedHostPath(cmd.paths.first(), home);
}

QString mountedDrive(const QString &line)
{
    const DriveCommand cmd = parseDriveCommand(line);
    return cmd.kind == CommandKind::Mount ? cmd.drive : QString();
}

QString refusedMountLine(const QString &line, const QString &home)
{
    for (const QString &path : hostPaths(parseDriveCommand(line), home)) {
        const QString refused = refusedPath(path, home);
        if (!refused.isEmpty())
            return refused;
    }
    return {};
}

bool isDriveCommand(const QString &line)
{
    static const QRegularExpression driveChange(QStringLiteral("^[\\s@]*[A-Za-z]:[\\\\/]?\\s*$"));
    if (driveChange.match(line).hasMatch())
        return true;
    static const QRegularExpression programWord(QStringLiteral("[^\\s/=@]+"));
    auto it = programWord.globalMatch(line);
    while (it.hasNext()) {
        const QString word = it.next().captured();
        static const QStringList prefixes
            = {QStringLiteral("lh"), QStringLiteral("loadhigh"), QStringLiteral("call")};
        if (prefixes.contains(word, Qt::CaseInsensitive))
            continue;
        return commandKind(word) != CommandKind::None;
    }
    return false;
}

QStringList missingHostPaths(const QStringList &lines, const QString &home)
{
    QStringList missing;
    for (const QString &line : lines) {
        const DriveCommand cmd = parseDriveCommand(line);
        const QString drive = cmd.drive.toUpper();
        for (const QString &path : hostPaths(cmd, home)) {
            const QFileInfo info(path);
            if (cmd.kind == CommandKind::Mount && !info.isDir())
                missing << QCoreApplication::translate(
                               "MountModul", "Drive %1: the folder \"%2\" does not exist.")
                               .arg(drive, path);
            else if (cmd.kind != CommandKind::Mount && !info.isFile())
                missing << QCoreApplication::translate(
                               "MountModul", "Drive %1: the disk image \"%2\" does not exist.")
                               .arg(drive, path);
        }
    }
    missing.removeDuplicates();
    return missing;
}

QStringList guardSystemLocations(mounting::MountState &state, const GameSlot &game,
                                 const QString &home)
{
    const auto leftOut = [&state](const QString &line, const QString &location) {
        state.problems << QCoreApplication::translate(
                              "MountModul",
                              "The line \"%1\" was left out of the run: it would give DOS the "
                              "system folder \"%2\".")
                              .arg(line, location);
    };
    // The RAM disk of the run may take a drive letter the game leaves unset.
    const QString ramDiskDrive
        = game.MountRamdiskDoIt ? ramDiskLetter(game.MountRamdiskAsDrive).toLower() : QString();
    const auto unmountedDrive = [&game, &state, &ramDiskDrive](const QString &line) {
        const DriveCommand cmd = parseDriveCommand(line);
        if (cmd.kind != CommandKind::Mount || cmd.drive == ramDiskDrive)
            return false;
        const bool unset = (cmd.drive == QLatin1String("a") && game.DrivesMntType[0] == 0)
            || (cmd.drive == QLatin1String("d") && game.DrivesMntType[2] == 0
                && cmd.type != QLatin1String("cdrom"));
        if (unset) {
            state.problems << QCoreApplication::translate(
                                  "MountModul",
                                  "The line \"%1\" was left out of the run: drive %2: is not set "
                                  "for this game.")
                                  .arg(line, cmd.drive.toUpper());
        }
        return unset;
    };
    const auto systemLocation = [&](const QString &line) {
        const QString location = refusedMountLine(line, home);
        if (location.isEmpty())
            return false;
        leftOut(line, location);
        return true;
    };
    state.lines.removeIf(unmountedDrive);
    state.lines.removeIf(systemLocation);
    state.bootLines.removeIf(systemLocation);

    QStringList autoexec(game.Autoexec.begin(), game.Autoexec.end());
    for (const LeftOutLine &refused : ownLinesLeftOut(autoexec, home)) {
        QString &line = autoexec[refused.index];
        if (refused.location.isEmpty())
            state.problems << QCoreApplication::translate(
                                  "MountModul",
                                  "The line \"%1\" was left out of the run: it names a variable "
                                  "that the lines before it do not set, so where it leads is not "
                                  "known.")
                                  .arg(line);
        else
            leftOut(line, refused.location);
        line.clear();
    }
    return autoexec;
}

QList<LeftOutLine> ownLinesLeftOut(const QStringList &lines, const QString &home)
{
    // The game's own lines may give a drive command its path through a variable they set.
    QList<LeftOutLine> refused;
    QHash<QString, QString> variables;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString expanded = lines.at(i);
        const bool known = expandVariables(expanded, variables);
        noteSetCommand(expanded, variables);
        if (!known && !hostPaths(parseDriveCommand(expanded), home).isEmpty())
            refused.append({i, QString()});
        else if (const QString location = refusedMountLine(expanded, home); !location.isEmpty())
            refused.append({i, location});
    }
    return refused;
}

} // namespace mounting
