#pragma once

// The sunken line across a page or dialog that parts its groups of controls.

#include <QString>

class QFrame;
class QWidget;

namespace ui {

// A horizontal sunken line in `parent`, named `objectName`.
QFrame *separatorLine(QWidget *parent, const QString &objectName);

} // namespace ui
