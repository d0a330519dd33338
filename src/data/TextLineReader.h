#pragma once

// Reads a text file line by line without holding it whole, or the lines of a file read whole. Lines
// may end with LF, CR (lists written on older Macs) or CRLF; a UTF-8 byte order mark at the start
// is skipped. A line longer than the limit ends the reading with an error instead of growing the
// buffer without bound; so does a line whose text would be longer than the limit once written as
// UTF-8 (its bytes not UTF-8, each taken as a character of its own).

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

namespace data {

class TextLineReader
{
public:
    // The program's own files: data::kLongestFileLine.
    static constexpr qsizetype kDefaultMaxLineLength = 1 << 20;

    enum class Error { None, LineTooLong, ReadFailed };

    explicit TextLineReader(QIODevice *device, qsizetype maxLineLength = kDefaultMaxLineLength);
    // The lines of bytes read whole beforehand; the lines handed out point into them.
    explicit TextLineReader(const QByteArray &whole,
                            qsizetype maxLineLength = kDefaultMaxLineLength);

    // The next line without its line end, valid until the next call. False at the end of the input
    // or after an error.
    bool next(QByteArrayView &line)
    {
        // Most lines end with an LF inside the block in hand, before any CR: cut at once.
        if (m_pos < m_fastEnd) {
            const char *const from = m_buffer.constData() + m_pos;
            if (const char *lf = findLineFeed(from, m_buffer.constData() + m_fastEnd)) {
                line = QByteArrayView(from, lf - from);
                m_pos += line.size() + 1;
                ++m_lineNumber;
                return true;
            }
        }
        return nextSlowly(line);
    }
    bool next(QString &line);

    // True when nothing but empty lines is left. The lines looked at are still handed out by
    // next().
    bool onlyBlankLinesLeft();

    // The number of the line last handed out, counted from 1.
    qint64 lineNumber() const { return m_lineNumber; }
    Error error() const { return m_error; }

    // The text of a line: UTF-8, or, where the bytes are not valid UTF-8, each byte as its own
    // character, so that no byte is lost.
    static QString decode(QByteArrayView line);

private:
    // Lines found by looking at the bytes in place are shorter than this; a reader whose lines may
    // be no longer than twice that takes every line the slow way.
    static constexpr qsizetype kLookedAtInPlace = 32;

    // The first LF in [from, end), or null, also where the line may be longer than the limit
    // once its text is written (see isTooLong). Most lines are short: thirty-two bytes are looked
    // at in place before the library's search is called.
    const char *findLineFeed(const char *from, const char *end) const
    {
#if defined(__SSE2__)
        if (end - from >= kLookedAtInPlace) {
            const __m128i lineFeeds = _mm_set1_epi8('\n');
            const int first = _mm_movemask_epi8(_mm_cmpeq_epi8(
                _mm_loadu_si128(reinterpret_cast<const __m128i *>(from)), lineFeeds));
            if (first)
                return from + std::countr_zero(unsigned(first));
            const int second = _mm_movemask_epi8(_mm_cmpeq_epi8(
                _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + 16)), lineFeeds));
            if (second)
                return from + 16 + std::countr_zero(unsigned(second));
        }
#endif
        const auto *lf
            = static_cast<const char *>(std::memchr(from, '\n', std::size_t(end - from)));
        return lf && lf - from <= m_maxLineLength / 2 ? lf : nullptr;
    }

    // The fast way of next() is open up to m_fastEnd: m_lfLimit while no line is held back and
    // lines may be long enough, else 0. It hands out lines of up to half the limit, which no text
    // makes longer than the limit.
    void openFastWay()
    {
        m_fastEnd
            = m_pendingBlankLines == 0 && !m_hasHeldLine && m_maxLineLength >= 2 * kLookedAtInPlace
            ? m_lfLimit
            : 0;
    }

    // Whether the text of the line (see decode) takes more bytes of UTF-8 than the limit: the
    // writers write no longer line, so a file with one could be read but never saved again. A
    // byte of a line that is not UTF-8 becomes a character of two bytes.
    bool isTooLong(QByteArrayView line) const;

    bool nextSlowly(QByteArrayView &line);
    bool readRaw(QByteArrayView &line);
    bool fill();

    QIODevice *m_device;
    qsizetype m_maxLineLength;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    // Where the next CR of the buffer stands (its size when there is none); -1 when not known.
    qsizetype m_nextCr = -1;
    // Up to where the buffer holds no CR and no byte not yet read (min of m_nextCr and the size);
    // 0 when not known.
    qsizetype m_lfLimit = 0;
    qsizetype m_fastEnd = 0;
    bool m_atEnd = false;
    bool m_started = false;
    Error m_error = Error::None;
    qint64 m_lineNumber = 0;
    // Lines read ahead by onlyBlankLinesLeft(): a number of empty lines, then perhaps one line.
    qint64 m_pendingBlankLines = 0;
    bool m_hasHeldLine = false;
    QByteArrayView m_heldLine;
};

} // namespace data
