#include "data/GamesListReader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "data/ArraySizing.h"
#include "data/TextBlocks.h"
#include "platform/MemoryAdvice.h"
#include "platform/SpecialFolders.h"
#include "platform/TextCompare.h"

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace data {

namespace {

using Status = GamesListReadResult::Status;
using Problem = GamesListReadResult::Problem;

RecordReadProblem endOfLines(const TextLineReader &in)
{
    switch (in.error()) {
    case TextLineReader::Error::None:
        return RecordReadProblem::EndOfFile;
    case TextLineReader::Error::LineTooLong:
        return RecordReadProblem::LineTooLong;
    case TextLineReader::Error::ReadFailed:
        break;
    }
    return RecordReadProblem::ReadFailed;
}

// The AUTOEXEC lines of a settings file: a count of 0 empties every line, a negative one reads
// none, and any other count n is followed by lines 0 to n, all of which are read so that the lines
// after them stay in place; those above the last AUTOEXEC line are dropped.
bool readSettingsAutoexec(TextLineReader &in, const RecordLine &entry, GameSlot &g, qint64 count,
                          RecordReadState &state)
{
    if (count == 0) {
        for (std::size_t k = 0; k < GameSlot::kAutoexecLines; ++k)
            entry.text(g, int(k)).clear();
        return true;
    }
    QByteArrayView line;
    state.member = entry.member;
    for (qint64 k = 0; k <= count; ++k) {
        if (!in.next(line))
            return false;
        if (k < qint64(GameSlot::kAutoexecLines))
            entry.text(g, int(k)) = TextLineReader::decode(line);
        if (k == std::numeric_limits<qint64>::max())
            break;
    }
    return true;
}

// Reads the lines of `layout` into `g`. `ofRevision`: every line of the layout is one of the
// revision read (see LayoutOfRevision), so the revisions of the lines are not looked at. On a
// problem, state.member names the value whose line was wrong.
template<bool ofRevision>
RecordReadProblem readLines(TextLineReader &in, std::span<const RecordLine> layout, GameSlot &g,
                            RecordReadState &state, TextBlocks &texts)
{
    QByteArrayView line;
    auto next = [&](const RecordLine &entry) {
        if (in.next(line))
            return true;
        state.member = entry.member;
        return false;
    };
    auto badNumber = [&](const RecordLine &entry) {
        state.member = entry.member;
        return RecordReadProblem::BadNumber;
    };
    auto readList = [&](const RecordLine &entry, qint64 last, std::size_t size) {
        // Entries past the record's last line are emptied, so that a list read over slots in
        // memory leaves nothing of the game that was there before.
        for (qint64 k = 0; k < qint64(size); ++k) {
            if (k <= last) {
                if (!next(entry))
                    return false;
                entry.text(g, int(k)) = texts.take(line);
            } else {
                entry.text(g, int(k)).clear();
            }
        }
        return true;
    };

    for (const RecordLine &entry : layout) {
        if (!ofRevision
            && (entry.minRevision > state.revision || entry.maxRevision < state.revision))
            continue;
        if (entry.kind == LineKind::Completion) {
            entry.complete(g);
            continue;
        }
        if (!next(entry))
            return endOfLines(in);
        switch (entry.kind) {
        case LineKind::Title:
        case LineKind::Completion:
            break;
        case LineKind::Boolean:
            if (entry.slotOffset >= 0)
                slotValueAt<bool>(g, entry.slotOffset) = readBooleanLine(line);
            else
                entry.boolean(g, entry.index) = readBooleanLine(line);
            break;
        case LineKind::Integer:
        case LineKind::CdNumber:
        case LineKind::HardDiskImage: {
            qint64 number = 0;
            if (!readIntegerLine(line, number)) {
                if (!state.settingsFileRules)
                    return badNumber(entry);
                if (state.badNumberLines.empty())
                    state.firstBadNumberMember = entry.member;
                state.badNumberLines.push_back(in.lineNumber());
                break;
            }
            if (entry.slotOffset >= 0)
                slotValueAt<qint64>(g, entry.slotOffset) = number;
            else
                entry.integer(g, entry.index) = number;
            if (entry.kind == LineKind::HardDiskImage && number == 1) {
                if (const auto problem = readLines<ofRevision>(in, entry.gated, g, state, texts);
                    problem != RecordReadProblem::None)
                    return problem;
            }
            break;
        }
        case LineKind::Text:
            if (entry.slotOffset >= 0)
                slotValueAt<SlotText>(g, entry.slotOffset) = texts.take(line);
            else
                entry.text(g, entry.index) = texts.take(line);
            break;
        case LineKind::KeyboardLayout:
            entry.text(g, entry.index) = state.keyboardNames.shown(texts.take(line));
            break;
        case LineKind::Placeholder:
        case LineKind::DriveFolder: {
            SlotText value = texts.take(line);
            const bool empty = platform::sameText(value, entry.literal);
            entry.text(g, entry.index) = empty ? SlotText() : std::move(value);
            if (entry.kind == LineKind::DriveFolder && !empty) {
                if (const auto problem = readLines<ofRevision>(in, entry.gated, g, state, texts);
                    problem != RecordReadProblem::None)
                    return problem;
            }
            break;
        }
        case LineKind::OldDrivePath: {
            // The drive-C folder has been read by now and stands in for a missing saved path.
            const SlotText value = texts.take(line);
            const bool placeholder = platform::sameText(value, entry.literal);
            if (state.savedDriveCAsRead)
                entry.text(g, entry.index) = placeholder ? SlotText() : value;
            else
                entry.text(g, entry.index)
                    = value.isEmpty() || placeholder ? g.Drivepathes[1] : value;
            break;
        }
        case LineKind::Speaker: {
            // The two switch words are kept in small letters; the speaker models of other
            // emulators ("impulse", "discrete", ...) are kept as they stand.
            const SlotText value = texts.take(line);
            if (readBooleanLine(line))
                entry.text(g, entry.index) = QStringLiteral("true");
            else if (value.isEmpty() || platform::sameText(value, QStringLiteral("false")))
                entry.text(g, entry.index) = QStringLiteral("false");
            else
                entry.text(g, entry.index) = value;
            break;
        }
        case LineKind::DescriptionLines:
        case LineKind::AutoexecLines: {
            const std::optional<qint64> value = readIntegerLine(line);
            if (!value)
                return badNumber(entry);
            if (entry.kind == LineKind::AutoexecLines && state.settingsFileRules) {
                if (!readSettingsAutoexec(in, entry, g, *value, state))
                    return endOfLines(in);
                break;
            }
            // The count is the index of the last line, and no list has more than 31 lines.
            const qint64 last = std::min(*value, kLastListLine);
            std::size_t size;
            if (entry.kind == LineKind::DescriptionLines) {
                entry.integer(g, entry.index) = last;
                size = GameSlot::kDescriptionLines;
            } else {
                size = GameSlot::kAutoexecLines;
            }
            // An AUTOEXEC count of 0 stands for no lines at all.
            const qint64 lastRead
                = entry.kind == LineKind::AutoexecLines && last <= 0 ? qint64(-1) : last;
            if (!readList(entry, lastRead, size))
                return endOfLines(in);
            break;
        }
        case LineKind::RamdiskLetter: {
            const SlotText value = texts.take(line);
            const bool repair = ramdiskLetterNumber(value.utf8()) != 0
                || (value.isEmpty() && !state.settingsFileRules);
            entry.text(g, entry.index) = repair ? SlotText(u"R") : value;
            break;
        }
        case LineKind::CdIoctl:
            state.cdIoctl = readBooleanLine(line);
            break;
        case LineKind::FixedTrue:
            entry.boolean(g, entry.index) = true;
            break;
        case LineKind::ToolboxDriveLetter: {
            const QString letter = TextLineReader::decode(line).toUpper();
            if (letter == u"T:" || letter == u"Y:")
                state.toolboxDrive = letter;
            break;
        }
        }
    }
    return RecordReadProblem::None;
}

// The lines of a layout that the lists of one revision hold, those behind a gate among them, for a
// reading of many records that need not look at the revision of every line.
class LayoutOfRevision
{
public:
    LayoutOfRevision(std::span<const RecordLine> layout, qint64 revision)
        : m_revision(revision)
    {
        m_lines = keptOf(layout);
    }
    LayoutOfRevision(const LayoutOfRevision &) = delete;
    LayoutOfRevision &operator=(const LayoutOfRevision &) = delete;

    std::span<const RecordLine> lines() const { return m_lines; }

private:
    std::span<const RecordLine> keptOf(std::span<const RecordLine> layout)
    {
        // A deque keeps the places of the lines kept before as more are kept.
        std::vector<RecordLine> &kept = m_parts.emplace_back();
        for (const RecordLine &entry : layout) {
            if (entry.minRevision > m_revision || entry.maxRevision < m_revision)
                continue;
            kept.push_back(entry);
            if (!entry.gated.empty())
                kept.back().gated = keptOf(entry.gated);
        }
        return kept;
    }

    qint64 m_revision;
    std::deque<std::vector<RecordLine>> m_parts;
    std::span<const RecordLine> m_lines;
};

// The fewest bytes a record of this revision can take: one line end for each line that every record
// has.
qint64 shortestRecordBytes(std::span<const RecordLine> layout, qint64 revision)
{
    qint64 lines = 0;
    for (const RecordLine &entry : layout) {
        if (entry.kind != LineKind::Completion && entry.minRevision <= revision
            && entry.maxRevision >= revision)
            ++lines;
    }
    return std::max<qint64>(lines, 1);
}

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

// Ends a commit: the records read stand in slots 14 and up; slots above the last record, up to the
// highest slot in use, come out empty and free. Slots 0 to 13 and those above stay as they are.
bool takeRecords(qint64 recordsRead, qint64 numberOfGames, std::optional<bool> cdIoctl)
{
    const qint64 previousNumber = App.NumberOfGames;
    App.NumberOfGames = numberOfGames;
    if (!growForNumberOfGames()) {
        App.NumberOfGames = previousNumber;
        return false;
    }
    for (qint64 slot = core::kFirstUserGameSlot + recordsRead; slot <= numberOfGames; ++slot) {
        GameSlot &target = slotAt(slot);
        target = GameSlot {};
        target.GameHasBeenDeleted = true;
    }
    if (cdIoctl)
        App.CDioctl = *cdIoctl;
    return true;
}

// Puts the records read in place of the user's games: the slots the list leaves alone (those of
// the built-in entries, and those above its last record) come over from memory, so that the slots
// stand as if the records had been read straight into them.
void takeRecordSlots(std::vector<GameSlot> taken, qint64 recordsRead)
{
    std::vector<GameSlot> &inMemory = App.Games;
    const std::size_t firstLeftAlone = std::size_t(core::kFirstUserGameSlot + recordsRead);
    if (taken.size() < inMemory.size())
        taken.resize(inMemory.size());
    for (std::size_t s = 0; s < inMemory.size(); ++s) {
        if (s < std::size_t(core::kFirstUserGameSlot) || s >= firstLeftAlone)
            taken[s] = std::move(inMemory[s]);
    }
    inMemory = std::move(taken);
}

// The bytes [offset, offset + size) of the open file `handle` read into `to` by their place in the
// file, so that another reading of it may go on meanwhile: how many came before its end or a
// failure.
qint64 readAtPlace(int handle, char *to, qint64 offset, qint64 size)
{
    qint64 got = 0;
#if defined(Q_OS_UNIX)
    while (got < size) {
        const ssize_t more
            = ::pread(handle, to + got, std::size_t(size - got), off_t(offset + got));
        if (more < 0 && errno == EINTR)
            continue;
        if (more <= 0)
            break;
        got += more;
    }
#else
    Q_UNUSED(handle);
    Q_UNUSED(to);
    Q_UNUSED(offset);
    Q_UNUSED(size);
#endif
    return got;
}

// The bytes of the file at once, when it holds no more than a list of the most games can, else
// (and when it cannot be read in one go, or grows while it is read) nothing: it is then read line
// by line from the start, which also finds a failure where it stands.
QByteArray readWhole(QFile &file, qint64 size)
{
    constexpr qint64 kLargestReadWhole = qint64(1) << 30;
    if (size <= 0 || size > kLargestReadWhole)
        return {};
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    char *const to = bytes.data();
    platform::preferLargePages(to, std::size_t(size));
    // Copying the bytes out of the system's cache is most of the cost of a big list's reading: all
    // but its first part are read on threads of their own meanwhile, each from its place in the
    // file, one part for every 8 MiB or so, two to four. Whatever they miss is read after.
    constexpr int kMostParts = 4;
    qint64 first = size;
    struct Part
    {
        qint64 from = 0;
        qint64 size = 0;
        qint64 got = 0;
        std::thread reader;
    };
    std::array<Part, kMostParts - 1> parts;
#if defined(Q_OS_UNIX)
    constexpr qint64 kReadInParts = qint64(1) << 20;
    if (const int handle = file.handle(); size >= kReadInParts && handle >= 0) {
        const int count = int(std::clamp<qint64>(size >> 23, 2, kMostParts));
        first = size / count;
        for (int k = 0; k < count - 1; ++k) {
            Part &part = parts[std::size_t(k)];
            part.from = first * (k + 1);
            part.size = (k == count - 2 ? size : first * (k + 2)) - part.from;
            try {
                part.reader = std::thread([handle, to, &part] {
                    part.got = readAtPlace(handle, to + part.from, part.from, part.size);
                });
            } catch (const std::system_error &) {
                // What this part would have read is read after.
            }
        }
    }
#endif
    const auto readOn = [&](qint64 &got, qint64 upTo) {
        while (got < upTo) {
            const qint64 more = file.read(to + got, upTo - got);
            if (more < 0)
                return false;
            if (more == 0)
                break;
            got += more;
        }
        return true;
    };
    qint64 got = 0;
    bool readable = readOn(got, first);
    bool gap = !readable || got < first;
    for (Part &part : parts) {
        if (part.reader.joinable())
            part.reader.join();
        // The bytes count up to the first part not read whole.
        if (!gap && part.size > 0) {
            got += part.got;
            gap = part.got < part.size;
        }
    }
    if (readable && got > first)
        readable = file.seek(got);
    if (!readable || !readOn(got, size) || !file.atEnd()) {
        file.seek(0);
        return {};
    }
    bytes.resize(qsizetype(got));
    return bytes;
}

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

QString gamesListFolder()
{
    return platform::applicationSupportFolder() + u'/' + QLatin1String(platform::BundleIdentifier)
        + u'/' + QString::fromUtf16(kGamesListFolderName);
}

bool isBareFileName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/')
        && !name.contains(u'\\') && !name.contains(QChar(0));
}

RecordReadProblem readRecord(TextLineReader &in, const RecordLayout &layout, GameSlot &slot,
                             RecordReadState &state)
{
    TextBlocks texts;
    return readLines<false>(in, layout, slot, state, texts);
}

namespace {

// What a list's count allows of its records.
struct RecordBounds
{
    qint64 maxRecords = 0; // the most read
    qint64 expectedRecords = 0; // the fewest a whole list holds
    qint64 numberOfGames = 0;
    qint64 recordsHeld = 0; // the most the slots take
};

RecordBounds recordBounds(const GamesListShape &shape, qint64 count)
{
    const qint64 slotsForRecords = kHighestNumberOfGames - core::kFirstUserGameSlot + 1;
    RecordBounds bounds;
    if (shape.count == GamesListShape::Count::GamesAndBuiltIns) {
        // The count includes the Toolbox programs and included games in use, so a whole list
        // holds between count - 13 and count records. The reader takes at most count + 1, as the
        // lists have always been read.
        bounds.maxRecords = std::min(count, slotsForRecords) + 1;
        bounds.expectedRecords = count - 13;
        bounds.numberOfGames = std::min(count + 14, kHighestNumberOfGames);
    } else {
        // The count is the last slot stored: a record for each slot from the first user game on.
        bounds.expectedRecords = std::max<qint64>(count - core::kLastIncludedSlot, 0);
        bounds.maxRecords = bounds.expectedRecords;
        bounds.numberOfGames = std::min(count, kHighestNumberOfGames);
    }
    // Never more than the slots the program can hold.
    bounds.recordsHeld = std::min(bounds.maxRecords, slotsForRecords);
    return bounds;
}

// The slots the records of a list go into: sized once, for the records the count promises but
// never for more than the file can hold, so that a count that lies costs nothing and a big list
// is not moved from place to place while it grows.
std::size_t slotsToReserve(const RecordBounds &bounds, qint64 fileSize,
                           std::span<const RecordLine> layout, qint64 revision)
{
    const qint64 recordsInFile = fileSize / shortestRecordBytes(layout, revision) + 1;
    return std::size_t(maxNumberOfGamesFor(std::min(
                           core::kLastIncludedSlot + std::min(bounds.maxRecords, recordsInFile),
                           kHighestNumberOfGames))
                       + 1);
}

// The memory of the slots a list's records go into, given its pages while the list's bytes are
// read, on a thread of its own: as much as its first lines promise, never more than the file can
// hold. The first lines are looked at ahead of the reading for this alone; what they say is read
// again from the bytes read.
class SlotPagesAhead
{
public:
    SlotPagesAhead(QFile &file, qint64 fileSize, const GamesListShape &shape,
                   std::vector<GameSlot> &records)
    {
        constexpr qint64 kHead = 4096;
        const QByteArray head = file.peek(kHead);
        TextLineReader in(head);
        QByteArrayView line;
        if (!in.next(line))
            return;
        const std::optional<qint64> revision = readIntegerLine(line);
        if (!revision || *revision > shape.newestRevision || !in.next(line))
            return;
        // The count's line must have ended within the bytes looked at.
        if (head.size() < fileSize && line.data() + line.size() >= head.constData() + head.size())
            return;
        const std::optional<qint64> count
            = line.trimmed().isEmpty() ? std::nullopt : readIntegerLine(line);
        if (!count || *count < 0)
            return;
        const RecordBounds bounds = recordBounds(shape, *count);
        const qint64 revisionRead = std::max<qint64>(*revision, 0);
        const std::size_t reserved = slotsToReserve(bounds, fileSize, *shape.layout, revisionRead);
        const qint64 recordsInFile
            = fileSize / shortestRecordBytes(*shape.layout, revisionRead) + 1;
        const qint64 promised
            = std::min({bounds.expectedRecords, bounds.recordsHeld, recordsInFile});
        if (promised <= 0)
            return;
        const std::size_t bytes = sizeof(GameSlot)
            * std::min(reserved, std::size_t(core::kFirstUserGameSlot + promised));
        records.reserve(reserved);
        platform::preferLargePages(records.data(), records.capacity() * sizeof(GameSlot));
        try {
            m_taker = std::thread([begin = static_cast<void *>(records.data()), bytes] {
                platform::takePagesAhead(begin, bytes);
            });
        } catch (const std::system_error &) {
            // No thread to be had: the pages are given as the records are read.
        }
    }
    ~SlotPagesAhead() { wait(); }
    SlotPagesAhead(const SlotPagesAhead &) = delete;
    SlotPagesAhead &operator=(const SlotPagesAhead &) = delete;

    void wait()
    {
        if (m_taker.joinable())
            m_taker.join();
    }

private:
    std::thread m_taker;
};

GamesListRead readIntoSlots(const QString &filePath, const GamesListShape &shape,
                            const std::function<void()> &beforeRecords = {})
{
    GamesListRead read;
    GamesListReadResult &result = read.result;
    GamesLibrary &library = read.library;
    result.filePath = filePath;
    const QFileInfo info(filePath);
    QFile file(filePath);
    if (!info.isFile() || !info.isReadable() || !file.open(QIODevice::ReadOnly))
        return read;

    std::vector<GameSlot> &records = library.gameSlots;
    SlotPagesAhead slotPages(file, info.size(), shape, records);
    // The texts of a list read whole keep their characters in its bytes (see TextBlocks).
    QByteArray whole = readWhole(file, info.size());
    slotPages.wait();
    if (beforeRecords)
        beforeRecords();
    TextLineReader in = whole.isNull() ? TextLineReader(&file) : TextLineReader(whole);
    QByteArrayView line;
    if (!in.next(line))
        return damaged(std::move(read), endOfFileProblem(in, Problem::Empty), 1);
    const std::optional<qint64> revision = readIntegerLine(line);
    if (!revision)
        return damaged(std::move(read), Problem::BadRevision, 1);
    result.revision = *revision;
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
    RecordReadState state;
    read.layoutNames = state.keyboardNames.conversion();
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
    records.resize(std::size_t(core::kFirstUserGameSlot));
    const LayoutOfRevision linesRead(layout, state.revision);
    TextBlocks texts(whole);
    qint64 recordsRead = 0;
    while (recordsRead < recordsHeld && !in.onlyBlankLinesLeft()) {
        const std::size_t slot = std::size_t(core::kFirstUserGameSlot + recordsRead);
        if (slot >= records.capacity())
            records.reserve(std::max(records.capacity() * 2, slot + 1));
        GameSlot &target = records.emplace_back();
        const RecordReadProblem recordProblem
            = readLines<true>(in, linesRead.lines(), target, state, texts);
        if (recordProblem != RecordReadProblem::None) {
            // A record read only in part is left out rather than shown with settings missing.
            target = GameSlot {};
            problem = problemOf(recordProblem);
            problemLine = in.lineNumber() + (recordProblem == RecordReadProblem::BadNumber ? 0 : 1);
            problemMember = QString::fromLatin1(state.member);
            break;
        }
        target.GameHasBeenDeleted = target.GameTitle.isEmpty();
        if (shape.finishRecord)
            shape.finishRecord(target);
        // The list has no line for the BIOS unit of an image drive without a file system; it is
        // derived again from the drive, so it is the same after every start.
        for (std::size_t d = 0; d < target.ImgDrvNmbr.size(); ++d)
            target.ImgDrvNmbr[d] = core::defaultImgDrvNmbr(int(d));
        cdIoctl = state.cdIoctl;
        ++recordsRead;
    }
    if (problem == Problem::None && !in.onlyBlankLinesLeft()) {
        problemLine = in.lineNumber() + 1;
        if (in.error() != TextLineReader::Error::None)
            problem = endOfFileProblem(in, Problem::ReadFailed);
        else
            problem = recordsRead < maxRecords ? Problem::TooManyGames : Problem::ExtraLines;
    }
    if (problem == Problem::None && expectedRecords > recordsRead) {
        problem = Problem::MissingRecords;
        problemLine = in.lineNumber() + 1;
    }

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
        library.numberOfGames = core::kLastIncludedSlot + recordsRead;
    }
    return damaged(std::move(read), problem, problemLine, problemMember);
}

} // namespace

void takeGamesLibrary(GamesLibrary library, GamesLibrary *replaced)
{
    GamesLibrary previous;
    if (replaced && library.kind != GamesLibrary::Slots::Kept) {
        previous.kind = GamesLibrary::Slots::Whole;
        previous.gameSlots = App.Games;
        previous.numberOfGames = App.NumberOfGames;
        previous.maxNumberOfGames = App.MaxNumberOfGames;
    }
    switch (library.kind) {
    case GamesLibrary::Slots::Kept:
        break;
    case GamesLibrary::Slots::Records:
        takeRecordSlots(std::move(library.gameSlots), library.recordsRead);
        // No list holds more games than the slots can take, so the records always fit.
        takeRecords(library.recordsRead, library.numberOfGames, std::nullopt);
        break;
    case GamesLibrary::Slots::Whole:
        App.Games = std::move(library.gameSlots);
        App.NumberOfGames = library.numberOfGames;
        App.MaxNumberOfGames = library.maxNumberOfGames;
        break;
    }
    const auto take = [](auto &into, auto &from, auto &kept) {
        if (from) {
            kept = into;
            into = std::move(*from);
        }
    };
    take(App.CDioctl, library.cdIoctl, previous.cdIoctl);
    take(App.DontSaveGames, library.dontSaveGames, previous.dontSaveGames);
    take(App.Gamesfilename, library.fileName, previous.fileName);
    take(App.GamesListOnDisk, library.stampOnDisk, previous.stampOnDisk);
    if (replaced)
        *replaced = std::move(previous);
}

GamesListReadResult commitGamesList(GamesListRead read)
{
    takeGamesLibrary(std::move(read.library));
    // The user's games were read anew, whole or up to the damage: every view of them starts over.
    if (read.result.status == Status::Read || read.result.status == Status::Damaged)
        emit AppEvents::instance().gamesListReset();
    return std::move(read.result);
}

namespace {

const GamesListShape &currentListShape()
{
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
    return readIntoSlots(filePath, shape);
}

GamesListRead readChosenList(GamesListFile which, const QString &listName,
                             const std::function<GamesListRead(const QString &)> &read)
{
    GamesListRead result;
    const QString folder = gamesListFolder();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || !folderInfo.isReadable())
        return result;

    QString name = which == GamesListFile::ChosenCopy ? App.Gamesfilename : listName;
    if (name.isEmpty())
        name = listName;
    const QString path = folder + u'/' + name;
    if (isBareFileName(name))
        result = read(path);
    else
        result.result.filePath = path;
    result.library.fileName = name;
    return result;
}

GamesListRead readGamesListFileSilently(const QString &filePath,
                                        const std::function<void()> &beforeRecords)
{
    readingSilently = true;
    const auto tellingAgain = qScopeGuard([] { readingSilently = false; });
    return readIntoSlots(filePath, currentListShape(), beforeRecords);
}

GamesListRead readChosenGamesList(GamesListFile which)
{
    GamesListRead result
        = readChosenList(which, QString::fromUtf16(kGamesListFileName),
                         [](const QString &path) { return readGamesListFile(path); });
    if (which == GamesListFile::List)
        result.library.stampOnDisk
            = fileStampOf(gamesListFolder() + u'/' + QString::fromUtf16(kGamesListFileName));
    return result;
}

QString fileStampOf(const QString &path)
{
    // Only a file can be another list: what else stands there the save finds out about itself.
    const QFileInfo info(path);
    if (!info.isFile())
        return QStringLiteral("absent");
    // The change time is the system's own: no tool that puts an older file back can set it.
    return QStringLiteral("%1 %2 %3")
        .arg(info.size())
        .arg(info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch())
        .arg(info.metadataChangeTime().toMSecsSinceEpoch());
}

void rememberGamesListOnDisk()
{
    App.GamesListOnDisk
        = fileStampOf(gamesListFolder() + u'/' + QString::fromUtf16(kGamesListFileName));
}

bool gamesListChangedOnDisk()
{
    if (App.GamesListOnDisk.isEmpty())
        return false;
    const QString now
        = fileStampOf(gamesListFolder() + u'/' + QString::fromUtf16(kGamesListFileName));
    return now != QLatin1String("absent") && now != App.GamesListOnDisk;
}

GamesListRead readGamesList()
{
    return readChosenGamesList();
}

DamagedListToldLater::DamagedListToldLater()
{
    ++damagedListsToldLater;
}

DamagedListToldLater::~DamagedListToldLater()
{
    --damagedListsToldLater;
}

void tellDamagedList(const GamesListReadResult &result)
{
    core::showWarning(damagedGamesListMessage(result), QDir::toNativeSeparators(result.filePath));
}

QString damagedListPlace(const GamesListReadResult &result)
{
    QString where;
    switch (result.problem) {
    case Problem::None:
        break;
    case Problem::Empty:
        where = QCoreApplication::translate("GamesListReader", "The file is empty.");
        break;
    case Problem::BadRevision:
        where = QCoreApplication::translate("GamesListReader",
                                            "Its first line does not hold the format revision.");
        break;
    case Problem::NoCount:
        where
            = QCoreApplication::translate("GamesListReader", "It ends before the number of games.");
        break;
    case Problem::BadCount:
        where = QCoreApplication::translate("GamesListReader",
                                            "Its second line does not hold a number of games.");
        break;
    case Problem::TruncatedRecord:
        where = QCoreApplication::translate("GamesListReader",
                                            "It ends within the settings of a game (line %1).")
                    .arg(result.line);
        break;
    case Problem::BadNumber:
        where = QCoreApplication::translate("GamesListReader", "Line %1 should hold a number (%2).")
                    .arg(result.line)
                    .arg(result.member);
        break;
    case Problem::MissingRecords:
        where = QCoreApplication::translate("GamesListReader",
                                            "It holds fewer games than its second line says (%1).")
                    .arg(result.count);
        break;
    case Problem::ExtraLines:
        where = QCoreApplication::translate(
                    "GamesListReader",
                    "It goes on after the last game its second line allows (line %1).")
                    .arg(result.line);
        break;
    case Problem::TooManyGames:
        where = QCoreApplication::translate("GamesListReader",
                                            "It holds more games than the program can take (%1).")
                    .arg(kHighestNumberOfGames - core::kLastIncludedSlot);
        break;
    case Problem::LineTooLong:
        where = QCoreApplication::translate("GamesListReader", "Line %1 is far too long.")
                    .arg(result.line);
        break;
    case Problem::ReadFailed:
        where = QCoreApplication::translate("GamesListReader", "It could not be read to its end.");
        break;
    }
    return where;
}

QString damagedGamesListMessage(const GamesListReadResult &result)
{
    // lupdate cannot read a template argument among a call's arguments.
    const int gamesRead = int(std::min<qint64>(result.recordsRead, kHighestNumberOfGames));
    return QCoreApplication::translate("GamesListReader",
                                       "The games list could not be read completely.")
        + core::lineBreak + core::lineBreak + damagedListPlace(result) + core::lineBreak
        + QCoreApplication::translate(
               "GamesListReader",
               "%n game(s) before that point have been read. The games list will not be saved "
               "while the program runs, so that the file stays as it is.",
               nullptr, gamesRead);
}

} // namespace data
