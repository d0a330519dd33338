// The lists of the built-in entries in the previous format: hand-made files of each revision read
// into the expected values, refused files left alone, and the choice between the formats.

#include <QDir>
#include <QFile>
#include <QTest>

#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "common/ToolboxList7Fixtures.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "toolbox/ToolboxEntries.h"
#include "toolbox/ToolboxListChoice.h"
#include "toolbox/ToolboxLists.h"
#include "toolbox/ToolboxListsV7.h"

using namespace toolbox;
using ReadStatus = ToolboxListReadResult::Status;

// Test data cells are held by meta type, so both types are declared for addColumn and QFETCH to
// carry them through the tables below.
Q_DECLARE_METATYPE(ToolboxList)
Q_DECLARE_METATYPE(ReadStatus)

using mvtest::linesOf;
using mvtest::withLine;

namespace {

// Brings App and the game slots back to a known start, which the tests need because both are
// global and keep what an earlier step put there. The letter T: matters: readsRevisions expects Y:
// after a read, and this start value cannot account for that.
void freshState()
{
    resetAppForTesting();
    data::sizeGameSlots();
    data::applyStandardSettings(0);
    App.MountToolboxasdrive = QStringLiteral("T:");
}

// Builds the bytes of a format 7 list for the slots of the given list. The number of entries
// handed over is the one the shape asks for, whatever count is passed, so fixture(list, 3, 4)
// pairs a full set of entries with a count of 4. The default of -1 is passed on as it is.
QByteArray fixture(ToolboxList list, int revision, qint64 count = -1)
{
    const ToolboxListShape &shape = toolboxListShape(list);
    return mvtest::toolboxList7(revision, int(shape.firstSlot),
                                mvtest::toolboxEntries7(int(shape.count)), count);
}

// Gives the bytes a list has when it holds nothing but the built-in entries, as a reference for
// later comparisons. It gets them by resetting the global state and filling the real slots, so
// whatever the caller had there is lost and the built-in entries stay behind. Callers that want an
// empty start run freshState() afterwards.
QByteArray builtInList(ToolboxList list)
{
    freshState();
    App.TbExistedBefore = false;
    if (list == ToolboxList::Programs)
        setToolboxPrograms();
    else
        setIncludedGames();
    return composeToolboxList(list);
}

// A title function, where the identity has one, wins over the fixed title. The pointer is used
// directly, so the slot has to be one that has a built-in identity.
QString builtInTitle(qint64 slot)
{
    const EntryIdentity *e = entryIdentity(slot);
    return e->titleText ? e->titleText() : e->title;
}

// Values an older revision lacks: the slot keeps them.
void markLinesOlderRevisionsLack(GameSlot &g)
{
    // The values differ from those in the fixtures, so afterwards each tells whether its line was
    // read. With revision 1 the third overlay is still "kept"; with revision 2 it is "ovl2" and
    // the slot number.
    g.DrivesOverlay = {QStringLiteral("kept"), QStringLiteral("kept"), QStringLiteral("kept")};
    g.VgaBiosSizeOvrRide = -5;
    g.UseVsync = false;
    g.SDL2Renderer = QStringLiteral("kept");
    g.StagingRenderer = QStringLiteral("kept");
    g.UseMouseSensV = false;
    g.MouseSensV = -5;
}

} // namespace

// Tests of the format 7 lists against real files and the global slots. A test writes a file at
// toolboxList7Path(), then either reads it with readToolboxList7() and hands the result to
// commitToolboxList7(), or lets chooseToolboxList() or chooseToolboxLists() decide between the
// formats. The outcome is looked up in App, in slotAt() and in the bytes on disk, so the order of
// resets, file writes and reads matters throughout.
class TestToolboxLists7 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row. freshState() covers only memory, while the rows also leave files
    // behind, and in some cases a folder where a list belongs, so the games folder is removed as
    // well.
    void init()
    {
        freshState();
        QDir(internalGamesFolder()).removeRecursively();
    }

    // Each revision with its dropped lines and gates; lists below revision 7 (programs) or 5
    // (included games) get the built-in identities and the value repairs, keeping every DOSBox
    // setting read.
    void readsRevisions_data()
    {
        QTest::addColumn<ToolboxList>("list");
        QTest::addColumn<int>("revision");
        // Tells whether the built-in identities and value repairs are expected over the entries
        // read. Included games 4 and 5 stand on the two sides of their bound; programs 7 is the
        // lowest revision of that list that is taken as it stands.
        QTest::addColumn<bool>("completed");
        QTest::newRow("programs 1") << ToolboxList::Programs << 1 << true;
        QTest::newRow("programs 3") << ToolboxList::Programs << 3 << true;
        QTest::newRow("programs 7") << ToolboxList::Programs << 7 << false;
        QTest::newRow("included 4") << ToolboxList::IncludedGames << 4 << true;
        QTest::newRow("included 5") << ToolboxList::IncludedGames << 5 << false;
        QTest::newRow("included 6") << ToolboxList::IncludedGames << 6 << false;
    }
    void readsRevisions()
    {
        QFETCH(ToolboxList, list);
        QFETCH(int, revision);
        QFETCH(bool, completed);
        const ToolboxListShape &shape = toolboxListShape(list);
        const QByteArray bytes = fixture(list, revision);
        const QString path = toolboxList7Path(list);
        mvtest::putFile(path, bytes);
        // Filled before the read so that leftovers would show. Index 30 is the last line checked
        // in both texts, and an entry with fewer lines has to come out blank there instead of
        // keeping "old line".
        for (qint64 s = shape.firstSlot; s <= shape.lastSlot; ++s) {
            markLinesOlderRevisionsLack(slotAt(s));
            slotAt(s).GameDescription[30] = QStringLiteral("old line");
            slotAt(s).Autoexec[30] = QStringLiteral("old line");
        }

        // Reading and committing are two steps: the first yields a result, the second puts it into
        // the slots and returns the result that is checked here. badInput uses the same pair to
        // show that a refused result changes no entry.
        const ToolboxListReadResult read = commitToolboxList7(list, readToolboxList7(list));
        QCOMPARE(read.status, ReadStatus::Read);
        QCOMPARE(read.revision, revision);
        QCOMPARE(mvtest::fileBytes(path), bytes);
        QVERIFY(App.TbExistedBefore);
        // Entries that were completed no longer match the file, so the lists are marked for
        // saving. The file itself keeps its bytes, as the line on the file above checks.
        QCOMPARE(App.NowSaveToolbox, completed);
        QVERIFY(App.CDioctl);
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("Y:"));

        // Every record in its place: the first lines and the last line of each.
        for (qint64 s = shape.firstSlot; s <= shape.lastSlot; ++s) {
            // Records follow one another without a gap, so one line too many or too few in a
            // record would shift the ones after it. Comparing the slot number at both ends of
            // every record catches that shift wherever it starts.
            QCOMPARE(slotAt(s).ProfilShortname, QStringLiteral("PROF%1").arg(s));
            QCOMPARE(slotAt(s).DosVerBug, QString::number(s));
            QCOMPARE(slotAt(s).GameTitle,
                     completed ? builtInTitle(s) : QStringLiteral("Old entry %1").arg(s));
        }

        // The field by field checks use the first slot, with the slot number worked into many
        // values. For the included games that is slot 6, so the label reads LABEL6 and the
        // captures folder ends in /6.
        const qint64 s = shape.firstSlot;
        const GameSlot &g = slotAt(s);
        const QString n = QString::number(s);
        QCOMPARE(g.capturesfldr, QStringLiteral("~/Captures/") + n);
        // Odd slots are favorites in the fixture, so slot 6 expects false and slot 7 would expect
        // true.
        QCOMPARE(g.isfavorite, s % 2 == 1);
        QCOMPARE(g.DrivesMntType, (std::array<qint64, 6> {0, 1, 0, 1, 0, 0}));
        QVERIFY(g.Drivepathes[0].isEmpty());
        QCOMPARE(g.Drivepathes[1], QStringLiteral("/HD/Toolbox/Entry") + n);
        QCOMPARE(g.Drivepathes[3], QStringLiteral("/HD/CDs/Disc") + n);
        QCOMPARE(g.Drivelabels[1], QStringLiteral("LABEL") + n);
        QVERIFY(g.Drivelabels[3].isEmpty());
        // "No OldDrivePath" is the empty text: the drive-C folder does not stand in for it.
        QVERIFY(g.OldDrivePath.isEmpty());
        QCOMPARE(g.MntFldrOrFileAsDriveC, 0);
        QCOMPARE(g.UseFreesize, (std::array<bool, 3> {false, true, false}));
        // The slot number is appended as text, not added: slot 6 gives "5026".
        QCOMPARE(g.Freesize[2], QStringLiteral("502") + n);
        // The overlays, the VGA BIOS override and the vertical mouse sensitivity are expected from
        // revision 2 on, SDL2Renderer from 3 and StagingRenderer from 4. Below that the values
        // from markLinesOlderRevisionsLack() have to survive, which shows that a missing line is
        // skipped and not filled with a default.
        if (revision >= 2)
            QCOMPARE(g.DrivesOverlay[2], QStringLiteral("ovl2") + n);
        else
            QCOMPARE(g.DrivesOverlay[2], QStringLiteral("kept"));
        QCOMPARE(g.cdlowlevel, (std::array<bool, 3> {true, false, false}));
        QCOMPARE(g.UsecdNmbr, (std::array<qint64, 3> {2, 1, 0}));
        QVERIFY(g.MountToolboxDoit);

        QVERIFY(g.fullscreen);
        QVERIFY(g.aspect);
        QVERIFY(g.ForceScaler);
        QCOMPARE(g.Scalertype, QStringLiteral("hq2x"));
        QCOMPARE(g.machinetype, QStringLiteral("vgaonly"));
        QCOMPARE(g.VMemDelay, 2);
        QCOMPARE(g.VgaBiosSizeOvrRide, revision >= 2 ? 1 : -5);
        QCOMPARE(g.SdlOutput, QStringLiteral("opengl"));
        QCOMPARE(g.KindOfDisplay, (std::array<qint64, 2> {1, 0}));
        QCOMPARE(g.GraphicsZeroToZero, 1);
        QCOMPARE(g.SDL2Renderer,
                 revision >= 3 ? QStringLiteral("direct3d") : QStringLiteral("kept"));
        QCOMPARE(g.StagingRenderer,
                 revision >= 4 ? QStringLiteral("opengles2") : QStringLiteral("kept"));
        QVERIFY(g.GlideEnabled);
        QCOMPARE(g.GlideGrPortStr, QStringLiteral("600"));
        QCOMPARE(g.CpuCore, QStringLiteral("full"));
        // For slot 6 this is 400 + 6 = 406, and the maximum compared below must then be 406 too,
        // whether or not the entry was completed.
        QCOMPARE(g.cpucycling, 40 * 10 + s);
        // Raised to the fixed cycles it must show.
        QCOMPARE(g.MaxCpuCycles, g.cpucycling);
        QCOMPARE(g.Priority[1], QStringLiteral("pause"));
        QCOMPARE(g.CpuType, QStringLiteral("486_slow"));
        QVERIFY(g.UseCyclPmDef);
        QCOMPARE(g.Memsize, 32);
        QCOMPARE(g.MemVar, (std::array<bool, 3> {true, false, true}));
        QCOMPARE(g.Loadfix, 64);

        // A bare read keeps this value. It is chooseToolboxList() that replaces it, as the choice
        // test checks.
        QCOMPARE(g.MidiConfig, QStringLiteral("coremidi"));
        QCOMPARE(g.gusdma1, 3);
        QCOMPARE(g.gusirq1, 5);
        QCOMPARE(g.gusrate, 44100);
        QCOMPARE(g.MixerRate, 22050);
        QVERIFY(!g.MixerSimultan[2]);
        QVERIFY(g.MixerMute[4]);
        // The file holds 250. The repairs bring it down to 200 for a completed list, while a list
        // of a later revision keeps 250. The 155 on the next line is within the limit and stays in
        // both cases.
        QCOMPARE(g.MixerLeftCrnt[0], completed ? 200 : 250);
        QCOMPARE(g.MixerRightCrnt[5], 155);
        QVERIFY(g.SbMixer);
        QCOMPARE(g.OplRate, 49716);
        QCOMPARE(g.OplEmu, completed ? QStringLiteral("default") : QStringLiteral("old"));
        QCOMPARE(g.PCSpeakerStr, QStringLiteral("true"));
        // The two slots hold different speaker values, so a reader that gave every entry the same
        // one would fail here.
        QCOMPARE(slotAt(s + 2).PCSpeakerStr, QStringLiteral("impulse"));
        QCOMPARE(g.tandyrate, 22050);
        QCOMPARE(g.KbdCodpage, 850);
        QCOMPARE(g.KbdLayoutlistindex, 2);
        QCOMPARE(g.KbdLayoutNmbr, 5);
        QCOMPARE(g.PathToMapper, QStringLiteral("~/Mapper/") + n);
        QCOMPARE(g.Joysticktype, QStringLiteral("4axis"));
        QCOMPARE(g.MouseSensH, 90);
        QCOMPARE(g.MouseSensV, revision >= 2 ? 70 : -5);
        QVERIFY(g.Autolock);

        QCOMPARE(g.GameicoCount, 1);
        QCOMPARE(g.Gameicofile, QStringLiteral("icon%1.png").arg(s));
        QCOMPARE(g.PathToGameFldr, g.Drivepathes[1]);
        QCOMPARE(g.GameParamsUse[0], true);
        QVERIFY(g.GameParamsText[1].isEmpty());
        QVERIFY(g.GameParamsText[4].isEmpty());
        QCOMPARE(g.NicMacAdr, QStringLiteral("AC:DE:48:00:00:") + n);
        QVERIFY(g.RunAutoexec);
        QCOMPARE(g.Autoexec[0], QStringLiteral("echo 0 of ") + n);
        QVERIFY(g.Autoexec[1].isEmpty());
        QCOMPARE(g.Autoexec[3], QStringLiteral("echo 3 of ") + n);
        QVERIFY(g.Autoexec[30].isEmpty());
        QCOMPARE(g.Pathline, QStringLiteral("C:\\UTIL"));
        QVERIFY(g.DosVerCustom);
        QCOMPARE(g.DosVerMinor, QStringLiteral("22"));
        // The AUTOEXEC counts 0 and 31.
        QVERIFY(slotAt(s + 1).Autoexec[0].isEmpty());
        QCOMPARE(slotAt(s + 2).Autoexec[30], QStringLiteral("echo 30 of %1").arg(s + 2));
        if (completed) {
            // The built-in identity over the entry; the settings read stay.
            QCOMPARE(g.kbdlayout, App.kbdStandard);
            QCOMPARE(g.GameGenre, entryIdentity(s)->genre);
        } else {
            // These fields belong to the identity, so they can be compared with the file only
            // where no built-in identity was laid over the entry.
            QCOMPARE(g.kbdlayout, QStringLiteral("fr"));
            QCOMPARE(g.GameGenre, 7);
            QCOMPARE(g.Gamefolder, QStringLiteral("ENTRY"));
            QCOMPARE(g.GameExefile, QStringLiteral("ENTRY%1.EXE").arg(s));
            // The field holds the index of the last line, not the number of lines: 31 kept lines
            // give 30, and no lines give -1.
            QCOMPARE(g.GameParamsText[0], QStringLiteral("-p") + n);
            // Description counts 45 (31 lines) and -1 (none).
            QCOMPARE(g.GameDescrCount, 30);
            QCOMPARE(g.GameDescription[30], QStringLiteral("Description 30 of ") + n);
            QCOMPARE(slotAt(s + 1).GameDescrCount, -1);
            QVERIFY(slotAt(s + 1).GameDescription[0].isEmpty());
            QVERIFY(slotAt(s + 1).GameDescription[30].isEmpty());
            QCOMPARE(slotAt(s + 2).GameDescription[2],
                     QStringLiteral("Description 2 of %1").arg(s + 2));
        }
    }

    // A file that cannot be read whole: named in the result, nothing taken and nothing completed
    // (its revision is below both bounds); at start and quit it stays as it is, the entries are
    // the built-in ones, no list of the current format hides it, and the user is told once.
    void badInput_data()
    {
        QTest::addColumn<ToolboxList>("list");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ReadStatus>("status");
        // The line number expected in the result. A 0 means that the test does not compare it, as
        // for the list cut in half, where the number would depend on the length of the fixture.
        QTest::addColumn<qint64>("line");
        const auto P = ToolboxList::Programs;
        const auto I = ToolboxList::IncludedGames;
        const QByteArray programs = fixture(P, 3);
        const QByteArray included = fixture(I, 3);
        QTest::newRow("empty") << P << QByteArray() << ReadStatus::Damaged << qint64(1);
        QTest::newRow("cut in a record")
            << I << included.left(included.size() / 2) << ReadStatus::Damaged << qint64(0);
        QTest::newRow("revision not a number")
            << P << withLine(programs, 1, "three") << ReadStatus::Damaged << qint64(1);
        QTest::newRow("count not a number")
            << I << withLine(included, 2, "eight") << ReadStatus::Damaged << qint64(2);
        QTest::newRow("number line not a number")
            << P << withLine(programs, 2 + 5, "one") << ReadStatus::Damaged << qint64(7);
        QTest::newRow("programs count 4")
            << P << fixture(P, 3, 4) << ReadStatus::WrongCount << qint64(2);
        QTest::newRow("programs count 6")
            << P << fixture(P, 3, 6) << ReadStatus::WrongCount << qint64(2);
        // The newest programs revision needs the right count too; being current in its format does
        // not excuse a list that is one entry short.
        QTest::newRow("programs revision 7, count 4")
            << P << fixture(P, 7, 4) << ReadStatus::WrongCount << qint64(2);
        QTest::newRow("included count 7")
            << I << fixture(I, 3, 7) << ReadStatus::WrongCount << qint64(2);
        QTest::newRow("included count 9")
            << I << fixture(I, 3, 9) << ReadStatus::WrongCount << qint64(2);
        // One above the newest revision of each list: 7 is still read for the programs and 6 for
        // the included games. The result is Newer and not Damaged, so the two cases can be told
        // apart.
        QTest::newRow("programs revision 8")
            << P << fixture(P, 8) << ReadStatus::Newer << qint64(1);
        QTest::newRow("included revision 7")
            << I << fixture(I, 7) << ReadStatus::Newer << qint64(1);
        QTest::newRow("endless line") << I << withLine(included, 4, QByteArray(3 << 20, 'a'))
                                      << ReadStatus::Damaged << qint64(4);
        QTest::newRow("folder in its place")
            << P << QByteArray() << ReadStatus::Damaged << qint64(0);
    }
    void badInput()
    {
        QFETCH(ToolboxList, list);
        QFETCH(QByteArray, bytes);
        QFETCH(ReadStatus, status);
        QFETCH(qint64, line);
        // Has to come before the reset below, because it fills the slots with the built-in entries
        // and the check for an empty title would otherwise fail.
        const QByteArray builtIn = builtInList(list);
        const QString path = toolboxList7Path(list);
        // The row is recognized by the start of its name, so renaming it so that it no longer
        // begins with "folder" would make the test write an empty file instead.
        const bool folder = QByteArray(QTest::currentDataTag()).startsWith("folder");
        if (folder)
            QVERIFY(QDir().mkpath(path));
        else
            mvtest::putFile(path, bytes);

        freshState();
        mvtest::RecordingSink sink;
        const ToolboxListShape &shape = toolboxListShape(list);
        const ToolboxListReadResult read = commitToolboxList7(list, readToolboxList7(list));
        QCOMPARE(read.status, status);
        QCOMPARE(read.filePath, path);
        if (line > 0)
            QCOMPARE(read.line, line);
        QVERIFY(!read.reason.isEmpty());
        QVERIFY(!App.NowSaveToolbox);
        QVERIFY(slotAt(shape.firstSlot).GameTitle.isEmpty());
        // Refusing a file is silent at this level. The message comes from chooseToolboxLists()
        // below, which is why exactly one is expected at the end.
        QVERIFY(sink.messages.isEmpty());

        // The second half starts from nothing again, so what it finds is the work of
        // chooseToolboxLists() and not a remainder of the direct read above.
        freshState();
        chooseToolboxLists();
        QCOMPARE(composeToolboxList(list), builtIn);
        // Saving at quit must hold back as well. A current list written here would be preferred at
        // the next start and would hide the refused file.
        QVERIFY(saveToolboxLists().isEmpty());
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(sink.messages.constFirst().contains(QDir::toNativeSeparators(path)));
        if (folder)
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(mvtest::fileBytes(path), bytes);
        QVERIFY(!QFileInfo::exists(toolboxListPath(list)));
        const ToolboxList other
            = list == ToolboxList::Programs ? ToolboxList::IncludedGames : ToolboxList::Programs;
        // The other list has no file in either format, so it takes the built-in entries and is
        // written as usual. A refusal of one list must not stop the other.
        QVERIFY(QFileInfo::exists(toolboxListPath(other)));
    }

    // An older included-games list with no title in the first Windows game's place takes the
    // built-in identities of the included games; the settings read stay.
    void includedListWithoutWindowsGames()
    {
        QList<mvtest::ToolboxEntry7> entries = mvtest::toolboxEntries7(8);
        // The list starts at slot 6, so index 5 is slot 11. Revision 6 alone would leave the
        // entries as read, so the empty title is what brings in the built-in identities, and they
        // also replace the title of slot 6, which was not empty.
        entries[11 - 6].title.clear();
        mvtest::putFile(toolboxList7Path(ToolboxList::IncludedGames),
                        mvtest::toolboxList7(6, 6, entries));
        const ToolboxListChoice choice = chooseToolboxList(ToolboxList::IncludedGames, false);
        QCOMPARE(choice.source, 1);
        QCOMPARE(slotAt(11).GameTitle, builtInTitle(11));
        QCOMPARE(slotAt(6).GameTitle, builtInTitle(6));
        QCOMPARE(slotAt(11).Scalertype, QStringLiteral("hq2x"));
    }

    // Where the entries come from, which repairs run over the list's slots, and which files are
    // written; a format 7 file is never changed.
    void choice_data()
    {
        QTest::addColumn<ToolboxList>("list");
        QTest::addColumn<QString>("current"); // "", "list", "damaged" or "folder"
        QTest::addColumn<bool>("previous");
        // 2 means that the entries come from the current format, 1 from format 7 and 0 from the
        // built-in entries. The rows show the order of preference: a current list that cannot be
        // read falls back to format 7.
        QTest::addColumn<qint64>("source");
        for (const auto list : {ToolboxList::Programs, ToolboxList::IncludedGames}) {
            const char *name = list == ToolboxList::Programs ? "programs" : "included";
            QTest::addRow("%s: both formats", name)
                << list << QStringLiteral("list") << true << qint64(2);
            QTest::addRow("%s: only format 7", name) << list << QString() << true << qint64(1);
            QTest::addRow("%s: damaged format 8 beside format 7", name)
                << list << QStringLiteral("damaged") << true << qint64(1);
            QTest::addRow("%s: folder for format 8 beside format 7", name)
                << list << QStringLiteral("folder") << true << qint64(1);
            QTest::addRow("%s: none", name) << list << QString() << false << qint64(0);
        }
    }
    void choice()
    {
        QFETCH(ToolboxList, list);
        QFETCH(QString, current);
        QFETCH(bool, previous);
        QFETCH(qint64, source);
        const ToolboxListShape &shape = toolboxListShape(list);
        const qint64 first = shape.firstSlot;
        const qint64 last = shape.lastSlot;
        const QString path7 = toolboxList7Path(list);
        const QString path8 = toolboxListPath(list);
        // The newest revision is used because its entries are not completed. The titles then stay
        // "Old entry" and the slot number, which tells them from the built-in ones.
        const QByteArray bytes7 = fixture(list, int(toolboxList7Shape(list).newestRevision));
        if (previous)
            mvtest::putFile(path7, bytes7);
        QByteArray bytes8;
        if (current == u"list") {
            // Called for the slots it fills, not for its result. One value is then changed to
            // something neither format 7 nor the built-in entries hold, and the slots are composed
            // again, so the source can be recognized after the choice.
            builtInList(list);
            slotAt(first).Scalertype = QStringLiteral("from format 8");
            bytes8 = composeToolboxList(list);
        } else if (current == u"damaged") {
            // One line and no records, so the list cannot be read whole.
            bytes8 = "2\n";
        }
        if (current == u"folder")
            QVERIFY(QDir().mkpath(path8));
        else if (!current.isEmpty())
            mvtest::putFile(path8, bytes8);

        // Clears the entries that builtInList() may have left, which would otherwise look like the
        // outcome of the choice.
        freshState();
        // Values the repairs take out of the list's slots, never out of the standard profile.
        for (qint64 s : {qint64(0), first, last}) {
            slotAt(s).OplEmu = QStringLiteral("old");
            slotAt(s).MixerRightCrnt[3] = 300;
            slotAt(s).CpuCore = QStringLiteral("full");
        }
        mvtest::RecordingSink sink;
        const ToolboxListChoice choice = chooseToolboxList(list);
        QCOMPARE(choice.source, source);
        QCOMPARE(App.ReadOldPrefs, source);
        QCOMPARE(App.TbExistedBefore, source != 0 || !current.isEmpty());

        if (previous)
            QCOMPARE(mvtest::fileBytes(path7), bytes7);
        switch (source) {
        case 2:
            QCOMPARE(slotAt(first).Scalertype, QStringLiteral("from format 8"));
            QVERIFY(!App.NowSaveToolbox);
            QCOMPARE(mvtest::fileBytes(path8), bytes8);
            break;
        case 1:
            QCOMPARE(slotAt(first).Scalertype, QStringLiteral("hq2x"));
            QCOMPARE(slotAt(last).DosVerBug, QString::number(last));
            QCOMPARE(slotAt(last).GameTitle, QStringLiteral("Old entry %1").arg(last));
            // Entries taken over from format 7 still have to be stored in the current format, so
            // the lists are marked for saving.
            QVERIFY(App.NowSaveToolbox);
            break;
        default:
            QCOMPARE(slotAt(first).GameTitle, builtInTitle(first));
            QCOMPARE(slotAt(last).GameTitle, builtInTitle(last));
            break;
        }
        // The repairs of each source reach every slot of the list.
        for (qint64 s : {first, last}) {
            const GameSlot &g = slotAt(s);
            // The format 7 fixture holds "coremidi", and the bare read in readsRevisions keeps it.
            // After a choice it has to be gone, whatever the source.
            QVERIFY(g.MidiConfig.compare(QLatin1String("coremidi"), Qt::CaseInsensitive) != 0);
            const bool coreRepaired = list == ToolboxList::IncludedGames || source < 2;
            // The fixture's "full" has to become "normal" once entries come from format 7. For the
            // included games the same is expected with the current format.
            if (source == 1 || (source == 2 && list == ToolboxList::IncludedGames))
                QCOMPARE(g.CpuCore, coreRepaired ? QStringLiteral("normal") : g.CpuCore.toString());
            // Without a file nothing overwrites the values planted above, so it is the repairs
            // that turn "old" into "default" and bring 300 down to 200.
            if (source == 0) {
                QCOMPARE(g.OplEmu, QStringLiteral("default"));
                QCOMPARE(g.MixerRightCrnt[3], 200);
            }
        }
        QCOMPARE(slotAt(0).OplEmu, QStringLiteral("old"));
        QCOMPARE(slotAt(0).MixerRightCrnt[3], 300);
        QCOMPARE(slotAt(0).CpuCore, QStringLiteral("full"));

        // Written where the entries did not come from the current list, unless that list is
        // there and could not be read: it is never written over.
        const bool refused8 = current == u"damaged" || current == u"folder";
        // With format 7 alone the source is 1 and a current list is written. With a damaged
        // current list the source is also 1, but nothing is written. With both formats the source
        // is 2 and there is nothing to write.
        QCOMPARE(choice.written, source < 2 && !refused8);
        QCOMPARE(sink.messages.size(), refused8 ? 1 : 0);
        if (current == u"damaged")
            QCOMPARE(mvtest::fileBytes(path8), bytes8);
        if (current == u"folder")
            QVERIFY(QFileInfo(path8).isDir());
        if (choice.written) {
            const QByteArray written = mvtest::fileBytes(path8);
            QCOMPARE(written, composeToolboxList(list));
            // The entries taken over read back from the list written.
            if (source == 1) {
                // The reset makes sure that the composed bytes come from the file just read and
                // not from slots still filled by the choice.
                freshState();
                QVERIFY(commitToolboxList(readToolboxList(list)).ok());
                QCOMPARE(composeToolboxList(list), written);
            }
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
MV_TEST_MAIN(TestToolboxLists7)
#include "tst_toolboxlists7.moc"
