#pragma once

// The Glide and Voodoo options of a game for the emulators that have them (GlideChoices). The
// dialog shows the page set of the chosen emulator, or only a note when it has none; stored modes
// and cards the emulator does not take are shown as its fallback. OK stores what the user chose;
// with no page set shown it stores nothing.

#include <array>

#include "core/EmulatorFacts.h"
#include "settings/display/GlideChoices.h"
#include "ui/ValueDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace ui {
class TextSizeControl;
}

namespace settings {

class GlideDialog : public ui::ValueDialog<GlideValues>
{
    Q_OBJECT

public:
    GlideDialog(const QString &gameTitle, const EmulatorFacts &facts, bool usersGamesList,
                const GlideValues &stored, QWidget *parent = nullptr);
    // Opens the dialog over the window `over` on the Glide options of the game in `slot` under
    // `facts`; OK stores into that slot what the user chose.
    static GlideDialog *openFor(QWidget *over, qint64 slot, const EmulatorFacts &facts);

    GlidePages pages() const { return m_pages; }
    // What the dialog shows as chosen.
    const GlideValues &shownValues() const { return m_working; }

    // The reset after the user confirmed it; nothing is stored.
    void resetValues();
    void askReset();
    void retranslate();

Q_SIGNALS:
    void chosen(const settings::GlideValues &value);

protected:
    void showValue(const GlideValues &value) override;
    void readValue(GlideValues &value) const override;
    void emitChosen(const GlideValues &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void buildFirstPanel();
    void buildSecondPanel();
    enum Field { Enabled, Lfb, Splash, Port, Card, FieldCount };
    void showWorking();
    void choose(Field field);
    void applyTextSize(qint64 points);

    QString m_gameTitle;
    GlidePages m_pages;
    bool m_usersGamesList;
    GlideValues m_working; // as shown
    std::array<bool, FieldCount> m_chosen {};
    bool m_showing = false;
    std::array<QLabel *, 4> m_labels {};
    QCheckBox *m_enabled;
    QStackedWidget *m_panel1;
    QStackedWidget *m_panel2;
    QGroupBox *m_group;
    std::array<QRadioButton *, 4> m_radios {};
    QListWidget *m_lfb;
    QListWidget *m_cards;
    std::array<ui::TextSizeControl *, 2> m_textSizes {};
    QLineEdit *m_port;
    QCheckBox *m_splash;
    QPushButton *m_reset;
};

} // namespace settings
