#pragma once

// Sets how many frames the emulator skips for one game, 0 to 10, with a slider and two arrows. The
// dialog edits a working value and stores it only on OK; its reset (the button and the Edit menu)
// asks first and then puts the working value to 10.

#include <array>

#include "ui/DefaultsTarget.h"
#include "ui/ValueDialog.h"

class QLabel;
class QPushButton;
class QSlider;

namespace ui {
class UpDownArrows;
}

namespace settings {

class FrameskipDialog : public ui::ValueDialog<qint64>, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    // Opens on `stored`, the game's frame skip; a value outside 0 to 10 is shown within it.
    FrameskipDialog(const QString &gameTitle, qint64 stored, QWidget *parent = nullptr);
    // Opens the dialog over the window `over` on the frame skip of the game in `slot`; OK stores
    // into that slot.
    static FrameskipDialog *openFor(QWidget *over, qint64 slot);

    // The reset after the user confirmed it: the working value becomes 10; nothing is stored.
    void resetValues();
    // Asks the reset question over the dialog and resets on OK.
    void askReset();
    void retranslate();

    // The Edit menu's "Set values to default" (and its shortcut) while the sheet is open.
    bool offersDefaults(bool alt) const override;
    QString defaultsItemTitle(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

Q_SIGNALS:
    void chosen(qint64 value);

protected:
    void showValue(const qint64 &value) override;
    void readValue(qint64 &value) const override;
    void emitChosen(const qint64 &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void step(int by);

    QString m_gameTitle;
    qint64 m_working = 0;
    std::array<QLabel *, 4> m_labels {};
    ui::UpDownArrows *m_arrows;
    QSlider *m_slider;
    QPushButton *m_reset;
};

} // namespace settings
