#pragma once

// The parts every confirmation sheet of the program is built from: the program's icon on the left
// (the warning sign where the answer loses something), a bold heading, and the buttons at the
// bottom right in the order of the platform.

class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace ui {

enum class SheetIcon {
    Program, // the program's own icon
    Warning, // a question whose Yes removes, resets or replaces something
};

// The sheet's icon at 64 by 64 on the left of a sheet, object name "Canvas1".
QLabel *createSheetIcon(QWidget *parent, SheetIcon kind = SheetIcon::Program);

// A sheet's heading: bold and wrapped.
QLabel *createSheetHeading(QWidget *parent, const QString &objectName);

// The row of a sheet's buttons at the right, Cancel and the default button in the order the
// platform's dialogs use (a QDialogButtonBox named "SheetButtons").
QHBoxLayout *sheetButtonRow(QPushButton *cancel, QPushButton *ok);

// Lays `sheet` out as its icon with `content` beside it.
void layOutBesideSheetIcon(QWidget *sheet, QWidget *content, SheetIcon kind = SheetIcon::Program);

} // namespace ui
