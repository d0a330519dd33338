/*
 * Edits one program run in a working copy, m_working, and passes it on only when the dialog is
 * confirmed. showValue fills the copy and the widgets; tiles, slider, arrows and the file chooser
 * then write to the copy at once, while the parameter stays in its line edit until readValue
 * collects it. openRunGameWindow runs its two drive checks first, reads the emulator facts once
 * for both the stored value and the window, and connects chosen to storing and accepted to
 * starting the run.
 */
#include "windows/RunGameWindow.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/ButtonTexts.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ToolboxDriveLetter.h"
#include "emulator/NonListedRun.h"
#include "emulator/RunCommands.h"
#include "mounting/DriveTexts.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"
#include "mounting/RamDisk.h"
#include "platform/TextCompare.h"
#include "settings/display/DisplayTexts.h"
#include "settings/display/MachineChoices.h"
#include "ui/CleanedLine.h"
#include "ui/FileChoosers.h"
#include "ui/MachineTile.h"
#include "ui/MachineTileRow.h"
#include "ui/PathField.h"
#include "ui/SliderValue.h"
#include "ui/UpDownArrows.h"
#include "ui/WhyOffLine.h"
#include "windows/RamDiskDialog.h"
#include "windows/RunWindowTexts.h"

namespace windows {

RunGameWindow::RunGameWindow(const EmulatorFacts &facts, const NonListedValue &stored,
                             bool ramDiskAvailable, QWidget *parent)
    : ui::ValueDialog<NonListedValue>(parent)
    , m_facts(facts)
    , m_tilesNote(new QLabel(this))
    , m_modeLabel(new QLabel(this))
    , m_frameskipLabel(new QLabel(this))
    , m_arrows(new ui::UpDownArrows(QStringLiteral("UpDownArrows1"), this))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_frameskipValue(new QLabel(this))
    , m_programLabel(new QLabel(this))
    , m_programField(new QLineEdit(this))
    , m_browse(new QPushButton(this))
    , m_parameterLabel(new QLabel(this))
    , m_parameterField(new QLineEdit(this))
    , m_parameterHint(new QLabel(this))
    , m_ramDisk(new QPushButton(this))
{
    setObjectName(QStringLiteral("RunGameWindow"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("SaveConfButton1"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("SaveConfButton0"));

    // The row fills m_tiles, which starts out as null pointers. It has to run before setValue at
    // the end, because markTiles dereferences every entry.
    QHBoxLayout *tiles = ui::makeMachineTileRow(this, facts.vv, m_tiles, m_tilesNote,
                                                [this](int tile) { chooseTile(tile); });

    m_modeLabel->setObjectName(QStringLiteral("RunGameLabel0"));
    QFont bold = m_modeLabel->font();
    bold.setBold(true);
    m_modeLabel->setFont(bold);
    m_modeLabel->setWordWrap(true);
    m_frameskipLabel->setObjectName(QStringLiteral("RunGameSubLabel1"));
    m_frameskipLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_slider->setObjectName(QStringLiteral("RunGameWndwSlider"));
    m_slider->setRange(0, 10);
    m_slider->setPageStep(2);
    m_frameskipValue->setObjectName(QStringLiteral("RunGameSubLabel2"));
    ui::showAsSliderValue(m_frameskipValue, QStringLiteral("10"));
    m_programLabel->setObjectName(QStringLiteral("RunGameLabel2"));
    m_programLabel->setWordWrap(true);
    m_programField->setObjectName(QStringLiteral("Rungamefield0"));
    m_programField->setReadOnly(true);
    // A path too long for the field shows the program it ends in.
    ui::showPathEnd(m_programField);
    // Browse… fills it while the keyboard stays on the button: a reader hears its new path there.
    ui::markAsHeardBeside(m_programField);
    m_browse->setObjectName(QStringLiteral("BrowseButton"));
    m_browse->setAutoDefault(false);
    m_parameterLabel->setObjectName(QStringLiteral("RunGameLabel3"));
    m_parameterLabel->setWordWrap(true);
    m_parameterField->setObjectName(QStringLiteral("Rungamefield1"));
    m_parameterHint->setObjectName(QStringLiteral("RunGameSubLabel0"));
    m_parameterHint->setWordWrap(true);
    QFont small = m_parameterHint->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_parameterHint->setFont(small);
    m_ramDisk->setObjectName(QStringLiteral("RamDiskBtn"));
    m_ramDisk->setAutoDefault(false);
    m_ramDisk->setVisible(ramDiskAvailable);

    auto *grid = new QGridLayout;
    // row moves on only with the last widget of a line: label, arrows and slider sit in row 3, and
    // the value label beside them makes it 4. Of the four columns, column 2 gets the spare width,
    // so the slider grows with the window.
    int row = 0;
    grid->addLayout(tiles, row++, 0, 1, 4);
    grid->addWidget(m_tilesNote, row++, 0, 1, 4);
    grid->addWidget(m_modeLabel, row++, 0, 1, 4);
    grid->addWidget(m_frameskipLabel, row, 0);
    grid->addWidget(m_arrows, row, 1);
    grid->addWidget(m_slider, row, 2);
    grid->addWidget(m_frameskipValue, row++, 3);
    grid->addWidget(m_programLabel, row++, 0, 1, 4);
    grid->addWidget(m_programField, row, 0, 1, 3);
    grid->addWidget(m_browse, row++, 3);
    grid->addWidget(m_parameterLabel, row++, 0, 1, 4);
    grid->addWidget(m_parameterField, row++, 0, 1, 3);
    grid->addWidget(m_parameterHint, row++, 0, 1, 4);
    grid->addWidget(m_ramDisk, row++, 0, 1, 4, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    contentLayout()->addLayout(grid);

    // An emulator without frame skip is offered none: the run would give it nothing.
    const bool frameskip = emulator::takesFrameskip(facts);
    // Only the widgets are hidden. m_working keeps its frame skip, and readValue still hands it
    // back.
    for (QWidget *part :
         {static_cast<QWidget *>(m_frameskipLabel), static_cast<QWidget *>(m_frameskipValue),
          static_cast<QWidget *>(m_arrows), static_cast<QWidget *>(m_slider)})
        part->setVisible(frameskip);

    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_working.frameskip = value;
        m_frameskipValue->setText(QString::number(value));
    });
    // The arrows step from the copy, not from the slider. At 10 the up arrow asks for 11, and
    // settings::frameskipShown decides what becomes of it.
    connect(m_arrows, &ui::UpDownArrows::up, this,
            [this] { showFrameskip(m_working.frameskip + 1); });
    connect(m_arrows, &ui::UpDownArrows::down, this,
            [this] { showFrameskip(m_working.frameskip - 1); });
    connect(m_browse, &QPushButton::clicked, this, &RunGameWindow::browse);
    // A pasted line break or other control character has no place on a batch line. The cleaning
    // also keeps the field to its length, cutting where a whole character ends, as the field's
    // own limit (QLineEdit::setMaxLength) would not.
    connect(m_parameterField, &QLineEdit::textEdited, this,
            [this] { ui::keepCleaned(m_parameterField, cleanParameter); });
    // The RAM disk belongs to slot 0 and its dialog keeps it there itself.
    connect(m_ramDisk, &QPushButton::clicked, this, [this] { RamDiskDialog::openFor(this, 0); });

    retranslate();
    // The value goes in last: showing it touches the tiles, the slider, both line edits and the OK
    // button, which must all exist by then.
    setValue(stored);
}

void RunGameWindow::retranslate()
{
    setWindowTitle(core::RunTheGameDefaultText());
    m_tilesNote->setText(settings::machineTilesNote(settings::machineTiles(m_facts.vv)));
    m_modeLabel->setText(settings::RunDOSbSelectGraphicsModeText());
    m_frameskipLabel->setText(settings::FrameskipText());
    m_slider->setToolTip(settings::FrameskipSubtext());
    m_programLabel->setText(RunGameSubtextStr());
    m_browse->setText(core::BrowseText());
    m_parameterLabel->setText(RunGameParamsText());
    m_parameterHint->setText(GameParamSubtext2() + QLatin1Char('\n') + GameParamSubtext3());
    m_ramDisk->setText(mounting::DrvMntRamdiskBtnText());
    buttons()->button(QDialogButtonBox::Ok)->setText(core::OkButtonText());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void RunGameWindow::changeEvent(QEvent *event)
{
    ui::ValueDialog<NonListedValue>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void RunGameWindow::showValue(const NonListedValue &value)
{
    // The whole value is copied first, so that fields without a widget survive to readValue; the
    // machine is replaced afterwards and must be settled before markTiles reads it.
    m_working = value;
    // The machine the run takes: EGA runs as VGA where the emulator has no EGA.
    m_working.machine = settings::runWindowMachine(value.machine, m_facts);
    markTiles();
    showFrameskip(value.frameskip);
    // setText does not emit textEdited, so the handler that cleans typed text never sees a stored
    // parameter; it is cleaned here instead.
    m_parameterField->setText(cleanParameter(value.parameter));
    showProgram();
}

void RunGameWindow::readValue(NonListedValue &value) const
{
    // Typing does not update m_working.parameter, so the copy's parameter may be old and is
    // replaced with the field's text.
    value = m_working;
    value.parameter = cleanParameter(m_parameterField->text());
}

void RunGameWindow::browse()
{
    const QString title = core::SelectGameExeFileText();
    const QString start = firstBrowseFolder();
    const QString path = ui::askForFile(this, title, start);
    const ProgramChoice choice = chooseProgram(m_working, path);
    // Message and verdict are independent: a program can be taken with a warning, and a refusal
    // without a message ends quietly.
    if (!choice.message.isEmpty())
        core::showWarning(choice.message);
    if (!choice.taken)
        return;
    // Just these four fields are taken over, so machine, frame skip and typed parameter stay as
    // the user set them.
    m_working.program = choice.value.program;
    m_working.folder = choice.value.folder;
    m_working.exeFile = choice.value.exeFile;
    m_working.gameFolder = choice.value.gameFolder;
    showProgram();
}

void RunGameWindow::chooseTile(int tile)
{
    if (App.DasProgrammStartet)
        return;
    // The current machine goes in beside the tile, so the result can depend on both. The marks are
    // then worked out from the machine that came back, not from the tile clicked.
    m_working.machine = settings::machineForTile(tile, m_working.machine, m_facts.vv);
    markTiles();
}

void RunGameWindow::markTiles()
{
    // A chosen index outside 0 to 5 matches no tile and leaves all six unmarked.
    const int chosen = settings::machineTileOf(m_working.machine);
    for (std::size_t i = 0; i < m_tiles.size(); ++i)
        m_tiles[i]->setMarked(int(i) == chosen);
}

void RunGameWindow::showFrameskip(qint64 value)
{
    m_working.frameskip = settings::frameskipShown(value);
    m_slider->setValue(int(m_working.frameskip));
    // The label is set here as well, because the slider emits valueChanged only on a real change:
    // a first value of 0 meets a slider already at 0, and the handler would not run.
    m_frameskipValue->setText(QString::number(m_working.frameskip));
}

void RunGameWindow::showProgram()
{
    // The field shows program, but OK goes by folder and exeFile, where blanks alone count as
    // empty.
    m_programField->setText(m_working.program);
    // Nothing to run without a program and its folder.
    buttons()
        ->button(QDialogButtonBox::Ok)
        ->setEnabled(!m_working.folder.trimmed().isEmpty()
                     && !m_working.exeFile.trimmed().isEmpty());
}

RunGameWindow *openRunGameWindow(QWidget *parent)
{
    // Runs before App.RamDiskAvailable is read below, because the constructor decides once whether
    // the RAM-disk button is visible.
    mounting::findRamDiskWhenDue();
    core::checkToolboxDriveLetter();
    const EmulatorFacts facts = core::currentEmulatorFacts();
    auto *window
        = new RunGameWindow(facts, storedNonListedValue(facts), App.RamDiskAvailable, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // runUnlistedProgram takes no argument, so the choice reaches the run through what is stored
    // here; chosen therefore has to be emitted before accepted.
    QObject::connect(window, &RunGameWindow::chosen, window,
                     [](const NonListedValue &value) { storeNonListedValue(value); });
    // The run starts once the window has gone, so that what it has to say is not hidden.
    QObject::connect(window, &QDialog::accepted, window, [] { emulator::runUnlistedProgram(); });
    window->open();
    return window;
}

} // namespace windows
