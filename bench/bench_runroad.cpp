// The road of a double click in a library of 10,000 games: from "run this slot" to the emulator
// process started. The emulator is the tests' stand-in, which ends at once (or /bin/true where the
// tests are not built), so the time is the program's own: the drive commands, the configuration
// file, the command line and the start of the process. A second benchmark stops before anything
// touches the disk: the drive commands and the configuration text alone. The folders of the library
// are dated back, as a user's are, so that what the program keeps of them while they are unchanged
// counts as it does for the user.
//
// Everything is written below a temporary home; the user's own folders are never used.
#include <benchmark/benchmark.h>

#include <sys/time.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunGame.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPoint.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"
#include "mounting/SelectedGameInputs.h"
#include "startup/StartupSequence.h"

#include "BenchMain.h"

namespace {

constexpr qint64 kGames = 10000;

QString emulatorStandIn()
{
#ifdef MV_FAKE_EMULATOR
    return QStringLiteral(MV_FAKE_EMULATOR);
#else
    return QStringLiteral("/bin/true");
#endif
}

// The library: 10,000 games, each with its own folder (drive C at mount level 1: the folder of all
// the games), a CD folder and
// the usual few settings changed; made once for every benchmark.
class Library
{
public:
    static Library &instance()
    {
        static Library library;
        return library;
    }

    // The slot of the n-th run: the games are taken in turn, as a user would pick them.
    qint64 slotFor(qint64 n) const { return core::kFirstUserGameSlot + n % kGames; }

private:
    Library()
    {
        resetAppForTesting();
        startup::installProgramHooks();
        core::prepareDataFolders();
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = emulatorStandIn();
        App.dosboxversion = {QStringLiteral("0.74-3"), QStringLiteral("74")};
        App.DosbVersionLatest = 74;
        App.vv = 74;
        App.MountToolboxasdrive = QStringLiteral("T:");
        App.QuitDbwhengquits = true;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        App.NumberOfGames = core::kFirstUserGameSlot + kGames - 1;
        data::sizeGameSlots();
        data::applyStandardSettings(0);

        const QString games = QDir::homePath() + QStringLiteral("/DOS Games");
        data::applyStandardSettings(core::kFirstUserGameSlot);
        GameSlot model = App.Games[std::size_t(core::kFirstUserGameSlot)];
        model.DrivesMntType[1] = 1;
        model.Mntnumber = 1;
        model.GameExefile = QStringLiteral("GAME.EXE");
        model.GameParamsUse[0] = true;
        model.GameParamsText[0] = QStringLiteral("/nosound");
        model.RunAutoexec = true;
        model.Autoexec[0] = QStringLiteral("SET BLASTER=A220 I7 D1");
        model.DrivesMntType[3] = 1;
        model.Drivelabels[3] = QStringLiteral("GAMECD");
        for (qint64 i = 0; i < kGames; ++i) {
            GameSlot &game = App.Games[std::size_t(core::kFirstUserGameSlot + i)];
            game = model;
            const QString name = QStringLiteral("G%1").arg(i, 5, 10, QLatin1Char('0'));
            QDir().mkpath(games + QStringLiteral("/") + name + QStringLiteral("/CD"));
            game.GameTitle = QStringLiteral("Game number %1").arg(i);
            game.ProfilShortname = name;
            game.PathToGameFldr = QStringLiteral("~/DOS Games/") + name + QLatin1Char('/');
            game.Drivepathes[1] = QStringLiteral("~/DOS Games/") + name;
            game.Drivepathes[3] = game.Drivepathes[1].toString() + QStringLiteral("/CD");
            settle(games + QStringLiteral("/") + name);
        }
        settle(games);
        settle(QDir::homePath());
    }

    // A library is not made a moment before its games are run: its folders are dated an hour
    // back, as if nothing had changed in them since.
    static void settle(const QString &folder)
    {
        timeval times[2];
        gettimeofday(&times[0], nullptr);
        times[0].tv_sec -= 3600;
        times[1] = times[0];
        utimes(QFile::encodeName(folder).constData(), times);
    }
};

} // namespace

// The argument is the mount level of drive C: 0 the game's own folder, 1 the folder that holds
// all 10,000 game folders.
static void BM_DoubleClickToProcessStarted(benchmark::State &state)
{
    Library &library = Library::instance();
    const qint64 level = state.range(0);
    qint64 n = 0;
    for (auto _ : state) {
        App.CurrentSelGame = library.slotFor(n++);
        App.csg = App.CurrentSelGame;
        App.Games[std::size_t(App.CurrentSelGame)].Mntnumber = level;
        emulator::EmulatorRun *run
            = emulator::runGame(emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        if (!run || !run->process() || !run->process()->waitForStarted(5000)) {
            state.SkipWithError("the emulator was not started");
            break;
        }
        state.PauseTiming();
        run->process()->waitForFinished(5000);
        QCoreApplication::processEvents();
        emulator::Runs::instance().clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DoubleClickToProcessStarted)
    ->ArgName("drive_c_level")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// The drive commands and the configuration text of the selected game, as a run builds them,
// without the file, the command line and the process.
static void BM_DriveCommandsAndConfigurationText(benchmark::State &state)
{
    Library &library = Library::instance();
    const EmulatorFacts facts = EmulatorFacts::fromApp();
    const emulator::ConfEnvironment env = emulator::ConfEnvironment::fromApp();
    qint64 n = 0;
    for (auto _ : state) {
        App.CurrentSelGame = library.slotFor(n++);
        GameSlot &game = App.Games[std::size_t(App.CurrentSelGame)];
        mounting::MountState mounts;
        mounting::updateMountPoint(game);
        mounting::MountInputs in = mounting::gameInputs(App.CurrentSelGame);
        in.addGameDrives = true;
        in.forGameRun = true;
        mounting::buildMountLines(mounts, in);
        emulator::ConfRunFlags flags;
        flags.Mountlinestr = mounts.lines;
        flags.bootLines = mounts.bootLines;
        flags.startsProgram = true;
        const emulator::ConfText conf = emulator::buildConfText(game, facts, env, flags);
        benchmark::DoNotOptimize(conf.text);
    }
}
BENCHMARK(BM_DriveCommandsAndConfigurationText)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", QByteArray());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    return benchlib::runBenchmarks(argc, argv);
}
