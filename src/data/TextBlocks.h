#pragma once

// The texts of a file read line by line, handed out as slot texts. A list of thousands of games
// holds millions of short texts, and an allocation of its own for each of them costs more than
// reading the whole file, in time and in memory.
//
// The ASCII texts of a file read whole keep their characters where they stand in its bytes, which
// live as long as any text of them. A text that recurs among the others (a setting word from game
// to game, a game's folder in several of its values) shares the characters of its last copy.
// Nothing outlives the texts; nothing is kept for the next reading.

#include <cstddef>
#include <cstring>
#include <memory>

#include <QByteArrayView>
#include <QtEndian>

#include "core/SlotText.h"

namespace data {

class TextBlocks
{
public:
    TextBlocks() = default;
    // Texts of `whole`, the bytes of a file read at once, keep their characters where they stand
    // in it: a line of ASCII is handed out in place, its line end turned into the null character
    // that ends it, so that reading a big list copies none of its texts. The lines handed to
    // take() are those of `whole`, in their order, as TextLineReader hands them out; nothing but
    // the reading holds `whole`. A line from elsewhere is copied.
    explicit TextBlocks(QByteArray &whole);
    ~TextBlocks();
    TextBlocks(const TextBlocks &) = delete;
    TextBlocks &operator=(const TextBlocks &) = delete;

    // The text of a line, as TextLineReader::decode() reads it. A text met shortly before shares
    // the characters of that one. An empty line gives a null text, which costs nothing. Taken
    // once for nearly every line of a big list, it is always built into its caller.
    Q_ALWAYS_INLINE SlotText take(QByteArrayView line)
    {
        // A line of the bytes read whole, as nearly every line of a big list is, is handed out in
        // place; the byte after it is its line end, or the null character after the last byte.
        // The two tests are one comparison each because the numbers are unsigned: a line that
        // starts before `whole` gives an offset that wraps round to beyond every limit, and an
        // empty line a `size - 1` that wraps round to beyond the mask, so both go to the copy.
        const quint64 offset = quint64(quintptr(line.data()) - quintptr(m_wholeBegin));
        const quint64 size = quint64(line.size());
        if (offset < m_inPlaceLimit && size - 1 < SlotText::kSharedSizeMask
            && offset + size <= m_wholeSize
            && isAscii(line.data(), qsizetype(size), qsizetype(m_wholeSize - offset) + 1)) {
            m_wholeBegin[offset + size] = 0;
            ++m_handedOut;
            return SlotText::inSource(m_source, qsizetype(offset), qsizetype(size));
        }
        return takeCopied(line);
    }

    // Whether the `size` bytes at `bytes` are ASCII, eight at a time. `readable` bytes from `bytes`
    // on may be read, the `size` among them; with eight of them a short line is looked at in one
    // step.
    static bool isAscii(const char *bytes, qsizetype size, qsizetype readable)
    {
        constexpr quint64 kHighBits = 0x8080808080808080ull;
        if (size < 8) {
            if (readable >= 8) {
                const quint64 eight = qFromLittleEndian<quint64>(bytes);
                return (eight & kHighBits & ((quint64(1) << (8 * size)) - 1)) == 0;
            }
            for (qsizetype i = 0; i < size; ++i) {
                if (uchar(bytes[i]) >= 0x80)
                    return false;
            }
            return true;
        }
        // The last eight bytes are looked at too, over those before them where the size is not a
        // multiple of eight.
        quint64 any = qFromUnaligned<quint64>(bytes + size - 8);
        for (qsizetype i = 0; i + 8 <= size; i += 8)
            any |= qFromUnaligned<quint64>(bytes + i);
        return (any & kHighBits) == 0;
    }
    static bool isAscii(QByteArrayView line)
    {
        return isAscii(line.data(), line.size(), line.size());
    }

private:
    struct Noted
    {
        quint64 hash = 0;
        SlotText text;
    };

    SlotText takeCopied(QByteArrayView line);

    // The source of the bytes read whole (0 when there are none), where they stand, how many
    // there are, and below which offset a text may stand in place (0 without a source).
    int m_source = 0;
    char *m_wholeBegin = nullptr;
    quint64 m_wholeSize = 0;
    quint64 m_inPlaceLimit = 0;
    // Texts of the source handed out; the source counted more users than it will ever have at
    // the start, and takes back those it did not hand out at the end.
    qint64 m_handedOut = 0;
    // Texts met before, by hash; a newer text of the same place takes it over.
    std::unique_ptr<Noted[]> m_noted;
};

} // namespace data
