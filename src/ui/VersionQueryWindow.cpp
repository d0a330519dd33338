#include "ui/VersionQueryWindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "core/MorvalinthTexts.h"
#include "emulator/VersionQuery.h"
#include "ui/ControlFit.h"
#include "ui/WaitWindow.h"

namespace ui {

VersionQueryWindow::VersionQueryWindow(const QString &executable,
                                       std::shared_ptr<std::atomic<bool>> stop, QWidget *parent)
    : QDialog(parent)
    , m_stop(std::move(stop))
{
    setObjectName(QStringLiteral("VersionQueryWndw"));
    QLabel *heading = waitWindowHeading(
        this, tr("Asking an emulator its version"), QStringLiteral("VersionQueryLabel"),
        tr("Morvalinth asks \"%1\" which version it is, and waits for its answer. "
           "If you stop waiting, the program is taken for one that did not answer.")
            .arg(QDir::toNativeSeparators(executable)));
    // Beside a bar and a button that need little room, the window could be made so narrow that
    // the text, a word or two a line, no longer fits a small screen's height.
    keepParagraphReadable(heading, 40);
    // How long the answer takes cannot be told: the bar only shows that the wait goes on.
    auto *busy = new QProgressBar(this);
    busy->setObjectName(QStringLiteral("VersionQueryBusy"));
    busy->setRange(0, 0);
    busy->setAccessibleName(tr("Waiting for the answer"));
    m_stopButton = new QPushButton(core::CancelText(), this);
    m_stopButton->setObjectName(QStringLiteral("VersionQueryStopBtn"));
    m_stopButton->setDefault(true);
    layOutWaitWindow(this, heading, busy, m_stopButton);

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
            return showWaitWindow(
                new VersionQueryWindow(executable, std::move(stop), QApplication::activeWindow()));
        });
}

} // namespace ui
