#pragma once

// What a button does when a screen reader, a switch or voice control acts on it. Qt's Toggle of a
// checkable button flips its checked state and no more: no click, so a tile that shows its page
// on a click, a toolbar's action or a check box whose window follows its clicks would be checked
// and leave the window as it was. Here it is a press of the button, as Space gives: what the key
// does is what the action does, for every button of the program. And a caption's arrow drawn in
// letters ("< Back", "Next >") is not read as words.

class QAccessibleInterface;
class QObject;

namespace ui {

// The interface of `object` when it is a button: Qt's own, but that its Toggle presses it.
// Nullptr for any other object, and while Qt's own is asked for. For the program's factory.
QAccessibleInterface *buttonPressedByItsActions(QObject *object);

} // namespace ui
