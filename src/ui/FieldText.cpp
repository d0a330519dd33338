#include "ui/FieldText.h"

#include <QLineEdit>

namespace ui {

void showInField(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

} // namespace ui
