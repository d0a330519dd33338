#include "ui/SliderValue.h"

#include <QFontMetrics>
#include <QLabel>
#include <QString>

namespace ui {

namespace {
constexpr char kSliderValue[] = "mvSliderValue";
} // namespace

void showAsSliderValue(QLabel *value, const QString &widest)
{
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(widest));
    value->setProperty(kSliderValue, true);
}

bool isSliderValue(const QLabel *label)
{
    return label->property(kSliderValue).toBool();
}

} // namespace ui
