#pragma once

// Chooses a game's scaler: a magnification from four pictures, then a scaler of that
// magnification from the list the emulator is offered, and whether the scaler is forced. The
// dialog shows the stored name as the configuration file gets it and stores on OK only what the
// user chose; without a choice the stored values stay as they are.

#include <array>

#include "core/EmulatorFacts.h"
#include "settings/display/ScalerChoices.h"
#include "ui/DefaultsTarget.h"
#include "ui/ValueDialog.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace ui {
class MachineTile;
class TextSizeControl;
} // namespace ui

namespace settings {

struct ScalerChoice
{
    QString scaler;
    bool forced = false;
    bool operator==(const ScalerChoice &) const = default;
};

class ScalerDialog : public ui::ValueDialog<ScalerChoice>, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    ScalerDialog(const QString &gameTitle, const EmulatorFacts &facts, const ScalerChoice &stored,
                 QWidget *parent = nullptr);
    // Opens the dialog over the window `over` on the scaler of the game in `slot` under `facts`; OK
    // stores into that slot what the user chose.
    static ScalerDialog *openFor(QWidget *over, qint64 slot, const EmulatorFacts &facts);

    // The page shown: 0 original size, 1 for 2x, 2 for 3x, 3 larger.
    int shownPage() const;
    QListWidget *list(ScalerList list) const { return m_lists[std::size_t(list)]; }

    // The reset after the user confirmed it: the 2x page with "normal2x"; nothing is stored.
    void resetValues();
    // Asks the reset question over the dialog and resets on OK (the button and the Edit menu).
    void askReset();
    void retranslate();

    // The Edit menu's "Set values to default" (and its shortcut) while the sheet is open.
    bool offersDefaults(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

Q_SIGNALS:
    void chosen(const settings::ScalerChoice &value);

protected:
    void showValue(const ScalerChoice &value) override;
    void readValue(ScalerChoice &value) const override;
    void emitChosen(const ScalerChoice &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void showName(const QString &name);
    void showPage(int page);
    void choosePicture(int picture);
    void applyTextSize(qint64 points);

    QString m_gameTitle;
    EmulatorFacts m_facts;
    QString m_working;
    int m_marked = 0;
    bool m_touched = false;
    bool m_showing = false;
    std::array<ui::MachineTile *, 4> m_pictures {};
    std::array<QListWidget *, 8> m_lists {};
    QStackedWidget *m_pages;
    QLabel *m_heading;
    std::array<QLabel *, 2> m_notes {};
    QCheckBox *m_force;
    QPushButton *m_reset;
    ui::TextSizeControl *m_textSize;
};

} // namespace settings
