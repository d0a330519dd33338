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

#include "core/SlotText.h"
#include <QByteArrayView>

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
    // the characters of that one. An empty line gives a null text, which costs nothing.
    SlotText take(QByteArrayView line)
    {
        // A line of the bytes read whole, as nearly every line of a big list is, is handed out in
        // place; the byte after it is its line end, or the null character after the last byte.
        const qsizetype size = line.size();
        if (size > 0 && m_source && line.data() >= m_wholeBegin && line.data() + size <= m_wholeEnd
            && quint64(size) <= SlotText::kSharedSizeMask
            && quint64(line.data() - m_wholeBegin) < SlotText::kSharedOffsetLimit
            && isAscii(line)) {
            const qsizetype offset = line.data() - m_wholeBegin;
            m_wholeBegin[offset + size] = 0;
            ++m_handedOut;
            return SlotText::inSource(m_source, offset, size);
        }
        return takeCopied(line);
    }

    // Whether the bytes are ASCII, eight at a time.
    static bool isAscii(QByteArrayView line)
    {
        const qsizetype size = line.size();
        const char *bytes = line.data();
        qsizetype i = 0;
        for (; i + 8 <= size; i += 8) {
            quint64 eight;
            std::memcpy(&eight, bytes + i, 8);
            if (eight & 0x8080808080808080ull)
                return false;
        }
        for (; i < size; ++i) {
            if (uchar(bytes[i]) >= 0x80)
                return false;
        }
        return true;
    }

private:
    struct Noted
    {
        quint64 hash = 0;
        SlotText text;
    };

    SlotText takeCopied(QByteArrayView line);

    // The source of the bytes read whole (0 when there are none), and where they stand.
    int m_source = 0;
    char *m_wholeBegin = nullptr;
    char *m_wholeEnd = nullptr;
    // Texts of the source handed out; the source counted more users than it will ever have at
    // the start, and takes back those it did not hand out at the end.
    qint64 m_handedOut = 0;
    // Texts met before, by hash; a newer text of the same place takes it over.
    std::unique_ptr<Noted[]> m_noted;
};

} // namespace data
