#pragma once

// The keys of a menu item as a screen reader announces them. Qt's interface of a menu item
// gives its shortcut in Qt's portable form, the English key names whatever the language
// ("Ctrl+O" to a German user, whose menu shows "Strg+O"): here the item gives them as its menu
// shows them, in the words of Qt's catalogue of the user's language.

class QAccessibleInterface;
class QObject;

namespace ui {

// The interface of `object` when it is a menu or a menu bar: Qt's own, but that its items give
// their keys as the menu shows them. Nullptr for any other object, and while Qt's own is asked
// for. For the program's factory.
QAccessibleInterface *menuWithShownKeys(QObject *object);

} // namespace ui
