#include "ui/EjectButton.h"

#include "ui/KeyboardTexts.h"

namespace ui {

EjectButton::EjectButton(QWidget *parent)
    : QToolButton(parent)
{
    setText(QStringLiteral("\u23CF"));
    // The sign is read, and shown on pointing, as the word.
    setToolTip(EjectText());
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
}

} // namespace ui
