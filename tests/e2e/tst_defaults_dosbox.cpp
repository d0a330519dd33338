// The standard profile's defaults and the adaptation, as the real DOSBox 0.74 takes them: each run
// writes the adapted CPU and sound settings, lets DOSBox write back the settings in effect, and
// checks that it complained about nothing and kept every value.
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include "common/RealDosbox.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "data/Defaults.h"

namespace {

// The profile defaults, the adaptation and the value lists in these tests are all asked with these
// facts, so they answer for one and the same emulator. The number stands in it twice, as `vv` and
// as text.
EmulatorFacts dosbox074()
{
    EmulatorFacts facts;
    facts.variant = core::EmulatorVariant::DOSBox;
    facts.vv = 74;
    facts.version = QStringLiteral("74");
    facts.creationDate = QStringLiteral("2019");
    return facts;
}

// DOSBox writes a switch back as one of these two words, so the text put into the configuration is
// also the text expected in return.
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Settings by "section/key"; the order within a section is DOSBox's own.
using Settings = QList<QPair<QString, QString>>;

// The list serves twice in runAndCompare: as the configuration to write and as the values expected
// back. Entries of one section must stand next to each other, because configurationText starts a
// new header each time the section changes. The values should be adapted ones, since they are
// written just as the slot holds them.
Settings cpuAndSoundSettings(const GameSlot &g)
{
    return {
        {"sdl/priority", g.Priority[0].toLower() + u',' + g.Priority[1].toLower()},
        {"cpu/core", g.CpuCore.toString()},
        {"cpu/cputype", g.CpuType.toString()},
        {"cpu/cycles", g.CpuCyclType.toString()},
        {"cpu/cycleup", QString::number(g.cycleup)},
        {"cpu/cycledown", QString::number(g.cycledown)},
        {"mixer/nosound", boolText(g.Nosound)},
        {"mixer/rate", QString::number(g.MixerRate)},
        {"mixer/blocksize", QString::number(g.MixerBuffersize)},
        {"mixer/prebuffer", QString::number(g.MixerPrebuffer)},
        {"midi/mpu401", g.MidiMpu401.toString()},
        {"midi/mididevice", g.MidiDevice.toString()},
        {"sblaster/sbtype", g.SndCard.toString()},
        {"sblaster/sbbase", g.SndBase.toString()},
        {"sblaster/irq", QString::number(g.Sndirq)},
        {"sblaster/dma", QString::number(g.SndDMA)},
        {"sblaster/hdma", QString::number(g.SndHDMA)},
        {"sblaster/sbmixer", boolText(g.SbMixer)},
        {"sblaster/oplmode", g.OplMode.toString()},
        {"sblaster/oplemu", g.OplEmu.toString()},
        {"sblaster/oplrate", QString::number(g.OplRate)},
        {"gus/gus", boolText(g.gus)},
        {"gus/gusrate", QString::number(g.gusrate)},
        {"gus/gusbase", g.gusbase.toString()},
        {"gus/gusirq", QString::number(g.gusirq1)},
        {"gus/gusdma", QString::number(g.gusdma1)},
        {"gus/ultradir", g.Ultradir.toString()},
        {"speaker/pcspeaker", g.PCSpeakerStr.toString()},
        {"speaker/pcrate", QString::number(g.pcrate)},
        {"speaker/tandy", g.tandysound.toString()},
        {"speaker/tandyrate", QString::number(g.tandyrate)},
        {"speaker/disney", boolText(g.disney)},
    };
}

// The folder is both where DOSBox writes its settings and its drive C, so both results can be read
// there after the run. The marker is echoed last before `exit`; finding it shows that the autoexec
// lines were reached and worked through.
QString configurationText(const Settings &settings, const QString &folder)
{
    QString text;
    QString section;
    for (const auto &[path, value] : settings) {
        const QString thisSection = path.section(u'/', 0, 0);
        // The section starts out empty, so the first entry opens a header. "cpu/core" followed by
        // "cpu/cputype" gives one [cpu] line with two settings below it.
        if (thisSection != section) {
            section = thisSection;
            text += u'[' + section + QStringLiteral("]\n");
        }
        text += path.section(u'/', 1) + u'=' + value + u'\n';
    }
    // `arg` works on this literal alone, before it is appended, so a percent sign in a setting
    // above stays as it is. One call fills both places of %1.
    text += QStringLiteral("[autoexec]\nconfig -writeconf %1/written.conf\nmount c \"%1\"\nc:\n"
                           "echo ran>MARKER.TXT\nexit\n")
                .arg(folder);
    return text;
}

// Keys take the same "section/key" form as Settings, so a written value can be looked up by its
// path. A file that can't be opened gives an empty hash, which runAndCompare reports as a failure.
// When a key comes twice in a section, the later value wins.
QHash<QString, QString> readSettings(const QString &path)
{
    QHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    QString section;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2);
        } else if (!line.startsWith(u'#') && line.contains(u'=')) {
            // The line is split at its first equals sign and the rest stays whole, so a value may
            // contain further ones. Under [cpu], both "core=auto" and "core = auto" give
            // "cpu/core" with the value "auto".
            values.insert(section + u'/' + line.section(u'=', 0, 0).trimmed(),
                          line.section(u'=', 1).trimmed());
        }
    }
    return values;
}

// The 0.74 row's values of a setting.
QStringList valuesOf074(const QString &path)
{
    const EmulatorFacts facts = dosbox074();
    if (path == u"cpu/core")
        return core::cpuCores(facts);
    if (path == u"cpu/cputype")
        return core::cpuTypes(facts);
    if (path == u"sblaster/sbtype")
        return core::sbTypes(facts);
    if (path == u"sblaster/oplmode")
        return core::oplModes(facts);
    if (path == u"sblaster/oplemu")
        return core::oplEmus(facts);
    if (path == u"speaker/tandy")
        return core::tandyModes(facts);
    // A path without a branch above has no list to judge by. A new row in
    // valuesLeftOutAreRefused_data for another setting needs its branch here too, or the check
    // against the row's values says nothing about it.
    return {};
}

// Runs the settings; fails the test when DOSBox refused, fell back or stopped, or did not keep a
// value.
void runAndCompare(const Settings &settings)
{
    // Each run gets a new folder, removed on return, so a marker or written.conf found in it can't
    // come from an earlier run.
    QTemporaryDir dir;
    // A failing QVERIFY leaves only this function, not the test that called it. A caller that goes
    // on to more runs has to ask QTest::currentTestFailed() itself.
    QVERIFY(dir.isValid());
    const mvtest::DosboxRun run
        = mvtest::runDosboxConf(configurationText(settings, dir.path()), dir.path());
    QVERIFY2(run.started && run.finished, qPrintable(run.output));
    // A process that ended isn't enough: DOSBox also ends when it gives up on a setting before the
    // autoexec lines are through. The marker tells the two apart.
    QVERIFY2(QFile::exists(dir.filePath(QStringLiteral("MARKER.TXT"))), qPrintable(run.output));
    QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
    QVERIFY2(!run.output.contains(u"Exit to error"), qPrintable(run.output));
    QVERIFY2(!run.output.contains(u"Can't find device"), qPrintable(run.output));

    const QHash<QString, QString> written
        = readSettings(dir.filePath(QStringLiteral("written.conf")));
    QVERIFY2(!written.isEmpty(), qPrintable(run.output));
    for (const auto &[path, value] : settings) {
        // DOSBox writes the cycle mode and the GUS folder in forms of its own.
        if (path == u"cpu/cycles" || path == u"gus/ultradir")
            continue;
        // Case is ignored because DOSBox may spell a word its own way. A setting missing from the
        // file reads as an empty string and so fails against any value that isn't empty.
        QVERIFY2(written.value(path).compare(value, Qt::CaseInsensitive) == 0,
                 qPrintable(QStringLiteral("%1: wrote %2, DOSBox has %3")
                                .arg(path, value, written.value(path))));
    }
}

} // namespace

// Two tests send a game slot through the adaptation before the run. The other two hand DOSBox
// plain settings, to check the value lists themselves from both sides: what they hold is taken,
// what they leave out is refused.
class TestDefaultsDosbox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The tests fill slots of the
    // global App, so it starts afresh each time, with the list just long enough for the first user
    // game to be its last entry.
    void init()
    {
        resetAppForTesting();
        App.Games.resize(core::kFirstUserGameSlot + 1);
        App.MountToolboxasdrive = QStringLiteral("T:");
    }

    void standardProfileRuns()
    {
        MV_REQUIRE_DOSBOX();
        data::applyStandardSettings(core::kStandardProfileSlot, dosbox074());
        // The two adaptations are chained: the sound step gets the slot that the CPU step
        // returned, so the result carries both.
        const GameSlot adapted = core::adaptedSoundSettings(
            core::adaptedCpuSettings(App.Games[core::kStandardProfileSlot], dosbox074()),
            dosbox074());
        runAndCompare(cpuAndSoundSettings(adapted));
    }

    // What another emulator or an older program version left in a game reaches 0.74 in a form it
    // takes.
    void foreignValuesRunOnceAdapted()
    {
        MV_REQUIRE_DOSBOX();
        data::applyStandardSettings(core::kFirstUserGameSlot, dosbox074());
        // A copy, so the foreign values below don't go into App.Games.
        GameSlot g = App.Games[core::kFirstUserGameSlot];
        // Several of these words, such as "sb16vibra", "opl3gold" and "nuked", are ones
        // valuesLeftOutAreRefused shows 0.74 refusing. The run can pass only if the adaptation
        // replaced them. Numbers are tried as well: 3072 lies between the block sizes 2048 and
        // 4096.
        g.CpuCore = QStringLiteral("dynamic");
        g.CpuType = QStringLiteral("386_prefetch");
        g.cycleup = 0;
        g.Priority = {QStringLiteral("Am Höchsten"), QStringLiteral("Pause")};
        g.SndCard = QStringLiteral("sb16vibra");
        g.Sndirq = 2;
        g.SndHDMA = 4;
        g.gusbase = QStringLiteral("0");
        g.tandysound = QStringLiteral("true");
        g.OplMode = QStringLiteral("opl3gold");
        g.OplEmu = QStringLiteral("nuked");
        g.MixerBuffersize = 3072;
        g.MixerPrebuffer = 0;
        g.pcrate = 41000;
        runAndCompare(cpuAndSoundSettings(
            core::adaptedSoundSettings(core::adaptedCpuSettings(g, dosbox074()), dosbox074())));

        // The adapted slot of the first run was passed on and not stored in `g`, so the other
        // foreign values are still in place and go through the adaptation again with this new CPU
        // pair.
        g.CpuType = QStringLiteral("pentium_ii");
        g.CpuCore = QStringLiteral("full");
        runAndCompare(cpuAndSoundSettings(
            core::adaptedSoundSettings(core::adaptedCpuSettings(g, dosbox074()), dosbox074())));
    }

    // Every value of the 0.74 row is taken: run k uses the k-th value of each list.
    void every074ValueIsTaken()
    {
        MV_REQUIRE_DOSBOX();
        const EmulatorFacts facts = dosbox074();
        const QStringList cores = core::cpuCores(facts);
        const QStringList types = core::cpuTypes(facts);
        const QStringList sbTypes = core::sbTypes(facts);
        const QStringList bases = core::soundBases(facts);
        const QList<qint64> irqs = core::soundIrqs(facts);
        const QList<qint64> dmas = core::soundDmas(facts);
        const QStringList oplModes = core::oplModes(facts);
        const QStringList oplEmus = core::oplEmus(facts);
        const QList<qint64> rates = core::deviceRates(facts);
        const QStringList tandy = core::tandyModes(facts);
        const QList<qint64> blocks = core::mixerBlockSizes(facts);
        // The longest list sets the number of runs and shorter ones start over. With lists of 3
        // and 7 values there are 7 runs, and run 3 takes the short list's value 0 again. No list
        // may be empty, since k is taken modulo its length.
        qsizetype runs = 0;
        for (qsizetype n :
             {cores.size(), types.size(), sbTypes.size(), bases.size(), irqs.size(), dmas.size(),
              oplModes.size(), oplEmus.size(), rates.size(), tandy.size(), blocks.size()})
            runs = std::max(runs, n);

        for (qsizetype k = 0; k < runs; ++k) {
            const QString type = types.at(k % types.size());
            // DOSBox 0.74 stops with an error when a prefetch type meets the dynamic core, so such
            // a type is paired with the normal one whatever core k would pick.
            const QString core = core::isPrefetchCpuType(type) ? QStringLiteral("normal")
                                                               : cores.at(k % cores.size());
            // One rate serves the mixer, OPL, GUS, PC speaker and Tandy in the same run, so each
            // value of the list is tried on all of them.
            const QString rate = QString::number(rates.at(k % rates.size()));
            // The offsets keep the two cards apart: in run 0 the Sound Blaster has DMA values 0
            // and 1 of the list and the GUS value 2. The prebuffer stays within 1 to 100: runs 0
            // to 4 give 1, 34, 67, 100 and 33.
            runAndCompare({
                {"cpu/core", core},
                {"cpu/cputype", type},
                {"mixer/blocksize", QString::number(blocks.at(k % blocks.size()))},
                {"mixer/prebuffer", QString::number(1 + (k * 33) % 100)},
                {"mixer/rate", rate},
                {"sblaster/sbtype", sbTypes.at(k % sbTypes.size())},
                {"sblaster/sbbase", bases.at(k % bases.size())},
                {"sblaster/irq", QString::number(irqs.at(k % irqs.size()))},
                {"sblaster/dma", QString::number(dmas.at(k % dmas.size()))},
                {"sblaster/hdma", QString::number(dmas.at((k + 1) % dmas.size()))},
                {"sblaster/oplmode", oplModes.at(k % oplModes.size())},
                {"sblaster/oplemu", oplEmus.at(k % oplEmus.size())},
                {"sblaster/oplrate", rate},
                {"gus/gusrate", rate},
                {"gus/gusbase", bases.at((k + 1) % bases.size())},
                {"gus/gusirq", QString::number(irqs.at((k + 1) % irqs.size()))},
                {"gus/gusdma", QString::number(dmas.at((k + 2) % dmas.size()))},
                {"speaker/pcrate", rate},
                {"speaker/tandy", tandy.at(k % tandy.size())},
                {"speaker/tandyrate", rate},
            });
            // Stops at the first run that failed, so its message isn't followed by those of later
            // runs.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The values the 0.74 row leaves out, though other emulators take them, are refused by 0.74:
    // keeping them would only bring DOSBox's own fallback and a complaint.
    void valuesLeftOutAreRefused_data()
    {
        // Both columns are QString; Qt Test turns the string literals streamed into the rows below
        // into that type.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value");
        QTest::newRow("486_prefetch") << "cpu/cputype"
                                      << "486_prefetch";
        QTest::newRow("pentium_ii") << "cpu/cputype"
                                    << "pentium_ii";
        QTest::newRow("pentium_mmx") << "cpu/cputype"
                                     << "pentium_mmx";
        QTest::newRow("core full") << "cpu/core"
                                   << "full";
        QTest::newRow("sb16vibra") << "sblaster/sbtype"
                                   << "sb16vibra";
        QTest::newRow("opl3gold") << "sblaster/oplmode"
                                  << "opl3gold";
        QTest::newRow("nuked") << "sblaster/oplemu"
                               << "nuked";
        QTest::newRow("mame") << "sblaster/oplemu"
                              << "mame";
        QTest::newRow("tandy true") << "speaker/tandy"
                                    << "true";
    }
    void valuesLeftOutAreRefused()
    {
        MV_REQUIRE_DOSBOX();
        QFETCH(QString, path);
        QFETCH(QString, value);
        // Both sides are checked: first that the program's own list leaves the value out, then
        // that DOSBox itself refuses it. If either changes, the row fails.
        QVERIFY(!core::acceptsValue(valuesOf074(path), value));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The value is the only setting in the configuration, so a complaint about an invalid
        // value points to it. The run must still finish, as DOSBox falls back to a value of its
        // own and goes on.
        const mvtest::DosboxRun run
            = mvtest::runDosboxConf(configurationText({{path, value}}, dir.path()), dir.path());
        QVERIFY2(run.started && run.finished, qPrintable(run.output));
        QVERIFY2(run.output.contains(u"is not a valid value"), qPrintable(run.output));
    }
};

MV_TEST_MAIN(TestDefaultsDosbox)
#include "tst_defaults_dosbox.moc"
