#include "ui/DialogKeys.h"

#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace ui {

void leaveReturnToDefault(QWidget *dialog, const QList<QPushButton *> &keep)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (!keep.contains(button))
            button->setAutoDefault(false);
    }
}

void closeOnEscape(QWidget *window)
{
    auto *escape = new QShortcut(QKeySequence::Cancel, window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

} // namespace ui
