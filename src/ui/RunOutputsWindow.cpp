#include "ui/RunOutputsWindow.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include "emulator/RunOutputs.h"
#include "ui/SheetIcon.h"
#include "ui/WindowFit.h"

namespace ui {

RunOutputsWindow::RunOutputsWindow(const QStringList &places, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RunOutputsWndw"));
    keepTextsWhole(this);
    // The rest of the program waits for the run's end: nothing of it may be used meanwhile.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Putting away a run's files"));
    QStringList shown;
    for (const QString &place : places)
        shown << tr("\"%1\"", "a folder's path, in quotes").arg(QDir::toNativeSeparators(place));
    auto *heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("RunOutputsLabel"));
    // The folders' paths may look like markup; they show as written.
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    heading->setText(tr("Morvalinth puts what the run wrote (its captures, recordings and "
                        "screenshots) in %1. Onto another disk a big recording takes a while.")
                         .arg(shown.join(QStringLiteral(", "))));
    // How far a copy has come is not told: the bar only shows that the work goes on.
    auto *busy = new QProgressBar(this);
    busy->setObjectName(QStringLiteral("RunOutputsBusy"));
    busy->setRange(0, 0);
    busy->setAccessibleName(tr("Putting the files in their places"));
    auto *texts = new QVBoxLayout;
    texts->addWidget(heading);
    texts->addWidget(busy);
    texts->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(createSheetIcon(this, core::MessageSign::Information), 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
}

void RunOutputsWindow::reject()
{
    // Esc and the window's close button would leave the delivery going on unseen.
}

void installRunOutputsWindow()
{
    emulator::setDeliveryWindow([](const QStringList &places) {
        QPointer<RunOutputsWindow> window(
            new RunOutputsWindow(places, QApplication::activeWindow()));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return std::function<void()>([window] {
            if (window)
                window->accept();
        });
    });
}

} // namespace ui
