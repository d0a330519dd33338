#include "data/TextBlocks.h"

#include <algorithm>
#include <cstring>

#include "data/TextLineReader.h"

namespace data {

namespace {

// A longer text gets characters of its own and is not looked out for.
constexpr qsizetype kLongestNoted = 512;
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

// Users a source counts for its reader at the start: more than a reading can hand out.
constexpr qint64 kReaderUsers = qint64(1) << 48;

} // namespace

TextBlocks::TextBlocks(QByteArray &whole)
{
    // The line ends are written over where they stand, without a copy: the bytes are this
    // reading's alone (its line reader holds them too, and reads only up to the line in hand).
    if (whole.isEmpty())
        return;
    char *begin = whole.data_ptr().data();
    // With every source in use (nearly a thousand readings whose texts all live on), the texts
    // are copied.
    m_source = SlotText::openSource(whole, kReaderUsers);
    if (m_source == 0)
        return;
    m_wholeBegin = begin;
    m_wholeSize = quint64(whole.size());
    m_inPlaceLimit = std::min(m_wholeSize, SlotText::kSharedOffsetLimit);
}

TextBlocks::~TextBlocks()
{
    // The users counted and not handed out; the bytes go now when no text holds them, else with
    // their last text.
    if (m_source)
        SlotText::dropSourceUsers(m_source, kReaderUsers - m_handedOut);
}

SlotText TextBlocks::takeCopied(QByteArrayView line)
{
    if (line.isEmpty())
        return SlotText();
    const qsizetype size = line.size();
    if (!isAscii(line)) {
        // UTF-8 as it stands, or bytes that are not, each its own character; such texts are few
        // and not looked out for.
        return SlotText::fromUtf8(asUtf8(line));
    }
    if (size > kLongestNoted)
        return SlotText::fromUtf8(line);
    const quint64 hash = hashOf(line);
    if (!m_noted)
        m_noted = std::make_unique<Noted[]>(kNotedTexts);
    Noted &noted = m_noted[std::size_t(hash) & (kNotedTexts - 1)];
    if (noted.hash == hash && !noted.text.isNull() && noted.text.bytes() == line)
        return noted.text;
    noted = Noted {hash, SlotText::fromUtf8(line)};
    return noted.text;
}

} // namespace data
