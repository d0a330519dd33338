#pragma once

// The Count serial ports window opened as a user opens it: from its menu item, offered while Alt
// is held, with the main window as its parent. It stands beside the main window, a window of its
// own among the main window's children.

#include <optional>

#include <QAction>
#include <QWidget>

#include "mainwindow/MainWindow.h"
#include "menus/MenuActions.h"
#include "platform/ModifierKeys.h"

namespace mvtest {

// Opens the window from the menu and leaves it open beside the main window; null where it does
// not open.
inline QWidget *openCountSerialPorts(MainWindow &window)
{
    auto *count = window.findChild<QAction *>(QStringLiteral("CountMenu"));
    auto *menus = window.findChild<menus::MenuActions *>();
    if (!count || !menus)
        return nullptr;
    // The item is offered while Alt is held.
    platform::setOptionKeyForTesting(true);
    menus->refresh();
    platform::setOptionKeyForTesting(std::nullopt);
    if (!count->isEnabled())
        return nullptr;
    count->trigger();
    auto *ports = window.findChild<QWidget *>(QStringLiteral("CountSerWindow"));
    return ports && ports->isVisible() ? ports : nullptr;
}

} // namespace mvtest
