#include "core/SlotText.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include <QHashFunctions>
#include <QMutex>
#include <QStringDecoder>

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

// What the program knows of each source: the bytes it holds, kept by a pointer so that nothing
// here needs destroying as the program ends, while texts may still be around.
struct Source
{
    std::atomic<qint64> users;
    QByteArray *bytes;
};

constinit Source sources[1024] {};
constinit QBasicMutex sourcesMutex;

} // namespace

const char *SlotText::s_sourceBytes[SlotText::kSources] = {""};

quint64 SlotText::wordOf(QByteArrayView utf8)
{
    if (utf8.data() == nullptr)
        return 0;
    if (utf8.isEmpty())
        return kEmpty;
    if (utf8.size() > std::numeric_limits<qint32>::max())
        qBadAlloc();
    void *block = std::malloc(sizeof(Own) + std::size_t(utf8.size()) + 1);
    Q_CHECK_PTR(block);
    Own *own = new (block) Own {{1}, quint32(utf8.size())};
    char *chars = reinterpret_cast<char *>(own + 1);
    std::memcpy(chars, utf8.data(), std::size_t(utf8.size()));
    chars[utf8.size()] = 0;
    return quint64(reinterpret_cast<quintptr>(own));
}

void SlotText::addUser(quint64 word) noexcept
{
    if (word & kShared)
        sources[(word >> 1) & kSourceMask].users.fetch_add(1, std::memory_order_relaxed);
    else
        const_cast<Own *>(ownOf(word))->users.fetch_add(1, std::memory_order_relaxed);
}

void SlotText::dropUser(quint64 word) noexcept
{
    if (word & kShared) {
        dropSourceUsers(int((word >> 1) & kSourceMask), 1);
        return;
    }
    Own *own = const_cast<Own *>(ownOf(word));
    if (own->users.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        own->~Own();
        std::free(own);
    }
}

int SlotText::openSource(const QByteArray &bytes, qint64 users)
{
    const QMutexLocker locker(&sourcesMutex);
    // Source 0 is that of the empty text, which counts no users.
    for (int n = 1; n < kSources; ++n) {
        Source &source = sources[n];
        if (source.bytes)
            continue;
        source.bytes = new QByteArray(bytes);
        source.users.store(users, std::memory_order_relaxed);
        s_sourceBytes[n] = source.bytes->constData();
        return n;
    }
    return 0;
}

void SlotText::dropSourceUsers(int source, qint64 users) noexcept
{
    Source &entry = sources[source];
    if (entry.users.fetch_sub(users, std::memory_order_acq_rel) != users)
        return;
    QByteArray *bytes = nullptr;
    {
        const QMutexLocker locker(&sourcesMutex);
        bytes = std::exchange(entry.bytes, nullptr);
    }
    delete bytes;
}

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
    const QByteArrayView bytes = this->bytes();
    const int decided = other.visit([&](auto view) -> int {
        const qsizetype n = std::min(view.size(), bytes.size());
        for (qsizetype i = 0; i < n; ++i) {
            uint a = uchar(bytes[i]);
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
        return bytes.size() == view.size() ? 0 : bytes.size() < view.size() ? -1 : 1;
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
            return QStringView(text).compare(
                textOfUtf8(
                    QByteArrayView(reinterpret_cast<const char *>(view.data()), view.size())),
                cs);
    });
}

QString SlotText::textOfUtf8(QByteArrayView utf8)
{
    if (!utf8.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(utf8);
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless
                               | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

qsizetype SlotText::countUtf16Units() const noexcept
{
    // Every byte that starts a character counts one code unit, and a four-byte character, which
    // UTF-16 writes as a surrogate pair, one more.
    qsizetype units = 0;
    for (const char c : bytes()) {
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
    setBytes(bytes().toByteArray() + text.toString().toUtf8());
    return *this;
}

SlotText &SlotText::prepend(QAnyStringView text)
{
    setBytes(text.toString().toUtf8() + bytes().toByteArray());
    return *this;
}

SlotText &SlotText::operator+=(const SlotText &text)
{
    setBytes(bytes().toByteArray() + text.bytes().toByteArray());
    return *this;
}

size_t qHash(const SlotText &text, size_t seed) noexcept
{
    return qHash(text.bytes(), seed);
}

char *toString(const SlotText &text)
{
    return qstrdup(text.toString().toUtf8().constData());
}
