/*
 * Checks that a game's stored settings are turned into settings which a given emulator, release
 * and machine accept, and that the user is told about certain replacements. Each test builds a
 * slot of plain values, changes what its table row names, and runs it through the adaptation
 * functions together with a description of the emulator. The simple one-value tables go through a
 * shared helper that also proves nothing else in the slot moved; tests in which several settings
 * interact have columns and checks of their own. The stored slot must come out unchanged, since
 * adaptation works on a copy. The global application state is reset before each row, because some
 * tests change the Toolbox drive or the list of games.
 */
#include <functional>

#include <QtTest>

#include "common/FactsFixtures.h"
#include "common/SlotMembers.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "data/Defaults.h"

// Qt Test keeps column values in meta-type storage, so this declaration is what lets
// pc98PairsOnDosboxX_data() have a whole EmulatorFacts as a column.
Q_DECLARE_METATYPE(EmulatorFacts)

using mvtest::emulatorFacts;

namespace {

// A slot with settings every emulator takes, so that a table row changes one value only.
GameSlot plainSlot()
{
    // Each value here has to survive adaptation for the emulators in the tables. If one were
    // refused somewhere, the closing comparison in checkRow() would fail there for a field the row
    // does not name.
    GameSlot g;
    g.cycleup = 10;
    g.cycledown = 20;
    g.CpuCyclType = QStringLiteral("auto");
    g.CpuCore = QStringLiteral("normal");
    g.CpuType = QStringLiteral("auto");
    // Two entries, reached by the tables as Priority[0] and Priority[1]. They have different
    // fallbacks: an unknown word becomes "higher" in the first and "normal" in the second.
    g.Priority = {QStringLiteral("higher"), QStringLiteral("normal")};
    g.SndBase = QStringLiteral("220");
    g.Sndirq = 7;
    g.SndDMA = 1;
    g.SndHDMA = 5;
    g.SndCard = QStringLiteral("sb16");
    // The three device rates share one value that is accepted before and after 0.74, although the
    // fallback for a refused rate differs between those versions (22050 and 44100).
    g.pcrate = g.tandyrate = g.OplRate = 22050;
    g.tandysound = QStringLiteral("auto");
    g.gusbase = QStringLiteral("240");
    g.gusirq1 = 5;
    g.gusdma1 = 3;
    g.MixerBuffersize = 2048;
    g.MixerPrebuffer = 10;
    g.OplMode = QStringLiteral("auto");
    g.OplEmu = QStringLiteral("default");
    // With 1 the UltraSound folder is worked out from the Toolbox drive. The folder below is
    // already the result for drive T:, which init() sets, so the sound adaptation finds nothing to
    // change. Drive and folder have to be altered together.
    g.GusInstalledTo = 1;
    g.Ultradir = QStringLiteral("T:/ULTRASND");
    // This word is not kept by every emulator; checkRow() translates it before it takes its
    // reference copy.
    g.PCSpeakerStr = QStringLiteral("true");
    return g;
}

// Has to run before addRows(), and the order and types of the columns must match the values
// streamed there, because Qt Test assigns row values to columns by position.
void addColumns()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<qint64>("vv");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("expected");
}

// One line of a single-value table. Stored and expected values are text even for numeric fields,
// so one row type serves the whole slot; SlotMember converts between text and the member's own
// type.
struct Row
{
    // Looked up by name at run time, so a misspelling is found by checkRow() and not by the
    // compiler. Elements of a list carry their index in the name, as in Priority[1].
    const char *field;
    const char *stored;
    const char *variant;
    // The version as a whole number, such as 74 for 0.74. The rows with 0 stand for a version that
    // is not known, and they expect the values of the newer releases.
    qint64 vv;
    const char *tag;
    // Tells builds with the same version number apart: DOSBox-X 83 turns pentium_iii into pentium
    // with 2021 and keeps it with 2022.
    const char *year;
    // Compared as text, so letter case counts: a stored "Max" must come back as "Max", not "max".
    const char *expected;
};

void addRows(std::initializer_list<Row> rows)
{
    // The row name is made from all the inputs, so a failure can be traced to its table line; the
    // first cycle row is called "cycleup '0', DOSBox 65  2006". The texts are read as UTF-8, which
    // the German priority labels with their umlauts depend on.
    for (const Row &r : rows) {
        QTest::addRow("%s '%s', %s %lld %s %s", r.field, r.stored, r.variant, r.vv, r.tag, r.year)
            << QString::fromUtf8(r.field) << QString::fromUtf8(r.stored)
            << QString::fromUtf8(r.variant) << r.vv << QString::fromUtf8(r.tag)
            << QString::fromUtf8(r.year) << QString::fromUtf8(r.expected);
    }
}

using Adaptation = GameSlot (*)(const GameSlot &, const EmulatorFacts &);

// Runs the current table row through one adaptation function and checks three things: the named
// field has the expected value, the input slot is untouched, and no other field differs. It reads
// the row itself, so the calling test only has to choose the function.
void checkRow(Adaptation adapt)
{
    QFETCH(QString, field);
    QFETCH(QString, stored);
    QFETCH(QString, variant);
    QFETCH(qint64, vv);
    QFETCH(QString, tag);
    QFETCH(QString, year);
    // A failed check returns from here, so slotMember() is not asked for a name that does not
    // exist.
    QVERIFY2(mvtest::hasSlotMember(field), qPrintable(field));
    const mvtest::SlotMember &f = mvtest::slotMember(field);

    const EmulatorFacts emulator = emulatorFacts(variant, vv, tag, year);
    GameSlot slot = plainSlot();
    // The PC speaker in the emulator's own word, so that only the row's value adapts.
    slot.PCSpeakerStr = core::pcSpeakerFor(slot.PCSpeakerStr.toString(), emulator);
    // The row's value goes in last, after the speaker word has been translated, so a row that
    // named the speaker itself would not have its value overwritten.
    f.setValueText(slot, stored);
    // Taken after the row's value is in place: this is the slot exactly as the adaptation receives
    // it, and the reference for both comparisons below.
    const GameSlot before = slot;
    const GameSlot adapted = adapt(slot, emulator);

    // Compares with the row's "expected" column and, on a mismatch, reports both texts and leaves
    // the function, so the later checks run only for a correct value.
    QTEST(f.valueText(adapted), "expected");
    QVERIFY(slot == before);
    // Nothing but the value of the row changes.
    GameSlot others = adapted;
    // Puts the stored value back into the adapted copy. For Sndirq 2, which becomes 7, the copy
    // gets its 2 again and must then equal the input; a difference that remains is a change to
    // some other field.
    f.setValueText(others, f.valueText(before));
    QVERIFY(others == before);
}

} // namespace

// Qt Test finds the tests through the private slots: for a test x() it first calls x_data() to
// fill the table and then runs x() once per row. The two names must therefore stay in step when
// one is renamed.
class TestAdaptation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each row, not just once per test, so a drive set by gusFolder() or a game list
    // enlarged by a later test does not carry over.
    void init()
    {
        resetAppForTesting();
        // Must agree with the UltraSound folder in plainSlot(). With another drive the sound
        // adaptation would rewrite that folder, and rows about other fields would fail.
        App.MountToolboxasdrive = QStringLiteral("T:");
    }

    void cpu_data()
    {
        // In the rows below, a value known to the emulator comes back in the letter case it was
        // stored in, while a replacement is in the emulator's own spelling: "Highest" stays, but
        // "am höchsten" becomes "highest". Several fields have rows on both sides of a version
        // limit, so moving a limit shows up here; cycleup 0 gives 500 with 73 and 10 with 74.
        addColumns();
        // clang-format off
        addRows({
            // A cycle step of 0 or below gets the version's step; any other value is the user's.
            {"cycleup",   "0",  "DOSBox", 65, "", "2006", "500"},
            {"cycleup",   "0",  "DOSBox", 73, "", "2009", "500"},
            {"cycleup",   "0",  "DOSBox", 74, "", "2019", "10"},
            {"cycleup",   "0",  "DOSBox",  0, "", "",     "10"},
            {"cycleup",   "0",  "DbxApp", 83, "DBox-X", "2023", "10"},
            {"cycleup",   "1",  "DOSBox", 74, "", "2019", "1"},
            {"cycleup",   "-5", "DOSBox", 73, "", "2009", "500"},
            {"cycledown", "-1", "DOSBox", 74, "", "2019", "20"},
            {"cycleup",   "20000", "DOSBox", 74, "", "2019", "20000"},
            // Automatic-mode parameters: a row outside the percentages is 100 %; a real-mode
            // value or limit that is no count is not used.
            {"CpuCyclPmDef", "12", "DOSBox", 74, "", "2019", "0"},
            {"CpuCyclPmDef", "-1", "DOSBox", 74, "", "2019", "0"},
            {"CpuCyclPmDef", "9",  "DOSBox", 74, "", "2019", "9"},
            {"cycledown", "0",  "DOSBox", 73, "", "2009", "20"},
            {"cycledown", "0",  "DOSBox", 74, "", "2019", "20"},
            {"cycledown", "7",  "DOSBox", 74, "", "2019", "7"},
            // Cycle mode: max and a fixed value stay, anything else is auto.
            {"CpuCyclType", "",      "DOSBox", 74, "", "2019", "auto"},
            {"CpuCyclType", "Max",   "DOSBox", 74, "", "2019", "Max"},
            {"CpuCyclType", "value", "DOSBox", 72, "", "2007", "value"},
            {"CpuCyclType", "auto",  "DOSBox", 74, "", "2019", "auto"},
            {"CpuCyclType", "fixed", "Staging", 80, "Staging", "2023", "auto"},
            // Core: before 0.73 full and no auto; from 0.73 auto and no full.
            {"CpuCore", "full",    "DOSBox", 72, "", "2007", "full"},
            {"CpuCore", "auto",    "DOSBox", 72, "", "2007", "normal"},
            {"CpuCore", "dynamic", "DOSBox", 65, "", "2006", "dynamic"},
            {"CpuCore", "Simple",  "DOSBox", 70, "", "2007", "Simple"},
            {"CpuCore", "full",    "DOSBox", 73, "", "2009", "auto"},
            {"CpuCore", "dynamic", "DOSBox", 73, "", "2009", "dynamic"},
            {"CpuCore", "",        "DOSBox", 74, "", "2019", "auto"},
            {"CpuCore", "full",    "DbxExec", 83, "DBox-X", "2023", "auto"},
            {"CpuCore", "AUTO",    "Staging", 80, "Staging", "2023", "AUTO"},
            // CPU type: what the emulator has, in the letter case stored.
            {"CpuType", "386_slow",     "DOSBox", 74, "", "2019", "386_slow"},
            {"CpuType", "pentium_slow", "DOSBox", 73, "", "2009", "pentium_slow"},
            {"CpuType", "",             "DOSBox", 74, "", "2019", "auto"},
            {"CpuType", "486",          "DOSBox", 74, "", "2019", "486_slow"},
            {"CpuType", "pentium_mmx",  "DOSBox", 74, "", "2019", "pentium_slow"},
            {"CpuType", "pentium_mmx",  "Staging", 80, "Staging", "2023", "pentium_slow"},
            // The Pentium Pro is of the Pentium family.
            {"CpuType", "ppro_slow",    "DbxApp", 83, "DBox-X", "2019", "pentium"},
            // Each DOSBox-X build has its own selection of the types.
            {"CpuType", "pentium_iii",  "DbxApp", 83, "DBox-X", "2021", "pentium"},
            {"CpuType", "pentium_iii",  "DbxApp", 83, "DBox-X", "2022", "pentium_iii"},
            {"CpuType", "486_slow",     "DbxApp", 83, "DBox-X", "2022", "486"},
            {"CpuType", "386_slow",     "Dbx",     0, "", "2015", "386"},
            {"CpuType", "486",          "Dbx",     0, "", "2015", "486_slow"},
            {"CpuType", "486_prefetch", "Vadi",   74, "", "2015", "486"},
            {"CpuType", "pentium_slow", "Vadi",   74, "", "2015", "pentium"},
            // 0.74 refuses these two; DOSBox-X takes them and its own types besides.
            {"CpuType", "486_prefetch", "DOSBox", 74, "", "2019", "486_slow"},
            {"CpuType", "PENTIUM_II",   "DOSBox", 74, "", "2019", "pentium_slow"},
            {"CpuType", "PENTIUM_II",   "DbxApp", 83, "DBox-X", "2023", "PENTIUM_II"},
            {"CpuType", "486_prefetch", "DbxExec", 83, "DBox-X", "2023", "486_prefetch"},
            {"CpuType", "pentium_mmx",  "Dbx",    0, "", "2015", "pentium_slow"},
            {"CpuType", "pentium_iii",  "DOSBox", 83, "DBox-X", "2023", "pentium"},
            {"CpuType", "pentium_mmx",  "DOSBox", 83, "DBox-X", "2023", "pentium_mmx"},
            // Before 0.73 there is no CPU type setting; the program's own list holds.
            {"CpuType", "pentium_ii",   "DOSBox", 72, "", "2007", "pentium_ii"},
            {"CpuType", "486",          "DOSBox", 72, "", "2007", "auto"},
            // Priorities: the old German labels become keywords; the offered words stay.
            {"Priority[0]", "Am Höchsten", "DOSBox", 74, "", "2019", "highest"},
            {"Priority[0]", "am höchsten", "DOSBox", 74, "", "2019", "highest"},
            {"Priority[0]", "Höher",       "DOSBox", 74, "", "2019", "higher"},
            {"Priority[0]", "Niedriger",   "DOSBox", 74, "", "2019", "lower"},
            {"Priority[0]", "Niedrigst",   "DOSBox", 74, "", "2019", "lowest"},
            {"Priority[0]", "Highest",     "DOSBox", 74, "", "2019", "Highest"},
            {"Priority[0]", "Lowest",      "DOSBox", 74, "", "2019", "Lowest"},
            {"Priority[0]", "Pause",       "DOSBox", 74, "", "2019", "higher"},
            {"Priority[0]", "",            "DOSBox", 74, "", "2019", "higher"},
            {"Priority[0]", "realtime",    "DOSBox", 74, "", "2019", "higher"},
            {"Priority[1]", "Am Höchsten", "DOSBox", 74, "", "2019", "highest"},
            {"Priority[1]", "Höher",       "DOSBox", 74, "", "2019", "higher"},
            {"Priority[1]", "Niedriger",   "DOSBox", 74, "", "2019", "lower"},
            {"Priority[1]", "Niedrigst",   "DOSBox", 74, "", "2019", "lowest"},
            {"Priority[1]", "Pause",       "DOSBox", 74, "", "2019", "Pause"},
            {"Priority[1]", "Normal",      "DOSBox", 74, "", "2019", "Normal"},
            {"Priority[1]", "",            "DOSBox", 74, "", "2019", "normal"},
            {"Priority[1]", "realtime",    "DOSBox", 74, "", "2019", "normal"},
        });
        // clang-format on
    }
    // Only the CPU adaptation runs here, so a sound field changed by it would also be caught by
    // the whole-slot comparison.
    void cpu() { checkRow(&core::adaptedCpuSettings); }

    // No emulator starts with a prefetch CPU on the simple or dynamic core (DOSBox-X and Staging
    // quit as plain DOSBox does).
    void prefetchNeedsTheNormalCore_data()
    {
        // This table has its own columns because core and type are judged together. checkRow()
        // would reject these rows, since it allows only the named field to change.
        QTest::addColumn<QString>("core");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<QString>("expectedCore");
        QTest::addColumn<QString>("expectedType");

        // The type is accepted, so it is the core that gives way: dynamic becomes normal and the
        // prefetch type stays.
        QTest::newRow("dynamic, 0.74") << "dynamic"
                                       << "386_prefetch"
                                       << "DOSBox" << qint64(74) << "normal"
                                       << "386_prefetch";
        // The capital P shows that the prefetch type is recognised whatever its letter case and is
        // still handed back as stored.
        QTest::newRow("simple, 0.73") << "simple"
                                      << "386_Prefetch"
                                      << "DOSBox" << qint64(73) << "normal"
                                      << "386_Prefetch";
        // The automatic core is not among those replaced, so the pair goes through unchanged.
        QTest::newRow("auto stays") << "auto"
                                    << "386_prefetch"
                                    << "DOSBox" << qint64(74) << "auto"
                                    << "386_prefetch";
        // A normal core is recognised in any spelling; rewriting it as "normal" would be a
        // needless change and fails this row. The unknown version 0 is covered at the same time.
        QTest::newRow("normal stays") << "Normal"
                                      << "386_prefetch"
                                      << "DOSBox" << qint64(0) << "Normal"
                                      << "386_prefetch";
        // The counterpart to the first row: the same core and emulator with a type that has no
        // prefetch, so the core must be left alone.
        QTest::newRow("other type") << "dynamic"
                                    << "386_slow"
                                    << "DOSBox" << qint64(74) << "dynamic"
                                    << "386_slow";
        // Shows the order of the two steps. Version 0.74 refuses 486_prefetch, so the type first
        // becomes 486_slow; the core is judged by that result and may stay dynamic. With the steps
        // swapped, the user would lose the dynamic core for a CPU that is not used.
        QTest::newRow("refused type first") << "dynamic"
                                            << "486_prefetch"
                                            << "DOSBox" << qint64(74) << "dynamic"
                                            << "486_slow";
        // The same pair as in the row before, on an emulator that takes the type: 486_prefetch
        // stays and the core has to change instead.
        QTest::newRow("DOSBox-X") << "dynamic"
                                  << "486_prefetch"
                                  << "DbxApp" << qint64(83) << "normal"
                                  << "486_prefetch";
        QTest::newRow("Staging") << "simple"
                                 << "386_prefetch"
                                 << "Staging" << qint64(80) << "normal"
                                 << "386_prefetch";
    }
    void prefetchNeedsTheNormalCore()
    {
        QFETCH(QString, core);
        QFETCH(QString, type);
        QFETCH(QString, variant);
        QFETCH(qint64, vv);
        GameSlot slot = plainSlot();
        slot.CpuCore = core;
        slot.CpuType = type;
        // Both results are read from one adapted slot, so they are the pair the emulator would
        // really be given.
        const GameSlot adapted = core::adaptedCpuSettings(slot, emulatorFacts(variant, vv));
        QTEST(adapted.CpuCore.toString(), "expectedCore");
        QTEST(adapted.CpuType.toString(), "expectedType");
    }

    void sound_data()
    {
        // What counts as missing depends on the field. A 0 is replaced for the device rates and
        // the mixer block size, but it is a real value for SndHDMA and MixerPrebuffer and stays.
        // Fallbacks can depend on the version as well: a prebuffer of 101 becomes 10 with 73 and
        // 20 with 74, and a block size of 3072 stays with 72 but becomes 1024 with 74.
        addColumns();
        // clang-format off
        addRows({
            {"SndBase", "2A0", "DOSBox", 74, "", "2019", "2A0"},
            {"SndBase", "300", "DOSBox", 74, "", "2019", "300"},
            {"SndBase", "330", "DOSBox", 74, "", "2019", "220"},
            {"SndBase", "",    "DOSBox", 74, "", "2019", "220"},
            {"Sndirq",  "2",   "DOSBox", 74, "", "2019", "7"},
            {"Sndirq",  "12",  "DOSBox", 74, "", "2019", "12"},
            {"SndDMA",  "2",   "DOSBox", 74, "", "2019", "1"},
            {"SndDMA",  "7",   "DOSBox", 74, "", "2019", "7"},
            {"SndHDMA", "2",   "DOSBox", 74, "", "2019", "5"},
            {"SndHDMA", "0",   "DOSBox", 74, "", "2019", "0"},
            // Sound Blaster type.
            {"SndCard", "gb",        "DOSBox", 74, "", "2019", "gb"},
            {"SndCard", "sbpro1",    "DOSBox", 72, "", "2007", "sbpro1"},
            {"SndCard", "none",      "DOSBox", 74, "", "2019", "none"},
            {"SndCard", "SB16",      "DOSBox", 74, "", "2019", "SB16"},
            {"SndCard", "",          "DOSBox", 74, "", "2019", "sb16"},
            {"SndCard", "sb3",       "DOSBox", 74, "", "2019", "sb16"},
            {"SndCard", "sb16vibra", "DbxApp", 83, "DBox-X", "2023", "sb16vibra"},
            {"SndCard", "sb16vibra", "DbxExec", 83, "DBox-X", "2023", "sb16vibra"},
            {"SndCard", "sb16vibra", "DOSBox", 83, "DBox-X", "2023", "sb16vibra"},
            {"SndCard", "sb16vibra", "DOSBox", 75, "SVN", "2021", "sb16"},
            {"SndCard", "sb16vibra", "Dbx",    0, "", "2015", "sb16"},
            {"SndCard", "sb16vibra", "Staging", 80, "Staging", "2023", "sb16"},
            // Before 0.74 there is no Game Blaster: the emulator gets a Sound Blaster 16, the
            // stored card stays and the user is told (see soundCardNotice).
            {"SndCard", "gb", "DOSBox", 73, "", "2009", "sb16"},
            {"SndCard", "GB", "DOSBox", 72, "", "2007", "sb16"},
            // Device rates: the listed ones stay; others follow the version.
            {"pcrate",    "0",     "DOSBox", 73, "", "2009", "22050"},
            {"pcrate",    "0",     "DOSBox", 74, "", "2019", "44100"},
            {"pcrate",    "49716", "DOSBox", 65, "", "2006", "49716"},
            {"pcrate",    "12345", "Staging", 80, "Staging", "2023", "44100"},
            {"tandyrate", "0",     "DOSBox", 73, "", "2009", "22050"},
            {"tandyrate", "0",     "DOSBox", 74, "", "2019", "44100"},
            {"tandyrate", "32000", "DOSBox", 74, "", "2019", "32000"},
            {"OplRate",   "0",     "DOSBox", 73, "", "2009", "22050"},
            {"OplRate",   "0",     "DOSBox",  0, "", "",     "44100"},
            {"OplRate",   "8000",  "DOSBox", 74, "", "2019", "8000"},
            // Tandy sound.
            {"tandysound", "on",   "DOSBox", 74, "", "2019", "on"},
            {"tandysound", "Off",  "DOSBox", 74, "", "2019", "Off"},
            {"tandysound", "true", "DOSBox", 74, "", "2019", "auto"},
            // Gravis UltraSound.
            {"gusbase", "0",   "DOSBox", 74, "", "2019", "240"},
            {"gusbase", "2e0", "DOSBox", 74, "", "2019", "2e0"},
            {"gusirq1", "2",   "DOSBox", 74, "", "2019", "5"},
            {"gusirq1", "11",  "DOSBox", 74, "", "2019", "11"},
            {"gusdma1", "2",   "DOSBox", 74, "", "2019", "3"},
            {"gusdma1", "6",   "DOSBox", 74, "", "2019", "6"},
            // Mixer block size: 256 is taken everywhere; 0.74 lists no 3072.
            {"MixerBuffersize", "256",  "DOSBox", 74, "", "2019", "256"},
            {"MixerBuffersize", "256",  "DOSBox", 73, "", "2009", "256"},
            {"MixerBuffersize", "256",  "DOSBox", 65, "", "2006", "256"},
            {"MixerBuffersize", "512",  "DOSBox", 74, "", "2019", "512"},
            {"MixerBuffersize", "0",    "DOSBox", 73, "", "2009", "2048"},
            {"MixerBuffersize", "0",    "DOSBox", 74, "", "2019", "1024"},
            {"MixerBuffersize", "600",  "DOSBox", 74, "", "2019", "1024"},
            {"MixerBuffersize", "3072", "DOSBox", 74, "", "2019", "1024"},
            // Neither fork takes 3072 (DOSBox-X 2023.03.31 and Staging 0.80.1 refuse it).
            {"MixerBuffersize", "3072", "DbxApp", 83, "DBox-X", "2023", "1024"},
            {"MixerBuffersize", "3072", "Staging", 80, "Staging", "2023", "1024"},
            {"MixerBuffersize", "3072", "DOSBox", 72, "", "2007", "3072"},
            // Prebuffer: 0 to 100 ms.
            {"MixerPrebuffer", "1",   "DOSBox", 74, "", "2019", "1"},
            {"MixerPrebuffer", "100", "DOSBox", 74, "", "2019", "100"},
            {"MixerPrebuffer", "50",  "DOSBox", 74, "", "2019", "50"},
            {"MixerPrebuffer", "0",   "DOSBox", 73, "", "2009", "0"},
            {"MixerPrebuffer", "0",   "DOSBox", 74, "", "2019", "0"},
            {"MixerPrebuffer", "101", "DOSBox", 73, "", "2009", "10"},
            {"MixerPrebuffer", "101", "DOSBox", 74, "", "2019", "20"},
            // OPL mode: what the emulator has; "none" since 0.73, the gold card only elsewhere.
            {"OplMode", "OPL3",     "DOSBox", 74, "", "2019", "OPL3"},
            {"OplMode", "cms",      "DOSBox", 72, "", "2007", "cms"},
            {"OplMode", "",         "DOSBox", 74, "", "2019", "auto"},
            {"OplMode", "none",     "DOSBox", 74, "", "2019", "none"},
            {"OplMode", "none",     "DOSBox", 72, "", "2007", "auto"},
            {"OplMode", "opl3gold", "DOSBox", 74, "", "2019", "auto"},
            {"OplMode", "opl3gold", "DbxApp", 83, "DBox-X", "2023", "opl3gold"},
            {"OplMode", "opl3gold", "Staging", 80, "Staging", "2023", "opl3gold"},
            // OPL emulation.
            {"OplEmu", "Compat", "DOSBox", 74, "", "2019", "Compat"},
            {"OplEmu", "fast",   "DOSBox", 72, "", "2007", "fast"},
            {"OplEmu", "",       "DOSBox", 74, "", "2019", "default"},
            {"OplEmu", "nuked",  "DOSBox", 74, "", "2019", "default"},
            {"OplEmu", "mame",   "DOSBox", 74, "", "2019", "default"},
            {"OplEmu", "nuked",  "DbxApp", 83, "DBox-X", "2019", "nuked"},
            {"OplEmu", "nuked",  "DbxApp", 82, "DBox-X", "2018", "default"},
            // Staging 0.80 reads no choice of OPL emulator: nothing is offered or written.
            {"OplEmu", "nuked",  "Staging", 80, "Staging", "2021", "default"},
            {"OplEmu", "mame",   "DbxExec", 82, "DBox-X", "2015", "default"},
            {"OplEmu", "mame",   "DbxExec", 83, "DBox-X", "2020", "mame"},
        });
        // clang-format on
    }
    // Runs the sound adaptation alone. The reference slot holds CPU values too, so the comparison
    // in checkRow() also shows that those are left as they were.
    void sound() { checkRow(&core::adaptedSoundSettings); }

    void gusFolder_data()
    {
        QTest::addColumn<qint64>("installedTo");
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("expected");
        // Place 0 gives the folder on drive C whatever the Toolbox drive is.
        QTest::newRow("drive C") << qint64(0) << "T:"
                                 << "C:/ULTRASND";
        QTest::newRow("Toolbox T:") << qint64(1) << "T:"
                                    << "T:/ULTRASND";
        // The same place as the row before with another drive letter, which proves that the folder
        // follows the application setting and is not fixed to T:.
        QTest::newRow("Toolbox Y:") << qint64(1) << "Y:"
                                    << "Y:/ULTRASND";
        // Place 2 leaves the stored path alone, including its backslash; the computed folders use
        // forward slashes.
        QTest::newRow("other place") << qint64(2) << "T:"
                                     << "D:\\GUS";
    }
    void gusFolder()
    {
        QFETCH(qint64, installedTo);
        QFETCH(QString, drive);
        // Overrides the drive set by init(), which has already run for this row and sets T: again
        // before the next one.
        App.MountToolboxasdrive = drive;
        GameSlot slot = plainSlot();
        slot.GusInstalledTo = installedTo;
        // Differs from both computed folders, so a C: or T: result can only come from the
        // adaptation and not from a value that was there already.
        slot.Ultradir = QStringLiteral("D:\\GUS");
        QTEST(core::adaptedSoundSettings(slot, emulatorFacts("DOSBox", 74)).Ultradir.toString(),
              "expected");
    }

    // The GUS on a 16-bit DMA channel crashes Staging 0.80 on the machines without a second DMA
    // controller and DOSBox-X 2023.03.31 on the AT-class machines with the Tandy sound switched
    // on: it gets DMA 3 there, and the user is told.
    void gusDmaOnMachine_data()
    {
        // A stored DMA 6 goes into each row, and the last column is the channel written: 3 where
        // the combination is replaced, 6 where it may stay. The full version text is a column
        // because the limits belong to particular releases.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("tandy");
        QTest::addColumn<qint64>("expected");
        // clang-format off
        QTest::newRow("Staging, CGA")        << "Staging" << qint64(80) << "Staging" << "80.1" << "cga"      << "auto" << qint64(3);
        // Tandy sound is off here and DMA 3 is still expected: on Staging it is the machine that
        // decides, not the Tandy setting.
        QTest::newRow("Staging, Hercules")   << "Staging" << qint64(80) << "Staging" << "80.1" << "hercules" << "off"  << qint64(3);
        QTest::newRow("Staging, PCjr")       << "Staging" << qint64(80) << "Staging" << "80.1" << "pcjr"     << "auto" << qint64(3);
        // The reverse case: Tandy sound is on, but this machine may use the high channel, so 6
        // stays.
        QTest::newRow("Staging, SVGA")       << "Staging" << qint64(80) << "Staging" << "80.1" << "svga_s3"  << "on"   << qint64(6);
        QTest::newRow("DOSBox-X, EGA, Tandy on")  << "DbxApp" << qint64(83) << "DBox-X" << "2023.03.31" << "ega"     << "on"   << qint64(3);
        // The capital O shows that the Tandy switch is compared without regard to letter case.
        QTest::newRow("DOSBox-X, SVGA, Tandy on") << "DbxApp" << qint64(83) << "DBox-X" << "2023.03.31" << "svga_s3" << "On"   << qint64(3);
        // Only an explicit "on" brings the replacement on this machine; "auto" leaves DMA 6 in
        // place.
        QTest::newRow("DOSBox-X, SVGA, Tandy auto") << "DbxApp" << qint64(83) << "DBox-X" << "2023.03.31" << "svga_s3" << "auto" << qint64(6);
        // CGA on DOSBox-X is among the machines that devicesTheMachineLacks() expects to have no
        // UltraSound, so there is no channel to correct and the stored 6 stays.
        QTest::newRow("DOSBox-X, CGA, Tandy on")  << "DbxApp" << qint64(83) << "DBox-X" << "2023.03.31" << "cga"     << "on"   << qint64(6);
        QTest::newRow("DOSBox-X, PC-98, Tandy on") << "DbxApp" << qint64(83) << "DBox-X" << "2023.03.31" << "pc98"   << "on"   << qint64(6);
        // Plain DOSBox has no such limit, even with a CGA machine and the Tandy sound switched on.
        QTest::newRow("DOSBox 0.74, CGA, Tandy on") << "DOSBox" << qint64(74) << "" << "74"   << "cga"   << "on"   << qint64(6);
        // clang-format on
    }
    void gusDmaOnMachine()
    {
        QFETCH(QString, variant);
        QFETCH(qint64, vv);
        QFETCH(QString, tag);
        QFETCH(QString, version);
        QFETCH(QString, machine);
        QFETCH(QString, tandy);
        QFETCH(qint64, expected);
        EmulatorFacts facts = emulatorFacts(variant, vv, tag, "2023");
        // emulatorFacts() is given the number, tag and year only; the release text of the row is
        // filled in afterwards.
        facts.version = version;
        GameSlot slot = plainSlot();
        // Switched on here because plainSlot() does not set it, and the row is about a game that
        // uses the card.
        slot.gus = true;
        slot.gusdma1 = 6;
        slot.machinetype = machine;
        slot.tandysound = tandy;
        QCOMPARE(core::adaptedSoundSettings(slot, facts).gusdma1, expected);
        // The notice is asked for with the stored slot, not the adapted one: it reports the
        // difference between the two, and an adapted slot with DMA 3 would have nothing left to
        // report.
        const QString notice = core::soundCardNotice(slot, facts);
        // Checked in both directions: the notice must appear when the channel was replaced and
        // must be absent when 6 was kept.
        QCOMPARE(notice.contains(QLatin1String("GUS on DMA 6")), expected != 6);
        if (expected != 6)
            QVERIFY2(notice.contains(QLatin1String("it gets DMA 3")), qPrintable(notice));
    }

    // The lowest mixer rate Staging 0.80.1 runs the devices with, at the bounds the sweep of
    // every machine, card, OPL mode, device and offered rate found; a stored 8000 Hz is written
    // at that floor. No other emulator has one.
    void lowestMixerRates_data()
    {
        // The last column is the floor in Hz, with 0 meaning that there is none. Devices that a
        // row does not test are switched off, so that the floor can be traced to a single one.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("opl");
        QTest::addColumn<QString>("speaker");
        QTest::addColumn<QString>("tandy");
        QTest::addColumn<qint64>("lowest");
        // clang-format off
        QTest::newRow("SB16 OPL on SVGA")         << "Staging" << "svga_s3"  << "sb16"   << "auto"     << "off"      << "off"  << qint64(0);
        // Together with the Hercules row that follows, this shows that the OPL of an SB16 brings a
        // floor on some machines only: none on EGA, 22050 on Hercules.
        QTest::newRow("SB16 OPL on EGA")          << "Staging" << "ega"      << "sb16"   << "opl3"     << "off"      << "off"  << qint64(0);
        QTest::newRow("SB16 OPL on Hercules")     << "Staging" << "hercules" << "sb16"   << "auto"     << "off"      << "off"  << qint64(22050);
        QTest::newRow("SB16 OPL on CGA mono")     << "Staging" << "cga_mono" << "sb16"   << "opl3gold" << "off"      << "off"  << qint64(22050);
        QTest::newRow("SB16 dual OPL2 on Tandy")  << "Staging" << "tandy"    << "sb16"   << "dualopl2" << "off"      << "off"  << qint64(22050);
        // On the same SVGA machine the automatic mode has no floor, so the 16000 comes from
        // choosing opl2.
        QTest::newRow("SB16 OPL2 brings CMS")     << "Staging" << "svga_s3"  << "sb16"   << "opl2"     << "off"      << "off"  << qint64(16000);
        QTest::newRow("SB16 CMS on Hercules")     << "Staging" << "hercules" << "sb16"   << "cms"      << "off"      << "off"  << qint64(16000);
        // Without OPL the SB16 has no floor even on CGA, so the machine alone does not cause one.
        QTest::newRow("SB16 no OPL on CGA")       << "Staging" << "cga"      << "sb16"   << "none"     << "off"      << "off"  << qint64(0);
        // The older cards need 32000 with OPL even on SVGA, where the SB16 has no floor; the card
        // matters as well as the machine.
        QTest::newRow("SB1 OPL")                  << "Staging" << "svga_s3"  << "sb1"    << "auto"     << "off"      << "off"  << qint64(32000);
        QTest::newRow("SB2 OPL3")                 << "Staging" << "pcjr"     << "sb2"    << "opl3"     << "off"      << "off"  << qint64(32000);
        // The counterpart to the row before: the same card with OPL switched off has no floor at
        // all.
        QTest::newRow("SB2 without OPL")          << "Staging" << "svga_s3"  << "sb2"    << "none"     << "off"      << "off"  << qint64(0);
        QTest::newRow("SB1 CMS only")             << "Staging" << "svga_s3"  << "sb1"    << "cms"      << "off"      << "off"  << qint64(16000);
        QTest::newRow("SB Pro OPL on VGA")        << "Staging" << "vgaonly"  << "sbpro1" << "opl3"     << "off"      << "off"  << qint64(22050);
        QTest::newRow("SB Pro 2 without OPL")     << "Staging" << "svga_s3"  << "sbpro2" << "none"     << "off"      << "off"  << qint64(0);
        QTest::newRow("Game Blaster")             << "Staging" << "svga_s3"  << "gb"     << "auto"     << "off"      << "off"  << qint64(16000);
        // Choosing opl3 takes away the 16000 that the same card has in automatic mode, so the mode
        // is looked at even for a Game Blaster.
        QTest::newRow("Game Blaster, OPL3 mode")  << "Staging" << "cga"      << "gb"     << "opl3"     << "off"      << "off"  << qint64(0);
        QTest::newRow("no card, OPL2")            << "Staging" << "svga_s3"  << "none"   << "opl2"     << "off"      << "off"  << qint64(16000);
        QTest::newRow("no card, OPL3 on CGA")     << "Staging" << "cga"      << "none"   << "opl3"     << "off"      << "off"  << qint64(0);
        QTest::newRow("speaker")                  << "Staging" << "svga_s3"  << "none"   << "none"     << "discrete" << "off"  << qint64(11025);
        QTest::newRow("Tandy sound on")           << "Staging" << "svga_s3"  << "none"   << "none"     << "off"      << "on"   << qint64(11025);
        // "auto" is resolved by machine: a PCjr counts as having Tandy sound and gets the 11025
        // floor, while the SVGA row below has none.
        QTest::newRow("Tandy sound auto on PCjr") << "Staging" << "pcjr"     << "none"   << "none"     << "off"      << "auto" << qint64(11025);
        QTest::newRow("Tandy sound auto on SVGA") << "Staging" << "svga_s3"  << "none"   << "none"     << "off"      << "auto" << qint64(0);
        // Several devices at once. The speaker by itself needs 11025 in the earlier row, but the
        // SB16's OPL needs 22050 on such a machine; the highest demand wins.
        QTest::newRow("speaker and SB16 on CGA")  << "Staging" << "cga"      << "sb16"   << "auto"     << "impulse"  << "auto" << qint64(22050);
        // This card and machine would have a floor on Staging. The 0 here and in the next row
        // shows that the rule is tied to the emulator.
        QTest::newRow("DOSBox-X SB1 on Hercules") << "DbxApp"  << "hercules" << "sb1"    << "auto"     << "true"     << "on"   << qint64(0);
        QTest::newRow("0.74-3 SB1 on CGA")        << "DOSBox"  << "cga"      << "sb1"    << "auto"     << "true"     << "on"   << qint64(0);
        // clang-format on
    }
    void lowestMixerRates()
    {
        QFETCH(QString, variant);
        QFETCH(QString, machine);
        QFETCH(QString, card);
        QFETCH(QString, opl);
        QFETCH(QString, speaker);
        QFETCH(QString, tandy);
        QFETCH(qint64, lowest);
        EmulatorFacts facts
            = emulatorFacts(variant, variant == QLatin1String("Staging") ? 80 : 83,
                            variant == QLatin1String("DbxApp") ? "DBox-X" : "", "2023");
        // The floors belong to release 80.1, which the version number 80 does not express by
        // itself.
        if (variant == QLatin1String("Staging"))
            facts.version = QStringLiteral("80.1");
        GameSlot slot = plainSlot();
        slot.machinetype = machine;
        slot.SndCard = card;
        slot.OplMode = opl;
        slot.PCSpeakerStr = speaker;
        slot.tandysound = tandy;
        // Lower than every floor in the table, so wherever a floor exists the written rate must
        // differ from the stored one.
        slot.MixerRate = 8000;
        // Goes through the complete adaptation, which takes the Toolbox drive as an argument,
        // because the floor depends on machine, card, OPL mode, speaker and Tandy sound together.
        const GameSlot shown = core::adaptedSettings(slot, facts, QStringLiteral("T:"));
        // The floor is computed from the adapted slot, that is, from the devices the emulator will
        // really be given.
        QCOMPARE(core::lowestMixerRate(shown, facts), lowest);
        // The rate is only ever raised. With a floor of 32000 the stored 8000 becomes 32000; with
        // a floor of 0 it stays 8000.
        QCOMPARE(shown.MixerRate, std::max<qint64>(lowest, 8000));
        QCOMPARE(core::soundCardNotice(slot, facts).contains(QLatin1String("mixer rate of 8000")),
                 lowest > 8000);
    }

    // The machines without a Gravis UltraSound of each emulator: the game keeps its GUS, the
    // run gets none written and the user is told; DOSBox-X's PCjr machines have no IRQ 10 to 12
    // for the Sound Blaster, which gets IRQ 7 there, told too. What a machine has stays.
    void devicesTheMachineLacks_data()
    {
        // The two Boolean and numeric results are independent: a machine can lose the UltraSound
        // and keep its IRQ, as the DOSBox-X CGA row does with IRQ 10.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<qint64>("irq");
        QTest::addColumn<bool>("gusWritten");
        QTest::addColumn<qint64>("irqWritten");
        // clang-format off
        QTest::newRow("DOSBox-X CGA")              << "DbxApp"  << "cga"             << qint64(10) << false << qint64(10);
        QTest::newRow("DOSBox-X CGA composite")    << "DbxApp"  << "cga_composite2"  << qint64(5)  << false << qint64(5);
        QTest::newRow("DOSBox-X Hercules")         << "DbxApp"  << "hercules"        << qint64(7)  << false << qint64(7);
        // IRQ 11 stays on the Tandy machine, so the replacement by IRQ 7 is not a general rule for
        // machines without an UltraSound.
        QTest::newRow("DOSBox-X Tandy")            << "DbxApp"  << "tandy"           << qint64(11) << false << qint64(11);
        QTest::newRow("DOSBox-X Amstrad")          << "DbxApp"  << "amstrad"         << qint64(7)  << false << qint64(7);
        QTest::newRow("DOSBox-X PC-98")            << "DbxApp"  << "pc9821"          << qint64(7)  << false << qint64(7);
        QTest::newRow("DOSBox-X PCjr, IRQ 10")     << "DbxApp"  << "pcjr"            << qint64(10) << false << qint64(7);
        // A composite variant has to be recognised as a PCjr although its machine name is longer.
        QTest::newRow("DOSBox-X PCjr composite, IRQ 12") << "DbxApp" << "pcjr_composite2" << qint64(12) << false << qint64(7);
        // IRQ 9 lies just below the range a PCjr lacks and stays, which fixes the lower bound.
        QTest::newRow("DOSBox-X PCjr, IRQ 9")      << "DbxApp"  << "pcjr"            << qint64(9)  << false << qint64(9);
        QTest::newRow("DOSBox-X EGA")              << "DbxApp"  << "ega"             << qint64(10) << true  << qint64(10);
        QTest::newRow("DOSBox-X VESA")             << "DbxApp"  << "vesa_nolfb"      << qint64(12) << true  << qint64(12);
        // Plain DOSBox lacks the UltraSound here too but has no IRQ limit, so only the card goes.
        QTest::newRow("0.74-3 Tandy")              << "DOSBox"  << "tandy"           << qint64(10) << false << qint64(10);
        QTest::newRow("0.74-3 PCjr")               << "DOSBox"  << "pcjr"            << qint64(10) << false << qint64(10);
        QTest::newRow("0.74-3 VGA")                << "DOSBox"  << "vgaonly"         << qint64(10) << true  << qint64(10);
        // The Hercules and PCjr rows expect the opposite of their DOSBox-X counterparts: the
        // UltraSound is written, so the list of machines without one has to be kept per emulator.
        QTest::newRow("Staging Hercules")          << "Staging" << "hercules"        << qint64(10) << true  << qint64(10);
        QTest::newRow("Staging PCjr")              << "Staging" << "pcjr"            << qint64(10) << true  << qint64(10);
        // clang-format on
    }
    void devicesTheMachineLacks()
    {
        QFETCH(QString, variant);
        QFETCH(QString, machine);
        QFETCH(qint64, irq);
        QFETCH(bool, gusWritten);
        QFETCH(qint64, irqWritten);
        EmulatorFacts facts
            = emulatorFacts(variant,
                            variant == QLatin1String("Staging")      ? 80
                                : variant == QLatin1String("DbxApp") ? 83
                                                                     : 74,
                            variant == QLatin1String("DbxApp") ? "DBox-X" : "", "2023");
        if (variant == QLatin1String("Staging"))
            facts.version = QStringLiteral("80.1");
        GameSlot slot = plainSlot();
        slot.machinetype = machine;
        slot.SndCard = QStringLiteral("sb16");
        slot.Sndirq = irq;
        // The card must be requested in the stored slot; otherwise a missing card in the result
        // would prove nothing.
        slot.gus = true;
        const GameSlot before = slot;
        const GameSlot shown = core::adaptedSettings(slot, facts, QStringLiteral("T:"));
        QVERIFY(slot == before);
        QCOMPARE(shown.gus, gusWritten);
        // The query used on its own has to give the same answer as the adaptation. If the two
        // drifted apart, a machine could be described as having a card that is then not written.
        QCOMPARE(core::machineHasGus(machine, facts), gusWritten);
        QCOMPARE(shown.Sndirq, irqWritten);
        // The list of possible IRQs contains the stored one exactly when it was kept. For a PCjr
        // with IRQ 10 it must not be in the list, since 7 was written.
        QCOMPARE(core::soundBlasterIrqs(machine, facts).contains(irq), irq == irqWritten);
        const QString notice = core::soundCardNotice(slot, facts);
        // The notice names the machine by its stored word, and it must be absent where the card
        // was written.
        QCOMPARE(notice.contains(QLatin1String("no Gravis UltraSound on the ") + machine),
                 !gusWritten);
        QCOMPARE(notice.contains(
                     QStringLiteral("no IRQ %1 for the Sound Blaster; it gets IRQ 7").arg(irq)),
                 irq != irqWritten);
    }

    // A stored base or mixer rate the fork cannot run with is written adapted, and the notice
    // of the written configuration says what the game gets instead.
    void adaptedSoundNotices_data()
    {
        // The last column is the part of the notice that must appear; left empty, it means that no
        // replacement may be reported.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("base");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<QString>("said");
        // clang-format off
        QTest::newRow("DOSBox-X base 300")     << "DbxApp"  << "2023.03.31" << "sb16" << "300" << qint64(44100) << "base address 300; it gets 220";
        // The same base address as in the row before, on an emulator that accepts it, so nothing
        // is to be said.
        QTest::newRow("0.74-3 base 300")       << "DOSBox"  << "74"         << "sb16" << "300" << qint64(44100) << "";
        // The number and its unit are joined by a no-break space. The comparison is exact, so an
        // ordinary space here would not match the notice.
        QTest::newRow("Staging SB1 at 8000")   << "Staging" << "80.1"       << "sb1"  << "220" << qint64(8000)  << "mixer rate of 8000\u00a0Hz; it gets 32000\u00a0Hz";
        // Above the 8000 of the previous row but still below the 22050 this card needs, so the
        // test does not depend on one particular low rate.
        QTest::newRow("Staging SB Pro 11025")  << "Staging" << "80.1"       << "sbpro1" << "220" << qint64(11025) << "mixer rate of 11025\u00a0Hz; it gets 22050\u00a0Hz";
        // Above the 32000 this card needs, so the rate stays and no notice is due.
        QTest::newRow("Staging SB1 at 44100")  << "Staging" << "80.1"       << "sb1"  << "220" << qint64(44100) << "";
        QTest::newRow("0.74-3 SB1 at 8000")    << "DOSBox"  << "74"         << "sb1"  << "220" << qint64(8000)  << "";
        // clang-format on
    }
    void adaptedSoundNotices()
    {
        QFETCH(QString, variant);
        QFETCH(QString, version);
        QFETCH(QString, card);
        QFETCH(QString, base);
        QFETCH(qint64, rate);
        QFETCH(QString, said);
        EmulatorFacts facts
            = emulatorFacts(variant, variant == QLatin1String("DbxApp") ? 83 : 74, {}, "2023");
        facts.version = version;
        GameSlot slot = plainSlot();
        slot.SndCard = card;
        slot.SndBase = base;
        slot.MixerRate = rate;
        const QString notice = core::soundCardNotice(slot, facts);
        // An empty text is contained in any string, so it cannot be searched for. These rows
        // instead require that the words shared by the replacement notices do not occur.
        if (said.isEmpty()) {
            QVERIFY2(!notice.contains(QLatin1String("it gets")), qPrintable(notice));
        } else {
            QVERIFY2(notice.contains(said), qPrintable(notice));
        }
    }

    // DOSBox-X's PC-98 machines take only the Sound Blaster 16 and stop at start with the
    // TrueType font output: the game is written with a pair that runs and the notice tells;
    // what the other machines and emulators take stays as stored.
    void pc98PairsOnDosboxX_data()
    {
        // Whole emulator descriptions are stored as column values here, so the two built below can
        // each be used by several rows without repeating their arguments.
        QTest::addColumn<EmulatorFacts>("facts");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("writtenCard");
        QTest::addColumn<QString>("writtenOutput");
        QTest::addColumn<QStringList>("said");
        const EmulatorFacts x = emulatorFacts("DbxExec", 2023, "DBox-X", "2023");
        const EmulatorFacts plain = emulatorFacts("DOSBox", 74);
        // clang-format off
        QTest::newRow("PC-98 SB Pro, ttf")  << x << "pc98"    << "sbpro2" << "ttf"     << "sb16"   << "opengl"  << QStringList {"only the Sound Blaster 16", "TrueType font output; it gets the opengl output"};
        // The machine name in capitals must be recognised, and an output that runs on the machine
        // stays while the card is replaced: the two corrections do not depend on each other.
        QTest::newRow("PC-9801 Game Blaster") << x << "PC9801" << "gb"    << "surface" << "sb16"   << "surface" << QStringList {"only the Sound Blaster 16"};
        // The Vibra counts as a Sound Blaster 16 and stays, so only the output is replaced and
        // only that is expected in the notice.
        QTest::newRow("PC-9821 Vibra")      << x << "pc9821"  << "sb16vibra" << "ttf"  << "sb16vibra" << "opengl" << QStringList {"TrueType"};
        // Having no card is allowed and must not turn into an SB16.
        QTest::newRow("PC-98 no card")      << x << "pc98"    << "none"   << "opengl"  << "none"   << "opengl"  << QStringList {};
        // The card and output of the first row on a VGA machine: both stay, which ties the two
        // rules to the machine.
        QTest::newRow("VGA keeps both")     << x << "svga_s3" << "sbpro2" << "ttf"     << "sbpro2" << "ttf"     << QStringList {};
        QTest::newRow("0.74-3 has no PC-98") << plain << "pc98" << "sb1"  << "surface" << "sb1"    << "surface" << QStringList {};
        // clang-format on
    }
    void pc98PairsOnDosboxX()
    {
        QFETCH(EmulatorFacts, facts);
        QFETCH(QString, machine);
        QFETCH(QString, card);
        QFETCH(QString, output);
        QFETCH(QString, writtenCard);
        QFETCH(QString, writtenOutput);
        QFETCH(QStringList, said);
        GameSlot slot = plainSlot();
        slot.machinetype = machine;
        slot.SndCard = card;
        slot.SdlOutput = output;
        const GameSlot before = slot;
        // Card and output are checked on one result of the complete adaptation, since the SDL
        // output is neither a CPU nor a sound setting.
        const GameSlot shown = core::adaptedSettings(slot, facts, QStringLiteral("T:"));
        QCOMPARE(shown.SndCard, writtenCard);
        QCOMPARE(shown.SdlOutput, writtenOutput);
        QVERIFY(slot == before);
        const QString notice = core::soundCardNotice(slot, facts);
        // With an empty list this loop checks nothing, which is why the silent rows have their own
        // check below.
        for (const QString &part : said)
            QVERIFY2(notice.contains(part), qPrintable(notice));
        if (said.isEmpty())
            QVERIFY2(!notice.contains(QLatin1String("PC-98")), qPrintable(notice));
    }

    void gameBlasterNotice_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<bool>("due");
        QTest::newRow("0.73") << "gb" << qint64(73) << true;
        QTest::newRow("0.72, capitals") << "GB" << qint64(72) << true;
        QTest::newRow("0.74") << "gb" << qint64(74) << false;
        // An unknown version is treated like a recent one, so the user gets no warning that might
        // not apply.
        QTest::newRow("unknown version") << "gb" << qint64(0) << false;
        QTest::newRow("other card") << "sb16" << qint64(73) << false;
    }
    void gameBlasterNotice()
    {
        QFETCH(QString, card);
        QFETCH(qint64, vv);
        QFETCH(bool, due);
        GameSlot slot = plainSlot();
        slot.SndCard = card;
        const QString notice = core::soundCardNotice(slot, emulatorFacts("DOSBox", vv));
        // The whole text is compared and not just a part of it, so with these plain settings no
        // further notice may be added to it, and without a reason it must be empty.
        QCOMPARE(
            notice,
            due ? QStringLiteral("Game Blaster can only be emulated with DOSBox 0.74 and newer.")
                : QString());
    }

    // Choosing another emulator and back loses nothing: the stored slot is never written, and
    // adapting the adapted copy again changes nothing.
    void storedSlotStaysAndAdaptingTwiceChangesNothing_data()
    {
        // defaultsNeedNoAdaptation_data() calls this function too, so a row added here, or a
        // column renamed, affects both tests.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("year");
        QTest::newRow("DOSBox 0.65") << "DOSBox" << qint64(65) << ""
                                     << "2006";
        QTest::newRow("DOSBox 0.73") << "DOSBox" << qint64(73) << ""
                                     << "2009";
        QTest::newRow("DOSBox 0.74") << "DOSBox" << qint64(74) << ""
                                     << "2019";
        QTest::newRow("DOSBox-X") << "DbxApp" << qint64(83) << "DBox-X"
                                  << "2023";
        QTest::newRow("Staging") << "Staging" << qint64(81) << "Staging"
                                 << "2024";
    }
    void storedSlotStaysAndAdaptingTwiceChangesNothing()
    {
        QFETCH(QString, variant);
        QFETCH(qint64, vv);
        QFETCH(QString, tag);
        QFETCH(QString, year);
        const EmulatorFacts facts = emulatorFacts(variant, vv, tag, year);
        // The list must be long enough for the index before a reference is taken, and it must not
        // be resized while that reference is in use, since growing it can move the slots.
        App.Games.resize(core::kFirstUserGameSlot + 1);
        GameSlot &stored = App.Games[core::kFirstUserGameSlot];
        stored = plainSlot();
        // From here on the slot gets values that many emulators refuse. At least the cycle step of
        // 0 and Sndirq 2 are replaced for each of the emulators in the table, so every row has
        // something to adapt.
        stored.cycleup = 0;
        stored.CpuCore = QStringLiteral("full");
        stored.CpuType = QStringLiteral("pentium_mmx");
        stored.CpuCyclType = QString();
        // One old German label and one empty entry: the first has to become "higher" and the
        // second "normal", and neither may change again on the second pass.
        stored.Priority = {QStringLiteral("Höher"), QString()};
        stored.SndCard = QStringLiteral("sb16vibra");
        stored.Sndirq = 2;
        stored.tandysound = QStringLiteral("true");
        stored.MixerBuffersize = 3072;
        stored.MixerPrebuffer = 0;
        stored.OplMode = QStringLiteral("opl3gold");
        stored.OplEmu = QStringLiteral("nuked");
        // Moves the UltraSound folder to drive C, while the slot still holds the T: folder from
        // plainSlot(); this makes the adaptation rewrite a path as well.
        stored.GusInstalledTo = 0;
        const GameSlot before = stored;

        const GameSlot cpu = core::adaptedCpuSettings(stored, facts);
        // Works on the result of the CPU step, so this slot carries both adaptations, as the
        // second pass below requires.
        const GameSlot sound = core::adaptedSoundSettings(cpu, facts);

        QVERIFY(App.Games[core::kFirstUserGameSlot] == before);
        // Guards the checks around it: an adaptation that returned its input unchanged would pass
        // all of them except this one.
        QVERIFY(sound != before);
        // The CPU step must also accept what the sound step returned. Take the core: "full"
        // becomes "auto" with 0.74, and that "auto" must now count as a valid choice; a fallback
        // that is itself refused would show up here.
        QVERIFY(core::adaptedCpuSettings(sound, facts) == sound);
        // Repeats both steps in the same order as above, so settings that one step might disturb
        // for the other are covered too.
        QVERIFY(core::adaptedSoundSettings(core::adaptedCpuSettings(sound, facts), facts) == sound);
    }

    // The built-in defaults for an emulator are already what that emulator takes.
    void defaultsNeedNoAdaptation_data() { storedSlotStaysAndAdaptingTwiceChangesNothing_data(); }
    void defaultsNeedNoAdaptation()
    {
        QFETCH(QString, variant);
        QFETCH(qint64, vv);
        QFETCH(QString, tag);
        QFETCH(QString, year);
        const EmulatorFacts facts = emulatorFacts(variant, vv, tag, year);
        // applyStandardSettings() is given an index and fills that slot in the global list, so the
        // slot has to exist beforehand.
        App.Games.resize(core::kFirstUserGameSlot + 1);
        data::applyStandardSettings(core::kFirstUserGameSlot, facts);
        const GameSlot defaults = App.Games[core::kFirstUserGameSlot];

        // Defaults and accepted values are kept apart in the program; this test fails when one is
        // changed without the other. The CPU and sound steps are each applied to the untouched
        // defaults, so a failure shows which group is out of step.
        QVERIFY(core::adaptedCpuSettings(defaults, facts) == defaults);
        QVERIFY(core::adaptedSoundSettings(defaults, facts) == defaults);
    }
};

// The class has Q_OBJECT but is defined in a source file, so its generated meta-object code is
// included below, after the class definition it needs.
MV_TEST_MAIN(TestAdaptation)
#include "tst_adaptation.moc"
