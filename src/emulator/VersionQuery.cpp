#include "emulator/VersionQuery.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "core/App.h"
#include "core/TextCuts.h"
#include "core/WorkOnItsThread.h"
#include "emulator/CommandLine.h"
#include "emulator/RunOutputs.h"
#include "emulator/RunSandbox.h"
#include "platform/PoolTasks.h"
#include "platform/ProcessStart.h"
#include "platform/Sandbox.h"

namespace emulator {

namespace {

// Long enough for an emulator that loads its libraries on a busy machine: DOSBox Staging, which
// answers in a tenth of a second on a quiet one, had not answered after two seconds beside a
// build's worth of other work. A program that does not answer at all is given up on after this.
constexpr int kTimeLimitMs = 10000;

// bubblewrap's complaint is one short line; a longer text is cut where the user reads it.
constexpr qsizetype kMaxFailureLength = 300;

// A query that has not ended after this long shows its window, where the user can stop waiting.
constexpr int kWindowAfterMs = 400;

// How long one wait for the program's output lasts at most: a stop is seen within it.
constexpr int kLookForStopMs = 100;

std::atomic<int> g_timeoutMs = kTimeLimitMs;

bool onApplicationThread()
{
    const auto *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

struct WindowHook
{
    QMutex lock;
    VersionQueryWindow window;
};

WindowHook &windowHook()
{
    static WindowHook hook;
    return hook;
}

// What one query got: the program's output, or why the sandbox could not start the program,
// whose words are no answer of the program's.
struct QueryResult
{
    // No answer, or the program's answer.
    QueryResult(std::nullopt_t) { }
    QueryResult(const QString &text)
        : output(text)
    {
    }
    static QueryResult failedSandbox(const QString &why)
    {
        QueryResult result(std::nullopt);
        result.sandboxFailure = why;
        return result;
    }

    static QueryResult notInTime()
    {
        QueryResult result(std::nullopt);
        result.inTime = false;
        return result;
    }

    std::optional<QString> output;
    QString sandboxFailure;
    bool inTime = true;
};

// A query asked for ahead and still running, with the file as it was when it was asked.
struct PendingAnswer
{
    QDateTime modified;
    qint64 size = -1;
    std::shared_future<QueryResult> output;
    // Set by the user who stopped waiting for it.
    std::shared_ptr<std::atomic<bool>> stop;
};

QHash<QString, PendingAnswer> &pending()
{
    static QHash<QString, PendingAnswer> answers;
    return answers;
}

// The sandbox's words of the last query of each file that it could not start.
QHash<QString, QString> &sandboxFailures()
{
    static QHash<QString, QString> failures;
    return failures;
}

// Guards the pending answers and the failures: a query asked for ahead ends on a
// thread of its own.
QMutex &answersLock()
{
    static QMutex lock;
    return lock;
}

// Runs the query with `home` as the emulator's home, a throw-away folder that outlives the process.
// `stop`, once set, ends the wait as the time limit does.
QueryResult runQuery(const QString &executable, const QTemporaryDir &home,
                     const std::atomic<bool> &stop)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Some builds open their video and audio before they look at the arguments.
    env.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    // Asking for the version is no start of the emulator: a build that writes its own settings
    // file as it starts (DOSBox Staging's dosbox-staging.conf) writes it into a folder that goes
    // away, never into the user's home.
    if (home.isValid()) {
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        process.setWorkingDirectory(home.path());
    }
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    CommandLine line;
    line.program = executable;
    line.workingDirectory = home.path();
    process.setProgram(executable);
    process.setArguments({QStringLiteral("-version")});
    // Its settings folders are the throw-away home's: nothing of the query stays.
    const SandboxStart sandbox = sandboxProcess(process, line, env, platform::runsSandbox(),
                                                home.isValid() ? home.path() : QString());
    // A sandbox that could not be made asked nothing: that is no answer of the program's.
    if (!sandbox.error.isEmpty())
        return QueryResult::failedSandbox(
            core::leftWholeCharacters(sandbox.error, kMaxFailureLength));
    if (!sandbox.notWritten.isEmpty())
        return QueryResult::failedSandbox(core::leftWholeCharacters(
            sandbox.notWritten.split(u'\n').join(QStringLiteral(": ")), kMaxFailureLength));
    // A file the system cannot run gives no answer: its helpers would run it as a shell script,
    // whose complaints are no version.
    if (!sandbox.cannotStart.isEmpty())
        return std::nullopt;
    platform::startProcess(process);
    // The query's end is waited for here, where no other event may run.
    const DeliveriesAtOnce atOnce;
    const QDeadlineTimer deadline(g_timeoutMs);
    if (!process.waitForStarted(int(qMax<qint64>(1, deadline.remainingTime())))) {
        if (process.error() == QProcess::Timedout)
            return QueryResult::notInTime();
        // In a namespace the process started is bubblewrap, not the program: bubblewrap gone
        // since the start, or no longer runnable, asked nothing.
        if (sandbox.sandboxed && sandbox.mode == platform::SandboxMode::Namespace)
            return QueryResult::failedSandbox(core::leftWholeCharacters(
                process.program() + QStringLiteral(": ") + process.errorString(),
                kMaxFailureLength));
        return std::nullopt;
    }
    // A version answer is a few lines: a program that goes on printing is not read without bound.
    constexpr qsizetype kMaxOutput = 64 * 1024;
    QByteArray output;
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired() && !stop.load()
           && output.size() < kMaxOutput) {
        process.waitForReadyRead(
            int(qBound(qint64(1), deadline.remainingTime(), qint64(kLookForStopMs))));
        output += process.readAll();
    }
    if (process.state() != QProcess::NotRunning) {
        // A program that printed its answer and then waits counts as answered.
        const bool answered = !output.trimmed().isEmpty();
        platform::killProcess(process);
        process.waitForFinished(1000);
        // A program the user stopped waiting for is taken for one that did not answer; one the
        // time limit ended may only have been slow.
        if (!answered)
            return stop.load() ? QueryResult(std::nullopt) : QueryResult::notInTime();
    } else if (sandbox.sandboxed && process.exitStatus() == QProcess::NormalExit) {
        // bubblewrap, or the ruleset's helper, that could not start the program says why in its
        // own words, as it does for a run: they are no answer of the program's.
        output += process.readAll();
        const QString printed = QString::fromLocal8Bit(output.left(kMaxOutput));
        QString why = namespaceFailureIn(process.exitCode(), printed);
        if (why.isEmpty() && process.exitCode() == platform::Sandbox::kFailedExitCode)
            why = platform::Sandbox::failureIn(printed);
        if (!why.isEmpty())
            return QueryResult::failedSandbox(core::leftWholeCharacters(why, kMaxFailureLength));
    }
    output += process.readAll();
    const QString text = QString::fromLocal8Bit(output.left(kMaxOutput)).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> queryVersionOutput(const QString &executable)
{
    const QFileInfo info(executable);
    if (executable.isEmpty() || !info.isFile() || !info.isExecutable())
        return std::nullopt;
    const QString key = info.absoluteFilePath();
    QMutexLocker locker(&answersLock());
    if (const std::optional<KeptVersionOutput> kept = keptVersionOutput(info))
        return kept->output;
    // Once the program has quit, nobody waits for an answer: the program is not started only to
    // be ended at once, and is not judged.
    if (onApplicationThread() && (App.ProgramHasQuit || core::quitMetByAWait()))
        return std::nullopt;
    const PendingAnswer ahead = pending().take(key);
    locker.unlock();
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    // An answer asked for ahead counts when the file is still the one that was asked.
    const bool askedAhead
        = ahead.output.valid() && ahead.modified == modified && ahead.size == size;
    const std::shared_ptr<std::atomic<bool>> stop
        = askedAhead && ahead.stop ? ahead.stop : std::make_shared<std::atomic<bool>>(false);
    QueryResult result(std::nullopt);
    const auto ask = [&result, &ahead, &key, &stop, askedAhead] {
        result = askedAhead ? ahead.output.get() : runQuery(key, QTemporaryDir(), *stop);
    };
    bool stoppedAtQuit = false;
    // An answer asked for ahead that is already there is taken as it is: there is nothing to wait
    // for on another thread.
    const bool answered
        = askedAhead && ahead.output.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (onApplicationThread() && !answered) {
        VersionQueryWindow window;
        {
            const QMutexLocker hooked(&windowHook().lock);
            window = windowHook().window;
        }
        // The window goes on painting while the program is asked. Until the query's window is
        // up the user's input waits, and then reaches that window alone: what asked (a choice in
        // the preferences, a run's start) goes on with the answer as before.
        core::waitForWorkOnItsThread(QStringLiteral("VersionQuery"), ask, kWindowAfterMs,
                                     window ? std::function<std::function<void()>()>(
                                         [&window, &key, &stop] { return window(key, stop); })
                                            : std::function<std::function<void()>()>(),
                                     true, [&stop, &stoppedAtQuit] {
                                         // Nobody waits for the answer once the program has quit.
                                         stoppedAtQuit = true;
                                         stop->store(true);
                                     });
    } else {
        ask();
    }
    // The program was not judged: it is asked again where anything asks it before the end.
    if (stoppedAtQuit)
        return std::nullopt;
    locker.relock();
    // A program the sandbox could not start gave no answer of its own: the file is asked again
    // next time, when its target may be reachable, or the runs held otherwise.
    if (!result.sandboxFailure.isEmpty()) {
        sandboxFailures().insert(key, result.sandboxFailure);
        return std::nullopt;
    }
    sandboxFailures().remove(key);
    keepVersionOutput(key, modified, size, {result.output, result.inTime});
    return result.output;
}

QString versionQuerySandboxFailure(const QString &executable)
{
    const QFileInfo info(executable);
    if (executable.isEmpty())
        return {};
    const QMutexLocker locker(&answersLock());
    return sandboxFailures().value(info.absoluteFilePath());
}

QMap<QString, QString> versionQuerySandboxFailures()
{
    const QMutexLocker locker(&answersLock());
    QMap<QString, QString> failures;
    for (auto failure = sandboxFailures().cbegin(); failure != sandboxFailures().cend(); ++failure)
        failures.insert(failure.key(), failure.value());
    return failures;
}

void askAgainWhereNoAnswerCameInTime()
{
    forgetVersionOutputsNotInTime();
}

bool versionQueryRanOutOfTime(const QString &executable)
{
    const QFileInfo info(executable);
    if (executable.isEmpty() || !info.isFile())
        return false;
    const std::optional<KeptVersionOutput> kept = keptVersionOutput(info);
    return kept && !kept->inTime;
}

QStringList versionQueriesOutOfTime()
{
    return versionOutputsNotInTime();
}

void askVersionAhead(const QString &executable)
{
    const QFileInfo info(executable);
    if (executable.isEmpty() || !info.isFile() || !info.isExecutable())
        return;
    const QString key = info.absoluteFilePath();
    const QMutexLocker locker(&answersLock());
    if (keptVersionOutput(info) || pending().contains(key))
        return;
    auto answer = std::make_shared<std::promise<QueryResult>>();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    pending().insert(key, {info.lastModified(), info.size(), answer->get_future().share(), stop});
    // A thread of the pool of waits runs the query the way it runs here, waiting with its own time
    // limit. The answer is handed over before the throw-away home is removed, which nobody waits
    // for. It is read once there first: the patterns an answer is read with are made at their first
    // use, a few tenths of a millisecond that the start would otherwise spend where its window
    // waits for the answer.
    platform::startOnPool(platform::poolOfWaits(), [answer, key, stop] {
        const QTemporaryDir home;
        QueryResult result = runQuery(key, home, *stop);
        if (result.output)
            parseVersionAnswer(*result.output);
        answer->set_value(std::move(result));
    });
}

std::optional<VersionAnswer> queryVersion(const QString &executable)
{
    const std::optional<QString> output = queryVersionOutput(executable);
    if (!output)
        return std::nullopt;
    return parseVersionAnswer(*output);
}

void setVersionQueryWindow(VersionQueryWindow window)
{
    const QMutexLocker hooked(&windowHook().lock);
    windowHook().window = std::move(window);
}

void setVersionQueryTimeoutForTesting(int milliseconds)
{
    g_timeoutMs = milliseconds > 0 ? milliseconds : kTimeLimitMs;
}

void clearVersionQueryCacheForTesting()
{
    const QMutexLocker locker(&answersLock());
    forgetVersionOutputs();
    pending().clear();
    sandboxFailures().clear();
}

} // namespace emulator
