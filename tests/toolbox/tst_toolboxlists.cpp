// The lists of the built-in entries: what is written reads back byte for byte, older revisions
// read with the lines they lack, and a list that cannot be read is never written over.

#include <QDir>
#include <QFile>
#include <QTest>

#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GameRecordLayout.h"
#include "toolbox/ToolboxEntries.h"
#include "toolbox/ToolboxListChoice.h"
#include "toolbox/ToolboxLists.h"

using namespace toolbox;
using ReadStatus = ToolboxListReadResult::Status;

// The data tables hold these two types as columns, and addColumn() takes a type of one's own once
// it is declared to the meta-type system.
Q_DECLARE_METATYPE(ToolboxList)
Q_DECLARE_METATYPE(ReadStatus)

using mvtest::linesOf;
using mvtest::withLine;

namespace {

// Stands for a new start of the program. Tests call it again between writing a file and reading
// it, so that whatever App holds after the commit must have come from the file and not from the
// earlier filling. The drive letter is set last and is the value that composed lists carry unless
// a test changes it.
void freshState()
{
    resetAppForTesting();
    data::sizeGameSlots();
    data::applyStandardSettings(0);
    App.MountToolboxasdrive = QStringLiteral("T:");
}

// Every value the record keeps set, different from slot to slot.
void fillEverything(GameSlot &g, int n)
{
    int i = 0;
    for (const data::RecordLine &line : toolboxRecordLayout()) {
        ++i;
        switch (line.kind) {
        case data::LineKind::Boolean:
            line.boolean(g, line.index) = (i + n) % 2 == 0;
            break;
        case data::LineKind::Integer:
            line.integer(g, line.index) = -(n * 1000 + i);
            break;
        case data::LineKind::Text:
        case data::LineKind::Placeholder:
        case data::LineKind::OldDrivePath:
        case data::LineKind::KeyboardLayout:
            line.text(g, line.index) = QStringLiteral("v%1 \u00e9 %2").arg(n).arg(i);
            break;
        default:
            break;
        }
    }
    // From here on, chosen values replace the generated ones, to reach the special cases: empty
    // texts that have a placeholder line, numbers out of range, and lines that are written the
    // same whatever the slot holds.
    g.DrivesMntType = {0, 1, 2, 1, 2, 0};
    g.Drivepathes[5].clear();
    g.Drivelabels[3].clear();
    g.OldDrivePath.clear(); // the drive-C folder stands in for it
    g.UsecdNmbr = {3, 2, -1}; // 3 is written as 0
    g.cpucycling = 40 + n;
    g.MaxCpuCycles = 4000 + n;
    g.PCSpeakerStr = QStringLiteral("impulse");
    g.MountToolboxDoit = false; // written as the fixed "true"
    g.GameDescrCount = 45; // written as 30, with 31 lines
    for (int k = 0; k <= 30; ++k)
        g.GameDescription[std::size_t(k)] = QStringLiteral("Line %1 of %2").arg(k).arg(n);
    g.GameParamsText[4].clear();
    // Entry 2 stays empty between filled ones, so a list that dropped empty lines or stopped at
    // the first one would lose entry 3, which roundTrip() looks for.
    g.Autoexec = {};
    g.Autoexec[0] = QStringLiteral("cd game%1").arg(n);
    g.Autoexec[1] = QStringLiteral("echo one");
    g.Autoexec[3] = QStringLiteral("after the gap");
}

// The slot number is the n of the values, so two records of a list do not look alike. The last
// slot is included in the range.
void fillList(ToolboxList list)
{
    const ToolboxListShape &shape = toolboxListShape(list);
    for (qint64 s = shape.firstSlot; s <= shape.lastSlot; ++s)
        fillEverything(slotAt(s), int(s));
}

// Gives the bytes that the built-in entries of one list produce, for use as a reference. It
// replaces the whole state of App on the way, so callers that go on to read a list call
// freshState() afterwards. It needs its own fresh state too: Qt Test runs a data function before
// init().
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

// The revision-1 form of a list: each record without the empty-floppy and empty-CD-ROM lines.
QByteArray withoutRevision2Lines(const QByteArray &bytes, int records, const QByteArray &revision)
{
    // Relies on linesOf() giving no extra empty item for the final newline. An extra item would
    // upset the division below.
    QList<QByteArray> lines = linesOf(bytes);
    lines[0] = revision;
    QList<QByteArray> out = lines.mid(0, 2);
    qsizetype at = 2;
    // Every record here has the same length.
    const qsizetype recordLength = (lines.size() - 2) / records;
    // The position moves on by the full record length, skipped lines included, because it walks
    // the complete list while the output grows by four lines less per record.
    for (int r = 0; r < records; ++r) {
        for (qsizetype k = 0; k < recordLength; ++k) {
            // The record's lines are numbered from 1 here, while k starts at 0. One of the four
            // left out belongs to the floppy and three to the CD-ROMs, matching the four values
            // that olderRevision() sets beforehand.
            const qsizetype lineInRecord = k + 1;
            if (lineInRecord == 24 || lineInRecord == 36 || lineInRecord == 39
                || lineInRecord == 42)
                continue;
            out << lines[at + k];
        }
        at += recordLength;
    }
    // join() puts newlines between the lines and none after the last, so the final one is added by
    // hand.
    return out.join('\n') + '\n';
}

} // namespace

class TestToolboxLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row as well, so no row finds a list that an earlier one saved.
    void init()
    {
        freshState();
        QDir(internalGamesFolder()).removeRecursively();
    }

    // Shared rows for the tests that run once per list; their own data functions forward to it. A
    // slot whose name ends in _data is not run as a test by itself.
    void lists_data()
    {
        QTest::addColumn<ToolboxList>("list");
        QTest::newRow("programs") << ToolboxList::Programs;
        QTest::newRow("included games") << ToolboxList::IncludedGames;
    }

    // A record of empty values: 203 lines, with the fixed lines in their places.
    void emptyRecord_data() { lists_data(); }
    void emptyRecord()
    {
        QFETCH(ToolboxList, list);
        const ToolboxListShape &shape = toolboxListShape(list);
        for (qint64 s = shape.firstSlot; s <= shape.lastSlot; ++s)
            slotAt(s) = GameSlot {};
        const QList<QByteArray> lines = linesOf(composeToolboxList(list));
        // Two header lines, revision and count, come before the records. Five records, for
        // example, would make 2 + 5 * 203 = 1017 lines.
        QCOMPARE(lines.size(), 2 + shape.count * 203);
        QCOMPARE(lines[0], QByteArray::number(shape.revision));
        QCOMPARE(lines[1], QByteArray::number(shape.count));
        QCOMPARE(lines[2 + 7], QByteArray("No Drive 1"));
        QCOMPARE(lines[2 + 14], QByteArray("No Label 3"));
        QCOMPARE(lines[2 + 21], QByteArray("No OldDrivePath"));
        // This line is "true" although the slots hold default values, and the next one comes from
        // App, where freshState() has put "T:".
        QCOMPARE(lines[2 + 43], QByteArray("true"));
        QCOMPARE(lines[2 + 44], QByteArray("T:"));
        QCOMPARE(lines[2 + 202], QByteArray(""));
    }

    void roundTrip_data() { lists_data(); }
    void roundTrip()
    {
        QFETCH(ToolboxList, list);
        fillList(list);
        // These two settings live in App and not in a slot, yet the file carries them. Both are
        // given values that differ from the ones in force at the time of reading, so the checks at
        // the end can tell that the file supplied them.
        App.CDioctl = true;
        App.MountToolboxasdrive = QStringLiteral("Y:");
        QVERIFY(writeToolboxList(list).saved());
        const QByteArray written = mvtest::fileBytes(toolboxListPath(list));
        // The newlines on both sides make this a match of a whole line. Without these two checks,
        // a value lost in writing could go unnoticed, as the final comparison sets one composed
        // list against another.
        QVERIFY(written.contains("\nimpulse\n"));
        QVERIFY(written.contains("\nafter the gap\n"));

        freshState();
        App.CDioctl = false;
        const ToolboxListReadResult read = commitToolboxList(readToolboxList(list));
        QCOMPARE(read.status, ReadStatus::Read);
        const qint64 first = toolboxListShape(list).firstSlot;
        const GameSlot &g = slotAt(first);
        // The values as the file holds them, not as fillEverything() set them: 3 has become 0, and
        // below, 45 has become 30 and the false flag has become true.
        QCOMPARE(g.UsecdNmbr, (std::array<qint64, 3> {0, 2, -1}));
        QCOMPARE(g.GameDescrCount, 30);
        QCOMPARE(g.PCSpeakerStr, QStringLiteral("impulse"));
        QVERIFY(g.MountToolboxDoit);
        QCOMPARE(g.Autoexec[3], QStringLiteral("after the gap"));
        // The slot's own path was empty when the list was written, so the line got the drive-C
        // folder, and reading takes that text as the saved path.
        QCOMPARE(g.OldDrivePath, g.Drivepathes[1]);
        QVERIFY(App.CDioctl);
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("Y:"));
        // The adjusted values must come out unchanged a second time: writing, reading and writing
        // again gives the same bytes.
        QCOMPARE(composeToolboxList(list), written);
    }

    // A reading changes nothing in App until it is committed.
    void readingAloneChangesNothing_data() { lists_data(); }
    void readingAloneChangesNothing()
    {
        QFETCH(ToolboxList, list);
        fillList(list);
        App.CDioctl = true;
        App.MountToolboxasdrive = QStringLiteral("Y:");
        QVERIFY(writeToolboxList(list).saved());
        freshState();
        App.CDioctl = false;
        App.MountToolboxasdrive = QStringLiteral("T:");
        // A copy of all slots, so that the comparison after the reading covers every field that
        // the slots' equality looks at.
        const std::vector<GameSlot> games = App.Games;

        ToolboxListRead read = readToolboxList(list);
        QVERIFY(read.ok());
        QVERIFY(App.Games == games);
        QVERIFY(!App.CDioctl);
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("T:"));

        // The reading is handed over to the commit by move, so its ok() is asked before this
        // point.
        QVERIFY(commitToolboxList(std::move(read)).ok());
        // Shows that the file did hold something different; otherwise the equality found before
        // the commit would prove nothing.
        QVERIFY(App.Games != games);
        QVERIFY(App.CDioctl);
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("Y:"));
    }

    // The saved drive-C path line of a Toolbox list is taken as it stands: its placeholder, in any
    // letter case, and an empty line give the empty text; the drive-C folder stands in for it
    // only when the list is written.
    void savedDriveCPath_data()
    {
        QTest::addColumn<ToolboxList>("list");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("expected");
        // The list's name goes into each row name to keep the rows of the two lists apart. Qt Test
        // stores a bare string literal as a QString, which suits the last column, while the line
        // itself has to be given as a QByteArray.
        for (const ToolboxList list : {ToolboxList::Programs, ToolboxList::IncludedGames}) {
            const char *name = list == ToolboxList::Programs ? "programs" : "included";
            QTest::addRow("%s, placeholder", name) << list << QByteArray("No OldDrivePath") << "";
            QTest::addRow("%s, placeholder in capitals", name)
                << list << QByteArray("NO OLDDRIVEPATH") << "";
            QTest::addRow("%s, empty", name) << list << QByteArray() << "";
            QTest::addRow("%s, a path", name)
                << list << QByteArray("/games/old c") << "/games/old c";
        }
    }
    void savedDriveCPath()
    {
        QFETCH(ToolboxList, list);
        QFETCH(QByteArray, line);
        QFETCH(QString, expected);
        fillList(list);
        const qint64 first = toolboxListShape(list).firstSlot;
        const QString driveC = slotAt(first).Drivepathes[1].toString();
        // With an empty drive-C folder, an empty saved path would look the same whether or not the
        // folder had stood in for it.
        QVERIFY(!driveC.isEmpty());
        const QByteArray bytes = withLine(composeToolboxList(list), 2 + 22, line);
        mvtest::putFile(toolboxListPath(list), bytes);

        freshState();
        QCOMPARE(commitToolboxList(readToolboxList(list)).status, ReadStatus::Read);
        QCOMPARE(slotAt(first).OldDrivePath, expected);
        QCOMPARE(slotAt(first).Drivepathes[1], driveC);
    }

    // Older revisions lack the empty-floppy and empty-CD-ROM lines; the slots keep those values.
    void olderRevision_data()
    {
        QTest::addColumn<ToolboxList>("list");
        QTest::addColumn<QByteArray>("revision");
        QTest::newRow("programs 1") << ToolboxList::Programs << QByteArray("1");
        QTest::newRow("programs 0") << ToolboxList::Programs << QByteArray("0");
        QTest::newRow("included 1") << ToolboxList::IncludedGames << QByteArray("1");
    }
    void olderRevision()
    {
        QFETCH(ToolboxList, list);
        QFETCH(QByteArray, revision);
        const ToolboxListShape &shape = toolboxListShape(list);
        fillList(list);
        // Equal Autoexec and description parts in all slots keep the records the same length,
        // which withoutRevision2Lines() needs to find where each one starts.
        for (qint64 s = shape.firstSlot; s <= shape.lastSlot; ++s) {
            slotAt(s).Autoexec = {};
            slotAt(s).GameDescrCount = 2;
        }
        const QByteArray current = composeToolboxList(list);
        // Copied before freshState() wipes the slots, for comparison with what is read.
        const GameSlot expected = slotAt(shape.firstSlot);
        mvtest::putFile(toolboxListPath(list),
                        withoutRevision2Lines(current, int(shape.count), revision));

        freshState();
        // Set after the restart and before the reading. The file has no lines for these values, so
        // they must still be there afterwards; a reader that filled in false for a missing line
        // would fail here.
        slotAt(shape.firstSlot).MntEmptyFloppyVar = true;
        slotAt(shape.firstSlot).MntEmptyCDVar = {true, false, true};
        QCOMPARE(commitToolboxList(readToolboxList(list)).status, ReadStatus::Read);
        const GameSlot &g = slotAt(shape.firstSlot);
        QVERIFY(g.MntEmptyFloppyVar);
        QCOMPARE(g.MntEmptyCDVar, (std::array<bool, 3> {true, false, true}));
        // These fields are compared to show that the reader stayed in step: if it took the next
        // line for a missing one, the values that follow would be shifted.
        QCOMPARE(g.DrivesOverlay, expected.DrivesOverlay);
        QCOMPARE(g.DosVerBug, expected.DosVerBug);
        // The generated text of the last layout line in the last record. Its number equals the
        // size of the layout, because fillEverything() counts from 1. A shift of four lines per
        // record would have added up by this point.
        QCOMPARE(
            slotAt(shape.lastSlot).DosVerBug,
            QStringLiteral("v%1 \u00e9 %2").arg(shape.lastSlot).arg(toolboxRecordLayout().size()));
    }

    // Description counts as the lists hold them; CR, CRLF and a byte-order mark.
    void lineForms_data()
    {
        QTest::addColumn<QByteArray>("ending");
        QTest::addColumn<bool>("bom");
        QTest::newRow("LF") << QByteArray("\n") << false;
        QTest::newRow("CRLF, BOM") << QByteArray("\r\n") << true;
        QTest::newRow("CR") << QByteArray("\r") << false;
    }
    void lineForms()
    {
        QFETCH(QByteArray, ending);
        QFETCH(bool, bom);
        fillList(ToolboxList::Programs);
        // A description count is the index of the last line, so the number of lines is one more:
        // -1 gives none, 5 gives six, and 45 is cut to 30, giving 31.
        slotAt(1).GameDescrCount = -1;
        slotAt(2).GameDescrCount = 45;
        slotAt(3).Autoexec.fill(QStringLiteral("x"));
        slotAt(3).GameDescrCount = 5;
        // The literal is split because a hexadecimal escape takes in all hex digits that follow:
        // unsplit, the "a" of "ais" would become part of the character code.
        slotAt(4).kbdlayout = QString::fromLatin1("Fran\xe7"
                                                  "ais");
        const QByteArray written = composeToolboxList(ToolboxList::Programs);
        QByteArray file = written;
        // Done on a copy, since the unchanged bytes serve as the expected result at the end.
        file.replace('\n', ending);
        // A text that is not UTF-8 keeps its bytes.
        file.replace(QByteArray("Fran\xc3\xa7"
                                "ais"),
                     QByteArray("Fran\xe7"
                                "ais"));
        if (bom)
            file.prepend("\xef\xbb\xbf");
        mvtest::putFile(toolboxListPath(ToolboxList::Programs), file);

        freshState();
        // Leftovers in places for which the file has no line: slot 1 has no description, and slot
        // 3 ends at index 5. Reading has to clear them, not just overwrite the lines it finds.
        slotAt(1).GameDescription[0] = QStringLiteral("old");
        slotAt(3).GameDescription[20] = QStringLiteral("old");
        QCOMPARE(commitToolboxList(readToolboxList(ToolboxList::Programs)).status,
                 ReadStatus::Read);
        QCOMPARE(slotAt(1).GameDescrCount, -1);
        QVERIFY(slotAt(1).GameDescription[0].isEmpty());
        QCOMPARE(slotAt(2).GameDescrCount, 30);
        QCOMPARE(slotAt(3).Autoexec[30], QStringLiteral("x"));
        QVERIFY(slotAt(3).GameDescription[20].isEmpty());
        // All three forms come back as the plain one, with LF and no byte-order mark. The single
        // byte 0xE7 has been read as ç and is written as two bytes of UTF-8.
        QCOMPARE(composeToolboxList(ToolboxList::Programs), written);
    }

    // The drive letter is taken only when it is one the program uses.
    void driveLetter_data()
    {
        QTest::addColumn<QByteArray>("letter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Y:") << QByteArray("Y:") << QStringLiteral("Y:");
        QTest::newRow("t:") << QByteArray("t:") << QStringLiteral("T:");
        QTest::newRow("D:") << QByteArray("D:") << QStringLiteral("Y:");
        QTest::newRow("empty") << QByteArray("") << QStringLiteral("Y:");
    }
    void driveLetter()
    {
        QFETCH(QByteArray, letter);
        QFETCH(QString, expected);
        QByteArray bytes = composeToolboxList(ToolboxList::Programs);
        // The "true" line before the letter ties the match to the right place in a record.
        // replace() changes every match, so the records agree on the new letter.
        bytes.replace("\ntrue\nT:\n", "\ntrue\n" + letter + "\n");
        mvtest::putFile(toolboxListPath(ToolboxList::Programs), bytes);
        // Differs from the "T:" that the list was composed with, so a refused letter shows as "Y:"
        // staying in force. The reading still counts as good: a strange letter does not make the
        // list damaged.
        App.MountToolboxasdrive = QStringLiteral("Y:");
        QCOMPARE(commitToolboxList(readToolboxList(ToolboxList::Programs)).status,
                 ReadStatus::Read);
        QCOMPARE(App.MountToolboxasdrive, expected);
    }

    // A list that cannot be read whole: named in the result, left as it is through start and
    // quit, its slots get the built-in entries, and the user is told once.
    void badInput_data()
    {
        // The line column counts from 1 and names the line the result must report; 0 means that
        // the number is not compared, as where the cut falls depends on the length of the built-in
        // entries.
        QTest::addColumn<ToolboxList>("list");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ReadStatus>("status");
        QTest::addColumn<qint64>("line");

        const QByteArray programs = builtInList(ToolboxList::Programs);
        const QByteArray included = builtInList(ToolboxList::IncludedGames);
        const auto P = ToolboxList::Programs;
        const auto I = ToolboxList::IncludedGames;
        QTest::newRow("empty") << P << QByteArray() << ReadStatus::Damaged << qint64(1);
        QTest::newRow("cut in a record")
            << P << programs.left(programs.size() / 2) << ReadStatus::Damaged << qint64(0);
        QTest::newRow("revision not a number")
            << P << withLine(programs, 1, "two") << ReadStatus::Damaged << qint64(1);
        // A number followed by other characters must not pass as 8, which a lenient conversion
        // would allow.
        QTest::newRow("count not a number")
            << I << withLine(included, 2, "8x") << ReadStatus::Damaged << qint64(2);
        QTest::newRow("number line not a number")
            << P << withLine(programs, 2 + 4, "one") << ReadStatus::Damaged << qint64(6);
        QTest::newRow("programs count 4")
            << P << withLine(programs, 2, "4") << ReadStatus::WrongCount << qint64(2);
        QTest::newRow("programs count 6")
            << P << withLine(programs, 2, "6") << ReadStatus::WrongCount << qint64(2);
        QTest::newRow("included count 7")
            << I << withLine(included, 2, "7") << ReadStatus::WrongCount << qint64(2);
        QTest::newRow("included count 9")
            << I << withLine(included, 2, "9") << ReadStatus::WrongCount << qint64(2);
        // Far beyond 32 bits; it has to be refused as a wrong count like 7 or 9, without being cut
        // down to a smaller number.
        QTest::newRow("huge count")
            << I << withLine(included, 2, "99999999999999") << ReadStatus::WrongCount << qint64(2);
        QTest::newRow("programs revision 3")
            << P << withLine(programs, 1, "3") << ReadStatus::Newer << qint64(1);
        QTest::newRow("included revision 4")
            << I << withLine(included, 1, "4") << ReadStatus::Newer << qint64(1);
        // The third line grows to 3 * 1048576 = 3145728 bytes, and the reader is expected to give
        // up on that line.
        QTest::newRow("endless line") << P << withLine(programs, 3, QByteArray(3 << 20, 'a'))
                                      << ReadStatus::Damaged << qint64(3);
        // What a line put into a record leaves after the last one; the line told is the first
        // after the records.
        QTest::newRow("line after the records")
            << P << programs + "\n\nmore\n"
            << ReadStatus::Damaged << qint64(programs.count('\n') + 1);
        // The bytes are not used in this row; badInput() goes by the start of the row's name and
        // makes a folder at the list's path.
        QTest::newRow("folder in its place")
            << P << QByteArray() << ReadStatus::Damaged << qint64(0);
    }
    void badInput()
    {
        QFETCH(ToolboxList, list);
        QFETCH(QByteArray, bytes);
        QFETCH(ReadStatus, status);
        QFETCH(qint64, line);
        // Has to come before the file is read, because it resets App.
        const QByteArray builtIn = builtInList(list);
        const QString path = toolboxListPath(list);
        const bool folder = QByteArray(QTest::currentDataTag()).startsWith("folder");
        if (folder)
            QVERIFY(QDir().mkpath(path));
        else
            mvtest::putFile(path, bytes);

        freshState();
        // Collects messages from here to the end of the test, through the direct reading, the
        // start and the quit. The single message expected below is thus the total for all of them.
        mvtest::RecordingSink sink;
        const ToolboxListReadResult read = commitToolboxList(readToolboxList(list));
        QCOMPARE(read.status, status);
        QCOMPARE(read.filePath, path);
        if (line > 0)
            QCOMPARE(read.line, line);
        QVERIFY(!read.reason.isEmpty());

        // The second half plays a whole run of the program: choosing the lists stands for the
        // start and saving them for the quit.
        freshState();
        chooseToolboxLists();
        QCOMPARE(composeToolboxList(list), builtIn);
        // Saving is wanted because built-in entries are in use, yet the save below reports no
        // failure: passing over the unreadable list is not an error.
        QVERIFY(App.NowSaveToolbox);
        QVERIFY(saveToolboxLists().isEmpty());
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(sink.messages.constFirst().contains(QDir::toNativeSeparators(path)));
        if (folder)
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(mvtest::fileBytes(path), bytes);
        // The other list is written as usual.
        const ToolboxList other
            = list == ToolboxList::Programs ? ToolboxList::IncludedGames : ToolboxList::Programs;
        // init() had removed the folder, so the file can only have been written by the save above.
        QVERIFY(QFileInfo::exists(toolboxListPath(other)));
    }

    // The choice: the list where it can be read, else the built-in entries; the icon and
    // favourite flags of each list; writes only when something changed.
    void choice()
    {
        // With no files in place, the built-in entries are used and marked for saving; the save
        // that follows reports no failures and takes the mark away.
        chooseToolboxLists();
        QCOMPARE(App.ReadOldPrefs, 0);
        QVERIFY(App.NowSaveToolbox);
        QVERIFY(!slotAt(1).GameTitle.isEmpty());
        QVERIFY(saveToolboxLists().isEmpty());
        QVERIFY(!App.NowSaveToolbox);
        const QByteArray programs = mvtest::fileBytes(toolboxListPath(ToolboxList::Programs));
        const QByteArray included = mvtest::fileBytes(toolboxListPath(ToolboxList::IncludedGames));

        freshState();
        QVERIFY(mvtest::writeFile(toolboxListPath(ToolboxList::Programs), programs));
        QVERIFY(mvtest::writeFile(toolboxListPath(ToolboxList::IncludedGames), included));
        chooseToolboxLists();
        // The value is 2 with both lists read, against 0 when neither was there.
        QCOMPARE(App.ReadOldPrefs, 2);
        QVERIFY(App.TbExistedBefore);
        QVERIFY(!App.NowSaveToolbox);
        // Index 168 within the first record, counted from 0, is the title line, and slot 1 is the
        // first slot of the programs list.
        QCOMPARE(slotAt(1).GameTitle, QString::fromUtf8(linesOf(programs)[2 + 168]));
        // Lists made from the built-in entries read back as they were written.
        QCOMPARE(composeToolboxList(ToolboxList::Programs), programs);
        QCOMPARE(composeToolboxList(ToolboxList::IncludedGames), included);
        // Nothing is marked for saving at this point, so the call reports no failure and the file
        // keeps its bytes.
        QVERIFY(saveToolboxLists().isEmpty());
        QCOMPARE(mvtest::fileBytes(toolboxListPath(ToolboxList::Programs)), programs);

        // The change goes through editSlot(), after which the mark for saving must be on; without
        // it the next save would not carry the new icon to the file.
        editSlot(7, [](GameSlot &g) {
            g.isfavorite = true;
            g.Gameicofile = QStringLiteral("airlift.png");
        });
        QVERIFY(App.NowSaveToolbox);
        QVERIFY(saveToolboxLists().isEmpty());
        freshState();
        chooseToolboxLists();
        QCOMPARE(slotAt(7).Gameicofile, QStringLiteral("airlift.png"));
        QCOMPARE(App.GameIcoisAvailable, (std::array<bool, 3> {true, false, false}));
    }

    void saveFailure()
    {
        // Makes the parent folder first, so that a plain file can take the place of the folder the
        // lists go into. Neither list can then be written.
        QVERIFY(QDir().mkpath(QFileInfo(internalGamesFolder()).absolutePath()));
        mvtest::putFile(internalGamesFolder(), "a file in the folder's place");
        mvtest::RecordingSink sink;
        App.NowSaveToolbox = true;
        const QList<ToolboxListSaveResult> failures = saveToolboxLists();
        QCOMPARE(failures.size(), 2);
        // The mark stays after a failure, so a later save can try again; a successful one clears
        // it, as choice() checks. Each of the two lists gets its own message.
        QVERIFY(App.NowSaveToolbox);
        QCOMPARE(sink.messages.size(), 2);
        // A plain file left at this path would stop the lists from being saved in whatever runs
        // next.
        QFile::remove(internalGamesFolder());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc code is included below; Qt Test
// finds the test slots through it.
MV_TEST_MAIN(TestToolboxLists)
#include "tst_toolboxlists.moc"
