#pragma once

// The memory-size sheet: the game's memory size on a slider of the twelve sizes with arrows
// beside it. It works on a copy of the size and hands it back on OK, marked when the user changed
// it, so that OK without a change keeps a size the slider cannot show.

#include "core/EmulatorFacts.h"
#include "ui/DefaultsTarget.h"
#include "ui/ValueDialog.h"

class QLabel;
class QPushButton;
class QSlider;

namespace ui {
class UpDownArrows;
}

namespace settings {

struct MemsizeChoice
{
    qint64 size = 63;
    bool edited = false; // the slider, an arrow or the reset chose it

    bool operator==(const MemsizeChoice &) const = default;
};

class MemsizeSheet : public ui::ValueDialog<MemsizeChoice>, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    // Opens on the game titled `gameTitle` with its stored size `storedSize`, as the emulator
    // `facts` describe takes it.
    MemsizeSheet(const QString &gameTitle, qint64 storedSize, const EmulatorFacts &facts,
                 QWidget *parent = nullptr);

    // The reset of the sheet (after its own question, or the Edit menu's): 63 MB in the working
    // copy; nothing is stored.
    void resetMemsize();
    void retranslate();

    // The Edit menu's "Set values to default" (and its shortcut) while the sheet is open.
    bool offersDefaults(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

Q_SIGNALS:
    void chosen(const settings::MemsizeChoice &value);

protected:
    void showValue(const MemsizeChoice &value) override;
    void readValue(MemsizeChoice &value) const override;
    void emitChosen(const MemsizeChoice &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void choose(qint64 size);
    void askReset();

    QString m_gameTitle;
    EmulatorFacts m_facts;
    MemsizeChoice m_working;
    QLabel *m_heading;
    QLabel *m_caption;
    ui::UpDownArrows *m_arrows;
    QSlider *m_slider;
    QLabel *m_sizeText;
    QLabel *m_sizeNote; // under the slider: what DOSBox-X takes
    QPushButton *m_reset;
};

} // namespace settings

Q_DECLARE_METATYPE(settings::MemsizeChoice)
