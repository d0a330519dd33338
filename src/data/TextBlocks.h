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
    SlotText handOut(std::size_t block, const char *chars, qsizetype size);
    // Room for `characters` in the block in hand, starting a new one when it has too little left.
    char *room(qsizetype characters);

    // Every block of this reading stays in hand until it ends, so that a text can be shared from
    // any of them; the last one is filled.
    std::vector<Block> m_blocks;
    char *m_free = nullptr;
    char *m_end = nullptr;
    qsizetype m_nextCapacity = 0;
    // Texts met before, by hash; a newer text of the same place takes it over.
    std::unique_ptr<Noted[]> m_noted;
};

} // namespace data
