/*
 * Edits a copy of the label's font, as font() gives it read-only.
 */
#include "ui/LabelFontStyle.h"

#include <QFont>
#include <QLabel>

namespace ui {

void setFontStyle(QLabel *label, bool bold, bool italic)
{
    QFont font = label->font();
    font.setBold(bold);
    font.setItalic(italic);
    label->setFont(font);
}

} // namespace ui
