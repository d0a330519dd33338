#include "data/TextBlocks.h"

#include <algorithm>
#include <cstring>

#include "data/TextLineReader.h"

namespace data {

namespace {

// Blocks start small, for the few texts of a settings file, and grow to this many characters.
constexpr qsizetype kFirstBlock = 1024;
constexpr qsizetype kLargestBlock = 16 * 1024;
// A longer text gets characters of its own rather than the end of a block.
constexpr qsizetype kLongestInBlock = 512;
// Texts looked out for at once, to be shared when they come again (a power of two).
constexpr std::size_t kNotedTexts = 2048;

// A quick hash of a text: its first, middle and last eight bytes (or four, or the first, middle and
// last byte) and its length. Texts that differ elsewhere only meet in one place of the table; they
// are told apart when compared.
quint64 hashOf(QByteArrayView line)
{
    constexpr quint64 kMix = 0x9E3779B97F4A7C15ull;
    const char *p = line.data();
    const qsizetype size = line.size();
    quint64 first = 0;
    quint64 last = 0;
    quint64 middle = 0;
    if (size >= 8) {
        std::memcpy(&first, p, 8);
        std::memcpy(&last, p + size - 8, 8);
        if (size > 16)
            std::memcpy(&middle, p + size / 2 - 4, 8);
    } else if (size >= 4) {
        quint32 head;
        quint32 tail;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + size - 4, 4);
        first = head;
        last = tail;
    } else {
        first = quint64(uchar(p[0])) | (quint64(uchar(p[size / 2])) << 8)
            | (quint64(uchar(p[size - 1])) << 16);
    }
    quint64 hash = (first ^ (quint64(size) << 56)) * kMix;
    hash = (hash ^ (hash >> 29) ^ last) * kMix;
    hash = (hash ^ (hash >> 29) ^ middle) * kMix;
    // Every byte reaches the low bits, which choose the place in the table.
    return hash ^ (hash >> 32);
}

// The bytes of a line as UTF-8: as they are when they are UTF-8, else each byte its own character.
QByteArray asUtf8(QByteArrayView line)
{
    return TextLineReader::decode(line).toUtf8();
}

} // namespace

TextBlocks::TextBlocks(QByteArray &whole)
{
    // The line ends are written over where they stand, without a copy: the bytes are this
    // reading's alone (its line reader holds them too, and reads only up to the line in hand).
    char *begin = whole.data_ptr().data();
    Header *header = whole.data_ptr().d_ptr();
    if (!header)
        return;
    // This object's own use, as for a block of its own.
    header->ref_.ref();
    m_whole.header = header;
    m_wholeBegin = begin;
    m_wholeEnd = begin + whole.size();
}

TextBlocks::~TextBlocks()
{
    // This object's own use of each block and the users counted but not handed out; a block that
    // no string holds goes now, the others with their last string.
    for (const Block &block : m_blocks)
        release(block);
    if (m_whole.header)
        release(m_whole);
}

void TextBlocks::release(const Block &block)
{
    const int given = block.unclaimed + 1;
    if (block.header->ref_.fetchAndAddOrdered(-given) == given)
        Header::deallocate(block.header);
}

SlotText TextBlocks::takeCopied(QByteArrayView line)
{
    if (line.isEmpty())
        return SlotText();
    const qsizetype size = line.size();
    if (size > kLongestInBlock)
        return SlotText::fromUtf8(isAscii(line) ? line.toByteArray() : asUtf8(line));
    const quint64 hash = hashOf(line);
    if (!m_noted)
        m_noted = std::make_unique<Noted[]>(kNotedTexts);
    Noted &noted = m_noted[std::size_t(hash) & (kNotedTexts - 1)];
    if (noted.hash == hash && noted.size == size && noted.chars
        && std::memcmp(noted.chars, line.data(), std::size_t(size)) == 0)
        return handOut(m_blocks[noted.block], noted.chars, size);
    if (!isAscii(line)) {
        // UTF-8 as it stands, or bytes that are not, each its own character; such texts are few
        // and not looked out for.
        const QByteArray utf8 = asUtf8(line);
        char *to = room(utf8.size() + 1);
        std::memcpy(to, utf8.constData(), std::size_t(utf8.size()));
        to[utf8.size()] = 0;
        m_free += utf8.size() + 1;
        return handOut(m_blocks.back(), to, utf8.size());
    }
    char *to = room(size + 1);
    std::memcpy(to, line.data(), std::size_t(size));
    to[size] = 0;
    m_free += size + 1;
    noted = Noted {hash, to, size, m_blocks.size() - 1};
    return handOut(m_blocks.back(), to, size);
}

char *TextBlocks::room(qsizetype characters)
{
    if (m_end - m_free >= characters)
        return m_free;
    const qsizetype capacity = std::max({characters, m_nextCapacity, kFirstBlock});
    const auto [header, chars] = Header::allocate(capacity);
    Q_CHECK_PTR(header);
    m_blocks.push_back(Block {header, 0});
    m_free = chars;
    m_end = chars + capacity;
    m_nextCapacity = std::min(capacity * 2, kLargestBlock);
    return m_free;
}

} // namespace data
