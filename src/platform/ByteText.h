#pragma once

// Checks on the UTF-8 bytes of a text where they stand, for passes over every game of a library
// that would otherwise turn each text into a QString only to find it as it should be. They answer
// for ASCII bytes alone: beyond ASCII, Qt's letter case rules (the Kelvin sign folds to "k", the
// long s to "s") are for QString to apply.

#include <algorithm>

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>

namespace platform {

inline bool isAsciiBytes(QByteArrayView bytes) noexcept
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// Whether `bytes` begin or end with `affix`, and whether they hold `part`, compared where they
// stand: QByteArrayView's own calls go into Qt's library for every text, which a pass over every
// path of every game otherwise spends most of its time on.
inline bool bytesBeginWith(QByteArrayView bytes, QByteArrayView prefix) noexcept
{
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

inline bool bytesEndWith(QByteArrayView bytes, QByteArrayView suffix) noexcept
{
    return bytes.size() >= suffix.size()
        && std::equal(suffix.begin(), suffix.end(), bytes.end() - suffix.size());
}

inline bool bytesContain(QByteArrayView bytes, QByteArrayView part) noexcept
{
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

inline char lowerAscii(char c) noexcept
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// Whether the ASCII bytes hold `lowered`, which is lower case, in any letter case.
inline bool asciiContainsNoCase(QByteArrayView bytes, QLatin1StringView lowered) noexcept
{
    const qsizetype n = lowered.size();
    for (qsizetype at = 0; at + n <= bytes.size(); ++at) {
        qsizetype i = 0;
        while (i < n && lowerAscii(bytes[at + i]) == lowered[i].toLatin1())
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

// `bytes`, which are ASCII, in lower case; `into` is reused, so a pass lowers without allocating.
inline void lowerAsciiInto(QByteArray &into, QByteArrayView bytes)
{
    into.resize(bytes.size());
    std::transform(bytes.begin(), bytes.end(), into.begin(), lowerAscii);
}

} // namespace platform
