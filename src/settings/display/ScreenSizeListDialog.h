#pragma once

// Picks one fixed size for a game's full screen or window from the sixteen sizes, trimmed to the
// display. It edits the resolution dialog's working size only: OK hands the chosen size back,
// Cancel nothing. While it is open it watches the display and refills the list when the
// display's size changes, keeping the chosen size selected while its row is there.

#include <array>
#include <functional>

#include <QSize>

#include "settings/display/ResolutionChoices.h"
#include "ui/DefaultsTarget.h"
#include "ui/ValueDialog.h"

class QLabel;
class QListWidget;
class QTimer;

namespace ui {
class TextSizeControl;
}

namespace settings {

// The display's size in device pixels, asked anew at each look.
using DisplaySize = std::function<QSize()>;
// The primary screen's size in device pixels.
QSize primaryDisplaySize();

class ScreenSizeListDialog : public ui::ValueDialog<QString>, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    ScreenSizeListDialog(const QString &gameTitle, ResolutionMode mode, const QString &size,
                         DisplaySize display = primaryDisplaySize, QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    // One look at the display (the watch does this every second).
    void watchDisplay();

    // The reset after the user confirmed it: "640x480"; nothing is stored.
    void resetValues();
    void askReset();
    void retranslate();

    // The Edit menu's "Set values to default" (and its shortcut) while the sheet is open.
    bool offersDefaults(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

Q_SIGNALS:
    void chosen(const QString &size);

protected:
    void showValue(const QString &value) override;
    void readValue(QString &value) const override;
    void emitChosen(const QString &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void fill(QSize display);
    void select(const QString &size);
    void applyTextSize(qint64 points);

    QString m_gameTitle;
    ResolutionMode m_mode;
    DisplaySize m_display;
    QSize m_filledFor;
    QString m_working;
    bool m_filling = false;
    std::array<QLabel *, 2> m_labels {};
    QListWidget *m_list;
    ui::TextSizeControl *m_textSize;
    QTimer *m_watch;
};

} // namespace settings
