/*
 * Reads a games list file into the slots of a GamesLibrary: a revision line, a count line, then
 * one record after another. The functions that open a list here end in readIntoSlots and differ in
 * the list shape, in where the keyboard layout names come from and in whether the user is told. A
 * damaged or newer list comes back with dontSaveGames set, so that the file is not replaced by
 * less than it holds. Messages are held back by a count of DamagedListToldLater objects and by a
 * flag of the reading thread.
 */
#include "data/GamesListReader.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include "core/App.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "data/ArraySizing.h"
#include "data/GamesListMessages.h"
#include "data/SlotPagesAhead.h"
#include "data/TextBlocks.h"
#include "data/WholeFileRead.h"
#include "platform/MemoryAdvice.h"

namespace data {

namespace {

using Status = GamesListReadResult::Status;
using Problem = GamesListReadResult::Problem;

// A record is begun only while something other than blank lines is left, so an end of file met
// here lies inside a record.
Problem problemOf(RecordReadProblem problem)
{
    switch (problem) {
    case RecordReadProblem::None:
        return Problem::None;
    case RecordReadProblem::EndOfFile:
        return Problem::TruncatedRecord;
    case RecordReadProblem::BadNumber:
        return Problem::BadNumber;
    case RecordReadProblem::LineTooLong:
        return Problem::LineTooLong;
    case RecordReadProblem::ReadFailed:
        break;
    }
    return Problem::ReadFailed;
}

Problem endOfFileProblem(const TextLineReader &in, Problem atEnd)
{
    switch (in.error()) {
    case TextLineReader::Error::None:
        return atEnd;
    case TextLineReader::Error::LineTooLong:
        return Problem::LineTooLong;
    case TextLineReader::Error::ReadFailed:
        break;
    }
    return Problem::ReadFailed;
}

// A count rather than a flag, so that holders may overlap: the message is shown again only once
// the last of them is gone.
int damagedListsToldLater = 0;
// A reading made ahead on a thread of its own tells nobody: what did not come out whole is read
// again where the user is told.
thread_local bool readingSilently = false;

GamesListRead damaged(GamesListRead read, Problem problem, qint64 line, const QString &member = {})
{
    GamesListReadResult &result = read.result;
    result.status = Status::Damaged;
    result.problem = problem;
    result.line = line;
    result.member = member;
    read.library.dontSaveGames = true;
    if (damagedListsToldLater == 0 && !readingSilently)
        tellDamagedList(result);
    return read;
}

} // namespace

namespace {

// The records are read with the names `namesForRecords` gives once the bytes are read; with none,
// the reading ends there, as unread.
GamesListRead readIntoSlots(const QString &filePath, const GamesListShape &shape,
                            const NamesForRecords &namesForRecords)
{
    GamesListRead read;
    GamesListReadResult &result = read.result;
    GamesLibrary &library = read.library;
    result.filePath = filePath;
    const QFileInfo info(filePath);
    QFile file(filePath);
    // The status is still NotFound here, its default, and the user is told nothing.
    if (!info.isFile() || !info.isReadable() || !file.open(QIODevice::ReadOnly))
        return read;

    std::vector<GameSlot> &records = library.gameSlots;
    SlotPagesTaken slotPages = reserveSlotPagesAhead(file, info.size(), shape, records);
    // The texts of a list read whole keep their characters in its bytes (see TextBlocks).
    QByteArray whole = readWholeFile(file, info.size());
    // Waited for before `records` is resized or filled below, and before the names, which may be
    // long in coming.
    slotPages.wait();
    // A reading ahead may block here until its names are handed over; asking only now lets the
    // disk work go on meanwhile. Without names the status stays NotFound, so ok() is false.
    const std::optional<core::KeyboardLayoutNames> names = namesForRecords();
    if (!names)
        return read;
    TextLineReader in = whole.isNull() ? TextLineReader(&file) : TextLineReader(whole);
    QByteArrayView line;
    if (!in.next(line))
        return damaged(std::move(read), endOfFileProblem(in, Problem::Empty), 1);
    const std::optional<qint64> revision = readIntegerLine(line);
    if (!revision)
        return damaged(std::move(read), Problem::BadRevision, 1);
    result.revision = *revision;
    // Checked before the count, as nothing after the first line of an unknown revision can be
    // relied on. DamagedListToldLater does not hold this message back; only a silent reading does.
    if (*revision > shape.newestRevision) {
        result.status = Status::Newer;
        library.dontSaveGames = true;
        if (!readingSilently)
            core::showWarning(core::newerGameslistMessage());
        return read;
    }
    if (!in.next(line))
        return damaged(std::move(read), endOfFileProblem(in, Problem::NoCount), 2);
    // The writer always stores the count, and never a negative one.
    const std::optional<qint64> count
        = line.trimmed().isEmpty() ? std::nullopt : readIntegerLine(line);
    if (!count || *count < 0)
        return damaged(std::move(read), Problem::BadCount, 2);
    result.count = *count;

    const RecordBounds bounds = recordBounds(shape, *count);
    const qint64 maxRecords = bounds.maxRecords;
    const qint64 expectedRecords = bounds.expectedRecords;
    const qint64 numberOfGames = bounds.numberOfGames;
    const qint64 recordsHeld = bounds.recordsHeld;
    const RecordLayout &layout = *shape.layout;
    RecordReadState state(*names);
    // Kept so that takeGamesListReadAhead can drop a reading made with other names than the start
    // asks for.
    read.layoutNames = *names;
    // Revisions below 0 lack every line that 0 lacks, and no more.
    state.revision = std::max<qint64>(*revision, 0);
    std::optional<bool> cdIoctl;
    Problem problem = Problem::None;
    qint64 problemLine = 0;
    QString problemMember;

    // Records go straight into the slots of the reading, which stand by number.
    const std::size_t slotsWanted = slotsToReserve(bounds, info.size(), layout, state.revision);
    if (records.capacity() < slotsWanted) {
        records.reserve(slotsWanted);
        platform::preferLargePages(records.data(), records.capacity() * sizeof(GameSlot));
    }
    // Fills the slots below the first user game with empty ones, so that index and slot number
    // agree: with 14 as the first, the third record lands at index 16.
    records.resize(std::size_t(core::kFirstUserGameSlot));
    const LayoutOfRevision linesRead(layout, state.revision);
    TextBlocks texts(whole);
    qint64 recordsRead = 0;
    while (recordsRead < recordsHeld && !in.onlyBlankLinesLeft()) {
        const std::size_t slot = std::size_t(core::kFirstUserGameSlot + recordsRead);
        // Room is made before the slot is added, so `target` stays valid for the whole round; it
        // must not be kept beyond it, as a later reserve may move the slots.
        if (slot >= records.capacity())
            records.reserve(std::max(records.capacity() * 2, slot + 1));
        GameSlot &target = records.emplace_back();
        const RecordReadProblem recordProblem
            = readRecordOfRevision(in, linesRead, target, state, texts);
        if (recordProblem != RecordReadProblem::None) {
            // A record read only in part is left out rather than shown with settings missing.
            target = GameSlot {};
            problem = problemOf(recordProblem);
            problemLine = in.lineNumber() + (recordProblem == RecordReadProblem::BadNumber ? 0 : 1);
            problemMember = QString::fromLatin1(state.member);
            break;
        }
        // A record without a title still takes its slot and counts as read, so the games after it
        // keep their numbers.
        target.GameHasBeenDeleted = target.GameTitle.isEmpty();
        if (shape.finishRecord)
            shape.finishRecord(target);
        // The list has no line for the BIOS unit of an image drive without a file system; it is
        // derived again from the drive, so it is the same after every start.
        for (std::size_t d = 0; d < target.ImgDrvNmbr.size(); ++d)
            target.ImgDrvNmbr[d] = core::defaultImgDrvNmbr(int(d));
        // Taken over only after a whole record, so a record that breaks off leaves the value of
        // the one before it.
        cdIoctl = state.cdIoctl;
        ++recordsRead;
    }
    if (problem == Problem::None && !in.onlyBlankLinesLeft()) {
        problemLine = in.lineNumber() + 1;
        // With maxRecords 50 and recordsHeld 40, text after the fortieth record means too many
        // games; with both at 40 it means extra lines.
        if (in.error() != TextLineReader::Error::None)
            problem = endOfFileProblem(in, Problem::ReadFailed);
        else
            problem = recordsRead < maxRecords ? Problem::TooManyGames : Problem::ExtraLines;
    }
    if (problem == Problem::None && expectedRecords > recordsRead) {
        problem = Problem::MissingRecords;
        problemLine = in.lineNumber() + 1;
    }

    // Set before damaged() is called, because the message it shows names this number.
    result.recordsRead = recordsRead;
    library.recordsRead = recordsRead;
    library.cdIoctl = cdIoctl;
    if (problem == Problem::None) {
        library.kind = GamesLibrary::Slots::Records;
        library.numberOfGames = numberOfGames;
        result.status = Status::Read;
        library.dontSaveGames = false;
        return read;
    }
    // Of a damaged list the games before the damage are shown; the slots in use end with them.
    if (recordsRead == 0) {
        library.gameSlots.clear();
    } else {
        library.kind = GamesLibrary::Slots::Records;
        // The number of the last slot in use, not a count of the user's games: three records give
        // core::kLastIncludedSlot + 3.
        library.numberOfGames = core::kLastIncludedSlot + recordsRead;
    }
    return damaged(std::move(read), problem, problemLine, problemMember);
}

} // namespace

namespace {

const GamesListShape &currentListShape()
{
    // Made at the first call; C++ lets just one thread do so, which matters as a reading ahead may
    // ask from its own thread. The null last member means that no finishing step is run on the
    // records.
    static const GamesListShape current {&gamesListRecordLayout(), kGamesListRevision,
                                         GamesListShape::Count::GamesAndBuiltIns, nullptr};
    return current;
}

} // namespace

GamesListRead readGamesListFile(const QString &filePath)
{
    return readGamesListFile(filePath, currentListShape());
}

GamesListRead readGamesListFile(const QString &filePath, const GamesListShape &shape)
{
    return readIntoSlots(filePath, shape, [] { return std::optional(App.KeyboardLayoutNames); });
}

GamesListRead readChosenList(GamesListFile which, const QString &listName,
                             const std::function<GamesListRead(const QString &)> &read)
{
    GamesListRead result;
    const QString folder = gamesListFolder();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || !folderInfo.isReadable())
        return result;

    // A copy is looked for under App.Gamesfilename; when that is empty, the list's own name is
    // used instead.
    QString name = which == GamesListFile::ChosenCopy ? App.Gamesfilename : listName;
    if (name.isEmpty())
        name = listName;
    const QString path = folder + u'/' + name;
    // A name such as "../x" is never opened: the result stays NotFound and only carries the path.
    if (isBareFileName(name))
        result = read(path);
    else
        result.result.filePath = path;
    result.library.fileName = name;
    return result;
}

GamesListRead readGamesListFileSilently(const QString &filePath,
                                        const NamesForRecords &namesForRecords)
{
    readingSilently = true;
    // Resets the flag however the reading ends; otherwise later readings on the same thread would
    // stay silent too.
    const auto tellingAgain = qScopeGuard([] { readingSilently = false; });
    return readIntoSlots(filePath, currentListShape(), namesForRecords);
}

GamesListRead readChosenGamesList(GamesListFile which)
{
    GamesListRead result
        = readChosenList(which, QString::fromUtf16(kGamesListFileName),
                         [](const QString &path) { return readGamesListFile(path); });
    // The stamp describes the list's own file, so reading a copy leaves it unset here.
    if (which == GamesListFile::List)
        result.library.stampOnDisk
            = fileStampOf(gamesListFolder() + u'/' + QString::fromUtf16(kGamesListFileName));
    return result;
}

GamesListRead readGamesList()
{
    return readChosenGamesList();
}

DamagedListToldLater::DamagedListToldLater()
{
    ++damagedListsToldLater;
}

// Only the message was held back: the result was still marked Damaged, and tellDamagedList can
// show it afterwards.
DamagedListToldLater::~DamagedListToldLater()
{
    --damagedListsToldLater;
}

} // namespace data
