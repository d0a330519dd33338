#pragma once

// Sets how a game's full-screen and window resolutions are chosen: as the game asks, from the
// current display (for full screen its size or "0x0"), or a fixed size picked from the size
// list. It shows the page of the game's mode, edits working values and stores them on OK; the
// lines naming the display follow it while the dialog is open.

#include <array>

#include "settings/display/ResolutionChoices.h"
#include "settings/display/ScreenSizeListDialog.h"
#include "ui/DefaultsTarget.h"
#include "ui/ValueDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;

namespace settings {

class ResolutionDialog : public ui::ValueDialog<ResolutionValues>, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    ResolutionDialog(const QString &gameTitle, bool fullscreen, const ResolutionValues &stored,
                     DisplaySize display = primaryDisplaySize, QWidget *parent = nullptr);
    // Opens the dialog over the window `over` on the resolutions of the game in `slot`; OK stores
    // into that slot.
    static ResolutionDialog *openFor(QWidget *over, qint64 slot,
                                     DisplaySize display = primaryDisplaySize);

    const ResolutionValues &working() const { return m_working; }
    int shownPage() const;
    // Opens the size list of a mode over the dialog; its OK sets the working size of that mode.
    ScreenSizeListDialog *openSizeList(ResolutionMode mode);
    // Brings the lines that name the display up to date (the watch does this every second).
    void refreshDisplayLines();

    // The reset after the user confirmed it; nothing is stored.
    void resetValues();
    void askReset();
    void retranslate();

    // The Edit menu's "Set values to default" (and its shortcut) while the sheet is open.
    bool offersDefaults(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

Q_SIGNALS:
    void chosen(const settings::ResolutionValues &value);

protected:
    void showValue(const ResolutionValues &value) override;
    void readValue(ResolutionValues &value) const override;
    void emitChosen(const ResolutionValues &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void showKinds();
    void chooseKind(ResolutionMode mode, int kind);
    void showFixedSizes();

    QString m_gameTitle;
    bool m_fullscreen;
    DisplaySize m_display;
    ResolutionValues m_working;
    bool m_showing = false;
    QLabel *m_title;
    QStackedWidget *m_pages;
    std::array<QGroupBox *, 2> m_groups {};
    std::array<QRadioButton *, 3> m_fullRadios {};
    std::array<QRadioButton *, 3> m_windowRadios {};
    std::array<QLabel *, 5> m_subtexts {};
    QComboBox *m_popup;
    std::array<QPushButton *, 2> m_sizeButtons {};
    // The fixed size each mode has now, beside its button.
    std::array<QLabel *, 2> m_fixedSizes {};
    QTimer *m_watch;
};

} // namespace settings
