// A long session's memory: the plain DOSBox run again and again, in each sandbox mode this
// computer offers, with the tests' stand-in emulator (or /bin/true where the tests are not
// built), which ends at once. After twenty runs to settle, each round is one run; what the heap
// (mallinfo2) and the resident set hold more at the end than after the settling runs is given per
// run: a run that keeps something of itself shows as bytes that grow with the runs. 200 runs a
// mode unless MV_BENCH_RUNS names another number.
//
// Everything is written below a temporary home; the user's own folders are never used.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "data/Defaults.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/PlainRun.h"
#include "platform/Sandbox.h"
#include "startup/StartupSequence.h"

#include "BenchMain.h"

namespace {

QString emulatorStandIn()
{
#ifdef MV_FAKE_EMULATOR
    return QStringLiteral(MV_FAKE_EMULATOR);
#else
    return QStringLiteral("/bin/true");
#endif
}

void prepareApp()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    resetAppForTesting();
    startup::installProgramHooks();
    core::prepareDataFolders();
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.PathToDosbox = emulatorStandIn();
    App.dosboxversion = {QStringLiteral("0.74-3"), QStringLiteral("74")};
    App.DosbVersionLatest = 74;
    App.vv = 74;
    App.Games.resize(30);
    App.NumberOfGames = 20;
    data::applyStandardSettings(0);
    App.Games[0].KbdLayoutlistindex = 0;
}

// One plain run, waited for in the event loop as the program waits: false when none was started
// or it did not end.
bool oneRun()
{
    emulator::EmulatorRun *run = emulator::runPlainDosbox();
    if (!run)
        return false;
    if (!run->hasEnded()) {
        QEventLoop loop;
        QObject::connect(run, &emulator::EmulatorRun::ended, &loop, &QEventLoop::quit);
        // A timer of the wait's own, gone with it: a single shot would stay until it fires.
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(15000);
        loop.exec();
    }
    const bool ended = run->hasEnded();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ended;
}

qint64 heapBytes()
{
    return qint64(::mallinfo2().uordblks);
}

qint64 residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * (::sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

// The argument is the sandbox mode: 0 bubblewrap's namespace, 1 the kernel's ruleset, 2 none.
static void BM_PlainRunsHeldMemory(benchmark::State &state)
{
    prepareApp();
    const auto mode = platform::SandboxMode(state.range(0));
    if (mode == platform::SandboxMode::Namespace
        && platform::SandboxDetection::ofThisComputer().bestMode()
            != platform::SandboxMode::Namespace) {
        state.SkipWithError("the computer offers no namespace");
        return;
    }
    if (mode == platform::SandboxMode::KernelRuleset && !platform::sandboxAvailable()) {
        state.SkipWithError("the computer offers no kernel ruleset");
        return;
    }
    platform::SandboxSetup setup;
    setup.mode = mode;
    platform::holdRunsIn(setup);
    for (int i = 0; i < 20; ++i) {
        if (!oneRun()) {
            state.SkipWithError("the emulator did not run");
            return;
        }
    }
    ::malloc_trim(0);
    const qint64 heapBefore = heapBytes();
    const qint64 residentBefore = residentKb();
    for (auto _ : state) {
        if (!oneRun()) {
            state.SkipWithError("the emulator did not run");
            break;
        }
    }
    ::malloc_trim(0);
    const double runs = double(qMax<qint64>(1, state.iterations()));
    state.counters["heap_bytes_per_run"] = double(heapBytes() - heapBefore) / runs;
    state.counters["resident_kb_grown"] = double(residentKb() - residentBefore);
    emulator::Runs::instance().clear();
    platform::holdRunsIn({});
}
BENCHMARK(BM_PlainRunsHeldMemory)
    ->ArgName("sandbox")
    ->Arg(int(platform::SandboxMode::Namespace))
    ->Arg(int(platform::SandboxMode::KernelRuleset))
    ->Arg(int(platform::SandboxMode::None))
    ->Iterations(qEnvironmentVariableIntValue("MV_BENCH_RUNS") > 0
                     ? qEnvironmentVariableIntValue("MV_BENCH_RUNS")
                     : 200)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", QByteArray());
    qputenv("XDG_CONFIG_HOME", QByteArray());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    return benchlib::runBenchmarks(argc, argv);
}
