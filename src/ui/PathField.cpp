#include "ui/PathField.h"

#include <QLineEdit>

namespace ui {

void showPathStart(QLineEdit *field)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field] {
        if (!field->hasFocus())
            field->setCursorPosition(0);
    });
    field->setCursorPosition(0);
}

} // namespace ui
