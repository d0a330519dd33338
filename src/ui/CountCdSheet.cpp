/*
 * Builds a window-modal dialog of two wrapped texts above a start and a close button, worded for
 * one of two tasks, and hands the chosen task to an auxiliary run when start is pressed. The
 * constructor makes the widgets and ties the start button to the run's state, then calls
 * retranslate, which sets the texts and ends by sizing the window to them. A language change takes
 * that same path, so the size follows the new texts. The run is held by pointer only: the sheet
 * neither creates the one passed in nor deletes any.
 */
#include "ui/CountCdSheet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/EmulatorFacts.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/CommandLine.h"
#include "emulator/RunExecutable.h"
#include "mounting/DriveTexts.h"
#include "settings/sound/SoundTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"

namespace ui {

namespace {

// These are floors, not fixed sizes: fitToTask goes beyond them when the texts need more room.
constexpr int kWidth = 546;
constexpr int kCountCdHeight = 218;
constexpr int kListMidiHeight = 144;

// The runs of every sheet, kept by the application so that closing the sheet leaves them going.
emulator::AuxiliaryRun *applicationRun()
{
    // The application owns the run as its child, and QPointer turns null when that child is
    // deleted, so no dangling pointer is returned.
    static QPointer<emulator::AuxiliaryRun> run;
    if (!run)
        run = new emulator::AuxiliaryRun(QCoreApplication::instance());
    return run;
}

} // namespace

CountCdSheet::CountCdSheet(Task task, QWidget *parent, emulator::AuxiliaryRun *run)
    : QDialog(parent)
    , m_task(task)
    , m_run(run ? run : applicationRun())
{
    setObjectName(QStringLiteral("CountCDWndw"));
    setWindowModality(Qt::WindowModal);
    // A smaller resolution or a monitor unplugged under it brings it back whole onto a screen.
    keepWithinScreenRoom(this);

    m_introduction = new ui::MeasuredLabel(this);
    m_introduction->setObjectName(QStringLiteral("CountCdDescrLabel0"));
    m_introduction->setWordWrap(true);
    m_explanation = new ui::MeasuredLabel(this);
    m_explanation->setObjectName(QStringLiteral("CountCdDescrLabel1"));
    m_explanation->setWordWrap(true);
    m_start = new QPushButton(this);
    m_start->setObjectName(QStringLiteral("CountCdBvlBtn"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("CountCdOkBtn"));
    // Enter closes the sheet unless the other button has the focus, so a run is not started by
    // accident.
    m_close->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    layout->addWidget(m_introduction);
    layout->addWidget(m_explanation);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(m_start, &QPushButton::clicked, this, &CountCdSheet::startRun);
    // The run outlives the sheet: a sheet opened again while it goes holds its button too.
    m_start->setEnabled(!m_run->isRunning());
    // With the button as context, the connection ends when the button goes with the sheet; a run
    // that lives on then never calls the lambda with a deleted sheet.
    connect(m_run, &emulator::AuxiliaryRun::runningChanged, m_start,
            [this](bool running) { m_start->setEnabled(!running); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // This comes last because it measures the finished layout and fills every label and button.
    retranslate();
}

void CountCdSheet::fitToTask()
{
    // Only the height may change, and the MIDI list, with little to explain, opens lower. Larger
    // fonts or longer translations widen and heighten the sheet rather than cut its texts.
    QLayout *content = layout();
    content->activate();
    // The width is settled first, since the height of wrapped text depends on it.
    const int width = qMax(kWidth, content->totalMinimumSize().width());
    const int needed = content->hasHeightForWidth() ? content->totalHeightForWidth(width)
                                                    : content->totalMinimumSize().height();
    // If the texts need 180, the CD sheet opens at 218 and the MIDI list at 180, and both can be
    // dragged between 180 and 218. If they need 250, all three heights are 250 and the sheet is
    // fixed.
    const int opening = qMax(m_task == Task::CountCd ? kCountCdHeight : kListMidiHeight, needed);
    setMinimumSize(width, qMax(kListMidiHeight, needed));
    setMaximumSize(width, qMax(kCountCdHeight, opening));
    // The limits are set before this, as resize is held within them.
    resize(width, opening);
}

bool CountCdSheet::startRun()
{
    emulator::CommandLine commandLine = emulator::executableForCurrentVariant();
    if (core::vadiInUse()) {
        // The Vadi build reads its job from its own configuration file, written for the standard
        // profile.
        if (m_task == Task::CountCd)
            emulator::addCdDriveListCommands(commandLine, core::kStandardProfileSlot);
        else
            emulator::addMidiListCommands(commandLine, core::kStandardProfileSlot);
        return m_run->startVadi();
    }
    if (m_task == Task::CountCd)
        emulator::addCdDriveListCommands(commandLine, core::kStandardProfileSlot);
    else
        emulator::addMidiListCommands(commandLine, core::kStandardProfileSlot);
    // The button is not disabled here but through runningChanged, so a start that fails leaves it
    // ready for another press.
    return m_run->start(commandLine);
}

void CountCdSheet::retranslate()
{
    if (m_task == Task::CountCd) {
        setWindowTitle(core::titleOfOpenedWindow(mounting::CountCDText()));
        // The placeholder takes the same text as the start button below, so the introduction names
        // the button as it is labelled in every language.
        m_introduction->setText(core::replacePlaceholder(
            mounting::CountCdPreText(), u"#CountCdRunCmndText", mounting::CountCdRunCmndText()));
        m_explanation->setText(core::replacePlaceholder(mounting::CountCdExplanationText(),
                                                        u"#DriveLowLevelText",
                                                        mounting::DriveLowLevelText()));
        m_start->setText(mounting::CountCdRunCmndText());
    } else {
        setWindowTitle(settings::ListMidiWndwTitle());
        m_introduction->setText(settings::ListMidiPreText());
        m_explanation->setText(settings::ListMidiExplanationText());
        m_start->setText(settings::ListMidiRunCmndText());
    }
    m_close->setText(core::CloseWndwShortText());
    fitToTask();
}

void CountCdSheet::showEvent(QShowEvent *event)
{
    centreAgainAsItShows(this);
    QDialog::showEvent(event);
}

void CountCdSheet::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace ui
