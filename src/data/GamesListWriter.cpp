#include "data/GamesListWriter.h"

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>

#include "core/App.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"
#include "core/SaveFile.h"
#include "core/TextCleanup.h"
#include "data/GamesListCopies.h"
#include "data/GamesListReader.h"
#include "platform/MemoryAdvice.h"

namespace data {

namespace {

using Status = GamesListSaveResult::Status;

const QString &subprogram()
{
    static const QString name = QStringLiteral("app.SaveGames80");
    return name;
}

// Where the lines are composed: straight into the bytes of a QByteArray, which grows (or, for a
// save, is handed to the file and begun anew) as it fills. Making room is one comparison, so that
// composing a line costs no more than copying its bytes.
class LineSink
{
public:
    explicit LineSink(QByteArray &out)
        : m_out(out)
    {
        const qsizetype used = out.size();
        m_out.resize(std::max<qsizetype>(m_out.capacity(), used + kLeastRoom));
        m_begin = m_out.data();
        m_cursor = m_begin + used;
        m_end = m_begin + m_out.size();
    }
    ~LineSink() { m_out.resize(m_cursor - m_begin); }
    LineSink(const LineSink &) = delete;
    LineSink &operator=(const LineSink &) = delete;

    // Room for `bytes` more bytes at the cursor.
    char *room(qsizetype bytes)
    {
        if (m_end - m_cursor < bytes)
            grow(bytes);
        return m_cursor;
    }
    void advance(qsizetype bytes) { m_cursor += bytes; }
    qsizetype size() const { return m_cursor - m_begin; }
    // A text line of `bytes` bytes has been composed: one longer than the readers take spoils
    // the whole file.
    void noteTextLine(qsizetype bytes)
    {
        m_lineTooLong = m_lineTooLong || bytes > kLongestFileLine;
    }
    bool lineTooLong() const { return m_lineTooLong; }

    // The bytes composed so far, for `take` to pass on; the sink starts again from nothing.
    // `take` may put another array in their place to compose into next.
    template<class Take> bool handOver(Take take)
    {
        m_out.resize(m_cursor - m_begin);
        const bool whole = take(m_out);
        m_out.resize(std::max<qsizetype>(m_out.capacity(), kLeastRoom));
        m_begin = m_out.data();
        m_cursor = m_begin;
        m_end = m_begin + m_out.size();
        return whole;
    }

private:
    static constexpr qsizetype kLeastRoom = 64 * 1024;

    void grow(qsizetype bytes)
    {
        const qsizetype used = m_cursor - m_begin;
        m_out.resize(std::max(m_out.size() * 2, used + bytes + kLeastRoom));
        m_begin = m_out.data();
        m_cursor = m_begin + used;
        m_end = m_begin + m_out.size();
    }

    QByteArray &m_out;
    char *m_begin;
    char *m_cursor;
    char *m_end;
    bool m_lineTooLong = false;
};

// Copies `size` UTF-16 units to `to` as single bytes when every one is printable ASCII, as nearly
// every value is; false (with `to` partly written) at the first that is not.
bool copyPrintableAscii(const char16_t *from, qsizetype size, char *to)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i belowSpace = _mm_set1_epi16(0x1F);
    const __m128i delete_ = _mm_set1_epi16(0x7F);
    for (; i + 8 <= size; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i));
        // Compared as signed numbers, units from 0x8000 up count as below the space too.
        const __m128i printable
            = _mm_and_si128(_mm_cmpgt_epi16(units, belowSpace), _mm_cmplt_epi16(units, delete_));
        if (_mm_movemask_epi8(printable) != 0xFFFF)
            return false;
        _mm_storel_epi64(reinterpret_cast<__m128i *>(to + i), _mm_packus_epi16(units, units));
    }
#endif
    for (; i < size; ++i) {
        const char16_t u = from[i];
        if (u < 0x20 || u >= 0x7F)
            return false;
        to[i] = char(u);
    }
    return true;
}

void appendText(LineSink &out, const QString &value)
{
    const qsizetype size = value.size();
    char *to = out.room(size + 1);
    // constData(), not utf16(): the characters are read where they stand, never copied first.
    if (copyPrintableAscii(reinterpret_cast<const char16_t *>(value.constData()), size, to)) {
        to[size] = '\n';
        out.advance(size + 1);
        out.noteTextLine(size);
        return;
    }
    // Values that live on one line of the file are cleaned again on the way out.
    const QByteArray bytes = core::toSingleLine(value).toUtf8();
    out.noteTextLine(bytes.size());
    to = out.room(bytes.size() + 1);
    std::memcpy(to, bytes.constData(), std::size_t(bytes.size()));
    to[bytes.size()] = '\n';
    out.advance(bytes.size() + 1);
}

// Bytes that are all printable ASCII, as nearly every text of a slot is, copied as they are. `to`
// has room for 16 bytes more than the text: the bytes are copied first and judged where they
// were copied to, sixteen at a time, the last sixteen only as far as the text goes.
bool copyPrintableAscii(QByteArrayView from, char *to)
{
    const qsizetype size = from.size();
    if (size > 0)
        std::memcpy(to, from.data(), std::size_t(size));
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i belowSpace = _mm_set1_epi8(0x1F);
    const __m128i delete_ = _mm_set1_epi8(0x7F);
    for (; i < size; i += 16) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(to + i));
        // Compared as signed numbers, bytes from 0x80 up count as below the space too.
        const __m128i printable
            = _mm_and_si128(_mm_cmpgt_epi8(units, belowSpace), _mm_cmplt_epi8(units, delete_));
        const qsizetype rest = size - i;
        const unsigned wanted = rest >= 16 ? 0xFFFFu : (1u << rest) - 1;
        if ((unsigned(_mm_movemask_epi8(printable)) & wanted) != wanted)
            return false;
    }
#endif
    for (; i < size; ++i) {
        const uchar b = uchar(to[i]);
        if (b < 0x20 || b >= 0x7F)
            return false;
    }
    return true;
}

void appendText(LineSink &out, const SlotText &value)
{
    const QByteArrayView bytes = value.bytes();
    const qsizetype size = bytes.size();
    char *to = out.room(size + 16);
    if (copyPrintableAscii(bytes, to)) {
        to[size] = '\n';
        out.advance(size + 1);
        out.noteTextLine(size);
        return;
    }
    appendText(out, value.toString());
}

void appendText(LineSink &out, const TextPlace &value)
{
    if (const SlotText *text = value.slotText())
        appendText(out, *text);
    else
        appendText(out, value.toString());
}

void appendLine(LineSink &out, QByteArrayView line)
{
    char *to = out.room(line.size() + 1);
    std::memcpy(to, line.data(), std::size_t(line.size()));
    to[line.size()] = '\n';
    out.advance(line.size() + 1);
}

void appendInteger(LineSink &out, qint64 value)
{
    char *to = out.room(24);
    char *end = std::to_chars(to, to + 23, value).ptr;
    *end++ = '\n';
    out.advance(end - to);
}

// A RAM-disk letter that is a number cannot name a drive; every slot gets the standard letter.
void repairRamdiskLetters()
{
    for (GameSlot &g : App.Games) {
        if (ramdiskLetterNumber(g.MountRamdiskAsDrive.utf8()) != 0)
            g.MountRamdiskAsDrive = QStringLiteral("R");
    }
}

// `keyboardName` is where the keyboard layout's stored name is kept (App.KeybEnglName, or the
// place of a run of games composed on a thread of its own).
void writeLines(LineSink &out, std::span<const RecordLine> layout, GameSlot &g,
                QString &keyboardName)
{
    for (const RecordLine &entry : layout) {
        switch (entry.kind) {
        case LineKind::Title:
            appendText(out, entry.literal);
            break;
        case LineKind::Completion:
            break;
        case LineKind::Boolean:
            appendLine(out,
                       booleanLine(entry.slotOffset >= 0 ? slotValueAt<bool>(g, entry.slotOffset)
                                                         : entry.boolean(g, entry.index)));
            break;
        case LineKind::Integer:
            appendInteger(out,
                          entry.slotOffset >= 0 ? slotValueAt<qint64>(g, entry.slotOffset)
                                                : entry.integer(g, entry.index));
            break;
        case LineKind::CdNumber: {
            qint64 &number = entry.integer(g, entry.index);
            if (number > 2)
                number = 0;
            appendInteger(out, number);
            break;
        }
        case LineKind::HardDiskImage: {
            const qint64 count = entry.integer(g, entry.index);
            appendInteger(out, count);
            if (count == 1)
                writeLines(out, entry.gated, g, keyboardName);
            break;
        }
        case LineKind::Text:
        case LineKind::Speaker:
            if (entry.slotOffset >= 0)
                appendText(out, slotValueAt<SlotText>(g, entry.slotOffset));
            else
                appendText(out, entry.text(g, entry.index));
            break;
        case LineKind::Placeholder:
        case LineKind::DriveFolder: {
            const TextPlace value = entry.text(g, entry.index);
            if (value.isEmpty())
                appendText(out, entry.literal);
            else
                appendText(out, value);
            if (entry.kind == LineKind::DriveFolder && !value.isEmpty())
                writeLines(out, entry.gated, g, keyboardName);
            break;
        }
        case LineKind::OldDrivePath: {
            const TextPlace value = entry.text(g, entry.index);
            if (!value.isEmpty())
                appendText(out, value);
            else if (!g.Drivepathes[1].isEmpty())
                appendText(out, g.Drivepathes[1]);
            else
                appendText(out, entry.literal);
            break;
        }
        case LineKind::KeyboardLayout:
            keyboardName = keyboardNameForSaving(entry.text(g, entry.index));
            appendText(out, keyboardName);
            break;
        case LineKind::DescriptionLines: {
            qint64 &count = entry.integer(g, entry.index);
            if (count > kLastListLine)
                count = kLastListLine;
            appendInteger(out, count);
            for (qint64 i = 0; i <= count; ++i)
                appendText(out, entry.text(g, int(i)));
            break;
        }
        case LineKind::AutoexecLines: {
            // The count is one past the last line in use, so that lines after an empty one are
            // kept; the line it points at is written too, as readers expect.
            qint64 lastUsed = -1;
            for (qint64 i = kLastListLine; i >= 0; --i) {
                if (!entry.text(g, int(i)).isEmpty()) {
                    lastUsed = i;
                    break;
                }
            }
            const qint64 count = std::min(lastUsed + 1, kLastListLine);
            appendInteger(out, count);
            if (count > 0) {
                for (qint64 i = 0; i <= count; ++i)
                    appendText(out, entry.text(g, int(i)));
            }
            break;
        }
        case LineKind::RamdiskLetter: {
            TextPlace letter = entry.text(g, entry.index);
            if (ramdiskLetterNumber(letter.view()) != 0) {
                repairRamdiskLetters();
                letter = QStringLiteral("R");
            }
            appendText(out, letter);
            break;
        }
        case LineKind::CdIoctl:
            appendLine(out, booleanLine(App.CDioctl));
            break;
        case LineKind::FixedTrue:
            appendLine(out, "true");
            break;
        case LineKind::ToolboxDriveLetter:
            appendText(out, App.MountToolboxasdrive);
            break;
        }
    }
}

GamesListSaveResult failed(GamesListSaveResult result, const QString &text, const QString &error)
{
    result.status = Status::Failed;
    result.error = error;
    core::showWarning(text, QDir::toNativeSeparators(result.filePath) + u'\n' + error);
    return result;
}

QString ioFailureMessage()
{
    // The wording of this report is the program's own and stays untranslated, like the line that
    // names the routine.
    return QStringLiteral("IOException") + core::lineBreak + core::lineBreak
        + core::subprogramLine(subprogram());
}

} // namespace

bool writeRecord(QByteArray &out, const RecordLayout &layout, GameSlot &slot)
{
    LineSink sink(out);
    writeLines(sink, layout, slot, App.KeybEnglName);
    return !sink.lineTooLong();
}

namespace {

// Composes the list record by record; `flush` is handed the bytes composed so far whenever they
// pass `flushAt`, and returns false to stop.
// The last slot written, with every slot up to it without a title flagged as deleted; `count` is
// the list's count, which takes in the Toolbox programs and included games in use (readers rely
// on it).
qint64 lastSlotToWrite(qint64 &count)
{
    const qint64 last = std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1);
    count = App.NumberOfGames;
    for (qint64 s = 1; s <= last; ++s) {
        GameSlot &g = slotAt(s);
        if (g.GameTitle.isEmpty())
            g.GameHasBeenDeleted = true;
        if (g.GameHasBeenDeleted)
            --count;
    }
    return last;
}

template<class Flush>
bool composeGamesList(LineSink &out, qsizetype flushAt, Flush flush, qint64 *recordsWritten,
                      qint64 *refusedSlot)
{
    qint64 count = 0;
    const qint64 last = lastSlotToWrite(count);
    appendInteger(out, kGamesListRevision);
    appendInteger(out, count);
    qint64 written = 0;
    const RecordLayout &layout = gamesListRecordLayout();
    for (qint64 s = core::kFirstUserGameSlot; s <= last; ++s) {
        GameSlot &g = slotAt(s);
        if (g.GameHasBeenDeleted)
            continue;
        writeLines(out, layout, g, App.KeybEnglName);
        if (out.lineTooLong()) {
            if (refusedSlot)
                *refusedSlot = s;
            return false;
        }
        ++written;
        if (out.size() >= flushAt && !out.handOver(flush))
            return false;
    }
    if (recordsWritten)
        *recordsWritten = written;
    return true;
}

} // namespace

QByteArray composeGamesList(qint64 *recordsWritten, qint64 *refusedSlot)
{
    QByteArray out;
    const qint64 games = std::max<qint64>(
        std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1) - core::kLastIncludedSlot,
        0);
    out.reserve(qsizetype(games) * 5000 + 16);
    {
        LineSink sink(out);
        composeGamesList(
            sink, std::numeric_limits<qsizetype>::max(), [](const QByteArray &) { return true; },
            recordsWritten, refusedSlot);
    }
    return out;
}

namespace {

// A block of the file: handed on to be written when it holds this much.
constexpr qsizetype kWriteBlock = 512 * 1024;
constexpr qsizetype kWriteBlockRoom = kWriteBlock + 64 * 1024;
// The bytes sent on to the disk at once: fewer make the disk's work slower.
constexpr qint64 kWriteBackRange = 1 << 20;

// Writes the blocks of a big list on a thread of its own while the next ones are composed, in the
// order they are handed over; a list of one block, or one for a device that must be written on
// the composer's thread, is written there. The bytes written to a file are sent on to its disk as
// they go, so that the sync at the end waits for little more than the last of them. Once a write
// failed, nothing more is written and every later hand-over is refused.
class BlockWriter
{
public:
    using Write = std::function<bool(const QByteArray &)>;

    // `onThread` when `write` may be called on another thread (a file's, which nothing else
    // writes meanwhile); `handle` is the open file's, for sending the bytes on to its disk, or -1.
    BlockWriter(Write write, bool onThread, int handle)
        : m_write(std::move(write))
        , m_onThread(onThread)
        , m_handle(handle)
    {
    }
    ~BlockWriter() { finish(); }
    BlockWriter(const BlockWriter &) = delete;
    BlockWriter &operator=(const BlockWriter &) = delete;

    // Takes `block` to be written and leaves an empty one in its place to compose into. False
    // when a write has failed.
    bool handOn(QByteArray &block)
    {
        if (!m_onThread) {
            m_failed = m_failed || !write(block);
            return !m_failed;
        }
        if (!m_thread.joinable()) {
            try {
                m_thread = std::thread([this] { writeHanded(); });
            } catch (const std::system_error &) {
                // No thread to be had: the list is written here as it is composed.
                m_onThread = false;
                return handOn(block);
            }
        }
        std::unique_lock lock(m_mutex);
        // Two blocks in hand are enough to keep the writing busy; more would only hold memory.
        m_changed.wait(lock, [this] { return m_failed || m_handed.size() < 2; });
        if (m_failed)
            return false;
        m_handed.push_back(std::move(block));
        if (m_spare.empty()) {
            block = QByteArray();
            block.reserve(kWriteBlockRoom);
        } else {
            block = std::move(m_spare.back());
            m_spare.pop_back();
        }
        m_changed.notify_all();
        return true;
    }

    // Writes the last block once every one before it is written. False when any write failed.
    bool finish(const QByteArray &last = QByteArray())
    {
        if (m_thread.joinable()) {
            {
                std::lock_guard lock(m_mutex);
                m_finished = true;
            }
            m_changed.notify_all();
            m_thread.join();
        }
        if (!m_failed && !last.isEmpty())
            m_failed = !write(last);
        return !m_failed;
    }

private:
    bool write(const QByteArray &bytes)
    {
        if (!m_write(bytes))
            return false;
        m_written += bytes.size();
        if (m_written - m_sentToDisk >= kWriteBackRange) {
            platform::startWritingToDisk(m_handle, m_sentToDisk, m_written - m_sentToDisk);
            m_sentToDisk = m_written;
        }
        return true;
    }

    void writeHanded()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_finished || !m_handed.empty(); });
            if (m_handed.empty())
                return;
            QByteArray bytes = std::move(m_handed.front());
            m_handed.pop_front();
            bool written = false;
            if (!m_failed) {
                lock.unlock();
                written = write(bytes);
                lock.lock();
            }
            m_failed = m_failed || !written;
            bytes.resize(0);
            m_spare.push_back(std::move(bytes));
            m_changed.notify_all();
        }
    }

    Write m_write;
    bool m_onThread;
    int m_handle;
    qint64 m_written = 0;
    qint64 m_sentToDisk = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_handed;
    std::vector<QByteArray> m_spare;
    bool m_failed = false;
    bool m_finished = false;
    std::thread m_thread;
};

// The lines of `layout` whose writing may change other slots than the one written: a RAM-disk
// letter that is a number is put right in every slot.
void collectLinesChangingOtherSlots(std::span<const RecordLine> layout,
                                    std::vector<const RecordLine *> &lines)
{
    for (const RecordLine &entry : layout) {
        if (entry.kind == LineKind::RamdiskLetter)
            lines.push_back(&entry);
        collectLinesChangingOtherSlots(entry.gated, lines);
    }
}

// Whether writing `g` would change other slots too: such a list is composed one game after the
// other.
bool changesOtherSlots(GameSlot &g)
{
    static const std::vector<const RecordLine *> lines = [] {
        std::vector<const RecordLine *> found;
        collectLinesChangingOtherSlots(gamesListRecordLayout(), found);
        return found;
    }();
    return std::any_of(lines.begin(), lines.end(), [&g](const RecordLine *entry) {
        return ramdiskLetterNumber(entry->text(g, entry->index).view()) != 0;
    });
}

// Composes the records of a big list on several threads at once, a run of games each, and hands
// the runs on to `writer` in the order of the list, never many runs ahead of it. Each game is
// composed, and its values kept in range, as it would be one after the other; the keyboard name
// kept is that of the last game composed. Nothing (no value) when the list is to be composed one
// game after the other: a small one, one whose writing changes other slots, or no thread to be
// had.
std::optional<bool> composeOnThreads(BlockWriter &writer, qint64 *recordsWritten,
                                     qint64 *refusedSlot)
{
    constexpr std::size_t kGamesPerRun = 16;
    const std::size_t threads
        = std::min<std::size_t>(3, std::max(std::thread::hardware_concurrency(), 2u) - 1);
    qint64 count = 0;
    const qint64 last = lastSlotToWrite(count);
    const RecordLayout &layout = gamesListRecordLayout();
    std::vector<qint64> games;
    for (qint64 s = core::kFirstUserGameSlot; s <= last; ++s) {
        GameSlot &g = slotAt(s);
        if (g.GameHasBeenDeleted)
            continue;
        if (changesOtherSlots(g))
            return std::nullopt;
        games.push_back(s);
    }
    const std::size_t runs = (games.size() + kGamesPerRun - 1) / kGamesPerRun;
    if (runs < 4)
        return std::nullopt;

    struct Run
    {
        QByteArray bytes;
        QString keyboardName;
        qint64 refusedSlot = -1;
        bool composed = false;
    };
    std::vector<Run> composed(runs);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t nextRun = 0;
    std::size_t handedOn = 0;
    bool stop = false;
    std::vector<QByteArray> spare;
    const std::size_t ahead = threads + 1;
    const auto compose = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock,
                         [&] { return stop || nextRun >= runs || nextRun < handedOn + ahead; });
            if (stop || nextRun >= runs)
                return;
            const std::size_t r = nextRun++;
            Run run;
            if (!spare.empty()) {
                run.bytes = std::move(spare.back());
                spare.pop_back();
            }
            lock.unlock();
            {
                LineSink sink(run.bytes);
                const std::size_t end = std::min(games.size(), (r + 1) * kGamesPerRun);
                for (std::size_t k = r * kGamesPerRun; k < end; ++k) {
                    writeLines(sink, layout, slotAt(games[k]), run.keyboardName);
                    if (sink.lineTooLong()) {
                        run.refusedSlot = games[k];
                        break;
                    }
                }
            }
            run.composed = true;
            lock.lock();
            composed[r] = std::move(run);
            changed.notify_all();
        }
    };
    std::vector<std::thread> composers;
    for (std::size_t t = 0; t < threads; ++t) {
        try {
            composers.emplace_back(compose);
        } catch (const std::system_error &) {
            break;
        }
    }
    if (composers.empty())
        return std::nullopt;

    QByteArray head;
    {
        LineSink sink(head);
        appendInteger(sink, kGamesListRevision);
        appendInteger(sink, count);
    }
    bool whole = writer.handOn(head);
    qint64 written = 0;
    for (std::size_t r = 0; whole && r < runs; ++r) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return composed[r].composed; });
        Run run = std::move(composed[r]);
        lock.unlock();
        if (!run.keyboardName.isNull())
            App.KeybEnglName = run.keyboardName;
        if (run.refusedSlot >= 0) {
            if (refusedSlot)
                *refusedSlot = run.refusedSlot;
            whole = false;
            break;
        }
        written += qint64(std::min(games.size(), (r + 1) * kGamesPerRun) - r * kGamesPerRun);
        whole = writer.handOn(run.bytes);
        run.bytes.resize(0);
        lock.lock();
        handedOn = r + 1;
        spare.push_back(std::move(run.bytes));
        changed.notify_all();
    }
    {
        std::lock_guard lock(mutex);
        stop = true;
    }
    changed.notify_all();
    for (std::thread &composer : composers)
        composer.join();
    if (!whole)
        return false;
    if (recordsWritten)
        *recordsWritten = written;
    return writer.finish();
}

// Composes the list and writes it block by block: a big library's list is never held twice over.
bool writeGamesListInBlocks(BlockWriter::Write write, bool onThread, int handle,
                            qint64 *recordsWritten, qint64 *refusedSlot)
{
    BlockWriter writer(std::move(write), onThread, handle);
    if (const std::optional<bool> whole = composeOnThreads(writer, recordsWritten, refusedSlot))
        return *whole;
    QByteArray out;
    out.reserve(kWriteBlockRoom);
    LineSink sink(out);
    const auto handOn = [&writer](QByteArray &block) { return writer.handOn(block); };
    if (!composeGamesList(sink, kWriteBlock, handOn, recordsWritten, refusedSlot))
        return false;
    return sink.handOver([&](QByteArray &last) { return writer.finish(last); });
}

} // namespace

bool writeGamesListTo(QIODevice &device, qint64 *recordsWritten, qint64 *refusedSlot)
{
    // Only a file is known to take its bytes on another thread.
    auto *file = qobject_cast<QFileDevice *>(&device);
    return writeGamesListInBlocks(
        [&device](const QByteArray &bytes) { return device.write(bytes) == bytes.size(); },
        file != nullptr, file ? file->handle() : -1, recordsWritten, refusedSlot);
}

bool writeGamesListTo(core::SaveFile &file, qint64 *recordsWritten, qint64 *refusedSlot)
{
    return writeGamesListInBlocks([&file](const QByteArray &bytes) { return file.write(bytes); },
                                  true, file.handle(), recordsWritten, refusedSlot);
}

QString lineTooLongText(qint64 slot)
{
    const QString title
        = hasSlot(slot) ? core::toSingleLine(slotAt(slot).GameTitle.toString()) : QString();
    return QCoreApplication::translate("GamesListWriter",
                                       "A text of \"%1\" is too long for the games list: a line "
                                       "of the file may hold %2 bytes at most.")
               .arg(title)
               .arg(kLongestFileLine)
        + u' '
        + QCoreApplication::translate("GamesListWriter",
                                      "The list was not saved, so that the next start can read "
                                      "it; the file on the disk stays as it was. Shorten the text "
                                      "(a description line, say), and the list is saved again.");
}

ChangedListChoice settleListChangedOnDisk()
{
    if (!gamesListChangedOnDisk())
        return ChangedListChoice::Write;
    const QString path = gamesListFolder() + u'/' + QString::fromUtf16(kGamesListFileName);
    const int answer = core::askBeforeLoss(
        QCoreApplication::translate(
            "GamesListWriter",
            "The games list on the disk has changed since Morvalinth read or saved it."),
        QDir::toNativeSeparators(path) + QStringLiteral("\n\n")
            + QCoreApplication::translate(
                  "GamesListWriter",
                  "Another program has put a list there, a backup restored perhaps. Read that "
                  "list, and the changes of this session since its last save are dropped; or keep "
                  "this session's list, and the list on the disk is kept beside it as \"%1\".")
                  .arg(QFileInfo(path).fileName() + QStringLiteral(".changed-on-disk")),
        {QCoreApplication::translate("GamesListWriter", "Read the List on the Disk"),
         QCoreApplication::translate("GamesListWriter", "Keep This Session's List")},
        1, 1);
    if (answer == 0) {
        // The session's list is given up for the one on the disk: nothing of it is written, and
        // the next save asks no more, even before the caller has read that list.
        App.GamesHasBeenSaved = true;
        rememberGamesListOnDisk();
        return ChangedListChoice::ReadInstead;
    }
    if (keepListChangedOnDisk(path).isEmpty()) {
        core::showWarning(QCoreApplication::translate(
                              "GamesListWriter",
                              "The games list was not saved: the list another program put on the "
                              "disk could not be kept beside it, and it is not written over."),
                          QDir::toNativeSeparators(path));
        return ChangedListChoice::Refused;
    }
    return ChangedListChoice::Write;
}

GamesListSaveResult writeGamesList(GamesListFile which)
{
    waitForListOnItsWay();
    GamesListSaveResult result;
    const bool copySheetOpen = which == GamesListFile::ChosenCopy;
    const QString mainName = QString::fromUtf16(kGamesListFileName);
    QString name = copySheetOpen ? data::gamesListCopyFileName() : mainName;
    if (name.isEmpty())
        name = mainName;
    if (!isBareFileName(name))
        name = gamesListCopyNames(core::GamesListFormat::Current).constFirst();
    App.Gamesfilename = name;
    const QString folder = gamesListFolder();
    result.filePath = folder + u'/' + name;

    if (name == mainName && App.DontSaveGames) {
        result.status = Status::Blocked;
        return result;
    }
    if (App.NumberOfGames >= qint64(App.Games.size())) {
        result.status = Status::Failed;
        core::showWarning(core::errorMessage(core::FailureKind::OutOfBounds, subprogram()));
        return result;
    }
    if (name == mainName) {
        switch (settleListChangedOnDisk()) {
        case ChangedListChoice::Write:
            break;
        case ChangedListChoice::ReadInstead:
            result.status = Status::ListOnDiskChosen;
            return result;
        case ChangedListChoice::Refused:
            result.status = Status::Failed;
            result.error = QCoreApplication::translate(
                "GamesListWriter", "The list on the disk could not be kept aside.");
            return result;
        }
    }
    // The folder is made at start-up; should it have gone since, the list still must not be lost.
    core::SaveFile file(result.filePath);
    qint64 refused = -1;
    if (file.open(true))
        writeGamesListTo(file, &result.recordsWritten, &refused);
    if (refused >= 0) {
        file.cancel();
        result.status = Status::Failed;
        result.error = lineTooLongText(refused);
        core::showWarning(
            QCoreApplication::translate("GamesListWriter", "The games list could not be saved."),
            result.error);
        return result;
    }
    if (const core::SaveResult saved = file.commit(); !saved.ok())
        return failed(result, ioFailureMessage(), saved.reason);

    if (copySheetOpen) {
        result.status = Status::SavedCopy;
    } else {
        result.status = Status::Saved;
        App.GamesHasBeenSaved = true;
    }
    if (name == mainName)
        rememberGamesListOnDisk();
    return result;
}

ComposedGamesList composeGamesListForSaving()
{
    ComposedGamesList list;
    const QString name = QString::fromUtf16(kGamesListFileName);
    list.filePath = gamesListFolder() + u'/' + name;
    if (App.DontSaveGames || App.NumberOfGames <= 0
        || App.NumberOfGames >= qint64(App.Games.size()))
        return list;
    switch (settleListChangedOnDisk()) {
    case ChangedListChoice::Write:
        break;
    case ChangedListChoice::ReadInstead:
        list.listOnDiskChosen = true;
        return list;
    case ChangedListChoice::Refused:
        return list;
    }
    App.Gamesfilename = name;
    qint64 refused = -1;
    list.bytes = composeGamesList(nullptr, &refused);
    if (refused >= 0) {
        list.bytes.clear();
        list.refusal = lineTooLongText(refused);
        return list;
    }
    list.write = true;
    return list;
}

namespace {
std::function<void()> &listOnItsWayWaiter()
{
    static std::function<void()> wait;
    return wait;
}
} // namespace

void setListOnItsWayWaiter(std::function<void()> wait)
{
    listOnItsWayWaiter() = std::move(wait);
}

void waitForListOnItsWay()
{
    if (const std::function<void()> &wait = listOnItsWayWaiter())
        wait();
}

GamesListSaveResult saveGamesList(GamesListFile which)
{
    if (App.NumberOfGames > 0)
        return writeGamesList(which);
    return {};
}

} // namespace data
