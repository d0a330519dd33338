#pragma once

// What the program's accessible interfaces (ui/AccessibleInterfaces.cpp) and its handler of
// accessibility updates (ui/AccessibleUpdates.cpp) share.

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace ui::naming {

// The text a label, a field or a spin box shows, as a reader reads it; empty for another widget.
QString shownText(const QWidget *widget);

// The program's accessibility factory: its own interface for `object` where Qt's would mislead a
// reader, else none, and Qt's is made.
QAccessibleInterface *accessibleOf(const QString &key, QObject *object);

} // namespace ui::naming
