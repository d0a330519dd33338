#pragma once

// Which control a screen reader is told has the focus. Qt 6.4's page tabs and the cells of its item
// views say they are focused whenever they are current, also in a tab bar or list the keyboard is
// not in, and a tab widget says so for the tab bar it hands the keyboard to: a reader would find
// two or three controls claiming the focus at once.

class QAccessibleInterface;
class QHeaderView;
class QObject;
class QWidget;

namespace ui {

// Whether `widget` holds the keyboard: it has the focus, or it stands in the menu or list that has
// popped up.
bool hasTheKeyboard(const QWidget *widget);

// The accessible interface of `object` when it is a tab bar, an item view or a tab widget: Qt's
// own, but that it and its tabs or cells claim the focus only where the keyboard is. Nullptr for
// any other object. For the program's accessibility factory.
QAccessibleInterface *interfaceWithTruthfulFocus(QObject *object);

// The part of its list's interface that stands for the logical `section` of `header`, the header
// of an item view: where a reader finds that column's header. Nullptr where there is none.
QAccessibleInterface *headerPartOf(QHeaderView *header, int section);

} // namespace ui
