#pragma once

class QLabel;
class QWidget;

namespace ui {

// The program's icon at 64 by 64 on the left of a sheet, object name "Canvas1".
QLabel *createSheetIcon(QWidget *parent);

} // namespace ui
