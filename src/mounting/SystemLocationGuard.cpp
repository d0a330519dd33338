#include "mounting/SystemLocationGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/GameSlot.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"
#include "mounting/RamDisk.h"
#include "platform/PathForms.h"
#include "platform/SystemLocations.h"

namespace mounting {

namespace {

// The words of a DOS command line as DOSBox splits them: at blanks, with double quotes grouping
// and removed.
QStringList words(const QString &line)
{
    QStringList result;
    QString word;
    bool inQuotes = false;
    bool hasWord = false;
    for (const QChar ch : line) {
        if (ch == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            hasWord = true;
        } else if (ch.isSpace() && !inQuotes) {
            if (hasWord)
                result << word;
            word.clear();
            hasWord = false;
        } else {
            word += ch;
            hasWord = true;
        }
    }
    if (hasWord)
        result << word;
    return result;
}

struct MountCommand
{
    QString drive;
    QString folder;
    QString type;
    bool valid = false;
};

MountCommand parseMount(const QString &line)
{
    MountCommand cmd;
    QString text = line.trimmed();
    while (text.startsWith(QLatin1Char('@')))
        text = text.mid(1).trimmed();
    QStringList w = words(text);
    if (w.isEmpty() || w.first().compare(QLatin1String("mount"), Qt::CaseInsensitive) != 0)
        return cmd;
    w.removeFirst();
    static const QStringList valueSwitches
        = {QStringLiteral("-t"), QStringLiteral("-size"), QStringLiteral("-freesize"),
           QStringLiteral("-label"), QStringLiteral("-usecd")};
    QStringList plain;
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QString &word = w.at(i);
        if (word.startsWith(QLatin1Char('-'))) {
            if (word.compare(QLatin1String("-u"), Qt::CaseInsensitive) == 0)
                return cmd;
            const bool takesValue = valueSwitches.contains(word, Qt::CaseInsensitive);
            if (takesValue && i + 1 < w.size()) {
                if (word.compare(QLatin1String("-t"), Qt::CaseInsensitive) == 0)
                    cmd.type = w.at(i + 1).toLower();
                ++i;
            }
            continue;
        }
        plain << word;
    }
    if (plain.size() < 2)
        return cmd;
    cmd.drive = plain.at(0).toLower();
    if (cmd.drive.endsWith(QLatin1Char(':')))
        cmd.drive.chop(1);
    cmd.folder = plain.at(1);
    cmd.folder.replace(QLatin1String("%%"), QLatin1String("%"));
    cmd.valid = true;
    return cmd;
}

QString homeOr(const QString &home)
{
    return QDir::cleanPath(home.isEmpty() ? QDir::homePath() : home);
}

} // namespace

QString mountedFolder(const QString &line, const QString &home)
{
    const MountCommand cmd = parseMount(line);
    return cmd.valid ? fullCommandPath(cmd.folder, home) : QString();
}

QString mountedDrive(const QString &line)
{
    return parseMount(line).drive;
}

QString refusedMountLine(const QString &line, const QString &home)
{
    const QString folder = mountedFolder(line, home);
    if (folder.isEmpty())
        return {};
    const QString h = homeOr(home);
    const QString refused = SystemLocations::refusedLocation(folder, h);
    if (!refused.isEmpty())
        return refused;
    // A link in the path may lead into a system folder too.
    const QString real = QFileInfo(folder).canonicalFilePath();
    if (!real.isEmpty() && real != folder)
        return SystemLocations::refusedLocation(real, QFileInfo(h).canonicalFilePath());
    return {};
}

QStringList guardSystemLocations(MountState &state, const GameSlot &game, const QString &home)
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
        const MountCommand cmd = parseMount(line);
        if (!cmd.valid || cmd.drive == ramDiskDrive)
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
    for (QString &line : autoexec) {
        if (systemLocation(line))
            line.clear();
    }
    return autoexec;
}

} // namespace mounting
