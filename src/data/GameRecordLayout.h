#pragma once

// The line layout of one game's record, as the games list stores it: one value a line, known only
// by its position. Reader and writer both walk these tables, so the two cannot drift apart. The
// standard-settings file and the Toolbox lists keep parts of the same record; they build their own
// line lists from these sections and lines (see joinLayouts()).

#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include <QAnyStringView>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include "core/EmulatorVariant.h"
#include "core/GameSlot.h"
#include "core/KeyboardLayoutNames.h"

namespace data {

// How a value is kept on its line.
enum class LineKind : quint8 {
    Title, // the section's name; written as it stands, read without being compared
    Boolean, // "True" or "False"; only "true" in any letter case reads as true
    Integer, // decimal with "-" before a negative value; an empty line reads as 0
    Text, // the value as it stands, kept to one line
    Placeholder, // a text whose empty value is written as the line's placeholder text
    DriveFolder, // a drive's folder, or "No Drive <d>"; a folder is followed by the gated lines
    HardDiskImage, // image count of C: or D:; a count of exactly 1 is followed by the gated lines
    OldDrivePath, // the saved drive-C path; when empty, the drive-C folder stands in for it
    CdNumber, // host CD-ROM number; the writer stores a number above 2 as 0
    Speaker, // PC-speaker word: "true"/"false" in small letters, other model words as they stand
    KeyboardLayout, // the layout under its stored English name (KeyboardLayoutNames::stored)
    DescriptionLines, // GameDescrCount, then description lines 0 to the count
    AutoexecLines, // a count n, then AUTOEXEC lines 0 to n (none when n is 0)
    RamdiskLetter, // the RAM-disk drive letter, "R" in place of a digit or nothing
    CdIoctl, // App.CDioctl: one value for the whole program, carried by every record
    Completion, // no line: a value worked out on reading from the lines read before
    // The lists of the built-in entries: a fixed "true" in place of a switch that every entry has
    // on; reading sets the switch whatever the line holds.
    FixedTrue,
    // App.MountToolboxasdrive, carried by every record of the built-in entries' lists; reading
    // takes only "T:" or "Y:".
    ToolboxDriveLetter,
};

using BoolAccess = bool &(*)(GameSlot &, int);
using IntAccess = qint64 &(*)(GameSlot &, int);
// Where a text line's value is kept: a text of the slot, or a text of the application state (the
// preferences file keeps those in the same way).
class TextPlace
{
public:
    TextPlace(SlotText &text) noexcept
        : m_slot(&text)
    {
    }
    TextPlace(QString &text) noexcept
        : m_app(&text)
    {
    }
    // The emulator variant, kept on its line by its stored name.
    TextPlace(core::EmulatorVariant &variant) noexcept
        : m_variant(&variant)
    {
    }

    TextPlace &operator=(SlotText text)
    {
        if (m_slot)
            *m_slot = std::move(text);
        else if (m_variant)
            *m_variant = core::parseVariant(text.toString());
        else
            *m_app = text.toString();
        return *this;
    }
    TextPlace &operator=(const QString &text)
    {
        if (m_slot)
            *m_slot = text;
        else if (m_variant)
            *m_variant = core::parseVariant(text);
        else
            *m_app = text;
        return *this;
    }
    TextPlace &operator=(QLatin1StringView text) { return *this = QString(text); }
    TextPlace &operator=(const char *text) { return *this = QString::fromUtf8(text); }

    QString toString() const
    {
        if (m_variant)
            return core::variantName(*m_variant);
        return m_slot ? m_slot->toString() : *m_app;
    }
    operator QString() const { return toString(); }
    // The value as it is held, without a copy.
    QAnyStringView view() const noexcept
    {
        if (m_variant)
            return QAnyStringView(core::variantNameView(*m_variant));
        return m_slot ? QAnyStringView(m_slot->utf8()) : QAnyStringView(*m_app);
    }
    bool isEmpty() const noexcept
    {
        if (m_variant)
            return *m_variant == core::EmulatorVariant::None;
        return m_slot ? m_slot->isEmpty() : m_app->isEmpty();
    }
    void clear() noexcept
    {
        if (m_variant)
            *m_variant = core::EmulatorVariant::None;
        else
            m_slot ? m_slot->clear() : m_app->clear();
    }
    // The slot's text, when the value is one, for writing its bytes as they are.
    const SlotText *slotText() const noexcept { return m_slot; }

private:
    SlotText *m_slot = nullptr;
    QString *m_app = nullptr;
    core::EmulatorVariant *m_variant = nullptr;
};

using TextAccess = TextPlace (*)(GameSlot &, int);
using CompleteAccess = void (*)(GameSlot &);

struct RecordLine
{
    LineKind kind = LineKind::Title;
    // Lists of an older revision lack the line, and so do lists of a newer one than maxRevision.
    qint8 minRevision = 0;
    qint8 maxRevision = 127;
    // The inner index the access is called with (drive, channel, port, ...).
    int index = 0;
    // The GameSlot member, for messages and tests.
    const char *member = "";
    // The title, or the placeholder that stands for an empty value.
    QString literal;
    BoolAccess boolean = nullptr;
    IntAccess integer = nullptr;
    TextAccess text = nullptr;
    CompleteAccess complete = nullptr;
    // The lines that follow a DriveFolder with a folder or a HardDiskImage count of 1.
    std::span<const RecordLine> gated;
    // Where in the slot the access of a Boolean, Integer or Text line reaches at `index`, in
    // bytes from the slot's start, so that reading a big list goes there at once; -1 for a value
    // that is not the slot's own.
    qint32 slotOffset = -1;
};

// The place in a slot of the value at `member` of the probe slot, or -1 when it is not there.
GameSlot &layoutProbeSlot();
qint32 offsetInProbeSlot(const void *member);
// The value of the slot at `offset` (a RecordLine's slotOffset).
template<class T> T &slotValueAt(GameSlot &g, qint32 offset)
{
    return *reinterpret_cast<T *>(reinterpret_cast<char *>(&g) + offset);
}

using RecordLayout = std::vector<RecordLine>;

// The place of a text a capture-less lambda reaches, as a plain function.
template<class Access> TextPlace textPlaceOf(GameSlot &g, int i)
{
    return TextPlace(Access {}(g, i));
}

// The text access of a capture-less lambda that returns a SlotText or a QString.
template<class Access> TextAccess textAccess(Access)
{
    return &textPlaceOf<Access>;
}

// A value line whose kind follows from the type the access reaches: bool, qint64 or a text. The
// access is a capture-less lambda, turned here into the plain function pointer the line keeps.
template<class Access> RecordLine valueLine(const char *member, Access access, int index = 0)
{
    RecordLine line;
    line.member = member;
    line.index = index;
    auto pointer = +access;
    using Pointer = decltype(pointer);
    if constexpr (std::is_same_v<Pointer, BoolAccess>) {
        line.kind = LineKind::Boolean;
        line.boolean = pointer;
        line.slotOffset = offsetInProbeSlot(&pointer(layoutProbeSlot(), index));
    } else if constexpr (std::is_same_v<Pointer, IntAccess>) {
        line.kind = LineKind::Integer;
        line.integer = pointer;
        line.slotOffset = offsetInProbeSlot(&pointer(layoutProbeSlot(), index));
    } else {
        using Reached = std::invoke_result_t<Access, GameSlot &, int>;
        static_assert(
            std::is_same_v<
                Reached,
                SlotText
                    &> || std::is_same_v<Reached, QString &> || std::is_same_v<Reached, core::EmulatorVariant &>,
            "unsupported value type");
        line.kind = LineKind::Text;
        line.text = textAccess(access);
        if constexpr (std::is_same_v<Reached, SlotText &>)
            line.slotOffset = offsetInProbeSlot(&access(layoutProbeSlot(), index));
    }
    return line;
}

// The sections of a games-list record, each starting with its title line (the head has none).
const RecordLayout &recordHeadLines();
const RecordLayout &driveSettingsLines();
const RecordLayout &displaySettingsLines();
const RecordLayout &cpuSettingsLines();
const RecordLayout &memSettingsLines();
const RecordLayout &sndBlasterSettingsLines();
const RecordLayout &inpDevSettingsLines();
const RecordLayout &gameSettingsLines();
const RecordLayout &networkSettingsLines();
const RecordLayout &autoexecSettingsLines();
const RecordLayout &otherSettingsLines();
// The slot's drive-C mount point, repeated after every drive that has a folder.
const RecordLayout &mountPointLines();

// The whole record of the games list, head and ten sections in their order.
const RecordLayout &gamesListRecordLayout();

RecordLayout joinLayouts(std::initializer_list<const RecordLayout *> parts);

// Building blocks for the layouts of other files that keep a record's lines in their own order.
// Whether `member` is one of `members`.
bool isOneOf(const char *member, std::initializer_list<const char *> members);
// The lines of `section` for the given members, in the section's order, without its title.
void pick(RecordLayout &out, const RecordLayout &section,
          std::initializer_list<const char *> members);
// The lines of `section` but its title and the given members.
void pickAllBut(RecordLayout &out, const RecordLayout &section,
                std::initializer_list<const char *> members = {});
// As pick, for files whose drive folders are not followed by the slot's mount-point lines.
void pickWithoutMountPoints(RecordLayout &out, const RecordLayout &section,
                            std::initializer_list<const char *> members);
// The line of `section` for the element `index` of a member kept as an array.
void pickOne(RecordLayout &out, const RecordLayout &section, const char *member, int index);
// A line with no counterpart in the slot: read and dropped.
void skip(RecordLayout &out, int count = 1);
// Gives the lines appended to `out` since `from` the revisions that have them.
void gate(RecordLayout &out, std::size_t from, qint8 minRevision, qint8 maxRevision = 127);
void complete(RecordLayout &out, const char *member, CompleteAccess access);
// The PC-speaker line of files that kept it as an on/off switch: read as a Boolean and kept as
// "true" or "false".
void speakerSwitch(RecordLayout &out, RecordLine speaker);

// The revision of the games list this program writes; lists up to it are read.
inline constexpr qint64 kGamesListRevision = 2;
// Highest index of the description and AUTOEXEC lines a record carries.
inline constexpr qint64 kLastListLine = 30;
// The longest line, in bytes, that the readers of the program's own files take; the writers
// write no file with a longer one, since the next start could not read it.
inline constexpr qsizetype kLongestFileLine = 1 << 20;
// The most UTF-16 units a text may have so that its line surely fits: no unit takes more than
// three bytes of UTF-8.
inline constexpr qsizetype kLongestTextThatFits = kLongestFileLine / 3;
// Whether every line of `bytes` is one the readers take.
bool linesFitReaders(QByteArrayView bytes);

// Placeholders for empty values.
// The cycles slider cannot end below 3 or below the fixed cycles it must show: what a read
// record's maximum becomes, and what settings made in the program start from.
void completeMaxCpuCycles(GameSlot &g);

QString noDrivePlaceholder(int drive);
QString noLabelPlaceholder(int drive);
inline constexpr char16_t kNoOldDrivePath[] = u"No OldDrivePath";
inline constexpr char16_t kNoGameExeParameter[] = u"No Game exe parameter";

// Line conversions shared by the list readers and writers.
QByteArrayView booleanLine(bool value);
// True only for "true" in any letter case.
bool readBooleanLine(QByteArrayView line);
// A decimal integer with optional sign and surrounding blanks; a blank line gives 0. Empty when
// the line holds anything else or the number does not fit.
std::optional<qint64> readAnyIntegerLine(QByteArrayView line);
// The same into `value`: whether the line holds a number.
inline bool readIntegerLine(QByteArrayView line, qint64 &value)
{
    // Nearly every number line is a few plain digits: those are read at once. Eighteen digits
    // always fit.
    if (const qsizetype size = line.size(); size > 0 && size <= 18) {
        const char *digits = line.data();
        qint64 number = 0;
        qsizetype i = 0;
        for (; i < size; ++i) {
            const unsigned digit = unsigned(uchar(digits[i])) - '0';
            if (digit > 9)
                break;
            number = number * 10 + qint64(digit);
        }
        if (i == size) {
            value = number;
            return true;
        }
    }
    const std::optional<qint64> any = readAnyIntegerLine(line);
    if (any)
        value = *any;
    return any.has_value();
}
inline std::optional<qint64> readIntegerLine(QByteArrayView line)
{
    qint64 value = 0;
    if (readIntegerLine(line, value))
        return value;
    return std::nullopt;
}

// The value a RAM-disk letter counts as: the number the text begins with, 0 when it begins with
// none (so every letter, "0" and the empty text count as 0).
qint64 ramdiskLetterNumber(QAnyStringView letter);

// The names of layouts as they are shown, from the names stored, for one list or pass over the
// slots. A library uses a handful of layouts: each is turned once, and games one after the other
// mostly share theirs, which is then not looked up at all. A name shown as it is stored keeps its
// bytes.
class KeyboardNamesShown
{
public:
    explicit KeyboardNamesShown(core::KeyboardLayoutNames names)
        : m_names(std::move(names))
    {
    }
    SlotText shown(SlotText stored);
    const core::KeyboardLayoutNames &names() const { return m_names; }

private:
    core::KeyboardLayoutNames m_names;
    QHash<SlotText, SlotText> m_shown;
    bool m_any = false;
    SlotText m_lastStored;
    SlotText m_lastShown;
};

} // namespace data
