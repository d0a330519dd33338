#include "ui/VersionQueryWindow.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "emulator/VersionQuery.h"
#include "ui/ControlFit.h"
#include "ui/SheetIcon.h"
#include "ui/WindowFit.h"

namespace ui {

VersionQueryWindow::VersionQueryWindow(const QString &executable,
                                       std::shared_ptr<std::atomic<bool>> stop, QWidget *parent)
    : QDialog(parent)
    , m_stop(std::move(stop))
{
    setObjectName(QStringLiteral("VersionQueryWndw"));
    keepTextsWhole(this);
    // What asked waits for the answer: nothing else of the program may be used meanwhile.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Asking an emulator its version"));
    auto *heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("VersionQueryLabel"));
    // The program's path may look like markup; it shows as written.
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    // Beside a bar and a button that need little room, the window could be made so narrow that
    // the text, a word or two a line, no longer fits a small screen's height.
    keepParagraphReadable(heading, 40);
    heading->setText(tr("Morvalinth asks \"%1\" which version it is, and waits for its answer. "
                        "If you stop waiting, the program is taken for one that did not answer.")
                         .arg(QDir::toNativeSeparators(executable)));
    // How long the answer takes cannot be told: the bar only shows that the wait goes on.
    auto *busy = new QProgressBar(this);
    busy->setObjectName(QStringLiteral("VersionQueryBusy"));
    busy->setRange(0, 0);
    busy->setAccessibleName(tr("Waiting for the answer"));
    m_stopButton = new QPushButton(core::CancelText(), this);
    m_stopButton->setObjectName(QStringLiteral("VersionQueryStopBtn"));
    m_stopButton->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_stopButton);
    auto *texts = new QVBoxLayout;
    texts->addWidget(heading);
    texts->addWidget(busy);
    texts->addStretch();
    texts->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(createSheetIcon(this, core::MessageSign::Information), 0, Qt::AlignTop);
    layout->addLayout(texts, 1);

    connect(m_stopButton, &QPushButton::clicked, this, &QDialog::reject);
}

void VersionQueryWindow::done(int result)
{
    // Esc and the window's close button stop the wait as the button does.
    if (result != QDialog::Accepted)
        m_stop->store(true);
    m_stopButton->setEnabled(false);
    QDialog::done(result);
}

void installVersionQueryWindow()
{
    emulator::setVersionQueryWindow(
        [](const QString &executable, std::shared_ptr<std::atomic<bool>> stop) {
            QPointer<VersionQueryWindow> window(
                new VersionQueryWindow(executable, std::move(stop), QApplication::activeWindow()));
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
            return std::function<void()>([window] {
                if (window)
                    window->accept();
            });
        });
}

} // namespace ui
