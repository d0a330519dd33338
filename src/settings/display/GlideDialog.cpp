/*
 * Shows a game's Glide options in a dialog and passes on only the fields the user touched. The
 * constructor settles the page set once, builds the pages of all sets and brings the matching ones
 * to the front. From then on each user action writes into m_working and calls choose, which flags
 * the field in m_chosen and redraws through showWorking. readValue later copies just the flagged
 * fields, so a fallback that was merely displayed does not replace the stored text. openFor ties
 * the dialog to a game slot by reading the values before it opens and storing them when chosen is
 * emitted.
 */
#include "settings/display/GlideDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ChoiceCaptions.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/StoreChoice.h"
#include "core/TextSizes.h"
#include "settings/display/DisplayTexts.h"
#include "settings/keyboard/KeyboardOptionsSheet.h"
#include "ui/Captions.h"
#include "ui/ControlFit.h"
#include "ui/CutOffToolTipDelegate.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/TextSizeControl.h"

namespace settings {

namespace {

// A row shows the value's caption and keeps the value itself: "full_noaux" reads "Full (noaux)".
QString valueCaption(const QString &value)
{
    // Only the first underscore separates: what follows it goes into the brackets unchanged, and a
    // value without one is captioned whole.
    const qsizetype cut = value.indexOf(u'_');
    if (cut < 0)
        return core::choiceCaption(value);
    return core::choiceCaption(value.left(cut)) + QStringLiteral(" (") + value.mid(cut + 1) + u')';
}

// The raw value travels in Qt::UserRole, because the caption cannot be turned back into it
// reliably. Selecting a row and reading a choice both go through that role, so a new row must set
// it as well.
QListWidget *makeList(const QString &name, const QStringList &rows, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    for (const QString &value : rows) {
        auto *item = new QListWidgetItem(valueCaption(value), list);
        item->setData(Qt::UserRole, value);
    }
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width is measured on the longest of the LFB values in the list's own font, plus room
    // around the text. With the horizontal scroll bar off, a row that is still too wide can only
    // be cut off.
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QStringLiteral("write_noaux"))
                          + 40);
    ui::showCutOffRowsAsToolTips(list);
    ui::keepRowsInSight(list);
    return list;
}

// Matches the stored value and not the caption, ignoring case. setCurrentRow also selects the row
// and so raises itemSelectionChanged, which is why showWorking calls this with m_showing set.
void selectText(QListWidget *list, const QString &text)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toString().compare(text, Qt::CaseInsensitive)
            == 0) {
            list->setCurrentRow(row);
            return;
        }
    }
    // A text without a row leaves nothing selected, so that no row looks like the stored value.
    list->clearSelection();
}

} // namespace

GlideDialog::GlideDialog(const QString &gameTitle, const EmulatorFacts &facts, bool usersGamesList,
                         const GlideValues &stored, QWidget *parent)
    : ui::ValueDialog<GlideValues>(parent)
    , m_gameTitle(gameTitle)
    , m_pages(glidePagesFor(facts, usersGamesList))
    , m_usersGamesList(usersGamesList)
    , m_enabled(new QCheckBox(this))
    , m_panel1(new QStackedWidget(this))
    , m_panel2(new QStackedWidget(this))
    , m_group(nullptr)
    , m_lfb(nullptr)
    , m_cards(nullptr)
    , m_port(nullptr)
    , m_splash(nullptr)
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("GlideWndw"));
    // All four labels start as children of the dialog; buildSecondPanel moves numbers 2 and 3 to
    // the port page. Number 0 is the heading and number 1 the text below it.
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i] = new ui::MeasuredLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("GlideLabel") + QString::number(i));
        m_labels[i]->setWordWrap(true);
    }
    QFont bold = m_labels[0]->font();
    bold.setBold(true);
    m_labels[0]->setFont(bold);
    m_enabled->setObjectName(QStringLiteral("GlideCheckbox"));
    m_panel1->setObjectName(QStringLiteral("GlidePanel1"));
    m_panel2->setObjectName(QStringLiteral("GlidePanel2"));
    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    // Push buttons in a dialog are auto-default unless told otherwise, and the Enter key could
    // then start the reset.
    m_reset->setAutoDefault(false);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("GlideBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("GlideBtn1"));
    buttons()->addButton(m_reset, QDialogButtonBox::ResetRole);

    // Both panels must exist before the connections below: m_port and m_splash are null until
    // buildSecondPanel has run, and retranslate and showWorking use the widgets of both panels.
    buildFirstPanel();
    buildSecondPanel();

    // The switch of the whole window stands above both panels, read before what it turns on.
    auto *right = new QVBoxLayout;
    right->addWidget(m_panel2, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(m_panel1);
    row->addLayout(right, 1);
    contentLayout()->addWidget(m_labels[0]);
    contentLayout()->addWidget(m_labels[1]);
    contentLayout()->addWidget(m_enabled, 0, Qt::AlignLeft);
    contentLayout()->addLayout(row, 1);

    // The clicked signal comes from the user only, not from setChecked. With toggled, the
    // setChecked calls in showWorking would count as choices and flag fields nobody touched.
    connect(m_enabled, &QCheckBox::clicked, this, [this](bool on) {
        m_working.enabled = on;
        choose(Enabled);
    });
    connect(m_splash, &QCheckBox::clicked, this, [this](bool on) {
        m_working.splash = on;
        choose(Splash);
    });
    // For the same reason this listens to textEdited, which setText does not emit.
    connect(m_port, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_working.port = text;
        choose(Port);
    });
    connect(m_reset, &QPushButton::clicked, this, &GlideDialog::askReset);

    const bool shown = m_pages != GlidePages::None;
    if (shown) {
        // The values of GlidePages are the page indexes of panel 1, so the order in which
        // buildFirstPanel adds its pages must follow the enum. None is -1 and must not get here.
        m_panel1->setCurrentIndex(int(m_pages));
        // Panel 2 has two pages only: the port for the Glide build and one splash page shared by
        // DOSBox Love and DOSBox-X.
        m_panel2->setCurrentIndex(m_pages == GlidePages::GlideBuild ? 0 : 1);
    }
    // With nothing to set the window only tells why: one button closes it.
    for (QWidget *w : std::initializer_list<QWidget *> {
             m_enabled, m_panel1, m_panel2, m_reset, buttons()->button(QDialogButtonBox::Cancel)})
        w->setVisible(shown);

    // The size is kept in App, outside the dialog's values. It is passed through storedTextSize
    // and written back before the size controls and lists take it.
    App.ShTSize[1] = core::storedTextSize(App.ShTSize[1]);
    for (ui::TextSizeControl *size : m_textSizes)
        size->setSize(App.ShTSize[1]);
    applyTextSize(App.ShTSize[1]);

    retranslate();
    // The values come last, since showing them sets check boxes, lists and the port field and
    // enables or disables the panels.
    setValue(stored);
    offerEditMenuReset(this, shown);
}

// Panel 1: the radio buttons of the Glide build, the LFB list of DOSBox Love, the card list
// of DOSBox-X.
void GlideDialog::buildFirstPanel()
{
    auto *radioPage = new QWidget(m_panel1);
    radioPage->setObjectName(QStringLiteral("GlidePanel1Page0"));
    m_group = new QGroupBox(radioPage);
    m_group->setObjectName(QStringLiteral("GroupBox1"));
    auto *radios = new QGridLayout(m_group);
    for (std::size_t i = 0; i < m_radios.size(); ++i) {
        // The button's index is the mode's index in glideBuildLfbModes, and showWorking relies on
        // that to find the button. The array holds four buttons, so the list must have at least
        // four modes.
        const QString mode = glideBuildLfbModes().at(qsizetype(i));
        m_radios[i] = new QRadioButton(core::choiceCaption(mode), m_group);
        m_radios[i]->setObjectName(QStringLiteral("GldWrapperRadio") + QString::number(i));
        // Fills column by column, two rows high: full and read stand in the first column, write
        // and none in the second.
        radios->addWidget(m_radios[i], int(i % 2), int(i / 2));
        // The mode is captured by value, as the local string is gone by the time the button is
        // clicked.
        connect(m_radios[i], &QRadioButton::clicked, this, [this, mode] {
            m_working.lfb = mode;
            choose(Lfb);
        });
    }
    // The pages of both panels add no margin of their own: what they show lines up with the
    // window's headings and with the check box above them.
    auto *radioLayout = new QVBoxLayout(radioPage);
    radioLayout->setContentsMargins(0, 0, 0, 0);
    radioLayout->addWidget(m_group);
    radioLayout->addStretch(1);
    m_panel1->addWidget(radioPage);

    // Page 1 is the LFB list of DOSBox Love and page 2 the card list of DOSBox-X, the same numbers
    // as in GlidePages.
    for (int page = 1; page <= 2; ++page) {
        auto *listPage = new QWidget(m_panel1);
        listPage->setObjectName(QStringLiteral("GlidePanel1Page") + QString::number(page));
        QListWidget *list = page == 1
            ? makeList(QStringLiteral("LfbLb"), lfbModes(), listPage)
            : makeList(QStringLiteral("VdCardLb"), voodooCards(), listPage);
        (page == 1 ? m_lfb : m_cards) = list;
        auto *size = new ui::TextSizeControl(listPage);
        m_textSizes[std::size_t(page - 1)] = size;
        auto *layout = new QVBoxLayout(listPage);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(list, 1);
        layout->addWidget(size, 0, Qt::AlignLeft);
        // Writes the value before calling choose, because choose redraws from m_working. The other
        // order would show the old value again.
        const auto take = [this, page](const QListWidgetItem *item) {
            const QString value = item->data(Qt::UserRole).toString().toLower();
            if (page == 1) {
                m_working.lfb = value;
                choose(Lfb);
            } else {
                m_working.card = value;
                choose(Card);
            }
        };
        // This catches moves with the keyboard too. m_showing keeps out changes made by
        // showWorking, which would otherwise flag the field and redraw within the redraw; an empty
        // selection carries no value to take.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list, take] {
            const QList<QListWidgetItem *> selected = list->selectedItems();
            if (!m_showing && !selected.isEmpty())
                take(selected.first());
        });
        // A click on the row already shown is a choice as well.
        connect(list, &QListWidget::itemClicked, this, take);
        // The text size takes effect at once and is written to App here, so it does not depend on
        // how the dialog is closed. Both lists share it.
        connect(size, &ui::TextSizeControl::sizeChosen, this, [this](qint64 points) {
            App.ShTSize[1] = points;
            applyTextSize(points);
        });
        m_panel1->addWidget(listPage);
    }
}

// Panel 2: the port of the Glide build, the splash screen of the others.
void GlideDialog::buildSecondPanel()
{
    auto *portPage = new QWidget(m_panel2);
    portPage->setObjectName(QStringLiteral("GlidePanel2Page0"));
    // Moved from the dialog to the page, so the labels are shown, hidden and disabled together
    // with the port field.
    m_labels[2]->setParent(portPage);
    m_labels[2]->setWordWrap(false);
    m_labels[3]->setParent(portPage);
    m_port = new QLineEdit(portPage);
    m_port->setObjectName(QStringLiteral("GlideTxtField"));
    // Zero digits are accepted while typing, so the field can be emptied and filled anew.
    // validGlidePort is stricter, and showWorking uses it to keep OK disabled for an edited port
    // that is empty.
    m_port->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,4}")), m_port));
    m_port->setMaximumWidth(ui::fieldWidthFor(m_port, QStringLiteral("FFFFFF")));
    auto *portLayout = new QGridLayout(portPage);
    portLayout->setContentsMargins(0, 0, 0, 0);
    portLayout->addWidget(m_labels[2], 0, 0);
    portLayout->addWidget(m_port, 0, 1, Qt::AlignLeft);
    portLayout->addWidget(m_labels[3], 1, 0, 1, 2);
    // The port's description stands in the column beside the LFB choices, which is otherwise
    // only as wide as the port's caption and field.
    ui::keepParagraphReadable(m_labels[3]);
    portLayout->setColumnStretch(1, 1);
    portLayout->setRowStretch(2, 1);
    m_panel2->addWidget(portPage);
    auto *splashPage = new QWidget(m_panel2);
    splashPage->setObjectName(QStringLiteral("GlidePanel2Page1"));
    m_splash = new QCheckBox(splashPage);
    m_splash->setObjectName(QStringLiteral("GlideChbSplashScrBox"));
    auto *splashLayout = new QVBoxLayout(splashPage);
    splashLayout->setContentsMargins(0, 0, 0, 0);
    splashLayout->addWidget(m_splash);
    splashLayout->addStretch(1);
    m_panel2->addWidget(splashPage);
}

// Runs at the end of construction and again at each language change, so it may only be called once
// both panels are built.
void GlideDialog::retranslate()
{
    const QString title = core::replacePlaceholder(GlideTitleText(), u"#GameTitle", m_gameTitle);
    setWindowTitle(ui::windowTitleAsWritten(title));
    m_labels[0]->setText(title);
    // The games list is tested first: outside the user's games m_pages is None as well, and the
    // second branch would then give the wrong reason.
    if (!m_usersGamesList)
        m_labels[1]->setText(core::replacePlaceholder(GlideUsrGmsOnlyText(), u"#UsersGames",
                                                      core::LeftBarUsersGmsText()));
    else if (m_pages == GlidePages::None)
        m_labels[1]->setText(GlideNotYetText());
    else
        m_labels[1]->setText(core::replacePlaceholder(GlideAppDescrText(), u"#AppName",
                                                      glideApplicationName(m_pages)));
    m_labels[2]->setText(GlideGrPortTitleText());
    m_labels[3]->setText(GlideGrPortDescrText());
    m_enabled->setText(GlideChbText());
    m_group->setTitle(GlideLfbAccessText());
    // The lists stand under the window's heading, which names no list.
    m_lfb->setAccessibleName(GlideLfbAccessText());
    m_cards->setAccessibleName(ui::VoodooCardsText());
    m_splash->setText(GlideShowSplashScrText());
    m_reset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
    // With no page set OK is the only visible button and has nothing to store, so it is captioned
    // as a close button.
    if (m_pages == GlidePages::None)
        buttons()->button(QDialogButtonBox::Ok)->setText(core::CloseWndwShortText());
    for (ui::TextSizeControl *size : m_textSizes)
        size->retranslate();
}

void GlideDialog::changeEvent(QEvent *event)
{
    ui::ValueDialog<GlideValues>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Clears the flags before anything is shown, so the fallbacks filled in here do not count as
// choices. Stored "read_noaux" in the Glide build is shown as "read", yet readValue leaves the
// stored text alone until the user picks a mode.
void GlideDialog::showValue(const GlideValues &value)
{
    m_chosen = {};
    m_working = value;
    m_working.lfb = shownLfbMode(m_pages, value.lfb);
    m_working.card = shownVoodooCard(value.card);
    showWorking();
}

// The argument comes in holding values already, and only flagged fields are overwritten. Copying
// m_working whole would replace modes and cards this emulator does not take with their fallbacks.
void GlideDialog::readValue(GlideValues &value) const
{
    if (m_pages == GlidePages::None)
        return;
    if (m_chosen[Enabled])
        value.enabled = m_working.enabled;
    if (m_chosen[Lfb])
        value.lfb = m_working.lfb;
    if (m_chosen[Splash])
        value.splash = m_working.splash;
    if (m_chosen[Port])
        value.port = m_working.port;
    if (m_chosen[Card])
        value.card = m_working.card;
}

void GlideDialog::showWorking()
{
    // Covers the calls below that change a list's selection; their handler does nothing while the
    // flag is set. It has to be cleared again before the function returns, or later selections
    // would be ignored.
    m_showing = true;
    m_enabled->setChecked(m_working.enabled);
    // No button matches a mode such as "full_noaux" of DOSBox Love; the index is then -1 and the
    // hidden radio buttons stay as they are.
    const int radio = int(glideBuildLfbModes().indexOf(m_working.lfb));
    if (radio >= 0)
        m_radios[std::size_t(radio)]->setChecked(true);
    selectText(m_lfb, m_working.lfb);
    selectText(m_cards, m_working.card);
    m_splash->setChecked(m_working.splash);
    // setText moves the cursor to the end. Without the comparison, a digit typed in the middle of
    // the port would throw the cursor out of place at every key.
    if (m_port->text() != m_working.port)
        m_port->setText(m_working.port);
    // Only the panels are disabled. The check box stands outside them, so the options can be
    // switched on again.
    m_panel1->setEnabled(m_pages != GlidePages::None && m_working.enabled);
    m_panel2->setEnabled(m_pages != GlidePages::None && m_working.enabled);
    m_showing = false;
    // A port the user typed takes 1 to 4 hexadecimal digits.
    buttons()
        ->button(QDialogButtonBox::Ok)
        ->setEnabled(!m_chosen[Port] || validGlidePort(m_working.port));
}

// The caller must have put the new value into m_working first. A flag stays set until showValue
// runs, even if the user returns to the earlier value.
void GlideDialog::choose(Field field)
{
    m_chosen[field] = true;
    showWorking();
}

void GlideDialog::applyTextSize(qint64 points)
{
    for (QListWidget *list : {m_lfb, m_cards}) {
        QFont font = list->font();
        font.setPointSize(int(points));
        list->setFont(font);
    }
    for (ui::TextSizeControl *size : m_textSizes)
        size->setSize(points);
}

// Resets the working values and flags the fields that resetGlideValues sets for this page set. The
// two switches must be changed together: a field reset without its flag would be shown but not
// passed on by readValue.
void GlideDialog::resetValues()
{
    if (m_pages == GlidePages::None)
        return;
    m_working = resetGlideValues(m_working, m_pages);
    m_chosen[Enabled] = true;
    switch (m_pages) {
    case GlidePages::GlideBuild:
        m_chosen[Lfb] = m_chosen[Port] = true;
        break;
    case GlidePages::Love:
        m_chosen[Lfb] = m_chosen[Splash] = true;
        break;
    case GlidePages::DosboxX:
        m_chosen[Splash] = m_chosen[Card] = true;
        break;
    case GlidePages::None:
        break;
    }
    showWorking();
}

// The reset runs from the callback of the question, not on the click itself. The answer's content
// is not used.
void GlideDialog::askReset()
{
    ui::ResetSettingsSheet::ask(startup::ResetQuestion::Glide, {}, this, this,
                                [this](const startup::ResetSheetAnswer &) { resetValues(); });
}

namespace {

// The values are listed by position, so their order must follow the members of GlideValues.
// storeGlideValues is the counterpart and has to cover the same five fields.
GlideValues glideValuesOf(const GameSlot &g)
{
    return GlideValues {g.GlideEnabled, g.GlideLfbStr.toString(), g.GlideSplash,
                        g.GlideGrPortStr.toString(), g.VdCard.toString()};
}

void storeGlideValues(GameSlot &g, const GlideValues &value)
{
    g.GlideEnabled = value.enabled;
    g.GlideLfbStr = value.lfb;
    g.GlideSplash = value.splash;
    g.GlideGrPortStr = value.port;
    g.VdCard = value.card;
}

} // namespace

GlideDialog *GlideDialog::openFor(QWidget *over, qint64 slot, const EmulatorFacts &facts)
{
    // A slot number without a slot opens nothing, so callers must expect a null result.
    if (!hasSlot(slot))
        return nullptr;
    const GameSlot &g = slotAt(slot);
    const GlideValues stored = glideValuesOf(g);
    const bool usersGames = App.CurrentSelList == core::LeftBarList::UsersGames;
    auto *dialog = new GlideDialog(g.GameTitle.toString(), facts, usersGames, stored, over);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Captures the slot number rather than the reference g: open() returns at once, and the choice
    // arrives later, when the reference may no longer hold.
    QObject::connect(dialog, &GlideDialog::chosen, dialog, [slot](const GlideValues &value) {
        storeChoiceInSlot(slot, value, &glideValuesOf, &storeGlideValues);
    });
    // The dialog deletes itself when it closes, so the returned pointer is valid only until then.
    dialog->open();
    return dialog;
}

} // namespace settings
