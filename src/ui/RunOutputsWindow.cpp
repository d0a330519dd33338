#include "ui/RunOutputsWindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>

#include "emulator/RunOutputs.h"
#include "ui/WaitWindow.h"

namespace ui {

RunOutputsWindow::RunOutputsWindow(const QStringList &places, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RunOutputsWndw"));
    QStringList shown;
    for (const QString &place : places)
        shown << tr("\"%1\"", "a folder's path, in quotes").arg(QDir::toNativeSeparators(place));
    QLabel *heading = waitWindowHeading(
        this, tr("Putting away a run's files"), QStringLiteral("RunOutputsLabel"),
        tr("Morvalinth puts what the run wrote (its captures, recordings and "
           "screenshots) in %1. Onto another disk a big recording takes a while.")
            .arg(shown.join(QStringLiteral(", "))));
    // How far a copy has come is not told: the bar only shows that the work goes on.
    auto *busy = new QProgressBar(this);
    busy->setObjectName(QStringLiteral("RunOutputsBusy"));
    busy->setRange(0, 0);
    busy->setAccessibleName(tr("Putting the files in their places"));
    layOutWaitWindow(this, heading, busy, nullptr);
}

void RunOutputsWindow::reject()
{
    // Esc and the window's close button would leave the delivery going on unseen.
}

void installRunOutputsWindow()
{
    emulator::setDeliveryWindow([](const QStringList &places) {
        return showWaitWindow(new RunOutputsWindow(places, QApplication::activeWindow()));
    });
}

} // namespace ui
