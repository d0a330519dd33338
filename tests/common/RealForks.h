#pragma once

// Runs the real DOSBox-X and DOSBox Staging builds kept beside the source tree
// (../shared/emulators, the versions the program's dialect knows) headless, as RealDosbox.h runs
// Debian's `dosbox`: dummy SDL drivers, a temporary HOME and settings folders, no display, no
// input. Tests judge a run by the fork's own complaints and by the settings it reports in effect
// ("config -wc").

#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "common/RealDosbox.h"
#include "common/TestFiles.h"

namespace mvtest {

enum class Fork { DosboxX, Staging };

inline QString forkName(Fork fork)
{
    return fork == Fork::DosboxX ? QStringLiteral("DOSBox-X 2023.03.31")
                                 : QStringLiteral("DOSBox Staging 0.80.1");
}

// The folder of the real forks, beside the source tree as in every checkout the tests run from.
inline QString sharedEmulatorsFolder()
{
    return QDir::cleanPath(QStringLiteral(MV_SOURCE_DIR "/../shared/emulators"));
}

// The fork's executable; empty when it is not there.
inline QString realFork(Fork fork)
{
    const QString path = sharedEmulatorsFolder()
        + (fork == Fork::DosboxX ? QStringLiteral("/dosbox-x-2023.03.31/dosbox-x")
                                 : QStringLiteral("/dosbox-staging-0.80.1/dosbox"));
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

// Debian's DOSBox and the two forks, each with the name a test's row gives it; a path is empty
// where that emulator is not there.
inline QList<std::pair<const char *, QString>> realEmulators()
{
    return {{"DOSBox 0.74-3", realDosbox()},
            {"DOSBox-X", realFork(Fork::DosboxX)},
            {"Staging", realFork(Fork::Staging)}};
}

// In CI the forks must be there (scripts/setup installs what they need); elsewhere their tests
// are skipped with a word about the folder.
#define MV_REQUIRE_FORK(fork)                                                                      \
    do {                                                                                           \
        if (mvtest::realFork(fork).isEmpty()) {                                                    \
            const QString why = mvtest::forkName(fork) + QStringLiteral(" is not in ")             \
                + mvtest::sharedEmulatorsFolder();                                                 \
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))                         \
                QFAIL(qPrintable(why));                                                            \
            QSKIP(qPrintable(why));                                                                \
        }                                                                                          \
    } while (false)

// Lines of a fork's output that say it did not take something it was given: Staging names unknown
// keys, refused values and keys it ignores now; DOSBox-X refused values of its fixed lists and
// values it dropped (it ignores unknown keys without a word: compare with its settings).
inline QStringList forkComplaints(const QString &output)
{
    static const QStringList markers = {QStringLiteral("is an invalid value"),
                                        QStringLiteral("is invalid"),
                                        QStringLiteral("Unknown option"),
                                        QStringLiteral("Deprecated option"),
                                        QStringLiteral("is not a valid value"),
                                        QStringLiteral("Illegal command"),
                                        QStringLiteral("overflow"),
                                        QStringLiteral("Exit to error"),
                                        QStringLiteral("has been removed")};
    QStringList found;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        for (const QString &marker : markers) {
            if (line.contains(marker, Qt::CaseInsensitive)) {
                found << line.trimmed();
                break;
            }
        }
    }
    return found;
}

// The environment a fork runs in without a screen or sound card, its settings in `home`.
inline QProcessEnvironment forkEnvironment(const QString &home)
{
    QProcessEnvironment env = headlessEnvironment(home);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    return env;
}

// The command that writes the settings in effect to the host file `path`, for [autoexec]. Both
// forks take a host path there (DOSBox-X puts a bare or DOS name into its own settings folder).
inline QString forkSettingsDump(Fork fork, const QString &path)
{
    return fork == Fork::DosboxX ? QStringLiteral("config -all -wc ") + path
                                 : QStringLiteral("config -wc ") + path;
}

struct ForkRun
{
    bool finished = false;
    QString output; // standard output and error, merged
};

// The fork's arguments for a headless run of the configuration file `conf` that ends after its
// [autoexec]; DOSBox-X also stops itself after `timeoutMs`. They are not the program's own:
// DOSBox-X's "-fastlaunch" saves a second a run and judges the keys and values of a file alike,
// but once hid a crash the program's runs met. What a run does with a path or a device is
// judged with the program's command line (common/ProgramArguments.h).
inline QStringList forkArguments(Fork fork, const QString &conf, int timeoutMs)
{
    return fork == Fork::DosboxX
        ? QStringList {QStringLiteral("-nogui"),      QStringLiteral("-nomenu"),
                       QStringLiteral("-fastlaunch"), QStringLiteral("-exit"),
                       QStringLiteral("-time-limit"), QString::number(timeoutMs / 1000),
                       QStringLiteral("-conf"),       conf}
        : QStringList {QStringLiteral("--noprimaryconf"), QStringLiteral("--nolocalconf"),
                       QStringLiteral("--exit"), QStringLiteral("-conf"), conf};
}

// Runs the fork on the configuration file `conf`, ending after its [autoexec] (which should end
// with "exit"), killed after `timeoutMs`. Nothing is read from the standard input.
inline ForkRun runFork(Fork fork, const QString &conf, const QString &workingDir,
                       int timeoutMs = 60000)
{
    ForkRun run;
    QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(forkEnvironment(home.path()));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setWorkingDirectory(workingDir);
    process.start(realFork(fork), forkArguments(fork, conf, timeoutMs));
    if (!process.waitForStarted(10000))
        return run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

// Section -> key -> value of a configuration text; names in lower case, [autoexec] left out.
using ConfKeys = QHash<QString, QHash<QString, QString>>;

inline ConfKeys confKeys(const QString &text)
{
    ConfKeys keys;
    QString section;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).toLower();
            keys[section];
            continue;
        }
        if (section.isEmpty() || section == QLatin1String("autoexec") || line.isEmpty()
            || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            keys[section].insert(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

// The keys of `written` that the fork does not have where they are written, each as a line. A key
// DOSBox-X moves to another section, saying so ("Redirected", "Migrated" in `output`), counts as
// one it has.
inline QStringList keysTheForkLacks(const QString &written, const QString &settings,
                                    const QString &output)
{
    const ConfKeys ours = confKeys(written);
    const ConfKeys theirs = confKeys(settings);
    QStringList missing;
    for (auto section = ours.constBegin(); section != ours.constEnd(); ++section) {
        for (auto key = section->constBegin(); key != section->constEnd(); ++key) {
            if (theirs.value(section.key()).contains(key.key()))
                continue;
            const bool moved
                = output.contains(
                      QStringLiteral("Redirected \"%1\" from [%2]").arg(key.key(), section.key()),
                      Qt::CaseInsensitive)
                || output.contains(
                    QStringLiteral("Migrated %1 from [%2]").arg(key.key(), section.key()),
                    Qt::CaseInsensitive);
            if (!moved)
                missing << QStringLiteral("[%1] %2=%3").arg(section.key(), key.key(), key.value());
        }
    }
    missing.sort();
    return missing;
}

// A configuration text made ready for a run here: the settings dump first in [autoexec], the
// section's own lines after it, and "exit" at the end.
inline QString withSettingsDump(const QString &conf, Fork fork, const QString &dumpPath)
{
    QString text = conf;
    const qsizetype at = text.indexOf(QLatin1String("[autoexec]\n"));
    const QString dump = forkSettingsDump(fork, dumpPath) + QLatin1Char('\n');
    if (at < 0)
        text += QStringLiteral("\n[autoexec]\n") + dump;
    else
        text.insert(at + 11, dump);
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text + QStringLiteral("exit\n");
}

// The levels the emulator's own "mixer" report shows, channel name -> left level.
inline QHash<QString, int> mixerLevels(const QString &report)
{
    static const QRegularExpression escapes(QStringLiteral("\x1b\\[[0-9;]*m"));
    static const QRegularExpression row(QStringLiteral("^([A-Z0-9-]+)\\s+(\\d+):(\\d+)\\s"));
    QHash<QString, int> levels;
    for (const QString &raw : QString(report).remove(escapes).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = row.match(raw.trimmed() + QLatin1Char(' '));
        if (m.hasMatch())
            levels.insert(m.captured(1), m.captured(2).toInt());
    }
    return levels;
}

} // namespace mvtest
