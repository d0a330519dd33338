#include "ui/FieldText.h"

#include <QLineEdit>
#include <QString>
#include <QVariant>

namespace ui {

namespace {

// What the field shows the text of, as "slot/drive".
constexpr const char *kShownFor = "mvFieldShownFor";

} // namespace

void showInField(QLineEdit *field, const QString &text, qint64 slot, int drive)
{
    const QString shownFor = QString::number(slot) + QLatin1Char('/') + QString::number(drive);
    const bool sameSource = field->property(kShownFor).toString() == shownFor;
    field->setProperty(kShownFor, shownFor);
    if (!sameSource || field->text() != text)
        field->setText(text);
}

} // namespace ui
