#include "ui/EjectButton.h"

namespace ui {

EjectButton::EjectButton(QWidget *parent)
    : QToolButton(parent)
{
    setText(QStringLiteral("\u23CF"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
}

} // namespace ui
