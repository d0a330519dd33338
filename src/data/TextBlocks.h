#pragma once

// The texts of a file read line by line, handed out as strings that share blocks of characters. A
// list of thousands of games holds millions of short texts, and an allocation of its own for each
// of them costs more than reading the whole file, in time and in memory.
//
// Each string handed out counts as one user of its block, as any copy of a shared string does: the
// block lives as long as any string of it, and a string that is changed later gets characters of
// its own unless it is the block's last user. A text that recurs (a setting word from game to
// game, a game's folder in several of its values) shares the characters of its last copy. Nothing
// outlives the strings; nothing is kept for the next reading.

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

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
    // the reading holds `whole`. A line from elsewhere goes into the blocks.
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
        if (size > 0 && m_whole.header && line.data() >= m_wholeBegin
            && line.data() + size <= m_wholeEnd && isAscii(line)) {
            char *chars = m_wholeBegin + (line.data() - m_wholeBegin);
            chars[size] = 0;
            return handOut(m_whole, chars, size);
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
    using Header = QTypedArrayData<char>;

    struct Block
    {
        Header *header = nullptr;
        // Users of the block already counted in its reference count, besides this object's own.
        int unclaimed = 0;
    };

    struct Noted
    {
        quint64 hash = 0;
        const char *chars = nullptr;
        qsizetype size = 0;
        std::size_t block = 0;
    };

    // A string over `size` characters of `block` at `chars`, which end with a null character.
    static SlotText handOut(Block &block, const char *chars, qsizetype size)
    {
        if (block.unclaimed == 0) {
            block.header->ref_.fetchAndAddRelaxed(kUsersAtOnce);
            block.unclaimed = kUsersAtOnce;
        }
        --block.unclaimed;
        return SlotText::fromUtf8(
            QByteArray(QByteArrayData(block.header, const_cast<char *>(chars), size)));
    }
    // Users of a block counted at once, so that handing out a string costs no atomic operation.
    static constexpr int kUsersAtOnce = 4096;
    SlotText takeCopied(QByteArrayView line);
    static void release(const Block &block);
    // Room for `characters` in the block in hand, starting a new one when it has too little left.
    char *room(qsizetype characters);

    // Every block of this reading stays in hand until it ends, so that a text can be shared from
    // any of them; the last one is filled.
    std::vector<Block> m_blocks;
    // The bytes of the file read whole, when there are any, and where they stand.
    Block m_whole;
    char *m_wholeBegin = nullptr;
    char *m_wholeEnd = nullptr;
    char *m_free = nullptr;
    char *m_end = nullptr;
    qsizetype m_nextCapacity = 0;
    // Texts met before, by hash; a newer text of the same place takes it over.
    std::unique_ptr<Noted[]> m_noted;
};

} // namespace data
