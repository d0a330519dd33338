/*
 * Shows the joystick and mouse settings of the game in the shown slot and writes each change back
 * at once. A user's action runs through store into the slot, and refresh then rebuilds the display
 * from it: it adapts a copy of the game to the emulator, computes m_state and fills the controls.
 * While it fills them m_filling is set, so that sliders moved by the program do not store
 * anything. The mouse rows give way to one button while the sensitivity sheet is open or the
 * option key is held. The controls must exist before they are connected and given their texts,
 * which fixes the order of steps in the constructor.
 */
#include "settings/input/InputDevicesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "emulator/EmulatorCheckTexts.h"
#include "platform/ModifierKeys.h"
#include "settings/input/InputDevTexts.h"
#include "settings/input/MouseSensitivitySheet.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/ControlFit.h"
#include "ui/CurrentPageSize.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/OptionKeyWatch.h"
#include "ui/Pictures.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SeparatorLine.h"
#include "ui/ShownNumber.h"
#include "ui/TileButton.h"
#include "ui/UpDownArrows.h"
#include "ui/WhyOffLine.h"

namespace settings {

namespace {

// Hands back the widget in its own type, so that creating and naming fit in one expression, as the
// constructor's initializer list needs.
template<class W> W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// The font is scaled from the label's own: 10 points become 8.5.
QLabel *smallLabel(QWidget *parent, const QString &name, Qt::Alignment alignment)
{
    auto *label = named(new ui::MeasuredLabel(parent), name);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

// Tracking reports every move during a drag, so the stored value and the number beside the slider
// follow the handle. The range given here is a starting one; refresh sets the mouse sliders' range
// anew for the emulator.
QSlider *slider(QWidget *parent, const QString &name, int lowest, int highest)
{
    auto *control = named(new QSlider(Qt::Horizontal, parent), name);
    control->setRange(lowest, highest);
    control->setSingleStep(1);
    control->setPageStep(20);
    control->setTracking(true);
    return control;
}

// The picture of a joystick type; "none" has none.
QIcon joystickPicture(const QString &type)
{
    static const std::pair<const char *, const char *> pictures[]
        = {{"auto", "joystickAutoPict"},
           {"2axis", "Joystick2AxesPict"},
           {"4axis", "Joystick4AxesPict"},
           {"fcs", "JoystickThrustmaster"},
           {"ch", "JoyStickFlightstick"}};
    // The comparison minds letter case, which is enough because the words come from
    // joystickTileType and not from a stored game.
    for (const auto &[key, name] : pictures) {
        if (type == QLatin1String(key))
            return ui::pictureIcon(QLatin1String(name));
    }
    return {};
}

// Tabs as high as the button in the row's corner needs. A tab widget gives its corner widget no
// more height than its tabs have, less the pane's edge they overlap: in a style of low tabs (Qt's
// Windows style) the button lost its bottom.
class TabsAsHighAsTheirCorner : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    // Raises the hint of a tab to the corner widget's height plus the overlap with the pane. With
    // a button of 30 pixels and an overlap of 2, a tab of 24 grows to 32, while one of 40 stays as
    // it is.
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        // The cast gives null when the bar does not sit directly in a tab widget; the style's own
        // size then stands.
        const auto *tabs = qobject_cast<const QTabWidget *>(parentWidget());
        const QWidget *corner = tabs ? tabs->cornerWidget(Qt::TopRightCorner) : nullptr;
        // A hidden corner widget needs no room, and only plain tabs along the top share their row
        // with it.
        if (corner && !corner->isHidden() && shape() == QTabBar::RoundedNorth)
            size.setHeight(
                std::max(size.height(),
                         corner->sizeHint().height()
                             + style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, tabs)));
        return size;
    }
};

// Puts the higher tab bar in place inside the constructor, because QTabWidget wants its bar
// replaced before the first tab is added.
class TabsWithCornerButton : public QTabWidget
{
public:
    explicit TabsWithCornerButton(QWidget *parent)
        : QTabWidget(parent)
    {
        // As the tab widget makes its own tabs.
        auto *tabs = new TabsAsHighAsTheirCorner(this);
        // Qt's own name for the bar of a tab widget, so that rules and lookups that go by that
        // name still find it.
        tabs->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
        tabs->setDrawBase(false);
        setTabBar(tabs);
    }
};

} // namespace

// Builds the page from top to bottom. buildJoystickTabs has to come before the four-axis row and
// buildMouseRows, since it creates the entries of m_labels that both of them use.
InputDevicesPage::InputDevicesPage(QWidget *parent)
    : ui::GamePage(parent)
    , m_title(named(new ui::MeasuredLabel(this), QStringLiteral("JoystickTitleLabel")))
    , m_tabs(named(new TabsWithCornerButton(this), QStringLiteral("TabPanel1")))
    , m_deadzoneArrows(new ui::UpDownArrows(QStringLiteral("UpDownJst"), this))
    , m_deadzone(slider(this, QStringLiteral("Slider1"), 0, 100))
    , m_deadzoneNote(named(new ui::MeasuredLabel(this), QStringLiteral("DeadzoneNoteLabel")))
    , m_fourAxis(named(new QComboBox(this), QStringLiteral("JoystickPopupmenu")))
    , m_reset(named(new QPushButton(this), QStringLiteral("ResetValuesBtn")))
    , m_sheetButton(named(new QPushButton(this), QStringLiteral("MouseSensPushBtn")))
{
    setObjectName(QStringLiteral("ContainerInpDev1"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setWordWrap(true);
    // A game's title may hold characters such as < or &; as plain text they appear as typed and
    // are not taken for markup.
    m_title->setTextFormat(Qt::PlainText);
    QHBoxLayout *tileRow = buildTiles();
    buildJoystickTabs(bold);

    // Two empty rows are added now because retranslate sets their texts by index and needs them to
    // exist.
    m_fourAxis->addItem(QString());
    m_fourAxis->addItem(QString());
    auto *fourAxisRow = new QHBoxLayout;
    fourAxisRow->addWidget(m_labels[4], 1);
    fourAxisRow->addWidget(m_fourAxis);

    QFrame *separator = ui::separatorLine(this, QStringLiteral("Separator1"));

    QGridLayout *mouse = buildMouseRows();
    // The defaults button stands at the right end of the row of tabs: beside the lock box the two
    // are wider than the page in a main window of its reset size, and on a row of its own it
    // takes the height the mouse rows need there.
    m_tabs->setCornerWidget(m_reset, Qt::TopRightCorner);
    // Every tab stays in sight beside it: the page grows rather than scroll the tabs.
    m_tabs->setUsesScrollButtons(false);
    // Inside a dialog an auto-default button can be pressed by the Return key; a reset should take
    // a deliberate press.
    m_reset->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(m_title);
    layout->addLayout(tileRow);
    layout->addWidget(m_tabs);
    layout->addLayout(fourAxisRow);
    layout->addWidget(separator);
    layout->addLayout(mouse);
    layout->addWidget(m_mouseBoxes[0]);
    layout->addStretch(1);

    // The texts come last: retranslate touches every group of controls and ends in refresh, which
    // for a page without a slot sets the title and stops.
    connectControls();
    retranslate();
}

// Creates the tiles in index order, which pressTile and refresh rely on, and places them in a
// different order. An index is therefore a joystick type and not a position on the page.
QHBoxLayout *InputDevicesPage::buildTiles()
{
    // The tiles: "none" stands leftmost, then auto, 2 axes, 4 axes, Thrustmaster, CH.
    auto *tileRow = new QHBoxLayout;
    tileRow->setSpacing(0);
    for (int tile = 0; tile < kJoystickTiles; ++tile) {
        auto *button
            = named(new ui::TileButton({}, this), QStringLiteral("CanvasJoystick%1").arg(tile));
        button->setToolTip(joystickTileType(tile));
        button->setIcon(joystickPicture(joystickTileType(tile)));
        button->setIconSize(QSize(32, 32));
        m_tiles[std::size_t(tile)] = button;
        // The tile is captured by value, so each button keeps its own index after the loop has
        // moved on.
        connect(button, &QPushButton::clicked, this, [this, tile] { pressTile(tile); });
    }
    tileRow->addWidget(m_tiles[5], 1);
    // "none" and "auto" get one share of the width and the other four get two. That makes ten
    // shares, so a row 600 wide tends to 60 for each of the first two and 120 for the rest.
    for (int tile = 0; tile < 5; ++tile)
        tileRow->addWidget(m_tiles[std::size_t(tile)], tile == 0 ? 1 : 2);
    return tileRow;
}

// Creates the option boxes and labels for the whole page, then fills the three tabs. m_labels[4]
// and m_labels[5] are made here too but belong to the four-axis row and the mouse rows.
void InputDevicesPage::buildJoystickTabs(const QFont &bold)
{
    for (std::size_t i = 0; i < m_options.size(); ++i)
        m_options[i] = named(new QCheckBox(this), QStringLiteral("JoystCb%1").arg(i));
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i] = named(new ui::MeasuredLabel(this), QStringLiteral("Label1%1").arg(i));
    m_labels[0]->setFont(bold);
    m_labels[1]->setWordWrap(true);
    m_labels[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labels[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // As wide as the largest value, so that the slider keeps its length as the value changes.
    m_labels[3]->setMinimumWidth(
        m_labels[3]->fontMetrics().horizontalAdvance(QStringLiteral("100")));
    m_labels[4]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labels[4]->setWordWrap(true);

    // The panels are made without a parent; addTab further down hands them to the tab widget. The
    // option boxes start as children of the page and move to their panel when its layout takes
    // them in.
    auto *buttonsTab = named(new ui::StackPanel, QStringLiteral("TabPanel1Buttons"));
    auto *buttonsLayout = new QVBoxLayout(buttonsTab);
    buttonsLayout->addWidget(m_options[0]);
    buttonsLayout->addWidget(m_options[1]);
    buttonsLayout->addStretch(1);
    auto *leverTab = named(new ui::StackPanel, QStringLiteral("TabPanel1Lever"));
    auto *leverLayout = new QVBoxLayout(leverTab);
    // Options 2 to 4 are swap34, timed and circular input; 0 and 1, autofire and button wrap, went
    // to the first tab.
    for (std::size_t i = 2; i < 5; ++i)
        leverLayout->addWidget(m_options[i]);
    m_circularNote = ui::whyOffLine(QStringLiteral("CircularNoteLabel"), leverTab);
    leverLayout->addWidget(m_circularNote);
    leverLayout->addStretch(1);
    auto *deadzoneTab = named(new ui::StackPanel, QStringLiteral("TabPanel1Deadzone"));
    auto *deadzoneLayout = new QGridLayout(deadzoneTab);
    // The grid has four columns: caption, arrows, slider and value. The heading and the
    // description span the first three, the note in row 3 all four.
    deadzoneLayout->addWidget(m_labels[0], 0, 0, 1, 3);
    deadzoneLayout->addWidget(m_labels[1], 1, 0, 1, 3);
    deadzoneLayout->addWidget(m_labels[2], 2, 0);
    deadzoneLayout->addWidget(m_deadzoneArrows, 2, 1);
    deadzoneLayout->addWidget(m_deadzone, 2, 2);
    // The value stands beside its slider: a row of its own under it would make the page scroll
    // in a main window of its reset size once the mouse rows take their room.
    deadzoneLayout->addWidget(m_labels[3], 2, 3);
    m_deadzoneNote->setWordWrap(true);
    ui::markAsWhyOff(m_deadzoneNote);
    deadzoneLayout->addWidget(m_deadzoneNote, 3, 0, 1, 4);
    // The slider's column takes the spare width, and the empty row 4 takes the spare height, which
    // keeps the rows together at the top.
    deadzoneLayout->setColumnStretch(2, 1);
    deadzoneLayout->setRowStretch(4, 1);
    // The order gives the indexes 0, 1 and 2 by which retranslate sets the titles.
    m_tabs->addTab(buttonsTab, QString());
    m_tabs->addTab(leverTab, QString());
    m_tabs->addTab(deadzoneTab, QString());
    // The tabs take the height of the one shown, and their rows stand as close as the page's.
    for (QLayout *tab : {buttonsTab->layout(), leverTab->layout(), deadzoneTab->layout()}) {
        const QMargins margins = tab->contentsMargins();
        tab->setContentsMargins(margins.left(), 6, margins.right(), 6);
        tab->setSpacing(4);
    }
    // The tab widget keeps its pages in a stacked widget of its own, which is reached by a search
    // among its children. If none is found, the tabs keep their normal size.
    if (auto *stack = m_tabs->findChild<QStackedWidget *>())
        ui::sizeToCurrentPage(stack);
}

// Needs m_labels to be filled already. Index 0 in the arrays is the horizontal row and index 1 the
// vertical one, except for m_mouseBoxes, where 0 is the lock box that the constructor places below
// the grid.
QGridLayout *InputDevicesPage::buildMouseRows()
{
    // The mouse: two sensitivity rows, each with its arrows, slider and value and range labels.
    m_labels[5]->setWordWrap(true);
    ui::keepParagraphReadable(m_labels[5]);
    for (std::size_t i = 0; i < 2; ++i) {
        m_mouseBoxes[i] = named(new QCheckBox(this), QStringLiteral("MouesChb%1").arg(i));
        m_sliders[i] = slider(this, QStringLiteral("MouseSlider%1").arg(i), 1, 1000);
        m_arrows[i] = new ui::UpDownArrows(QStringLiteral("UpDownMouse%1").arg(i), this);
    }
    // Positions 0 and 1 are the values under the two sliders, centred. After them come the ends of
    // the range in pairs, lowest at the left and highest at the right: 2 and 3 for the first row,
    // 4 and 5 for the second.
    const Qt::Alignment subAlignments[] = {Qt::AlignCenter, Qt::AlignCenter, Qt::AlignLeft,
                                           Qt::AlignRight,  Qt::AlignLeft,   Qt::AlignRight};
    for (std::size_t i = 0; i < m_subLabels.size(); ++i)
        m_subLabels[i] = smallLabel(this, QStringLiteral("SubLabel%1").arg(i), subAlignments[i]);
    // These stand until refresh writes the highest value the emulator takes.
    m_subLabels[3]->setText(QStringLiteral("1000"));
    m_subLabels[5]->setText(QStringLiteral("1000"));

    QGridLayout *mouse = mouseSensitivityGrid({m_labels[5], m_mouseBoxes[1]}, m_arrows, m_sliders,
                                              m_subLabels, font());
    // The sheet button stands in the first row, over the place of the rows it replaces.
    mouse->addWidget(m_sheetButton, 0, 0, 1, 4);
    m_sheetButton->setAutoDefault(false);
    // Hidden to begin with, as the rows it would cover are shown; applyRowsHidden swaps the two.
    m_sheetButton->hide();
    return mouse;
}

// Check boxes and the four-axis choice are followed through signals that come from the user alone.
// Sliders have just valueChanged here, which also fires when refresh sets them, so their handlers
// test m_filling first.
void InputDevicesPage::connectControls()
{
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        // The list of members must stay in the order of InputDevicesState::options, or a box would
        // show one setting and store another.
        connect(m_options[i], &QCheckBox::clicked, this, [this, i](bool on) {
            store([i, on](GameSlot &g) {
                bool *members[] = {&g.Joystickautofire, &g.Joystickbuttonwrap, &g.Joystickswap34,
                                   &g.Joysticktimed, &g.JoystickCircularVar};
                *members[i] = on;
            });
        });
    }
    connect(m_deadzone, &QSlider::valueChanged, this, [this](int value) {
        if (!m_filling)
            store([value](GameSlot &g) { g.JoystickDeadzoneVar = value; });
    });
    connect(m_deadzoneArrows, &ui::UpDownArrows::up, this, [this] { stepDeadzone(1); });
    connect(m_deadzoneArrows, &ui::UpDownArrows::down, this, [this] { stepDeadzone(-1); });
    // Tile 2 is the 4-axes tile: row 0 stores "4axis" and row 1 "4axis_2". A change of index made
    // by refresh does not send this signal.
    connect(m_fourAxis, &QComboBox::activated, this, [this](int row) {
        if (row == 0 || row == 1)
            store([row](GameSlot &g) { g.Joysticktype = joystickTypeForPress(2, row); });
    });
    connect(m_mouseBoxes[0], &QCheckBox::clicked, this,
            [this](bool on) { store([on](GameSlot &g) { g.Autolock = on; }); });
    connect(m_mouseBoxes[1], &QCheckBox::clicked, this,
            [this](bool on) { store([on](GameSlot &g) { g.UseMouseSensV = on; }); });
    for (int row = 0; row < 2; ++row) {
        // The horizontal and the vertical value are stored one at a time, so moving one slider
        // leaves the other value as stored, even where the page shows it fitted to the range.
        connect(m_sliders[std::size_t(row)], &QSlider::valueChanged, this, [this, row](int value) {
            if (m_filling)
                return;
            store([row, value](GameSlot &g) { (row == 0 ? g.MouseSensH : g.MouseSensV) = value; });
        });
        connect(m_arrows[std::size_t(row)], &ui::UpDownArrows::up, this,
                [this, row] { stepSensitivity(row, 1); });
        connect(m_arrows[std::size_t(row)], &ui::UpDownArrows::down, this,
                [this, row] { stepSensitivity(row, -1); });
    }
    // Asks first, as every other "Set values to default…" of the program does.
    connect(m_reset, &QPushButton::clicked, this, [this] {
        // The slot is remembered because the answer comes through a callback. If the page shows
        // another game by then, the reset is dropped rather than applied to the wrong one.
        const qint64 slot = shownSlot();
        if (!hasSlot(slot))
            return;
        ui::ResetSettingsSheet::ask(startup::ResetQuestion::OtherSettings, {}, window(), this,
                                    [this, slot](const startup::ResetSheetAnswer &) {
                                        if (shownSlot() == slot)
                                            resetToDefaults();
                                    });
    });
    connect(m_sheetButton, &QPushButton::clicked, this, [this] {
        if (hasSlot(shownSlot()))
            Q_EMIT mouseSensitivityRequested(shownSlot());
    });
    // Changes to the shown game that come from elsewhere reach the controls this way.
    followChangesOfShownGame([this] { refresh(); });
    new ui::OptionKeyWatch(
        this, [this] { pollOptionKey(); }, true);
}

// The facts are set before the base class call, so anything that call sets off already finds them.
// refresh follows it because it reads the slot through shownSlot.
void InputDevicesPage::showSlot(qint64 slot, const EmulatorFacts &facts)
{
    m_facts = facts;
    ui::GamePage::showSlot(slot, facts);
    refresh();
}

// Sets the texts that do not depend on the game and leaves the others to refresh.
void InputDevicesPage::retranslate()
{
    const std::array<QString, kJoystickTiles> tileTexts
        = {JoystickLine1(), JoystickLine2(), Joystickline3(),
           Joystickline4(), Joystickline5(), JoystickLine0()};
    // The texts are listed by tile index, so "None" comes last although its tile stands leftmost.
    for (std::size_t i = 0; i < tileTexts.size(); ++i) {
        m_tiles[i]->setText(tileTexts[i]);
        // Described by what it chooses, not by its tool tip, the stored word.
        m_tiles[i]->setAccessibleDescription(ui::JoystickTypeText());
    }
    m_tabs->setTabText(0, JstTabPnlBtnText());
    m_tabs->setTabText(1, JstTabPnlLeverText());
    m_tabs->setTabText(2, JstTabPnlDeadzoneText());
    m_options[0]->setText(JoystickContText());
    m_options[0]->setToolTip(JoystickAutofireSubtext());
    m_options[4]->setToolTip(QCoreApplication::translate(
        "InputDevicesPage",
        "Maps circularly restricted analogue input to squares. Try enabling this if your left "
        "analog stick can only move in a circle."));
    m_options[1]->setText(JoyButtonwrapText());
    m_options[1]->setToolTip(JoystickButtonwrapSubtext());
    m_options[2]->setText(JoystickSwap34Text());
    m_options[2]->setToolTip(JoystickSwap34Subtext());
    m_options[3]->setText(Joytimedtext());
    m_options[3]->setToolTip(JoystickTimedSubtext());
    m_options[4]->setText(JoystickCircularText());
    m_labels[0]->setText(JoystickDeadzoneTitleText());
    m_labels[1]->setText(JoystickDeadzoneDescrText());
    m_labels[2]->setText(JoystickDeadzoneSliderText());
    m_deadzoneNote->setText(JoystickDeadzoneNotReadText());
    m_circularNote->setText(JoystickCircularNotReadText());
    m_labels[4]->setText(Joystick4AxeLabeltext());
    m_fourAxis->setItemText(0, Joystick4AxeSubtext1());
    m_fourAxis->setItemText(1, Joystick4AxeSubtext2());
    m_reset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
    m_mouseBoxes[0]->setText(Lockmousetext());
    m_mouseBoxes[1]->setText(MouseSensVText());
    // The box before it names itself; the slider is named by what it sets.
    m_sliders[1]->setAccessibleName(ui::VerticalSensitivityText());
    m_sheetButton->setText(MouseSensTitleText() + QStringLiteral("\u2026"));
    // The title, the label of the first mouse row and the tool tip of the four-axis choice depend
    // on the shown game or emulator; refresh asks for them again in the new language.
    refresh();
}

// Copies the shown game into the controls and never writes to the slot, so values fitted for the
// emulator are displayed while the stored ones stay as they are.
void InputDevicesPage::refresh()
{
    const qint64 slot = shownSlot();
    // Set before the test for a slot, so the heading changes even when no game is shown; the other
    // controls then keep their last state.
    m_title->setText(
        joystickTitle(slot, hasSlot(slot) ? slotAt(slot).GameTitle.toString() : QString()));
    if (!hasSlot(slot))
        return;

    // What the configuration file gets: the page shows no value the emulator would not take.
    const GameSlot shown = core::adaptedSettings(slotAt(slot), m_facts);
    m_state = inputDevicesState(shown, m_facts, emulator::CvsVersion);
    const InputDevicesState &s = m_state;
    // Holds back the slider handlers until all controls are filled. Without it, setting a slider
    // would store a fitted value over the game's own.
    m_filling = true;
    // A stored type that matches no tile gives -1, and every tile is then unchecked.
    for (int tile = 0; tile < kJoystickTiles; ++tile)
        m_tiles[std::size_t(tile)]->setChecked(tile == s.tile);
    m_labels[4]->setVisible(s.fourAxisShown);
    m_fourAxis->setVisible(s.fourAxisShown);
    m_labels[4]->setEnabled(s.fourAxisEnabled);
    m_fourAxis->setEnabled(s.fourAxisEnabled);
    m_fourAxis->setCurrentIndex(s.fourAxisRow);
    m_fourAxis->setToolTip(s.fourAxisRow == 1 ? Joystick4AxeDescr2Text()
                                              : Joystick4AxeDescr1Text());

    for (std::size_t i = 0; i < m_options.size(); ++i)
        m_options[i]->setChecked(s.options[i]);
    m_deadzone->setValue(int(s.deadzone));
    m_labels[3]->setText(ui::shownNumber(s.deadzone));
    // Circular input and the dead zone show their values also where the emulator reads neither;
    // the dead zone's row is grey whole then, its heading with it, and a line under it says why.
    for (QWidget *w :
         std::initializer_list<QWidget *> {m_options[4], m_labels[0], m_labels[1], m_labels[2],
                                           m_deadzoneArrows, m_deadzone, m_labels[3]})
        w->setEnabled(s.deadzoneOffered);
    m_deadzoneNote->setVisible(!s.deadzoneOffered);
    m_circularNote->setVisible(!s.deadzoneOffered);

    m_mouseBoxes[0]->setChecked(s.autolock);
    m_mouseBoxes[1]->setChecked(s.useVertical);
    m_labels[5]->setText(s.range.verticalOffered ? MouseSensHText() : MouseSensitivityText());
    const qint64 values[] = {s.horizontal, s.vertical};
    for (std::size_t i = 0; i < 2; ++i) {
        // The range goes first because a slider cuts a new value to the range it has: with an old
        // end of 500, a value of 800 would arrive as 500.
        m_sliders[i]->setRange(int(s.range.lowest), int(s.range.highest));
        m_sliders[i]->setValue(int(values[i]));
        m_subLabels[i]->setText(ui::shownNumber(values[i]));
        // For row 0 this gives labels 2 and 3, for row 1 labels 4 and 5.
        m_subLabels[2 + 2 * i]->setText(ui::shownNumber(s.range.lowest));
        m_subLabels[3 + 2 * i]->setText(ui::shownNumber(s.range.highest));
    }
    // The vertical row can be used when the emulator reads the value and the box is ticked. The
    // box itself depends on the emulator alone, otherwise it could not be ticked again.
    const bool verticalOn = s.range.verticalOffered && s.useVertical;
    m_mouseBoxes[1]->setEnabled(s.range.verticalOffered);
    for (QWidget *w : std::initializer_list<QWidget *> {m_arrows[1], m_sliders[1], m_subLabels[1],
                                                        m_subLabels[4], m_subLabels[5]})
        w->setEnabled(verticalOn);
    m_filling = false;
    // The new emulator may differ in offering a vertical value, so visibility is worked out again
    // with the remembered choice between rows and button.
    applyRowsHidden(m_rowsHidden);
}

// The way to the slot for the page's controls. The display is rebuilt when storeInShownGame
// returns true; otherwise the controls are left alone.
void InputDevicesPage::store(const std::function<void(GameSlot &)> &change)
{
    if (storeInShownGame(change))
        refresh();
}

void InputDevicesPage::pressTile(int tile)
{
    // The row matters for the 4-axes tile alone. Since refresh puts the row back to 0 for other
    // types, going from "4axis_2" to "auto" and then to the 4-axes tile stores "4axis".
    const QString type = joystickTypeForPress(tile, m_fourAxis->currentIndex());
    store([type](GameSlot &g) { g.Joysticktype = type; });
    // A press on the chosen tile leaves it chosen.
    refresh();
}

// Steps from the value on show, already cut to 0 to 100, and not from the stored one.
void InputDevicesPage::stepDeadzone(int step)
{
    const qint64 value = steppedDeadzone(m_state.deadzone, step);
    store([value](GameSlot &g) { g.JoystickDeadzoneVar = value; });
}

// Row 0 is horizontal, row 1 vertical. As the step starts from the shown value, a game that shows
// 1000, the top of its range, because more is stored gets 999 on the first step down.
void InputDevicesPage::stepSensitivity(int row, int step)
{
    const qint64 value
        = steppedSensitivity(row == 0 ? m_state.horizontal : m_state.vertical, step, m_state.range);
    store([row, value](GameSlot &g) { (row == 0 ? g.MouseSensH : g.MouseSensV) = value; });
}

// Both groups are reset in a single store, so the page is rebuilt once and never shows a
// half-reset game. The confirming question lies with the callers.
void InputDevicesPage::resetToDefaults()
{
    store([](GameSlot &g) {
        resetMouseChoices(g);
        resetJoystickChoices(g);
    });
}

// The flag outlasts the option key: while the sheet is open the button stays, and once it closes
// the key decides again.
void InputDevicesPage::setSensitivitySheetOpen(bool open)
{
    m_sheetOpen = open;
    pollOptionKey();
}

void InputDevicesPage::pollOptionKey()
{
    applyRowsHidden(m_sheetOpen || platform::optionKeyHeld());
}

// Switches between the sensitivity rows and the sheet button. The second row and its box also need
// an emulator that reads a vertical value; the lock box is not touched.
void InputDevicesPage::applyRowsHidden(bool hidden)
{
    // Remembered for refresh, which would otherwise bring the rows back while the key is held or
    // the sheet is open.
    m_rowsHidden = hidden;
    const bool vertical = m_state.range.verticalOffered;
    for (std::size_t i = 0; i < 2; ++i) {
        const bool rowShown = !hidden && (i == 0 || vertical);
        m_sliders[i]->setVisible(rowShown);
        m_arrows[i]->setVisible(rowShown);
        m_subLabels[i]->setVisible(rowShown);
        m_subLabels[2 + 2 * i]->setVisible(rowShown);
        m_subLabels[3 + 2 * i]->setVisible(rowShown);
    }
    m_labels[5]->setVisible(!hidden);
    m_mouseBoxes[1]->setVisible(!hidden && vertical);
    m_sheetButton->setVisible(hidden);
}

bool InputDevicesPage::offersDefaults(bool) const
{
    return hasSlot(shownSlot());
}

// The same question kind as the page's own reset button asks, whatever the argument.
QString InputDevicesPage::defaultsQuestion(bool) const
{
    return startup::resetQuestionText(startup::ResetQuestion::OtherSettings);
}

// Goes straight to the reset without asking; defaultsQuestion supplies the text for whoever asks
// beforehand.
void InputDevicesPage::resetToDefaults(bool)
{
    resetToDefaults();
}

} // namespace settings
