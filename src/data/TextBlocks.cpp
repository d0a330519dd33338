#include "data/TextBlocks.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// Users of a block counted at once, so that handing out a string costs no atomic operation.
constexpr int kUsersAtOnce = 4096;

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

// The texts compared are short: comparing them here, eight characters at a time, is quicker than
// the library's call.
bool sameLatin1(const char16_t *chars, QByteArrayView line)
{
    const qsizetype size = line.size();
    const char *bytes = line.data();
    qsizetype i = 0;
#if defined(__SSE2__)
    if (size >= 8) {
        const __m128i zero = _mm_setzero_si128();
        auto sameEight = [&](qsizetype at) {
            const __m128i wide = _mm_unpacklo_epi8(
                _mm_loadl_epi64(reinterpret_cast<const __m128i *>(bytes + at)), zero);
            const __m128i have = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chars + at));
            return _mm_movemask_epi8(_mm_cmpeq_epi16(wide, have)) == 0xFFFF;
        };
        for (; i + 8 < size; i += 8) {
            if (!sameEight(i))
                return false;
        }
        // The last eight, which may overlap those before.
        return sameEight(size - 8);
    }
#endif
    for (; i < size; ++i) {
        if (chars[i] != uchar(bytes[i]))
            return false;
    }
    return true;
}

// ASCII bytes as characters, eight at a time; false, with some written, at a byte beyond ASCII.
bool widenAscii(char16_t *to, QByteArrayView line)
{
    const qsizetype size = line.size();
    const char *bytes = line.data();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= size; i += 8) {
        const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(bytes + i));
        if (_mm_movemask_epi8(eight) & 0xFF)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i), _mm_unpacklo_epi8(eight, zero));
    }
#endif
    for (; i < size; ++i) {
        if (uchar(bytes[i]) >= 0x80)
            return false;
        to[i] = uchar(bytes[i]);
    }
    return true;
}

} // namespace

TextBlocks::~TextBlocks()
{
    // This object's own use of each block and the users counted but not handed out; a block that
    // no string holds goes now, the others with their last string.
    for (const Block &block : m_blocks) {
        const int given = block.unclaimed + 1;
        if (block.header->ref_.fetchAndAddOrdered(-given) == given)
            Header::deallocate(block.header);
    }
}

QString TextBlocks::take(QByteArrayView line)
{
    if (line.isEmpty())
        return QString();
    const qsizetype size = line.size();
    if (size > kLongestInBlock)
        return TextLineReader::decode(line);
    // Only texts of ASCII are noted, so a text found equal to one is ASCII as well.
    const quint64 hash = hashOf(line);
    if (!m_noted)
        m_noted = std::make_unique<Noted[]>(kNotedTexts);
    Noted &noted = m_noted[std::size_t(hash) & (kNotedTexts - 1)];
    if (noted.hash == hash && noted.size == size && noted.chars && sameLatin1(noted.chars, line))
        return handOut(noted.block, noted.chars, size);
    char16_t *to = room(size + 1);
    if (!widenAscii(to, line)) {
        // UTF-8, or bytes that are not, each its own character: never more characters than
        // bytes, so the room taken is enough.
        const QString text = TextLineReader::decode(line);
        std::memcpy(to, text.constData(), std::size_t(text.size()) * sizeof(char16_t));
        to[text.size()] = 0;
        m_free += text.size() + 1;
        return handOut(m_blocks.size() - 1, to, text.size());
    }
    to[size] = 0;
    m_free += size + 1;
    noted = Noted {hash, to, size, m_blocks.size() - 1};
    return handOut(noted.block, to, size);
}

QString TextBlocks::handOut(std::size_t index, const char16_t *chars, qsizetype size)
{
    Block &block = m_blocks[index];
    if (block.unclaimed == 0) {
        block.header->ref_.fetchAndAddRelaxed(kUsersAtOnce);
        block.unclaimed = kUsersAtOnce;
    }
    --block.unclaimed;
    return QString(QStringPrivate(block.header, const_cast<char16_t *>(chars), size));
}

char16_t *TextBlocks::room(qsizetype characters)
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
