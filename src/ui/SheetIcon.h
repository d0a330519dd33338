#pragma once

// The parts every confirmation sheet of the program is built from: its sign on the left, as the
// platform's message boxes show it (the question sign on a question, the warning sign where the
// answer loses what cannot be had back or where something will not work), a bold heading, and the
// buttons at the bottom right in the order of the platform.

#include "core/Messages.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace ui {

// The sheet's sign at 64 by 64 on the left of a sheet, object name "Canvas1".
QLabel *createSheetIcon(QWidget *parent, core::MessageSign sign);

// A sheet's heading: bold and wrapped.
QLabel *createSheetHeading(QWidget *parent, const QString &objectName);

// The row of a sheet's buttons at the right, Cancel and the default button in the order the
// platform's dialogs use (a QDialogButtonBox named "SheetButtons").
QHBoxLayout *sheetButtonRow(QPushButton *cancel, QPushButton *ok);

// Lays `sheet` out as its icon with `content` beside it.
void layOutBesideSheetIcon(QWidget *sheet, QWidget *content, core::MessageSign sign);

} // namespace ui
