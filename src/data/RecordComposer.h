#pragma once

// The lines of one record as a list file holds them, composed straight into bytes: the one way
// the games list, the Toolbox lists and the settings files write a slot.

#include <algorithm>
#include <span>

#include <QByteArray>
#include <QString>

#include "data/GameRecordLayout.h"

namespace data {

// Where the lines are composed: straight into the bytes of a QByteArray, which grows (or, for a
// save, is handed to the file and begun anew) as it fills. Making room is one comparison, so that
// composing a line costs no more than copying its bytes.
class LineSink
{
public:
    explicit LineSink(QByteArray &out)
        : m_out(out)
    {
        const qsizetype used = out.size();
        m_out.resize(std::max<qsizetype>(m_out.capacity(), used + kLeastRoom));
        m_begin = m_out.data();
        m_cursor = m_begin + used;
        m_end = m_begin + m_out.size();
    }
    ~LineSink() { m_out.resize(m_cursor - m_begin); }
    LineSink(const LineSink &) = delete;
    LineSink &operator=(const LineSink &) = delete;

    // Room for `bytes` more bytes at the cursor.
    char *room(qsizetype bytes)
    {
        if (m_end - m_cursor < bytes)
            grow(bytes);
        return m_cursor;
    }
    void advance(qsizetype bytes) { m_cursor += bytes; }
    qsizetype size() const { return m_cursor - m_begin; }
    // A text line of `bytes` bytes has been composed: one longer than the readers take spoils
    // the whole file.
    void noteTextLine(qsizetype bytes)
    {
        m_lineTooLong = m_lineTooLong || bytes > kLongestFileLine;
    }
    bool lineTooLong() const { return m_lineTooLong; }

    // The bytes composed so far, for `take` to pass on; the sink starts again from nothing.
    // `take` may put another array in their place to compose into next.
    template<class Take> bool handOver(Take take)
    {
        m_out.resize(m_cursor - m_begin);
        const bool whole = take(m_out);
        m_out.resize(std::max<qsizetype>(m_out.capacity(), kLeastRoom));
        m_begin = m_out.data();
        m_cursor = m_begin;
        m_end = m_begin + m_out.size();
        return whole;
    }

private:
    static constexpr qsizetype kLeastRoom = 64 * 1024;

    void grow(qsizetype bytes)
    {
        const qsizetype used = m_cursor - m_begin;
        m_out.resize(std::max(m_out.size() * 2, used + bytes + kLeastRoom));
        m_begin = m_out.data();
        m_cursor = m_begin + used;
        m_end = m_begin + m_out.size();
    }

    QByteArray &m_out;
    char *m_begin;
    char *m_cursor;
    char *m_end;
    bool m_lineTooLong = false;
};

// Appends `value` on a line of its own.
void appendInteger(LineSink &out, qint64 value);

// The line of `layout` that puts the RAM-disk letter in the file; null where none does.
const RecordLine *ramdiskLetterLine(std::span<const RecordLine> layout);
// A RAM-disk letter that is a number cannot name a drive: where `line` puts one of `g` in the
// file, every slot gets the standard letter, as saving has always put it right. Done before a
// list or a record is composed, so that composing changes no slot but the one it writes.
void repairRamdiskLetters(const RecordLine *line, GameSlot &g);

// Composes the lines of `layout` for `g`, keeping a few of its values in their stored range (a
// host CD-ROM number above 2 becomes 0, a description count above 30 becomes 30). The keyboard
// layout is stored under the name `names` gives it, and `keyboardName` is where that name is kept
// (App.KeybEnglName, or the place of a run of games composed on a thread of its own).
void composeRecord(LineSink &out, std::span<const RecordLine> layout, GameSlot &g,
                   const core::KeyboardLayoutNames &names, QString &keyboardName);

// Appends the lines of `layout` for `slot`. Writing keeps a few values in their stored range:
// a host CD-ROM number above 2 becomes 0, a description count above 30 becomes 30, and a RAM-disk
// letter that is a digit becomes "R" in every slot. False when a line came out longer than the
// readers take (kLongestFileLine): the bytes must not be written as a file. The keyboard layout
// is stored under its name in App.KeyboardLayoutNames.
bool writeRecord(QByteArray &out, const RecordLayout &layout, GameSlot &slot);

} // namespace data
