#include "core/SlotText.h"

#include <QHashFunctions>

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
