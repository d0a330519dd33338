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
    SlotText take(QByteArrayView line);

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
    SlotText handOut(Block &block, const char *chars, qsizetype size);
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
