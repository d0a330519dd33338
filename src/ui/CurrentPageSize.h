#pragma once

// A stack of panels of which one shows at a time (the inner panels of a drive page) takes the
// room of the panel it shows, not that of its largest: an almost empty panel does not make its
// page scroll.

#include <QWidget>

class QStackedWidget;

namespace ui {

// A panel of a stack that needs height for its wrapped texts only while it shows: a stack asks
// every panel, shown or not, for its height at a width.
class StackPanel : public QWidget
{
public:
    using QWidget::QWidget;

    int heightForWidth(int width) const override;
    // A tab widget asks every panel for its size hint, whatever their size policies say: one
    // not shown asks for no height.
    QSize sizeHint() const override;
};

// From now on `stack` asks for the size of its current panel only.
void sizeToCurrentPage(QStackedWidget *stack);

} // namespace ui
