#include "core/LeftBarList.h"

#include <array>

namespace core {

namespace {

constexpr std::array<QStringView, kLeftBarListCount> kNames {
    u"Games included", u"User's Games", u"Toolbox", u"Application Support", u"Drag/Drop"};

} // namespace

LeftBarList listNumbered(qint64 number)
{
    if (number < 0 || number >= kLeftBarListCount)
        return LeftBarList::None;
    return static_cast<LeftBarList>(number);
}

QString listName(LeftBarList list)
{
    const qint64 number = listNumber(list);
    if (number < 0 || number >= kLeftBarListCount)
        return {};
    return kNames.at(static_cast<std::size_t>(number)).toString();
}

LeftBarList listNamed(QStringView name)
{
    for (std::size_t number = 0; number < kNames.size(); ++number) {
        if (name.compare(kNames.at(number), Qt::CaseInsensitive) == 0)
            return static_cast<LeftBarList>(number);
    }
    return LeftBarList::None;
}

} // namespace core
