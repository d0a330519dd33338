/*
 * Lets the user pick one sample rate from a row of segments and stores it in the game through the
 * chosen signal that openFor connects. Segment ids are indexes into m_rates, and showValue,
 * readValue and setLowestRate all rely on that. The rate type decides which optional widgets
 * exist, so their pointers may be null and are tested before use. For the mixer, openFor calls
 * setLowestRate after construction and before opening, which disables rates that are too low and
 * may raise the working rate.
 */
#include "settings/sound/SampleRateDialog.h"

#include "core/Adaptation.h"
#include "core/Dialect.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ProgramMessages.h"
#include "settings/sound/SoundTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/DefaultsTarget.h"
#include "ui/MeasuredLabel.h"
#include "ui/SegmentedWidget.h"

namespace settings {

namespace {

// Gives the name that retranslate puts into the description. The GUS case leaves the switch for
// the last return, which also covers a value outside the enumeration.
QString rateName(RateType type)
{
    switch (type) {
    case RateType::Mixer:
        return MixerRateText();
    case RateType::Tandy:
        return TandyrateText();
    case RateType::PcSpeaker:
        return PcRateText();
    case RateType::Opl:
        return OplRateText();
    case RateType::Gus:
        break;
    }
    return QStringLiteral("GUS");
}

} // namespace

SampleRateDialog::SampleRateDialog(RateType type, const QString &gameTitle,
                                   const SampleRateChoice &stored, const EmulatorFacts &facts,
                                   QWidget *parent)
    : ui::ValueDialog<SampleRateChoice>(parent)
    , m_type(type)
    , m_gameTitle(gameTitle)
    , m_facts(facts)
    , m_rates(sampleRates(facts))
    , m_description(new ui::MeasuredLabel(this))
    , m_segments(new QButtonGroup(this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("SndSamplerateWndwModal"));
    m_description->setObjectName(QStringLiteral("SampleLabel0"));
    m_description->setWordWrap(true);
    contentLayout()->addWidget(m_description);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    for (int i = 0; i < m_rates.size(); ++i) {
        auto *segment = new ui::SegmentButton(QString::number(m_rates.at(i)), this);
        segment->setObjectName(QStringLiteral("SegCtrlSample%1").arg(i));
        segment->setCheckable(true);
        // A rate that is not offered is disabled rather than left out, so the ids stay equal to
        // the indexes in m_rates.
        segment->setEnabled(sampleRateOffered(m_rates.at(i), type, facts));
        m_segments->addButton(segment, i);
        row->addWidget(segment);
    }
    contentLayout()->addLayout(row);

    if (type == RateType::Mixer) {
        m_lowestNote = new ui::MeasuredLabel(this);
        m_lowestNote->setObjectName(QStringLiteral("SampleLabel2"));
        m_lowestNote->setWordWrap(true);
        // Stays hidden until setLowestRate receives a limit above 0.
        m_lowestNote->hide();
        contentLayout()->addWidget(m_lowestNote);
    }
    // Staging 0.80 sets every device's rate itself: one rate for all would change nothing.
    if (type == RateType::Mixer && core::stagingRelease(facts) < 80) {
        // Without this check box, readValue leaves the stored global-rate switch as it was.
        m_globalNote = new ui::MeasuredLabel(this);
        m_globalNote->setObjectName(QStringLiteral("SampleLabel1"));
        m_globalNote->setWordWrap(true);
        m_global = new QCheckBox(this);
        m_global->setObjectName(QStringLiteral("SampleCb"));
        contentLayout()->addWidget(m_globalNote);
        contentLayout()->addWidget(m_global);
    }
    m_reset->setObjectName(QStringLiteral("SbPushBtn2"));
    buttons()->addButton(m_reset, QDialogButtonBox::ResetRole);
    connect(m_reset, &QPushButton::clicked, this, &SampleRateDialog::resetRate);

    retranslate();
    // Needs the segments and the check box in place, since showValue checks them. The stored rate
    // is first turned into one that can be shown.
    setValue(shownChoice(stored, type, facts));
    ui::offerDefaults(this,
                      {{},
                       [this](bool) {
                           startup::ResetQuestionInputs inputs;
                           // Converts by number, so the enumerators of both RateType enumerations
                           // must keep the same values.
                           inputs.rate = startup::RateType(qint64(m_type));
                           return startup::resetQuestionText(startup::ResetQuestion::SampleRate,
                                                             inputs);
                       },
                       [this](bool) { resetRate(); }});
}

// Returns null for a slot that does not exist. The dialog deletes itself on closing, so the
// returned pointer is good only until then.
SampleRateDialog *SampleRateDialog::openFor(QWidget *over, qint64 slot, RateType type,
                                            const EmulatorFacts &facts)
{
    if (!hasSlot(slot))
        return nullptr;
    const GameSlot &game = slotAt(slot);
    const SampleRateChoice stored {storedSampleRate(game, type), game.SetGlobalRate};
    auto *dialog = new SampleRateDialog(type, game.GameTitle.toString(), stored, facts, over);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The limit is worked out from the game's settings as adapted to the emulator, not from the
    // raw stored ones.
    if (type == RateType::Mixer)
        dialog->setLowestRate(core::lowestMixerRate(core::adaptedSettings(game, facts), facts));
    // The shown choice is captured before any user input and compared with both the rate and the
    // global switch. Ticking the switch alone therefore counts as a change and is stored.
    connect(dialog, &SampleRateDialog::chosen, dialog,
            [slot, type, shown = shownChoice(stored, type, facts)](const SampleRateChoice &c) {
                // OK on the rate as it was shown stores nothing: with the global rate on, the
                // store would also give the PC speaker's rate, which every device then takes,
                // the mixer's.
                if (c == shown)
                    return;
                editSlot(slot, [type, c](GameSlot &g) { storeSampleRate(g, type, c); });
            });
    dialog->open();
    return dialog;
}

// Replaces the rate alone and keeps the global switch. For example, a stored 49716 with a release
// before 0.73 shows as 22050.
SampleRateChoice SampleRateDialog::shownChoice(const SampleRateChoice &stored, RateType type,
                                               const EmulatorFacts &facts)
{
    SampleRateChoice shown = stored;
    shown.rate = shownSampleRate(stored.rate, facts, type);
    return shown;
}

void SampleRateDialog::resetRate()
{
    SampleRateChoice working = value();
    // Takes over what the controls hold now, so a global switch the user has just changed survives
    // the reset.
    readValue(working);
    // The default gives way to the limit: a default of 22050 with a lowest rate of 32000 becomes
    // 32000, while a limit of 0 leaves 22050.
    working.rate = std::max(defaultSampleRate(m_facts), m_lowest);
    setValue(working);
}

void SampleRateDialog::setLowestRate(qint64 lowest)
{
    // Set first because retranslate puts this number into the note, and a later resetRate uses it
    // too.
    m_lowest = lowest;
    for (int i = 0; i < m_rates.size(); ++i) {
        // Both conditions are evaluated afresh, so a lower limit in a second call enables segments
        // again.
        if (QAbstractButton *segment = m_segments->button(i))
            segment->setEnabled(sampleRateOffered(m_rates.at(i), m_type, m_facts)
                                && m_rates.at(i) >= lowest);
    }
    if (m_lowestNote) {
        m_lowestNote->setVisible(lowest > 0);
        retranslate();
    }
    // A working rate equal to the limit stays. One below it is raised, since its segment has just
    // been disabled.
    SampleRateChoice working = value();
    if (working.rate < lowest) {
        working.rate = lowest;
        setValue(working);
    }
}

void SampleRateDialog::retranslate()
{
    // A title ends without the sentence's full stop.
    QString title = SndSelectSamplerateTitel().trimmed();
    // The text was trimmed before this, so a full stop followed by spaces is still found at the
    // end.
    if (title.endsWith(u'.'))
        title.chop(1);
    setWindowTitle(title);
    // The GUS text has its own placeholder for the device name, so the text and the placeholder
    // are picked by the same test and must change together.
    const QString description = core::replacePlaceholder(
        core::replacePlaceholder(m_type == RateType::Gus ? SndSampleDescrText1()
                                                         : SndSampleDescrText11(),
                                 u"#GameTitle", m_gameTitle),
        m_type == RateType::Gus ? u"#GusText" : u"#RateText", rateName(m_type));
    m_description->setText(description);
    if (m_global) {
        m_globalNote->setText(PcSndRateSubtext());
        m_global->setText(SetGlobalSndSubtext());
    }
    m_reset->setText(ResetSamplerateText() + QStringLiteral("\u2026"));
    if (m_lowestNote)
        m_lowestNote->setText(
            QCoreApplication::translate("Soundtexts",
                                        "The emulator cannot run this game's sound devices "
                                        "below %1 Hz: their filters need a higher mixer rate.")
                .arg(m_lowest));
}

void SampleRateDialog::showValue(const SampleRateChoice &value)
{
    const int index = m_rates.indexOf(value.rate);
    // A rate that is not in the list has index -1 and no button, and the checked segment then
    // stays as it is.
    if (QAbstractButton *segment = m_segments->button(index))
        segment->setChecked(true);
    if (m_global)
        m_global->setChecked(value.globalRate);
}

void SampleRateDialog::readValue(SampleRateChoice &value) const
{
    // The id is -1 while no segment is checked, and the rate passed in is then kept.
    const int index = m_segments->checkedId();
    if (index >= 0 && index < m_rates.size())
        value.rate = m_rates.at(index);
    if (m_global)
        value.globalRate = m_global->isChecked();
}

} // namespace settings
