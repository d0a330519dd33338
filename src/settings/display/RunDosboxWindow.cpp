/*
 * Builds the run window, moves a PlainRunChoice into and out of its controls, and starts plain
 * DOSBox when the choice is accepted. openRunDosboxWindow refreshes the drive state first, then
 * hands the emulator facts and the stored choice to the constructor, which creates the controls,
 * connects them, and ends with the texts and the values. While the window is open, the machine and
 * the frame skip live in m_machine and m_frameskip, and the tiles, slider and number are redrawn
 * from them; the remaining settings live in the check boxes themselves. readValue gathers both
 * kinds into the choice that the chosen signal carries to the run.
 */
#include "settings/display/RunDosboxWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "emulator/RunCommands.h"
#include "mounting/DriveTexts.h"
#include "mounting/MountFolders.h"
#include "mounting/RamDisk.h"
#include "mounting/ToolboxDrive.h"
#include "platform/TextCompare.h"
#include "settings/display/DisplayTexts.h"
#include "settings/display/MachineChoices.h"
#include "ui/Captions.h"
#include "ui/MachineTile.h"
#include "ui/MeasuredLabel.h"
#include "ui/Pictures.h"
#include "ui/SliderValue.h"
#include "ui/UpDownArrows.h"
#include "ui/WhyOffLine.h"
#include "windows/RamDiskDialog.h"

using core::EmulatorVariant;

namespace settings {

namespace {

// Indexed by tile number, so the order must match that of machineTiles and the count must cover
// m_tiles: tile 0 takes hercules4, tile 5 vga4.
const QStringList tilePictures = {"hercules4", "tandy4", "pcjr4", "cga4", "ega4", "vga4"};

QFont styled(QFont font, bool bold, bool italic)
{
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

// The variant decides first; the build tag is looked at just for variants that none of the tests
// name, where a DosboxX tag gives DbxIcon and everything else db32.
QString emulatorPictureName(const EmulatorFacts &facts)
{
    const EmulatorVariant v = facts.variant;
    if (isAnyOf(v, {EmulatorVariant::DOSBox, EmulatorVariant::Vadi, EmulatorVariant::DbLv}))
        return QStringLiteral("db32");
    if (v == EmulatorVariant::DBGL)
        return QStringLiteral("dbgl32");
    if (isAnyOf(v, {EmulatorVariant::DOSBoxWrapper, EmulatorVariant::AppleScriptWrapper}))
        return QStringLiteral("dbWrap32");
    if (v == EmulatorVariant::Boxer)
        return QStringLiteral("boxer32");
    if (isAnyOf(v, {EmulatorVariant::DbxApp, EmulatorVariant::DbxExec}))
        return QStringLiteral("DbxIcon");
    if (v == EmulatorVariant::Staging)
        return QStringLiteral("DbStagingIcon");
    return facts.buildTag == core::BuildTag::DosboxX ? QStringLiteral("DbxIcon")
                                                     : QStringLiteral("db32");
}

RunDosboxWindow::RunDosboxWindow(const EmulatorFacts &facts, const emulator::PlainRunChoice &stored,
                                 const QString &baseDriveCName, const QString &toolboxDrive,
                                 QWidget *parent)
    : ui::ValueDialog<emulator::PlainRunChoice>(parent)
    , m_facts(facts)
    , m_baseDriveCName(baseDriveCName)
    , m_toolboxDrive(toolboxDrive)
    , m_emulatorPicture(new ui::MeasuredLabel(this))
    , m_tilesNote(new ui::MeasuredLabel(this))
    , m_arrows(new ui::UpDownArrows(QStringLiteral("UpDownArrows1"), this))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_ramDisk(new QPushButton(this))
    , m_toolboxMissing(ui::whyOffLine(QStringLiteral("MountToolbNoCopyText"), this))
{
    setObjectName(QStringLiteral("RunDOSbWndw"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("OKButton1"));

    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(0);
    const auto machines = machineTiles(facts.vv);
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        m_tiles[i]
            = new ui::MachineTile(QStringLiteral("CanvasMachine") + QString::number(i), this);
        // Tile 4, the one with ega4, is given a picture name of its own for the disabled state.
        m_tiles[i]->setKey(machines[i].caption, tilePictures.at(int(i)),
                           i == 4 ? QStringLiteral("egaDisabled") : QString());
        m_tiles[i]->setEnabled(machines[i].enabled);
        tiles->addWidget(m_tiles[i]);
        // The index is captured by value, because the click comes long after the loop variable is
        // gone.
        connect(m_tiles[i], &ui::MachineTile::clicked, this, [this, i] { chooseTile(int(i)); });
    }
    tiles->addStretch(1);
    m_emulatorPicture->setObjectName(QStringLiteral("DbCanvas"));
    ui::showPicture(m_emulatorPicture, emulatorPictureName(facts));
    tiles->addWidget(m_emulatorPicture, 0, Qt::AlignTop);
    // Why a crossed-out tile cannot be chosen.
    m_tilesNote->setObjectName(QStringLiteral("MachineNoteLabel"));
    m_tilesNote->setWordWrap(true);
    ui::markAsWhyOff(m_tilesNote);
    // Whether the note shows is settled once here, since the facts stay the same for the window's
    // life; retranslate renews just its text.
    m_tilesNote->setVisible(!machineTilesNote(machines).isEmpty());

    // Places 0, 1 and 5 of m_labels stay null, so code that walks the array must use this same
    // index list.
    for (const int i : {2, 3, 4, 6, 7}) {
        m_labels[std::size_t(i)] = new ui::MeasuredLabel(this);
        m_labels[std::size_t(i)]->setObjectName(QStringLiteral("BaseStaticfield")
                                                + QString::number(i));
    }
    m_labels[4]->setFont(styled(m_labels[4]->font(), true, false));
    m_labels[4]->setWordWrap(true);
    for (const int i : {2, 3}) {
        m_labels[std::size_t(i)]->setFont(styled(m_labels[std::size_t(i)]->font(), false, true));
        m_labels[std::size_t(i)]->setWordWrap(true);
    }
    m_labels[6]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // 10 is the longest text the slider's range of 0 to 10 can give.
    ui::showAsSliderValue(m_labels[7], QStringLiteral("10"));
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i] = new QCheckBox(this);
        m_boxes[i]->setObjectName(QStringLiteral("CheckBox1") + QString::number(i));
    }
    m_slider->setObjectName(QStringLiteral("RunDosbSlider"));
    m_slider->setRange(0, 10);
    m_slider->setPageStep(2);
    m_ramDisk->setObjectName(QStringLiteral("RamdiskBtn"));
    // In a dialog a push button is auto-default unless told otherwise, and Enter would press it
    // while it has the focus.
    m_ramDisk->setAutoDefault(false);

    auto *grid = new QGridLayout;
    int row = 0;
    grid->addLayout(tiles, row++, 0, 1, 4);
    grid->addWidget(m_tilesNote, row++, 0, 1, 4);
    grid->addWidget(m_labels[4], row++, 0, 1, 4);
    grid->addWidget(m_boxes[0], row++, 0, 1, 4);
    grid->addWidget(m_labels[2], row++, 0, 1, 4);
    grid->addWidget(m_boxes[1], row++, 0, 1, 4);
    grid->addWidget(m_ramDisk, row++, 0, 1, 4, Qt::AlignLeft);
    grid->addWidget(m_boxes[2], row++, 0, 1, 4);
    grid->addWidget(m_toolboxMissing, row++, 0, 1, 4);
    grid->addWidget(m_labels[3], row++, 0, 1, 4);
    // The frame skip parts share one row: row is advanced just with the last of them, and column 2
    // takes the spare width so that the slider grows.
    grid->addWidget(m_labels[6], row, 0);
    grid->addWidget(m_arrows, row, 1);
    grid->addWidget(m_slider, row, 2);
    grid->addWidget(m_labels[7], row++, 3);
    grid->setColumnStretch(2, 1);
    contentLayout()->addLayout(grid);

    // The key mapper is never offered here; the RAM-disk button shows while there is a RAM disk.
    m_boxes[1]->hide();
    m_ramDisk->hide();
    // Stays hidden until showToolboxCopyMissing reports a missing copy.
    m_toolboxMissing->hide();
    connect(m_ramDisk, &QPushButton::clicked, this,
            [this] { windows::RamDiskDialog::openFor(this, 0); });
    // An emulator without frame skip is offered none: the run would give it nothing.
    const bool frameskip = emulator::takesFrameskip(facts);
    // The casts give the list one element type, which the loop needs to deduce it. Hiding the
    // parts leaves m_frameskip in force, so readValue still returns the value that was loaded.
    for (QWidget *part : {static_cast<QWidget *>(m_labels[6]), static_cast<QWidget *>(m_labels[7]),
                          static_cast<QWidget *>(m_arrows), static_cast<QWidget *>(m_slider)})
        part->setVisible(frameskip);
    m_boxes[0]->setEnabled(!baseDriveCName.isEmpty());
    m_labels[2]->setEnabled(!baseDriveCName.isEmpty());

    // Dragging the slider changes m_frameskip here, without passing through showFrameskip.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_frameskip = value;
        m_labels[7]->setText(QString::number(value));
    });
    connect(m_arrows, &ui::UpDownArrows::up, this, [this] { showFrameskip(m_frameskip + 1); });
    connect(m_arrows, &ui::UpDownArrows::down, this, [this] { showFrameskip(m_frameskip - 1); });

    // The values come last because showValue uses the tiles, boxes, slider and number label, which
    // must all exist by then.
    retranslate();
    setValue(stored);
}

// Sets the fixed texts both at construction and after a language change. It leaves the frame skip
// number and the user's choices alone, so it can run at any time while the window is open.
void RunDosboxWindow::retranslate()
{
    setWindowTitle(core::titleOfOpenedWindow(core::RunDosboxText()));
    m_boxes[0]->setText(
        m_baseDriveCName.isEmpty()
            ? mounting::NoDriveCselectedText()
            : ui::captionWith(RunDosbCheckbCNameText(), u"#BaseDrivecName", m_baseDriveCName));
    m_boxes[1]->setText(QCoreApplication::translate("InputDevTexts", "Load key mapper on start-up",
                                                    "LoadkeymapperText"));
    m_boxes[2]->setText(RunDbMntToolbText());
    m_labels[2]->setText(RunDOSbSubtitle());
    // The letter the run mounts the Toolbox as; the setting itself is left as it is.
    m_labels[3]->setText(core::replacePlaceholder(mounting::MountToolbSubtext(), u"#MntToolbAsDrv",
                                                  mounting::toolboxLetter(m_toolboxDrive).toUpper()
                                                      + QLatin1Char(':')));
    m_tilesNote->setText(machineTilesNote(machineTiles(m_facts.vv)));
    m_labels[4]->setText(RunDOSbSelectGraphicsModeText());
    m_labels[6]->setText(FrameskipText());
    m_slider->setToolTip(FrameskipSubtext());
    m_ramDisk->setText(mounting::DrvMntRamdiskBtnText());
    m_toolboxMissing->setText(mounting::MountToolbNoCopyText());
}

void RunDosboxWindow::showRamDiskButton(bool shown)
{
    m_ramDisk->setVisible(shown);
}

// Disabling a check box keeps its tick, so readValue still returns the mountToolbox value that was
// loaded.
void RunDosboxWindow::showToolboxCopyMissing(bool missing)
{
    m_boxes[2]->setEnabled(!missing);
    m_labels[3]->setEnabled(!missing);
    m_toolboxMissing->setVisible(missing);
}

void RunDosboxWindow::changeEvent(QEvent *event)
{
    ui::ValueDialog<emulator::PlainRunChoice>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void RunDosboxWindow::showValue(const emulator::PlainRunChoice &value)
{
    // The stored machine is first fitted to this emulator, and the result is what OK returns, even
    // if no tile is clicked.
    m_machine = runWindowMachine(value.machine, m_facts);
    markTiles();
    m_boxes[0]->setChecked(value.includeDriveC);
    // The box is hidden and cleared on each load, so readValue returns startMapper as false
    // whatever the loaded choice held.
    m_boxes[1]->setChecked(false);
    m_boxes[2]->setChecked(value.mountToolbox);
    showFrameskip(value.frameskip);
}

void RunDosboxWindow::readValue(emulator::PlainRunChoice &value) const
{
    value.machine = m_machine;
    value.frameskip = m_frameskip;
    value.includeDriveC = m_boxes[0]->isChecked();
    value.mountToolbox = m_boxes[2]->isChecked();
    value.startMapper = m_boxes[1]->isChecked();
}

// While App.DasProgrammStartet is set a click has no effect. Otherwise the new machine depends on
// the tile and on the machine held so far, and the mark is then worked out from the resulting
// machine, not from the tile clicked.
void RunDosboxWindow::chooseTile(int tile)
{
    if (App.DasProgrammStartet)
        return;
    m_machine = machineForTile(tile, m_machine, m_facts.vv);
    markTiles();
}

// At most one tile is marked; if machineTileOf gives an index that no tile has, all marks are
// cleared.
void RunDosboxWindow::markTiles()
{
    const int chosen = machineTileOf(m_machine);
    for (std::size_t i = 0; i < m_tiles.size(); ++i)
        m_tiles[i]->setMarked(int(i) == chosen);
}

// The arrows pass the current value plus or minus one without looking at the ends, so up at 10
// asks for 11; frameskipShown decides what is kept.
void RunDosboxWindow::showFrameskip(qint64 value)
{
    m_frameskip = frameskipShown(value);
    m_slider->setValue(int(m_frameskip));
    // The slider signals just when its value changes. Loading 0 into a new slider, which already
    // stands at 0, sends nothing, so the number has to be written here as well.
    m_labels[7]->setText(QString::number(m_frameskip));
}

RunDosboxWindow *openRunDosboxWindow(QWidget *parent, emulator::DosboxHelp help)
{
    // Both calls come before App.BaseDrivecName and App.RamDiskAvailable are read below, so the
    // window shows the state they leave behind.
    mounting::takeBaseDriveCNameIfPresent();
    mounting::findRamDiskWhenDue();
    auto *window
        = new RunDosboxWindow(core::currentEmulatorFacts(), emulator::storedPlainRunChoice(),
                              App.BaseDrivecName, App.MountToolboxasdrive, parent);
    // The window deletes itself when closed, so the returned pointer must not be used after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showRamDiskButton(App.RamDiskAvailable);
    // An empty result stands for no Toolbox copy.
    window->showToolboxCopyMissing(mounting::refreshToolboxCopy().isEmpty());
    // With the window as context the connection ends with it. help and choice are captured by
    // value, as this function has returned by the time OK is pressed.
    QObject::connect(window, &RunDosboxWindow::chosen, window,
                     [help](const emulator::PlainRunChoice &choice) {
                         emulator::runPlainDosbox([choice] { return std::optional(choice); }, help);
                     });
    // open() returns at once and the window is modal to its parent, so the answer arrives through
    // chosen and not as a return value.
    window->open();
    return window;
}

} // namespace settings
