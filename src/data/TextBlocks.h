#pragma once

// The texts of a file read line by line, handed out as strings that share blocks of characters. A
// list of thousands of games holds millions of short texts, and an allocation of its own for each
// of them costs more than reading the whole file, in time and in memory.
//
// Each string handed out counts as one user of its block, as any copy of a shared string does: the
// block lives as long as any string of it, and a string that is changed later gets characters of
// its own unless it is the block's last user. Nothing outlives the strings; nothing is kept for
// the next read.

#include <memory>

#include <QByteArrayView>
#include <QString>

namespace data {

class TextBlocks
{
public:
    TextBlocks() = default;
    ~TextBlocks();
    TextBlocks(const TextBlocks &) = delete;
    TextBlocks &operator=(const TextBlocks &) = delete;

    // The text of a line, as TextLineReader::decode() reads it. A text met shortly before shares
    // the characters of that one. An empty line gives a null string, which costs nothing.
    QString take(QByteArrayView line);

private:
    using Header = QTypedArrayData<char16_t>;

    struct Noted
    {
        quint64 hash = 0;
        const char16_t *chars = nullptr;
        qsizetype size = 0;
    };

    // A string over `size` characters of the block at `chars`, which end with a null character.
    QString handOut(const char16_t *chars, qsizetype size);
    char16_t *room(qsizetype characters);
    void startBlock(qsizetype capacity);
    // Gives back the block's users that were counted in advance and not handed out.
    void finishBlock();

    Header *m_block = nullptr;
    char16_t *m_start = nullptr;
    char16_t *m_free = nullptr;
    char16_t *m_end = nullptr;
    qsizetype m_nextCapacity = 0;
    // Users of the block already counted in its reference count, besides this object's own.
    int m_unclaimed = 0;
    // Texts of the block in hand, by hash; an entry that points elsewhere is not used.
    std::unique_ptr<Noted[]> m_noted;
};

} // namespace data
