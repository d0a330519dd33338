#pragma once

// The I/O base address of the Sound Blaster or the Gravis UltraSound of a game, chosen from the
// addresses the emulator takes.

#include <QStringList>

#include "core/EmulatorFacts.h"
#include "settings/sound/SoundChoices.h"
#include "ui/ValueDialog.h"

class QLabel;
class QPushButton;

namespace ui {
class SegmentedWidget;
}

namespace settings {

class SoundBaseAddressDialog : public ui::ValueDialog<QString>
{
    Q_OBJECT

public:
    // Opens on the stored address `stored` of `card`; an address the emulator does not take shows
    // the card's default.
    SoundBaseAddressDialog(SoundCard card, const QString &gameTitle, const QString &stored,
                           const EmulatorFacts &facts, QWidget *parent = nullptr);

    // Opens the dialog over `over` for the card of the game in `slot`; OK stores into that game.
    static SoundBaseAddressDialog *openFor(QWidget *over, qint64 slot, SoundCard card,
                                           const EmulatorFacts &facts);

    SoundCard card() const { return m_card; }
    // The dialog's reset (its button and the Edit menu): the card's default; nothing is stored.
    void resetAddress();
    void retranslate();

Q_SIGNALS:
    void chosen(const QString &address);

protected:
    void showValue(const QString &value) override;
    void readValue(QString &value) const override;
    void emitChosen(const QString &value) override { Q_EMIT chosen(value); }

private:
    SoundCard m_card;
    QString m_gameTitle;
    QStringList m_bases;
    ui::SegmentedWidget *m_segments;
    QLabel *m_description;
    QPushButton *m_reset;
};

} // namespace settings
