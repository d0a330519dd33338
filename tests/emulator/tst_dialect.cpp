/*
 * Pins down, as Qt Test tables and direct checks, which emulator family a variant and tag resolve
 * to, and which settings values the core functions offer for each. The tests build an
 * EmulatorFacts through the emulatorFacts fixture from a variant, a version number and sometimes a
 * tag, hand it to core, and compare the answer with literals written here. Version numbers are the
 * digits after the point, so 74 means 0.74, and 0 means unknown. No state is shared between tests.
 */
#include <algorithm>

#include <QtTest>

#include "common/FactsFixtures.h"
#include "common/TestMain.h"
#include "core/Dialect.h"

using mvtest::emulatorFacts;

namespace {

// Sorts its own copy, so comparisons ignore the order in which core lists the values. A missing,
// extra or repeated value still fails, because the whole lists are compared.
QStringList sorted(QStringList values)
{
    std::sort(values.begin(), values.end());
    return values;
}

QList<qint64> sorted(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

// Qt Test runs the private slots and pairs a test with its table by name: family_data() feeds
// family(). Rename both together, or the test loses its rows.
class TestDialect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void family_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("tag");
        // The enum travels as int, a type the test table can store and print without any metatype
        // registration.
        QTest::addColumn<int>("family");
        const int plain = int(core::EmulatorFamily::PlainDOSBox);
        const int x = int(core::EmulatorFamily::DOSBoxX);
        const int staging = int(core::EmulatorFamily::Staging);
        QTest::newRow("DOSBox") << "DOSBox"
                                << "" << plain;
        QTest::newRow("DOSBox SVN") << "DOSBox"
                                    << "SVN" << plain;
        // The tag outranks the variant here: plain "DOSBox" with this tag is DOSBoxX, while the
        // "SVN" tag above leaves the family plain.
        QTest::newRow("DOSBox, DOSBox-X build") << "DOSBox"
                                                << "DBox-X" << x;
        // The lower-case variant also checks that matching ignores case, as "dbxapp" does below.
        QTest::newRow("DOSBox, Staging build") << "dosbox"
                                               << "Staging" << staging;
        QTest::newRow("Dbx") << "Dbx"
                             << "" << x;
        QTest::newRow("DbxApp") << "dbxapp"
                                << "" << x;
        QTest::newRow("DbxExec") << "DbxExec"
                                 << "" << x;
        QTest::newRow("Staging") << "Staging"
                                 << "" << staging;
        QTest::newRow("Boxer") << "Boxer"
                               << "" << plain;
        QTest::newRow("Vadi") << "Vadi"
                              << "" << plain;
        QTest::newRow("nothing chosen") << ""
                                        << "" << plain;
    }
    void family()
    {
        QFETCH(QString, variant);
        QFETCH(QString, tag);
        // The version stays at 74 for each row, so only variant and tag can change the result.
        // QTEST compares with the current row's "family" column, and both sides must be int.
        QTEST(int(core::familyOf(emulatorFacts(variant, 74, tag))), "family");
    }

    // The checked facts of the real DOSBox 0.74-3; a version that is not known counts as the
    // newest plain one.
    void plain074IsWhatTheRealOneTakes_data()
    {
        QTest::addColumn<qint64>("vv");
        QTest::newRow("0.74") << qint64(74);
        QTest::newRow("unknown") << qint64(0);
    }
    void plain074IsWhatTheRealOneTakes()
    {
        QFETCH(qint64, vv);
        const EmulatorFacts facts = emulatorFacts(QStringLiteral("DOSBox"), vv);
        QCOMPARE(sorted(core::cpuCores(facts)), sorted({"auto", "dynamic", "normal", "simple"}));
        QCOMPARE(sorted(core::cpuTypes(facts)),
                 sorted({"auto", "386", "386_slow", "486_slow", "pentium_slow", "386_prefetch"}));
        QCOMPARE(sorted(core::sbTypes(facts)),
                 sorted({"sb1", "sb2", "sbpro1", "sbpro2", "sb16", "gb", "none"}));
        QCOMPARE(sorted(core::oplModes(facts)),
                 sorted({"auto", "cms", "opl2", "dualopl2", "opl3", "none"}));
        QCOMPARE(sorted(core::oplEmus(facts)), sorted({"default", "compat", "fast"}));
        // Numeric expectations are not passed through sorted(), so they must be written in
        // ascending order.
        QCOMPARE(sorted(core::mixerBlockSizes(facts)),
                 (QList<qint64> {256, 512, 1024, 2048, 4096, 8192}));
        QCOMPARE(sorted(core::tandyModes(facts)), sorted({"auto", "on", "off"}));
        // Bases are strings and sort as text, where digits come before letters: "280" precedes
        // "2a0", and "300" comes last.
        QCOMPARE(sorted(core::soundBases(facts)),
                 sorted({"220", "240", "260", "280", "2a0", "2c0", "2e0", "300"}));
        QCOMPARE(sorted(core::soundIrqs(facts)), (QList<qint64> {3, 5, 7, 9, 10, 11, 12}));
        QCOMPARE(sorted(core::soundDmas(facts)), (QList<qint64> {0, 1, 3, 5, 6, 7}));
        QCOMPARE(sorted(core::deviceRates(facts)),
                 (QList<qint64> {8000, 11025, 16000, 22050, 32000, 44100, 48000, 49716}));
        QVERIFY(core::prefetchNeedsNormalCore(facts));
    }

    // Only the known older releases take the older defaults; an unknown version (0) and any
    // number between or beyond them count as the newest.
    void versionGates_data()
    {
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<bool>("before073");
        QTest::addColumn<bool>("before074");
        QTest::addColumn<bool>("before075");
        QTest::newRow("0.65") << qint64(65) << true << true << true;
        QTest::newRow("0.72") << qint64(72) << true << true << true;
        QTest::newRow("0.73") << qint64(73) << false << true << true;
        QTest::newRow("0.74") << qint64(74) << false << false << true;
        QTest::newRow("0.75") << qint64(75) << false << false << false;
        QTest::newRow("unknown") << qint64(0) << false << false << false;
        // 66 is below 73, yet no gate holds, so the gates cannot be simple less-than comparisons.
        QTest::newRow("0.66") << qint64(66) << false << false << false;
    }

    void versionGates()
    {
        QFETCH(qint64, vv);
        QFETCH(bool, before073);
        QFETCH(bool, before074);
        QFETCH(bool, before075);
        QCOMPARE(core::before073(vv), before073);
        QCOMPARE(core::before074(vv), before074);
        QCOMPARE(core::before075(vv), before075);
    }

    void olderPlainVersions()
    {
        const EmulatorFacts v072 = emulatorFacts(QStringLiteral("DOSBox"), 72);
        QVERIFY(core::cpuTypes(v072).isEmpty());
        QVERIFY(core::oplEmus(v072).isEmpty());
        // "FULL" is accepted at 0.72 but is absent from the 0.74 core list, whereas "auto" is the
        // reverse.
        QVERIFY(core::acceptsValue(core::cpuCores(v072), QStringLiteral("FULL")));
        QVERIFY(!core::acceptsValue(core::cpuCores(v072), QStringLiteral("auto")));
        QVERIFY(!core::acceptsValue(core::sbTypes(v072), QStringLiteral("gb")));
        QVERIFY(!core::acceptsValue(core::oplModes(v072), QStringLiteral("none")));
        QVERIFY(!core::prefetchNeedsNormalCore(v072));

        // 0.73 mixes both sides: "gb" is still refused, but "386_prefetch" and "none" are already
        // accepted.
        const EmulatorFacts v073 = emulatorFacts(QStringLiteral("DOSBox"), 73);
        QVERIFY(!core::acceptsValue(core::sbTypes(v073), QStringLiteral("gb")));
        QVERIFY(core::acceptsValue(core::cpuTypes(v073), QStringLiteral("386_prefetch")));
        QVERIFY(core::acceptsValue(core::oplModes(v073), QStringLiteral("none")));
    }

    // The other variants ignore the plain versions' numbers.
    void otherVariantsIgnoreThePlainVersions()
    {
        // 72 is chosen because a plain 0.72 refuses "auto" and "gb" and has no prefetch rule, so a
        // leaked version gate would fail here.
        const EmulatorFacts x = emulatorFacts(QStringLiteral("DbxApp"), 72);
        QVERIFY(core::acceptsValue(core::cpuCores(x), QStringLiteral("auto")));
        QVERIFY(core::acceptsValue(core::sbTypes(x), QStringLiteral("gb")));
        // "sb16vibra" is not in the plain 0.74 list either, which shows that this family has its
        // own values rather than the newest plain ones.
        QVERIFY(core::acceptsValue(core::sbTypes(x), QStringLiteral("sb16vibra")));
        QVERIFY(core::prefetchNeedsNormalCore(x));
    }
};

// The moc include below has to follow the class, because Q_OBJECT is used in a .cpp and the
// generated code needs the full definition.
MV_TEST_MAIN(TestDialect)
#include "tst_dialect.moc"
