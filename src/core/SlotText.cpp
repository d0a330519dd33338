#include "core/SlotText.h"

#include <algorithm>

#include <QHashFunctions>

namespace {

uint unitOf(QChar c)
{
    return c.unicode();
}

uint unitOf(QLatin1Char c)
{
    return uchar(c.toLatin1());
}

uint unitOf(char c)
{
    return uchar(c);
}

bool sameAscii(uint a, uint b, Qt::CaseSensitivity cs)
{
    if (a == b)
        return true;
    if (cs == Qt::CaseSensitive)
        return false;
    const auto fold = [](uint c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return fold(a) == fold(b);
}

} // namespace

int SlotText::asciiAffix(QByteArrayView bytes, QAnyStringView other, Qt::CaseSensitivity cs,
                         bool atEnd) noexcept
{
    return other.visit([&](auto view) -> int {
        const qsizetype n = view.size();
        for (qsizetype i = 0; i < n; ++i) {
            if (unitOf(view[i]) >= 0x80)
                return -1;
        }
        // Characters of ASCII take a byte each: a text of fewer bytes has fewer characters.
        if (n > bytes.size())
            return 0;
        const char *from = atEnd ? bytes.data() + bytes.size() - n : bytes.data();
        for (qsizetype i = 0; i < n; ++i) {
            const uint b = uchar(from[i]);
            if (b >= 0x80)
                return -1;
            if (!sameAscii(b, unitOf(view[i]), cs))
                return 0;
        }
        return 1;
    });
}

int SlotText::asciiSame(QByteArrayView bytes, QAnyStringView other, Qt::CaseSensitivity cs) noexcept
{
    return other.visit([&](auto view) -> int {
        const qsizetype n = std::min(view.size(), bytes.size());
        for (qsizetype i = 0; i < n; ++i) {
            const uint a = uchar(bytes[i]);
            const uint b = unitOf(view[i]);
            if (a >= 0x80 || b >= 0x80)
                return -1;
            if (!sameAscii(a, b, cs))
                return 0;
        }
        // The same so far, character for character: the longer one has characters more.
        return view.size() == bytes.size() ? 1 : 0;
    });
}

qsizetype SlotText::size() const noexcept
{
    // Every byte that starts a character counts one code unit, and a four-byte character, which
    // UTF-16 writes as a surrogate pair, one more.
    qsizetype units = 0;
    for (const char c : m_utf8) {
        const uchar b = uchar(c);
        if ((b & 0xC0) != 0x80)
            ++units;
        if (b >= 0xF0)
            ++units;
    }
    return units;
}

SlotText &SlotText::append(QAnyStringView text)
{
    m_utf8 += text.toString().toUtf8();
    return *this;
}

SlotText &SlotText::prepend(QAnyStringView text)
{
    m_utf8.prepend(text.toString().toUtf8());
    return *this;
}

size_t qHash(const SlotText &text, size_t seed) noexcept
{
    return qHash(text.utf8Bytes(), seed);
}

char *toString(const SlotText &text)
{
    return qstrdup(text.toString().toUtf8().constData());
}
