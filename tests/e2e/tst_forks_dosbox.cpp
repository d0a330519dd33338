// The configurations the program writes for DOSBox-X and DOSBox Staging, read by the real forks of
// the versions the dialect table knows (DOSBox-X 2023.03.31 and Staging 0.80.1, beside the source
// tree in ../shared/emulators): the golden files, and a game added through the program's road and
// run on each fork by a double click after the fork was chosen in the preferences window. Every
// run is free of the fork's complaints, and every key written is one the fork has, by the settings
// list the fork itself writes out ("config -wc").

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "common/DiskImages.h"
#include "common/FactsFixtures.h"
#include "common/FileDialogs.h"
#include "common/MenuItems.h"
#include "common/ProgramArguments.h"
#include "common/ProgramFixture.h"
#include "common/RealForks.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "core/KeybLayoutTable.h"
#include "core/NumericVersion.h"
#include "core/VersionAbilities.h"
#include "documents/DocumentQuestions.h"
#include "e2e/LibraryFixture.h"
#include "e2e/ProgramRoad.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorRun.h"
#include "emulator/PlainRun.h"
#include "entries/AddGamesWizard.h"
#include "entries/ProfileNames.h"
#include "entries/ProgramEntry.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "menus/AboutWindow.h"
#include "menus/MenuActions.h"
#include "mounting/BaseDriveC.h"
#include "mounting/DosboxXNameTables.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"
#include "platform/EmulatorLocations.h"
#include "platform/ModifierKeys.h"
#include "preferences/PreferencesWindow.h"
#include "settings/cpu/CpuChoices.h"
#include "settings/cpu/CpuTypeOffer.h"
#include "settings/display/RenderChoices.h"
#include "settings/display/ScalerChoices.h"
#include "settings/input/InputChoices.h"
#include "settings/keyboard/CodePageSheet.h"
#include "settings/keyboard/KeyboardLayoutCodes.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "settings/memory/MemoryChoices.h"
#include "settings/network/SerialChoices.h"
#include "settings/sound/MidiChoices.h"
#include "settings/sound/SampleRates.h"
#include "settings/sound/SoundChoices.h"
#include "settings/sound/SoundResourceChoices.h"
#include "ui/GamePage.h"
#include "ui/SegmentedWidget.h"

using namespace mvtest;
using namespace mvtest::library;
using emulator::EmulatorRun;

Q_DECLARE_METATYPE(mvtest::Fork)

namespace {

bool sameLayout(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What the fork says of `conf` and which of its keys it lacks: the configuration is run once more
// with the fork's settings written out first in [autoexec]. Empty when the fork takes it all.
QStringList forkFindings(Fork fork, const QString &conf)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("settings.conf"));
    const QString path = dir.filePath(QStringLiteral("run.conf"));
    if (!writeFile(path, withSettingsDump(conf, fork, settings).toUtf8()))
        return {QStringLiteral("cannot write ") + path};
    const ForkRun run = runFork(fork, path, dir.path());
    if (!run.finished)
        return {QStringLiteral("the run did not end:\n") + run.output};
    const QString reported = fileText(settings);
    if (reported.isEmpty())
        return {QStringLiteral("no settings written out:\n") + run.output};
    QStringList found = forkComplaints(run.output);
    for (const QString &key : keysTheForkLacks(conf, reported, run.output))
        found << QStringLiteral("not a key of the fork: ") + key;
    return found;
}

// The facts of the emulator a test row names.
EmulatorFacts factsOf(const QString &emulator)
{
    if (emulator == QLatin1String("DOSBox-X"))
        return emulatorFacts(QStringLiteral("DbxExec"), 74, QStringLiteral("DBox-X"),
                             QStringLiteral("2023"));
    if (emulator == QLatin1String("Staging"))
        return emulatorFacts(QStringLiteral("Staging"), 80, QStringLiteral("Staging"),
                             QStringLiteral("2023"));
    return emulatorFacts(QStringLiteral("DOSBox"), 74);
}

// A run of `conf` on one of the three emulators, with how it ended.
struct EndedRun
{
    bool finished = false;
    bool crashed = false;
    QString output;
};

EndedRun runOn(const QString &emulator, const QString &conf, const QString &dir)
{
    EndedRun ended;
    const QString path = dir + QStringLiteral("/run.conf");
    if (!writeFile(path, conf.toUtf8()))
        return ended;
    QTemporaryDir home;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setWorkingDirectory(dir);
    // Started as the program starts it: switches of the tests' own ("-fastlaunch") would hide
    // what its runs meet.
    QString program = realDosbox();
    if (emulator == QLatin1String("DOSBox 0.74-3")) {
        process.setProcessEnvironment(headlessEnvironment(home.path()));
    } else {
        program = realFork(emulator == QLatin1String("Staging") ? Fork::Staging : Fork::DosboxX);
        process.setProcessEnvironment(forkEnvironment(home.path()));
    }
    const emulator::CommandLine line = programCommandLine(program, factsOf(emulator), path);
    process.start(line.program, line.arguments);
    if (!process.waitForStarted(10000))
        return ended;
    ended.finished = process.waitForFinished(40000);
    if (!ended.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    ended.crashed = process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0;
    ended.output = QString::fromLocal8Bit(process.readAll());
    return ended;
}

// One setting of the sweep: its values as the page or dialog that sets it offers them for the
// emulator, and how a value is stored into a game.
struct OfferedSetting
{
    QString name;
    QStringList values;
    std::function<void(GameSlot &, const QString &)> store;
};

QStringList numbers(const QList<qint64> &values)
{
    QStringList texts;
    for (qint64 value : values)
        texts << QString::number(value);
    return texts;
}

// The rates the rate dialog of `type` offers: the ones it does not grey out.
QStringList offeredRates(settings::RateType type, const EmulatorFacts &facts)
{
    QStringList rates;
    for (const qint64 rate : settings::sampleRates(facts)) {
        if (settings::sampleRateOffered(rate, type, facts))
            rates << QString::number(rate);
    }
    return rates;
}

QStringList rowValues(const QList<settings::ListRow> &rows)
{
    QStringList values;
    for (const settings::ListRow &row : rows)
        values << row.value;
    return values;
}

// Every value the pages and dialogs offer for the emulator `facts`, by the choice routines the
// pages and dialogs build their controls from.
QList<OfferedSetting> offeredSettings(const EmulatorFacts &facts, const GameSlot &game)
{
    using namespace settings;
    QList<OfferedSetting> all;
    auto add = [&all](const QString &name, QStringList values,
                      std::function<void(GameSlot &, const QString &)> store) {
        values.removeDuplicates();
        if (!values.isEmpty())
            all.append({name, values, std::move(store)});
    };
    add("core", cpuCoreValues(), [](GameSlot &g, const QString &v) { g.CpuCore = v; });
    {
        const CpuTypeOffer offer = cpuTypeOffer(facts);
        QStringList types = {QStringLiteral("auto")};
        for (int i = 0; i < 3; ++i) {
            if (offer.offered386[i])
                types << types386().at(i);
            if (offer.offered486[i] && !offer.only486Slow)
                types << types486().at(i);
        }
        if (offer.only486Slow)
            types << QStringLiteral("486_slow");
        if (offer.onlyPentiumSlow)
            types << QStringLiteral("pentium_slow");
        for (const QString &row : offer.pentiumRows)
            types << row;
        if (offer.supported)
            add("cputype", types, [](GameSlot &g, const QString &v) { g.CpuType = v; });
    }
    add("active priority", activePriorityValues(),
        [](GameSlot &g, const QString &v) { g.Priority[0] = v.toLower(); });
    add("inactive priority", inactivePriorityValues(),
        [](GameSlot &g, const QString &v) { g.Priority[1] = v.toLower(); });
    add("machine", core::machineTypes(facts),
        [](GameSlot &g, const QString &v) { g.machinetype = v; });
    // Without a screen the dummy video driver has no OpenGL context and no fonts: DOSBox-X's
    // high-quality OpenGL and TrueType outputs and Staging's OpenGL renderers stop at start here
    // whatever the file says, so they cannot be judged headless.
    const QStringList needScreen = {"openglhq", "ttf", "opengles2", "texture", "texturenb"};
    QStringList outputs = rowValues(outputRows(facts, game.SdlOutput.toString()));
    QStringList renderers = rowValues(stagingRendererRows());
    for (const QString &word : needScreen) {
        outputs.removeAll(word);
        renderers.removeAll(word);
    }
    renderers.removeAll(QStringLiteral("opengl"));
    add("output", outputs, [](GameSlot &g, const QString &v) { g.SdlOutput = v; });
    if (renderersShown(facts) && outputListFor(facts) == OutputList::Staging)
        add("texture renderer", renderers,
            [](GameSlot &g, const QString &v) { g.StagingRenderer = v; });
    if (shaderStepOffered(facts))
        add("shader", stagingShaderList(facts) ? stagingShaders() : glShaders(),
            [](GameSlot &g, const QString &v) { g.GLShader = v; });
    if (core::confKey(facts, QStringLiteral("render"), QStringLiteral("scaler")).known) {
        QStringList scalers;
        for (int page = 0; page < kScalerPages; ++page) {
            if (const std::optional<ScalerList> list = offeredScalerList(facts, page))
                scalers << scalerRows(*list);
        }
        add("scaler", scalers, [](GameSlot &g, const QString &v) { g.Scalertype = v; });
    }
    {
        QStringList sizes;
        for (qint64 size : memsizeSteps()) {
            if (size <= core::largestMemsize(facts))
                sizes << QString::number(size);
        }
        add("memsize", sizes, [](GameSlot &g, const QString &v) { g.Memsize = v.toLongLong(); });
    }
    add("ems", {emsWordOfRow(0), emsWordOfRow(1), emsWordOfRow(2), emsWordOfRow(3)},
        [](GameSlot &g, const QString &v) { g.MemEmsStr = v; });
    add("mixer rate", offeredRates(RateType::Mixer, facts),
        [](GameSlot &g, const QString &v) { g.MixerRate = v.toLongLong(); });
    add("blocksize", numbers(core::mixerBlockSizes(facts)),
        [](GameSlot &g, const QString &v) { g.MixerBuffersize = v.toLongLong(); });
    add("sbtype", core::sbTypes(facts), [](GameSlot &g, const QString &v) { g.SndCard = v; });
    add("sbbase", soundBaseAddresses(facts, SoundCard::SoundBlaster),
        [](GameSlot &g, const QString &v) { g.SndBase = v; });
    add("gusbase", soundBaseAddresses(facts, SoundCard::Gus), [](GameSlot &g, const QString &v) {
        g.gusbase = v;
        g.gus = true;
    });
    add("irq", numbers(core::soundIrqs(facts)),
        [](GameSlot &g, const QString &v) { g.Sndirq = v.toLongLong(); });
    add("dma", numbers(core::soundDmas(facts)),
        [](GameSlot &g, const QString &v) { g.SndDMA = v.toLongLong(); });
    add("hdma", numbers(core::soundDmas(facts)),
        [](GameSlot &g, const QString &v) { g.SndHDMA = v.toLongLong(); });
    add("gusirq", numbers(core::soundIrqs(facts)),
        [](GameSlot &g, const QString &v) { g.gusirq1 = v.toLongLong(); });
    add("gusdma", numbers(core::soundDmas(facts)),
        [](GameSlot &g, const QString &v) { g.gusdma1 = v.toLongLong(); });
    add("oplmode", core::oplModes(facts), [](GameSlot &g, const QString &v) { g.OplMode = v; });
    add("oplemu", core::oplEmus(facts), [](GameSlot &g, const QString &v) { g.OplEmu = v; });
    for (SoundTab tab : {SoundTab::Gus, SoundTab::Tandy, SoundTab::Other, SoundTab::Opl}) {
        const SoundButtons buttons = soundButtons(tab, facts, game, false);
        const std::optional<RateType> type = rateOfTab(tab);
        if (!type || !buttons.enabled[1])
            continue;
        add(QStringLiteral("device rate %1").arg(int(*type)), offeredRates(*type, facts),
            [type](GameSlot &g, const QString &v) {
                storeSampleRate(g, *type, {v.toLongLong(), false});
            });
    }
    add("pcspeaker",
        speakerAsSegments(facts) ? speakerSegmentWords() : QStringList {"true", "false"},
        [](GameSlot &g, const QString &v) { g.PCSpeakerStr = v; });
    add("tandy", core::tandyModes(facts), [](GameSlot &g, const QString &v) { g.tandysound = v; });
    add("mididevice", midiDeviceTiles(facts),
        [](GameSlot &g, const QString &v) { g.MidiDevice = v; });
    add("mpu401", mpu401Tiles(facts), [](GameSlot &g, const QString &v) { g.MidiMpu401 = v; });
    add("joysticktype", core::joystickTypes(facts),
        [](GameSlot &g, const QString &v) { g.Joysticktype = v; });
    {
        const MouseSensitivityRange range = mouseSensitivityRange(facts);
        add("mouse sensitivity",
            {QString::number(range.lowest), QStringLiteral("100"), QString::number(range.highest)},
            [](GameSlot &g, const QString &v) { g.MouseSensH = v.toLongLong(); });
    }
    {
        // A port on a host device needs one; the modem and null-modem ports only listen here.
        QStringList modes;
        for (int mode = 0; mode < 6; ++mode) {
            if (serialModeOffered(mode, facts)
                && serialModeWord(mode) != QLatin1String("directserial"))
                modes << serialModeWord(mode);
        }
        add("serial1", modes, [](GameSlot &g, const QString &v) { g.Netserial[1] = v; });
    }
    return all;
}

// Lines of a run that say the emulator did not take something, beside forkComplaints(): the
// words the forks use when a value is not found, renamed, invalid or refused, or a load failed.
// A window the dummy video driver cannot open and a MIDI port the machine lacks are this
// machine's, not the configuration's.
QStringList sweepComplaints(const QString &output)
{
    static const QStringList markers = {QStringLiteral("not found"),
                                        QStringLiteral("renamed"),
                                        QStringLiteral("invalid"),
                                        QStringLiteral("Failed"),
                                        QStringLiteral("refused"),
                                        QStringLiteral("deprecated"),
                                        QStringLiteral("lies outside the range"),
                                        QStringLiteral("mounted already")};
    // A key map the user has not saved yet is none of the configuration's faults either.
    static const QStringList machine
        = {QStringLiteral("Failed to create window"),     QStringLiteral("MIDI sequencer"),
           QStringLiteral("Failed loading mapperfile"),   QStringLiteral("ALSA"),
           QStringLiteral("MT32: failed to locate ROMs"), QStringLiteral("FONT.ROM not found")};
    QStringList found = forkComplaints(output);
    for (const QString &raw : output.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        bool ours = false;
        for (const QString &m : machine)
            ours = ours || line.contains(m, Qt::CaseInsensitive);
        if (ours || found.contains(line))
            continue;
        for (const QString &marker : markers) {
            if (line.contains(marker, Qt::CaseInsensitive)) {
                found << line;
                break;
            }
        }
    }
    return found;
}

// Keys whose value the emulator writes back in its own form (paths, the cycles and priority
// words, on/off words); the rest must come back as written.
bool comparedAsWritten(const QString &section, const QString &key)
{
    static const QStringList skipped
        = {"mapperfile",  "captures",         "ultradir",       "cycles",     "language",
           "priority",    "windowresolution", "fullresolution", "midiconfig", "mouse_sensitivity",
           "sensitivity", "serial1",          "serial2",        "serial3",    "serial4"};
    Q_UNUSED(section);
    return !skipped.contains(key);
}

QString normalised(const QString &value)
{
    QString v = value.trimmed().toLower().simplified();
    if (v == QLatin1String("on") || v == QLatin1String("1"))
        return QStringLiteral("true");
    if (v == QLatin1String("off") || v == QLatin1String("0"))
        return v == QLatin1String("0") ? v : QStringLiteral("false");
    return v;
}

// The keys whose value the emulator's settings show changed, as "[section] key=written -> shown".
QStringList valuesTheForkChanged(const QString &written, const QString &settings)
{
    const ConfKeys ours = confKeys(written);
    const ConfKeys theirs = confKeys(settings);
    QStringList changed;
    for (auto section = ours.constBegin(); section != ours.constEnd(); ++section) {
        for (auto key = section->constBegin(); key != section->constEnd(); ++key) {
            const auto shown = theirs.value(section.key()).constFind(key.key());
            if (shown == theirs.value(section.key()).constEnd()
                || !comparedAsWritten(section.key(), key.key()))
                continue;
            if (normalised(*shown) != normalised(key.value()))
                changed << QStringLiteral("[%1] %2=%3 -> %4")
                               .arg(section.key(), key.key(), key.value(), *shown);
        }
    }
    return changed;
}

// A DOS program that writes the date DOS keeps (INT 21h, function 2Ah) to its standard output
// as four bytes: the year, then day and month.
QByteArray dateProgram()
{
    return QByteArray::fromHex("b42acd21890e1e01891620"
                               "01b440bb0100b90400ba1e01cd21b8004ccd2100000000");
}

// The date the date program wrote to `path`, as "YYYY-MM-DD"; empty when it wrote none.
QString dosDate(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() != 4)
        return {};
    const int year = quint8(bytes[0]) | (quint8(bytes[1]) << 8);
    return QStringLiteral("%1-%2-%3")
        .arg(year)
        .arg(int(quint8(bytes[3])), 2, 10, QLatin1Char('0'))
        .arg(int(quint8(bytes[2])), 2, 10, QLatin1Char('0'));
}

// One game set up as a user leaves it on the pages, its program's report of what DOS got, and
// what must be seen of the run: `judge` gets the run's folder, the written configuration, the
// emulator's output and what the program told the user, and names what is wrong.
struct FoundPair
{
    QString name;
    std::function<void(GameSlot &)> set;
    QByteArray report; // batch lines before the marker
    std::function<QStringList(const QString &, const QString &, const QString &, const QString &)>
        judge;
};

// The value of `key` in [section] of a configuration text.
QString confValue(const QString &conf, const QString &section, const QString &key)
{
    return confKeys(conf).value(section).value(key);
}

struct SweepResult
{
    int values = 0;
    int runs = 0;
    QStringList findings;
};

// Runs the emulator once per round; round r gives every setting its r-th offered value (the
// shorter lists start again), so that every offered value is written and run at least once.
// `run` takes the configuration with its settings dump and says what it found.
SweepResult sweepOffers(const EmulatorFacts &facts, const GameSlot &game,
                        const std::function<QStringList(const QString &)> &run)
{
    SweepResult result;
    const QList<OfferedSetting> offers = offeredSettings(facts, game);
    qsizetype rounds = 0;
    for (const OfferedSetting &offer : offers) {
        rounds = std::max(rounds, offer.values.size());
        result.values += int(offer.values.size());
    }
    emulator::ConfEnvironment env = emulator::ConfEnvironment::fromApp();
    for (qsizetype round = 0; round < rounds; ++round) {
        GameSlot g = game;
        QStringList chosen;
        for (const OfferedSetting &offer : offers) {
            const QString value = offer.values.at(round % offer.values.size());
            offer.store(g, value);
            chosen << offer.name + QLatin1Char('=') + value;
        }
        const QString conf = emulator::buildConfText(g, facts, env).text;
        const QStringList found = run(conf);
        ++result.runs;
        if (!found.isEmpty() && qEnvironmentVariableIsSet("MV_SWEEP_KEEP"))
            writeFile(QStringLiteral("%1/round-%2.conf")
                          .arg(qEnvironmentVariable("MV_SWEEP_KEEP"))
                          .arg(round),
                      conf.toUtf8());
        if (!found.isEmpty())
            result.findings << QStringLiteral("round %1 (%2):\n  %3")
                                   .arg(round)
                                   .arg(chosen.join(QStringLiteral(", ")),
                                        found.join(QStringLiteral("\n  ")));
    }
    return result;
}

// The pairs of values the sweeps of the forks found wanting, and their neighbours: OPL mode,
// machine and mixer rate; card and machine; output and machine; the mixer levels read back per
// channel; the serial mouse; the mixer rate and mouse sensitivity the controls show; a shader of
// a newer Staging; a date the month lacks.
QList<FoundPair> foundPairs(Fork fork, const EmulatorFacts &facts)
{
    using Judge = std::function<QStringList(const QString &, const QString &, const QString &,
                                            const QString &)>;
    QList<FoundPair> pairs;
    const bool staging = fork == Fork::Staging;

    // The lowest rate the rate sheet offers for the devices, stored as 8000 Hz: the fork runs
    // at the rate written and reports it.
    struct Triple
    {
        const char *machine;
        const char *card;
        const char *opl;
    };
    const QList<Triple> triples = staging
        ? QList<Triple> {{"svga_s3", "sb16", "opl2"},  {"svga_s3", "none", "opl2"},
                         {"svga_s3", "sb16", "cms"},   {"tandy", "sb16", "opl3"},
                         {"pcjr", "sb16", "auto"},     {"tandy", "sb16", "dualopl2"},
                         {"pcjr", "sb16", "opl3gold"}, {"tandy", "sb16", "cms"},
                         {"tandy", "none", "opl3"},    {"pcjr_composite", "sb16", "opl3"},
                         {"tandy", "gb", "auto"},      {"hercules", "sb16", "opl3"},
                         {"cga", "sb16", "auto"},      {"cga_mono", "sb16", "opl2"},
                         {"hercules", "sb2", "none"}}
        : QList<Triple> {
            {"svga_s3", "sb16", "opl2"}, {"tandy", "sb16", "opl3"}, {"pcjr", "sb16", "auto"}};
    for (const Triple &t : triples) {
        const QString machine = QLatin1String(t.machine);
        const QString card = QLatin1String(t.card);
        const QString opl = QLatin1String(t.opl);
        pairs.append(
            {QStringLiteral("rate %1 %2 %3").arg(machine, card, opl),
             [=](GameSlot &g) {
                 g.machinetype = machine;
                 g.SndCard = card;
                 g.OplMode = opl;
                 g.MixerRate = 8000;
             },
             "config -get mixer rate > RATE.TXT\r\n",
             [facts](const QString &folder, const QString &conf, const QString &, const QString &) {
                 const QString written = confValue(conf, "mixer", "rate");
                 const QString got = readDosFile(folder + "/RATE.TXT").trimmed();
                 QStringList wrong;
                 if (written.isEmpty() || got != written)
                     wrong << QStringLiteral("rate %1 written, %2 in effect").arg(written, got);
                 return wrong;
             }});
    }

    // Each level of the mixer page reaches the fork's channel for the device.
    struct Levels
    {
        const char *card;
        const char *opl;
        QHash<QString, int> channels;
    };
    const QList<Levels> levels = staging
        ? QList<
            Levels> {{"gb",
                      "auto",
                      {{"MASTER", 71}, {"GAMEBLASTER", 73}, {"GUS", 74}, {"PCSPEAKER", 75}}},
                     {"sb16",
                      "cms",
                      {{"MASTER", 71}, {"SB", 72}, {"CMS", 73}, {"GUS", 74}, {"PCSPEAKER", 75}}},
                     {"sb16",
                      "auto",
                      {{"MASTER", 71}, {"SB", 72}, {"OPL", 73}, {"GUS", 74}, {"PCSPEAKER", 75}}},
                     {"gb", "opl3", {{"MASTER", 71}, {"OPL", 73}, {"GUS", 74}, {"PCSPEAKER", 75}}}}
        : QList<Levels> {
            {"gb", "auto", {{"MASTER", 71}, {"CMS", 73}, {"GUS", 74}, {"SPKR", 75}}},
            {"sb16", "cms", {{"MASTER", 71}, {"SB", 72}, {"CMS", 73}, {"GUS", 74}, {"SPKR", 75}}},
            {"sb16", "auto", {{"MASTER", 71}, {"SB", 72}, {"FM", 73}, {"GUS", 74}, {"SPKR", 75}}}};
    for (const Levels &l : levels) {
        const QString card = QLatin1String(l.card);
        const QString opl = QLatin1String(l.opl);
        const QHash<QString, int> expected = l.channels;
        pairs.append(
            {QStringLiteral("levels %1 %2").arg(card, opl),
             [=](GameSlot &g) {
                 g.SndCard = card;
                 g.OplMode = opl;
                 g.gus = true;
                 g.PCSpeakerStr = QStringLiteral("true");
                 g.MixerRate = 44100;
                 for (std::size_t c = 0; c < 5; ++c) {
                     g.MixerSimultan[c] = true;
                     g.MixerMute[c] = false;
                     g.MixerLeftCrnt[c] = g.MixerRightCrnt[c] = 71 + qint64(c);
                 }
             },
             "mixer > MIX.TXT\r\n",
             [expected](const QString &folder, const QString &, const QString &, const QString &) {
                 const QHash<QString, int> got = mixerLevels(readDosFile(folder + "/MIX.TXT"));
                 QStringList wrong;
                 for (auto c = expected.constBegin(); c != expected.constEnd(); ++c) {
                     if (got.value(c.key(), -1) != c.value())
                         wrong << QStringLiteral("%1 at %2, not %3")
                                      .arg(c.key())
                                      .arg(got.value(c.key(), -1))
                                      .arg(c.value());
                 }
                 return wrong;
             }});
    }

    // A port with a serial mouse runs as one, by the fork's own word.
    pairs.append(
        {QStringLiteral("serial mouse"),
         [](GameSlot &g) { g.Netserial[3] = QStringLiteral("serialmouse"); },
         "config -get serial serial3 > SERIAL.TXT\r\n",
         [staging](const QString &folder, const QString &, const QString &, const QString &) {
             const QString got = readDosFile(folder + "/SERIAL.TXT").trimmed();
             const QString word = staging ? QStringLiteral("mouse") : QStringLiteral("serialmouse");
             return got == word ? QStringList {}
                                : QStringList {QStringLiteral("serial3 is ") + got};
         }});

    // The rate dialog shows the mixer rate the run gets, and the mouse sensitivity slider ends
    // at what the run takes.
    pairs.append(
        {QStringLiteral("mixer rate 49716"), [](GameSlot &g) { g.MixerRate = 49716; },
         "config -get mixer rate > RATE.TXT\r\n",
         [facts](const QString &folder, const QString &, const QString &, const QString &) {
             const QString got = readDosFile(folder + "/RATE.TXT").trimmed();
             const qint64 shown
                 = settings::shownSampleRate(49716, facts, settings::RateType::Mixer);
             return got == QString::number(shown)
                 ? QStringList {}
                 : QStringList {
                     QStringLiteral("the dialog shows %1, the run gets %2").arg(shown).arg(got)};
         }});
    pairs.append(
        {QStringLiteral("highest mouse sensitivity"),
         [](GameSlot &g) {
             g.MouseSensH = 1000;
             g.UseMouseSensV = false;
         },
         staging ? "config -get mouse mouse_sensitivity > MOUSE.TXT\r\n"
                 : "config -get sdl sensitivity > MOUSE.TXT\r\n",
         [facts](const QString &folder, const QString &, const QString &, const QString &) {
             const QString got = readDosFile(folder + "/MOUSE.TXT").trimmed();
             const qint64 end = settings::mouseSensitivityRange(facts).highest;
             return got.section(QLatin1Char(' '), 0, 0) == QString::number(end)
                 ? QStringList {}
                 : QStringList {
                     QStringLiteral("the slider ends at %1, the run gets %2").arg(end).arg(got)};
         }});

    // A newer Staging's shader, kept from its render sheet.
    if (settings::shaderStepOffered(facts))
        pairs.append(
            {QStringLiteral("shader crt-auto"),
             [](GameSlot &g) { g.GLShader = QStringLiteral("crt-auto"); },
             {},
             Judge([](const QString &, const QString &, const QString &output, const QString &) {
                 return output.contains(QLatin1String("not found"))
                     ? QStringList {QStringLiteral("the shader was not found")}
                     : QStringList {};
             })});

    // A date the month lacks, as the editor stored it once, and a leap day.
    const QList<std::pair<QList<qint64>, QString>> dates
        = {{{1995, 2, 30}, QStringLiteral("1995-02-28")},
           {{1996, 2, 29}, QStringLiteral("1996-02-29")},
           {{1995, 11, 31}, QStringLiteral("1995-11-30")}};
    for (const auto &date : dates) {
        const QList<qint64> stored = date.first;
        const QString taken = date.second;
        pairs.append(
            {QStringLiteral("date ") + taken,
             [stored](GameSlot &g) {
                 g.DbDateWhichToUse = 1;
                 g.DbDateYear = stored[0];
                 g.DbDateMonth = stored[1];
                 g.DbDateDay = stored[2];
             },
             "GETDATE > DATE.BIN\r\n",
             [taken](const QString &folder, const QString &, const QString &, const QString &) {
                 const QString got = dosDate(folder + "/DATE.BIN");
                 return got == taken ? QStringList {}
                                     : QStringList {QStringLiteral("DOS keeps ") + got};
             }});
    }

    if (staging)
        return pairs;

    // DOSBox-X's PC-98 machines: the card and output it runs with them, written and told; on
    // a VGA machine both stay.
    struct Pc98
    {
        const char *machine;
        const char *card;
        const char *output;
        const char *writtenCard;
        const char *writtenOutput;
    };
    for (const Pc98 &p : {Pc98 {"pc98", "sbpro2", "ttf", "sb16", "opengl"},
                          Pc98 {"pc9801", "sb1", "surface", "sb16", "surface"},
                          Pc98 {"pc9821", "gb", "ttf", "sb16", "opengl"},
                          Pc98 {"pc98", "sb16vibra", "opengl", "sb16vibra", "opengl"},
                          Pc98 {"svga_s3", "sbpro2", "ttf", "sbpro2", "ttf"}}) {
        const QString machine = QLatin1String(p.machine);
        const QString card = QLatin1String(p.card);
        const QString output = QLatin1String(p.output);
        const QString writtenCard = QLatin1String(p.writtenCard);
        const QString writtenOutput = QLatin1String(p.writtenOutput);
        pairs.append({QStringLiteral("%1 %2 %3").arg(machine, card, output),
                      [=](GameSlot &g) {
                          g.machinetype = machine;
                          g.SndCard = card;
                          g.SdlOutput = output;
                      },
                      "mixer > MIX.TXT\r\n",
                      [=](const QString &folder, const QString &conf, const QString &out,
                          const QString &told) {
                          QStringList wrong;
                          if (confValue(conf, "sblaster", "sbtype") != writtenCard
                              || confValue(conf, "sdl", "output") != writtenOutput)
                              wrong << QStringLiteral("written sbtype=%1 output=%2")
                                           .arg(confValue(conf, "sblaster", "sbtype"),
                                                confValue(conf, "sdl", "output"));
                          if (out.contains(QLatin1String("Only Sound Blaster 16")))
                              wrong << QStringLiteral("the card was refused");
                          if (!mixerLevels(readDosFile(folder + "/MIX.TXT")).contains("SB"))
                              wrong << QStringLiteral("no Sound Blaster channel");
                          const bool adapted = card != writtenCard || output != writtenOutput;
                          if (adapted != told.contains(QLatin1String("PC-98")))
                              wrong << QStringLiteral("told: ") + told;
                          return wrong;
                      }});
    }
    // Its PC-98 machine keeps the host's date and has no keyb: neither is written, both told.
    pairs.append({QStringLiteral("pc98 date and code page"),
                  [](GameSlot &g) {
                      g.machinetype = QStringLiteral("pc98");
                      g.DbDateWhichToUse = 1;
                      g.DbDateYear = 1995;
                      g.DbDateMonth = 3;
                      g.DbDateDay = 24;
                      g.KbdLayoutlistindex = 2;
                      g.kbdlayout = settings::keyboardLayoutName("KeybGRName");
                      g.KbdUseCodepage = true;
                      g.KbdCodpageString = QStringLiteral("850");
                  },
                  {},
                  [](const QString &, const QString &conf, const QString &, const QString &told) {
                      QStringList wrong;
                      for (const QString &line : conf.split(QLatin1Char('\n'))) {
                          if (line.startsWith(QLatin1String("date "))
                              || line.startsWith(QLatin1String("keyb ")))
                              wrong << QStringLiteral("written: ") + line;
                      }
                      if (!told.contains(QLatin1String("date"))
                          || !told.contains(QLatin1String("keyb")))
                          wrong << QStringLiteral("told: ") + told;
                      return wrong;
                  }});
    return pairs;
}

// One row per fork, for the tests that run on each.
void addForkRows()
{
    QTest::addColumn<Fork>("fork");
    QTest::newRow("DOSBox-X") << Fork::DosboxX;
    QTest::newRow("Staging") << Fork::Staging;
}

} // namespace

class ForksTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_bin;
    QByteArray m_path;
    std::unique_ptr<ProgramFixture> m_program;
    qint64 m_slot = -1;

    MainWindow *window() const { return m_program->window.get(); }
    template<typename T = QWidget> T *control(QWidget *in, const QString &name) const
    {
        return mvtest::road::control<T>(in, name);
    }
    void press(QWidget *in, const QString &name) { mvtest::road::press(in, name); }
    QString confPath() const { return mvtest::road::confPath(m_slot); }

    // The fork chosen in the preferences window for a run of the game added; false when either
    // failed.
    bool chooseForTheGame(Fork fork)
    {
        if (!m_program || m_slot <= 0) {
            QTest::qFail("no game was added", __FILE__, __LINE__);
            return false;
        }
        chooseInPreferences(fork);
        return !QTest::currentTestFailed();
    }

    // The fork chosen from the preferences window's list of installed emulators, OK.
    void chooseInPreferences(Fork fork) { chooseInPreferences(realFork(fork)); }
    // The emulator at `program` chosen there.
    void chooseInPreferences(const QString &program)
    {
        preferences::PreferencesWindow *prefs
            = preferences::openPreferencesWindow(window(), preferences::Page::EmulatorPaths);
        QVERIFY(prefs);
        QVERIFY(QTest::qWaitForWindowExposed(prefs));
        QWidget *page = control(prefs, QStringLiteral("EmulatorPathsPage"));
        QVERIFY(page && page->isVisible());
        auto *popup = control<QComboBox>(page, QStringLiteral("PrefsEmulatorPopup"));
        QVERIFY(popup && popup->isVisible() && popup->isEnabled());
        const QString wanted = QFileInfo(program).canonicalFilePath();
        int row = -1;
        QStringList offered;
        for (int i = 0; i < popup->count(); ++i) {
            const QString path = popup->itemData(i).toString();
            offered << path;
            if (QFileInfo(path).canonicalFilePath() == wanted)
                row = i;
        }
        QVERIFY2(row >= 0, qPrintable(offered.join(u'\n')));
        popup->setCurrentIndex(row);
        Q_EMIT popup->activated(row);
        QPointer<preferences::PreferencesWindow> open(prefs);
        press(prefs, QStringLiteral("OKButton0"));
        QTRY_VERIFY(!open || !open->isVisible());
    }

private slots:
    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        QVERIFY(m_bin.isValid());
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        platform::setOptionKeyForTesting(false);
        platform::setApplicationFoldersForTesting(inHome(QStringLiteral("none/system")),
                                                  inHome(QStringLiteral("none/user")));
        m_path = qgetenv("PATH");
    }

    void cleanupTestCase()
    {
        quitRunningEmulators();
        emulator::Runs::instance().clear();
        if (m_program && window() && !window()->hasQuit())
            m_program->quitByCloseButton();
        m_program.reset();
        qputenv("PATH", m_path);
        platform::setOptionKeyForTesting(std::nullopt);
        platform::setApplicationFoldersForTesting(std::nullopt, std::nullopt);
    }

    // The golden files of the two forks, as written for another machine: only what is bound to
    // that machine is made local (the language file and the serial device are not here, and no
    // run connects anywhere but to this machine).
    void goldensOnTheForks_data()
    {
        QTest::addColumn<Fork>("fork");
        QTest::addColumn<QString>("file");
        QTest::newRow("DOSBox-X") << Fork::DosboxX << "dosbox-x.conf";
        QTest::newRow("Staging 0.80") << Fork::Staging << "staging-80.conf";
    }

    void goldensOnTheForks()
    {
        QFETCH(Fork, fork);
        QFETCH(QString, file);
        MV_REQUIRE_FORK(fork);
        QString conf = fileText(QStringLiteral(MV_SOURCE_DIR "/tests/emulator/data/") + file);
        QVERIFY(!conf.isEmpty());
        conf.remove(QRegularExpression(QStringLiteral("\\nlanguage=[^\\n]*")));
        conf.replace(QRegularExpression(QStringLiteral("server:[^ \\n]+")),
                     QStringLiteral("server:127.0.0.1"));
        conf.replace(QRegularExpression(QStringLiteral("=direct(serial)? [^\\n]*")),
                     QStringLiteral("=dummy"));
        QVERIFY(!conf.contains(QLatin1String("192.168.")));
        const QStringList found = forkFindings(fork, conf);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The program starts with Debian's DOSBox and the forks in its search path; a game is added
    // through "+" and the wizard.
    void gameAddedThroughTheWizard()
    {
        MV_REQUIRE_FORK(Fork::DosboxX);
        MV_REQUIRE_FORK(Fork::Staging);
        QVERIFY(QFile::link(realFork(Fork::DosboxX), m_bin.filePath(QStringLiteral("dosbox-x"))));
        QVERIFY(
            QFile::link(realFork(Fork::Staging), m_bin.filePath(QStringLiteral("dosbox-staging"))));
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
        QVERIFY(writeFile(inHome(QStringLiteral("DOS/QUEST/GAME.BAT")), gameProgram("exit\r\n")));

        m_program = std::make_unique<ProgramFixture>();
        QCOMPARE(m_program->start(), MainWindow::StartOutcome::Started);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));

        road::chooseList(window(), 1);
        press(window(), QStringLiteral("AddGmsBtn"));
        auto *w = window()->findChild<entries::AddGamesWizard *>(QStringLiteral("AddGamesWndw"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        m_slot = w->slot();
        press(w, QStringLiteral("PgPnl0Radio1"));
        press(w, QStringLiteral("AddGmsSwitchBtn1"));
        QCOMPARE(w->currentId(), 2);
        press(w, QStringLiteral("PgPnl2Radio1"));
        {
            FileDialogAnswers program;
            program.answer(inHome(QStringLiteral("DOS/QUEST/GAME.BAT")));
            press(w, QStringLiteral("BrowseAppBtn"));
        }
        press(w, QStringLiteral("AddGmsSwitchBtn1"));
        QCOMPARE(w->currentId(), 6);
        press(w, QStringLiteral("AddGmsOkBtn0"));
        QTRY_VERIFY(!window()->findChild<entries::AddGamesWizard *>());
        QCOMPARE(slotAt(m_slot).GameExefile, QStringLiteral("GAME.BAT"));
    }

    // Each fork chosen in the preferences window runs the game from its row: the game's marker,
    // no complaint of the fork, and every key of the file the program wrote is one the fork has.
    void gameRunsOnEachFork_data()
    {
        QTest::addColumn<Fork>("fork");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("mapperFile");
        // DOSBox-X's number is the one its version check gives; Staging's is checked here.
        QTest::newRow("DOSBox-X") << Fork::DosboxX << "DbxExec" << QString();
        QTest::newRow("Staging") << Fork::Staging << "Staging"
                                 << "mapper-0.80.map";
    }

    void gameRunsOnEachFork()
    {
        QFETCH(Fork, fork);
        QFETCH(QString, variant);
        QFETCH(QString, mapperFile);
        MV_REQUIRE_FORK(fork);
        QVERIFY2(m_program && m_slot > 0, "no game was added");
        chooseInPreferences(fork);
        QCOMPARE(core::variantName(App.CurrentDOSbName), variant);
        // The key-mapper file is named after the fork chosen now, not after Debian's DOSBox.
        if (mapperFile.isEmpty())
            mapperFile = core::mapperfileName(EmulatorFacts::fromApp());
        QCOMPARE(App.MapperfileNameStr, mapperFile);
        QVERIFY(mapperFile != QLatin1String("mapper-0.74.map"));
        QVERIFY(window()->parts().games->selectSlot(m_slot));

        const QString markerPath = inHome(QStringLiteral("DOS/QUEST/MARKER.TXT"));
        QFile::remove(markerPath);
        QString why;
        QPointer<EmulatorRun> run
            = road::runFromItsRow(window(), m_slot, m_program->sink.messages, 60000, why);
        QVERIFY2(run, qPrintable(why));
        QCOMPARE(QFileInfo(run->commandLine().program).canonicalFilePath(),
                 QFileInfo(realFork(fork)).canonicalFilePath());
        const QString output = run->output();
        const QString conf = fileText(confPath());
        // Named also before the user saved one, so that the mapper saves it there.
        QVERIFY2(conf.contains(u'/' + mapperFile), qPrintable(conf));
        const QString marker = readDosFile(markerPath);
        QVERIFY2(marker.contains(QLatin1String("RAN")), qPrintable(marker + u'\n' + output));
        QVERIFY2(forkComplaints(output).isEmpty(), qPrintable(output));
        const QStringList found = forkFindings(fork, conf);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n') + u'\n' + conf));
    }

    // Staging that stops on an error of its own (here: an output the dummy video driver cannot
    // give it a window for) prints why and aborts; the user is told of its error, not of a crash.
    void stagingsOwnStopIsToldAsItsError()
    {
        MV_REQUIRE_FORK(Fork::Staging);
        QVERIFY2(m_program && m_slot > 0, "no game was added");
        chooseInPreferences(Fork::Staging);
        const GameSlot before = slotAt(m_slot);
        const auto restore = qScopeGuard(
            [this, before] { editSlot(m_slot, [&before](GameSlot &g) { g = before; }); });
        editSlot(m_slot, [](GameSlot &g) { g.SdlOutput = QStringLiteral("texture"); });
        QVERIFY(window()->parts().games->selectSlot(m_slot));
        m_program->sink.messages.clear();
        QString why;
        QPointer<EmulatorRun> run
            = road::runFromItsRow(window(), m_slot, m_program->sink.messages, 60000, why);
        QVERIFY2(run, qPrintable(why));
        QVERIFY2(run->output().contains(QLatin1String("| ABORT: ")), qPrintable(run->output()));
        QTRY_VERIFY2(!m_program->sink.messages
                          .filter(QStringLiteral("DOSBox stopped on an error of its own.\n"))
                          .isEmpty(),
                     qPrintable(m_program->sink.messages.join(u'|')));
        QVERIFY2(m_program->sink.messages.filter(QStringLiteral("crashed")).isEmpty(),
                 qPrintable(m_program->sink.messages.join(u'|')));
    }

    // "About DOSBox" names the emulator chosen in the preferences a moment ago, with its version
    // and the credit its own version answer gives, without a restart and never with the credit
    // of the emulator chosen before it.
    void aboutNamesTheEmulatorChosenNow_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("sentence"); // a pattern of the whole sentence
        QTest::addColumn<QString>("icon");
        const QString staging = QRegularExpression::escape(
            "DOSBox Staging version 0.80.1, Copyright (C) 2020-2022 The DOSBox Staging Team.");
        QTest::newRow("Staging") << "staging" << staging << "staging";
        QTest::newRow("DOSBox 0.74-3")
            << "dosbox"
            << QRegularExpression::escape("DOSBox version 0.74, copyright 2002-2019 DOSBox Team.")
            << "dosbox";
        // DOSBox-X's credit ends its years with the year of its executable's file.
        QTest::newRow("DOSBox-X") << "dosbox-x"
                                  << QRegularExpression::escape(
                                         "DOSBox-X 2023.03.31, SDL2, copyright 2011-")
                + QStringLiteral("[0-9]{4}") + QRegularExpression::escape(" The DOSBox-X Team.")
                                  << "dosbox-x";
        QTest::newRow("Staging again") << "staging" << staging << "staging";
    }

    void aboutNamesTheEmulatorChosenNow()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, sentence);
        QFETCH(QString, icon);
        MV_REQUIRE_FORK(Fork::DosboxX);
        MV_REQUIRE_FORK(Fork::Staging);
        QVERIFY2(m_program, "the program was not started");
        chooseInPreferences(emulator == QLatin1String("dosbox")         ? realDosbox()
                                : emulator == QLatin1String("dosbox-x") ? realFork(Fork::DosboxX)
                                                                        : realFork(Fork::Staging));
        auto *actions = window()->findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
        QVERIFY(actions);
        actions->refresh();
        QAction *about = actions->action(mvtest::menuItemNamed(u"AboutMenuitem1"));
        QVERIFY(about && about->isEnabled());
        about->trigger();
        menus::AboutWindow *shown = nullptr;
        QTRY_VERIFY(
            (shown = window()->findChild<menus::AboutWindow *>(QStringLiteral("AboutWindow")))
            && shown->isVisible());
        const QString text
            = shown->findChild<QLabel *>(QStringLiteral("AboutStaticfield0"))->text();
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(sentence))
                     .match(text)
                     .hasMatch(),
                 qPrintable(text));
        QCOMPARE(shown->findChild<menus::AboutIconWidget *>(QStringLiteral("Canvas2"))->icon(),
                 icon);
        QPointer<menus::AboutWindow> open(shown);
        shown->close();
        QTRY_VERIFY(!open);
    }

    // The paths each emulator was measured to take, on the emulator itself: the longest path
    // the program gives it of each kind of drive (a folder, a floppy image, a CD image) is
    // mounted and read; one byte more aborts the emulator, and the program refuses that one
    // before any run. DOSBox-X also gets a folder whose name ends in a blank (it drops the blank
    // unless a slash follows) and is refused a backslash, which it reads as a slash.
    void drivePathsOnEachEmulator_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<int>("use");
        // Whether the emulator fails on one byte more, whatever else its start holds (aborts,
        // or reads no file of the folder); the limits near the system's own (4096 bytes) move
        // with the length of the drive command and keep a margin below the shortest abort seen.
        // DOSBox-X's floppy images of 253 bytes overrun a buffer: here the run aborts, on another
        // machine it read the image, so only the limit itself is held there. Its folders and CD
        // images are refused from the first byte over its buffer, where it does not crash yet.
        QTest::addColumn<bool>("sharp");
        for (const char *emulator : {"DOSBox-X", "Staging", "DOSBox 0.74-3"}) {
            const bool x = emulator == QLatin1String("DOSBox-X");
            const bool plain = emulator == QLatin1String("DOSBox 0.74-3");
            QTest::addRow("%s, folder", emulator)
                << emulator << int(mounting::PathUse::Folder) << !x;
            QTest::addRow("%s, floppy image", emulator)
                << emulator << int(mounting::PathUse::DiskImage) << false;
            QTest::addRow("%s, CD image", emulator)
                << emulator << int(mounting::PathUse::CdImage) << plain;
        }
    }

    void drivePathsOnEachEmulator()
    {
        QFETCH(QString, emulator);
        QFETCH(int, use);
        QFETCH(bool, sharp);
        if (emulator != QLatin1String("DOSBox 0.74-3"))
            MV_REQUIRE_FORK(emulator == QLatin1String("Staging") ? Fork::Staging : Fork::DosboxX);
        const EmulatorFacts facts = factsOf(emulator);
        const auto kind = mounting::PathUse(use);
        const qint64 limit = mounting::pathLengthLimit(facts, kind);
        QVERIFY(limit > 0);
        QTemporaryDir dir(QStringLiteral("/tmp/mvpath-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString marks = dir.filePath(QStringLiteral("m"));
        QVERIFY(QDir().mkpath(marks));
        // A path of `bytes` bytes below the folder, in components a file system takes: a folder
        // holding a file of the longest 8.3 name, or an image holding FILE.TXT whose last
        // component is its file name.
        const QString file = kind == mounting::PathUse::Folder ? QStringLiteral("ABCDEFGH.TXT")
                                                               : QStringLiteral("FILE.TXT");
        auto pathOf = [&](qsizetype bytes) {
            QString path = dir.filePath(QStringLiteral("p"));
            while (path.toUtf8().size() < bytes) {
                qsizetype n = std::min<qsizetype>(200, bytes - path.toUtf8().size() - 1);
                if (bytes - path.toUtf8().size() - 1 - n > 0
                    && bytes - path.toUtf8().size() - 1 - n < 3)
                    n -= 3;
                path += u'/' + QString(n, u'd');
            }
            return path;
        };
        auto make = [&](const QString &path) {
            QDir(dir.filePath(QStringLiteral("p"))).removeRecursively();
            if (kind == mounting::PathUse::Folder)
                return writeFile(path + u'/' + file, "here\r\n");
            if (!QDir().mkpath(QFileInfo(path).path()))
                return false;
            return kind == mounting::PathUse::CdImage
                ? makeIso9660(path, {{"FILE.TXT", "here\r\n"}})
                : makeFat12Floppy(path, {{"FILE.TXT", "here\r\n"}});
        };
        const QString letter = kind == mounting::PathUse::Folder ? QStringLiteral("c")
            : kind == mounting::PathUse::CdImage                 ? QStringLiteral("d")
                                                                 : QStringLiteral("a");
        // The drive command the program writes for `path`, or empty when it refuses it.
        auto command = [&](const QString &path, QString *problem) {
            mounting::MountInputs in;
            in.emulator = facts;
            mounting::MountState state;
            const QString quoted
                = mounting::quotedPath(path, kind, letter.toUpper() + u':', in, state);
            *problem = state.problems.join(u'\n');
            if (quoted.isEmpty())
                return QString();
            if (kind == mounting::PathUse::Folder)
                return QStringLiteral("mount c ") + quoted;
            return QStringLiteral("imgmount %1 %2 -t %3")
                .arg(letter, quoted,
                     kind == mounting::PathUse::CdImage ? QStringLiteral("iso")
                                                        : QStringLiteral("floppy"));
        };
        auto confFor = [&](const QString &drive) {
            return QStringLiteral("[autoexec]\nmount m \"%1\"\n%2\n"
                                  "copy %3:\\%4 m:\\MARKER.TXT\nexit\n")
                .arg(marks, drive, letter, file);
        };

        const QString longest = pathOf(limit - 1);
        QCOMPARE(longest.toUtf8().size(), limit - 1);
        QVERIFY(make(longest));
        QString problem;
        const QString given = command(longest, &problem);
        QVERIFY2(!given.isEmpty(), qPrintable(problem));
        EndedRun run = runOn(emulator, confFor(given), dir.path());
        QVERIFY2(run.finished && !run.crashed, qPrintable(run.output.right(2000)));
        QCOMPARE(readDosFile(marks + QStringLiteral("/MARKER.TXT")).trimmed(),
                 QStringLiteral("here"));

        const QString tooLong = pathOf(limit);
        QVERIFY(make(tooLong));
        QVERIFY(command(tooLong, &problem).isEmpty());
        QVERIFY2(problem.contains(QLatin1String("too long")), qPrintable(problem));
        // What the program no longer gives it: the emulator aborts on it.
        QFile::remove(marks + QStringLiteral("/MARKER.TXT"));
        if (!sharp)
            return;
        const QString raw = kind == mounting::PathUse::Folder
            ? QStringLiteral("mount c \"%1\"").arg(tooLong)
            : QStringLiteral("imgmount %1 \"%2\" -t %3")
                  .arg(letter, tooLong,
                       kind == mounting::PathUse::CdImage ? QStringLiteral("iso")
                                                          : QStringLiteral("floppy"));
        run = runOn(emulator, confFor(raw), dir.path());
        QVERIFY2(run.crashed || !QFile::exists(marks + QStringLiteral("/MARKER.TXT")),
                 qPrintable(run.output.right(2000)));

        if (emulator != QLatin1String("DOSBox-X") || kind != mounting::PathUse::Folder)
            return;
        // A folder whose name ends in a blank is mounted behind a slash and read.
        const QString blank = dir.filePath(QStringLiteral("p/Quest "));
        QVERIFY(make(blank));
        QFile::remove(marks + QStringLiteral("/MARKER.TXT"));
        const QString mountBlank = command(blank, &problem);
        QCOMPARE(mountBlank, QStringLiteral("mount c \"%1/\"").arg(blank));
        run = runOn(emulator, confFor(mountBlank), dir.path());
        QVERIFY2(run.finished && !run.crashed, qPrintable(run.output.right(2000)));
        QCOMPARE(readDosFile(marks + QStringLiteral("/MARKER.TXT")).trimmed(),
                 QStringLiteral("here"));
        // As it was given before, DOSBox-X mounts nothing.
        QFile::remove(marks + QStringLiteral("/MARKER.TXT"));
        run = runOn(emulator, confFor(QStringLiteral("mount c \"%1\"").arg(blank)), dir.path());
        QVERIFY(!QFile::exists(marks + QStringLiteral("/MARKER.TXT")));
        // A backslash it reads as a slash: refused with the reason.
        const QString backslash = dir.filePath(QStringLiteral("p/A\\B"));
        QVERIFY(make(backslash));
        QVERIFY(command(backslash, &problem).isEmpty());
        QVERIFY2(problem.contains(QLatin1String("a backslash")), qPrintable(problem));
        QFile::remove(marks + QStringLiteral("/MARKER.TXT"));
        run = runOn(emulator, confFor(QStringLiteral("mount c \"%1\"").arg(backslash)), dir.path());
        QVERIFY(!QFile::exists(marks + QStringLiteral("/MARKER.TXT")));
    }

    // A game run on an emulator whose version cannot be read (Debian's DOSBox as if its version
    // were a bare build tag, DOSBox-X as if set by hand in the preferences file, without a
    // version) switches secure mode on as the preferences window says: the game's own batch file
    // can no longer mount a folder of the host.
    void unreadVersionStillRunsSecure_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("version");
        QTest::newRow("DOSBox 0.74-3 read as SVN") << "DOSBox 0.74-3"
                                                   << "SVN";
        QTest::newRow("DOSBox-X without a version") << "DOSBox-X"
                                                    << "";
        QTest::newRow("DOSBox 0.74-3, an old release not sure") << "DOSBox 0.74-3"
                                                                << "0";
    }

    void unreadVersionStillRunsSecure()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, version);
        const bool dosboxX = emulator == QLatin1String("DOSBox-X");
        if (dosboxX)
            MV_REQUIRE_FORK(Fork::DosboxX);
        QVERIFY2(m_program && m_slot > 0, "no game was added");
        chooseInPreferences(dosboxX ? realFork(Fork::DosboxX) : realDosbox());
        if (QTest::currentTestFailed())
            return;
        const bool secure = App.Securemode;
        const QString read = App.dosboxversion[1];
        App.Securemode = true;
        App.dosboxversion[1] = version;
        const QString program = inHome(QStringLiteral("DOS/QUEST/GAME.BAT"));
        const QString host = inHome(QStringLiteral("Host folder"));
        QVERIFY(writeFile(host + QStringLiteral("/SECRET.TXT"), "of the host\r\n"));
        auto putBack = qScopeGuard([&] {
            App.Securemode = secure;
            App.dosboxversion[1] = read;
            core::updateNumericVersion();
            writeFile(program, gameProgram("exit\r\n"));
        });
        // The preferences offer secure mode to it, and it is chosen: the runs switch it on.
        core::updateNumericVersion();
        QVERIFY(core::offersSecureMode(App.vv));
        QVERIFY(core::takesSecureMode(App.vv));
        const QString marker = inHome(QStringLiteral("DOS/QUEST/MARKER.TXT"));
        QFile::remove(marker);
        QVERIFY(writeFile(program,
                          QByteArray("@echo off\r\nmount e \"") + QFile::encodeName(host)
                              + "\"\r\nif exist e:\\SECRET.TXT echo REACHED> MARKER.TXT\r\n"
                                "if not exist e:\\SECRET.TXT echo KEPT> MARKER.TXT\r\nexit\r\n"));
        QVERIFY(window()->parts().games->selectSlot(m_slot));
        QString why;
        QPointer<EmulatorRun> run
            = road::runFromItsRow(window(), m_slot, m_program->sink.messages, 60000, why);
        QVERIFY2(run, qPrintable(why));
        QCOMPARE(readDosFile(marker).trimmed(), QStringLiteral("KEPT"));
    }

    // Every road to a run reaches DOS on every emulator chosen in the preferences window: a
    // double click on the game's row; the Run DOSBox window with the base drive C ticked (a
    // drive C the standard profile itself does not mount) and frame skip 5; the window that runs
    // a program outside the list, with frame skip 5; a batch file opened in the program; a floppy
    // image opened with the base drive C ticked in its mount dialog. DOS says so itself: a batch
    // file the run reaches writes a marker (on the base drive C, one that stands in for a command
    // of the run), and the frame skip is read back where the emulator has one.
    void everyRouteReachesDos_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("route");
        for (const char *emulator : {"DOSBox-X", "Staging", "DOSBox 0.74-3"}) {
            for (const char *route : {"double click", "Run DOSBox", "unlisted program",
                                      "opened program", "opened image"})
                QTest::addRow("%s, %s", emulator, route) << emulator << route;
        }
    }

    void everyRouteReachesDos()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, route);
        const bool dosboxX = emulator == QLatin1String("DOSBox-X");
        const bool staging = emulator == QLatin1String("Staging");
        if (dosboxX || staging)
            MV_REQUIRE_FORK(dosboxX ? Fork::DosboxX : Fork::Staging);
        QVERIFY2(m_program && m_slot > 0, "no game was added");
        chooseInPreferences(dosboxX       ? realFork(Fork::DosboxX)
                                : staging ? realFork(Fork::Staging)
                                          : realDosbox());
        if (QTest::currentTestFailed())
            return;
        m_program->sink.messages.clear();
        const GameSlot standard = slotAt(0);
        const bool included = App.IncludeCinPlainDOSbox;
        const bool secure = App.Securemode;
        const documents::DocumentDialogs programDialogs = documents::documentDialogs();
        const QString pathToLang = App.PathToLang;
        const bool useLanguage = App.UseLanguageFile;
        auto putBack = qScopeGuard([&] {
            quitRunningEmulators();
            editSlot(0, [&standard](GameSlot &g) { g = standard; });
            mounting::updateBaseDriveCName();
            App.IncludeCinPlainDOSbox = included;
            App.Securemode = secure;
            App.PathToLang = pathToLang;
            App.UseLanguageFile = useLanguage;
            documents::setDocumentDialogs(programDialogs);
        });
        // Secure mode would keep the batch files below from reading the settings back.
        App.Securemode = false;
        const QString folder
            = inHome(QStringLiteral("Routes/") + QString::number(qHash(emulator + route)));
        QVERIFY(QDir(folder).removeRecursively() || !QDir(folder).exists());
        QVERIFY(QDir().mkpath(folder));
        const QString marker = folder + QStringLiteral("/MARKER.TXT");
        const QString frameskip = folder + QStringLiteral("/FS.TXT");
        // The standard profile of the runs without a listed game: the base drive C is this
        // folder, which its own drive C does not mount; the keyboard layout is a layout, so that
        // the run's keyboard command is "keyb".
        editSlot(0, [&folder](GameSlot &g) {
            g.Drivepathes[1] = folder;
            g.DrivesMntType[1] = 0;
            g.KbdLayoutlistindex = 2;
            g.kbdlayout = settings::keyboardLayoutName("KeybNLName");
            g.MountRamdiskDoIt = false;
            g.MountToolboxDoit = false;
            g.startmapper = false;
        });
        mounting::updateBaseDriveCName();
        QCOMPARE(App.BaseDrivecName, QFileInfo(folder).fileName());

        QPointer<EmulatorRun> run;
        QObject listening;
        connect(&emulator::Runs::instance(), &emulator::Runs::runStarted, &listening,
                [&run](EmulatorRun *started) { run = started; });
        auto chooseMenuItem = [this](const char *key) {
            auto *actions
                = window()->findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
            QVERIFY(actions);
            actions->refresh();
            QAction *action = actions->action(mvtest::menuItemNamed(QString::fromLatin1(key)));
            QVERIFY2(action && action->isEnabled(), key);
            action->trigger();
        };
        // What the emulator writes when it reaches the batch file: "RAN".
        const QByteArray ran
            = "echo RAN> " + QFile::encodeName(QStringLiteral("MARKER.TXT")) + "\r\n";

        if (route == QLatin1String("double click")) {
            QVERIFY(window()->parts().games->selectSlot(m_slot));
            const QString gameMarker = inHome(QStringLiteral("DOS/QUEST/MARKER.TXT"));
            QFile::remove(gameMarker);
            QString why;
            run = road::runFromItsRow(window(), m_slot, m_program->sink.messages, 60000, why);
            QVERIFY2(run, qPrintable(why));
            QVERIFY(writeFile(marker, fileText(gameMarker).toUtf8()));
        } else if (route == QLatin1String("Run DOSBox")) {
            // A plain run ends at drive C's prompt: its own commands are DOSBox's programs by
            // their path, which no file of drive C can answer. It is seen running there, with
            // its frame skip on its command line in the fork's own form.
            chooseMenuItem("FileRunDosboxMenu");
            if (QTest::currentTestFailed())
                return;
            QPointer<QDialog> dialog
                = window()->findChild<QDialog *>(QStringLiteral("RunDOSbWndw"));
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            auto *driveC = control<QAbstractButton>(dialog, QStringLiteral("CheckBox10"));
            QVERIFY(driveC && driveC->isEnabled());
            if (!driveC->isChecked())
                press(dialog, QStringLiteral("CheckBox10"));
            QVERIFY(driveC->isChecked());
            // Staging takes the language file the preferences name by its language's name.
            if (staging) {
                QVERIFY(
                    writeFile(folder + QStringLiteral("/lang/de.lng"), "a file of one's own\n"));
                App.PathToLang = folder + QStringLiteral("/lang/de.lng");
                App.UseLanguageFile = true;
            }
            auto *slider = control<QSlider>(dialog, QStringLiteral("RunDosbSlider"));
            QVERIFY(slider);
            // Staging 0.80 has no frame skip: none is offered.
            QCOMPARE(slider->isVisible(), !staging);
            if (!staging)
                slider->setValue(5);
            press(dialog, QStringLiteral("OKButton0"));
        } else if (route == QLatin1String("unlisted program")) {
            QByteArray program = "@echo off\r\n";
            // The program runs in secure mode, where CONFIG reads settings but writes no file.
            if (!staging)
                program += "config -get render frameskip> FS.TXT\r\n";
            program += ran + "exit\r\n";
            QVERIFY(writeFile(folder + QStringLiteral("/PROG.BAT"), program));
            chooseMenuItem("AnotherGameMenu");
            if (QTest::currentTestFailed())
                return;
            QPointer<QDialog> dialog
                = window()->findChild<QDialog *>(QStringLiteral("RunGameWindow"));
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            FileDialogAnswers answers;
            answers.answer(folder + QStringLiteral("/PROG.BAT"));
            press(dialog, QStringLiteral("BrowseButton"));
            auto *slider = control<QSlider>(dialog, QStringLiteral("RunGameWndwSlider"));
            QVERIFY(slider);
            QCOMPARE(slider->isVisible(), !staging);
            if (!staging)
                slider->setValue(5);
            press(dialog, QStringLiteral("SaveConfButton1"));
        } else if (route == QLatin1String("opened program")) {
            QVERIFY(writeFile(folder + QStringLiteral("/MARK.BAT"),
                              "@echo off\r\n" + ran + "exit\r\n"));
            documents::DocumentDialogs dialogs;
            dialogs.askBatch = [](const QString &, bool, bool, std::function<void(int)> done) {
                done(documents::BatchExecute);
            };
            documents::setDocumentDialogs(dialogs);
            QVERIFY(documents::openDocument(folder + QStringLiteral("/MARK.BAT")));
        } else {
            // Nothing runs after the image's own commands: the run is seen at the DOS prompt,
            // with the image's drive, and ended.
            const QString image = folder + QStringLiteral("/disk.img");
            QVERIFY(makeFat12Floppy(image, {{"FILE.TXT", "on the floppy\r\n"}}));
            documents::DocumentDialogs dialogs;
            dialogs.askMount
                = [](const documents::MountRequest &, const documents::MountChoice &initial,
                     std::function<void(std::optional<documents::MountChoice>)> done) {
                      documents::MountChoice choice = initial;
                      choice.kind = 0;
                      choice.includeDriveC = true;
                      done(choice);
                  };
            documents::setDocumentDialogs(dialogs);
            QVERIFY(documents::openDocument(image));
        }
        // The run starts once its preparation is done, later on a busy machine.
        (void)QTest::qWaitFor([&run] { return !run.isNull(); }, 20000);
        QVERIFY2(run, qPrintable(m_program->sink.messages.join(u'|')));
        QCOMPARE(QFileInfo(run->commandLine().program).canonicalFilePath(),
                 QFileInfo(dosboxX       ? realFork(Fork::DosboxX)
                               : staging ? realFork(Fork::Staging)
                                         : realDosbox())
                     .canonicalFilePath());
        if (route == QLatin1String("Run DOSBox")) {
            if (!staging)
                QVERIFY2(run->commandLine().arguments.join(u'\n').contains(
                             dosboxX ? QLatin1String("-set render frameskip=5")
                                     : QLatin1String("frameskip=5"),
                             Qt::CaseInsensitive),
                         qPrintable(run->commandLine().arguments.join(u' ')));
            QTest::qWait(3000);
            QVERIFY2(run->isRunning(), qPrintable(run->output().right(2000)));
            quitRunningEmulators();
            QVERIFY(waitForEnd(run, 10000));
            if (staging)
                QVERIFY2(run->output().contains(QLatin1String("Loaded language file"))
                             && !run->output().contains(QLatin1String("could not be loaded")),
                         qPrintable(run->output().right(3000)));
        } else if (route == QLatin1String("opened image")) {
            QVERIFY2(
                run->commandLine().arguments.contains(QStringLiteral("mount c \"%1\"").arg(folder)),
                qPrintable(run->commandLine().arguments.join(u' ')));
            QTest::qWait(3000);
            QVERIFY2(run->isRunning(), qPrintable(run->output().right(2000)));
            quitRunningEmulators();
            QVERIFY(waitForEnd(run, 10000));
        } else {
            QVERIFY2(waitForEnd(run, 60000), qPrintable(run->output().right(2000)));
            QVERIFY2(readDosFile(marker).contains(QLatin1String("RAN")),
                     qPrintable(run->output().right(3000)));
        }
        QVERIFY2(!run->output().contains(QLatin1String("You have not selected a valid path")),
                 qPrintable(run->output().right(2000)));
        QVERIFY2(run->output().size() < 200000, qPrintable(run->output().right(2000)));
        if (route == QLatin1String("unlisted program") && !staging)
            QCOMPARE(readDosFile(frameskip).trimmed(), QStringLiteral("5"));
        QVERIFY2(forkComplaints(run->output()).isEmpty(), qPrintable(run->output().right(3000)));
        // Every route gives DOSBox-X its keyboard layout: it looks for no layout file "auto".
        if (dosboxX)
            QVERIFY2(!run->output().contains(QLatin1String("Keyboard layout file")),
                     qPrintable(run->output().right(3000)));
        QVERIFY2(m_program->sink.messages.isEmpty(),
                 qPrintable(m_program->sink.messages.join(u'\n')));
    }

    // Run DOSBox on DOSBox-X, whose keyboard layout the standard profile gives as the game route
    // writes it: the automatic layout (which DOSBox-X cannot resolve here) is no file "auto" it
    // looks for, and a PC-98 machine with a layout gets that layout and no keyb, which it lacks.
    // The run reaches DOS and is seen there.
    void keyboardOfRunDosboxOnDosboxX_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<QString>("loaded"); // a line of the log; empty for none
        QTest::newRow("automatic layout") << "svga_s3" << qint64(0) << "";
        QTest::newRow("PC-98, German layout")
            << "pc98" << qint64(2) << "DOS keyboard layout loaded with main language code GR";
    }

    void keyboardOfRunDosboxOnDosboxX()
    {
        QFETCH(QString, machine);
        QFETCH(qint64, mode);
        QFETCH(QString, loaded);
        MV_REQUIRE_FORK(Fork::DosboxX);
        QVERIFY2(m_program, "no program");
        chooseInPreferences(realFork(Fork::DosboxX));
        if (QTest::currentTestFailed())
            return;
        m_program->sink.messages.clear();
        const GameSlot standard = slotAt(0);
        auto putBack = qScopeGuard([&] {
            quitRunningEmulators();
            editSlot(0, [&standard](GameSlot &g) { g = standard; });
        });
        editSlot(0, [&](GameSlot &g) {
            g.machinetype = machine;
            g.KbdLayoutlistindex = mode;
            g.kbdlayout = settings::keyboardLayoutName("KeybGRName");
            g.KbdLayoutNmbr = 15;
            g.MountRamdiskDoIt = false;
            g.MountToolboxDoit = false;
            g.startmapper = false;
        });
        QPointer<EmulatorRun> run = emulator::runPlainDosbox({}, emulator::DosboxHelp::None);
        QVERIFY2(run, qPrintable(m_program->sink.messages.join(u'|')));
        const QString arguments = run->commandLine().arguments.join(u' ');
        QVERIFY2(!arguments.contains(QLatin1String("keyb ")), qPrintable(arguments));
        QTest::qWait(3000);
        QVERIFY2(run->isRunning(), qPrintable(run->output().right(2000)));
        quitRunningEmulators();
        QVERIFY(waitForEnd(run, 10000));
        const QString output = run->output();
        QVERIFY2(!output.contains(QLatin1String("Keyboard layout file")),
                 qPrintable(output.right(3000)));
        if (!loaded.isEmpty())
            QVERIFY2(output.contains(loaded), qPrintable(output.right(3000)));
        QVERIFY2(forkComplaints(output).isEmpty(), qPrintable(output.right(3000)));
        QVERIFY2(m_program->sink.messages.isEmpty(),
                 qPrintable(m_program->sink.messages.join(u'\n')));
    }

    // Staging 0.80 with what its own pages and the preferences give it, run from the game's row: a
    // language file named after one of its translations loads Staging's own translation (it reads
    // only those, by name, never the file), as the user is told, and the video memory chosen in
    // the Graphics menu is the size in effect. A file of another name gives no language: Staging
    // then shows the translation of the system's language, and the user is told which.
    void languageAndVideoMemoryOnStaging_data()
    {
        QTest::addColumn<QString>("language"); // the file the preferences name; empty: none
        QTest::addColumn<qint64>("videoMemory");
        QTest::addColumn<QString>("inEffect");
        QTest::addColumn<QByteArray>("lang"); // the desktop's LANG
        QTest::addColumn<QString>("echo"); // what ECHO says in the run's language
        QTest::addColumn<QString>("told"); // a part of what the user is told
        const QString german = QStringLiteral("ECHO ist ausgeschaltet.");
        const QString english = QStringLiteral("ECHO is off.");
        QTest::newRow("German, 1 MB") << "de.lng" << qint64(1) << "1" << QByteArray("C.UTF-8")
                                      << german << "own \"de\" translation";
        QTest::newRow("automatic size")
            << "" << qint64(-1) << "auto" << QByteArray("C.UTF-8") << english << "";
        QTest::newRow("512 KB") << "" << qint64(0) << "512" << QByteArray("C.UTF-8") << english
                                << "";
        QTest::newRow("another name, English system")
            << "deutsch.lng" << qint64(1) << "1" << QByteArray("en_GB.UTF-8") << english
            << "runs in English";
        QTest::newRow("another name, German system")
            << "deutsch.lng" << qint64(1) << "1" << QByteArray("de_DE.UTF-8") << german
            << "own \"de\" translation, the one of the system's language";
    }

    void languageAndVideoMemoryOnStaging()
    {
        QFETCH(QString, language);
        QFETCH(qint64, videoMemory);
        QFETCH(QString, inEffect);
        QFETCH(QByteArray, lang);
        QFETCH(QString, echo);
        QFETCH(QString, told);
        MV_REQUIRE_FORK(Fork::Staging);
        QVERIFY2(m_program && m_slot > 0, "no game was added");
        chooseInPreferences(realFork(Fork::Staging));
        if (QTest::currentTestFailed())
            return;
        const GameSlot before = slotAt(m_slot);
        const QString pathToLang = App.PathToLang;
        const bool useLanguage = App.UseLanguageFile;
        // The run inherits the program's LANG, which Staging reads alone.
        const bool hadLang = qEnvironmentVariableIsSet("LANG");
        const QByteArray oldLang = qgetenv("LANG");
        qputenv("LANG", lang);
        auto putBack = qScopeGuard([&] {
            editSlot(m_slot, [&before](GameSlot &g) { g = before; });
            App.PathToLang = pathToLang;
            App.UseLanguageFile = useLanguage;
            hadLang ? qputenv("LANG", oldLang) : qunsetenv("LANG");
        });
        QTemporaryDir root;
        if (!language.isEmpty()) {
            // A translation of the user's own named after Staging's German one: Staging's own
            // with one message of the user's.
            QByteArray own = fileBytes(QFileInfo(realFork(Fork::Staging)).path()
                                       + QStringLiteral("/resources/translations/de.lng"));
            QVERIFY(own.contains("\nECHO ist ausgeschaltet.\n"));
            own.replace("\nECHO ist ausgeschaltet.\n", "\nEIGENER TEXT\n");
            QVERIFY(writeFile(root.filePath(language), own));
            App.PathToLang = root.filePath(language);
            App.UseLanguageFile = true;
        } else {
            App.UseLanguageFile = false;
        }
        editSlot(m_slot, [videoMemory](GameSlot &g) {
            g.machinetype = QStringLiteral("svga_s3");
            g.VMemSize = videoMemory;
        });
        // The game's program reports, and the game runs from its row.
        const QString game = inHome(QStringLiteral("DOS/QUEST"));
        for (const char *name : {"MARKER.TXT", "VMEM.TXT", "ECHO.TXT"})
            QFile::remove(game + u'/' + QLatin1String(name));
        QVERIFY(writeFile(game + QStringLiteral("/GAME.BAT"),
                          "@echo off\r\nconfig -get dosbox vmemsize > VMEM.TXT\r\n"
                          "echo > ECHO.TXT\r\necho RAN> MARKER.TXT\r\nexit\r\n"));
        auto gameBack = qScopeGuard(
            [&game] { writeFile(game + QStringLiteral("/GAME.BAT"), gameProgram("exit\r\n")); });
        m_program->sink.messages.clear();
        QString why;
        const QPointer<EmulatorRun> run
            = road::runFromItsRow(window(), m_slot, m_program->sink.messages, 60000, why);
        QVERIFY2(run, qPrintable(why));
        // The user learns that the file's own text is not what the run shows.
        if (language.isEmpty())
            QVERIFY2(m_program->sink.messages.isEmpty(),
                     qPrintable(m_program->sink.messages.join(u'\n')));
        else
            QVERIFY2(
                m_program->sink.messages.join(u'\n').contains(
                    QStringLiteral("not in the text of the language file \"%1\"").arg(language))
                    && m_program->sink.messages.join(u'\n').contains(told),
                qPrintable(m_program->sink.messages.join(u'\n')));
        const QString output = run->output();
        QVERIFY2(readDosFile(game + QStringLiteral("/MARKER.TXT")).contains("RAN"),
                 qPrintable(output.right(2000)));
        QCOMPARE(readDosFile(game + QStringLiteral("/VMEM.TXT")).trimmed(), inEffect);
        QVERIFY2(!output.contains(QLatin1String("could not be loaded")), qPrintable(output));
        if (echo != u"ECHO is off.") {
            QVERIFY2(output.contains(QLatin1String("Loaded language file"))
                         && output.contains(QLatin1String("de.lng")),
                     qPrintable(output));
        }
        // Staging's own German or its English, as the program told, and not the user's text.
        QCOMPARE(readDosFile(game + QStringLiteral("/ECHO.TXT")).trimmed(), echo);
        QVERIFY2(forkComplaints(output).isEmpty(), qPrintable(output.right(2000)));
    }

    // The pairs the sweeps found, each set on the game as the pages store it, written by the
    // program for a run and run on the fork chosen in the preferences window, side by side: the
    // game's program reports what DOS got, and the run reaches it.
    void foundPairsRunOnEachFork_data() { addForkRows(); }

    void foundPairsRunOnEachFork()
    {
        QFETCH(Fork, fork);
        MV_REQUIRE_FORK(fork);
        if (!chooseForTheGame(fork))
            return;
        const EmulatorFacts facts = EmulatorFacts::fromApp();
        const GameSlot before = slotAt(m_slot);
        const QList<FoundPair> pairs = foundPairs(fork, facts);
        QTemporaryDir root;
        std::vector<std::unique_ptr<SideBySideRun>> runs;
        QStringList confs;
        QStringList told;
        for (const FoundPair &pair : pairs) {
            editSlot(m_slot, [&](GameSlot &g) {
                g = before;
                pair.set(g);
            });
            auto run = std::make_unique<SideBySideRun>();
            run->code = pair.name;
            run->folder = root.filePath(QString::number(runs.size()));
            QVERIFY(writeFile(run->folder + QStringLiteral("/GETDATE.COM"), dateProgram()));
            QVERIFY(writeFile(run->folder + QStringLiteral("/GAME.BAT"),
                              "@echo off\r\n" + pair.report + "echo RAN> MARKER.TXT\r\nexit\r\n"));
            emulator::ConfRunFlags flags = emulator::ConfRunFlags::fromApp();
            flags.startsProgram = true;
            flags.Mountlinestr
                = {QStringLiteral("mount C \"%1\"").arg(run->folder), QStringLiteral("C:")};
            m_program->sink.messages.clear();
            const emulator::ConfWriteResult written = emulator::writeConfForRun(m_slot, flags);
            QVERIFY2(written.ok(), qPrintable(written.errorText));
            const QString conf = fileText(written.path);
            const QString path = run->folder + QStringLiteral("/run.conf");
            QVERIFY(writeFile(path, conf.toUtf8()));
            run->prepare({});
            run->process.setProgram(realFork(fork));
            run->process.setArguments(forkArguments(fork, path, 30000));
            run->process.setProcessEnvironment(forkEnvironment(run->home.path()));
            confs << conf;
            told << m_program->sink.messages.join(u'\n');
            runs.push_back(std::move(run));
        }
        editSlot(m_slot, [&before](GameSlot &g) { g = before; });
        runSideBySide(runs, 6);
        if (QTest::currentTestFailed())
            return;
        QStringList wrong;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const QString output = QString::fromLocal8Bit(runs[i]->process.readAll());
            QStringList found;
            if (!readDosFile(runs[i]->folder + QStringLiteral("/MARKER.TXT")).contains("RAN"))
                found << QStringLiteral("the game did not run: ") + output.right(300).simplified();
            found << pairs[int(i)].judge(runs[i]->folder, confs[int(i)], output, told[int(i)]);
            if (!found.isEmpty())
                wrong << pairs[int(i)].name + QStringLiteral(": ")
                        + found.join(QStringLiteral("; "));
        }
        qInfo("%s: %d pairs run, %d wrong", qPrintable(forkName(fork)), int(runs.size()),
              int(wrong.size()));
        for (const QString &pair : wrong)
            qInfo("%s", qPrintable(pair.left(400)));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n').left(2000)));
    }

    // A game with no keyboard layout of its own, under a standard profile with none either, on
    // each fork: the keyboard page shows the layout the run loads chosen.
    void keyboardPageShowsTheLayoutTheRunLoads_data() { addForkRows(); }

    void keyboardPageShowsTheLayoutTheRunLoads()
    {
        QFETCH(Fork, fork);
        MV_REQUIRE_FORK(fork);
        if (!chooseForTheGame(fork))
            return;
        const GameSlot before = slotAt(m_slot);
        const SlotText profileLayout = slotAt(0).kbdlayout;
        editSlot(0, [](GameSlot &g) { g.kbdlayout.clear(); });
        editSlot(m_slot, [](GameSlot &g) {
            g.kbdlayout.clear();
            g.KbdLayoutlistindex = 2;
            g.KbdUseCodepage = false;
        });
        QVERIFY(window()->parts().games->selectSlot(m_slot));
        window()->showToolbarPage(mainwindow::ShellPage::Keyboard);
        QCoreApplication::processEvents();
        ui::GamePage *page = window()->pageHost()->currentPage();
        auto *list = page ? control<QListWidget>(page, QStringLiteral("KbdLb")) : nullptr;
        const QString shown = list && list->currentItem() ? list->currentItem()->text() : QString();

        const QString program = inHome(QStringLiteral("DOS/QUEST/GAME.BAT"));
        const QString report = inHome(QStringLiteral("DOS/QUEST/KEYB.TXT"));
        QFile::remove(report);
        QVERIFY(writeFile(program, "@echo off\r\nkeyb > KEYB.TXT\r\nexit\r\n"));
        QString why;
        const QPointer<EmulatorRun> ran
            = road::runFromItsRow(window(), m_slot, m_program->sink.messages, 60000, why);
        QVERIFY(writeFile(program, gameProgram("exit\r\n")));
        editSlot(m_slot, [&before](GameSlot &g) { g = before; });
        editSlot(0, [&profileLayout](GameSlot &g) { g.kbdlayout = profileLayout; });
        QVERIFY2(ran, qPrintable(why));
        QCOMPARE(shown, settings::keyboardLayoutName("KeybUSstdName"));
        const QString said = readDosFile(report);
        // The US layout is the fork's own: "keyb" names no other layout.
        static const QRegularExpression other(QStringLiteral("for layout (\\S+)"));
        const QRegularExpressionMatch m = other.match(said);
        QVERIFY2(said.contains(QLatin1String("Codepage"))
                     && (!m.hasMatch() || sameLayout(m.captured(1), QStringLiteral("us"))),
                 qPrintable(said));
        QCOMPARE(settings::keyboardLayoutCodeFor(shown, App.vv), QStringLiteral("us"));
    }

    // A CGA game: the Graphics menu offers the CGA options where the fork has CGA snow
    // (DOSBox-X, which snows by default), and the snow switched off in them is off in the run
    // of the game's row; Staging, which has no such setting, is not offered them.
    void cgaSnowOfTheGraphicsMenu_data() { addForkRows(); }

    void cgaSnowOfTheGraphicsMenu()
    {
        QFETCH(Fork, fork);
        MV_REQUIRE_FORK(fork);
        if (!chooseForTheGame(fork))
            return;
        const GameSlot before = slotAt(m_slot);
        const QString program = inHome(QStringLiteral("DOS/QUEST/GAME.BAT"));
        auto putBack = qScopeGuard([&] {
            quitRunningEmulators();
            editSlot(m_slot, [&before](GameSlot &g) { g = before; });
            writeFile(program, gameProgram("exit\r\n"));
        });
        editSlot(m_slot, [](GameSlot &g) {
            g.machinetype = QStringLiteral("cga");
            g.CgaSnow = true;
        });
        QVERIFY(window()->parts().games->selectSlot(m_slot));
        auto *actions = window()->findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
        QVERIFY(actions);
        actions->refresh();
        QAction *item = actions->action(mvtest::menuItemNamed(u"GraphicsVgaMenuitem2"));
        QVERIFY(item);
        const bool offered = fork == Fork::DosboxX;
        QCOMPARE(item->isVisible() && item->isEnabled(), offered);
        if (!offered)
            return;
        item->trigger();
        QPointer<QDialog> dialog
            = window()->findChild<QDialog *>(QStringLiteral("MachineOptionWndw"));
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *snow = control<QAbstractButton>(dialog, QStringLiteral("CgaDbxCheckbox"));
        QVERIFY(snow && snow->isChecked());
        press(dialog, QStringLiteral("CgaDbxCheckbox"));
        press(dialog, QStringLiteral("MachOptBtn0"));
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QVERIFY(!slotAt(m_slot).CgaSnow);

        const QString report = inHome(QStringLiteral("DOS/QUEST/SNOW.TXT"));
        QFile::remove(report);
        QVERIFY(
            writeFile(program, "@echo off\r\nconfig -get video cgasnow > SNOW.TXT\r\nexit\r\n"));
        QString why;
        const QPointer<EmulatorRun> ran
            = road::runFromItsRow(window(), m_slot, m_program->sink.messages, 60000, why);
        QVERIFY2(ran, qPrintable(why));
        QCOMPARE(readDosFile(report).trimmed(), QStringLiteral("false"));
        QVERIFY2(forkComplaints(ran->output()).isEmpty(), qPrintable(ran->output().right(3000)));
    }

    // A game whose folder has letters outside ASCII, as its drive C at level 0 and at level 1,
    // run from its row on each emulator: 0.74-3 and Staging run it at level 0; DOSBox-X would
    // show that drive empty, so the run is not started and the user learns why and what to do,
    // and at level 1 DOSBox-X runs it.
    void folderWithLettersOutsideAscii_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<qint64>("level");
        QTest::addColumn<bool>("runs");
        QTest::newRow("0.74-3, level 0") << "0.74-3" << qint64(0) << true;
        QTest::newRow("Staging, level 0") << "Staging" << qint64(0) << true;
        QTest::newRow("DOSBox-X, level 0") << "DOSBox-X" << qint64(0) << false;
        QTest::newRow("DOSBox-X, level 1") << "DOSBox-X" << qint64(1) << true;
    }

    void folderWithLettersOutsideAscii()
    {
        QFETCH(QString, emulator);
        QFETCH(qint64, level);
        QFETCH(bool, runs);
        const bool dosboxX = emulator == QLatin1String("DOSBox-X");
        const bool staging = emulator == QLatin1String("Staging");
        if (dosboxX || staging)
            MV_REQUIRE_FORK(dosboxX ? Fork::DosboxX : Fork::Staging);
        QVERIFY2(m_program && m_slot > 0, "no game was added");
        chooseInPreferences(dosboxX       ? realFork(Fork::DosboxX)
                                : staging ? realFork(Fork::Staging)
                                          : realDosbox());
        if (QTest::currentTestFailed())
            return;
        const GameSlot before = slotAt(m_slot);
        auto putBack = qScopeGuard([&] {
            quitRunningEmulators();
            editSlot(m_slot, [&before](GameSlot &g) { g = before; });
        });
        const QString folder = inHome(QStringLiteral("Games/Spiel für Jürgen"));
        QVERIFY(writeFile(folder + QStringLiteral("/GAME.BAT"),
                          "@echo off\r\necho RAN> RAN.TXT\r\nexit\r\n"));
        QFile::remove(folder + QStringLiteral("/RAN.TXT"));
        editSlot(m_slot, [level](GameSlot &g) {
            g.PathToGameFldr = QStringLiteral("~/Games/Spiel für Jürgen/");
            g.GameExefile = QStringLiteral("GAME.BAT");
            g.MntFldrOrFileAsDriveC = 0;
            g.Mntnumber = level;
        });
        m_program->sink.messages.clear();
        QString why;
        const QPointer<EmulatorRun> ran
            = road::runFromItsRow(window(), m_slot, m_program->sink.messages, 60000, why);
        const QString told = m_program->sink.messages.join(u'\n');
        if (!runs) {
            QVERIFY2(!ran, qPrintable(ran ? ran->output().right(2000) : QString()));
            QVERIFY2(told.contains(QLatin1String("The game was not started"))
                         && told.contains(QStringLiteral("outside ASCII (here \"ü\")"))
                         && told.contains(QLatin1String("a higher level")),
                     qPrintable(told));
            return;
        }
        QVERIFY2(ran, qPrintable(why));
        QVERIFY2(readDosFile(folder + QStringLiteral("/RAN.TXT")).contains(QLatin1String("RAN")),
                 qPrintable(ran->output().right(3000) + told));
        QVERIFY2(told.isEmpty(), qPrintable(told));
    }

    // GAME.BAT beside game.bat, and a long name an unpacker wrote in capitals: each emulator runs
    // the stored program from the game's row, by the short name it gives that very file. The
    // long name typed as it was stored ("Run Me Now.bat") was no command on any of them.
    void programNamesInOtherLetterCase_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("marker");
        for (const char *emulator : {"0.74-3", "Staging", "DOSBox-X"}) {
            QTest::addRow("%s, GAME.BAT beside game.bat", emulator)
                << emulator << QStringLiteral("GAME.BAT") << QStringLiteral("UPPER");
            QTest::addRow("%s, game.bat beside GAME.BAT", emulator)
                << emulator << QStringLiteral("game.bat") << QStringLiteral("LOWER");
            QTest::addRow("%s, long name unpacked in capitals", emulator)
                << emulator << QStringLiteral("Run Me Now.bat") << QStringLiteral("LONG");
        }
    }

    void programNamesInOtherLetterCase()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, stored);
        QFETCH(QString, marker);
        const bool dosboxX = emulator == QLatin1String("DOSBox-X");
        const bool staging = emulator == QLatin1String("Staging");
        if (dosboxX || staging)
            MV_REQUIRE_FORK(dosboxX ? Fork::DosboxX : Fork::Staging);
        QVERIFY2(m_program && m_slot > 0, "no game was added");
        chooseInPreferences(dosboxX       ? realFork(Fork::DosboxX)
                                : staging ? realFork(Fork::Staging)
                                          : realDosbox());
        if (QTest::currentTestFailed())
            return;
        const GameSlot before = slotAt(m_slot);
        auto putBack = qScopeGuard([&] {
            quitRunningEmulators();
            editSlot(m_slot, [&before](GameSlot &g) { g = before; });
        });
        const QString folder = inHome(QStringLiteral("Games/Unpacked"));
        QDir(folder).removeRecursively();
        for (const auto &[name, said] :
             {std::pair {"GAME.BAT", "UPPER"}, {"game.bat", "LOWER"}, {"RUN ME NOW.BAT", "LONG"}})
            QVERIFY(writeFile(folder + u'/' + QString::fromLatin1(name),
                              QByteArray("@echo off\r\necho ") + said + "> SAID.TXT\r\nexit\r\n"));
        editSlot(m_slot, [&stored](GameSlot &g) {
            g.PathToGameFldr = QStringLiteral("~/Games/Unpacked/");
            g.GameExefile = stored;
            g.MntFldrOrFileAsDriveC = 0;
            g.Mntnumber = 0;
        });
        m_program->sink.messages.clear();
        QString why;
        const QPointer<EmulatorRun> ran
            = road::runFromItsRow(window(), m_slot, m_program->sink.messages, 60000, why);
        QVERIFY2(ran, qPrintable(why));
        const QString told = m_program->sink.messages.join(u'\n');
        QVERIFY2(readDosFile(folder + QStringLiteral("/SAID.TXT")).trimmed() == marker,
                 qPrintable(ran->output().right(3000) + told));
        QVERIFY2(told.isEmpty(), qPrintable(told));
        QDir(folder).removeRecursively();
    }

    // Every value the pages and dialogs offer for the fork chosen in the preferences window,
    // written for the game and run: no crash or hang, no complaint, no key the fork lacks, and
    // the fork's own settings show each value as written.
    void everyOfferedValueRunsOnEachFork_data() { addForkRows(); }

    void everyOfferedValueRunsOnEachFork()
    {
        QFETCH(Fork, fork);
        MV_REQUIRE_FORK(fork);
        QVERIFY2(m_program && m_slot > 0, "no game was added");
        chooseInPreferences(fork);
        const EmulatorFacts facts = EmulatorFacts::fromApp();
        const SweepResult result = sweepOffers(facts, slotAt(m_slot), [fork](const QString &conf) {
            QTemporaryDir dir;
            const QString settings = dir.filePath(QStringLiteral("settings.conf"));
            const QString path = dir.filePath(QStringLiteral("run.conf"));
            if (!writeFile(path, withSettingsDump(conf, fork, settings).toUtf8()))
                return QStringList {QStringLiteral("cannot write ") + path};
            const ForkRun run = runFork(fork, path, dir.path(), 20000);
            if (!run.finished)
                return QStringList {QStringLiteral("hung or crashed:\n") + run.output};
            const QString reported = fileText(settings);
            if (reported.isEmpty())
                return QStringList {QStringLiteral("crashed before its settings: ")
                                    + run.output.right(600).simplified()};
            QStringList found = sweepComplaints(run.output);
            for (const QString &key : keysTheForkLacks(conf, reported, run.output))
                found << QStringLiteral("not a key of the fork: ") + key;
            found << valuesTheForkChanged(conf, reported);
            return found;
        });
        qInfo("%s: %d values offered, %d runs", qPrintable(forkName(fork)), result.values,
              result.runs);
        for (const QString &finding : result.findings)
            qInfo("%s", qPrintable(finding.right(3000)));
        QVERIFY2(result.findings.isEmpty(), qPrintable(result.findings.join(u'\n')));
    }

    // The dialect's table of what "keyb" loads, against the fork itself for a sample of its
    // rows: pairs that load as asked, pairs it refuses or swaps for another code page, layouts it
    // lacks and layouts it loads only with a code page. A few runs of 40 commands each.
    void keybTableHoldsOnEachFork_data()
    {
        QTest::addColumn<Fork>("fork");
        QTest::addColumn<QString>("variant");
        QTest::newRow("DOSBox-X") << Fork::DosboxX << "DbxApp";
        QTest::newRow("Staging") << Fork::Staging << "Staging";
    }

    void keybTableHoldsOnEachFork()
    {
        QFETCH(Fork, fork);
        QFETCH(QString, variant);
        MV_REQUIRE_FORK(fork);
        const EmulatorFacts facts = emulatorFacts(variant, 74);
        QStringList codes;
        for (const QString &name : settings::keyboardLayoutNames(74)) {
            const QString code = settings::keyboardLayoutCodeFor(name, 74);
            if (!codes.contains(code))
                codes << code;
        }
        QList<qint64> pages;
        for (qint64 group = 0; group < 48; ++group) {
            for (const qint64 page : settings::codePagesOfGroup(group, 74)) {
                if (!pages.contains(page))
                    pages << page;
            }
        }
        std::sort(pages.begin(), pages.end());
        // Each layout alone and with two pages spread over the list, and the rows found wanting.
        QList<QPair<QString, QString>> pairs
            = {{"sq448", "437"}, {"sq448", "852"},  {"cf501", "850"}, {"ml47", "853"},
               {"fr120", "859"}, {"fo", "850"},     {"tr179", "857"}, {"su", "30000"},
               {"us", "30023"},  {"uk168", "30001"}};
        for (qsizetype i = 0; i < codes.size(); ++i) {
            pairs.append({codes[i], QString()});
            for (qsizetype k = 0; k < 2; ++k)
                pairs.append({codes[i], QString::number(pages[(i * 7 + k * 23) % pages.size()])});
        }
        QStringList wrong;
        int loads = 0;
        for (qsizetype from = 0; from < pairs.size(); from += 40) {
            QTemporaryDir dir;
            const QString c = dir.filePath(QStringLiteral("c"));
            QVERIFY(QDir().mkpath(c));
            QString conf
                = QStringLiteral("[autoexec]\nmount c \"") + c + QStringLiteral("\"\nc:\n");
            const qsizetype to = std::min<qsizetype>(from + 40, pairs.size());
            for (qsizetype i = from; i < to; ++i)
                conf += QStringLiteral("keyb %1 %2> c:\\A%3.TXT\nkeyb > c:\\B%3.TXT\n")
                            .arg(pairs[i].first, pairs[i].second)
                            .arg(i);
            conf += QStringLiteral("exit\n");
            const QString path = dir.filePath(QStringLiteral("keyb.conf"));
            QVERIFY(writeFile(path, conf.toUtf8()));
            const ForkRun run = runFork(fork, path, dir.path(), 60000);
            QVERIFY2(run.finished, qPrintable(run.output.right(2000)));
            for (qsizetype i = from; i < to; ++i) {
                const auto &[code, page] = pairs[i];
                // What is in effect after the command, as the fork itself reports it.
                static const QRegularExpression now(
                    QStringLiteral("Codepage (\\d+) has been loaded(?: for layout (\\S+))?"));
                const QRegularExpressionMatch m
                    = now.match(fileText(c + QStringLiteral("/B%1.TXT").arg(i)));
                const QString layout
                    = m.captured(2).isEmpty() ? QStringLiteral("us") : m.captured(2);
                const bool layoutLoaded = m.hasMatch() && sameLayout(layout, code);
                const bool loaded = layoutLoaded && (page.isEmpty() || m.captured(1) == page);
                const bool expected = page.isEmpty() ? core::keybLoadsLayoutAlone(facts, code)
                                                     : core::keybCodePageLoads(facts, code, page);
                loads += loaded ? 1 : 0;
                if (loaded != expected)
                    wrong << QStringLiteral("keyb %1 %2: %3 (the table says %4)")
                                 .arg(code, page, m.captured(0), expected ? "loads" : "fails");
            }
        }
        qInfo("%s: %d keyb commands, %d loaded as asked", qPrintable(forkName(fork)),
              int(pairs.size()), loads);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        // A layout the fork lacks is not offered for it.
        QVERIFY(!core::keybHasLayout(facts, QStringLiteral("cf501")));
        QVERIFY(!core::keybHasLayout(facts, QStringLiteral("ml47")));
    }

    // The code pages DOSBox-X reads host file names in, against the fork: a folder holds a file
    // for every character of the tables and for a few that none has; after "keyb" has loaded each
    // code page, "dir" lists the files whose characters the table has, each by the byte the table
    // gives ("_" in a made-up name for a control byte), and none of the others. The layouts'
    // own code pages by the fork's "keyb" report, after "keyb <layout>" and by the setting.
    void fileNameCodePagesHoldOnDosboxX()
    {
        MV_REQUIRE_FORK(Fork::DosboxX);
        const EmulatorFacts facts = emulatorFacts(QStringLiteral("DbxApp"), 74);
        QList<char16_t> chars = {0x0100, 0x0152, 0x1E9E, 0x20AC, 0x2116, 0x4E2D, 0xFB01};
        for (const mounting::FileNamePage &page : mounting::dosboxXFileNamePages()) {
            for (const mounting::CodePageChar &c : page.chars) {
                if (!chars.contains(c.unicode))
                    chars << c.unicode;
            }
        }
        QTemporaryDir dir;
        const QString c = dir.filePath(QStringLiteral("c"));
        QVERIFY(QDir().mkpath(c + QStringLiteral("/P")));
        for (qsizetype i = 0; i < chars.size(); ++i) {
            const QString name
                = QStringLiteral("N%1%2.T").arg(i, 4, 10, QLatin1Char('0')).arg(QChar(chars[i]));
            QVERIFY(writeFile(c + QStringLiteral("/P/") + name, {}));
        }
        // A layout that loads each code page.
        QStringList codes;
        for (const QString &name : settings::keyboardLayoutNames(74)) {
            const QString code = settings::keyboardLayoutCodeFor(name, 74);
            if (!codes.contains(code))
                codes << code;
        }
        // More lines than [autoexec] holds: a batch file on drive C runs them.
        QString conf = QStringLiteral("cd P\n");
        QList<int> pages;
        for (const mounting::FileNamePage &page : mounting::dosboxXFileNamePages()) {
            const auto layout = std::find_if(codes.begin(), codes.end(), [&](const QString &code) {
                return core::keybCodePageLoads(facts, code, QString::number(page.codePage));
            });
            QVERIFY2(layout != codes.end(), qPrintable(QString::number(page.codePage)));
            pages << page.codePage;
            conf += QStringLiteral("keyb %1 %2\nkeyb > c:\\K%2.TXT\ndir /b > c:\\D%2.TXT\n")
                        .arg(*layout)
                        .arg(page.codePage);
        }
        for (qsizetype i = 0; i < codes.size(); ++i)
            conf += QStringLiteral("keyb %1\nkeyb > c:\\L%2.TXT\n").arg(codes[i]).arg(i);
        QVERIFY(writeFile(c + QStringLiteral("/RUN.BAT"), conf.replace(u'\n', "\r\n").toUtf8()));
        const QString path = dir.filePath(QStringLiteral("names.conf"));
        QVERIFY(writeFile(path,
                          (QStringLiteral("[autoexec]\nmount c \"") + c
                           + QStringLiteral("\"\nc:\ncall RUN.BAT\nexit\n"))
                              .toUtf8()));
        const ForkRun run = runFork(Fork::DosboxX, path, dir.path(), 120000);
        QVERIFY2(run.finished, qPrintable(run.output.right(2000)));

        QStringList wrong;
        static const QRegularExpression loaded(QStringLiteral("Codepage (\\d+) has been loaded"));
        for (const int number : std::as_const(pages)) {
            const QString report = fileText(c + QStringLiteral("/K%1.TXT").arg(number));
            if (loaded.match(report).captured(1) != QString::number(number)) {
                wrong << QStringLiteral("%1 not loaded: %2").arg(number).arg(report.trimmed());
                continue;
            }
            QHash<int, QByteArray> listed;
            const QByteArray names = mvtest::fileBytes(c + QStringLiteral("/D%1.TXT").arg(number));
            for (const QByteArray &line : names.split('\n')) {
                const QByteArray name = line.trimmed();
                if (name.size() > 7 && name.startsWith('N') && name.endsWith(".T"))
                    listed.insert(name.mid(1, 4).toInt(), name.mid(5, name.size() - 7));
            }
            const mounting::FileNamePage *page = mounting::dosboxXFileNamePage(number);
            for (qsizetype i = 0; i < chars.size(); ++i) {
                const auto at = std::find_if(
                    page->chars.begin(), page->chars.end(),
                    [&](const mounting::CodePageChar &ch) { return ch.unicode == chars[i]; });
                QByteArray expected;
                if (at != page->chars.end())
                    expected = at->byte == 0 ? QByteArray("_~1") : QByteArray(1, char(at->byte));
                const QByteArray got = listed.value(int(i));
                if (got != expected)
                    wrong << QStringLiteral("%1: U+%2 listed as \"%3\", the table says \"%4\"")
                                 .arg(number)
                                 .arg(int(chars[i]), 4, 16, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(got.toHex()),
                                      QString::fromLatin1(expected.toHex()));
            }
        }
        for (qsizetype i = 0; i < codes.size(); ++i) {
            // "keyb" of a layout the fork has no file for keeps the code page it had; the
            // setting then loads US (layoutSettingCodePageOnDosboxX).
            if (!core::keybHasLayout(facts, codes[i]))
                continue;
            const QString report = fileText(c + QStringLiteral("/L%1.TXT").arg(i));
            const qint64 page = loaded.match(report).captured(1).toLongLong();
            if (page != core::dosboxXLayoutCodePage(facts, codes[i]))
                wrong << QStringLiteral("keyb %1 loads %2, the table says %3")
                             .arg(codes[i])
                             .arg(page)
                             .arg(core::dosboxXLayoutCodePage(facts, codes[i]));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 40).join(u'\n')));
    }

    // The code page a layout of the setting loads, as a game's file gives it.
    void layoutSettingCodePageOnDosboxX_data()
    {
        QTest::addColumn<QString>("layout");
        for (const char *layout : {"none", "gr", "ru", "fo", "gk", "tr", "pl", "be", "cf501"})
            QTest::newRow(layout) << QString::fromLatin1(layout);
    }

    void layoutSettingCodePageOnDosboxX()
    {
        QFETCH(QString, layout);
        MV_REQUIRE_FORK(Fork::DosboxX);
        const EmulatorFacts facts = emulatorFacts(QStringLiteral("DbxApp"), 74);
        QTemporaryDir dir;
        const QString c = dir.filePath(QStringLiteral("c"));
        QVERIFY(QDir().mkpath(c));
        const QString path = dir.filePath(QStringLiteral("layout.conf"));
        QVERIFY(writeFile(path,
                          (QStringLiteral("[dos]\nkeyboardlayout=") + layout
                           + QStringLiteral("\n[autoexec]\nmount c \"") + c
                           + QStringLiteral("\"\nkeyb > c:\\K.TXT\nexit\n"))
                              .toUtf8()));
        const ForkRun run = runFork(Fork::DosboxX, path, dir.path(), 60000);
        QVERIFY2(run.finished, qPrintable(run.output.right(2000)));
        static const QRegularExpression loaded(QStringLiteral("Codepage (\\d+) has been loaded"));
        const QString report = fileText(c + QStringLiteral("/K.TXT"));
        QCOMPARE(loaded.match(report).captured(1).toLongLong(),
                 core::dosboxXLayoutCodePage(facts, layout));
    }

    // Every layout the keyboard page offers for the emulator chosen in the preferences window,
    // chosen on the game's keyboard page: the configuration the program writes for the game loads
    // that layout, by the emulator's own "keyb" report from the game's program. Debian's 0.74-3
    // is the control. Each layout alone, every other one also with a code page chosen on the
    // code-page sheet, one run each, eight side by side; the Dutch layout also by a double click
    // on the game's row.
    void chosenLayoutLoadsOnEachEmulator_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::newRow("DOSBox-X") << "DOSBox-X";
        QTest::newRow("Staging") << "Staging";
        QTest::newRow("DOSBox 0.74-3") << "DOSBox";
    }

    void chosenLayoutLoadsOnEachEmulator()
    {
        QFETCH(QString, emulator);
        // Debian's DOSBox is none of the forks.
        const bool onFork = emulator != QLatin1String("DOSBox");
        const Fork fork = emulator == QLatin1String("Staging") ? Fork::Staging : Fork::DosboxX;
        if (onFork)
            MV_REQUIRE_FORK(fork);
        QVERIFY2(m_program && m_slot > 0, "no game was added");
        chooseInPreferences(onFork ? realFork(fork) : realDosbox());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window()->parts().games->selectSlot(m_slot));
        window()->showToolbarPage(mainwindow::ShellPage::Keyboard);
        QCoreApplication::processEvents();
        ui::GamePage *page = window()->pageHost()->currentPage();
        QVERIFY(page && page->objectName() == QLatin1String("KeyboardPage"));
        QTest::mouseClick(
            control<ui::SegmentedWidget>(page, QStringLiteral("KbdSegmCtrl"))->segment(2),
            Qt::LeftButton);
        QCOMPARE(slotAt(m_slot).KbdLayoutlistindex, qint64(2));
        auto *list = control<QListWidget>(page, QStringLiteral("KbdLb"));
        QVERIFY(list && list->count() > 0);
        const GameSlot before = slotAt(m_slot);

        struct Chosen
        {
            QString name;
            QString code;
            QString page; // empty: none chosen
        };
        std::vector<Chosen> chosen;
        std::vector<std::unique_ptr<SideBySideRun>> runs;
        QTemporaryDir root;
        const QByteArray keybReport = "@echo off\r\nkeyb > KEYB.TXT\r\nexit\r\n";
        // The configuration the program writes for a run of the game as it stands now, run in a
        // folder of its own as the game's drive, whose program has the emulator say which layout
        // and code page are in effect.
        auto addRun = [&](const QString &name, const QString &page) {
            auto run = std::make_unique<SideBySideRun>();
            run->code = name + u' ' + page;
            run->folder = root.filePath(QString::number(runs.size()));
            QVERIFY(writeFile(run->folder + QStringLiteral("/GAME.BAT"), keybReport));
            emulator::ConfRunFlags flags = emulator::ConfRunFlags::fromApp();
            flags.startsProgram = true;
            flags.Mountlinestr
                = {QStringLiteral("mount C \"%1\"").arg(run->folder), QStringLiteral("C:")};
            const emulator::ConfWriteResult written = emulator::writeConfForRun(m_slot, flags);
            QVERIFY2(written.ok(), qPrintable(written.errorText));
            const QString path = run->folder + QStringLiteral("/run.conf");
            QVERIFY(writeFile(path, fileText(written.path).toUtf8()));
            run->prepare({QStringLiteral("-conf"), path});
            if (onFork) {
                run->process.setProgram(realFork(fork));
                run->process.setArguments(forkArguments(fork, path, 30000));
                run->process.setProcessEnvironment(forkEnvironment(run->home.path()));
            }
            // The row the user clicked, of two that read the same, by the group kept with it.
            chosen.push_back(
                {name,
                 settings::keyboardLayoutCodeInList(name, App.vv, slotAt(m_slot).KbdLayoutNmbr),
                 page});
            runs.push_back(std::move(run));
        };
        // The code-page sheet of the page: its check box as `use` asks, the `nth` code page it
        // offers (counted round), OK. The code page chosen, or empty.
        auto chooseCodePage = [&](bool use, int nth) -> QString {
            press(page, QStringLiteral("KbdPushBtn0"));
            QPointer<settings::CodePageSheet> sheet
                = window()->findChild<settings::CodePageSheet *>(QStringLiteral("KbdCdPgWndw"));
            if (!sheet)
                return QStringLiteral("no sheet");
            auto *box = control<QAbstractButton>(sheet, QStringLiteral("KbdCb"));
            if (box->isChecked() != use)
                press(sheet, QStringLiteral("KbdCb"));
            auto *pages = control<QComboBox>(sheet, QStringLiteral("KbdPopupMenu"));
            QList<int> offered;
            for (int i = 0; i < pages->count(); ++i) {
                if (!pages->itemData(i).toString().isEmpty())
                    offered << i;
            }
            QString chosenPage;
            if (use && !offered.isEmpty()) {
                pages->setCurrentIndex(offered.at(nth % offered.size()));
                chosenPage = pages->currentData().toString();
            }
            press(sheet, QStringLiteral("KbdCdpgBtn0"));
            QCoreApplication::processEvents();
            return chosenPage;
        };
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(item).center());
            // A row stands for its layout's name (two rows of one name read their codes too).
            const QString name = item->data(Qt::UserRole).toString();
            QVERIFY2(item->text().startsWith(name), qPrintable(item->text()));
            QCOMPARE(QString(slotAt(m_slot).kbdlayout), name);
            QVERIFY(!slotAt(m_slot).KbdUseCodepage);
            addRun(name, QString());
            // Every other layout once more with a code page of the sheet, then none again.
            if (row % 2 == 0)
                continue;
            const QString codePage = chooseCodePage(true, row / 2);
            QVERIFY2(!codePage.isEmpty(), qPrintable(item->text()));
            QCOMPARE(QString(slotAt(m_slot).KbdCodpageString), codePage);
            addRun(name, codePage);
            QVERIFY(chooseCodePage(false, 0).isEmpty());
            if (QTest::currentTestFailed())
                return;
        }

        // The case that kept US on Staging once more by a double click on the game's row: the
        // program writes the file and starts the emulator itself.
        const QList<QListWidgetItem *> dutch
            = list->findItems(settings::keyboardLayoutName("KeybNLName"), Qt::MatchExactly);
        QVERIFY(!dutch.isEmpty());
        list->scrollToItem(dutch.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(dutch.first()).center());
        const QString program = inHome(QStringLiteral("DOS/QUEST/GAME.BAT"));
        const QString report = inHome(QStringLiteral("DOS/QUEST/KEYB.TXT"));
        QFile::remove(report);
        QVERIFY(writeFile(program, keybReport));
        QString why;
        const QPointer<EmulatorRun> ran
            = road::runFromItsRow(window(), m_slot, m_program->sink.messages, 60000, why);
        QVERIFY(writeFile(program, gameProgram("exit\r\n")));
        editSlot(m_slot, [&before](GameSlot &g) { g = before; });
        QVERIFY2(ran, qPrintable(why));
        const QString roadSaid = readDosFile(report);
        QVERIFY2(roadSaid.contains(QLatin1String("for layout nl"), Qt::CaseInsensitive),
                 qPrintable(roadSaid + u'\n' + fileText(confPath())));

        runSideBySide(runs);
        if (QTest::currentTestFailed())
            return;

        static const QRegularExpression now(
            QStringLiteral("Codepage (\\d+) has been loaded(?: for layout (\\S+))?"));
        QStringList wrong;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const QString said = readDosFile(runs[i]->folder + QStringLiteral("/KEYB.TXT"));
            const QRegularExpressionMatch m = now.match(said);
            const QString layout = m.captured(2).isEmpty() ? QStringLiteral("us") : m.captured(2);
            if (!m.hasMatch() || !sameLayout(layout, chosen[i].code)
                || (!chosen[i].page.isEmpty() && m.captured(1) != chosen[i].page))
                wrong << QStringLiteral("%1 (%2 %3): %4")
                             .arg(chosen[i].name, chosen[i].code, chosen[i].page,
                                  m.hasMatch() ? m.captured(0)
                                               : said + runs[i]->process.readAll().right(400));
        }
        qInfo("%s: %d layouts chosen, %d runs, %d loaded as chosen", qPrintable(emulator),
              list->count(), int(runs.size()), int(runs.size()) - int(wrong.size()));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // The same sweep on Debian's DOSBox 0.74-3, which takes every offered value as written.
    void everyOfferedValueRunsOnThePlainDosbox()
    {
        QVERIFY2(m_program && m_slot > 0, "no game was added");
        EmulatorFacts facts;
        facts.variant = core::EmulatorVariant::DOSBox;
        facts.vv = 74;
        facts.version = QStringLiteral("74");
        const SweepResult result = sweepOffers(facts, slotAt(m_slot), [](const QString &conf) {
            QTemporaryDir dir;
            const QString settings = dir.filePath(QStringLiteral("settings.conf"));
            QString text = conf;
            text.replace(QStringLiteral("[autoexec]\n"),
                         QStringLiteral("[autoexec]\nconfig -writeconf ") + settings
                             + QLatin1Char('\n'));
            text += QStringLiteral("exit\n");
            const DosboxRun run = runDosboxConf(text, dir.path(), 20000);
            const QString reported = fileText(settings);
            if (reported.isEmpty())
                return QStringList {QStringLiteral("no settings written out:\n") + run.output};
            QStringList found = dosboxComplaints(run.output);
            found << valuesTheForkChanged(conf, reported);
            return found;
        });
        qInfo("DOSBox 0.74-3: %d values offered, %d runs", result.values, result.runs);
        QVERIFY2(result.findings.isEmpty(), qPrintable(result.findings.join(u'\n')));
    }
};

MV_TEST_MAIN(ForksTest)
#include "tst_forks_dosbox.moc"
