#pragma once

// A text of a game slot, kept as UTF-8. A library of thousands of games holds millions of short
// texts, nearly all of them ASCII: as UTF-8 they take half the memory QString's UTF-16 takes, and
// the games list reads and writes them without converting a character. The texts read from a file
// share blocks of bytes (see data::TextBlocks); a text that is set or changed gets bytes of its
// own.
//
// A slot text reads and compares like a QString without becoming one: the comparisons, prefixes
// and suffixes below work on the bytes, and utf8() hands them to any routine that takes a view.
// Turning it into a QString costs an allocation and a decoding, so it is never done silently:
// toString() (or an explicit conversion) says where it happens, and the text-producing calls below
// return QStrings.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QUtf8StringView>

class SlotText
{
public:
    SlotText() noexcept = default;
    SlotText(const QString &text)
        : m_utf8(text.toUtf8())
    {
    }
    SlotText(QStringView text)
        : m_utf8(text.toUtf8())
    {
    }
    SlotText(QLatin1StringView text)
        : m_utf8(QString(text).toUtf8())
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
        : m_utf8(utf8)
    {
    }

    // A text given the value it has already keeps its bytes, which may be shared with many others.
    SlotText &operator=(const QString &text)
    {
        if (*this != text)
            m_utf8 = text.toUtf8();
        return *this;
    }
    SlotText &operator=(QLatin1StringView text) { return *this = QString(text); }
    SlotText &operator=(const char16_t *text) { return *this = QString::fromUtf16(text); }
    SlotText &operator=(const char *utf8) { return *this = QString::fromUtf8(utf8); }
    SlotText(const SlotText &) = default;
    SlotText(SlotText &&) noexcept = default;
    SlotText &operator=(const SlotText &) = default;
    SlotText &operator=(SlotText &&) noexcept = default;

    // Works on the text as a QString, keeping the result only when it differs; whether it did.
    template<class Edit> bool edit(Edit &&edit)
    {
        QString text = toString();
        std::forward<Edit>(edit)(text);
        if (*this == text)
            return false;
        m_utf8 = text.toUtf8();
        return true;
    }

    // Bytes that are UTF-8 already, taken as they are.
    static SlotText fromUtf8(QByteArray utf8) noexcept
    {
        SlotText text;
        text.m_utf8 = std::move(utf8);
        return text;
    }

    QUtf8StringView utf8() const noexcept
    {
        return QUtf8StringView(m_utf8.constData(), m_utf8.size());
    }
    const QByteArray &utf8Bytes() const noexcept { return m_utf8; }

    QString toString() const { return QString::fromUtf8(m_utf8); }
    explicit operator QString() const { return toString(); }

    bool isEmpty() const noexcept { return m_utf8.isEmpty(); }
    bool isNull() const noexcept { return m_utf8.isNull(); }
    void clear() noexcept { m_utf8.clear(); }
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
        if (const int decided = asciiSame(m_utf8, other, cs); decided >= 0)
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
    SlotText &operator+=(const SlotText &text)
    {
        m_utf8 += text.m_utf8;
        return *this;
    }

    friend bool operator==(const SlotText &a, const SlotText &b) noexcept
    {
        return a.m_utf8 == b.m_utf8;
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
        } else if (m_utf8.isNull()) {
            // QString tells a null text from an empty one here: an empty affix does not begin a
            // null text.
            return atEnd ? QString().endsWith(t, cs) : QString().startsWith(t, cs);
        } else {
            // The usual case, a slash or a few ASCII letters looked for as they are, compares
            // bytes where they stand.
            if constexpr (std::is_same_v<T, QChar>) {
                if (t.unicode() < 0x80 && cs == Qt::CaseSensitive) {
                    return !m_utf8.isEmpty()
                        && uchar(atEnd ? m_utf8.back() : m_utf8.front()) == t.unicode();
                }
            } else if constexpr (std::is_same_v<T, QLatin1StringView>) {
                if (cs == Qt::CaseSensitive && isAscii(t)) {
                    const QByteArrayView bytes(t.data(), t.size());
                    return atEnd ? m_utf8.endsWith(bytes) : m_utf8.startsWith(bytes);
                }
            }
            if constexpr (std::is_constructible_v<QAnyStringView, const T &>) {
                if (const int decided = asciiAffix(m_utf8, QAnyStringView(t), cs, atEnd);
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

    QByteArray m_utf8;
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
    return a.same(b, Qt::CaseInsensitive);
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
