/*
 * Asks whether the emulator's help is to be the short or the detailed one, and starts a help run
 * with the answer. The constructor builds the widgets, fills in their texts and then hands the
 * starting value to the base dialog; showValue and readValue move that bool into and out of the
 * check box. openRunDosbHelpWindow ties the chosen signal to startDosboxHelp, using the caller's
 * run or one kept for the whole application.
 */
#include "windows/RunDosbHelpWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "emulator/AuxiliaryRuns.h"
#include "settings/display/DisplayTexts.h"
#include "windows/DosboxHelpRun.h"

namespace windows {

namespace {

// The help run outlives its window: the user reads the help while the window is long gone.
emulator::AuxiliaryRun *applicationHelpRun()
{
    // The QPointer turns null when the run is deleted, so the next call makes a new one instead of
    // returning a dangling pointer.
    static QPointer<emulator::AuxiliaryRun> run;
    if (!run)
        run = new emulator::AuxiliaryRun(QCoreApplication::instance());
    return run;
}

} // namespace

RunDosbHelpWindow::RunDosbHelpWindow(bool all, QWidget *parent)
    : ui::ValueDialog<bool>(parent)
    , m_title(new QLabel(this))
    , m_description(new QLabel(this))
    , m_all(new QCheckBox(this))
    , m_allHint(new QLabel(this))
{
    setObjectName(QStringLiteral("RunDosbHelpWndw"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("RunDosbHelpPushBtn0"));
    buttons()
        ->button(QDialogButtonBox::Cancel)
        ->setObjectName(QStringLiteral("RunDosbHelpPushBtn1"));
    m_title->setObjectName(QStringLiteral("RunDosbHelpLabel"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setWordWrap(true);
    m_description->setObjectName(QStringLiteral("RunDosbHelpLabel1"));
    m_description->setWordWrap(true);
    m_all->setObjectName(QStringLiteral("RunDosbHelpChBox"));
    m_allHint->setObjectName(QStringLiteral("RunDosbHelpLabel2"));
    m_allHint->setWordWrap(true);
    QFont small = m_allHint->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_allHint->setFont(small);

    contentLayout()->addWidget(m_title);
    contentLayout()->addWidget(m_description);
    contentLayout()->addWidget(m_all);
    auto *hint = new QVBoxLayout;
    hint->setContentsMargins(20, 0, 0, 0);
    hint->addWidget(m_allHint);
    contentLayout()->addLayout(hint);
    contentLayout()->addStretch(1);

    // Texts go in before the resize below, because sizeHint measures them. expandedTo takes the
    // larger of each side: a hint of 600 by 120 opens at 600 by 156.
    retranslate();
    setValue(all);
    // A small window, grown where the font or the language needs more.
    resize(sizeHint().expandedTo(QSize(544, 156)));
}

void RunDosbHelpWindow::retranslate()
{
    setWindowTitle(settings::RunDosbHelpWindowTitle());
    m_title->setText(settings::RunDosbHelpTitleText());
    m_description->setText(settings::RunDosbHelpDescrText());
    m_all->setText(settings::RunDosbHelpAllText());
    m_allHint->setText(settings::RunDosbHelpAllSubtext());
    buttons()->button(QDialogButtonBox::Ok)->setText(core::OkButtonText());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void RunDosbHelpWindow::changeEvent(QEvent *event)
{
    ui::ValueDialog<bool>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void RunDosbHelpWindow::showValue(const bool &all)
{
    m_all->setChecked(all);
}

void RunDosbHelpWindow::readValue(bool &all) const
{
    all = m_all->isChecked();
}

RunDosbHelpWindow *openRunDosbHelpWindow(QWidget *parent, emulator::AuxiliaryRun *run)
{
    auto *window = new RunDosbHelpWindow(App.DosbHelpAllVar, parent);
    // The window deletes itself on closing, so the returned pointer must not be used after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A run passed in may be deleted while the window is still open; the QPointer lets the handler
    // see that and start nothing.
    QPointer<emulator::AuxiliaryRun> helpRun = run ? run : applicationHelpRun();
    QObject::connect(window, &RunDosbHelpWindow::chosen, window, [helpRun](bool all) {
        if (helpRun)
            startDosboxHelp(all, *helpRun);
    });
    window->open();
    return window;
}

} // namespace windows
