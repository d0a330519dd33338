#pragma once

// The stored members of GameSlot reached by name, for data-driven tests: "GameTitle", or
// "Drivepathes[3]" for an element of an array member ("Name" alone is element 0). The names and
// the ways to reach them come from the games-list record layout, so every member the list stores
// is here and none is typed twice; the few members the list does not store are added by hand.
// ImgMntCD counts its elements as the layout does: drive (number - 3) times the images per drive,
// plus the image.

#include <map>
#include <tuple>

#include <QString>
#include <QStringList>

#include "core/GameSlot.h"
#include "data/GameRecordLayout.h"

namespace mvtest {

class SlotMember
{
public:
    enum class Kind { Boolean, Integer, Text };

    SlotMember() = default;
    SlotMember(data::BoolAccess access, int index)
        : m_kind(Kind::Boolean)
        , m_index(index)
        , m_boolean(access)
    {
    }
    SlotMember(data::IntAccess access, int index)
        : m_kind(Kind::Integer)
        , m_index(index)
        , m_integer(access)
    {
    }
    SlotMember(data::TextAccess access, int index)
        : m_kind(Kind::Text)
        , m_index(index)
        , m_text(access)
    {
    }

    Kind kind() const { return m_kind; }

    bool &flag(GameSlot &g) const
    {
        if (!m_boolean)
            qFatal("the member is no Boolean");
        return m_boolean(g, m_index);
    }
    qint64 &number(GameSlot &g) const
    {
        if (!m_integer)
            qFatal("the member is no number");
        return m_integer(g, m_index);
    }
    data::TextPlace text(GameSlot &g) const
    {
        if (!m_text)
            qFatal("the member is no text");
        return m_text(g, m_index);
    }

    // The value as text: "true"/"false", the decimal number, or the text itself.
    QString valueText(const GameSlot &g) const
    {
        auto &slot = const_cast<GameSlot &>(g);
        switch (m_kind) {
        case Kind::Boolean:
            return flag(slot) ? QStringLiteral("true") : QStringLiteral("false");
        case Kind::Integer:
            return QString::number(number(slot));
        case Kind::Text:
            return text(slot);
        }
        return {};
    }
    // Sets the value from text as valueText() gives it.
    void setValueText(GameSlot &g, const QString &value) const
    {
        switch (m_kind) {
        case Kind::Boolean:
            flag(g) = value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
            break;
        case Kind::Integer:
            number(g) = value.toLongLong();
            break;
        case Kind::Text:
            text(g) = value;
            break;
        }
    }

private:
    Kind m_kind = Kind::Text;
    int m_index = 0;
    data::BoolAccess m_boolean = nullptr;
    data::IntAccess m_integer = nullptr;
    data::TextAccess m_text = nullptr;
};

namespace detail {

inline void addMember(std::map<QString, SlotMember> &members, const QString &name, int index,
                      const SlotMember &member)
{
    members.try_emplace(name + QLatin1Char('[') + QString::number(index) + QLatin1Char(']'),
                        member);
    if (index == 0)
        members.try_emplace(name, member);
}

inline void addLines(std::map<QString, SlotMember> &members,
                     std::span<const data::RecordLine> lines)
{
    using data::LineKind;
    for (const data::RecordLine &line : lines) {
        const QString name = QString::fromLatin1(line.member);
        switch (line.kind) {
        case LineKind::Title:
        case LineKind::CdIoctl:
        case LineKind::Completion:
            break;
        case LineKind::DescriptionLines:
            addMember(members, name, line.index, SlotMember(line.integer, line.index));
            for (int i = 0; i <= int(data::kLastListLine); ++i)
                addMember(members, QStringLiteral("GameDescription"), i, SlotMember(line.text, i));
            break;
        case LineKind::AutoexecLines:
            for (int i = 0; i <= int(data::kLastListLine); ++i)
                addMember(members, name, i, SlotMember(line.text, i));
            break;
        default:
            if (line.boolean)
                addMember(members, name, line.index, SlotMember(line.boolean, line.index));
            else if (line.integer)
                addMember(members, name, line.index, SlotMember(line.integer, line.index));
            else if (line.text)
                addMember(members, name, line.index, SlotMember(line.text, line.index));
            break;
        }
        addLines(members, line.gated);
    }
}

inline const std::map<QString, SlotMember> &slotMembers()
{
    static const std::map<QString, SlotMember> members = [] {
        std::map<QString, SlotMember> all;
        addLines(all, data::gamesListRecordLayout());
        // Kept in memory only.
        addMember(all, QStringLiteral("GameHasBeenDeleted"), 0,
                  SlotMember(
                      +[](GameSlot &g, int) -> bool & { return g.GameHasBeenDeleted; }, 0));
        addMember(
            all, QStringLiteral("GLShader"), 0,
            SlotMember(data::textAccess([](GameSlot &g, int) -> SlotText & { return g.GLShader; }),
                       0));
        addMember(
            all, QStringLiteral("Nicirq"), 0,
            SlotMember(data::textAccess([](GameSlot &g, int) -> SlotText & { return g.Nicirq; }),
                       0));
        for (int i = 0; i < int(GameSlot::kCdDrives); ++i) {
            addMember(all, QStringLiteral("cddrive"), i,
                      SlotMember(data::textAccess([](GameSlot &g, int at) -> SlotText & {
                                     return g.cddrive[std::size_t(at)];
                                 }),
                                 i));
        }
        for (int i = 0; i < int(std::tuple_size_v<decltype(GameSlot::ImgDrvNmbr)>); ++i) {
            addMember(
                all, QStringLiteral("ImgDrvNmbr"), i,
                SlotMember(
                    +[](GameSlot &g, int at) -> qint64 & { return g.ImgDrvNmbr[std::size_t(at)]; },
                    i));
        }
        return all;
    }();
    return members;
}

} // namespace detail

// The member of that name; the test fails at once on a name the record does not store.
inline const SlotMember &slotMember(const QString &name)
{
    const auto &members = detail::slotMembers();
    const auto found = members.find(name);
    if (found == members.end())
        qFatal("GameSlot stores no member %s", qPrintable(name));
    return found->second;
}

inline bool hasSlotMember(const QString &name)
{
    return detail::slotMembers().count(name) > 0;
}

// The stored members whose values differ between two slots, each as "Name[index]".
inline QStringList changedSlotMembers(const GameSlot &before, const GameSlot &after)
{
    QStringList changed;
    for (const auto &[name, member] : detail::slotMembers()) {
        if (name.endsWith(QLatin1Char(']')) && member.valueText(before) != member.valueText(after))
            changed << name;
    }
    return changed;
}

// The stored members that differ between two slots, a line each with both values
// (Name[index]: "before" -> "after"), leaving out the members named in `leftOut` (whole names
// without index, such as "MaxCpuCycles"); empty when the slots agree.
inline QString slotDifferences(const GameSlot &before, const GameSlot &after,
                               const QStringList &leftOut = {})
{
    QStringList lines;
    for (const QString &name : changedSlotMembers(before, after)) {
        if (leftOut.contains(name.section(QLatin1Char('['), 0, 0)))
            continue;
        const SlotMember &member = slotMember(name);
        lines << QStringLiteral("%1: \"%2\" -> \"%3\"")
                     .arg(name, member.valueText(before), member.valueText(after));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace mvtest
