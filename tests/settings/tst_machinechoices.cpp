// The machine rules of the display page: what each emulator is offered, what a stored value is
// shown and written as, which page and segment show it, and what each click and press stores.

#include <QSet>
#include <QTest>

#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/Dialect.h"
#include "emulator/ConfFixtures.h"
#include "settings/display/MachineChoices.h"

using settings::MachineFamily;
using settings::MachinePage;

using conftest::emulatorNamed;

namespace {

// Every value the page can store under `facts`: each family click from every working state, and
// each segment or row press; what the configuration file then gets.
QSet<QString> producedMachines(const EmulatorFacts &facts)
{
    // A set, because many index and family pairs end in the same value and only the distinct ones
    // matter to the callers.
    QSet<QString> produced;
    const QList<MachineFamily> families
        = {MachineFamily::Hercules, MachineFamily::Tandy,   MachineFamily::PCjr,
           MachineFamily::CGA,      MachineFamily::EGA,     MachineFamily::VGA,
           MachineFamily::VESA,     MachineFamily::Amstrad, MachineFamily::PC98};
    // An empty result stands for a press that stores nothing, so it is dropped before the
    // conversion. Converted, it would count as a real machine: the "empty" row of
    // anotherEmulatorsValues expects an empty value to become svga_s3.
    const auto add = [&](const QString &stored) {
        if (!stored.isEmpty())
            produced << core::offeredMachineType(facts, stored);
    };
    // Two routes lead to a stored value: a press on segment or row i, and a click on the family
    // while its working index is i. Indices 0 to 4 cover the five segments of the CGA and VGA
    // controls. Families with fewer sub-types, or none, get the surplus indices as well, so both
    // functions have to cope with an index that has no row.
    for (const MachineFamily family : families) {
        for (int i = 0; i < 5; ++i) {
            add(settings::machineForSubType(family, i, facts));
            // All five working fields get the same index, so whichever one the family reads holds
            // i. The "no row" index -1 is not tried here; clicks_data has rows for it.
            settings::MachineWorking w {i, i, i, i, i};
            add(settings::machineForFamily(family, w, facts));
        }
    }
    return produced;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a partner ending in _data once per row
// of that partner's table. The tests share no members, so each one builds its own facts and can be
// run alone.
class TestMachineChoices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Ties three things together for 0.74: the words listed for the configuration key, the offer,
    // and what the page can really store. A machine added to one of them alone fails here.
    void offerOf074IsWhatDosboxReads()
    {
        const EmulatorFacts facts = conftest::dosbox074();
        const QStringList words
            = core::confKey(facts, QStringLiteral("dosbox"), QStringLiteral("machine")).words;
        // The fixed count also keeps the next comparison meaningful, since two empty lists would
        // compare equal.
        QCOMPARE(words.size(), 12);
        // Lists compare element by element, so the order of the offer has to match the order of
        // the words too.
        QCOMPARE(core::machineTypes(facts), words);
        // Equality of the sets works both ways: the page stores nothing outside the words, and
        // every word can be reached by some click or press.
        QCOMPARE(producedMachines(facts), QSet<QString>(words.begin(), words.end()));
    }

    // Both lists are samples, not complete offers. They are chosen where neighbouring emulators
    // differ: 0.70 takes vga but not ega, while 0.73 takes ega and vgaonly but not vga.
    void offerByEmulator_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("notOffered");
        QTest::newRow("0.70") << "0.70" << QStringList {"vga", "hercules", "pcjr"}
                              << QStringList {"ega", "vgaonly", "svga_s3", "vesa_nolfb"};
        QTest::newRow("0.73") << "0.73" << QStringList {"ega", "vgaonly", "svga_paradise"}
                              << QStringList {"vga", "cga_mono", "pc98"};
        QTest::newRow("DBox-X build")
            << "DBox-X" << QStringList {"cga_composite2", "amstrad", "pc98"}
            << QStringList {"pc9821", "pcjr_composite"};
        // The two DbxExec rows differ in the PCjr composites, which the 2021 facts lack and the
        // 2023 facts include. pageState_data and clicks_data rely on the same difference.
        QTest::newRow("DbxExec 2021") << "DbxExec2021" << QStringList {"pc9821", "cga_rgb"}
                                      << QStringList {"pcjr_composite", "pcjr_composite2"};
        QTest::newRow("DbxExec 2023")
            << "DbxExec2023" << QStringList {"pcjr_composite2", "pc9801", "amstrad"}
            << QStringList {"vga"};
        QTest::newRow("Vadi") << "Vadi" << QStringList {"cga_mono"}
                              << QStringList {"cga_rgb", "amstrad"};
        QTest::newRow("Staging") << "Staging" << QStringList {"cga_mono", "vesa_oldvbe"}
                                 << QStringList {"cga_composite", "pc98"};
        QTest::newRow("Boxer") << "Boxer" << QStringList {"svga_s3"}
                               << QStringList {"cga_mono", "pc98"};
    }
    void offerByEmulator()
    {
        // The type given to QFETCH has to be the one the column was added with, as Qt Test checks
        // it at run time and not at compile time.
        QFETCH(QString, emulator);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, notOffered);
        const EmulatorFacts facts = emulatorNamed(emulator);
        const QStringList types = core::machineTypes(facts);
        // The message names the machine that failed. A failed QVERIFY2 returns from the slot, so
        // the remaining values of that row are then not checked.
        for (const QString &m : offered)
            QVERIFY2(types.contains(m), qPrintable(m));
        for (const QString &m : notOffered)
            QVERIFY2(!types.contains(m), qPrintable(m));
        // The page never produces a value outside the offer.
        for (const QString &m : producedMachines(facts))
            QVERIFY2(types.contains(m), qPrintable(m));
    }

    // Values of another emulator are shown and written as the nearest this one takes and come
    // back unchanged where they are offered; the stored copy is never touched.
    void anotherEmulatorsValues_data()
    {
        // The two result columns are taken at different stages: under074 is the value after both
        // adaptation and the configuration file step, underDbxExec the value after adaptation
        // alone.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("under074");
        QTest::addColumn<QString>("underDbxExec");
        // 0.74 has no PC-98 machine at all, so there is no nearer relative and the value falls to
        // svga_s3. Compare cga_composite2 and pcjr_composite below, which fall to the plain
        // machine of their own family.
        QTest::newRow("pc9821") << "pc9821"
                                << "svga_s3"
                                << "pc9821";
        QTest::newRow("amstrad") << "amstrad"
                                 << "svga_s3"
                                 << "amstrad";
        QTest::newRow("cga_composite2") << "cga_composite2"
                                        << "cga"
                                        << "cga_composite2";
        QTest::newRow("cga_mono") << "cga_mono"
                                  << "cga"
                                  << "cga_mono";
        QTest::newRow("pcjr_composite") << "pcjr_composite"
                                        << "pcjr"
                                        << "pcjr_composite";
        // Neither emulator offers vga, so this row changes under both. The pair shows that the
        // replacement for vga is vgaonly and not the general fallback svga_s3.
        QTest::newRow("vga") << "vga"
                             << "vgaonly"
                             << "vgaonly";
        // A word no emulator here knows and an empty value end alike, in svga_s3, so a damaged or
        // unset machine still gives a usable one.
        QTest::newRow("unknown") << "z80"
                                 << "svga_s3"
                                 << "svga_s3";
        QTest::newRow("empty") << ""
                               << "svga_s3"
                               << "svga_s3";
    }
    void anotherEmulatorsValues()
    {
        QFETCH(QString, stored);
        QFETCH(QString, under074);
        QFETCH(QString, underDbxExec);
        GameSlot game;
        game.machinetype = stored;
        const EmulatorFacts plain = conftest::dosbox074();
        const EmulatorFacts dbx = emulatorNamed(QStringLiteral("DbxExec2023"));
        // Adaptation comes first, so the configuration file step receives a machine that 0.74
        // takes. The result is a separate GameSlot; game itself is used again below for the other
        // emulator and must still hold the stored value.
        const GameSlot written
            = core::settingsForConfigFile(core::adaptedSettings(game, plain), plain, GameSlot());
        QCOMPARE(written.machinetype, under074);
        QCOMPARE(core::adaptedSettings(game, dbx).machinetype, underDbxExec);
        QCOMPARE(game.machinetype, stored);
    }

    // The page column holds the MachinePage enumerator as a number, so reordering that enumeration
    // changes these rows. The family code depends on the page as well as on the machine: cga is 3
    // on the plain page but 7 where the CGA segments are shown. The scroll maximum is 2 for DBox-X
    // and both DbxExec builds, 1 for the rest.
    void pageState_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("familyCode");
        QTest::addColumn<int>("segment"); // of the page's control; -1 for none
        QTest::addColumn<int>("scrollMaximum");
        QTest::addColumn<QString>("description");
        // The reference return type is needed: without it the lambda would return by value, and
        // the << chain must fill the row that Qt Test itself keeps.
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("0.74 hercules") << "0.74"
                             << "hercules" << 0 << 0 << -1 << 1
                             << "'Hercules' does not offer further settings.";
        row("0.73 hercules plain page")
            << "0.73"
            << "hercules" << 1 << 0 << -1 << 1 << "'Hercules' does not offer further settings.";
        row("0.70 hercules plain page")
            << "0.70"
            << "hercules" << 1 << 0 << -1 << 1 << "'Hercules' does not offer further settings.";
        row("0.74 tandy") << "0.74"
                          << "tandy" << 1 << 1 << -1 << 1
                          << "'Tandy' does not offer further settings.";
        row("0.74 cga_mono as cga")
            << "0.74"
            << "cga_mono" << 1 << 3 << -1 << 1 << "'CGA' does not offer further settings.";
        row("DBox-X cga_composite") << "DBox-X"
                                    << "cga_composite" << 2 << 7 << 3 << 2 << "";
        row("Vadi cga_rgb as cga") << "Vadi"
                                   << "cga_rgb" << 2 << 7 << 0 << 1 << "";
        row("Staging cga_mono") << "Staging"
                                << "cga_mono" << 2 << 7 << 1 << 1 << "";
        row("0.74 vga") << "0.74"
                        << "vga" << 2 << 5 << 0 << 1 << "";
        // 0.70 has a single VGA machine, so svga_s3, vesa_oldvbe and ega all turn into vga and
        // show segment 0 of the VGA control.
        row("0.70 svga_s3 as vga") << "0.70"
                                   << "svga_s3" << 2 << 5 << 0 << 1 << "";
        row("0.70 vesa as vga") << "0.70"
                                << "vesa_oldvbe" << 2 << 5 << 0 << 1 << "";
        row("0.74 svga_et4000") << "0.74"
                                << "svga_et4000" << 2 << 5 << 3 << 1 << "";
        row("0.74 unknown as S3") << "0.74"
                                  << "z80" << 2 << 5 << 1 << 1 << "";
        row("0.74 vesa_oldvbe") << "0.74"
                                << "vesa_oldvbe" << 3 << 6 << 1 << 1 << "";
        row("0.74 pc9821 as S3") << "0.74"
                                 << "pc9821" << 2 << 5 << 1 << 1 << "";
        row("0.74 ega") << "0.74"
                        << "ega" << 1 << 4 << -1 << 1 << "'EGA' does not offer further settings.";
        row("0.70 ega as vga") << "0.70"
                               << "ega" << 2 << 5 << 0 << 1 << "";
        row("DbxExec2023 pc9821") << "DbxExec2023"
                                  << "pc9821" << 4 << 9 << 2 << 2 << "";
        // DBox-X offers pc98 but not pc9821, so the value becomes pc98 and row 0 is shown. The row
        // above keeps pc9821 and shows row 2.
        row("DBox-X pc9821 as pc98") << "DBox-X"
                                     << "pc9821" << 4 << 9 << 0 << 2 << "";
        row("DbxExec2023 amstrad")
            << "DbxExec2023"
            << "amstrad" << 1 << 8 << -1 << 2 << "'Amstrad' does not offer further settings.";
        row("DbxExec2023 pcjr_composite2") << "DbxExec2023"
                                           << "pcjr_composite2" << 5 << 2 << 2 << 2 << "";
        // The 2021 build has no PCjr composites, so the value falls to pcjr. With no sub-types to
        // choose from, the plain page replaces the PCjr page that the 2023 build shows.
        row("DbxExec2021 pcjr_composite2")
            << "DbxExec2021"
            << "pcjr_composite2" << 1 << 2 << -1 << 2 << "'PCjr' does not offer further settings.";
        row("Staging amstrad as S3") << "Staging"
                                     << "amstrad" << 2 << 5 << 1 << 1 << "";
    }
    void pageState()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, stored);
        QFETCH(int, page);
        QFETCH(int, familyCode);
        QFETCH(int, segment);
        QFETCH(int, scrollMaximum);
        QFETCH(QString, description);
        const EmulatorFacts facts = emulatorNamed(emulator);
        // The stored value is converted before the page sees it, so a row tests both steps. For
        // pc9821 under 0.74 the conversion gives svga_s3, and the page then shows family code 5
        // with segment 1.
        const QString shown = core::offeredMachineType(facts, stored);
        const auto s = settings::machinePageState(shown, facts, {});
        QCOMPARE(int(s.page), page);
        QCOMPARE(s.familyCode, familyCode);
        QCOMPARE(s.scrollMaximum, scrollMaximum);
        // Stays -1 on pages without a sub-type control, which matches the -1 in the rows. The
        // segment is read only from the control of the page shown, so the indices of hidden
        // controls are not tested.
        int shownSegment = -1;
        switch (s.page) {
        case MachinePage::CgaVga:
            // CGA and VGA share one page, so the page alone does not say which control is visible.
            // The family code compared above has already told 7 from 5.
            shownSegment = s.cgaShown ? s.cgaSegment : s.vgaSegment;
            break;
        case MachinePage::Vesa:
            shownSegment = s.vesaRow;
            break;
        case MachinePage::PC98:
            shownSegment = s.pc98Row;
            break;
        case MachinePage::PCjr:
            shownSegment = s.pcjrSegment;
            break;
        default:
            break;
        }
        QCOMPARE(shownSegment, segment);
        // Only the plain page has its description compared; the column has no effect for rows of
        // other pages.
        if (s.page == MachinePage::Plain)
            QCOMPARE(s.description, description);
        // What is enabled follows from the emulator alone, so these expectations come from its
        // name and hold in every row, even where the control in question is not on the page shown.
        QCOMPARE(s.egaEnabled, emulator != QLatin1String("0.70"));
        QCOMPARE(s.vgaFirstCaption, emulator == QLatin1String("0.70") ? "VGA" : "VGA only");
        QCOMPARE(s.vgaEnabled.count(true), emulator == QLatin1String("0.70") ? 1 : 5);
        // Vadi and Staging keep two CGA segments, 0 for cga and 1 for cga_mono. The others report
        // all five as enabled, including 0.74, whose CGA is shown on the plain page without
        // segments.
        QCOMPARE(s.cgaEnabled.count(true),
                 emulator == QLatin1String("Vadi") || emulator == QLatin1String("Staging") ? 2 : 5);
    }

    void clicks_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("working"); // the working sub-type of every family
        QTest::addColumn<QString>("stored");
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("hercules") << "0.74"
                        << "Hercules" << 0 << "hercules";
        row("tandy") << "0.74"
                     << "Tandy" << 0 << "tandy";
        row("ega") << "0.74"
                   << "EGA" << 0 << "ega";
        row("amstrad") << "DbxExec2023"
                       << "Amstrad" << 0 << "amstrad";
        // A working index left at 2 must not leak into an emulator without composites: 0.74 and
        // the 2021 build store pcjr, and only the 2023 build turns the 2 into pcjr_composite2.
        row("pcjr plain") << "0.74"
                          << "PCjr" << 2 << "pcjr";
        row("pcjr DbxExec 2021") << "DbxExec2021"
                                 << "PCjr" << 2 << "pcjr";
        row("pcjr DbxExec 2023") << "DbxExec2023"
                                 << "PCjr" << 2 << "pcjr_composite2";
        row("cga plain") << "0.74"
                         << "CGA" << 3 << "cga";
        row("cga DBox-X") << "DBox-X"
                          << "CGA" << 3 << "cga_composite";
        // Index 2 is one of the CGA segments Staging does not have, so the click falls back to
        // cga, while index 1 in the next row is honoured as cga_mono.
        row("cga Staging rgb") << "Staging"
                               << "CGA" << 2 << "cga";
        row("cga Staging mono") << "Staging"
                                << "CGA" << 1 << "cga_mono";
        row("vga 0.74") << "0.74"
                        << "VGA" << 3 << "svga_et4000";
        row("vga 0.74 plain") << "0.74"
                              << "VGA" << 0 << "vgaonly";
        row("vga 0.70") << "0.70"
                        << "VGA" << 0 << "vga";
        row("vesa row 1") << "0.74"
                          << "VESA" << 1 << "vesa_oldvbe";
        // With no row chosen, a VESA click stores nothing, whereas a PC-98 click in the same state
        // stores the plain pc98. The two families must not be given a common default.
        row("vesa no row") << "0.74"
                           << "VESA" << -1 << "";
        row("pc98 row 2") << "DbxExec2023"
                          << "PC-98" << 2 << "pc9821";
        row("pc98 no row") << "DbxExec2023"
                           << "PC-98" << -1 << "pc98";
        row("unknown tile") << "0.74"
                            << "" << 0 << "";
    }
    void clicks()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, family);
        QFETCH(int, working);
        QFETCH(QString, stored);
        const settings::MachineWorking w {working, working, working, working, working};
        // The result is compared as it comes, without the conversion producedMachines applies, so
        // machineForFamily has to respect the emulator's offer by itself.
        QCOMPARE(
            settings::machineForFamily(settings::familyNamed(family), w, emulatorNamed(emulator)),
            stored);
    }

    // Going through EGA and back to VGA stores the S3 card: every showing of another family puts
    // the VGA working value back.
    void vgaWorkingValueReturnsToS3()
    {
        const EmulatorFacts facts = conftest::dosbox074();
        auto s = settings::machinePageState(QStringLiteral("svga_et4000"), facts, {});
        QCOMPARE(s.working.vga, 3);
        // The working values of the first state are handed on, so the 3 of svga_et4000 would come
        // back if showing EGA kept it. Instead the VGA index is reset to 1, and the click below
        // gives svga_s3.
        s = settings::machinePageState(QStringLiteral("ega"), facts, s.working);
        QCOMPARE(settings::machineForFamily(MachineFamily::VGA, s.working, facts),
                 QStringLiteral("svga_s3"));
    }

    void layoutsAndScrolling()
    {
        // Three scroll positions of five families each are flattened into one list, so both the
        // order and the overlap count. PCjr and CGA appear at positions 0 and 1, VGA and VESA at 1
        // and 2, and EGA at all three.
        QStringList names;
        for (int p = 0; p < 3; ++p)
            for (const MachineFamily f : settings::familyLayout(p))
                names << settings::familyName(f);
        QCOMPARE(names,
                 (QStringList {"Hercules", "Tandy", "PCjr", "CGA", "EGA", "PCjr", "CGA", "EGA",
                               "VGA", "VESA", "EGA", "VGA", "VESA", "Amstrad", "PC-98"}));
        // The arguments are the family, the current position and the highest position allowed. VGA
        // is not at position 0, so the view moves to 1; EGA is visible at 2 already, so the next
        // call leaves the position alone.
        QCOMPARE(settings::positionShowing(MachineFamily::VGA, 0, 1), 1);
        QCOMPARE(settings::positionShowing(MachineFamily::EGA, 2, 2), 2);
        QCOMPARE(settings::positionShowing(MachineFamily::Hercules, 2, 2), 0);
        QCOMPARE(settings::positionShowing(MachineFamily::PC98, 0, 2), 2);
        // PC-98 appears only at position 2, which a maximum of 1 rules out. The result is then 0,
        // the position passed in, and not one beyond the limit.
        QCOMPARE(settings::positionShowing(MachineFamily::PC98, 0, 1), 0);
    }

    void workingValuesOfTheDialogs()
    {
        // Values outside 0 to 10 are shown as the nearer end: 15 as 10 and -2 as 0.
        QCOMPARE(settings::frameskipShown(15), 10);
        QCOMPARE(settings::frameskipShown(-2), 0);
        QCOMPARE(settings::frameskipShown(7), 7);
        // Position 0 belongs to -1 and also takes every size without an entry of its own, here 3,
        // 16 and -5. The sizes 0, 1, 2, 4 and 8 take positions 1 to 5.
        const QList<qint64> stored = {-1, 0, 1, 2, 4, 8, 3, 16, -5};
        const QList<int> positions = {0, 1, 2, 3, 4, 5, 0, 0, 0};
        for (int i = 0; i < stored.size(); ++i)
            QCOMPARE(settings::videoMemoryPosition(stored.at(i)), positions.at(i));
        // -1 and 0 have rows of their own and other values share row 2. A negative number such as
        // -9 goes there too, and is then shown as 1, the low end of the range.
        QCOMPARE(settings::delayRow(-1), 0);
        QCOMPARE(settings::delayRow(0), 1);
        QCOMPARE(settings::delayRow(7), 2);
        QCOMPARE(settings::delayRow(-9), 2);
        QCOMPARE(settings::delayShown(25), 20);
        QCOMPARE(settings::delayShown(-9), 1);
        QCOMPARE(settings::biosSizeShown(40), 32);
        QCOMPARE(settings::biosSizeShown(-3), 0);
        QCOMPARE(settings::machineOptionsPage(QStringLiteral("cga_mono")), 0);
        QCOMPARE(settings::machineOptionsPage(QStringLiteral("svga_s3")), 1);
        QCOMPARE(settings::machineOptionsPage(QStringLiteral("ega")), 0);
    }

    // The tile number is an index into the six captions checked below. The sixth value is what the
    // VGA tile stores when chosen from another family, and it depends on the version: vga before
    // 0.74, svga_s3 from the 0.74 facts.
    void machineTiles_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<int>("tile"); // the tile shown chosen, -1 none
        QTest::addColumn<QString>("sixthValue");
        QTest::newRow("0.70 svga_s3") << "0.70"
                                      << "svga_s3" << 5 << "vga";
        QTest::newRow("0.73 vga") << "0.73"
                                  << "vga" << 5 << "vga";
        QTest::newRow("0.74 vga") << "0.74"
                                  << "vga" << 5 << "svga_s3";
        QTest::newRow("0.74 vgaonly") << "0.74"
                                      << "vgaonly" << 5 << "svga_s3";
        QTest::newRow("0.74 vesa_nolfb") << "0.74"
                                         << "vesa_nolfb" << 5 << "svga_s3";
        // The tile is found from the machine word alone, without the emulator's facts, so cga_mono
        // marks the CGA tile although 0.74 does not offer it.
        QTest::newRow("0.74 cga_mono") << "0.74"
                                       << "cga_mono" << 3 << "svga_s3";
        QTest::newRow("0.74 pcjr_composite") << "0.74"
                                             << "pcjr_composite" << 2 << "svga_s3";
        // Upper case on purpose: the tile must be found whatever the case of the stored word, and
        // a click on it must return the word as it was written.
        QTest::newRow("0.74 EGA") << "0.74"
                                  << "EGA" << 4 << "svga_s3";
        QTest::newRow("0.74 pc98") << "0.74"
                                   << "pc98" << -1 << "svga_s3";
    }
    void machineTiles()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, machine);
        QFETCH(int, tile);
        QFETCH(QString, sixthValue);
        const EmulatorFacts facts
            = emulator == QLatin1String("0.74") ? conftest::dosbox074() : emulatorNamed(emulator);
        const auto tiles = settings::machineTiles(facts.vv);
        QStringList captions;
        // The captions are the same for every version. A machine the version lacks stays in the
        // list as a disabled tile, so the indices keep their meaning.
        for (const auto &t : tiles)
            captions << t.caption;
        QCOMPARE(captions, (QStringList {"Hercules", "Tandy", "PCjr", "CGA", "EGA", "VGA"}));
        QCOMPARE(tiles[5].value, sixthValue);
        QCOMPARE(tiles[0].value, QStringLiteral("hercules"));
        // Only DOSBox before 0.73 lacks the EGA machine.
        for (std::size_t i = 0; i < tiles.size(); ++i)
            QCOMPARE(tiles[i].enabled, i != 4 || emulator != QLatin1String("0.70"));
        // The line under the tiles says why EGA is crossed out.
        QCOMPARE(settings::machineTilesNote(tiles),
                 emulator == QLatin1String("0.70")
                     ? QStringLiteral("'EGA' is not supported on this DOSBox version.")
                     : QString());
        QCOMPARE(settings::machineTileOf(machine), tile);
        // A click on the chosen family keeps its sub-type; another family takes its value.
        if (tile >= 0)
            QCOMPARE(settings::machineForTile(tile, machine, facts.vv), machine);
        // Clicks a tile that is not the machine's own: Tandy, or Hercules if the machine were a
        // Tandy. This also covers pc98, where no tile was chosen beforehand.
        QCOMPARE(settings::machineForTile(tile == 1 ? 0 : 1, machine, facts.vv),
                 tile == 1 ? QStringLiteral("hercules") : QStringLiteral("tandy"));
        // These two checks do not depend on the row: 0.70 has no EGA machine, so ega becomes vga
        // there, while 0.74 keeps it.
        QCOMPARE(settings::runWindowMachine(QStringLiteral("ega"),
                                            emulatorNamed(QStringLiteral("0.70"))),
                 "vga");
        QCOMPARE(settings::runWindowMachine(QStringLiteral("ega"), conftest::dosbox074()), "ega");
    }
};

// The class is declared in a source file, so the moc output has to be included after it; without
// that include the meta-object code that Q_OBJECT declares would be missing at link time.
MV_TEST_MAIN(TestMachineChoices)
#include "tst_machinechoices.moc"
