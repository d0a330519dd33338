/*
 * Runs the sheet on which a game's memory size is chosen, with the working size and its edited
 * mark in m_working. A slider move, an arrow step or the confirmed reset ends in choose(), which
 * gives a new value to setValue(). showValue() puts a value on the controls and into m_working,
 * and readValue() hands it back from there, not from the slider, which knows only a position. The
 * constructor therefore sets ranges, captions and connections first and the opening value last.
 */
#include "settings/memory/MemsizeSheet.h"
#include "core/ProgramMessages.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/GameSlot.h"
#include "core/MorvalinthTexts.h"
#include "settings/memory/MemTexts.h"
#include "settings/memory/MemoryChoices.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SliderValue.h"
#include "ui/UpDownArrows.h"

namespace settings {

MemsizeSheet::MemsizeSheet(const QString &gameTitle, qint64 storedSize, const EmulatorFacts &facts,
                           QWidget *parent)
    : ui::ValueDialog<MemsizeChoice>(parent)
    , m_gameTitle(gameTitle)
    , m_facts(facts)
    , m_heading(new ui::MeasuredLabel(this))
    , m_caption(new ui::MeasuredLabel(this))
    , m_arrows(new ui::UpDownArrows(QStringLiteral("UpDownArrows1"), this))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_sizeText(new ui::MeasuredLabel(this))
    , m_sizeNote(new ui::MeasuredLabel(this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("MemsizeWndw"));
    // A window-modal sheet blocks the menu bar: it takes the menu's reset shortcut itself.
    ui::addDefaultsShortcut(this, this);
    m_heading->setObjectName(QStringLiteral("MemsizeLabel0"));
    m_caption->setObjectName(QStringLiteral("MemsizeLabel1"));
    m_sizeText->setObjectName(QStringLiteral("MemsizeLabel2"));
    m_sizeNote->setObjectName(QStringLiteral("MemsizeNote"));
    m_sizeNote->setWordWrap(true);
    m_sizeNote->setText(memsizeNote(facts));
    // A hidden label takes no room in the grid, so an emulator without a note leaves no empty row
    // under the slider.
    m_sizeNote->setVisible(!m_sizeNote->text().isEmpty());
    m_slider->setObjectName(QStringLiteral("Slider1"));
    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("MemsizeBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("MemsizeBtn1"));
    // The reset role neither accepts nor rejects the dialog: the sheet stays open and the click
    // only reaches askReset().
    buttons()->addButton(m_reset, QDialogButtonBox::ResetRole);
    m_reset->setAutoDefault(false);

    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_heading->setWordWrap(true);
    m_caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The range depends on the emulator and must stand before the opening value is set, because a
    // QSlider clamps its value to the range it has.
    m_slider->setRange(0, largestMemsizePosition(facts));
    m_slider->setSingleStep(1);
    m_slider->setPageStep(3);
    m_slider->setTracking(true);
    m_slider->setTickPosition(QSlider::NoTicks);
    m_slider->setMinimumWidth(260);
    ui::readSliderPositionsAs(m_slider, [](int position) {
        return position >= 0 && position < memsizeSteps().size()
            ? memsizeText(memsizeSteps().at(position))
            : QString();
    });

    auto *grid = new QGridLayout;
    grid->setColumnStretch(2, 1);
    grid->addWidget(m_heading, 0, 0, 1, 4);
    grid->addWidget(m_caption, 1, 0);
    grid->addWidget(m_arrows, 1, 1);
    grid->addWidget(m_slider, 1, 2);
    grid->addWidget(m_sizeText, 1, 3);
    grid->addWidget(m_sizeNote, 2, 2, 1, 2);
    contentLayout()->addLayout(grid);

    // Only the user's moves reach the working size: the sheet positions the slider with its
    // signals blocked.
    connect(m_slider, &QSlider::valueChanged, this,
            [this](int position) { choose(memsizeSteps().value(position, m_working.size)); });
    // The step starts from the slider's position, not from the working size. Without a size to go
    // to, choose() is not called, so the value and its edited mark stay as they were.
    connect(m_arrows, &ui::UpDownArrows::up, this, [this] {
        if (const auto size = memsizeAfterArrow(m_slider->value(), true, m_facts))
            choose(*size);
    });
    connect(m_arrows, &ui::UpDownArrows::down, this, [this] {
        if (const auto size = memsizeAfterArrow(m_slider->value(), false, m_facts))
            choose(*size);
    });
    connect(m_reset, &QPushButton::clicked, this, &MemsizeSheet::askReset);

    retranslate();
    // A temporary game that carries only the stored size goes through memoryPageState(), so the
    // sheet opens on the size that function gives for this emulator. The mark starts as false,
    // since the user has chosen nothing yet.
    const MemoryPageState shown = [&] {
        GameSlot game;
        game.Memsize = storedSize;
        return memoryPageState(game, facts);
    }();
    setValue({shown.size, false});
}

void MemsizeSheet::resetMemsize()
{
    // Marks the value as edited even if the size was the default already.
    choose(kDefaultMemsize);
}

void MemsizeSheet::askReset()
{
    ui::ResetSettingsSheet::ask(startup::ResetQuestion::Memory, {}, this, this,
                                [this](const startup::ResetSheetAnswer &) { resetMemsize(); });
}

void MemsizeSheet::choose(qint64 size)
{
    setValue({size, true});
}

void MemsizeSheet::showValue(const MemsizeChoice &value)
{
    m_working = value;
    // Without the blocker, moving the slider here would emit valueChanged and run choose(): merely
    // showing a size that lies between two steps would replace it with a step and mark it as
    // edited.
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(sliderPositionFor(value.size, m_facts));
    // Written from the value itself, so the text stays right for a size that has no slider
    // position of its own.
    m_sizeText->setText(memsizeText(value.size));
}

void MemsizeSheet::readValue(MemsizeChoice &value) const
{
    value = m_working;
}

void MemsizeSheet::retranslate()
{
    setWindowTitle(MemSizeWindowTitle());
    m_heading->setText(
        core::replacePlaceholder(MemAllocatedTitleText(), u"#GameTitle", m_gameTitle));
    m_caption->setText(MemAllocatedText());
    // Room for the widest amount in the language shown, whose unit may be longer than "MB".
    ui::showAsSliderValue(m_sizeText, memsizeText(1024));
    m_sizeText->setText(memsizeText(m_working.size));
    m_reset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void MemsizeSheet::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<MemsizeChoice>::changeEvent(event);
}

bool MemsizeSheet::offersDefaults(bool) const
{
    return true;
}

QString MemsizeSheet::defaultsQuestion(bool) const
{
    // The sheet's own reset question asks: one question.
    return {};
}

void MemsizeSheet::resetToDefaults(bool)
{
    askReset();
}

} // namespace settings
