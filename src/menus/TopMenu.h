#pragma once

// The ten menus of the menu bar, in the bar's order, as the program and its tests name them: a
// misspelt menu does not compile. Each menu's stored name ("EditMenu") is only its object name.

#include <cstddef>

namespace menus {

enum class TopMenu {
    File,
    Edit,
    View,
    Genre,
    Games,
    Drives,
    Graphics,
    DOSBox,
    Window,
    Help,
    Count // not a menu: the number of them
};

inline constexpr std::size_t kTopMenuCount = std::size_t(TopMenu::Count);

} // namespace menus
