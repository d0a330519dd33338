#include "startup/StoredSizes.h"

#include <algorithm>

namespace startup {

namespace {

// Qt's largest widget size; anything larger is no size a window can take.
constexpr qint64 kLargestWindowSide = (1 << 24) - 1;

int fitSide(qint64 stored, qint64 minimum, qint64 available)
{
    const qint64 upper
        = available > 0 ? std::min(available, kLargestWindowSide) : kLargestWindowSide;
    return int(std::max(minimum, std::min(stored, upper)));
}

} // namespace

QSize fitMainWindowSize(qint64 storedWidth, qint64 storedHeight, const QSize &available)
{
    return {fitSide(storedWidth, MainWindowMinimumWidth, available.width()),
            fitSide(storedHeight, MainWindowMinimumHeight, available.height())};
}

} // namespace startup
