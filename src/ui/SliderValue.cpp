#include "ui/SliderValue.h"

#include <QFontMetrics>
#include <QLabel>
#include <QString>

namespace ui {

void showAsSliderValue(QLabel *value, const QString &widest)
{
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(widest));
}

} // namespace ui
