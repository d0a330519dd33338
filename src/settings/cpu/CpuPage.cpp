#include "settings/cpu/CpuPage.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ChoiceCaptions.h"
#include "core/MorvalinthTexts.h"
#include "settings/cpu/CpuChoices.h"
#include "settings/cpu/CpuTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/LabelFontStyle.h"
#include "ui/MeasuredLabel.h"
#include "ui/NameInCaption.h"
#include "ui/SegmentedWidget.h"
#include "ui/SeparatorLine.h"
#include "ui/ToolTipText.h"

namespace settings {

namespace {

enum Row { CoreRow, TypeRow, ActiveRow, InactiveRow, CyclesRow };

QFrame *separator(int index, QWidget *parent)
{
    return ui::separatorLine(parent, QStringLiteral("CpuSeparator") + QString::number(index));
}

// The heading that names the game: it asks for the width of its whole text, the game's title
// unshortened, so that the window gives the page that room where it has it (the games list
// beside it gives way first); only a page narrower than that shortens the title.
class HeadingLabel : public QLabel
{
public:
    // The title may look like markup ("<b>Zork</b>"); it shows as written, as in every label of
    // the program's.
    explicit HeadingLabel(QWidget *parent)
        : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
    }

    // The heading's whole text, the game's title `titleSize` characters of it from `titleAt`
    // (-1 where it names none).
    void setWhole(const QString &whole, qsizetype titleAt, qsizetype titleSize)
    {
        m_titleAt = titleAt;
        m_titleSize = titleSize;
        if (whole == m_whole)
            return;
        m_whole = whole;
        updateGeometry();
    }

    // The text the heading shows where its text has `room` px: the title shortened as far as
    // it must, never below a dozen characters.
    QString shownIn(int room) const
    {
        if (m_titleAt < 0 || room <= 0)
            return m_whole;
        const QFontMetrics metrics(font());
        return ui::fitNameInText(metrics, m_whole, m_titleAt, m_titleSize, room - 1,
                                 12 * metrics.averageCharWidth());
    }

    // The room its text has at the width `width`.
    int roomAt(int width) const
    {
        return width - (this->width() - contentsRect().width()) - 2 * margin();
    }

    QSize sizeHint() const override
    {
        QSize hint = QLabel::sizeHint();
        const int frame = width() - contentsRect().width();
        hint.setWidth(qMax(hint.width(),
                           fontMetrics().horizontalAdvance(m_whole) + 2 * margin() + frame + 4));
        return hint;
    }

    // As tall as the text it shows at that width: asked while it is wider, where it shows the
    // title whole, that text would wrap onto a second line it does not take once it is there.
    int heightForWidth(int width) const override
    {
        const QString shown = shownIn(roomAt(width));
        if (shown == text())
            return QLabel::heightForWidth(width);
        m_measure.setFont(font());
        m_measure.setWordWrap(wordWrap());
        m_measure.setAlignment(alignment());
        m_measure.setMargin(margin());
        m_measure.setIndent(indent());
        m_measure.setContentsMargins(contentsMargins());
        m_measure.setTextFormat(textFormat());
        m_measure.setText(shown);
        return m_measure.heightForWidth(width);
    }

private:
    QString m_whole;
    qsizetype m_titleAt = -1;
    qsizetype m_titleSize = 0;
    // Measures a text it does not show; never shown itself.
    mutable QLabel m_measure;
};

} // namespace

CpuPage::CpuPage(QWidget *parent)
    : ui::GamePage(parent)
    , m_core(new ui::SegmentedWidget(QStringLiteral("SegCtrlCpuCore"), 4, this))
    , m_type(new ui::SegmentedWidget(QStringLiteral("SegCtrlCpuType"), 4, this))
    , m_active(new ui::SegmentedWidget(QStringLiteral("SegCtrlActive"), 5, this))
    , m_inactive(new ui::SegmentedWidget(QStringLiteral("SegCtrlinactive"), 6, this))
    , m_cycles(new ui::SegmentedWidget(QStringLiteral("SegCtrlCpuCycles"), 3, this))
{
    setObjectName(QStringLiteral("ContainerCtrlCpu"));
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i]
            = i == 0 ? static_cast<QLabel *>(new HeadingLabel(this)) : new ui::MeasuredLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("CpuLabel") + QString::number(i));
    }
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = new QPushButton(this);
        m_buttons[i]->setObjectName(QStringLiteral("CpuPushBtn") + QString::number(i));
        m_buttons[i]->setAutoDefault(false);
    }
    for (const int bold : {0, 2, 4, 7})
        ui::setFontStyle(m_labels[std::size_t(bold)], true, false);
    ui::setFontStyle(m_labels[1], false, true);
    ui::setFontStyle(m_labels[8], false, true);
    m_labels[5]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_labels[6]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_labels[8]->setAlignment(Qt::AlignCenter);
    m_labels[0]->setWordWrap(true);
    m_labels[0]->installEventFilter(this);
    m_labels[1]->setWordWrap(true);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setColumnStretch(1, 1);
    int row = 0;
    grid->addWidget(m_labels[0], row++, 0, 1, 2);
    grid->addWidget(m_core, row++, 0, 1, 2);
    grid->addWidget(m_labels[1], row++, 0, 1, 2);
    grid->addWidget(separator(0, this), row++, 0, 1, 2);
    grid->addWidget(m_labels[2], row++, 0, 1, 2);
    grid->addWidget(m_type, row++, 0, 1, 2);
    grid->addWidget(m_labels[3], row, 0);
    grid->addWidget(m_buttons[0], row++, 1);
    grid->addWidget(separator(1, this), row++, 0, 1, 2);
    grid->addWidget(m_labels[4], row++, 0, 1, 2);
    // Each priority caption stands over its row of segments: beside them the six segments and
    // the caption together would be wider than the page at the window's first size.
    grid->addWidget(m_labels[5], row++, 0, 1, 2);
    grid->addWidget(m_active, row++, 0, 1, 2);
    grid->addWidget(m_labels[6], row++, 0, 1, 2);
    grid->addWidget(m_inactive, row++, 0, 1, 2);
    grid->addWidget(separator(2, this), row++, 0, 1, 2);
    grid->addWidget(m_labels[7], row++, 0, 1, 2);
    grid->addWidget(m_cycles, row++, 0, 1, 2);
    grid->addWidget(m_buttons[3], row, 0);
    // The advanced and the custom value buttons share one place: the cycles mode shows one.
    grid->addWidget(m_buttons[1], row, 1);
    grid->addWidget(m_buttons[2], row++, 1);
    grid->addWidget(m_labels[8], row++, 1);
    grid->setRowStretch(row, 1);

    const std::array<ui::SegmentedWidget *, 5> rows
        = {m_core, m_type, m_active, m_inactive, m_cycles};
    for (int r = 0; r < int(rows.size()); ++r)
        connect(rows[std::size_t(r)], &ui::SegmentedWidget::pressed, this,
                [this, r](int segment) { store(r, segment); });
    connect(m_buttons[0], &QPushButton::clicked, this,
            [this] { Q_EMIT cpuTypeOptionsRequested(shownSlot()); });
    connect(m_buttons[1], &QPushButton::clicked, this,
            [this] { Q_EMIT advancedCyclesRequested(shownSlot()); });
    connect(m_buttons[2], &QPushButton::clicked, this,
            [this] { Q_EMIT customCyclesRequested(shownSlot()); });
    connect(m_buttons[3], &QPushButton::clicked, this,
            [this] { Q_EMIT cycleStepsRequested(shownSlot()); });
    // A dialog or the reset changes the game elsewhere; the page follows.
    followChangesOfShownGame([this] { refresh(); });

    retranslate();
}

void CpuPage::showSlot(qint64 slot, const EmulatorFacts &facts)
{
    m_facts = facts;
    ui::GamePage::showSlot(slot, facts);
    refresh();
}

void CpuPage::retranslate()
{
    m_labels[1]->setText(CpuCoreSubtext());
    m_labels[2]->setText(CpuTypeSubtext());
    m_labels[4]->setText(PriorityTitleText());
    m_labels[5]->setText(CpuPriority0Subtext());
    m_labels[6]->setText(CpuPriority1SubText());
    m_labels[7]->setText(CpuCyclingTitleText());
    m_labels[8]->setText(SetAdvancedCPUSubtext());
    m_buttons[0]->setText(CpuPushBtnTypeText());
    m_buttons[1]->setText(SetAdvancedCPUText());
    m_buttons[2]->setText(CpuCyclValueSetText());
    m_buttons[3]->setText(CpuCyclUpDownText());

    m_core->setText(0, CpuCyclAutoText());
    m_core->setText(1, CpuCoreDynamicText());
    m_core->setText(2, CpuCoreNormalText());
    m_core->setText(3, CpuCoreSimpleText());
    m_type->setText(0, CpuCyclAutoText());
    m_type->setText(1, QStringLiteral("386"));
    m_type->setText(2, QStringLiteral("486"));
    m_type->setText(3, QStringLiteral("Pentium"));
    for (int i = 0; i < m_active->count(); ++i)
        m_active->setText(i, core::choiceCaption(activePriorityValues().at(i)));
    for (int i = 0; i < m_inactive->count(); ++i)
        m_inactive->setText(i, core::choiceCaption(inactivePriorityValues().at(i)));
    m_cycles->setText(0, CpuCyclAutoText());
    m_cycles->setText(1, CpuCyclMaxText());
    m_cycles->setText(2, CpuCyclValueText());
    refresh();
}

void CpuPage::refresh()
{
    const qint64 slot = shownSlot();
    m_heading = CpuCoreSubTitleText();
    m_title = hasSlot(slot) ? slotAt(slot).GameTitle.toString() : QString();
    fitHeading();
    if (!hasSlot(slot))
        return;

    // What the configuration file gets: the page shows no value the emulator would not take.
    const GameSlot shown = core::settingsForConfigFile(core::adaptedSettings(slotAt(slot), m_facts),
                                                       m_facts, slotAt(0));
    const CpuPageState state = cpuPageState(shown, m_facts);
    m_core->select(state.core);
    for (int i = 0; i < m_core->count(); ++i)
        m_core->setSegmentEnabled(i, state.coresEnabled.value(i));
    m_type->select(state.type);
    m_active->select(state.active);
    m_inactive->select(state.inactive);
    m_inactive->setSegmentEnabled(0, state.pauseEnabled);
    m_cycles->select(state.cycles);

    m_labels[3]->setText(state.typeNote);
    const QList<QWidget *> typeRow = {m_labels[2], m_labels[3], m_type, m_buttons[0]};
    for (QWidget *w : typeRow)
        w->setEnabled(state.typeRowEnabled);
    m_buttons[1]->setVisible(!state.customValueShown);
    m_labels[8]->setVisible(!state.customValueShown);
    m_buttons[2]->setVisible(state.customValueShown);
}

bool CpuPage::eventFilter(QObject *watched, QEvent *event)
{
    // Its text changes once the layout that resized it is done: changed within, it would be
    // measured while it changes.
    if (watched == m_labels[0] && event->type() == QEvent::Resize && !m_headingQueued) {
        m_headingQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_headingQueued = false;
                fitHeading();
            },
            Qt::QueuedConnection);
    }
    return ui::GamePage::eventFilter(watched, event);
}

void CpuPage::fitHeading()
{
    // The heading names the game on one line: a long title wrapped it onto a second, and at the
    // window's reset size the page then scrolled. The heading asks for its whole width; where
    // the page is narrower after all, the title gives way with an ellipsis inside the words
    // around it (never below a dozen characters, where the heading wraps after all); the tool
    // tip and a screen reader read the heading whole.
    const QString placeholder = QStringLiteral("#GameTitle");
    const qsizetype at = m_heading.indexOf(placeholder);
    QString whole = m_heading;
    if (at >= 0)
        whole.replace(at, placeholder.size(), m_title);
    auto *label = static_cast<HeadingLabel *>(m_labels[0]);
    label->setWhole(whole, at, m_title.size());
    const QString shown = label->testAttribute(Qt::WA_Resized)
        ? label->shownIn(label->contentsRect().width() - 2 * label->margin())
        : whole;
    const bool shortened = shown != whole;
    if (label->text() != shown)
        label->setText(shown);
    ui::setToolTipAsWritten(label, shortened ? whole : QString());
    // Qt tells a reader of every name given, the same one again too, and this runs at each
    // change of the games list.
    if (const QString name = shortened ? whole : QString(); label->accessibleName() != name)
        label->setAccessibleName(name);
}

void CpuPage::store(int row, int segment)
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot) || segment < 0)
        return;
    editSlot(slot, [row, segment](GameSlot &g) {
        switch (row) {
        case CoreRow:
            g.CpuCore = cpuCoreValues().value(segment, g.CpuCore.toString());
            break;
        case TypeRow:
            g.CpuType = cpuTypeForPress(g.CpuType.toString(), segment);
            break;
        case ActiveRow:
            g.Priority[0] = activePriorityValues().value(segment, g.Priority[0].toString());
            break;
        case InactiveRow:
            g.Priority[1] = inactivePriorityValues().value(segment, g.Priority[1].toString());
            break;
        case CyclesRow:
            g.CpuCyclType = cyclesModeValues().value(segment, g.CpuCyclType.toString());
            break;
        }
    });
    refresh();
}

void CpuPage::resetToDefaults()
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot))
        return;
    editSlot(slot, [](GameSlot &g) { resetCpuChoices(g); });
    refresh();
}

bool CpuPage::offersDefaults(bool) const
{
    return hasSlot(shownSlot());
}

QString CpuPage::defaultsQuestion(bool) const
{
    return startup::resetQuestionText(startup::ResetQuestion::OtherSettings);
}

void CpuPage::resetToDefaults(bool)
{
    resetToDefaults();
}

} // namespace settings
