#include "preferences/KeyboardDefaultsPage.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/TextSizes.h"
#include "preferences/KeyboardDefaults.h"
#include "preferences/PreferencesTexts.h"
#include "settings/cpu/CpuTexts.h"
#include "settings/input/InputDevTexts.h"
#include "settings/keyboard/KeyboardLayoutCodes.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "settings/keyboard/KeyboardTexts.h"
#include "ui/ControlFit.h"
#include "ui/KeyboardTexts.h"
#include "ui/ListToolTips.h"
#include "ui/NoRowChosen.h"
#include "ui/SegmentedWidget.h"
#include "ui/TextSizeControl.h"
#include "ui/WhyOffLine.h"
#include "ui/WindowFit.h"

namespace preferences {

namespace {

// The list's least height where its screen has the room: several rows of the usual text sizes.
constexpr int kListLeastHeight = 200;
// The margins above and below the page, and the least of them on a short screen.
constexpr int kPageMargin = 12;
constexpr int kLeastPageMargin = 4;
// The rows the list keeps in sight where the screen has not the room for its three.
constexpr int kFewestListRows = 2;
// The gap between the choice and the columns.
constexpr int kGapOverColumns = 8;

// Asks for its least height, whatever it gave up of it on a short screen: the page grows it in
// a taller window.
class LayoutsList : public QListWidget
{
public:
    using QListWidget::QListWidget;

    QSize sizeHint() const override { return {QListWidget::sizeHint().width(), minimumHeight()}; }
};

} // namespace

KeyboardDefaultsPage::KeyboardDefaultsPage(const EmulatorFacts &facts, QWidget *parent)
    : PreferencesPage(parent)
    , m_facts(facts)
    , m_mode(new ui::SegmentedWidget(QStringLiteral("KbdSegmCtrl"), 3, this))
    , m_list(new LayoutsList(this))
    , m_notListed(new QLabel(this))
    , m_textSize(new ui::TextSizeControl(this))
    , m_useCodePage(new QCheckBox(this))
    , m_codePages(new QComboBox(this))
    , m_unavailable(new QLabel(this))
    , m_codePageNote(subtext(QStringLiteral("PrefsTextfield6"), this))
    , m_newGamesNote(subtext(QStringLiteral("PrefsTextfield7"), this))
{
    setObjectName(QStringLiteral("KeyboardPage"));
    m_list->setObjectName(QStringLiteral("KbdLb"));
    m_list->setAccessibleName(ui::KeyboardLayoutsText());
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setMinimumSize(240, kListLeastHeight);
    ui::keepCutRowToolTips(m_list);
    ui::keepRowsInSight(m_list);
    m_notListed->setObjectName(QStringLiteral("KbdNoteLabel"));
    m_notListed->setWordWrap(true);
    // The stored layout's and code page's names come from the preferences file, which the user
    // may have written; they show as written.
    m_notListed->setTextFormat(Qt::PlainText);
    m_notListed->hide();
    ui::markAsHeardBeside(m_notListed);
    m_useCodePage->setObjectName(QStringLiteral("KbdCb"));
    m_codePages->setObjectName(QStringLiteral("KbdPopupMenu"));
    m_codePages->setAccessibleName(ui::CodePageText());
    m_codePages->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_unavailable->setObjectName(QStringLiteral("KbdCdPgUnavailableLabel"));
    m_unavailable->setWordWrap(true);
    m_unavailable->setTextFormat(Qt::PlainText);
    m_unavailable->hide();
    ui::markAsHeardBeside(m_unavailable);
    // Shown as the language sorts the names; each row keeps the table row it stands for.
    const QStringList texts = settings::keyboardLayoutListTexts(m_facts.vv);
    m_order = settings::keyboardLayoutShownOrder(texts);
    for (const int row : std::as_const(m_order))
        m_list->addItem(texts.at(row));

    auto *left = new QVBoxLayout;
    left->addWidget(m_list, 1);
    left->addWidget(m_notListed);
    left->addWidget(m_textSize, 0, Qt::AlignLeft);

    auto *codePageRow = new QHBoxLayout;
    codePageRow->addWidget(m_useCodePage);
    codePageRow->addWidget(m_codePages);
    codePageRow->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addLayout(codePageRow);
    right->addWidget(m_unavailable);
    right->addWidget(m_codePageNote);
    right->addStretch(1);
    right->addWidget(m_newGamesNote);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(16);
    columns->addLayout(right, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, kPageMargin, 20, kPageMargin);
    layout->addWidget(m_mode, 0, Qt::AlignHCenter);
    // Under the choice: why the list or a choice is grey, as on the game's keyboard page.
    m_whyOff = ui::whyOffLine(QStringLiteral("PrefsKbdWhyLabel"), this);
    m_whyOff->hide();
    // It takes the width the page's columns give it and wraps there: it never widens the window.
    QSizePolicy policy = m_whyOff->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    m_whyOff->setSizePolicy(policy);
    layout->addWidget(m_whyOff);
    m_gapOverColumns
        = new QSpacerItem(0, kGapOverColumns, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addSpacerItem(m_gapOverColumns);
    layout->addLayout(columns, 1);

    connect(m_mode, &ui::SegmentedWidget::pressed, this, &KeyboardDefaultsPage::chooseMode);
    // The user's choice selects a row; taking the focus only moves the current row.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> chosen = m_list->selectedItems();
        if (!m_filling && chosen.size() == 1)
            chooseRow(int(m_order.value(m_list->row(chosen.first()), -1)));
    });
    connect(m_useCodePage, &QCheckBox::clicked, this, [this](bool checked) {
        m_values.KbdUseCodepage = checked;
        updateEnabling();
    });
    connect(m_codePages, &QComboBox::activated, this, &KeyboardDefaultsPage::chooseCodePageAt);
    // The list's text size is a view setting shared with other lists: it is kept at once.
    connect(m_textSize, &ui::TextSizeControl::sizeChosen, this, [this](qint64 points) {
        App.ShTSize[1] = points;
        applyTextSize(points);
    });

    m_mode->setSegmentEnabled(0, settings::keyboardAutoOffered(m_facts.vv));
    applyTextSize(core::storedTextSize(App.ShTSize[1]));
    retranslate();
}

void KeyboardDefaultsPage::giveUpHeight(int excess)
{
    excess = std::max(0, excess);
    ui::giveUpRowsHeight(m_list, 0, kFewestListRows);
    const int before = m_list->minimumHeight();
    ui::setLeastHeightOverRows(m_list, std::max(0, kListLeastHeight - excess));
    // What the list's rows cannot give comes from the margins above and below the page.
    int rest = std::max(0, excess - (before - m_list->minimumHeight()));
    const int margin = std::max(kLeastPageMargin, kPageMargin - (rest + 1) / 2);
    layout()->setContentsMargins(20, margin, 20, margin);
    rest = std::max(0, rest - 2 * (kPageMargin - margin));
    // Then from the gap under the choice, and last from the list's last row (a note under the
    // list at the largest text size on a small screen).
    const int gap = std::max(0, kGapOverColumns - rest);
    m_gapOverColumns->changeSize(0, gap, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout()->invalidate();
    ui::giveUpRowsHeight(m_list, rest - (kGapOverColumns - gap), kFewestListRows);
    ui::measureAfresh(m_list);
}

void KeyboardDefaultsPage::load(const PreferencesValues &values)
{
    m_values = values;
    showValues();
}

void KeyboardDefaultsPage::apply(PreferencesValues &values) const
{
    values.kbdStandard = m_values.kbdStandard;
    values.KbdLayoutlistindex = m_values.KbdLayoutlistindex;
    values.KbdLayoutNmbr = m_values.KbdLayoutNmbr;
    values.KbdNoLayout = m_values.KbdNoLayout;
    values.KbdUseCodepage = m_values.KbdUseCodepage;
    values.KbdCodpage = m_values.KbdCodpage;
    values.KbdCodpageString = m_values.KbdCodpageString;
}

void KeyboardDefaultsPage::retranslate()
{
    m_mode->setText(0, settings::CpuCyclAutoText());
    m_mode->setText(1, settings::NoKbdlayoutShortText());
    m_mode->setText(2, settings::KbdDbInternalShortText());
    m_useCodePage->setText(settings::UseCodepText());
    m_codePageNote->setText(settings::PrefsCodepSubtext());
    m_newGamesNote->setText(PrefsKeybSubtext());
    const QStringList names = settings::keyboardLayoutListTexts(m_facts.vv);
    for (int i = 0; i < m_list->count() && i < m_order.size(); ++i)
        m_list->item(i)->setText(names.value(m_order.at(i)));
    showValues();
}

bool KeyboardDefaultsPage::setAllGames()
{
    return setAllGamesKeyboard(m_values, m_facts.vv);
}

std::optional<qint64> KeyboardDefaultsPage::group() const
{
    const int row = defaultLayoutRow(m_values, m_facts.vv);
    const QList<settings::KeyboardLayoutRow> rows = settings::keyboardLayoutRows(m_facts.vv);
    return codePageGroup(row >= 0 && row < rows.size() ? rows[row].key : nullptr,
                         m_values.KbdLayoutNmbr);
}

void KeyboardDefaultsPage::showValues()
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    const int row = defaultLayoutRow(m_values, m_facts.vv);
    // A default the list lacks stays the default: the page says so instead of replacing it.
    const bool notListed = row < 0 && !m_values.kbdStandard.trimmed().isEmpty();
    if (notListed)
        m_notListed->setText(PrefsKbdNotListedText().replace(
            QStringLiteral("#Layout"), settings::keyboardLayoutShownName(m_values.kbdStandard)));
    m_notListed->setVisible(notListed);
    m_mode->select(shownDefaultKeyboardMode(m_values.KbdLayoutlistindex, m_facts.vv));
    m_useCodePage->setChecked(m_values.KbdUseCodepage);
    fillCodePages();
    updateEnabling();
    ui::updateCutRowToolTips(m_list);
}

void KeyboardDefaultsPage::fillCodePages()
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    const CodePagePopup popup = codePagePopup(m_values, group(), m_facts);
    m_codePages->clear();
    // A stored code page the emulator cannot load stays the choice until another is made; it
    // stands first, greyed.
    if (!popup.unavailable.isEmpty()) {
        m_codePages->addItem(popup.unavailable, QVariant());
        if (auto *model = qobject_cast<QStandardItemModel *>(m_codePages->model()))
            model->item(0)->setEnabled(false);
    }
    for (const qint64 page : popup.offered)
        m_codePages->addItem(QString::number(page), page);
    if (!popup.unavailable.isEmpty())
        m_codePages->setCurrentIndex(0);
    else
        m_codePages->setCurrentIndex(popup.selected == 0 ? -1
                                                         : m_codePages->findData(popup.selected));
    m_unavailable->setText(settings::KbdCodePageUnavailableText().replace(
        QStringLiteral("#CodePage"), popup.unavailable));
    m_unavailable->setVisible(!popup.unavailable.isEmpty());
}

void KeyboardDefaultsPage::updateEnabling()
{
    const KeyboardControlsEnabled enabled
        = keyboardControlsEnabled(shownDefaultKeyboardMode(m_values.KbdLayoutlistindex, m_facts.vv),
                                  m_facts.vv, m_values.KbdUseCodepage);
    for (QWidget *control :
         {static_cast<QWidget *>(m_list), static_cast<QWidget *>(m_notListed),
          static_cast<QWidget *>(m_useCodePage), static_cast<QWidget *>(m_codePageNote),
          static_cast<QWidget *>(m_newGamesNote), static_cast<QWidget *>(m_textSize)})
        control->setEnabled(enabled.list);
    m_codePages->setEnabled(enabled.popup);
    m_unavailable->setEnabled(enabled.popup);
    QStringList notes;
    if (!settings::keyboardAutoOffered(m_facts.vv))
        notes << settings::KbdAutoNotOfferedText();
    if (!enabled.list)
        notes << settings::KbdListNeedsInternalText().replace(QStringLiteral("#Internal"),
                                                              settings::KbdDbInternalShortText());
    m_whyOff->setText(notes.join(QLatin1Char('\n')));
    m_whyOff->setVisible(!notes.isEmpty());
    showChosenRow();
}

void KeyboardDefaultsPage::showChosenRow()
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    // The list the layout is not chosen in, and one that lacks the default, show no row as
    // chosen, nor a row framed as current.
    const int row = int(m_order.indexOf(defaultLayoutRow(m_values, m_facts.vv)));
    if (row >= 0 && m_list->isEnabledTo(this)) {
        m_list->setCurrentRow(row);
        m_list->scrollToItem(m_list->item(row));
    } else {
        ui::showNoRowChosen(m_list);
    }
}

void KeyboardDefaultsPage::applyTextSize(qint64 points)
{
    m_textSize->setSize(points);
    QFont font = m_list->font();
    font.setPointSize(int(points));
    m_list->setFont(font);
    ui::updateCutRowToolTips(m_list);
}

void KeyboardDefaultsPage::chooseMode(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    // Only the mode: the layout and code page stay for when "DOSBox internal" comes back.
    m_values.KbdLayoutlistindex = mode;
    m_mode->select(shownDefaultKeyboardMode(mode, m_facts.vv));
    updateEnabling();
}

void KeyboardDefaultsPage::chooseRow(int row)
{
    chooseLayoutRow(m_values, row, m_facts);
    showValues();
}

void KeyboardDefaultsPage::chooseCodePageAt(int index)
{
    if (m_filling)
        return;
    const QVariant page = m_codePages->itemData(index);
    // The kept code page leaves the working copy as it is.
    if (!page.isValid())
        return;
    chooseCodePage(m_values, page.toLongLong(), group(), m_facts);
    fillCodePages();
}

} // namespace preferences
