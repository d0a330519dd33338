#pragma once

// Tab follows the reading order: among the controls of one container, a control to the left in
// the same row and one above in the same column come first. Controls the layout puts in no such
// relation keep the order they were made in, so that a column is read down before the next.

class QWidget;

namespace ui {

void orderTabsByReading(QWidget *window);

} // namespace ui
