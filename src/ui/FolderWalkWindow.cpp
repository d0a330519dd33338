/*
 * Shows how far a running walk has come and carries the wish to stop back to it. Both go through
 * the shared WalkProgress: a timer reads its entry count into a label, and done() sets its stop
 * flag for any result but Accepted. The installed function builds a window for each walk that asks
 * for one and returns what showWaitWindow() gives.
 */
#include "ui/FolderWalkWindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "ui/WaitWindow.h"

namespace ui {

FolderWalkWindow::FolderWalkWindow(const QString &folder,
                                   std::shared_ptr<mounting::WalkProgress> progress,
                                   QWidget *parent)
    : QDialog(parent)
    , m_progress(std::move(progress))
{
    setObjectName(QStringLiteral("FolderWalkWndw"));
    QLabel *heading = waitWindowHeading(
        this, tr("Looking through a folder"), QStringLiteral("FolderWalkLabel"),
        tr("Morvalinth looks through \"%1\" for links that lead out of it, before "
           "DOS is given the folder.")
            .arg(QDir::toNativeSeparators(folder)));
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("FolderWalkCount"));
    m_stop = new QPushButton(core::CancelText(), this);
    m_stop->setObjectName(QStringLiteral("FolderWalkStopBtn"));
    m_stop->setDefault(true);
    layOutWaitWindow(this, heading, m_count, m_stop);

    connect(m_stop, &QPushButton::clicked, this, &QDialog::reject);
    auto *counting = new QTimer(this);
    connect(counting, &QTimer::timeout, this, &FolderWalkWindow::showCount);
    // The first timeout comes only after 100 ms, so the direct call below fills the label before
    // that.
    counting->start(100);
    showCount();
}

void FolderWalkWindow::showCount()
{
    // The count picks the form ("1 entry", "2 entries"); the number itself is shown in full, with
    // the language's thousands sign.
    const qint64 entries = m_progress->entries.load();
    // tr() takes its count as an int while the entries are counted in 64 bits, so formCount()
    // supplies the number that picks the plural form. The label gets the full count through arg():
    // 12345 reads "12,345" in an English locale.
    const int form = core::formCount(entries);
    m_count->setText(tr("%1 entries read so far.", nullptr, form).arg(QLocale().toString(entries)));
}

void FolderWalkWindow::done(int result)
{
    // Esc and the window's close button stop the walk as the button does.
    if (result != QDialog::Accepted)
        m_progress->stop = true;
    m_stop->setEnabled(false);
    QDialog::done(result);
}

void installFolderWalkWindow()
{
    mounting::setWalkWindow(
        [](const QString &folder, std::shared_ptr<mounting::WalkProgress> progress) {
            return showWaitWindow(
                new FolderWalkWindow(folder, std::move(progress), QApplication::activeWindow()));
        });
}

} // namespace ui
