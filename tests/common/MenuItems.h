#pragma once

// The menu items of the tests' tables, which name them as their actions are named.

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include "menus/MenuActions.h"
#include "menus/MenuItemId.h"

namespace mvtest {

// The item whose action is named `objectName` ("RunMenu", "DosbMountMenu2"). A name the menu bar
// has no item for ends the test program at once: a misspelt name in a table must not pass for an
// item that the rules happen to leave alone.
inline menus::MenuItemId menuItemNamed(QStringView objectName)
{
    for (const menus::MenuItemEntry &entry : menus::menuItems()) {
        if (entry.kind == menus::ItemKind::Separator)
            continue;
        const menus::MenuItemId id {entry.item, entry.index};
        if (menus::objectNameOf(id) == objectName)
            return id;
    }
    qFatal("The menu bar has no item named %s", qPrintable(objectName.toString()));
}

} // namespace mvtest
