#include "ui/WhyOffLine.h"
#include "ui/MeasuredLabel.h"

#include <QLabel>
#include <QString>
#include <QVariant>

namespace ui {

namespace {
constexpr char kWhyOffProperty[] = "morvalinthSaysWhyOff";
} // namespace

QLabel *whyOffLine(const QString &objectName, QWidget *parent)
{
    auto *line = new ui::MeasuredLabel(parent);
    line->setObjectName(objectName);
    line->setWordWrap(true);
    markAsWhyOff(line);
    return line;
}

void markAsWhyOff(QLabel *line)
{
    line->setProperty(kWhyOffProperty, true);
}

bool saysWhyOff(const QLabel *line)
{
    return line->property(kWhyOffProperty).toBool();
}

} // namespace ui
