// The configuration file of one game is written before every run: how long the text takes to build,
// and how long the whole write takes with the profile folder and the save file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/App.h"
#include "data/Defaults.h"
#include "emulator/ConfigWriter.h"

namespace {

EmulatorFacts debianDosbox()
{
    EmulatorFacts facts;
    facts.variant = core::EmulatorVariant::DOSBox;
    facts.vv = 74;
    facts.version = QStringLiteral("74");
    facts.buildTag = core::BuildTag::MB6;
    facts.creationDate = QStringLiteral("2019");
    return facts;
}

// A game with the standard settings and the usual few changes, in slot 1 of the state.
void setUpGame(const QString &configurations)
{
    resetAppForTesting();
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.vv = 74;
    App.dosboxversion = {QStringLiteral("0.74-3"), QStringLiteral("74")};
    App.DosbMbStr = core::BuildTag::MB6;
    App.dbCreationdate = QStringLiteral("2019");
    App.MountToolboxasdrive = QStringLiteral("T:");
    App.PathToConfigurations = configurations;
    App.Games.resize(2);
    data::applyStandardSettings(1, debianDosbox());
    GameSlot &game = App.Games[1];
    game.GameTitle = QStringLiteral("Commander Keen 4");
    game.ProfilShortname = QStringLiteral("Keen4");
    game.capturesfldr = QStringLiteral("~/DOS Games/Keen4/capture");
    game.PathToMapper = QStringLiteral("~/DOS Games/Keen4");
    game.CpuCyclType = QStringLiteral("value");
    game.cpucycling = 12;
    game.Netserial[1] = QStringLiteral("nullmodem");
    game.NetTelnet[1] = true;
    App.CurrentSelGame = 1;
}

} // namespace

static void BM_ConfTextOnly(benchmark::State &state)
{
    QTemporaryDir dir;
    setUpGame(dir.path());
    const EmulatorFacts facts = debianDosbox();
    const emulator::ConfEnvironment env = emulator::ConfEnvironment::fromApp();
    for (auto _ : state) {
        emulator::ConfText conf = emulator::buildConfText(App.Games[1], facts, env);
        benchmark::DoNotOptimize(conf.text);
    }
}
BENCHMARK(BM_ConfTextOnly);

static void BM_WriteConfFile(benchmark::State &state)
{
    QTemporaryDir dir;
    setUpGame(dir.path());
    for (auto _ : state) {
        const emulator::ConfWriteResult result = emulator::writeConfiguration();
        if (!result.ok())
            state.SkipWithError("the configuration file could not be written");
        benchmark::DoNotOptimize(result.path);
    }
}
BENCHMARK(BM_WriteConfFile);

BENCHMARK_MAIN();
