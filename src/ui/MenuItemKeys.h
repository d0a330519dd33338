#pragma once

// A menu item as a screen reader reads it. Qt's interface of a menu item gives its shortcut in
// Qt's portable form, the English key names whatever the language ("Ctrl+O" to a German user,
// whose menu shows "Strg+O"): here the item gives them as its menu shows them, in the words of
// Qt's catalogue of the user's language. And an item whose caption its menu shows shortened is
// read by its whole caption, which Qt's would not even give as a description.

class QAccessibleInterface;
class QAction;
class QObject;
class QString;

namespace ui {

// The item of `action`, whose menu shows a caption shortened with "…", is read by `whole`, the
// caption before it was shortened (plain text: no access key marks); an empty `whole` reads it by
// its caption again.
void readMenuItemAs(QAction *action, const QString &whole);

// The interface of `object` when it is a menu or a menu bar: Qt's own, but that its items give
// their keys as the menu shows them. Nullptr for any other object, and while Qt's own is asked
// for. For the program's factory.
QAccessibleInterface *menuWithShownKeys(QObject *object);

} // namespace ui
