#pragma once

// The six text sizes of the program's lists and text windows, chosen with a slider and two
// pictures (one step smaller, one step larger).

#include <array>

#include <QtGlobal>

namespace core {

// In points, by slider position.
inline constexpr std::array<int, 6> kTextSizes = {12, 16, 18, 24, 30, 36};

// The slider position of `size`, -1 for a size that is none of the six.
int textSizePosition(qint64 size);
// The slider step of a size; a size that is no step shows as step 0.
int textSizeStep(qint64 size);
// One step smaller (-1) or larger (+1), held at the ends; a size that is no step stays.
qint64 steppedTextSize(qint64 size, int direction);
// A stored size as a window takes it: one of the six, else the smallest.
qint64 storedTextSize(qint64 size);

} // namespace core
