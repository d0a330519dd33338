#include "settings/keyboard/KeyboardPage.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "core/KeybLayoutTable.h"
#include "settings/cpu/CpuTexts.h"
#include "settings/keyboard/KeyboardLayoutCodes.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "settings/keyboard/KeyboardTexts.h"
#include "ui/ControlFit.h"
#include "ui/KeyboardTexts.h"
#include "ui/ListToolTips.h"
#include "ui/MeasuredLabel.h"
#include "ui/NoRowChosen.h"
#include "ui/SegmentedWidget.h"
#include "ui/WhyOffLine.h"

namespace settings {

KeyboardPage::KeyboardPage(QWidget *parent)
    : ui::GamePage(parent)
    , m_mode(new ui::SegmentedWidget(QStringLiteral("KbdSegmCtrl"), 3, this))
    , m_list(new QListWidget(this))
    , m_note(new ui::MeasuredLabel(this))
{
    setObjectName(QStringLiteral("KeyboardPage"));
    m_list->setObjectName(QStringLiteral("KbdLb"));
    m_list->setAccessibleName(ui::KeyboardLayoutsText());
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setTextElideMode(Qt::ElideRight);
    ui::keepCutRowToolTips(m_list);
    // Its rows follow the lists' text size, which a laptop's screen leaves little room for.
    ui::keepRowsInSight(m_list);
    m_note->setObjectName(QStringLiteral("KbdNoteLabel"));
    m_note->setWordWrap(true);
    ui::markAsWhyOff(m_note);
    m_note->hide();
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = new QPushButton(this);
        m_buttons[i]->setObjectName(QStringLiteral("KbdPushBtn") + QString::number(i));
        m_buttons[i]->setAutoDefault(false);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(m_mode);
    layout->addSpacing(6);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_note);
    layout->addSpacing(12);
    // From the top: key mapper, other options, code page.
    for (int i = 2; i >= 0; --i)
        layout->addWidget(m_buttons[std::size_t(i)]);

    connect(m_mode, &ui::SegmentedWidget::pressed, this, &KeyboardPage::storeMode);
    // The user's choice selects a row; taking the focus only moves the current row, and that
    // must store nothing.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> chosen = m_list->selectedItems();
        if (chosen.size() == 1)
            storeLayout(m_list->row(chosen.first()));
    });
    connect(m_buttons[0], &QPushButton::clicked, this,
            [this] { Q_EMIT codePageRequested(shownSlot()); });
    connect(m_buttons[1], &QPushButton::clicked, this,
            [this] { Q_EMIT keyboardOptionsRequested(shownSlot()); });
    connect(m_buttons[2], &QPushButton::clicked, this,
            [this] { Q_EMIT keyMapperRequested(shownSlot()); });
    // A sheet or another window changes the game elsewhere; the page follows.
    connect(&AppEvents::instance(), &AppEvents::slotChanged, this, [this](qint64 slot) {
        if (slot == shownSlot())
            refresh();
    });

    retranslate();
}

void KeyboardPage::showSlot(qint64 slot, const EmulatorFacts &facts)
{
    m_facts = facts;
    ui::GamePage::showSlot(slot, facts);
    refresh();
}

void KeyboardPage::retranslate()
{
    m_mode->setText(0, CpuCyclAutoText());
    m_mode->setText(1, NoKbdlayoutShortText());
    m_mode->setText(2, KbdDbInternalShortText());
    m_buttons[0]->setText(KeybSetCdPgText());
    m_buttons[1]->setText(KeybOtherMenuText());
    m_buttons[2]->setText(MapperfileTitleText() + QChar(0x2026));
    refresh();
}

void KeyboardPage::fillList()
{
    // Only the layouts the chosen emulator has a file for: one it lacks would leave US.
    const QStringList all = keyboardLayoutNames(m_facts.vv);
    const QStringList allTexts = keyboardLayoutListTexts(m_facts.vv);
    const QStringList codes = keyboardLayoutCodesInList(m_facts.vv);
    QStringList names;
    QStringList texts;
    m_rows.clear();
    for (int i = 0; i < all.size(); ++i) {
        if (core::keybHasLayout(m_facts, codes.at(i)))
            m_rows << i;
    }
    // Shown as the language sorts the names; each row keeps the table row it stands for.
    QStringList offered;
    for (const int i : std::as_const(m_rows))
        offered << allTexts[i];
    QList<int> sorted;
    for (const int at : keyboardLayoutShownOrder(offered))
        sorted << m_rows.at(at);
    m_rows = sorted;
    for (const int i : std::as_const(m_rows)) {
        names << all[i];
        texts << allTexts[i];
    }
    bool same = m_list->count() == names.size();
    for (int i = 0; same && i < names.size(); ++i)
        same = m_list->item(i)->text() == texts[i];
    if (same)
        return;
    m_list->clear();
    // A row reads its name, told apart from a row of the same name; it stands for the name.
    for (int i = 0; i < names.size(); ++i) {
        auto *item = new QListWidgetItem(texts[i], m_list);
        item->setData(Qt::UserRole, names[i]);
    }
}

QString KeyboardPage::layoutNameAt(int row) const
{
    return m_list->item(row)->data(Qt::UserRole).toString();
}

void KeyboardPage::refresh()
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    fillList();
    const qint64 slot = shownSlot();
    if (!hasSlot(slot)) {
        updateToolTips();
        return;
    }

    // What the configuration file gets: an empty layout is the standard profile's, Auto where
    // the version has none is No layout. Nothing of it is stored.
    GameSlot shown = core::settingsForConfigFile(core::adaptedSettings(slotAt(slot), m_facts),
                                                 m_facts, slotAt(0));
    shown.kbdlayout = layoutOfRun(shown.kbdlayout.toString());
    int row = int(m_rows.indexOf(
        keyboardLayoutRowOf(shown.kbdlayout.toString(), m_facts.vv, shown.KbdLayoutNmbr)));
    // Two rows may read the same ("Croatia"): the one the user chose stays chosen.
    const int current = m_list->currentRow();
    if (row >= 0 && current >= 0
        && shown.kbdlayout.same(layoutNameAt(current), Qt::CaseInsensitive))
        row = current;
    const qint64 mode = shownKeyboardMode(shown.KbdLayoutlistindex, m_facts.vv);
    if (mode >= 0 && mode <= 2) {
        m_list->setEnabled(mode == 2);
        m_buttons[0]->setEnabled(mode == 2);
    }
    // A list the layout is not chosen in, and one that lacks the layout, show no row as chosen,
    // nor a row framed as current.
    if (row >= 0 && m_list->isEnabledTo(this)) {
        m_list->setCurrentRow(row);
        m_list->scrollToItem(m_list->item(row));
    } else {
        ui::showNoRowChosen(m_list);
    }
    // A layout the list lacks stays the game's: the page says so instead of replacing it.
    QStringList notes;
    if (row < 0 && !shown.kbdlayout.trimmed().isEmpty())
        notes << KbdLayoutNotListedText().replace(
            QStringLiteral("#Layout"), keyboardLayoutShownName(shown.kbdlayout.toString()));
    // So does a stored code page the emulator cannot load with the layout.
    const QString code
        = keyboardLayoutCodeInList(shown.kbdlayout.toString(), m_facts.vv, shown.KbdLayoutNmbr);
    if (row >= 0 && shown.KbdUseCodepage && !shown.KbdCodpageString.trimmed().isEmpty()
        && !core::keybCodePageLoads(m_facts, code, shown.KbdCodpageString.toString()))
        notes << KbdCodePageUnavailableText().replace(QStringLiteral("#CodePage"),
                                                      shown.KbdCodpageString.trimmed());
    // Choices that are grey say why.
    if (!keyboardAutoOffered(m_facts.vv))
        notes << KbdAutoNotOfferedText();
    if (mode >= 0 && mode < 2)
        notes << KbdListNeedsInternalText().replace(QStringLiteral("#Internal"),
                                                    KbdDbInternalShortText());
    m_note->setText(notes.join(QLatin1Char('\n')));
    m_note->setVisible(!notes.isEmpty());

    m_mode->setSegmentEnabled(0, keyboardAutoOffered(m_facts.vv));
    m_mode->select(mode >= 0 && mode <= 2 ? int(mode) : -1);
    updateToolTips();
}

void KeyboardPage::updateToolTips()
{
    ui::updateCutRowToolTips(m_list);
}

void KeyboardPage::storeMode(int mode)
{
    const qint64 slot = shownSlot();
    if (m_filling || App.DasProgrammStartet || !hasSlot(slot) || mode < 0 || mode > 2)
        return;
    // Only the mode: a layout chosen earlier is there again when "DOSBox internal" comes back.
    editSlot(slot, [mode](GameSlot &g) { g.KbdLayoutlistindex = mode; });
    refresh();
}

void KeyboardPage::storeLayout(int row)
{
    const qint64 slot = shownSlot();
    if (m_filling || App.DasProgrammStartet || !hasSlot(slot) || row < 0 || row >= m_list->count())
        return;
    const QString name = layoutNameAt(row);
    // The row's own group: it tells apart two rows that read the same ("Croatia").
    const QList<KeyboardLayoutRow> rows = keyboardLayoutRows(m_facts.vv);
    const qsizetype listRow = m_rows.value(row, -1);
    const std::optional<qint64> group = listRow >= 0 && listRow < rows.size()
        ? keyboardLayoutGroupOfKey(rows.at(listRow).key)
        : keyboardLayoutGroup(name);
    editSlot(slot, [&name, group](GameSlot &g) {
        g.kbdlayout = name;
        if (group)
            g.KbdLayoutNmbr = *group;
    });
    refresh();
}

} // namespace settings
