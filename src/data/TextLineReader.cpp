#include "data/TextLineReader.h"

#include <algorithm>
#include <cstring>

#include <QIODevice>
#include <QStringDecoder>

namespace data {

namespace {

// Large enough that reading costs few calls, small enough to stay in the cache while its lines are
// taken apart.
constexpr qsizetype kChunkSize = 64 * 1024;

} // namespace

TextLineReader::TextLineReader(QIODevice *device, qsizetype maxLineLength)
    : m_device(device)
    , m_maxLineLength(maxLineLength)
{
}

TextLineReader::TextLineReader(const QByteArray &whole, qsizetype maxLineLength)
    : m_device(nullptr)
    , m_maxLineLength(maxLineLength)
    , m_buffer(whole)
    , m_atEnd(true)
    , m_started(true)
{
    if (m_buffer.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
}

bool TextLineReader::fill()
{
    if (m_atEnd || m_error != Error::None)
        return false;
    if (m_pos > 0) {
        // The rest is moved to the front by hand: taking it off the front would leave the room
        // there, and the buffer would be made anew for every block.
        const qsizetype rest = m_buffer.size() - m_pos;
        std::memmove(m_buffer.data(), m_buffer.constData() + m_pos, std::size_t(rest));
        m_buffer.resize(rest);
        m_pos = 0;
    }
    m_nextCr = -1;
    m_lfLimit = 0;
    m_fastEnd = 0;
    const qsizetype before = m_buffer.size();
    m_buffer.resize(before + kChunkSize);
    const qint64 got = m_device->read(m_buffer.data() + before, kChunkSize);
    m_buffer.resize(before + qsizetype(std::max<qint64>(got, 0)));
    if (got < 0) {
        m_error = Error::ReadFailed;
        return false;
    }
    if (got == 0)
        m_atEnd = true;
    // The byte order mark can only be told once three bytes are there.
    if (!m_started && (m_buffer.size() >= 3 || m_atEnd)) {
        m_started = true;
        if (m_buffer.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
    }
    return true;
}

bool TextLineReader::readRaw(QByteArrayView &line)
{
    // Bytes after m_pos known to hold no line end; kept relative to m_pos, which fill() moves.
    qsizetype scanned = 0;
    for (;;) {
        if (!m_started) {
            if (!fill())
                return false;
            continue;
        }
        const char *data = m_buffer.constData();
        const qsizetype size = m_buffer.size();
        const qsizetype from = m_pos + scanned;
        // Most files hold no CR at all: where the next one stands is looked up once for the
        // buffer, not once a line.
        if (m_nextCr < from) {
            const void *cr = std::memchr(data + from, '\r', size_t(size - from));
            m_nextCr = cr ? static_cast<const char *>(cr) - data : size;
        }
        const qsizetype lfLimit = std::min(m_nextCr, size);
        m_lfLimit = lfLimit;
        openFastWay();
        const void *lf = std::memchr(data + from, '\n', size_t(lfLimit - from));
        const qsizetype end = lf ? static_cast<const char *>(lf) - data : lfLimit;
        const bool lineWhole = end < size || m_atEnd;
        if (end - m_pos > m_maxLineLength
            || (lineWhole && isTooLong(QByteArrayView(data + m_pos, end - m_pos)))) {
            m_error = Error::LineTooLong;
            return false;
        }
        if (end < size) {
            qsizetype after = end + 1;
            if (data[end] == '\r') {
                // A CR at the end of the buffer may be the first half of a CRLF.
                if (after == size && !m_atEnd) {
                    scanned = end - m_pos;
                    if (!fill())
                        return false;
                    continue;
                }
                if (after < size && data[after] == '\n')
                    ++after;
            }
            line = QByteArrayView(data + m_pos, end - m_pos);
            m_pos = after;
            return true;
        }
        if (m_atEnd) {
            if (m_pos == size)
                return false;
            line = QByteArrayView(data + m_pos, size - m_pos);
            m_pos = size;
            return true;
        }
        scanned = size - m_pos;
        if (!fill())
            return false;
    }
}

bool TextLineReader::isTooLong(QByteArrayView line) const
{
    if (line.size() <= m_maxLineLength / 2 || line.isValidUtf8())
        return false;
    const qsizetype high = std::count_if(
        line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return line.size() + high > m_maxLineLength;
}

bool TextLineReader::nextSlowly(QByteArrayView &line)
{
    if (m_pendingBlankLines > 0) {
        --m_pendingBlankLines;
        openFastWay();
        line = QByteArrayView();
        ++m_lineNumber;
        return true;
    }
    if (m_hasHeldLine) {
        m_hasHeldLine = false;
        openFastWay();
        line = m_heldLine;
        ++m_lineNumber;
        return true;
    }
    if (!readRaw(line))
        return false;
    ++m_lineNumber;
    return true;
}

bool TextLineReader::next(QString &line)
{
    QByteArrayView bytes;
    if (!next(bytes))
        return false;
    line = decode(bytes);
    return true;
}

bool TextLineReader::onlyBlankLinesLeft()
{
    if (m_hasHeldLine)
        return false;
    QByteArrayView line;
    while (readRaw(line)) {
        if (!line.isEmpty()) {
            // The line stays where it is in the buffer: nothing is read before it is handed out.
            m_heldLine = line;
            m_hasHeldLine = true;
            openFastWay();
            return false;
        }
        ++m_pendingBlankLines;
        openFastWay();
    }
    return m_error == Error::None;
}

QString TextLineReader::decode(QByteArrayView line)
{
    bool ascii = true;
    for (const char c : line) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(line);
    // The file's own byte order mark is skipped before its first line; one at the start of a
    // line is the value's.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(line);
    if (utf8.hasError())
        return QString::fromLatin1(line);
    return text;
}

} // namespace data
