/*
 * Finds a size by exact match in kTextSizes; the -1 of a failed search becomes step 0, the
 * unchanged size or the smallest one in the routines built on it.
 */
#include "core/TextSizes.h"

#include <algorithm>

namespace core {

int textSizePosition(qint64 size)
{
    const auto found = std::find(kTextSizes.begin(), kTextSizes.end(), size);
    return found == kTextSizes.end() ? -1 : static_cast<int>(found - kTextSizes.begin());
}

int textSizeStep(qint64 size)
{
    return std::max(textSizePosition(size), 0);
}

qint64 steppedTextSize(qint64 size, int direction)
{
    const int position = textSizePosition(size);
    if (position < 0)
        return size;
    // From 36, position 5, a step of +1 gives 6, which is held at 5.
    const int step = std::clamp(position + direction, 0, static_cast<int>(kTextSizes.size()) - 1);
    return kTextSizes[static_cast<std::size_t>(step)];
}

qint64 storedTextSize(qint64 size)
{
    return textSizePosition(size) < 0 ? kTextSizes[0] : size;
}

} // namespace core
