#include "data/RecordReader.h"

#include <limits>

#include "core/App.h"
#include "data/TextBlocks.h"
#include "platform/TextCompare.h"

namespace data {

namespace {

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

} // namespace

LayoutOfRevision::LayoutOfRevision(std::span<const RecordLine> layout, qint64 revision)
    : m_revision(revision)
{
    m_lines = keptOf(layout);
}

std::span<const RecordLine> LayoutOfRevision::keptOf(std::span<const RecordLine> layout)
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

RecordReadProblem readRecord(TextLineReader &in, const RecordLayout &layout, GameSlot &slot,
                             RecordReadState &state)
{
    TextBlocks texts;
    return readLines<false>(in, layout, slot, state, texts);
}

RecordReadProblem readRecordOfRevision(TextLineReader &in, const LayoutOfRevision &lines,
                                       GameSlot &slot, RecordReadState &state, TextBlocks &texts)
{
    return readLines<true>(in, lines.lines(), slot, state, texts);
}

} // namespace data
