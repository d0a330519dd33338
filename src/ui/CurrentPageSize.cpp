/*
 * Makes a stacked widget ask for the room of its current panel. Two ways work together: size
 * policies, set anew at each page change, and StackPanel, which reports no height while another
 * panel is current.
 */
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
        // Both directions are ignored, so a hidden panel widens the stack no more than it
        // heightens it.
        panel->setSizePolicy(policy, policy);
    }
    stack->updateGeometry();
}

} // namespace

int StackPanel::heightForWidth(int width) const
{
    const auto *stack = qobject_cast<const QStackedWidget *>(parentWidget());
    if (stack && stack->currentWidget() != this)
        return 0;
    return QWidget::heightForWidth(width);
}

void sizeToCurrentPage(QStackedWidget *stack)
{
    QObject::connect(stack, &QStackedWidget::currentChanged, stack,
                     [stack] { fitToCurrent(stack); });
    // The signal tells of later changes; this call covers the panel already current.
    fitToCurrent(stack);
}

QSize StackPanel::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    const auto *stack = qobject_cast<const QStackedWidget *>(parentWidget());
    if (stack && stack->currentWidget() != this)
        hint.setHeight(0);
    return hint;
}

} // namespace ui
