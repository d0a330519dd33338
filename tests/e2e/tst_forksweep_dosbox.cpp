// The tables the fork sweep found, held to the real emulators (DOSBox-X 2023.03.31 and Staging
// 0.80.1 beside the source tree, Debian's DOSBox 0.74-3): the lowest mixer rate Staging runs the
// devices with on each machine, the GUS and Sound Blaster IRQs each machine has, the channel each
// mixer level reaches, and the drive commands each emulator reads whole. Every run is of the
// configuration the program writes for a game, started with the arguments the program itself
// gives the emulator, side by side and headless; each test judges what the emulator did by its
// own report (its mixer and its files) and what the program told.
//
// MV_FULL_SWEEP=1 runs the mixer rate table on every machine, card, OPL mode, device and rate the
// program offers for Staging and prints the floors found (some 5,000 runs, a few minutes), and
// measures every path limit of the drive commands; without it each floor and the rate below it
// run on the machines at the table's bounds.

#include <functional>

#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "common/DiskImages.h"
#include "common/ProgramArguments.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "core/NumericVersion.h"
#include "data/Defaults.h"
#include "documents/DocumentRouting.h"
#include "documents/MountChoices.h"
#include "documents/OpenedRuns.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorExamination.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunGame.h"
#include "entries/ProfileNames.h"
#include "mounting/ImageMounts.h"
#include "mounting/ImageScan.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"
#include "settings/sound/MixerLine.h"
#include "settings/sound/SampleRates.h"

using namespace mvtest;

namespace {

enum class Emulator { DosboxX, Staging, Plain };

QString nameOf(Emulator e)
{
    switch (e) {
    case Emulator::DosboxX:
        return QStringLiteral("DOSBox-X");
    case Emulator::Staging:
        return QStringLiteral("Staging");
    case Emulator::Plain:
        break;
    }
    return QStringLiteral("DOSBox 0.74-3");
}

QString executableOf(Emulator e)
{
    if (e == Emulator::Plain)
        return realDosbox();
    return realFork(e == Emulator::Staging ? Fork::Staging : Fork::DosboxX);
}

// The facts the program's own examination gives each of them, as choosing it in the preferences
// stores them.
EmulatorFacts factsOf(Emulator e)
{
    static QHash<int, EmulatorFacts> known;
    if (const auto found = known.constFind(int(e)); found != known.constEnd())
        return *found;
    const emulator::EmulatorExamination examined = emulator::examineEmulator(executableOf(e));
    EmulatorFacts facts;
    facts.variant = examined.variant;
    facts.version = examined.versionText();
    facts.buildTag = examined.buildTag;
    facts.creationDate = examined.buildYear;
    facts.vv = core::numericVersionOfText(facts.version, App.DosbVersionLatest);
    known.insert(int(e), facts);
    return facts;
}

// The emulators of `wanted` that are here; in CI all must be.
QList<Emulator> present(const QList<Emulator> &wanted)
{
    QList<Emulator> here;
    for (Emulator e : wanted) {
        if (!executableOf(e).isEmpty())
            here << e;
        else if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))
            QTest::qFail(qPrintable(nameOf(e) + QStringLiteral(" is not here")), __FILE__,
                         __LINE__);
    }
    return here;
}

// A game of the built-in settings for the emulator, as a new game has them.
GameSlot newGame(const EmulatorFacts &facts)
{
    App.Games.resize(std::size_t(core::kFirstUserGameSlot) + 1);
    data::applyStandardSettings(core::kFirstUserGameSlot, facts);
    GameSlot g = App.Games[std::size_t(core::kFirstUserGameSlot)];
    g.GameTitle = QStringLiteral("Sweep");
    g.ProfilShortname = QStringLiteral("Sweep");
    g.gus = false;
    return g;
}

// One run: the configuration text the program wrote for `game`, in a folder of its own that is
// the run's drive C; `report` are the DOS commands after the program's own lines that write what
// the emulator has into that folder.
struct Run
{
    QString code;
    Emulator emulator = Emulator::Plain;
    GameSlot game;
    QString conf; // as written
    QString notice; // what the program tells with the file
    QStringList problems; // what the drive commands left out, told to the user
    QString folder;
    QStringList environment; // "NAME=value", put into the emulator's environment besides
    bool crashed = false;
    bool hung = false;
    QString output;
};

// The configuration the program writes for a run of `game` on drive C at `folder`, with `report`
// before the end; `bootLines` as the drive commands of a game that boots, `testsMounts` for the
// test of its drive commands.
void writeProgramConf(Run &run, const QString &report, const QStringList &driveLines = {},
                      const QStringList &bootLines = {}, bool testsMounts = false)
{
    const EmulatorFacts facts = factsOf(run.emulator);
    emulator::ConfEnvironment env;
    env.home = QDir::homePath();
    env.batchFolder = run.folder;
    env.standardProfile = run.game;
    emulator::ConfRunFlags flags;
    flags.Mountlinestr = QStringList {QStringLiteral("mount C \"%1\"").arg(run.folder)} + driveLines
        + QStringList {QStringLiteral("C:")};
    flags.bootLines = bootLines;
    flags.testsMounts = testsMounts;
    const emulator::ConfText text = emulator::buildConfText(run.game, facts, env, flags);
    run.conf = text.text;
    if (!text.batchFile.isEmpty())
        writeFile(run.folder + u'/' + QLatin1String(emulator::AutoexecBatchName),
                  text.batchFile.toLatin1());
    run.notice = core::soundCardNotice(run.game, facts);
    QString conf = run.conf;
    if (!conf.endsWith(u'\n'))
        conf += u'\n';
    conf += report + QStringLiteral("exit\n");
    writeFile(run.folder + QStringLiteral("/run.conf"), conf.toUtf8());
}

// The configuration as written but for the [section] key's value, which is `value`: what the
// emulator does with a stored value the program adapts.
void replaceValue(Run &run, const QString &section, const QString &key, const QString &value)
{
    QString conf = fileText(run.folder + QStringLiteral("/run.conf"));
    const qsizetype at = conf.indexOf(QLatin1Char('[') + section + QLatin1Char(']'));
    QRegularExpression line(QStringLiteral("\\n%1=[^\\n]*").arg(key));
    QRegularExpressionMatch m = line.match(conf, at);
    if (at < 0 || !m.hasMatch())
        conf.insert(conf.indexOf(QLatin1Char('\n'), at) + 1, key + u'=' + value + u'\n');
    else
        conf.replace(m.capturedStart(), m.capturedLength(), u'\n' + key + u'=' + value);
    writeFile(run.folder + QStringLiteral("/run.conf"), conf.toUtf8());
}

// What shows that the emulator stopped: Staging's filters throw at start and some of its runs
// then hang in their exit handlers.
bool saysItStopped(const QString &output)
{
    return output.contains(QLatin1String("EXCEPTION:"))
        || output.contains(QLatin1String("Nyquist frequency"));
}

// Runs every run, `together` side by side, each with the program's own command line, ended
// after 30 s at the most, or as soon as `done` holds for it.
void runAll(std::vector<Run> &runs, std::size_t together = 6,
            const std::function<bool(const Run &)> &done = {})
{
    struct Going
    {
        Run *run;
        std::unique_ptr<QTemporaryDir> home;
        std::unique_ptr<QProcess> process;
        QElapsedTimer since;
    };
    std::vector<Going> going;
    std::size_t next = 0;
    while (next < runs.size() || !going.empty()) {
        while (going.size() < together && next < runs.size()) {
            Run &run = runs[next++];
            Going g {&run, std::make_unique<QTemporaryDir>(), std::make_unique<QProcess>(), {}};
            const emulator::CommandLine line
                = programCommandLine(executableOf(run.emulator), factsOf(run.emulator),
                                     run.folder + QStringLiteral("/run.conf"));
            QProcessEnvironment environment = run.emulator == Emulator::Plain
                ? headlessEnvironment(g.home->path())
                : forkEnvironment(g.home->path());
            for (const QString &variable : std::as_const(run.environment))
                environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
            g.process->setProcessEnvironment(environment);
            g.process->setProcessChannelMode(QProcess::MergedChannels);
            g.process->setStandardInputFile(QProcess::nullDevice());
            g.process->setWorkingDirectory(run.folder);
            g.process->start(line.program, line.arguments);
            g.since.start();
            going.push_back(std::move(g));
        }
        for (auto it = going.begin(); it != going.end();) {
            it->process->waitForFinished(20);
            Run &run = *it->run;
            run.output += QString::fromLocal8Bit(it->process->readAll());
            const bool ended = it->process->state() == QProcess::NotRunning;
            const bool stopped = saysItStopped(run.output);
            if (!ended && !stopped && !(done && done(run)) && it->since.elapsed() < 30000) {
                ++it;
                continue;
            }
            if (!ended) {
                it->process->kill();
                it->process->waitForFinished(5000);
            }
            run.crashed = stopped || it->process->exitStatus() == QProcess::CrashExit
                || it->process->exitCode() != 0;
            run.hung = !ended && !stopped;
            it = going.erase(it);
        }
    }
}

// The configuration file a run of the game in `slot` reads.
QString confPathOf(qint64 slot)
{
    const QString name = slotAt(slot).ProfilShortname.toString();
    return entries::profileFolderPath(name) + u'/' + name + QStringLiteral(".conf");
}

// Runs `runs`, all of one emulator, as a double click on a game's row runs them: the emulator is
// chosen as the preferences choose it, each game is a user's game of its own with its folder as
// drive C and GAME.BAT, which runs `report`, as its program; the program writes the file, builds
// the drive commands and the command line and starts the emulator, a few side by side. The
// program's data folder is in `support`; `App` is put back to a fresh state at the end.
void runThroughTheProgram(std::vector<Run> &runs, const QString &support, const QString &report)
{
    if (runs.empty())
        return;
    resetAppForTesting();
    emulator::forgetAllEmulatorProcessesForTesting();
    emulator::Runs::instance().clear();
    App.PathToAppSupport = support;
    App.PathToConfigurations = support + QStringLiteral("/Configurations");
    QDir().mkpath(App.PathToConfigurations);
    const Emulator e = runs.front().emulator;
    chooseEmulator(executableOf(e), factsOf(e));
    App.DosbVersionLatest = 74;
    App.CurrentSelList = core::LeftBarList::UsersGames;
    App.QuitDbwhengquits = true;
    App.Securemode = true;
    App.Games.resize(std::size_t(core::kFirstUserGameSlot) + runs.size());
    App.NumberOfGames = qint64(App.Games.size()) - 1;
    data::applyStandardSettings(0, factsOf(e));
    App.Games[0].KbdLayoutlistindex = 0;
    RecordingSink sink;
    QString dosReport = report;
    dosReport.replace(u'\n', QLatin1String("\r\n"));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Run &run = runs[i];
        GameSlot &game = App.Games[std::size_t(core::kFirstUserGameSlot) + i];
        game = run.game;
        game.GameTitle = QStringLiteral("Sweep %1").arg(i);
        game.ProfilShortname = QStringLiteral("Sweep%1").arg(i);
        game.PathToGameFldr = run.folder + u'/';
        game.GameExefile = QStringLiteral("GAME.BAT");
        game.DrivesMntType[1] = 1;
        game.Mntnumber = 0;
        writeFile(run.folder + QStringLiteral("/GAME.BAT"), "@echo off\r\n" + dosReport.toLatin1());
    }
    // A run that has ended may be taken away when the next one starts: what it did is kept as
    // it ends.
    constexpr std::size_t together = 6;
    for (std::size_t first = 0; first < runs.size(); first += together) {
        const std::size_t last = std::min(runs.size(), first + together);
        std::vector<bool> ended(last - first, false);
        QObject listening;
        for (std::size_t i = first; i < last; ++i) {
            const qint64 slot = core::kFirstUserGameSlot + qint64(i);
            App.CurrentSelGame = slot;
            sink.messages.clear();
            emulator::EmulatorRun *started
                = emulator::runGame(emulator::RunRequest::game(slot, App.CurrentSelList));
            runs[i].problems = sink.messages;
            Run *run = &runs[i];
            const auto keep = [run, started, &ended, at = i - first] {
                run->output = started->output();
                run->crashed = !started->endedWell();
                ended[at] = true;
            };
            if (!started) {
                run->crashed = true;
                ended[i - first] = true;
            } else if (started->hasEnded()) {
                keep();
            } else {
                QObject::connect(started, &emulator::EmulatorRun::ended, &listening, keep);
            }
        }
        const auto allEnded = [&ended] {
            return std::all_of(ended.cbegin(), ended.cend(), [](bool e) { return e; });
        };
        for (int wait = 0; wait < 600 && !allEnded(); ++wait)
            QTest::qWait(50);
        for (std::size_t k = 0; k < ended.size(); ++k)
            runs[first + k].hung = !ended[k];
        quitRunningEmulators();
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Run &run = runs[i];
        const qint64 slot = core::kFirstUserGameSlot + qint64(i);
        run.conf = dosFileText(confPathOf(slot));
        run.game.gus = slotAt(slot).gus;
        run.notice = core::soundCardNotice(slotAt(slot), factsOf(e));
    }
    emulator::Runs::instance().clear();
    resetAppForTesting();
}

Run &newRun(std::vector<Run> &runs, QTemporaryDir &root, Emulator e, const GameSlot &game,
            const QString &code)
{
    Run run;
    run.code = nameOf(e) + QStringLiteral(": ") + code;
    run.emulator = e;
    run.game = game;
    static int made = 0;
    run.folder = root.filePath(QString::number(made++));
    QDir().mkpath(run.folder);
    runs.push_back(std::move(run));
    return runs.back();
}

// A path of `bytes` bytes below `start` that ends in `fileName`, in components the file system
// takes; its folders are made.
QString pathOfBytes(const QString &start, qint64 bytes, const QString &fileName)
{
    QString folder = start;
    const auto total = [&] { return (folder + u'/' + fileName).toUtf8().size(); };
    while (total() < bytes) {
        qsizetype n = std::min<qsizetype>(200, bytes - total() - 1);
        const qsizetype rest = bytes - total() - 1 - n;
        if (rest > 0 && rest < 3)
            n -= 3;
        folder += u'/' + QString(n, u'd');
    }
    QDir().mkpath(folder);
    return folder + u'/' + fileName;
}

// The rates the mixer's rate sheet offers for the emulator, lowest first.
QList<qint64> offeredMixerRates(const EmulatorFacts &facts)
{
    QList<qint64> rates;
    for (const qint64 rate : settings::sampleRates(facts)) {
        if (settings::sampleRateOffered(rate, settings::RateType::Mixer, facts))
            rates << rate;
    }
    std::sort(rates.begin(), rates.end());
    return rates;
}

// The devices beside the card and its OPL mode, each alone: none, the PC speaker in both models,
// the Tandy sound on and automatic, the GUS, the Disney sound source.
struct Devices
{
    const char *name;
    const char *speaker;
    const char *tandy;
    bool gus;
    bool disney;
};
const Devices kNoDevice {"", "off", "off", false, false};
const QList<Devices> &sideDevices()
{
    static const QList<Devices> all = {{"speaker", "discrete", "off", false, false},
                                       {"impulse speaker", "impulse", "off", false, false},
                                       {"tandy on", "off", "on", false, false},
                                       {"tandy auto", "off", "auto", false, false},
                                       {"gus", "off", "off", true, false},
                                       {"disney", "off", "off", false, true}};
    return all;
}

GameSlot soundGame(const EmulatorFacts &facts, const QString &machine, const QString &card,
                   const QString &opl, const Devices &devices, qint64 rate)
{
    GameSlot g = newGame(facts);
    g.machinetype = machine;
    g.SndCard = card;
    g.OplMode = opl;
    g.PCSpeakerStr = QLatin1String(devices.speaker);
    g.tandysound = QLatin1String(devices.tandy);
    g.gus = devices.gus;
    g.disney = devices.disney;
    g.MixerRate = rate;
    return g;
}

// The page's channel of a channel of an emulator's mixer report: 0 master, 1 Sound Blaster, 2 FM
// (any synthesiser chip), 3 GUS, 4 PC speaker, 5 CD audio; -1 for one the page has not.
int pageChannelOf(const QString &name)
{
    static const QHash<QString, int> channels
        = {{"MASTER", 0},      {"SB", 1},  {"FM", 2},   {"OPL", 2},       {"CMS", 2},
           {"GAMEBLASTER", 2}, {"GUS", 3}, {"SPKR", 4}, {"PCSPEAKER", 4}, {"CDAUDIO", 5}};
    return channels.value(name, -1);
}

} // namespace

class ForkSweepTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QStandardPaths::isTestModeEnabled());
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    // Staging stops at start when a device's filter does not fit below half the mixer rate: the
    // program writes the lowest rate the devices run with and tells the user. Each floor of the
    // table, on the machines on either side of its bounds, runs as the program writes it from a
    // stored 8000 Hz, and the next lower rate the sheet offers stops Staging: the table is
    // neither too low nor higher than needed. The full sweep holds the table to every machine,
    // card, OPL mode, device and offered rate.
    void mixerRateFloorsHoldOnStaging()
    {
        MV_REQUIRE_FORK(Fork::Staging);
        const EmulatorFacts facts = factsOf(Emulator::Staging);
        const QList<qint64> rates = offeredMixerRates(facts);
        QVERIFY(rates.size() >= 5);
        const bool full = qEnvironmentVariableIntValue("MV_FULL_SWEEP") != 0;
        struct Combination
        {
            QString machine;
            QString card;
            QString opl;
            Devices devices;
        };
        QList<Combination> combinations;
        // Besides the full sweep: the machines before EGA and two after, and the devices beside
        // the card on a machine of each kind (only the Tandy sound's automatic mode goes by the
        // machine).
        const QStringList machines = full
            ? core::machineTypes(facts)
            : QStringList {"hercules", "cga", "cga_mono", "tandy", "pcjr", "ega", "svga_s3"};
        const QStringList deviceMachines
            = full ? machines : QStringList {"hercules", "pcjr", "svga_s3"};
        for (const QString &machine : machines) {
            QVERIFY2(core::machineTypes(facts).contains(machine), qPrintable(machine));
            if (full) {
                for (const QString &card : core::sbTypes(facts)) {
                    for (const QString &opl : core::oplModes(facts))
                        combinations.append({machine, card, opl, kNoDevice});
                }
            } else {
                for (const auto &[card, opl] :
                     QList<std::pair<const char *, const char *>> {{"sb1", "auto"},
                                                                   {"sb2", "none"},
                                                                   {"sb1", "cms"},
                                                                   {"sbpro1", "opl3"},
                                                                   {"sbpro2", "auto"},
                                                                   {"sb16", "auto"},
                                                                   {"sb16", "opl2"},
                                                                   {"sb16", "opl3gold"},
                                                                   {"gb", "auto"},
                                                                   {"gb", "opl3"},
                                                                   {"none", "opl2"},
                                                                   {"none", "dualopl2"}})
                    combinations.append({machine, card, opl, kNoDevice});
            }
            if (!deviceMachines.contains(machine))
                continue;
            for (const Devices &devices : sideDevices())
                combinations.append({machine, "none", "none", devices});
        }

        QTemporaryDir root;
        std::vector<Run> runs;
        runs.reserve(std::size_t(combinations.size() * rates.size()));
        // Per combination the runs' indices: in the full sweep one per offered rate, each as
        // stored and not adapted; else the table's floor as written and the rate below it.
        QList<QList<std::size_t>> of;
        for (const Combination &c : combinations) {
            const QString code = QStringLiteral("%1 %2 %3 %4")
                                     .arg(c.machine, c.card, c.opl, QLatin1String(c.devices.name))
                                     .trimmed();
            QList<std::size_t> mine;
            const GameSlot game = soundGame(facts, c.machine, c.card, c.opl, c.devices, 8000);
            const qint64 floor = core::adaptedSettings(game, facts).MixerRate;
            const qsizetype at = rates.indexOf(floor);
            QVERIFY2(at >= 0, qPrintable(code));
            for (qsizetype i = 0; i < rates.size(); ++i) {
                if (!full && i != at && i != at - 1)
                    continue;
                Run &run = newRun(runs, root, Emulator::Staging, game,
                                  code + QStringLiteral(" at ") + QString::number(rates[i]));
                writeProgramConf(run, QStringLiteral("config -get mixer rate > C:\\RATE.TXT\n"));
                if (i != at || full)
                    replaceValue(run, QStringLiteral("mixer"), QStringLiteral("rate"),
                                 QString::number(rates[i]));
                mine << runs.size() - 1;
            }
            of << mine;
        }
        runAll(runs);

        QStringList wrong;
        QStringList table;
        for (qsizetype c = 0; c < combinations.size(); ++c) {
            const QList<std::size_t> &mine = of[c];
            const Run &first = runs[mine.first()];
            const qint64 floor = core::adaptedSettings(
                                     soundGame(facts, combinations[c].machine, combinations[c].card,
                                               combinations[c].opl, combinations[c].devices, 8000),
                                     facts)
                                     .MixerRate;
            if (full) {
                // The lowest rate from which on every offered rate runs.
                qint64 found = 0;
                for (qsizetype i = rates.size() - 1; i >= 0 && !runs[mine[i]].crashed; --i)
                    found = rates[i];
                table << first.code.section(QLatin1String(" at "), 0, 0) + u' '
                        + QString::number(found);
                if (found != floor)
                    wrong << first.code.section(QLatin1String(" at "), 0, 0)
                            + QStringLiteral(": runs from %1 Hz, the table says %2 Hz")
                                  .arg(found)
                                  .arg(floor);
                continue;
            }
            for (const std::size_t i : mine) {
                const Run &run = runs[i];
                const bool atFloor
                    = run.code.endsWith(QStringLiteral(" at ") + QString::number(floor));
                if (atFloor) {
                    const QString got = readDosFile(run.folder, QStringLiteral("RATE.TXT"));
                    if (run.crashed || got.trimmed() != QString::number(floor))
                        wrong << run.code + QStringLiteral(": stopped or runs at ") + got.trimmed()
                                + u' ' + run.output.right(300).simplified();
                    const bool adapted = floor != 8000;
                    if (adapted
                        != run.notice.contains(QStringLiteral("mixer rate of 8000\u00a0Hz")))
                        wrong << run.code + QStringLiteral(": told ") + run.notice;
                } else if (!run.crashed) {
                    wrong << run.code + QStringLiteral(": runs below the table's floor");
                }
            }
        }
        if (full)
            qInfo("%s", qPrintable(table.join(u'\n')));
        qInfo("Staging: %d combinations, %d runs, %d wrong", int(combinations.size()),
              int(runs.size()), int(wrong.size()));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n').left(4000)));
    }

    // A game with the GUS on and the Sound Blaster on IRQ 10, on every machine each emulator is
    // offered, run as a double click runs it: the game's program starts (its drive is changed to
    // whether the file has a GUS block or not), the run has a GUS where the program writes one, and
    // where it writes none the machine has none (the stored values, run as they are, give none
    // either) and the user is told. The stored switch stays on. DOSBox-X's PCjr machines have no
    // IRQ 10: the program writes IRQ 7 there and tells, and the stored IRQ, run as it is, meets
    // the missing second interrupt controller.
    void gusAndIrqOnEveryMachine()
    {
        const QList<Emulator> emulators
            = present({Emulator::DosboxX, Emulator::Staging, Emulator::Plain});
        if (emulators.isEmpty())
            QSKIP("no emulator is here");
        QTemporaryDir root;
        std::vector<Run> runs;
        const QString report = QStringLiteral("mixer > C:\\MIX.TXT\n");
        std::vector<Run> throughTheProgram;
        for (const Emulator e : emulators) {
            const EmulatorFacts facts = factsOf(e);
            std::vector<Run> written;
            for (const QString &machine : core::machineTypes(facts)) {
                GameSlot game = newGame(facts);
                game.machinetype = machine;
                game.SndCard = QStringLiteral("sb16");
                game.Sndirq = 10;
                game.gus = true;
                newRun(written, root, e, game, machine);
                const GameSlot shown = core::adaptedSettings(game, facts);
                if (shown.gus && shown.Sndirq == 10)
                    continue;
                Run &stored = newRun(runs, root, e, game, machine + QStringLiteral(" as stored"));
                writeProgramConf(stored, report);
                replaceValue(stored, QStringLiteral("gus"), QStringLiteral("gus"),
                             QStringLiteral("true"));
                replaceValue(stored, QStringLiteral("sblaster"), QStringLiteral("irq"),
                             QStringLiteral("10"));
            }
            runThroughTheProgram(written, root.filePath(QStringLiteral("support")), report);
            std::move(written.begin(), written.end(), std::back_inserter(throughTheProgram));
        }
        runAll(runs);
        std::move(throughTheProgram.begin(), throughTheProgram.end(), std::back_inserter(runs));
        QStringList wrong;
        int withoutGus = 0;
        for (const Run &run : runs) {
            const EmulatorFacts facts = factsOf(run.emulator);
            const QHash<QString, int> levels
                = mixerLevels(readDosFile(run.folder, QStringLiteral("MIX.TXT")));
            if (levels.isEmpty() || run.crashed) {
                wrong << run.code
                        + QStringLiteral(": the game's program did not run (%1) ")
                              .arg(run.hung          ? "still running"
                                       : run.crashed ? "failed"
                                                     : "ended")
                        + run.problems.join(u' ') + run.output.right(300).simplified();
                continue;
            }
            const bool slavePic = run.output.contains(QLatin1String("slave PIC"));
            const bool gusHeard = levels.contains(QStringLiteral("GUS"));
            if (run.code.endsWith(QLatin1String(" as stored"))) {
                const GameSlot shown = core::adaptedSettings(run.game, facts);
                if (!shown.gus && gusHeard)
                    wrong << run.code + QStringLiteral(": the machine has a GUS after all");
                if (shown.Sndirq != 10 && !slavePic)
                    wrong << run.code + QStringLiteral(": IRQ 10 is taken after all");
                continue;
            }
            if (!run.game.gus)
                wrong << run.code + QStringLiteral(": the stored GUS was switched off");
            const bool gusWritten = confKeys(run.conf).value("gus").value("gus") == "true";
            withoutGus += gusWritten ? 0 : 1;
            if (gusHeard != gusWritten)
                wrong << run.code
                        + QStringLiteral(": gus=%1 written, a GUS in the run: %2")
                              .arg(gusWritten)
                              .arg(gusHeard);
            if (gusWritten == run.notice.contains(QLatin1String("no Gravis UltraSound")))
                wrong << run.code + QStringLiteral(": told ") + run.notice;
            if (slavePic)
                wrong << run.code + QStringLiteral(": the IRQ written is not there");
            const QString irq = confKeys(run.conf).value("sblaster").value("irq");
            if ((irq != QLatin1String("10")) != run.notice.contains(QLatin1String("no IRQ 10")))
                wrong << run.code + QStringLiteral(": irq=%1 written, told ").arg(irq) + run.notice;
        }
        qInfo("%d runs, %d machines without a GUS", int(runs.size()), withoutGus);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n').left(4000)));
        QVERIFY(withoutGus > 0);
    }

    // Each level the mixer page keeps, set apart from the others (71 to 75), on each card and
    // OPL mode with the GUS and the PC speaker on: every channel of the run's own mixer report
    // that stands for one of the page's has that level, and a page channel whose level reaches
    // none is one the page says so of.
    void mixerLevelsReachTheirChannels()
    {
        const QList<Emulator> emulators
            = present({Emulator::DosboxX, Emulator::Staging, Emulator::Plain});
        if (emulators.isEmpty())
            QSKIP("no emulator is here");
        QTemporaryDir root;
        std::vector<Run> runs;
        for (const Emulator e : emulators) {
            const EmulatorFacts facts = factsOf(e);
            for (const char *card : {"sb1", "sb16", "gb", "none"}) {
                for (const QString &opl : core::oplModes(facts)) {
                    GameSlot game = newGame(facts);
                    game.machinetype = QStringLiteral("svga_s3");
                    game.SndCard = QLatin1String(card);
                    game.OplMode = opl;
                    game.gus = true;
                    game.PCSpeakerStr = QStringLiteral("true");
                    game.MixerRate = 44100;
                    for (std::size_t c = 0; c < GameSlot::kMixerChannels; ++c) {
                        game.MixerSimultan[c] = true;
                        game.MixerMute[c] = false;
                        game.MixerLeftCrnt[c] = game.MixerRightCrnt[c] = 71 + qint64(c);
                    }
                    Run &run = newRun(runs, root, e, game,
                                      QStringLiteral("%1 %2").arg(QLatin1String(card), opl));
                    writeProgramConf(run, QStringLiteral("mixer > C:\\MIX.TXT\n"));
                }
            }
        }
        runAll(runs);
        QStringList wrong;
        for (const Run &run : runs) {
            const QHash<QString, int> levels
                = mixerLevels(readDosFile(run.folder, QStringLiteral("MIX.TXT")));
            if (levels.isEmpty()) {
                wrong << run.code + QStringLiteral(": no mixer report ")
                        + run.output.right(300).simplified();
                continue;
            }
            std::array<bool, 6> reached {};
            for (auto channel = levels.constBegin(); channel != levels.constEnd(); ++channel) {
                const int page = pageChannelOf(channel.key());
                if (page < 0)
                    continue;
                reached[std::size_t(page)] = true;
                if (channel.value() != 71 + page)
                    wrong << run.code
                            + QStringLiteral(": %1 at %2, the page keeps %3")
                                  .arg(channel.key())
                                  .arg(channel.value())
                                  .arg(71 + page);
            }
            for (int page = 0; page < 5; ++page) {
                const QString note
                    = settings::mixerChannelNote(run.game, factsOf(run.emulator), page);
                if (reached[std::size_t(page)] == !note.isEmpty())
                    wrong << run.code
                            + QStringLiteral(": channel %1 reached: %2, the page says: %3")
                                  .arg(page)
                                  .arg(reached[std::size_t(page)])
                                  .arg(note);
            }
        }
        qInfo("%d runs", int(runs.size()));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n').left(4000)));
    }

    // Floppy images of long paths, each well within what Staging takes of one, on one drive:
    // their drive command would pass what Staging reads of a line, which it cuts. The program
    // mounts as many as fit and says which; the drive is there and reads its files. The line of
    // all of them, run as it was written before, leaves the drive empty.
    void imagesOfOneDriveFitItsCommand()
    {
        MV_REQUIRE_FORK(Fork::Staging);
        const EmulatorFacts facts = factsOf(Emulator::Staging);
        QTemporaryDir root(QStringLiteral("/tmp/mvlines-XXXXXX"));
        QVERIFY(root.isValid());
        // A folder of 1400 bytes, in components the file system takes.
        QString folder = root.filePath(QStringLiteral("images"));
        while (folder.size() < 1400 - 13)
            folder += u'/' + QString(std::min<qsizetype>(200, 1400 - 13 - folder.size() - 1), u'd');
        QVERIFY(QDir().mkpath(folder));
        GameSlot game = newGame(facts);
        game.DrivesMntType[0] = 2;
        game.ImgMntType[0] = QStringLiteral("floppy");
        game.ImgMntPathname[0] = folder;
        for (std::size_t i = 0; i < game.ImgMntFloppy.size(); ++i) {
            const QString name = QStringLiteral("DISK%1.IMG").arg(i, 4, 10, QLatin1Char('0'));
            QVERIFY(makeFat12Floppy(
                folder + u'/' + name,
                {{"FILE.TXT", "disk " + QByteArray::number(qulonglong(i)) + "\r\n"}}));
            QVERIFY((folder + u'/' + name).toUtf8().size()
                    < mounting::pathLengthLimit(facts, mounting::PathUse::DiskImage));
            game.ImgMntFloppy[i] = name;
        }
        mounting::MountInputs in;
        in.emulator = facts;
        in.game = &game;
        mounting::MountState state;
        mounting::addImageDrives(state, in);
        QCOMPARE(state.lines.size(), 1);
        const QString line = state.lines.first();
        const qsizetype all = qsizetype(game.ImgMntFloppy.size());
        const qsizetype given = line.count(QLatin1String(".IMG\""));
        qInfo("%d of %d images on a line of %d bytes", int(given), int(all),
              int(line.toUtf8().size()));
        QVERIFY2(given > 1 && given < all, qPrintable(line.left(200)));
        QVERIFY(line.toUtf8().size() < mounting::commandLineLimit(facts));
        QVERIFY2(state.problems.join(u'\n').contains(
                     QStringLiteral("first %1 of its %2 images").arg(given).arg(all)),
                 qPrintable(state.problems.join(u'\n')));

        std::vector<Run> runs;
        QString every = QStringLiteral("imgmount a");
        for (const SlotText &name : game.ImgMntFloppy)
            every += QStringLiteral(" \"%1/%2\"").arg(folder, name.toString());
        every += QStringLiteral(" -t floppy -fs fat");
        for (const QString &drive : {line, every}) {
            Run &run = newRun(runs, root, Emulator::Staging, newGame(facts),
                              drive == line ? QStringLiteral("as written")
                                            : QStringLiteral("every image"));
            writeProgramConf(run, QStringLiteral("copy a:\\FILE.TXT C:\\MARKER.TXT\n"), {drive});
            // Too long for DOSBox's AUTOEXEC.BAT, the line of every image goes to the batch file.
            QCOMPARE(run.conf.contains(drive), drive == line);
        }
        runAll(runs);
        QCOMPARE(readDosFile(runs[0].folder, QStringLiteral("MARKER.TXT")).trimmed(),
                 QStringLiteral("disk 0"));
        QVERIFY2(readDosFile(runs[1].folder, QStringLiteral("MARKER.TXT")).isEmpty(),
                 "Staging read the whole line: its limit is higher");
    }

    // A game that boots from a floppy image boots on each emulator, from the lines the program
    // writes for its run and for the test of its drive commands, and a floppy image opened in
    // the program and booted, from a floppy with a file system and from one without: the
    // booter's write reaches its image. DOSBox-X boots only a drive mounted before; given the
    // image, its BOOT answered "Unable to boot off of drive A".
    void floppyBootsOnEveryEmulator()
    {
        QTemporaryDir root(QStringLiteral("/tmp/mvboot-XXXXXX"));
        QVERIFY(root.isValid());
        std::vector<Run> runs;
        enum Route { GameRun, DrivesTest, OpenedImage };
        const char *routes[] = {"run", "test of its drives", "opened image"};
        for (const Emulator e : present({Emulator::DosboxX, Emulator::Staging, Emulator::Plain})) {
            const EmulatorFacts facts = factsOf(e);
            for (const bool fileSystem : {true, false}) {
                for (const Route route : {GameRun, DrivesTest, OpenedImage}) {
                    Run &run = newRun(runs, root, e, newGame(facts),
                                      QStringLiteral("%1, %2").arg(
                                          fileSystem ? "FAT" : "no file system", routes[route]));
                    const QString image = run.folder + QStringLiteral("/BOOT.IMG");
                    QVERIFY(makeWritingBooter(image, true, fileSystem));
                    QStringList bootLines;
                    if (route == OpenedImage) {
                        // The opened items' runs are written for the emulator the preferences
                        // choose.
                        const EmulatorFacts chosen = EmulatorFacts::fromApp();
                        App.CurrentDOSbName = facts.variant;
                        App.vv = facts.vv;
                        App.dosboxversion[1] = facts.version;
                        App.DosbMbStr = facts.buildTag;
                        App.dbCreationdate = facts.creationDate;
                        documents::MountChoice choice;
                        choice.kind = documents::FloppyImage;
                        choice.boot = true;
                        QString problem;
                        bootLines = documents::imageRunCommands(image, choice, QStringLiteral("d"),
                                                                &problem);
                        App.CurrentDOSbName = chosen.variant;
                        App.vv = chosen.vv;
                        App.dosboxversion[1] = chosen.version;
                        App.DosbMbStr = chosen.buildTag;
                        App.dbCreationdate = chosen.creationDate;
                        QVERIFY2(problem.isEmpty(), qPrintable(problem));
                    } else {
                        run.game.DrivesMntType[0] = 2;
                        run.game.ImgMntType[0] = QStringLiteral("file");
                        run.game.ImgMntPathname[0] = run.folder;
                        run.game.ImgMntFloppy[0] = QStringLiteral("BOOT.IMG");
                        run.game.ImgFSys[0] = fileSystem ? 0 : 1;
                        run.game.ImgBoot = QStringLiteral("0");
                        mounting::MountInputs in;
                        in.emulator = facts;
                        in.game = &run.game;
                        mounting::MountState state;
                        mounting::addImageDrives(state, in);
                        QVERIFY2(state.problems.isEmpty(), qPrintable(state.problems.join(u'\n')));
                        QVERIFY(state.lines.isEmpty());
                        bootLines = state.bootLines;
                    }
                    writeProgramConf(run, {}, {}, bootLines, route == DrivesTest);
                }
            }
        }
        const auto image = [](const Run &run) { return run.folder + QStringLiteral("/BOOT.IMG"); };
        runAll(runs, 6, [&image](const Run &run) { return booterMarkers(image(run)) == 2; });
        for (const Run &run : runs) {
            QVERIFY2(booterMarkers(image(run)) == 2,
                     qPrintable(run.code + QStringLiteral(" did not boot:\n") + run.conf
                                + run.output.right(1500)));
        }
    }

    // BOOT opens a floppy image by a path of its own, which has its own limit: 0.74-3 aborts with
    // "buffer overflow detected" from it. Staging overruns a buffer from it with the line that
    // tells it opens the image, longest in its French translation, which it takes from the
    // host's LANG. A path one byte below boots as the program writes it, in English and in
    // French, with none to three variables more in the environment (each moves Staging's memory
    // about); at the limit the program writes no boot line and tells why, and its line with that
    // path does not boot: on 0.74-3 ever, on Staging in French in one of those environments at
    // least (its overrun of one byte is a zero, which harms nothing where the byte held zero
    // already). (On 0.74-3 the six images a drive holds then stay below what its shell reads of
    // a line, 4,094 bytes.)
    void bootLimitsHold()
    {
        QTemporaryDir root(QStringLiteral("/tmp/mvbootlimit-XXXXXX"));
        QVERIFY(root.isValid());
        std::vector<Run> runs;
        struct Case
        {
            std::size_t run;
            QString image;
            bool belowLimit;
        };
        QList<Case> cases;
        const auto bootGame = [](GameSlot &game, const QString &folder) {
            game.DrivesMntType[0] = 2;
            game.ImgMntType[0] = QStringLiteral("file");
            game.ImgMntPathname[0] = folder;
            game.ImgBoot = QStringLiteral("0");
        };
        for (const Emulator e : present({Emulator::Staging, Emulator::Plain})) {
            const EmulatorFacts facts = factsOf(e);
            const qint64 limit = mounting::pathLengthLimit(facts, mounting::PathUse::BootFloppy);
            // The environments besides the tests' own: Staging's language and more variables.
            QList<QStringList> belowEnvironments {{}};
            QList<QStringList> atEnvironments {{}};
            if (e == Emulator::Staging) {
                belowEnvironments.clear();
                atEnvironments.clear();
                for (const QString &language :
                     {QStringLiteral("C.UTF-8"), QStringLiteral("fr_FR.UTF-8")}) {
                    for (int more = 0; more <= 3; ++more) {
                        QStringList environment {QStringLiteral("LANG=") + language};
                        for (int k = 0; k < more; ++k)
                            environment << QStringLiteral("MV_MORE%1=%1").arg(k);
                        belowEnvironments << environment;
                        if (language.startsWith(u"fr"))
                            atEnvironments << environment;
                    }
                }
            }
            QString below;
            QString writtenBelow;
            for (const qint64 bytes : {limit - 1, limit}) {
                for (const QStringList &environment :
                     std::as_const(bytes < limit ? belowEnvironments : atEnvironments)) {
                    Run &run = newRun(
                        runs, root, e, newGame(facts),
                        QStringLiteral("%1 bytes %2").arg(bytes).arg(environment.join(u' ')));
                    run.environment = environment;
                    const QString image = pathOfBytes(run.folder + QStringLiteral("/p"), bytes,
                                                      QStringLiteral("B.IMG"));
                    QVERIFY(makeWritingBooter(image, true));
                    bootGame(run.game, QFileInfo(image).path());
                    run.game.ImgMntFloppy[0] = QStringLiteral("B.IMG");
                    mounting::MountInputs in;
                    in.emulator = facts;
                    in.game = &run.game;
                    mounting::MountState state;
                    mounting::addImageDrives(state, in);
                    QStringList lines = state.bootLines;
                    if (bytes < limit) {
                        QVERIFY2(state.problems.isEmpty(), qPrintable(state.problems.join(u'\n')));
                        QCOMPARE(lines.size(), 1);
                        below = image;
                        writtenBelow = lines.first();
                    } else {
                        QVERIFY(lines.isEmpty());
                        QVERIFY2(state.problems.join(u'\n').contains(
                                     QStringLiteral("it takes fewer than %1").arg(limit)),
                                 qPrintable(state.problems.join(u'\n')));
                        // The line the program would write for it.
                        lines = {QString(writtenBelow).replace(below, image)};
                    }
                    writeProgramConf(run, {}, {}, lines);
                    cases << Case {runs.size() - 1, image, bytes < limit};
                }
            }
        }
        runAll(runs, 6, [&](const Run &run) {
            for (const Case &c : std::as_const(cases)) {
                if (&runs[c.run] == &run)
                    return booterMarkers(c.image) == 2;
            }
            return false;
        });
        QStringList wrong;
        QList<Emulator> failedAtLimit;
        QList<Emulator> triedAtLimit;
        for (const Case &c : std::as_const(cases)) {
            const Run &run = runs[c.run];
            const bool booted = booterMarkers(c.image) == 2;
            if (c.belowLimit && !booted)
                wrong << run.code + QStringLiteral(" did not boot:\n") + run.conf.right(600)
                        + run.output.right(600);
            if (c.belowLimit)
                continue;
            triedAtLimit << run.emulator;
            if (!booted)
                failedAtLimit << run.emulator;
            else if (run.emulator == Emulator::Plain)
                wrong << run.code + QStringLiteral(" booted:\n") + run.conf.right(600)
                        + run.output.right(600);
        }
        for (const Emulator e : std::as_const(triedAtLimit)) {
            if (!failedAtLimit.contains(e))
                wrong << nameOf(e) + QStringLiteral(" booted the path at the limit everywhere");
        }
        wrong.removeDuplicates();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // Staging leaves a CD-ROM drive of several images empty when one of them has a path of 512
    // bytes or more (one image alone it mounts by a longer path). The program leaves a later such
    // image out, or gives the drive its first image alone where that one is long, and tells it;
    // the drive reads its first image. One byte below, both images stay; the line with the image
    // left out, as the program wrote it before, leaves the drive empty.
    void cdImageListsFitStaging()
    {
        MV_REQUIRE_FORK(Fork::Staging);
        const EmulatorFacts facts = factsOf(Emulator::Staging);
        const qint64 limit = mounting::cdImageListPathLimit(facts);
        QTemporaryDir root(QStringLiteral("/tmp/mvcdlimit-XXXXXX"));
        QVERIFY(root.isValid());
        struct Case
        {
            qint64 first;
            qint64 later;
        };
        const QList<Case> cases
            = {{limit - 1, limit - 1}, {limit - 1, limit}, {limit, limit - 1}, {700, 100}};
        std::vector<Run> runs;
        QList<bool> reads;
        for (const Case &c : cases) {
            for (const bool asBefore : {false, true}) {
                Run &run = newRun(runs, root, Emulator::Staging, newGame(facts),
                                  QStringLiteral("%1 + %2%3")
                                      .arg(c.first)
                                      .arg(c.later)
                                      .arg(asBefore ? ", as written before" : ""));
                const QString folder = run.folder + QStringLiteral("/cd");
                QStringList names;
                for (const qint64 bytes : {c.first, c.later}) {
                    const QString name = QStringLiteral("C%1.ISO").arg(names.size());
                    const QString path = pathOfBytes(folder + u'/' + name.left(2), bytes, name);
                    QVERIFY(makeIso9660(path, {{"FILE.TXT", "cd " + name.toLatin1() + "\r\n"}}));
                    names << path.mid(folder.size() + 1);
                }
                run.game.DrivesMntType[3] = 2;
                run.game.ImgMntType[3] = QStringLiteral("file");
                run.game.ImgMntPathname[3] = folder;
                run.game.ImgMntCD[0][0] = names[0];
                run.game.ImgMntCD[0][1] = names[1];
                mounting::MountInputs in;
                in.emulator = facts;
                in.game = &run.game;
                mounting::MountState state;
                mounting::addImageDrives(state, in);
                QCOMPARE(state.lines.size(), 1);
                QString line = state.lines.first();
                const bool both = line.contains(QStringLiteral("C1.ISO"));
                QCOMPARE(both, c.first < limit && c.later < limit);
                QVERIFY(line.contains(QStringLiteral("C0.ISO")));
                QCOMPARE(state.problems.isEmpty(), both);
                if (!both)
                    QVERIFY2(state.problems.first().contains(
                                 QStringLiteral("%1 bytes or more").arg(limit)),
                             qPrintable(state.problems.first()));
                if (asBefore) {
                    if (both) { // as it was
                        runs.pop_back();
                        continue;
                    }
                    line.replace(QStringLiteral(" -t iso"),
                                 QStringLiteral(" \"%1/%2\" -t iso").arg(folder, names[1]));
                }
                writeProgramConf(run, QStringLiteral("copy d:\\FILE.TXT C:\\MARKER.TXT\n"), {line});
                reads << !asBefore;
            }
        }
        runAll(runs);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const Run &run = runs[i];
            const bool read = readDosFile(run.folder, QStringLiteral("MARKER.TXT")).trimmed()
                == QLatin1String("cd C0.ISO");
            QVERIFY2(
                read == reads[qsizetype(i)],
                qPrintable(run.code
                           + (read ? QStringLiteral(": read\n") : QStringLiteral(": not read\n"))
                           + run.conf.right(800) + run.output.right(400)));
        }
    }

    // A CD drive of the folder kind takes the folder's CD images only: given a floppy image
    // beside its CD (both end ".img" or ".iso" and are named as CD images), Staging's drive D:
    // reads nothing. The program leaves the floppy out and tells it; the drive reads its CD.
    void cdFolderTakesItsCdImagesOnly()
    {
        MV_REQUIRE_FORK(Fork::Staging);
        const EmulatorFacts facts = factsOf(Emulator::Staging);
        QTemporaryDir root(QStringLiteral("/tmp/mvcdfolder-XXXXXX"));
        QVERIFY(root.isValid());
        std::vector<Run> runs;
        for (const bool asBefore : {false, true}) {
            Run &run = newRun(runs, root, Emulator::Staging, newGame(facts),
                              asBefore ? QStringLiteral("floppy and CD, as written before")
                                       : QStringLiteral("floppy and CD"));
            const QString folder = run.folder + QStringLiteral("/cd");
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(makeFat12Floppy(folder + QStringLiteral("/DISK1.IMG"), {{"A.TXT", "a\r\n"}}));
            QVERIFY(makeIso9660(folder + QStringLiteral("/GAME.ISO"), {{"FILE.TXT", "cd\r\n"}}));
            run.game.DrivesMntType[3] = 2;
            run.game.ImgMntType[3] = QStringLiteral("fldr");
            run.game.ImgMntPathname[3] = folder;
            mounting::MountInputs in;
            in.emulator = facts;
            in.game = &run.game;
            in.folderImages = mounting::findFolderImages(run.game, {}, &in.folderNoCdFiles);
            mounting::MountState state;
            mounting::addImageDrives(state, in);
            QCOMPARE(state.lines.size(), 1);
            QString line = state.lines.first();
            QVERIFY2(!line.contains(QStringLiteral("DISK1.IMG")), qPrintable(line));
            QCOMPARE(state.problems.size(), 1);
            QVERIFY2(state.problems.first().contains(QStringLiteral("\"DISK1.IMG\"")),
                     qPrintable(state.problems.first()));
            if (asBefore)
                line.replace(QStringLiteral("\"%1/GAME.ISO\"").arg(folder),
                             QStringLiteral("\"%1/DISK1.IMG\" \"%1/GAME.ISO\"").arg(folder));
            writeProgramConf(run, QStringLiteral("copy d:\\FILE.TXT C:\\MARKER.TXT\n"), {line});
        }
        runAll(runs);
        for (const Run &run : runs) {
            const bool read
                = readDosFile(run.folder, QStringLiteral("MARKER.TXT")).trimmed() == "cd";
            QVERIFY2(
                read == (&run == &runs.front()),
                qPrintable(run.code
                           + (read ? QStringLiteral(": read\n") : QStringLiteral(": not read\n"))
                           + run.conf.right(800) + run.output.right(400)));
        }
    }

    // The full sweep only: every path limit of the drive commands, measured as the program
    // starts each emulator. Each kind of drive is given paths from 24 bytes below its limit to 8
    // above; every one below the limit must be mounted and read, and the first that is not is
    // printed (where the limit is sharp, the limit itself).
    void pathLimitsMeasured()
    {
        if (!qEnvironmentVariableIntValue("MV_FULL_SWEEP"))
            QSKIP("MV_FULL_SWEEP=1 measures the path limits");
        QTemporaryDir root(QStringLiteral("/tmp/mvlimit-XXXXXX"));
        QVERIFY(root.isValid());
        std::vector<Run> runs;
        struct Measured
        {
            QString code;
            qint64 limit;
            QList<std::size_t> runs;
        };
        QList<Measured> measured;
        for (const Emulator e : present({Emulator::DosboxX, Emulator::Staging, Emulator::Plain})) {
            const EmulatorFacts facts = factsOf(e);
            for (const auto use : {mounting::PathUse::Folder, mounting::PathUse::DiskImage,
                                   mounting::PathUse::CdImage}) {
                const qint64 limit = mounting::pathLengthLimit(facts, use);
                Measured m {nameOf(e) + QStringLiteral(" ") + QString::number(int(use)), limit, {}};
                for (qint64 bytes = limit - 24; bytes <= limit + 8; ++bytes) {
                    Run &run = newRun(runs, root, e, newGame(facts), QString::number(bytes));
                    // The path below the run's own folder, in components a file system takes.
                    QString path = run.folder + QStringLiteral("/p");
                    while (path.toUtf8().size() < bytes) {
                        qsizetype n = std::min<qsizetype>(200, bytes - path.toUtf8().size() - 1);
                        const qsizetype rest = bytes - path.toUtf8().size() - 1 - n;
                        if (rest > 0 && rest < 3)
                            n -= 3;
                        path += u'/' + QString(n, u'd');
                    }
                    QString drive;
                    if (use == mounting::PathUse::Folder) {
                        writeFile(path + QStringLiteral("/ABCDEFGH.TXT"), "here\r\n");
                        drive = QStringLiteral("mount d \"%1\"\ncopy d:\\ABCDEFGH.TXT "
                                               "C:\\MARKER.TXT\n")
                                    .arg(path);
                    } else {
                        QDir().mkpath(QFileInfo(path).path());
                        const bool cd = use == mounting::PathUse::CdImage;
                        if (cd)
                            makeIso9660(path, {{"FILE.TXT", "here\r\n"}});
                        else
                            makeFat12Floppy(path, {{"FILE.TXT", "here\r\n"}});
                        drive = QStringLiteral("imgmount %1 \"%2\" -t %3\ncopy %1:\\FILE.TXT "
                                               "C:\\MARKER.TXT\n")
                                    .arg(cd ? "d" : "a", path, cd ? "iso" : "floppy");
                    }
                    writeProgramConf(run, drive);
                    m.runs << runs.size() - 1;
                }
                measured << m;
            }
        }
        runAll(runs);
        QStringList wrong;
        for (const Measured &m : measured) {
            qint64 firstFailing = -1;
            for (const std::size_t i : m.runs) {
                const Run &run = runs[i];
                const bool read = !run.crashed
                    && readDosFile(run.folder, QStringLiteral("MARKER.TXT")).trimmed() == "here";
                const qint64 bytes = run.code.section(u' ', -1).toLongLong();
                if (!read && firstFailing < 0)
                    firstFailing = bytes;
                if (!read && bytes < m.limit)
                    wrong << m.code
                            + QStringLiteral(": %1 bytes fail, the limit is %2")
                                  .arg(bytes)
                                  .arg(m.limit);
            }
            qInfo("%s: limit %d, first failing %d", qPrintable(m.code), int(m.limit),
                  int(firstFailing));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }
};

MV_TEST_MAIN(ForkSweepTest)
#include "tst_forksweep_dosbox.moc"
