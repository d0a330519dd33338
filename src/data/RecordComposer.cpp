#include "data/RecordComposer.h"

#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/App.h"
#include "core/TextCleanup.h"

namespace data {

namespace {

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

} // namespace

void appendInteger(LineSink &out, qint64 value)
{
    char *to = out.room(24);
    char *end = std::to_chars(to, to + 23, value).ptr;
    *end++ = '\n';
    out.advance(end - to);
}

const RecordLine *ramdiskLetterLine(std::span<const RecordLine> layout)
{
    for (const RecordLine &entry : layout) {
        if (entry.kind == LineKind::RamdiskLetter)
            return &entry;
        if (const RecordLine *gated = ramdiskLetterLine(entry.gated))
            return gated;
    }
    return nullptr;
}

void repairRamdiskLetters(const RecordLine *line, GameSlot &g)
{
    if (!line || ramdiskLetterNumber(line->text(g, line->index).view()) == 0)
        return;
    for (GameSlot &slot : App.Games) {
        if (ramdiskLetterNumber(slot.MountRamdiskAsDrive.utf8()) != 0)
            slot.MountRamdiskAsDrive = QStringLiteral("R");
    }
}

void composeRecord(LineSink &out, std::span<const RecordLine> layout, GameSlot &g,
                   const core::KeyboardLayoutNames &names, QString &keyboardName)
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
                composeRecord(out, entry.gated, g, names, keyboardName);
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
                composeRecord(out, entry.gated, g, names, keyboardName);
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
            keyboardName = names.stored(entry.text(g, entry.index));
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
            // Put right before composing (repairRamdiskLetters); a caller that did not still
            // writes no number.
            const TextPlace letter = entry.text(g, entry.index);
            if (ramdiskLetterNumber(letter.view()) != 0)
                appendText(out, QStringLiteral("R"));
            else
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

bool writeRecord(QByteArray &out, const RecordLayout &layout, GameSlot &slot)
{
    repairRamdiskLetters(ramdiskLetterLine(layout), slot);
    LineSink sink(out);
    composeRecord(sink, layout, slot, App.KeyboardLayoutNames, App.KeybEnglName);
    return !sink.lineTooLong();
}

} // namespace data
