/*
 * Copies the Toolbox files on a worker thread while the sheet shows a turning wheel, then reports
 * the outcome. startCopy starts the worker and finishCopy, run by its finished signal, clears it
 * away and tells the result. A set m_worker means that a copy is under way: it keeps a second copy
 * from starting, keeps done from closing the sheet, and makes the destructor wait.
 */
#include "windows/CopyToolboxSheet.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>

#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "emulator/ConsoleWindow.h"
#include "mounting/ToolboxDrive.h"
#include "toolbox/ToolboxFolders.h"
#include "toolbox/ToolboxTexts.h"
#include "ui/SheetIcon.h"
#include "ui/WindowFit.h"
#include "windows/ViewerTexts.h"

namespace windows {

CopyToolboxSheet::CopyToolboxSheet(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ToolbCopyFilesWndw"));
    // Its wrapped texts stay whole however small it is made.
    ui::keepTextsWhole(this);
    auto *grid = new QGridLayout(this);
    grid->addWidget(ui::createSheetIcon(this, core::MessageSign::Information), 0, 0, 3, 1,
                    Qt::AlignTop);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("CopyFilesTitleLabel"));
    m_title->setWordWrap(true);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    grid->addWidget(m_title, 0, 1, 1, 2);
    for (int i = 0; i < 2; ++i) {
        m_descriptions[i] = new QLabel(this);
        m_descriptions[i]->setObjectName(QStringLiteral("CopyFilesDescrLabel%1").arg(i));
        m_descriptions[i]->setWordWrap(true);
        grid->addWidget(m_descriptions[i], 1 + i, 1, 1, 2);
    }
    m_wheel = new emulator::ProgressWheelWidget(this);
    m_wheel->setObjectName(QStringLiteral("ProgressWheel1"));
    m_wheel->setVisible(false);
    m_copy = new QPushButton(this);
    m_copy->setObjectName(QStringLiteral("CopyBtn"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("OkBtn"));
    m_close->setDefault(true);
    grid->addWidget(m_wheel, 3, 0);
    grid->addWidget(m_copy, 3, 1, Qt::AlignLeft);
    grid->addWidget(m_close, 3, 2, Qt::AlignRight);
    grid->setColumnStretch(1, 1);

    connect(m_copy, &QPushButton::clicked, this, &CopyToolboxSheet::startCopy);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();
}

CopyToolboxSheet::~CopyToolboxSheet()
{
    // The copy is not stopped halfway: every file it began is finished whole.
    if (m_worker) {
        // Blocks until the copy ends: the worker writes m_result through this object, and a
        // QThread must not be destroyed while it runs.
        m_worker->wait();
        delete m_worker;
    }
}

void CopyToolboxSheet::startCopy()
{
    if (m_worker)
        return;
    showBusy(true);
    // Both paths are worked out here and captured by value, so the worker asks for neither.
    const QString from = toolboxSource();
    const QString to = toolboxCopyTarget();
    // The result needs no lock, because finishCopy reads it after waiting for the thread to end.
    m_worker = QThread::create([this, from, to] { m_result = copyToolboxFiles(from, to); });
    m_worker->setObjectName(QStringLiteral("ToolboxCopyWorker"));
    // Connected before the start, so that even a very short copy cannot finish unheard. The sheet
    // belongs to the GUI thread, so the slot is queued there and may touch widgets.
    connect(m_worker, &QThread::finished, this, &CopyToolboxSheet::finishCopy);
    m_worker->start();
}

void CopyToolboxSheet::finishCopy()
{
    if (!m_worker)
        return;
    // The finished signal is sent from the thread just before it ends, so this waits out the
    // remainder.
    m_worker->wait();
    m_worker->deleteLater();
    // Left set, this would make done refuse to close the sheet and startCopy ignore the button.
    m_worker = nullptr;
    showBusy(false);
    // The built-in entries point into the new copy at once, not only after the next start.
    toolbox::takeToolboxCopy();
    // Both branches show the same report; an incomplete copy shows it as a warning.
    if (m_result.complete())
        core::showMessage(toolboxCopyReport(m_result));
    else
        core::showWarning(toolboxCopyReport(m_result));
}

void CopyToolboxSheet::showBusy(bool busy)
{
    m_wheel->setVisible(busy);
    m_copy->setEnabled(!busy);
    m_close->setEnabled(!busy);
}

void CopyToolboxSheet::done(int result)
{
    // Esc and the close button wait for the copy like the Close button does.
    if (m_worker)
        return;
    QDialog::done(result);
    // Sent at each closing, also when nothing was copied, and true when refreshToolboxCopy returns
    // something not empty.
    Q_EMIT toolboxChecked(!mounting::refreshToolboxCopy().isEmpty());
}

void CopyToolboxSheet::retranslate()
{
    // Named in short in its title bar, as the program's other sheets are.
    setWindowTitle(tr("Copy Toolbox files"));
    m_title->setText(toolbox::CopyFilesTitleText());
    m_descriptions[0]->setText(toolbox::CopyFilesDescr1Text());
    m_descriptions[1]->setText(toolbox::CopyFilesDescr2Text());
    m_copy->setText(toolbox::CopyFilesMainWndwShortText());
    m_close->setText(core::FileCloseText());
}

void CopyToolboxSheet::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

CopyToolboxSheet *openCopyToolboxSheet(QWidget *parent)
{
    auto *sheet = new CopyToolboxSheet(parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

} // namespace windows
