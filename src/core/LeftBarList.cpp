/*
 * Turns a number into a list, answering None outside 0 to 4.
 */
#include "core/LeftBarList.h"

namespace core {

LeftBarList listNumbered(qint64 number)
{
    if (number < 0 || number >= kLeftBarListCount)
        return LeftBarList::None;
    return static_cast<LeftBarList>(number);
}

} // namespace core
