/*
 * Builds a sunken horizontal QFrame owned by `parent`; placing it in a layout is the caller's
 * part.
 */
#include "ui/SeparatorLine.h"

#include <QFrame>

namespace ui {

QFrame *separatorLine(QWidget *parent, const QString &objectName)
{
    auto *line = new QFrame(parent);
    line->setObjectName(objectName);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace ui
