#pragma once

// A stack of panels of which one shows at a time (the inner panels of a drive page) takes the
// room of the panel it shows, not that of its largest: an almost empty panel does not make its
// page scroll.

class QStackedWidget;

namespace ui {

// From now on `stack` asks for the size of its current panel only.
void sizeToCurrentPage(QStackedWidget *stack);

} // namespace ui
