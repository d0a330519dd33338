#include "mounting/DriveCommandWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <pwd.h>
#endif

#include "mounting/DosShellWords.h"

namespace mounting {

namespace {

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

// `path` (absolute) with each ".." taken from the folder the links before it lead to, as the
// operating system takes it: "/games/link/.." is the folder above the link's target, not /games.
// Links that no ".." follows stay as written, so that the path names what the user wrote.
QString withParentsOfLinks(const QString &path)
{
    if (!path.contains(QLatin1String("..")))
        return QDir::cleanPath(path);
    QString current = QStringLiteral("/");
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            const QString real = QFileInfo(current).canonicalFilePath();
            current = QFileInfo(real.isEmpty() ? current : real).path();
            continue;
        }
        current
            = current == QLatin1String("/") ? current + part : current + QLatin1Char('/') + part;
    }
    return QDir::cleanPath(current);
}

// An image path of IMGMOUNT or BOOT that names a file of a DOS drive ("C:\GAME.IMG") rather than
// a host file: DOSBox finds it on a drive that was mounted before.
bool isDosPath(const QString &written)
{
    return written.size() >= 2 && written.at(1) == QLatin1Char(':') && written.at(0).isLetter();
}

} // namespace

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

DriveCommand parseDriveCommand(const QString &line, bool expanded)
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
                // MOUNT and IMGMOUNT unmount the word after "-u", wherever it stands; a "-u"
                // with nothing after it is no switch of theirs, and the line mounts.
                if (word.compare(QLatin1String("-u"), Qt::CaseInsensitive) == 0
                    && cmd.kind != CommandKind::Boot) {
                    if (i + 1 < w.size()) {
                        cmd.kind = CommandKind::None;
                        // DOSBox reads the drive from the word's first letter ("d", "D:").
                        cmd.unmounted = w.at(i + 1).left(1).toLower();
                        return cmd;
                    }
                    continue;
                }
                const bool takesValue = valueSwitches.contains(word, Qt::CaseInsensitive);
                if (takesValue && i + 1 < w.size()) {
                    if (word.compare(QLatin1String("-t"), Qt::CaseInsensitive) == 0)
                        cmd.type = w.at(i + 1).toLower();
                    if (word.compare(QLatin1String("-l"), Qt::CaseInsensitive) == 0)
                        cmd.drive = w.at(i + 1).toLower();
                    if (word.compare(QLatin1String("-fs"), Qt::CaseInsensitive) == 0)
                        cmd.fs = w.at(i + 1).toLower();
                    if (word.compare(QLatin1String("-size"), Qt::CaseInsensitive) == 0)
                        cmd.sized = true;
                    ++i;
                }
                continue;
            }
            QString value = word;
            if (!expanded)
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
    return withParentsOfLinks(path);
}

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

ImageMedium imageMediumOf(const DriveCommand &cmd)
{
    return cmd.kind == CommandKind::Boot ? ImageMedium::Disk : mediumOfType(cmd.type);
}

} // namespace mounting
