// The table of configuration keys (core/ConfSettings.h), held to the emulators' own key table
// (EmulatorKeyTable.h, written apart from the writer) and to the games list: a key misspelt in
// the table, put in the wrong section or claimed for an emulator that does not read it fails
// here at once, without a golden file.

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "common/TestMain.h"
#include "core/ConfSettings.h"
#include "core/Dialect.h"
#include "data/GameRecordLayout.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorKeyTable.h"

Q_DECLARE_METATYPE(EmulatorFacts)

using conftest::facts;

namespace {

// Every emulator the writer has rules for, each as its version check finds it.
QList<QPair<const char *, EmulatorFacts>> emulators()
{
    return {
        {"DOSBox 0.74", conftest::dosbox074()},
        {"DOSBox 0.73", facts("DOSBox", 73, "73", "", "2009")},
        {"DOSBox 0.72", facts("DOSBox", 72, "72", "", "2008")},
        {"DOSBox 0.65", facts("DOSBox", 65, "65", "", "2006")},
        {"DOSBox SVN", conftest::dosboxSvn2021()},
        {"DOSBox sdl2", facts("DOSBox", 75, "75", "sdl2", "2021")},
        {"DOSBox Glide", conftest::dosboxGlide()},
        {"DOSBox Ne2k", facts("DOSBox", 74, "74", "Ne2k", "2012")},
        {"DOSBox tagged DOSBox-X", facts("DOSBox", 74, "74", "DBox-X", "2022")},
        {"DOSBox tagged Staging", facts("DOSBox", 74, "74", "Staging", "2021")},
        {"DOSBox-X 2022", conftest::dosboxX2022()},
        {"DOSBox-X 2023", facts("DbxApp", 83, "2023.03.31", "DBox-X", "2023")},
        {"Dbx", facts("Dbx", 74, "74", "DBox-X", "2022")},
        {"Staging 0.79", conftest::staging079()},
        {"Staging 0.80", conftest::staging080()},
        {"Staging 0.81", facts("Staging", 81, "81.0", "Staging", "2023")},
        {"Vadi", facts("Vadi", 74, "74", "SVN", "2014")},
        {"DbLv", facts("DbLv", 74, "74", "", "2015")},
        {"Boxer", facts("Boxer", 74, "74", "", "2015")},
    };
}

// The keys the emulator takes, "section/key" with the key as written.
QSet<QString> takenKeys(const EmulatorFacts &f)
{
    QSet<QString> keys;
    for (const auto &[section, rules] : keytable::sectionsFor(keytable::Emulator(f))) {
        for (const keytable::Key &rule : rules)
            keys.insert(section + QLatin1Char('/') + rule.key);
    }
    return keys;
}

QString nameOf(const core::ConfSettingRow &row)
{
    return QLatin1String(row.section) + QLatin1Char('/') + row.keyText();
}

} // namespace

class TestConfSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The checked release reads exactly the rows that say so, spelt as it takes them.
    void checkedReleaseReadsItsRows()
    {
        const EmulatorFacts release = conftest::dosbox074();
        QVERIFY(core::isCheckedRelease(release));
        const QSet<QString> taken = takenKeys(release);
        for (const core::ConfSettingRow &row : core::confSettings()) {
            const bool known
                = core::confKey(release, QLatin1String(row.section), row.keyText()).known;
            QVERIFY2(known == row.readByRelease, qPrintable(nameOf(row)));
            if (row.readByRelease)
                QVERIFY2(taken.contains(nameOf(row)),
                         qPrintable(nameOf(row) + QStringLiteral(" is no key 0.74 takes")));
        }
        for (const QString &name : taken) {
            const core::ConfSettingRow *row = core::findConfSetting(
                name.section(QLatin1Char('/'), 0, 0), name.section(QLatin1Char('/'), 1));
            QVERIFY2(row && row->readByRelease,
                     qPrintable(name + QStringLiteral(" is taken by 0.74 but no row of it")));
        }
    }

    // Every key an emulator takes has its row, and the dialect does not leave it out.
    void everyTakenKeyIsARowTheDialectKnows_data()
    {
        QTest::addColumn<EmulatorFacts>("emulator");
        for (const auto &[name, f] : emulators())
            QTest::newRow(name) << f;
    }
    void everyTakenKeyIsARowTheDialectKnows()
    {
        QFETCH(EmulatorFacts, emulator);
        QSet<QString> rows;
        for (const core::ConfSettingRow &row : core::confSettings())
            rows.insert(nameOf(row));
        for (const QString &name : takenKeys(emulator)) {
            const QString section = name.section(QLatin1Char('/'), 0, 0);
            const QString key = name.section(QLatin1Char('/'), 1);
            QVERIFY2(rows.contains(name), qPrintable(name + QStringLiteral(" has no row")));
            QVERIFY2(core::confKey(emulator, section, key).known,
                     qPrintable(name + QStringLiteral(" is taken but left out")));
        }
    }

    // No row is there for no emulator: each is spelt as one of them takes it, in its section.
    void everyRowIsTakenBySomeEmulator()
    {
        QSet<QString> taken;
        for (const auto &[name, f] : emulators())
            taken += takenKeys(f);
        for (const core::ConfSettingRow &row : core::confSettings())
            QVERIFY2(taken.contains(nameOf(row)),
                     qPrintable(nameOf(row) + QStringLiteral(" is taken by no emulator")));
    }

    // A key spelt in two letter cases is one key to the emulators: its rows agree.
    void rowsOfOneKeyAgree()
    {
        for (const core::ConfSettingRow &row : core::confSettings()) {
            const core::ConfSettingRow *found
                = core::findConfSetting(QLatin1String(row.section), row.keyText());
            QVERIFY(found);
            QVERIFY2(found->readByRelease == row.readByRelease && found->leftOutBy == row.leftOutBy
                         && qstrcmp(found->member.name, row.member.name) == 0
                         && found->value == row.value,
                     qPrintable(nameOf(row)));
            QCOMPARE(&core::confSetting(row.setting), &row);
        }
    }

    // A value the checked release does not take is put right by its row, whatever the key is
    // called: of the keys whose values the release's own table closes, only those the program
    // fills from its own choices pass as written (paths the guard checks, resolutions, the
    // cycles, the layout), and any other value outside the table is replaced.
    void releaseChecksEveryClosedKey()
    {
        const EmulatorFacts release = conftest::dosbox074();
        QHash<QString, QRegularExpression> forms;
        for (const auto &[section, rules] : keytable::sectionsFor(keytable::Emulator(release))) {
            for (const keytable::Key &rule : rules)
                forms.insert(section + QLatin1Char('/') + rule.key, rule.value);
        }
        const QString junk = QStringLiteral("no such value!");
        QStringList passed;
        for (const core::ConfSettingRow &row : core::confSettings()) {
            if (!row.readByRelease || forms.value(nameOf(row)).match(junk).hasMatch())
                continue;
            QString value = junk;
            QVERIFY(core::fitConfValue(release, QLatin1String(row.section), row.keyText(), value));
            if (value == junk)
                passed << nameOf(row);
        }
        const QStringList asWritten
            = {QStringLiteral("sdl/fullresolution"), QStringLiteral("sdl/windowresolution"),
               QStringLiteral("sdl/mapperfile"),     QStringLiteral("dosbox/language"),
               QStringLiteral("dosbox/captures"),    QStringLiteral("cpu/cycles"),
               QStringLiteral("dos/keyboardlayout"), QStringLiteral("dos/Keyboardlayout")};
        QCOMPARE(passed, asWritten);
    }

    // The member a row is written from is a setting the games list stores (but the OpenGL
    // shader and the NE2000 interrupt, which the games list does not keep).
    void everyRowNamesAStoredSetting()
    {
        QSet<QByteArray> stored {QByteArrayLiteral("GLShader"), QByteArrayLiteral("Nicirq")};
        for (const data::RecordLine &line : data::gamesListRecordLayout())
            stored.insert(QByteArray(line.member));
        for (const core::ConfSettingRow &row : core::confSettings()) {
            if (qstrlen(row.member.name) > 0)
                QVERIFY2(stored.contains(QByteArray(row.member.name)),
                         qPrintable(nameOf(row) + QStringLiteral(": ") + row.member.name));
        }
    }

    // A number the game stores reaches the file under the key of its row: the writer pairs each
    // row with the member the row names. A build whose file takes every value as written, each
    // member set to a number of its own.
    void numbersAreWrittenUnderTheKeyOfTheirMember()
    {
        const EmulatorFacts emulator = conftest::dosboxSvn2021();
        GameSlot slot = conftest::standardSlot(emulator);
        QHash<QByteArray, qint64> numbers;
        for (const core::ConfSettingRow &row : core::confSettings()) {
            const QByteArray member(row.member.name);
            for (const data::RecordLine &line : data::gamesListRecordLayout()) {
                if (line.kind != data::LineKind::Integer || line.member != member || line.index != 0
                    || numbers.contains(member))
                    continue;
                // Rates the sound adaptation keeps, each its own; other numbers below the
                // smallest limit the writer holds a number to.
                static const QHash<QByteArray, qint64> rates
                    = {{"MixerRate", 22050}, {"gusrate", 16000},  {"OplRate", 11025},
                       {"pcrate", 32000},    {"tandyrate", 8000}, {"MixerBuffersize", 2048},
                       {"Sndirq", 9},        {"gusirq1", 12},     {"SndDMA", 3},
                       {"SndHDMA", 7},       {"gusdma1", 6}};
                const qint64 value = rates.value(member, 30 + numbers.size());
                line.integer(slot, 0) = value;
                numbers.insert(member, value);
            }
        }
        QVERIFY(numbers.size() > 10);
        const QString text = emulator::buildConfText(slot, emulator, conftest::environment()).text;
        int checked = 0;
        QString section;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('['))) {
                section = line.mid(1, line.size() - 2);
                continue;
            }
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            const core::ConfSettingRow *row
                = eq > 0 ? core::findConfSetting(section, line.left(eq)) : nullptr;
            if (!row || !numbers.contains(row->member.name))
                continue;
            QVERIFY2(line.mid(eq + 1) == QString::number(numbers.value(row->member.name)),
                     qPrintable(section + QStringLiteral(": ") + line));
            ++checked;
        }
        QVERIFY(checked > 10);
    }
};

MV_TEST_MAIN(TestConfSettings)
#include "tst_confsettings.moc"
