#pragma once

// The left bar's lists by the names the tests' tables and messages use. The program itself never
// names a list in text: it keeps the list as core::LeftBarList.

#include <array>

#include <QString>
#include <QStringView>

#include "core/LeftBarList.h"

namespace mvtest {

inline constexpr std::array<QStringView, core::kLeftBarListCount> kListNames {
    u"Games included", u"User's Games", u"Toolbox", u"Application Support", u"Drag/Drop"};

// The name of a list; empty for none.
inline QString listName(core::LeftBarList list)
{
    const qint64 number = core::listNumber(list);
    if (number < 0 || number >= core::kLeftBarListCount)
        return {};
    return kListNames.at(static_cast<std::size_t>(number)).toString();
}

// The list a name stands for, letter case ignored; None for any other text.
inline core::LeftBarList listNamed(QStringView name)
{
    for (std::size_t number = 0; number < kListNames.size(); ++number) {
        if (name.compare(kListNames.at(number), Qt::CaseInsensitive) == 0)
            return core::listNumbered(qint64(number));
    }
    return core::LeftBarList::None;
}

} // namespace mvtest
