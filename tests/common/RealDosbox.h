#pragma once

// Runs Debian's real `dosbox` headless for end-to-end tests: dummy SDL drivers, a temporary HOME,
// and a time limit. Tests judge a run by the files the guest writes and by DOSBox's own complaints.

#include <algorithm>
#include <memory>
#include <vector>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "common/TestFiles.h"

namespace mvtest {

struct DosboxRun
{
    bool started = false;
    bool finished = false; // ended within the time limit
    int exitCode = -1;
    QString output; // standard output and error, merged
};

// The path of the real emulator, empty when it is not installed.
inline QString realDosbox()
{
    return QStandardPaths::findExecutable(QStringLiteral("dosbox"));
}

// In CI the emulator must be there; elsewhere its tests are skipped.
#define MV_REQUIRE_DOSBOX()                                                                        \
    do {                                                                                           \
        if (mvtest::realDosbox().isEmpty()) {                                                      \
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))                         \
                QFAIL("dosbox is not installed");                                                  \
            QSKIP("dosbox is not installed");                                                      \
        }                                                                                          \
    } while (false)

// Lines of DOSBox's output that say it did not take something we gave it.
inline QStringList dosboxComplaints(const QString &output)
{
    static const QStringList markers = {QStringLiteral("is not a valid value"),
                                        QStringLiteral("Illegal"),
                                        QStringLiteral("Unknown"),
                                        QStringLiteral("overflow"),
                                        QStringLiteral("not found"),
                                        QStringLiteral("Exit to error"),
                                        QStringLiteral("does not exist"),
                                        QStringLiteral("doesn't exist"),
                                        QStringLiteral("must be on a host"),
                                        QStringLiteral("not permitted in secure mode")};
    QStringList found;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        for (const QString &marker : markers) {
            if (line.contains(marker, Qt::CaseInsensitive)) {
                found << line.trimmed();
                break;
            }
        }
    }
    return found;
}

// The environment DOSBox runs in without a screen or sound card, with `home` as its HOME.
inline QProcessEnvironment headlessEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("HOME"), home);
    // The tests' own fonts (TestFonts.h) are not the emulator's: where a path overflows one of
    // its buffers by a byte, whether it crashes moves with what its environment holds (Staging's
    // boot of a floppy image by a path one byte too long did not crash with this variable in it).
    env.remove(QStringLiteral("FONTCONFIG_FILE"));
    return env;
}

// Runs `dosbox` with `arguments` in a fresh HOME; kills it after `timeoutMs`.
inline DosboxRun runDosbox(const QStringList &arguments, const QString &workingDir = {},
                           int timeoutMs = 30000)
{
    DosboxRun run;
    QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(headlessEnvironment(home.path()));
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(realDosbox(), arguments);
    run.started = process.waitForStarted(10000);
    if (!run.started)
        return run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

// Runs a configuration text: writes it to a file in `dir` and starts `dosbox -conf <file>`.
inline DosboxRun runDosboxConf(const QString &confText, const QString &dir, int timeoutMs = 30000)
{
    const QString path = QDir(dir).filePath(QStringLiteral("run.conf"));
    if (!writeFile(path, confText.toUtf8()))
        return {};
    return runDosbox({QStringLiteral("-conf"), path}, dir, timeoutMs);
}

// One of several runs of the real `dosbox` that go side by side, each in a folder and a HOME of
// its own; `code` names it in a failure.
struct SideBySideRun
{
    QString code;
    QString folder;
    QTemporaryDir home;
    QProcess process;

    // Sets the run up to start the real `dosbox` headless in its folder with `arguments`.
    void prepare(const QStringList &arguments)
    {
        process.setProcessEnvironment(headlessEnvironment(home.path()));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(folder);
        process.setProgram(realDosbox());
        process.setArguments(arguments);
    }
};

// Runs `runs` to their end, `together` at a time. A run that does not start, or is still going
// after 30 s (it is killed), fails the test; the caller checks QTest::currentTestFailed().
inline void runSideBySide(const std::vector<std::unique_ptr<SideBySideRun>> &runs,
                          std::size_t together = 8)
{
    for (std::size_t first = 0; first < runs.size(); first += together) {
        const std::size_t end = std::min(runs.size(), first + together);
        for (std::size_t i = first; i < end; ++i)
            runs[i]->process.start();
        for (std::size_t i = first; i < end; ++i) {
            SideBySideRun &run = *runs[i];
            QVERIFY2(run.process.waitForStarted(10000), qPrintable(run.code));
            if (!run.process.waitForFinished(30000)) {
                run.process.kill();
                run.process.waitForFinished(5000);
                QFAIL(qPrintable(run.code + QStringLiteral(": DOSBox did not end")));
            }
        }
    }
}

} // namespace mvtest
