/*
 * Builds a wait window in steps: the heading call also sets the window up, the layout call places
 * that heading with the progress widget, and the last shows the window and returns the function
 * that closes it.
 */
#include "ui/WaitWindow.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/SheetIcon.h"
#include "ui/WindowFit.h"

namespace ui {

QLabel *waitWindowHeading(QDialog *window, const QString &title, const QString &objectName,
                          const QString &text)
{
    keepTextsWhole(window);
    // The rest of the program waits with it: nothing of it may be used meanwhile.
    window->setWindowModality(Qt::ApplicationModal);
    window->setWindowTitle(title);
    auto *heading = new QLabel(window);
    heading->setObjectName(objectName);
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    heading->setText(text);
    return heading;
}

void layOutWaitWindow(QDialog *window, QLabel *heading, QWidget *progress, QPushButton *stop)
{
    auto *texts = new QVBoxLayout;
    texts->addWidget(heading);
    texts->addWidget(progress);
    texts->addStretch();
    // With a null `stop` the window gets no button row.
    if (stop) {
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(stop);
        texts->addLayout(buttons);
    }
    auto *layout = new QHBoxLayout(window);
    layout->addWidget(createSheetIcon(window, core::MessageSign::Information), 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
}

std::function<void()> showWaitWindow(QDialog *window)
{
    // The window deletes itself once closed, perhaps by the user before the caller is done; the
    // guarded pointer is then null and the returned function does nothing.
    QPointer<QDialog> shown(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return [shown] {
        // Accepting matters: VersionQueryWindow::done() sets its stop flag on any other result.
        if (shown)
            shown->accept();
    };
}

} // namespace ui
