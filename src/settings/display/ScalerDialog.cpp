/*
 * Builds the scaler sheet: four picture tiles choose a magnification page, and each page holds the
 * scaler lists for that magnification, with the one offered to the emulator visible. Stored values
 * come in through showValue and showName, user choices through the tile, list, check box and reset
 * handlers, and readValue hands the result back for openFor to put into the game's slot. These
 * paths share m_working, the current scaler name, m_marked, the tile to mark, and m_touched, which
 * says whether the user chose something. m_showing is raised while code moves the list selection,
 * so that such moves are not taken for choices.
 */
#include "settings/display/ScalerDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/StoreChoice.h"
#include "core/TextCleanup.h"
#include "core/TextSizes.h"
#include "settings/display/DisplayTexts.h"
#include "settings/keyboard/KeyboardOptionsSheet.h"
#include "ui/ControlFit.h"
#include "ui/CutOffToolTipDelegate.h"
#include "ui/MachineTile.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/TextSizeControl.h"
#include "ui/WhyOffLine.h"

namespace settings {

namespace {

// Pictures count from 1 and pages from 0, so picture 3 belongs to page 2. The flag matters for the
// fourth picture alone, the one tile that has a second image for its disabled state.
QString pictureName(int picture, bool larger)
{
    switch (picture) {
    case 1:
        return QStringLiteral("DisplayScale_xNone");
    case 2:
        return QStringLiteral("DisplayScale_x2");
    case 3:
        return QStringLiteral("DisplayScale_x3");
    default:
        return larger ? QStringLiteral("DisplayScale_x4")
                      : QStringLiteral("DisplayScale_x4Disabled");
    }
}

} // namespace

// The order matters here: the page loop fills m_lists before applyTextSize goes through it without
// a null check, and the widgets exist before retranslate and setValue write to them.
ScalerDialog::ScalerDialog(const QString &gameTitle, const EmulatorFacts &facts,
                           const ScalerChoice &stored, QWidget *parent)
    : ui::ValueDialog<ScalerChoice>(parent)
    , m_gameTitle(gameTitle)
    , m_facts(facts)
    , m_pages(new QStackedWidget(this))
    , m_heading(new ui::MeasuredLabel(this))
    , m_force(new QCheckBox(this))
    , m_reset(new QPushButton(this))
    , m_textSize(new ui::TextSizeControl(this))
{
    setObjectName(QStringLiteral("ScalerWndw3"));
    // A window-modal sheet blocks the menu bar: it takes the menu's reset shortcut itself.
    ui::addDefaultsShortcut(this, this);
    m_pages->setObjectName(QStringLiteral("PagePanel1"));
    m_heading->setObjectName(QStringLiteral("Label1"));
    m_heading->setWordWrap(true);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    for (std::size_t i = 0; i < m_notes.size(); ++i) {
        m_notes[i] = new ui::MeasuredLabel(this);
        m_notes[i]->setObjectName(QStringLiteral("ScalerLabel") + QString::number(i));
        m_notes[i]->setWordWrap(true);
    }
    // The note on the scalers offered goes with the lists; its room stays, so that the window
    // keeps its shape from page to page.
    QSizePolicy notePolicy = m_notes[0]->sizePolicy();
    notePolicy.setRetainSizeWhenHidden(true);
    m_notes[0]->setSizePolicy(notePolicy);
    // The second says why the larger picture is crossed out where it is.
    ui::markAsWhyOff(m_notes[1]);
    m_force->setObjectName(QStringLiteral("CheckBox1"));
    m_reset->setObjectName(QStringLiteral("SetToDefaultBtn"));
    // A push button in a QDialog is auto-default, so Enter could press it while it has the focus.
    // Turned off, Enter does not start a reset by accident.
    m_reset->setAutoDefault(false);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ScalerPushBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ScalerPushBtn1"));

    const bool larger = dosboxXScalers(facts);
    auto *pictureRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto *tile
            = new ui::MachineTile(QStringLiteral("ScalerCanvas") + QString::number(i + 1), this);
        m_pictures[std::size_t(i)] = tile;
        if (i == 3)
            tile->setEnabled(larger);
        pictureRow->addWidget(tile);
        // The index is captured by value because the loop variable is gone when the click comes.
        // The slot counts from 1, so the tile at index 2 calls choosePicture(3), which shows page
        // 2.
        connect(tile, &ui::MachineTile::clicked, this, [this, i] { choosePicture(i + 1); });
    }
    pictureRow->addStretch(1);

    // The lists of a page are created whatever the emulator, and visibility alone tells them
    // apart. The hidden ones stay in m_lists, so code that goes through a page must expect more
    // than the one the user sees.
    for (int page = 0; page < kScalerPages; ++page) {
        auto *holder = new QWidget(m_pages);
        holder->setObjectName(QStringLiteral("PagePanel1Page") + QString::number(page));
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        const std::optional<ScalerList> offered = offeredScalerList(facts, page);
        for (ScalerList id : scalerListsOnPage(page)) {
            auto *list = new QListWidget(holder);
            list->setObjectName(scalerListName(id));
            list->addItems(scalerRows(id));
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // The horizontal scroll bar is off, so the list needs room for a long name by itself;
            // the 40 pixels come on top of the measured text.
            list->setMinimumWidth(
                list->fontMetrics().horizontalAdvance(QStringLiteral("advinterp3x")) + 40);
            ui::showCutOffRowsAsToolTips(list);
            ui::keepRowsInSight(list);
            list->setVisible(offered && *offered == id);
            layout->addWidget(list);
            m_lists[std::size_t(id)] = list;
            connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
                // showName and choosePicture move the selection themselves. Without this check,
                // clearing a list that lacks the name would empty m_working, and merely showing a
                // value would count as a choice.
                if (m_showing)
                    return;
                const QList<QListWidgetItem *> selected = list->selectedItems();
                // A row the user deselects leaves the name empty; readValue then finds no selected
                // row and takes the default of the page.
                m_working = selected.isEmpty() ? QString() : selected.first()->text();
                m_touched = true;
            });
            // A click on the row already shown is a choice as well.
            connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
                m_working = item->text();
                m_touched = true;
            });
        }
        // Without a visible list the holder has nothing to fill its height, so a stretch takes the
        // space.
        if (!offered)
            layout->addStretch(1);
        m_pages->addWidget(holder);
    }

    auto *left = new QVBoxLayout;
    left->addWidget(m_notes[0]);
    left->addStretch(1);
    left->addWidget(m_reset);
    left->addWidget(m_force);
    left->addWidget(m_notes[1]);
    auto *right = new QVBoxLayout;
    right->addWidget(m_pages, 1);
    right->addWidget(m_textSize);
    auto *middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(right);
    contentLayout()->addLayout(pictureRow);
    contentLayout()->addWidget(m_heading);
    contentLayout()->addLayout(middle, 1);

    m_notes[1]->setVisible(!larger);
    m_force->setEnabled(forceScalerOffered(facts));

    connect(m_force, &QCheckBox::toggled, this, [this] {
        if (!m_showing)
            m_touched = true;
    });
    connect(m_reset, &QPushButton::clicked, this, &ScalerDialog::askReset);
    connect(m_textSize, &ui::TextSizeControl::sizeChosen, this, [this](qint64 points) {
        // The text size is a program setting and not part of the ScalerChoice: it is written at
        // once, and Cancel does not take it back.
        App.ShTSize[1] = points;
        applyTextSize(points);
    });

    // A size outside the table is taken as the smallest, and kept so.
    App.ShTSize[1] = core::storedTextSize(App.ShTSize[1]);
    m_textSize->setSize(App.ShTSize[1]);
    applyTextSize(App.ShTSize[1]);

    retranslate();
    setValue(stored);
    offerEditMenuReset(this, true);
    App.EditSetDefStrText = SetScalerdefaulttext() + QChar(0x2026);
}

// Runs once from the constructor and again on each language change, so it may set texts but must
// not touch the selection or m_touched.
void ScalerDialog::retranslate()
{
    const QString title = core::titleOfOpenedWindow(SetscalertypeText());
    setWindowTitle(title);
    // The lists stand under notes, not captions: they are read by what they set.
    for (QListWidget *list : m_lists) {
        if (list)
            list->setAccessibleName(title);
    }
    m_pictures[0]->setKey(SetScalerTypeNoneText(), pictureName(1, true));
    m_pictures[1]->setKey(SetScalerType2xText(), pictureName(2, true));
    m_pictures[2]->setKey(SetScalerType3xText(), pictureName(3, true));
    // The fourth tile gets both images at once, the usual one and the one for its disabled state,
    // so this call does not depend on the emulator.
    m_pictures[3]->setKey(SetScalerType4xText(), pictureName(4, true), pictureName(4, false));
    // One width for the row, from its longest caption: every caption is drawn at one size.
    const QStringList captions = {SetScalerTypeNoneText(), SetScalerType2xText(),
                                  SetScalerType3xText(), SetScalerType4xText()};
    for (ui::MachineTile *tile : m_pictures)
        tile->fitCaptions(captions);
    m_notes[0]->setText(SetScalerSubtext2());
    m_notes[1]->setText(core::replacePlaceholder(SetScalerSubtext3(), u"#SetScalerType4xText",
                                                 SetScalerType4xText()));
    m_force->setText(ForceScalerText());
    m_reset->setText(SetScalerdefaulttext() + QChar(0x2026));
    m_textSize->retranslate();
    // The same rule as at the end of showPage, repeated because a language change does not switch
    // the page. Change both together.
    m_heading->setText(shownPage() == 0 ? SetScalerSubtext1() : SelectScalerTitle());
}

void ScalerDialog::changeEvent(QEvent *event)
{
    ui::ValueDialog<ScalerChoice>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

int ScalerDialog::shownPage() const
{
    // The stack index serves as the page number because the constructor adds the holders in page
    // order, from 0 to 3.
    return m_pages->currentIndex();
}

void ScalerDialog::showValue(const ScalerChoice &value)
{
    {
        // m_showing is not raised yet at this point, so the signal itself is blocked; otherwise
        // the toggled handler would run for a change the user did not make.
        const QSignalBlocker quiet(m_force);
        // Where forcing is not offered the box shows no tick even if the stored flag is set.
        // readValue leaves the flag alone in that case, so a stored true survives a new scaler
        // choice.
        m_force->setChecked(forceScalerOffered(m_facts) && value.forced);
    }
    // Cleared before showName, which moves the selection under m_showing and so leaves the mark
    // false. Until the user acts, readValue changes nothing.
    m_touched = false;
    showName(shownScaler(value.scaler, m_facts));
}

void ScalerDialog::readValue(ScalerChoice &value) const
{
    // Without a choice the game keeps what it holds, also a name or flag this emulator is shown
    // another way.
    if (!m_touched)
        return;
    // m_touched covers the name and the flag together. Toggling the box alone therefore also
    // writes the name as shown, which may differ from the stored one because showValue passed it
    // through shownScaler.
    QString name = m_working;
    const std::optional<ScalerList> offered = offeredScalerList(m_facts, shownPage());
    // A page without an offered list, or with no row selected in it, stands for its default name.
    // The first test must come first, as the second one dereferences the optional.
    if (!offered || m_lists[std::size_t(*offered)]->selectedItems().isEmpty())
        name = pageDefaultScaler(shownPage());
    value.scaler = name;
    if (forceScalerOffered(m_facts))
        value.forced = m_force->isChecked();
}

// Shows a name without marking it as a choice; callers that mean a choice set m_touched
// themselves. For "normal3x" the page is 2, m_marked becomes 3 and the third tile is marked.
void ScalerDialog::showName(const QString &name)
{
    m_showing = true;
    m_working = name;
    const std::optional<int> page = scalerPageOf(name);
    if (page) {
        // The hidden lists of the page are set as well. A list that lacks the name gets row -1 and
        // loses its selection, so no row from an earlier value stays behind.
        for (ScalerList id : scalerListsOnPage(*page)) {
            QListWidget *list = m_lists[std::size_t(id)];
            const int row = scalerRowIn(id, name);
            if (row >= 0)
                list->setCurrentRow(row);
            else
                list->clearSelection();
        }
        // Set before showPage, which reads m_marked to mark the tiles.
        m_marked = *page + 1;
        showPage(*page);
    } else {
        // A name without a magnification belongs to no picture: 0 matches no tile, since they
        // count from 1, and the page already in view stays.
        m_marked = 0;
        showPage(shownPage());
    }
    m_showing = false;
}

// Brings the stack, the tiles and the controls below them in line with a page. It reads m_marked
// but does not set it, and it leaves the selection in the lists alone.
void ScalerDialog::showPage(int page)
{
    m_pages->setCurrentIndex(page);
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        m_pictures[i]->setMarked(int(i) + 1 == m_marked);
    // The original-size page of an emulator without a list there has nothing to force, reset or
    // size.
    const bool lower = page != 0 || offeredScalerList(m_facts, 0).has_value();
    m_force->setVisible(lower);
    m_reset->setVisible(lower);
    m_textSize->setVisible(lower);
    // The note on what decides the scalers offered stands beside a list of them only.
    m_notes[0]->setVisible(offeredScalerList(m_facts, page).has_value());
    m_heading->setText(page == 0 ? SetScalerSubtext1() : SelectScalerTitle());
}

// A click on a picture is a full choice: it picks the first scaler of that page, even when the
// picture was already marked and another row was selected.
void ScalerDialog::choosePicture(int picture)
{
    // The constructor disables the fourth tile under the same condition; the check here keeps the
    // rule for any other caller too.
    if (picture == 4 && !dosboxXScalers(m_facts))
        return;
    const int page = picture - 1;
    m_showing = true;
    m_working = pageDefaultScaler(page);
    // Every list of the page shows the page's first scaler, so that the visible one does.
    for (ScalerList id : scalerListsOnPage(page))
        m_lists[std::size_t(id)]->setCurrentRow(0);
    m_marked = picture;
    showPage(page);
    m_showing = false;
    // The list handlers were held off by m_showing, so the choice has to be recorded here.
    m_touched = true;
}

void ScalerDialog::applyTextSize(qint64 points)
{
    for (QListWidget *list : m_lists) {
        QFont font = list->font();
        font.setPointSize(int(points));
        list->setFont(font);
    }
}

void ScalerDialog::resetValues()
{
    // showName does not count as a choice, so without this line OK would keep the stored scaler
    // after a reset. The force box stays as it is.
    m_touched = true;
    showName(QStringLiteral("normal2x"));
}

void ScalerDialog::askReset()
{
    startup::ResetQuestionInputs inputs;
    inputs.gameTitle = m_gameTitle;
    // Nothing changes while the question is open; the values are reset in the callback.
    ui::ResetSettingsSheet::ask(startup::ResetQuestion::Scaler, inputs, this, this,
                                [this](const startup::ResetSheetAnswer &) { resetValues(); });
}

namespace {

// This and storeScalerChoice are the two directions of one mapping, and storeChoiceInSlot is given
// both. A new field of ScalerChoice has to be added to each; the braces here follow the order of
// its members.
ScalerChoice scalerChoiceOf(const GameSlot &g)
{
    return ScalerChoice {g.Scalertype.toString(), g.ForceScaler};
}

void storeScalerChoice(GameSlot &g, const ScalerChoice &value)
{
    g.Scalertype = value.scaler;
    g.ForceScaler = value.forced;
}

} // namespace

// Returns null when the slot does not exist. Otherwise the dialog is already open but not yet
// answered when this returns, and the result comes later through chosen.
ScalerDialog *ScalerDialog::openFor(QWidget *over, qint64 slot, const EmulatorFacts &facts)
{
    if (!hasSlot(slot))
        return nullptr;
    const GameSlot &g = slotAt(slot);
    auto *dialog = new ScalerDialog(g.GameTitle.toString(), facts, scalerChoiceOf(g), over);
    // The dialog deletes itself on closing, so the returned pointer is valid only until then.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Captures the slot number and not the reference g, so the slot is looked up when the choice
    // arrives.
    QObject::connect(dialog, &ScalerDialog::chosen, dialog, [slot](const ScalerChoice &value) {
        storeChoiceInSlot(slot, value, &scalerChoiceOf, &storeScalerChoice);
    });
    dialog->open();
    return dialog;
}

bool ScalerDialog::offersDefaults(bool) const
{
    return true;
}

QString ScalerDialog::defaultsQuestion(bool) const
{
    // The sheet's own reset question asks: one question.
    return {};
}

void ScalerDialog::resetToDefaults(bool)
{
    askReset();
}

} // namespace settings
