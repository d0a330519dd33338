#pragma once

// Chooses one sample rate of a game: the mixer's or a device's. The rates are segments captioned
// with their values; the mixer rate also offers one rate for every device.

#include <QList>

#include "core/EmulatorFacts.h"
#include "settings/sound/SampleRates.h"
#include "ui/ValueDialog.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;

namespace settings {

class SampleRateDialog : public ui::ValueDialog<SampleRateChoice>
{
    Q_OBJECT

public:
    // Opens on the rate of `type` of the game titled `gameTitle`, as stored (`stored`), for the
    // emulator `facts`.
    SampleRateDialog(RateType type, const QString &gameTitle, const SampleRateChoice &stored,
                     const EmulatorFacts &facts, QWidget *parent = nullptr);

    // Opens the dialog over `over` for the rate of the game in `slot`; OK stores into that game.
    static SampleRateDialog *openFor(QWidget *over, qint64 slot, RateType type,
                                     const EmulatorFacts &facts);

    // The choice the dialog shows for `stored`: a rate the emulator does not offer shows as its
    // standard one. OK on it as shown is no choice of the user's, and stores nothing.
    static SampleRateChoice shownChoice(const SampleRateChoice &stored, RateType type,
                                        const EmulatorFacts &facts);

    // The reset of the dialog (its button and the Edit menu): the working value's rate becomes
    // the emulator's default; nothing is stored.
    void resetRate();
    void retranslate();
    // Rates below `lowest` are not offered (the game's devices cannot run with them), and a line
    // says why; 0 offers every rate.
    void setLowestRate(qint64 lowest);

Q_SIGNALS:
    void chosen(const settings::SampleRateChoice &value);

protected:
    void showValue(const SampleRateChoice &value) override;
    void readValue(SampleRateChoice &value) const override;
    void emitChosen(const SampleRateChoice &value) override { Q_EMIT chosen(value); }

private:
    RateType m_type;
    QString m_gameTitle;
    EmulatorFacts m_facts;
    QList<qint64> m_rates;
    QLabel *m_description;
    QButtonGroup *m_segments;
    QLabel *m_globalNote = nullptr;
    QCheckBox *m_global = nullptr;
    QLabel *m_lowestNote = nullptr;
    qint64 m_lowest = 0;
    QPushButton *m_reset;
};

} // namespace settings
