/*
 * Builds the graphics page for one game slot and keeps its controls in step with the slot and the
 * emulator in use. showSlot takes the emulator's facts and ends in refresh, which works out the
 * machine the configuration file would get, derives m_state and m_working from it and sets the
 * controls. A choice goes the other way: chooseFamily or chooseSubType gets a machine name,
 * storeMachine writes it to the slot, and refresh reads it back. The tile strip is laid out from
 * m_state, which must therefore be renewed before fitStrip runs.
 */
#include "settings/display/DisplayPage.h"

#include "core/Dialect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "emulator/MenuState.h"
#include "platform/TextCompare.h"
#include "settings/display/DisplayTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/CurrentPageSize.h"
#include "ui/MachineTile.h"
#include "ui/MeasuredLabel.h"
#include "ui/Pictures.h"
#include "ui/SegmentedWidget.h"
#include "ui/TileStrip.h"
#include "ui/WhyOffLine.h"

namespace settings {

namespace {

const QString ellipsis = QStringLiteral("\u2026");

QLabel *label(const QString &name, QWidget *parent)
{
    auto *l = new ui::MeasuredLabel(parent);
    l->setObjectName(name);
    return l;
}

// None leaves the switch and gives an empty name. There is no default branch, so a compiler that
// checks enum switches can point out a family added without a picture.
QString pictureOf(MachineFamily family)
{
    switch (family) {
    case MachineFamily::Hercules:
        return QStringLiteral("hercules4");
    case MachineFamily::Tandy:
        return QStringLiteral("tandy4");
    case MachineFamily::PCjr:
        return QStringLiteral("pcjr4");
    case MachineFamily::CGA:
        return QStringLiteral("cga4");
    case MachineFamily::EGA:
        return QStringLiteral("ega4");
    case MachineFamily::VGA:
        return QStringLiteral("vga4");
    case MachineFamily::VESA:
        return QStringLiteral("vesa4");
    case MachineFamily::Amstrad:
        return QStringLiteral("amstrad");
    case MachineFamily::PC98:
        return QStringLiteral("pc98");
    case MachineFamily::None:
        break;
    }
    return {};
}

} // namespace

DisplayPage::DisplayPage(QWidget *parent)
    : ui::GamePage(parent)
    , m_title(label(QStringLiteral("MachineTitleLabel"), this))
    , m_strip(new ui::TileStrip(QStringLiteral("MachineStrip"), QStringLiteral("GraphicsScrollBar"),
                                this))
    , m_scroll(m_strip->scrollBar())
    , m_tilesNote(label(QStringLiteral("MachineNoteLabel"), this))
    , m_pages(new QStackedWidget(this))
    , m_optionKey(label(QStringLiteral("HerculesCanvas"), this))
    , m_cga(new ui::SegmentedWidget(QStringLiteral("SegCtrlMachineCGA"), 5, this))
    , m_vga(new ui::SegmentedWidget(QStringLiteral("SegCtrlMachineVGA"), 5, this))
    , m_pcjr(new ui::SegmentedWidget(QStringLiteral("SegCtrlMachinePCjr"), 3, this))
    , m_vesa(new QComboBox(this))
    , m_pc98Description(label(QStringLiteral("PC98SubLabel"), this))
    , m_pc98Caption(label(QStringLiteral("PC98Statictext"), this))
    , m_pc98(new QComboBox(this))
    , m_screen(new QGroupBox(this))
    , m_fullScreen(new ui::SegmentedWidget(QStringLiteral("SegCtrlFullScr"), 2, this))
    , m_screenResolution(new QPushButton(this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("ContainerGraphics1"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setWordWrap(true);
    // Why a crossed-out tile cannot be chosen.
    m_tilesNote->setWordWrap(true);
    ui::markAsWhyOff(m_tilesNote);
    m_tilesNote->hide();
    // The order matters: buildSubTypePages creates m_machineLabels[3], which buildScreenOptions
    // styles and places. connectControls needs the buttons the builders make, and retranslate
    // comes last because it writes to the labels, boxes and buttons.
    buildFamilyStrip();
    buildSubTypePages();
    buildScreenOptions();
    // The grid comes back without a parent; addLayout below hands it to the page's layout, which
    // then owns it.
    QGridLayout *buttons = buildButtons();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(m_title);
    layout->addWidget(m_strip);
    layout->addWidget(m_tilesNote);
    layout->addWidget(m_pages);
    layout->addWidget(m_screen, 1);
    layout->addLayout(buttons);

    connectControls();
    retranslate();
}

void DisplayPage::buildFamilyStrip()
{
    // The row of family tiles over its scroll bar, as many side by side as the page has room
    // for and at least five. Each tile is as wide as the longest family name, so the row keeps
    // its width as it scrolls; short of that room, each tile as wide as its own name, so that
    // every family shows where their names fit.
    QStringList familyNames;
    // None closes the enumeration, so its number serves as the count of families. A new family has
    // to stand before it to be measured here.
    for (int family = 0; family < int(MachineFamily::None); ++family)
        familyNames << familyName(MachineFamily(family));
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        m_tiles[i]
            = new ui::MachineTile(QStringLiteral("CanvasMachine") + QString::number(i), m_strip);
        m_tiles[i]->fitCaptions(familyNames);
        m_strip->addTile(m_tiles[i]);
        // The tile passes its position, not a family: scrolling can give the same tile another
        // family, which chooseFamily reads from the tile's key at the time of the click.
        connect(m_tiles[i], &ui::MachineTile::clicked, this, [this, i] { chooseFamily(int(i)); });
    }
    // It asks for the room of every family the emulator offers, which the games column gives
    // where it has the room to spare.
    m_strip->setLeastTiles(5, int(MachineFamily::None));
    m_strip->setOwnTileWidths(true);
    // A starting range; fitStrip sets the maximum from the families and the tiles shown.
    m_scroll->setRange(0, 2);
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(1);
    // Without tracking, valueChanged comes when a dragged handle is let go, so the tiles are not
    // laid out for each position passed on the way.
    m_scroll->setTracking(false);
    connect(m_strip, &ui::TileStrip::shownChanged, this, [this] { fitStrip(); });
}

void DisplayPage::buildSubTypePages()
{
    m_pages->setObjectName(QStringLiteral("PagePanelMachine"));
    // Index 1 gets no label here, so a loop over the whole array must not count on one. Label 3 is
    // made here but placed in the screen group by buildScreenOptions.
    for (const int i : {0, 2, 3, 4})
        m_machineLabels[std::size_t(i)]
            = label(QStringLiteral("MachineLabel") + QString::number(i), this);
    for (std::size_t i = 0; i < m_herculesLabels.size(); ++i)
        m_herculesLabels[i] = label(QStringLiteral("HerculesLabel") + QString::number(i), this);

    auto *hercules = new ui::StackPanel(m_pages);
    hercules->setObjectName(QStringLiteral("PagePanelMachinePage0"));
    auto *herculesLayout = new QGridLayout(hercules);
    herculesLayout->setContentsMargins(0, 0, 0, 0);
    // At the left, as the page's other notes.
    herculesLayout->addWidget(m_herculesLabels[0], 0, 0);
    herculesLayout->addWidget(m_optionKey, 0, 1);
    herculesLayout->addWidget(m_herculesLabels[1], 0, 2);
    // The third label runs below the other parts. The stretch in column 3 takes the spare width,
    // so text, key picture and text stay together at the left.
    herculesLayout->addWidget(m_herculesLabels[2], 1, 0, 1, 4);
    herculesLayout->setColumnStretch(3, 1);
    herculesLayout->setRowStretch(2, 1);

    auto *plain = new ui::StackPanel(m_pages);
    plain->setObjectName(QStringLiteral("PagePanelMachinePage1"));
    auto *plainLayout = new QVBoxLayout(plain);
    plainLayout->setContentsMargins(0, 0, 0, 0);
    m_machineLabels[0]->setWordWrap(true);
    plainLayout->addWidget(m_machineLabels[0]);
    plainLayout->addStretch(1);

    // CGA and VGA share this page: it holds both rows, and refresh shows one of them according to
    // m_state.cgaShown.
    auto *segments = new ui::StackPanel(m_pages);
    segments->setObjectName(QStringLiteral("PagePanelMachinePage2"));
    auto *segmentsLayout = new QVBoxLayout(segments);
    segmentsLayout->setContentsMargins(0, 0, 0, 0);
    segmentsLayout->addWidget(m_vga);
    segmentsLayout->addWidget(m_cga);
    m_cgaWhy = ui::whyOffLine(QStringLiteral("CgaSegmentsWhyLabel"), segments);
    m_cgaWhy->hide();
    segmentsLayout->addWidget(m_cgaWhy);
    segmentsLayout->addStretch(1);
    m_cga->hide();
    const QStringList cgaCaptions = {"CGA", "CGA Mono", "CGA RGB", "Composite", "Composite 2"};
    const QStringList vgaCaptions = {"VGA only", "SVGA (S3)", "ET3000", "ET4000", "Paradise"};
    const QStringList pcjrCaptions = {"PCjr", "PCjr Composite", "PCjr Composite 2"};
    // These captions are fixed names, not translated texts. refresh replaces the first VGA caption
    // with the one in m_state.
    for (int i = 0; i < 5; ++i) {
        m_cga->setText(i, cgaCaptions.at(i));
        m_vga->setText(i, vgaCaptions.at(i));
    }
    for (int i = 0; i < 3; ++i)
        m_pcjr->setText(i, pcjrCaptions.at(i));

    auto *vesa = new ui::StackPanel(m_pages);
    vesa->setObjectName(QStringLiteral("PagePanelMachinePage3"));
    auto *vesaLayout = new QGridLayout(vesa);
    vesaLayout->setContentsMargins(0, 0, 0, 0);
    m_vesa->setObjectName(QStringLiteral("VesaPopupMenu"));
    // refresh selects a row by its number in m_working, and chooseSubType passes the row's number
    // on to machineForSubType, so the order of the items is part of what a choice means.
    m_vesa->addItems(vesaMachines());
    vesaLayout->addWidget(m_machineLabels[2], 0, 0);
    vesaLayout->addWidget(m_vesa, 0, 1);
    vesaLayout->setColumnStretch(2, 1);
    vesaLayout->setRowStretch(1, 1);

    auto *pc98 = new ui::StackPanel(m_pages);
    pc98->setObjectName(QStringLiteral("PagePanelMachinePage4"));
    auto *pc98Layout = new QGridLayout(pc98);
    pc98Layout->setContentsMargins(0, 0, 0, 0);
    m_pc98->setObjectName(QStringLiteral("PC98PopupMenu"));
    m_pc98->addItems(pc98Machines());
    m_pc98Description->setWordWrap(true);
    m_pc98Caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pc98Layout->addWidget(m_pc98Description, 0, 0, 1, 3);
    pc98Layout->addWidget(m_pc98Caption, 1, 0);
    pc98Layout->addWidget(m_pc98, 1, 1);
    pc98Layout->setColumnStretch(2, 1);
    pc98Layout->setRowStretch(2, 1);

    auto *pcjr = new ui::StackPanel(m_pages);
    pcjr->setObjectName(QStringLiteral("PagePanelMachinePage5"));
    auto *pcjrLayout = new QVBoxLayout(pcjr);
    pcjrLayout->setContentsMargins(0, 0, 0, 0);
    pcjrLayout->addWidget(m_pcjr);
    pcjrLayout->addWidget(m_machineLabels[4]);
    pcjrLayout->addStretch(1);
    m_machineLabels[4]->hide();

    // The order counts: refresh turns m_state.page into an index with int(), so the pages have to
    // stand in the order of the MachinePage values.
    for (QWidget *page : {hercules, plain, segments, vesa, pc98, pcjr})
        m_pages->addWidget(page);
    // The stack is as tall as the sub-types of the family shown, not as its tallest page.
    ui::sizeToCurrentPage(m_pages);
}

void DisplayPage::buildScreenOptions()
{
    m_screen->setObjectName(QStringLiteral("ScreenResGrpBox"));
    m_screenResolution->setObjectName(QStringLiteral("ScreenResOptionsBtn"));
    m_fullScreen->segment(0)->setIcon(ui::pictureIcon(QStringLiteral("DisplayFullMode8")));
    m_fullScreen->segment(1)->setIcon(ui::pictureIcon(QStringLiteral("DisplayWndwMode8")));
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i] = new QCheckBox(this);
        m_boxes[i]->setObjectName(QStringLiteral("GraphicsCb") + QString::number(i));
    }
    // The binder ties these two boxes to their fields in the slot, so connectControls has no
    // handler for them.
    binder().bind(m_boxes[0], &GameSlot::Fulldouble);
    binder().bind(m_boxes[1], &GameSlot::aspect);
    QFont small = m_machineLabels[3]->font();
    small.setItalic(true);
    // A label of 10 points becomes 8.5 points. The font is a copy, so nothing changes on the label
    // until setFont.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_machineLabels[3]->setFont(small);
    m_machineLabels[3]->setWordWrap(true);
    auto *screenLayout = new QVBoxLayout(m_screen);
    screenLayout->setSpacing(4);
    screenLayout->addWidget(m_fullScreen);
    screenLayout->addWidget(m_screenResolution);
    screenLayout->addWidget(m_boxes[0]);
    screenLayout->addWidget(m_boxes[1]);
    screenLayout->addWidget(m_machineLabels[3]);
    screenLayout->addStretch(1);
}

QGridLayout *DisplayPage::buildButtons()
{
    auto *buttons = new QGridLayout;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = new QPushButton(this);
        m_buttons[i]->setObjectName(QStringLiteral("GraphicsBtn") + QString::number(i));
        // In a QDialog, push buttons are auto-default unless told otherwise, and Enter pressed in
        // another field could set one off.
        m_buttons[i]->setAutoDefault(false);
    }
    m_reset->setObjectName(QStringLiteral("ResetGraphicsBtn"));
    m_reset->setAutoDefault(false);
    m_screenResolution->setAutoDefault(false);
    buttons->addWidget(m_buttons[0], 0, 0);
    buttons->addWidget(m_buttons[1], 0, 1);
    buttons->addWidget(m_buttons[2], 1, 0);
    buttons->addWidget(m_reset, 1, 1);
    return buttons;
}

void DisplayPage::connectControls()
{
    // The user's own actions store; the page's own selections are made with signals blocked.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this] { layOutTiles(); });
    // The segment's index means nothing without its family: 0 in the CGA row and 0 in the VGA row
    // are different machines, so each connection names its own.
    connect(m_cga, &ui::SegmentedWidget::pressed, this,
            [this](int i) { chooseSubType(MachineFamily::CGA, i); });
    connect(m_vga, &ui::SegmentedWidget::pressed, this,
            [this](int i) { chooseSubType(MachineFamily::VGA, i); });
    connect(m_pcjr, &ui::SegmentedWidget::pressed, this,
            [this](int i) { chooseSubType(MachineFamily::PCjr, i); });
    // activated comes from the user's choice and not from setCurrentIndex, so refresh can select a
    // row without storing it. It also comes when the same row is picked again, which the
    // comparison in storeMachine allows for.
    connect(m_vesa, &QComboBox::activated, this,
            [this](int i) { chooseSubType(MachineFamily::VESA, i); });
    connect(m_pc98, &QComboBox::activated, this,
            [this](int i) { chooseSubType(MachineFamily::PC98, i); });
    connect(m_fullScreen, &ui::SegmentedWidget::pressed, this, &DisplayPage::storeFullScreen);
    connect(m_screenResolution, &QPushButton::clicked, this,
            [this] { Q_EMIT screenResolutionRequested(shownSlot()); });
    connect(m_buttons[0], &QPushButton::clicked, this,
            [this] { Q_EMIT scalerRequested(shownSlot()); });
    connect(m_buttons[1], &QPushButton::clicked, this,
            [this] { Q_EMIT frameskipRequested(shownSlot()); });
    connect(m_buttons[2], &QPushButton::clicked, this,
            [this] { Q_EMIT renderRequested(shownSlot()); });
    // The button asks by signal and resets nothing itself; resetToDefaults does that. The
    // conditions are checked at the click, since they can change while the page is open.
    connect(m_reset, &QPushButton::clicked, this, [this] {
        if (!App.DasProgrammStartet && hasSlot(shownSlot()))
            Q_EMIT resetRequested(shownSlot());
    });
    connect(&AppEvents::instance(), &AppEvents::slotChanged, this, [this](qint64 slot) {
        if (slot == shownSlot())
            refresh();
    });
    // A change of the emulator changes what the page offers.
    const auto followEmulator = [this] {
        // showSlot rather than refresh, because m_facts has to be replaced and the scaler button,
        // the frame skip button and the Hercules hint depend on it.
        if (hasSlot(shownSlot()))
            showSlot(shownSlot(), core::currentEmulatorFacts());
    };
    connect(&AppEvents::instance(), &AppEvents::emulatorChanged, this, followEmulator);
    connect(&AppEvents::instance(), &AppEvents::displayPaneRefreshRequested, this, followEmulator);
}

void DisplayPage::showSlot(qint64 slot, const EmulatorFacts &facts)
{
    // refresh, showHerculesHint and the handlers of the user's choices read the emulator from this
    // member, so it is renewed before anything else runs.
    m_facts = facts;
    ui::GamePage::showSlot(slot, facts);
    // Staging 0.80 reads neither a software scaler nor a frame skip: nothing to choose there, so
    // they are not offered, as the other settings an emulator does not read.
    m_buttons[0]->setVisible(
        core::confKey(facts, QStringLiteral("render"), QStringLiteral("scaler")).known);
    m_buttons[1]->setVisible(
        core::confKey(facts, QStringLiteral("render"), QStringLiteral("frameskip")).known);
    showHerculesHint();
    refresh();
}

// Spreads the hint over three labels around the key's picture, or puts it into the first label
// alone. It runs from showSlot and from retranslate, since the emulator and the language both
// change the text.
void DisplayPage::showHerculesHint()
{
    // Each emulator has its own key for the colours: F11 in DOSBox 0.74 and Staging (their own
    // start screens say so), Ctrl-F7 in DOSBox-X.
    const QString hint = core::replacePlaceholder(
        HerculesSubtext(), u"#HercKey",
        core::familyOf(m_facts) == core::EmulatorFamily::DOSBoxX ? HerculesKeyDosboxXText()
                                                                 : QStringLiteral("F11"));
    // The positions are looked up after the key's name has been filled in, because that
    // replacement can shift them.
    const qsizetype key = hint.indexOf(QLatin1String("#OptionKey"), 0, Qt::CaseInsensitive);
    const qsizetype lineBreak = hint.indexOf(QLatin1String("#chr(13)#"), 0, Qt::CaseInsensitive);
    // The picture of the Option key stands where the text names it (on macOS); a text that
    // writes its keys out has none.
    const bool keyPicture = key >= 0 && lineBreak > key;
    m_optionKey->setVisible(keyPicture);
    m_herculesLabels[1]->setVisible(keyPicture);
    m_herculesLabels[2]->setVisible(keyPicture);
    // A grid item's span is given when it is added, so the label is taken out and put back: one
    // column wide beside the picture, all four where the sentence stands alone. removeWidget does
    // not delete the label.
    if (auto *grid = qobject_cast<QGridLayout *>(m_herculesLabels[0]->parentWidget()->layout())) {
        grid->removeWidget(m_herculesLabels[0]);
        grid->addWidget(m_herculesLabels[0], 0, 0, 1, keyPicture ? 1 : 4);
    }
    if (keyPicture) {
        // 10 is the length of "#OptionKey" and 9 that of "#chr(13)#". In "Press
        // #OptionKey+F11#chr(13)#now" the key is at 6 and the break at 20: the first label gets
        // "Press ", the second 20 - 6 - 10 = 4 characters from 16, "+F11", and the third the rest
        // from 29, "now".
        m_herculesLabels[0]->setText(hint.left(key));
        m_herculesLabels[1]->setText(hint.mid(key + 10, lineBreak - key - 10));
        m_herculesLabels[2]->setText(hint.mid(lineBreak + 9));
    } else {
        // The break only makes room for the key's picture: without one the note is a sentence
        // that wraps where its label ends, not after its first colour.
        QString sentence = hint;
        if (lineBreak >= 0)
            sentence.replace(lineBreak, 9, QLatin1Char(' '));
        // simplified() joins runs of spaces, such as one left where the break stood beside a
        // space.
        m_herculesLabels[0]->setText(sentence.simplified());
        m_herculesLabels[0]->setWordWrap(true);
        m_herculesLabels[1]->clear();
        m_herculesLabels[2]->clear();
    }
}

// Sets the texts that follow the language and leaves the rest to the closing refresh: the title,
// the tiles' note, the machine's description and the first VGA caption also depend on the slot or
// the emulator.
void DisplayPage::retranslate()
{
    showHerculesHint();
    const QString machineMode = GraphicsMachineText();
    m_machineLabels[2]->setText(
        core::replacePlaceholder(machineMode, u"#Mach", QStringLiteral("VESA")));
    m_machineLabels[4]->setText(
        core::replacePlaceholder(machineMode, u"#Mach", QStringLiteral("PCjr")));
    // The rows of a machine's sub-types show no caption: their segments are described by the one
    // they would have, which also tells a row's first segment ("CGA", "PCjr") from the machine's
    // tile above it.
    const auto describeModes = [&machineMode](ui::SegmentedWidget *row, const QString &machine) {
        // A text such as "#Mach mode: " would give "CGA mode". Trimming comes first, so that a
        // space after the colon does not hide it from endsWith.
        QString mode = core::replacePlaceholder(machineMode, u"#Mach", machine).trimmed();
        if (mode.endsWith(u':'))
            mode.chop(1);
        for (int i = 0; i < row->count(); ++i)
            row->segment(i)->setAccessibleDescription(mode);
    };
    describeModes(m_cga, QStringLiteral("CGA"));
    describeModes(m_vga, QStringLiteral("VGA"));
    describeModes(m_pcjr, QStringLiteral("PCjr"));
    m_machineLabels[3]->setText(AspectSubtext());
    m_pc98Caption->setText(PC98Subtext());
    m_screen->setTitle(GraphicsScreenResTitleText());
    m_fullScreen->setText(0, FullResTitleText());
    m_fullScreen->setText(1, FensterResTitleText());
    m_screenResolution->setText(GraphicsSetScreenResText() + ellipsis);
    m_boxes[0]->setText(DoublebufferText());
    m_boxes[1]->setText(AspectText());
    m_buttons[0]->setText(SetscalertypeText());
    m_buttons[1]->setText(Frameskip_TbText());
    m_buttons[2]->setText(GraphicRenderTitleText() + ellipsis);
    m_reset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
    refresh();
}

// Reads the slot and m_facts anew instead of patching single controls, so it can follow any change
// to them. Without a slot it stops after the key picture and the title, and the other controls
// keep their last state.
void DisplayPage::refresh()
{
    const qint64 slot = shownSlot();
    ui::showPicture(m_optionKey,
                    ui::darkAppearance(palette()) ? QStringLiteral("OptionKeyDarkPict")
                                                  : QStringLiteral("OptionKeyBrightPict"));
    QString title = GraphicsModeWndwSubtitle();
    title = core::replacePlaceholder(title, u"#GameTitle",
                                     hasSlot(slot) ? slotAt(slot).GameTitle.toString() : QString());
    m_title->setText(title);
    if (!hasSlot(slot))
        return;

    // What the configuration file gets is what the page shows.
    const GameSlot &stored = slotAt(slot);
    // The stored settings are first adapted to the emulator and then put through the rules for the
    // configuration file, which also take slot 0. The result can differ from the stored
    // machinetype, which stays as it is.
    m_shownMachine
        = core::settingsForConfigFile(core::adaptedSettings(stored, m_facts), m_facts, slotAt(0))
              .machinetype.toString();
    // m_working goes in and is replaced by the state's own copy: it carries the sub-type rows from
    // one refresh to the next, and chooseFamily hands it on when a tile is clicked.
    m_state = machinePageState(m_shownMachine, m_facts, m_working);
    m_working = m_state.working;

    // Needs the new m_state, from which it takes the scroll maximum, the family and whether EGA is
    // enabled.
    fitStrip();
    const QString note = machineTilesNote(machineTiles(m_facts.vv));
    m_tilesNote->setText(note);
    m_tilesNote->setVisible(!note.isEmpty());

    m_pages->setCurrentIndex(int(m_state.page));
    m_cga->setVisible(m_state.cgaShown);
    m_vga->setVisible(!m_state.cgaShown);
    m_vga->setText(0, m_state.vgaFirstCaption);
    for (int i = 0; i < 5; ++i) {
        m_cga->setSegmentEnabled(i, m_state.cgaEnabled.value(i));
        m_vga->setSegmentEnabled(i, m_state.vgaEnabled.value(i));
    }
    // The grey CGA segments are the colour modes this emulator has not got.
    m_cgaWhy->setText(CgaColourModesNotOfferedText());
    // The line appears just where it has something to explain: the CGA row is on show and at least
    // one of its segments is off.
    m_cgaWhy->setVisible(m_state.cgaShown && m_state.cgaEnabled.contains(false));
    m_cga->select(m_state.cgaSegment);
    m_vga->select(m_state.vgaSegment);
    m_pcjr->select(m_state.pcjrSegment);
    {
        // setCurrentIndex emits currentIndexChanged when the row changes; the blockers keep both
        // boxes quiet until the end of this block.
        const QSignalBlocker vesaBlocker(m_vesa);
        const QSignalBlocker pc98Blocker(m_pc98);
        m_vesa->setCurrentIndex(m_working.vesa);
        m_pc98->setCurrentIndex(m_working.pc98);
    }
    m_pc98Description->setVisible(!m_state.pc98Choice);
    m_pc98Caption->setVisible(m_state.pc98Choice);
    m_pc98->setVisible(m_state.pc98Choice);
    m_pc98Description->setText(m_state.pc98Description);
    if (m_state.page == MachinePage::Plain)
        m_machineLabels[0]->setText(m_state.description);

    // Segment 0 is full screen and 1 the window, the pairing storeFullScreen reads back. These
    // three values come from the stored slot, not from the adapted settings used for the machine.
    m_fullScreen->select(stored.fullscreen ? 0 : 1);
    m_boxes[0]->setChecked(stored.Fulldouble);
    m_boxes[1]->setChecked(stored.aspect);
}

void DisplayPage::fitStrip()
{
    // More or fewer tiles shown ask again for the tiles' layout (shownChanged).
    m_strip->setItemCount(reachedFamilies(m_state.scrollMaximum));
    const int tiles = m_strip->shownTiles();
    {
        // The maximum goes first because a scroll bar clamps its value to its range: with the
        // maximum still at 2, a value of 4 would end as 2. The signals are blocked because
        // layOutTiles is called below in any case, also where the value stays but the chosen
        // family or the EGA state has changed.
        const QSignalBlocker blocker(m_scroll);
        m_scroll->setMaximum(lastFamilyPosition(tiles, m_state.scrollMaximum));
        m_scroll->setValue(
            positionShowing(m_state.family, m_scroll->value(), m_state.scrollMaximum, tiles));
    }
    layOutTiles();
}

// Deals the families out to the tiles from the scroll position. It runs when the scroll bar moves
// and at the end of fitStrip, and it changes the tiles alone, never the slot.
void DisplayPage::layOutTiles()
{
    const int shown = m_strip->shownTiles();
    const auto layout = familyLayout(m_scroll->value(), shown, m_state.scrollMaximum);
    if (layout.empty())
        return;
    // The row moves two families at a step: the first it shows is where the strip's items start.
    const int first = int(layout.front());
    // The tiles out of sight hold the families out of sight, so that the tiles' own widths,
    // which the strip shares out, stay as it scrolls.
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        // A negative item means that the strip has no family for this tile, which then keeps what
        // it had.
        const int item = m_strip->itemOfTile(int(i), first);
        if (item < 0)
            continue;
        // Item numbers are read as MachineFamily values, so the strip's items follow the order of
        // the enumeration.
        const auto family = MachineFamily(item);
        ui::MachineTile *tile = m_tiles[i];
        tile->setKey(familyName(family), pictureOf(family),
                     family == MachineFamily::EGA ? QStringLiteral("egaDisabled") : QString());
        // EGA is the one family whose tile can be disabled here, which is why it alone gets a
        // second picture name above.
        tile->setEnabled(family != MachineFamily::EGA || m_state.egaEnabled);
        // Tiles past the shown ones hold families too, possibly the chosen one, so the position is
        // checked before a tile is marked.
        const bool marked = int(i) < shown && hasSlot(shownSlot()) && family == m_state.family;
        tile->setMarked(marked);
    }
    // Their captions set the tiles' least widths: the strip lays them out anew.
    m_strip->setItemCount(reachedFamilies(m_state.scrollMaximum));
}

void DisplayPage::chooseFamily(int tile)
{
    if (App.DasProgrammStartet || !hasSlot(shownSlot()))
        return;
    // The key is the name layOutTiles gave the tile, turned back into a family, so the click gets
    // the family the tile holds at any scroll position.
    const MachineFamily family = familyNamed(m_tiles[std::size_t(tile)]->key());
    storeMachine(machineForFamily(family, m_working, m_facts));
    // This has to follow storeMachine, because updateVgaMenu reads the slot's machine and the
    // m_working that refresh has just renewed.
    if (family == MachineFamily::VGA)
        updateVgaMenu();
}

void DisplayPage::chooseSubType(MachineFamily family, int index)
{
    // Nothing is stored without a slot or while App.DasProgrammStartet is set. storeMachine checks
    // neither, so its callers have to.
    if (App.DasProgrammStartet || !hasSlot(shownSlot()))
        return;
    storeMachine(machineForSubType(family, index, m_facts));
    if (family == MachineFamily::VGA)
        updateVgaMenu();
}

void DisplayPage::updateVgaMenu()
{
    // The Graphics menu offers the video memory and VGA options for the S3 card only.
    App.DisplayVgaMenuVar = emulator::vgaMenuFlags(slotAt(shownSlot()).machinetype.toString(),
                                                   m_facts, m_working.vga);
}

void DisplayPage::storeMachine(const QString &machine)
{
    const qint64 slot = shownSlot();
    // An empty name means there is no machine to store; the slot and the page stay as they are.
    if (machine.isEmpty())
        return;
    // The comparison is with the stored name, not with m_shownMachine. Where the page shows an
    // adapted machine, choosing that very machine therefore still writes it to the slot.
    if (slotAt(slot).machinetype != machine)
        editSlot(slot, [machine](GameSlot &g) { g.machinetype = machine; });
    // Runs even where nothing was edited, so that the controls are set from the slot again after a
    // press.
    refresh();
}

void DisplayPage::storeFullScreen(int segment)
{
    const qint64 slot = shownSlot();
    // A segment other than 0 or 1 is dropped; otherwise the test below would take it for the
    // window.
    if (App.DasProgrammStartet || !hasSlot(slot) || segment < 0 || segment > 1)
        return;
    const bool fullScreen = segment == 0;
    if (slotAt(slot).fullscreen != fullScreen)
        editSlot(slot, [fullScreen](GameSlot &g) { g.fullscreen = fullScreen; });
}

void DisplayPage::resetToDefaults()
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot))
        return;
    // The default is the list's first entry before 0.73 and its second from then on. at() allows
    // no index past the end, so the list needs at least two names in the second case.
    const QString machine = vgaMachines(m_facts).at(core::before073(m_facts.vv) ? 0 : 1);
    // All four fields change in one editSlot call, so the slot is not handed on half reset.
    editSlot(slot, [machine](GameSlot &g) {
        g.machinetype = machine;
        g.fullscreen = false;
        g.Fulldouble = false;
        g.aspect = false;
    });
    refresh();
}

// The same condition as in the reset button's handler. resetToDefaults itself checks just the
// slot, so callers should ask here first.
bool DisplayPage::offersDefaults(bool) const
{
    return !App.DasProgrammStartet && hasSlot(shownSlot());
}

QString DisplayPage::defaultsQuestion(bool) const
{
    return startup::resetQuestionText(startup::ResetQuestion::OtherSettings);
}

// The flag makes no difference on this page: both values lead to the same reset.
void DisplayPage::resetToDefaults(bool)
{
    resetToDefaults();
}

} // namespace settings
