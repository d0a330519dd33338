#pragma once

// A text of a game slot, kept as UTF-8. A library of thousands of games holds millions of short
// texts, nearly all of them ASCII: as UTF-8 they take half the memory QString's UTF-16 takes, and
// the games list reads and writes them without converting a character.
//
// A slot holds some 260 texts, so a text takes one word: either a pointer to bytes of its own,
// shared by its copies and counted as QByteArray counts its users, or the place of its bytes in a
// buffer of bytes that many texts share, such as a games list read whole (see data::TextBlocks).
// Both kinds end their bytes with a null character. A text that is set or changed gets bytes of
// its own.
//
// A slot text reads and compares like a QString without becoming one: the comparisons, prefixes
// and suffixes below work on the bytes, and utf8() hands them to any routine that takes a view.
// Turning it into a QString costs an allocation and a decoding, so it is never done silently:
// toString() (or an explicit conversion) says where it happens, and the text-producing calls below
// return QStrings.

#include <algorithm>
#include <array>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QUtf8StringView>

#include "platform/ByteText.h"
#include "platform/MemoryAdvice.h"
#include "platform/TextCompare.h"

namespace data {
class TextBlocks;
}

class SlotText
{
public:
    SlotText() noexcept = default;
    SlotText(const QString &text)
        : m_word(wordOf(text.toUtf8()))
    {
    }
    SlotText(QStringView text)
        : m_word(wordOf(text.toUtf8()))
    {
    }
    SlotText(QLatin1StringView text)
        : m_word(wordOf(QString(text).toUtf8()))
    {
    }
    SlotText(const char16_t *text)
        : SlotText(QStringView(text))
    {
    }
    SlotText(QChar c)
        : SlotText(QStringView(&c, 1))
    {
    }
    SlotText(const char *utf8)
        : m_word(wordOf(QByteArrayView(utf8, qsizetype(qstrlen(utf8)))))
    {
    }

    // A text given the value it has already keeps its bytes, which may be shared with many others.
    SlotText &operator=(const QString &text)
    {
        if (*this != text)
            setBytes(text.toUtf8());
        return *this;
    }
    SlotText &operator=(QLatin1StringView text) { return *this = QString(text); }
    SlotText &operator=(const char16_t *text) { return *this = QString::fromUtf16(text); }
    SlotText &operator=(const char *utf8) { return *this = QString::fromUtf8(utf8); }
    SlotText(const SlotText &other) noexcept
        : m_word(other.m_word)
    {
        if (m_word > kEmpty)
            addUser(m_word);
    }
    SlotText(SlotText &&other) noexcept
        : m_word(std::exchange(other.m_word, 0))
    {
    }
    SlotText &operator=(const SlotText &other) noexcept
    {
        if (other.m_word > kEmpty)
            addUser(other.m_word);
        dropWord(std::exchange(m_word, other.m_word));
        return *this;
    }
    SlotText &operator=(SlotText &&other) noexcept
    {
        dropWord(std::exchange(m_word, std::exchange(other.m_word, 0)));
        return *this;
    }
    ~SlotText() { dropWord(m_word); }

    // Works on the text as a QString, keeping the result only when it differs; whether it did.
    template<class Edit> bool edit(Edit &&edit)
    {
        QString text = toString();
        std::forward<Edit>(edit)(text);
        if (*this == text)
            return false;
        setBytes(text.toUtf8());
        return true;
    }

    // UTF-8 bytes as a QString. A byte order mark at the start is a character of the value there,
    // where QString::fromUtf8 would take it for a file's mark and drop it.
    static QString textOfUtf8(QByteArrayView utf8);

    // Bytes that are UTF-8 already, copied as they are; null bytes give a null text.
    static SlotText fromUtf8(QByteArrayView utf8)
    {
        SlotText text;
        text.m_word = wordOf(utf8);
        return text;
    }

    // The bytes, followed by a null character (a null text has neither).
    QUtf8StringView utf8() const noexcept
    {
        if (m_word & kShared) {
            return QUtf8StringView(s_sourceBytes[(m_word >> 1) & kSourceMask] + (m_word >> 32),
                                   qsizetype((m_word >> 11) & kSharedSizeMask));
        }
        if (m_word == 0)
            return QUtf8StringView();
        const Own *own = ownOf(m_word);
        return QUtf8StringView(reinterpret_cast<const char *>(own + 1), qsizetype(own->size));
    }
    QByteArrayView bytes() const noexcept
    {
        const QUtf8StringView view = utf8();
        return QByteArrayView(view.data(), view.size());
    }

    // Asks the memory ahead of time for the text, for a pass over many: for where the text is
    // held when `far`, else for its first bytes, which that tells where to find.
    void readAhead(bool far) const noexcept
    {
        if (far)
            platform::readAhead(this);
        else if (const char *first = bytes().data())
            platform::readAhead(first);
    }

    QString toString() const { return textOfUtf8(bytes()); }
    explicit operator QString() const { return toString(); }

    bool isEmpty() const noexcept { return utf8().isEmpty(); }
    bool isNull() const noexcept { return m_word == 0; }
    void clear() noexcept { dropWord(std::exchange(m_word, 0)); }
    // The length in UTF-16 code units, as QString counts; it scans every byte of the text.
    qsizetype countUtf16Units() const noexcept;

    template<class T> bool startsWith(const T &t, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return hasAffix(t, cs, false);
    }
    template<class T> bool endsWith(const T &t, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return hasAffix(t, cs, true);
    }
    template<class T> bool contains(const T &t, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return toString().contains(t, cs);
    }
    // Whether the texts are the same, the letter case aside where `cs` says so.
    bool same(QAnyStringView other, Qt::CaseSensitivity cs) const
    {
        if (const int decided = asciiSame(bytes(), other, cs); decided >= 0)
            return decided == 1;
        return compare(other, cs) == 0;
    }
    // Orders as QString::compare does: by UTF-16 code units, where a character beyond 16 bits
    // comes before U+E000 to U+FFFF (it does not by its code point, which UTF-8 follows).
    int compare(QAnyStringView other, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    QString trimmed() const { return toString().trimmed(); }
    QString toLower() const { return toString().toLower(); }
    QString toUpper() const { return toString().toUpper(); }
    QString mid(qsizetype position, qsizetype n = -1) const { return toString().mid(position, n); }
    QString left(qsizetype n) const { return toString().left(n); }
    QString right(qsizetype n) const { return toString().right(n); }
    QString chopped(qsizetype n) const { return toString().chopped(n); }

    template<class... Args> SlotText &replace(Args &&...args)
    {
        edit([&](QString &text) { text.replace(std::forward<Args>(args)...); });
        return *this;
    }
    template<class... Args> SlotText &remove(Args &&...args)
    {
        edit([&](QString &text) { text.remove(std::forward<Args>(args)...); });
        return *this;
    }
    SlotText &append(QAnyStringView text);
    SlotText &prepend(QAnyStringView text);
    SlotText &operator+=(QAnyStringView text) { return append(text); }
    SlotText &operator+=(const SlotText &text);

    friend bool operator==(const SlotText &a, const SlotText &b) noexcept
    {
        return a.m_word == b.m_word || a.bytes() == b.bytes();
    }
    friend bool operator==(const SlotText &a, const QString &b) noexcept
    {
        return QAnyStringView::equal(a.utf8(), b);
    }
    friend bool operator==(const SlotText &a, QStringView b) noexcept
    {
        return QAnyStringView::equal(a.utf8(), b);
    }
    friend bool operator==(const SlotText &a, QLatin1StringView b) noexcept
    {
        return QAnyStringView::equal(a.utf8(), b);
    }
    friend bool operator==(const SlotText &a, const char16_t *b) noexcept
    {
        return QAnyStringView::equal(a.utf8(), QStringView(b));
    }
    friend bool operator==(const SlotText &a, const char *b) noexcept
    {
        return QAnyStringView::equal(a.utf8(), QUtf8StringView(b));
    }
    friend bool operator==(const SlotText &a, QChar b) noexcept
    {
        return QAnyStringView::equal(a.utf8(), QStringView(&b, 1));
    }

    friend bool operator<(const SlotText &a, const SlotText &b) { return a.compare(b.utf8()) < 0; }
    friend bool operator<(const SlotText &a, const QString &b) { return a.compare(b) < 0; }
    friend bool operator<(const QString &a, const SlotText &b) { return b.compare(a) > 0; }

private:
    template<class T> bool hasAffix(const T &t, Qt::CaseSensitivity cs, bool atEnd) const
    {
        if constexpr (std::is_same_v<T, QLatin1Char> || std::is_same_v<T, char16_t>) {
            return hasAffix(QChar(t), cs, atEnd);
        } else if (isNull()) {
            // QString tells a null text from an empty one here: an empty affix does not begin a
            // null text.
            return atEnd ? QString().endsWith(t, cs) : QString().startsWith(t, cs);
        } else {
            // The usual case, a slash or a few ASCII letters looked for as they are, compares
            // bytes where they stand.
            const QByteArrayView bytes = this->bytes();
            if constexpr (std::is_same_v<T, QChar>) {
                if (t.unicode() < 0x80 && cs == Qt::CaseSensitive) {
                    return !bytes.isEmpty()
                        && uchar(atEnd ? bytes.back() : bytes.front()) == t.unicode();
                }
            } else if constexpr (std::is_same_v<T, QLatin1StringView>) {
                if (cs == Qt::CaseSensitive && isAscii(t)) {
                    const QByteArrayView affix(t.data(), t.size());
                    return atEnd ? platform::bytesEndWith(bytes, affix)
                                 : platform::bytesBeginWith(bytes, affix);
                }
            }
            if constexpr (std::is_constructible_v<QAnyStringView, const T &>) {
                if (const int decided = asciiAffix(bytes, QAnyStringView(t), cs, atEnd);
                    decided >= 0)
                    return decided == 1;
            }
            return atEnd ? toString().endsWith(t, cs) : toString().startsWith(t, cs);
        }
    }

    static bool isAscii(QLatin1StringView text) noexcept
    {
        return std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; });
    }

    // 1 when `other` begins (or ends) the bytes, 0 when not; -1 when a character beyond ASCII
    // leaves it to the full comparison.
    static int asciiAffix(QByteArrayView bytes, QAnyStringView other, Qt::CaseSensitivity cs,
                          bool atEnd) noexcept;
    // The same for the whole text.
    static int asciiSame(QByteArrayView bytes, QAnyStringView other,
                         Qt::CaseSensitivity cs) noexcept;

    // The word: 0 for a null text; with its lowest bit clear, a pointer to an Own, which the bytes
    // and their null character follow; with it set, the bytes in a shared buffer, the source's
    // number in bits 1 to 10 (0 for the empty text), their size in bits 11 to 31 and their offset
    // in the source in bits 32 to 63.
    struct Own
    {
        std::atomic<int> users;
        quint32 size;
    };
    static constexpr quint64 kShared = 1;
    static constexpr quint64 kEmpty = kShared;
    static constexpr int kSources = 1024;
    static constexpr quint64 kSourceMask = kSources - 1;
    static constexpr quint64 kSharedSizeMask = (quint64(1) << 21) - 1;
    static constexpr quint64 kSharedOffsetLimit = quint64(1) << 32;

    static const Own *ownOf(quint64 word) noexcept
    {
        // The word is a tagged pointer: the cast back is the one way to reach the block.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        return reinterpret_cast<const Own *>(quintptr(word));
    }
    // The word of a copy of the bytes: null for null bytes.
    static quint64 wordOf(QByteArrayView utf8);
    void setBytes(QByteArrayView utf8)
    {
        SlotText text = fromUtf8(utf8);
        std::swap(m_word, text.m_word);
    }
    static void addUser(quint64 word) noexcept;
    static void dropWord(quint64 word) noexcept
    {
        if (word > kEmpty)
            dropUser(word);
    }
    static void dropUser(quint64 word) noexcept;

    // Buffers of bytes many texts share (see data::TextBlocks), by number. A source counts its
    // users: each text of it, and whoever hands its texts out for as long as it does.
    friend class data::TextBlocks;
    static int openSource(const QByteArray &bytes, qint64 users);
    static SlotText inSource(int source, qsizetype offset, qsizetype size) noexcept
    {
        SlotText text;
        text.m_word
            = kShared | (quint64(source) << 1) | (quint64(size) << 11) | (quint64(offset) << 32);
        return text;
    }
    static void dropSourceUsers(int source, qint64 users) noexcept;
    static const char *s_sourceBytes[kSources];

    quint64 m_word = 0;
};

size_t qHash(const SlotText &text, size_t seed = 0) noexcept;

// The texts of an array of a slot as QStrings, and back.
template<std::size_t N> std::array<QString, N> toStrings(const std::array<SlotText, N> &texts)
{
    std::array<QString, N> strings;
    for (std::size_t i = 0; i < N; ++i)
        strings[i] = texts[i].toString();
    return strings;
}

template<std::size_t N>
bool operator==(const std::array<SlotText, N> &texts, const std::array<QString, N> &strings)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!(texts[i] == strings[i]))
            return false;
    }
    return true;
}

template<std::size_t N> std::array<SlotText, N> toSlotTexts(const std::array<QString, N> &strings)
{
    std::array<SlotText, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = strings[i];
    return texts;
}

// How a failed comparison in a test shows the text.
char *toString(const SlotText &text);

// A slot's text compared as names and words are compared throughout the program (see
// platform/TextCompare.h), without turning it into a QString first.
namespace platform {

// Templates, so that a QString, which turns into a slot text as readily as into a view, takes the
// overloads of QStringView.
template<std::same_as<SlotText> Text> bool sameText(const Text &a, QAnyStringView b)
{
    if (a.same(b, Qt::CaseInsensitive))
        return true;
    // Only a text that holds a letter in a form of its own is read again.
    return (mayTakeAnotherForm(a.utf8()) || mayTakeAnotherForm(b))
        && sameTextInAnyForm(a.toString(), b.toString());
}

template<std::same_as<SlotText> Text> bool sameText(QStringView a, const Text &b)
{
    return sameText(b, a);
}

template<std::same_as<SlotText> Text> bool sameText(const Text &a, const Text &b)
{
    return sameText(a, QAnyStringView(b.utf8()));
}

template<std::same_as<SlotText> Text>
bool sameTextAny(const Text &text, std::initializer_list<const char *> values)
{
    return std::any_of(values.begin(), values.end(),
                       [&text](const char *value) { return sameText(text, value); });
}

template<std::same_as<SlotText> Text>
bool sameTextAny(const Text &text, std::initializer_list<QStringView> values)
{
    return std::any_of(values.begin(), values.end(),
                       [&text](QStringView value) { return sameText(text, value); });
}

} // namespace platform
