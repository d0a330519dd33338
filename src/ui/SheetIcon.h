#pragma once

// The parts every confirmation sheet of the program is built from: the program's icon on the left,
// a bold heading, and the buttons at the bottom right.

class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace ui {

// The program's icon at 64 by 64 on the left of a sheet, object name "Canvas1".
QLabel *createSheetIcon(QWidget *parent);

// A sheet's heading: bold and wrapped.
QLabel *createSheetHeading(QWidget *parent, const QString &objectName);

// The row of a sheet's buttons at the right: Cancel, then the default button.
QHBoxLayout *sheetButtonRow(QPushButton *cancel, QPushButton *ok);

// Lays `sheet` out as the program's icon with `content` beside it.
void layOutBesideSheetIcon(QWidget *sheet, QWidget *content);

} // namespace ui
