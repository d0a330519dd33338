#include "ui/CurrentPageSize.h"

#include <QStackedWidget>

namespace ui {

namespace {

void fitToCurrent(QStackedWidget *stack)
{
    // A stack counts no panel whose size policy ignores its hints.
    for (int i = 0; i < stack->count(); ++i) {
        QWidget *panel = stack->widget(i);
        const QSizePolicy::Policy policy
            = panel == stack->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        panel->setSizePolicy(policy, policy);
    }
    stack->updateGeometry();
}

} // namespace

void sizeToCurrentPage(QStackedWidget *stack)
{
    QObject::connect(stack, &QStackedWidget::currentChanged, stack,
                     [stack] { fitToCurrent(stack); });
    fitToCurrent(stack);
}

} // namespace ui
