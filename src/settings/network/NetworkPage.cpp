/*
 * Shows and edits the serial ports and the IPX switch of the current game. The segments pick the
 * port in m_port, the strip picks that port's mode, and the mode decides which pane stands below.
 * User changes go through store(), which writes to the shown game and then calls refresh();
 * refresh() fills the controls from an adapted copy of the settings and keeps the mode, the view
 * and the listen port it showed. The resets and the Edit menu's answers work from that kept state,
 * so it has to be refreshed after a change of port, game or language.
 */
#include "settings/network/NetworkPage.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "settings/network/NetworkTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/Pictures.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SegmentedWidget.h"
#include "ui/SeparatorLine.h"
#include "ui/TileButton.h"
#include "ui/TileStrip.h"
#include "ui/UpDownArrows.h"

namespace settings {

namespace {

// Names a widget and returns it with its own type, so that it can be created and named in a single
// initializer.
template<class W> W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// The picture of a serial port's mode, drawn for the appearance where it has two.
QIcon serialModePicture(const QString &word, bool dark)
{
    struct Pictures
    {
        const char *word;
        const char *light;
        const char *dark;
    };
    // Each row is the mode's word, the light picture and the dark one. "modem" in a dark
    // appearance gives ModemModemPict8Dark; "nullmodem" and "serialmouse" name the same picture
    // twice. A word that is not in the table ends in an empty icon.
    static const Pictures pictures[] = {
        {"disabled", "ModemNonePict41", "ModemNonePict7Dark"},
        {"dummy", "ModemDummyPict7", "ModemDummyPict7Dark"},
        {"directserial", "ModemDirectSerPict4", "ModemDirectSerPictDark"},
        {"modem", "ModemModemPict8", "ModemModemPict8Dark"},
        {"nullmodem", "ModemNullModemPict4", "ModemNullModemPict4"},
        {"serialmouse", "ModemSerMousePict", "ModemSerMousePict"},
    };
    for (const Pictures &p : pictures) {
        if (word == QLatin1String(p.word))
            return ui::pictureIcon(QLatin1String(dark ? p.dark : p.light));
    }
    return {};
}

} // namespace

namespace {

// A pane the stack does not show tells the page nothing when its texts or font change, so the
// page would keep the width it had for the old ones: the pane that shows next would be cut.
class HiddenPanesCount : public QObject
{
public:
    // The stack is the parent and so owns the filter, which cannot outlive the m_stack it points
    // to.
    explicit HiddenPanesCount(QStackedWidget *stack)
        : QObject(stack)
        , m_stack(stack)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The pane in view is left out because its own request already reaches the layout around
        // it. The event is only watched here and still goes on to the pane.
        if (event->type() == QEvent::LayoutRequest && watched != m_stack->currentWidget())
            m_stack->updateGeometry();
        return QObject::eventFilter(watched, event);
    }

private:
    QStackedWidget *m_stack;
};

} // namespace

// m_scroll is the strip's own scroll bar, so m_strip has to be initialised before it. In the body,
// buildControls() must run before buildPanes() and the page layout, which place the labels and
// boxes it creates. retranslate() comes last because it ends in refresh(), which touches nearly
// every control.
NetworkPage::NetworkPage(QWidget *parent)
    : ui::GamePage(parent)
    , m_ports(new ui::SegmentedWidget(QStringLiteral("SegCtrlNetwork"), 4, this))
    , m_strip(new ui::TileStrip(QStringLiteral("NetworkStrip"), QStringLiteral("NetworkScrollBar"),
                                this))
    , m_scroll(m_strip->scrollBar())
    , m_title(named(new ui::MeasuredLabel(this), QStringLiteral("Networktitle")))
    , m_panes(named(new QStackedWidget(this), QStringLiteral("PagePanel1")))
    , m_editSerial(named(new QPushButton(this), QStringLiteral("EditSerialBtn")))
    , m_listenArrows(new ui::UpDownArrows(QStringLiteral("ListenpUpDownArrows"), this))
    , m_listenField(named(new QLineEdit(this), QStringLiteral("NetworkField0")))
    , m_listenNote(named(new ui::MeasuredLabel(this), QStringLiteral("NetworkSubLabel")))
    , m_clearEntry(named(new QPushButton(this), QStringLiteral("ListenportBtn")))
{
    setObjectName(QStringLiteral("ContainerNetwork1"));
    for (int i = 0; i < 4; ++i)
        m_ports->setText(i, settings::serialPortCaption(i + 1));
    buildModeStrip();
    buildControls();
    buildPanes();

    QFrame *separator = ui::separatorLine(this, QStringLiteral("Separator1"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(m_ports);
    layout->addWidget(m_strip);
    layout->addWidget(m_title);
    layout->addWidget(m_panes);
    layout->addWidget(separator);
    layout->addWidget(m_labels[2]);
    layout->addWidget(m_boxes[1]);
    layout->addWidget(m_labels[3]);
    layout->addStretch(1);

    connectControls();
    retranslate();
}

// One tile for each serial mode, in a strip that scrolls one tile at a time.
void NetworkPage::buildModeStrip()
{
    for (int tile = 0; tile < kSerialModes; ++tile) {
        auto *button
            = named(new ui::TileButton({}, m_strip), QStringLiteral("CanvasNetwork%1").arg(tile));
        button->setIconSize(QSize(32, 32));
        // The strip asks for room by its captions: every tile has its own mode's from the start.
        button->setText(serialModeCaption(tile));
        m_tiles[std::size_t(tile)] = button;
        m_strip->addTile(button);
        // The click carries the tile's place in the strip, not a mode: which mode the tile stands
        // for changes with scrolling, so pressTile() works it out at the moment of the click.
        connect(button, &QPushButton::clicked, this, [this, tile] { pressTile(tile); });
    }
    // Every mode where the page has the room; at least four, as the mixer's channels, so that
    // the page asks for no more width than the main window's other pages.
    m_strip->setTilesFill(true);
    m_strip->setOwnTileWidths(true);
    m_strip->setLeastTiles(4, kSerialModes);
    m_strip->setItemCount(kSerialModes);
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(1);
    // Without tracking, a drag of the scroll bar reports its value once, on release, and the tiles
    // are captioned anew once instead of at every step.
    m_scroll->setTracking(false);
}

// The title, captions, switches and listen-port controls, before they are placed.
void NetworkPage::buildControls()
{
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    // Plain text shows characters such as "<" in a title as written instead of reading them as
    // markup.
    m_title->setTextFormat(Qt::PlainText);

    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i] = named(new ui::MeasuredLabel(this), QStringLiteral("NetworkLabel%1").arg(i));
    m_labels[2]->setFont(bold);
    m_labels[3]->setWordWrap(true);
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i] = named(new QCheckBox(this), QStringLiteral("NetworkCb%1").arg(i));
    QFont note = m_listenNote->font();
    note.setItalic(true);
    note.setPointSizeF(note.pointSizeF() * 0.85);
    m_listenNote->setFont(note);
    m_listenNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_listenField->setMaximumWidth(m_listenField->fontMetrics().horizontalAdvance(u'0') * 10);
    m_editSerial->setAutoDefault(false);
    m_clearEntry->setAutoDefault(false);
}

void NetworkPage::buildPanes()
{
    // The panes below the strip: a note, the options button, the modem's listen port.
    auto *notePane = named(new QWidget, QStringLiteral("PagePanel1Note"));
    auto *noteLayout = new QVBoxLayout(notePane);
    noteLayout->setContentsMargins(0, 0, 0, 0);
    noteLayout->addWidget(m_labels[0]);
    noteLayout->addStretch(1);
    auto *optionsPane = named(new QWidget, QStringLiteral("PagePanel1Options"));
    auto *optionsLayout = new QVBoxLayout(optionsPane);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->addWidget(m_editSerial);
    optionsLayout->addStretch(1);
    auto *listenPane = named(new QWidget, QStringLiteral("PagePanel1Listenport"));
    auto *listenLayout = new QVBoxLayout(listenPane);
    listenLayout->setContentsMargins(0, 0, 0, 0);
    auto *listenRow = new QHBoxLayout;
    listenRow->addWidget(m_labels[1]);
    listenRow->addWidget(m_boxes[0]);
    listenRow->addWidget(m_listenArrows);
    listenRow->addWidget(m_listenField);
    listenRow->addStretch(1);
    listenRow->addWidget(m_clearEntry);
    listenLayout->addLayout(listenRow);
    listenLayout->addWidget(m_listenNote);
    listenLayout->addStretch(1);
    // The order of these three calls is the panes' index: note 0, options 1, listen port 2.
    // refresh() turns m_view.pane into that index, so the order has to match the enum's. The stack
    // also becomes the parent of the panes, which were created without one.
    m_panes->addWidget(notePane);
    m_panes->addWidget(optionsPane);
    m_panes->addWidget(listenPane);
    auto *count = new HiddenPanesCount(m_panes);
    for (QWidget *pane : {notePane, optionsPane, listenPane})
        pane->installEventFilter(count);
    // The panes keep the height the tallest of them needs, whichever is shown.
    m_panes->setMinimumHeight(m_panes->minimumSizeHint().height());
}

void NetworkPage::connectControls()
{
    // Segments count from 0 and ports from 1, so the first segment asks for port 1. While
    // DasProgrammStartet is set, a press leaves the port as it is.
    connect(m_ports, &ui::SegmentedWidget::pressed, this, [this](int segment) {
        if (!App.DasProgrammStartet)
            choosePort(segment + 1);
    });
    connect(m_scroll, &QScrollBar::valueChanged, this, [this] { refresh(); });
    connect(m_strip, &ui::TileStrip::shownChanged, this, [this] { refresh(); });
    // clicked comes from the user alone, not from setChecked(), so refresh() can set the boxes
    // without storing anything. The port is copied into the change, which writes to the entry of
    // the port shown at the click.
    connect(m_boxes[0], &QCheckBox::clicked, this, [this](bool on) {
        const std::size_t port = std::size_t(m_port);
        store([port, on](GameSlot &g) { g.NetUseListenport[port] = on; });
    });
    connect(m_boxes[1], &QCheckBox::clicked, this,
            [this](bool on) { store([on](GameSlot &g) { g.NetipxEnabled = on; }); });
    // textEdited is likewise not sent for setText(), so putting text back or cleaning it does not
    // run this handler again.
    connect(m_listenField, &QLineEdit::textEdited, this, &NetworkPage::listenportEdited);
    connect(m_listenArrows, &ui::UpDownArrows::up, this, [this] { stepListenport(1); });
    connect(m_listenArrows, &ui::UpDownArrows::down, this, [this] { stepListenport(-1); });
    connect(m_clearEntry, &QPushButton::clicked, this, &NetworkPage::askToClearListenport);
    connect(m_editSerial, &QPushButton::clicked, this, [this] {
        if (!App.DasProgrammStartet && hasSlot(shownSlot()))
            Q_EMIT serialOptionsRequested(shownSlot(), m_port);
    });
    // Follows changes to the shown game that are announced from anywhere in the program; other
    // games' changes are passed over.
    connect(&AppEvents::instance(), &AppEvents::slotChanged, this, [this](qint64 slot) {
        if (slot == shownSlot())
            refresh();
    });
}

void NetworkPage::showSlot(qint64 slot, const EmulatorFacts &facts)
{
    // refresh() needs both the new facts and the new slot, so it runs after both are in place.
    m_facts = facts;
    ui::GamePage::showSlot(slot, facts);
    refresh();
}

void NetworkPage::retranslate()
{
    m_labels[2]->setText(EnableipxTitleText());
    m_labels[3]->setText(EnableipxSubtext());
    m_boxes[0]->setText(QStringLiteral("Listenport:"));
    m_listenField->setAccessibleName(ui::PortNumberText());
    m_boxes[1]->setText(EnableipxText());
    m_listenNote->setText(Listenportsubtext());
    m_clearEntry->setText(ClearEntryText() + QChar(0x2026));
    // The tiles, the title, the note and the options button get their captions in refresh(), since
    // these depend on the mode.
    refresh();
}

void NetworkPage::choosePort(qint64 port)
{
    m_port = settings::editedPort(port);
    refresh();
}

void NetworkPage::refresh()
{
    // The per-port arrays are indexed by the port number itself and only the segments are shifted
    // by one: port 2 selects segment 1 and reads Netserial[2].
    m_ports->select(int(m_port) - 1);
    m_labels[1]->setText(QStringLiteral("Serial%1=Modem").arg(m_port));
    const qint64 slot = shownSlot();
    // Without a game the rest of the page keeps its last contents, m_view included. That is why
    // offersDefaults() asks for a slot before it looks at m_view.
    if (!hasSlot(slot))
        return;
    // What the configuration file gets: the page shows no value the emulator would not take.
    const GameSlot shown = core::adaptedSettings(slotAt(slot), m_facts);
    const std::size_t port = std::size_t(m_port);
    m_shownMode = shownSerialMode(shown.Netserial[port].toString(), m_facts);
    m_view = serialModeView(m_shownMode, m_port, shown.GameTitle.toString());

    const int modes = stripModeCount(m_facts);
    m_strip->setItemCount(modes);
    const int shownTiles = m_strip->shownTiles();
    // The last position still fills the strip: six modes with four tiles in view give a maximum of
    // 2, and when all modes fit it is 0.
    m_scroll->setMaximum(std::max(0, modes - shownTiles));
    // Read after the maximum is set, because a smaller maximum pulls the value down: a bar at 2
    // whose maximum becomes 0 stands at 0.
    const int position = m_scroll->value();
    // The tiles out of sight keep the captions of the modes out of sight (the strip's room
    // follows every caption).
    for (int tile = 0; tile < kSerialModes; ++tile) {
        const int mode = std::max(0, m_strip->itemOfTile(tile, position));
        QPushButton *button = m_tiles[std::size_t(tile)];
        button->setText(serialModeCaption(mode));
        button->setToolTip(serialModeToolTip(mode));
        button->setIcon(serialModePicture(serialModeWord(mode), ui::darkAppearance(palette())));
        // Only a tile in sight may be checked; one out of sight can carry the caption of the
        // port's mode as well.
        button->setChecked(tile < shownTiles && serialModeWord(mode) == m_shownMode);
        button->setEnabled(serialModeOffered(mode, m_facts));
    }
    // The tiles' width follows their captions: the strip asks for its room and lays them out anew.
    m_strip->updateGeometry();
    m_strip->setItemCount(modes);

    m_title->setText(m_view.title);
    m_panes->setCurrentIndex(int(m_view.pane));
    m_labels[0]->setText(m_view.note);
    // A mode without an options caption leaves the button's earlier text in its pane, which keeps
    // that pane's width.
    if (!m_view.optionsCaption.isEmpty())
        m_editSerial->setText(m_view.optionsCaption);

    const bool listening = shown.NetUseListenport[port];
    m_boxes[0]->setChecked(listening);
    m_listenField->setEnabled(listening);
    m_listenArrows->setEnabled(listening);
    // The capped number is kept as the base for the arrows, so that a step starts from the number
    // the page shows.
    m_listenport = std::min(shown.NetListenport[port], kHighestPort);
    // The field keeps what the user typed while it stands for the stored number (an empty field
    // is 0, "08" is 8).
    if (!m_listenFieldEdited || typedNumber(m_listenField->text(), kHighestPort) != m_listenport)
        m_listenField->setText(QString::number(m_listenport));
    // Follows whatever the field now holds, so that a later rejected edit goes back to this port's
    // text and not to another's.
    m_acceptedListenText = m_listenField->text();
    m_boxes[1]->setChecked(shown.NetipxEnabled);
}

void NetworkPage::store(const std::function<void(GameSlot &)> &change)
{
    // storeInShownGame() tells whether the change was made; if not, the page is not refreshed from
    // here.
    if (storeInShownGame(change))
        refresh();
}

void NetworkPage::pressTile(int tile)
{
    const int mode = stripMode(m_scroll->value(), tile, m_strip->shownTiles(), m_facts);
    if (!serialModeOffered(mode, m_facts)) {
        // The click may have switched the tile's checked state, so the page is drawn again
        // although nothing is stored.
        refresh();
        return;
    }
    const std::size_t port = std::size_t(m_port);
    const QString word = serialModeWord(mode);
    store([port, word](GameSlot &g) { g.Netserial[port] = word; });
    // Needed besides the refresh in store(), which is left out when nothing was stored: pressing
    // the tile of the current mode must not leave it unchecked.
    refresh();
}

void NetworkPage::listenportEdited(const QString &text)
{
    // An empty optional means text that is no port number up to kHighestPort. Zero is a valid
    // value, so the test is for the optional and not for the number.
    const std::optional<qint64> value = typedNumber(text, kHighestPort);
    if (!value) {
        // Not a port number: the last accepted text comes back.
        m_listenField->setText(m_acceptedListenText);
        return;
    }
    const QString cleaned = withoutControlCharacters(text);
    if (cleaned != text)
        m_listenField->setText(cleaned);
    m_acceptedListenText = cleaned;
    const std::size_t port = std::size_t(m_port);
    const qint64 number = *value;
    // Text that means the stored number stores nothing: changing "8" to "08" only changes the
    // field. The slot is checked first because slotAt() is asked for its game right after.
    if (hasSlot(shownSlot()) && slotAt(shownSlot()).NetListenport[port] != number) {
        // The flag has to be up before store(), since the refresh that would overwrite the typed
        // text runs inside it. It goes down at once, so later refreshes write the plain number
        // again.
        m_listenFieldEdited = true;
        store([port, number](GameSlot &g) { g.NetListenport[port] = number; });
        m_listenFieldEdited = false;
    }
}

void NetworkPage::stepListenport(int step)
{
    // The number stops at both ends instead of wrapping: down from 0 stays 0, and up from
    // kHighestPort stays there.
    const qint64 value = std::clamp(m_listenport + step, qint64(0), kHighestPort);
    const std::size_t port = std::size_t(m_port);
    store([port, value](GameSlot &g) { g.NetListenport[port] = value; });
}

void NetworkPage::askToClearListenport()
{
    if (App.DasProgrammStartet || !hasSlot(shownSlot()))
        return;
    startup::ResetQuestionInputs inputs;
    inputs.gameTitle = slotAt(shownSlot()).GameTitle.toString();
    // Slot and port are copied when the question is put, because the page may show another game or
    // port by the time the answer comes.
    const qint64 slot = shownSlot();
    const qint64 port = m_port;
    ui::ResetSettingsSheet::ask(startup::ResetQuestion::Listenport, inputs, this, this,
                                [this, slot, port](const startup::ResetSheetAnswer &) {
                                    // The answer is about the game and port the question named.
                                    if (slot == shownSlot() && port == m_port)
                                        clearListenport();
                                });
}

void NetworkPage::clearListenport()
{
    const std::size_t port = std::size_t(m_port);
    // Number and switch are cleared in one change, so the page is refreshed once, with 0 in the
    // field and the field and arrows disabled.
    store([port](GameSlot &g) {
        g.NetListenport[port] = 0;
        g.NetUseListenport[port] = false;
    });
}

void NetworkPage::resetToDefaults()
{
    // The shown mode decides first. Mode 3, the modem, has only its listen port and the switch for
    // it cleared; its mode stays.
    const int mode = serialModeOf(m_shownMode);
    if (mode == 3) {
        clearListenport();
        return;
    }
    // A serial-mouse port the emulator cannot run is shown as a dummy one; the reset makes it so.
    const std::size_t port = std::size_t(m_port);
    // The stored word is read here because m_shownMode comes from the adapted copy and already
    // says dummy. Mode 5, the serial mouse, becomes mode 1 only where the emulator does not offer
    // it; in the remaining cases nothing is stored.
    if (hasSlot(shownSlot()) && serialModeOf(slotAt(shownSlot()).Netserial[port].toString()) == 5
        && !serialModeOffered(5, m_facts))
        store([port](GameSlot &g) { g.Netserial[port] = serialModeWord(1); });
}

bool NetworkPage::offersDefaults(bool) const
{
    return hasSlot(shownSlot()) && m_view.resetOffered;
}

QString NetworkPage::defaultsItemTitle(bool) const
{
    // Comes from the view made by the last refresh, so the menu item speaks of the port and mode
    // on the page.
    return m_view.menuText;
}

// The wording has to match what resetToDefaults() will do: the listen-port question names the
// game, the general one gets no inputs. It reads the shown game's title, so a game must be shown,
// as offersDefaults() requires.
QString NetworkPage::defaultsQuestion(bool) const
{
    // A modem port's listen port is what the page resets.
    if (m_view.resetToken == QLatin1String("Listenport")) {
        startup::ResetQuestionInputs inputs;
        inputs.gameTitle = slotAt(shownSlot()).GameTitle.toString();
        return startup::resetQuestionText(startup::ResetQuestion::Listenport, inputs);
    }
    return startup::resetQuestionText(startup::ResetQuestion::OtherSettings);
}

void NetworkPage::resetToDefaults(bool)
{
    // Asks nothing itself: the menu's question is the one from defaultsQuestion(), while the
    // page's own button asks through askToClearListenport().
    resetToDefaults();
}

} // namespace settings
