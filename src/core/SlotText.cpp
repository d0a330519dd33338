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
        // The last n bytes are the last n characters only when none of them is beyond ASCII; a
        // character before the first one that differs could still fold to the letter looked for
        // (the Kelvin sign to "k").
        if (atEnd && std::any_of(from, from + n, [](char c) { return uchar(c) >= 0x80; }))
            return -1;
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

int SlotText::compare(QAnyStringView other, Qt::CaseSensitivity cs) const
{
    const int decided = other.visit([&](auto view) -> int {
        const qsizetype n = std::min(view.size(), m_utf8.size());
        for (qsizetype i = 0; i < n; ++i) {
            uint a = uchar(m_utf8[i]);
            uint b = unitOf(view[i]);
            if (a >= 0x80 || b >= 0x80)
                return 2;
            if (cs == Qt::CaseInsensitive) {
                a = a >= 'A' && a <= 'Z' ? a + ('a' - 'A') : a;
                b = b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b;
            }
            if (a != b)
                return a < b ? -1 : 1;
        }
        // The same so far, character for character: the longer one has characters more.
        return m_utf8.size() == view.size() ? 0 : m_utf8.size() < view.size() ? -1 : 1;
    });
    if (decided != 2)
        return decided;
    // Beyond ASCII the order is QString's own, in UTF-16 and with its case folding.
    const QString text = toString();
    return other.visit([&](auto view) {
        if constexpr (std::is_same_v<
                          decltype(view),
                          QStringView> || std::is_same_v<decltype(view), QLatin1StringView>)
            return QStringView(text).compare(view, cs);
        else
            return QStringView(text).compare(QString::fromUtf8(view.data(), view.size()), cs);
    });
}

qsizetype SlotText::countUtf16Units() const noexcept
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
