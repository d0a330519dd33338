#pragma once

// The chosen emulator's keyboard shortcuts (DOSBox 0.74's, or a fork's own) in a small window
// that floats above the other windows (the emulator's too, where the window system allows it), so
// that they can be looked up while a game runs. The list's text size is the one the program's lists
// share; the frame is kept on closing.

#include <QSize>
#include <QWidget>

#include "windows/RunWindowTexts.h"

class QLabel;
class QTreeWidget;

namespace ui {
class TextSizeControl;
}

namespace windows {

class ShortcutsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ShortcutsWindow(QWidget *parent = nullptr);

    void retranslate();

    // The window's size and the shortcut column's width for a text size (12 to 36 points).
    static QSize sizeForTextSize(qint64 points);
    static int keyColumnWidth(qint64 points);
    // Whose keys the window lists: those of the emulator chosen.
    static ShortcutKeysOf shownKeys();

Q_SIGNALS:
    // Shown or hidden (closing included): the Window menu's item follows.
    void visibilityChanged(bool shown);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The keyboard that comes into the table stands on its first row, chosen, so that a keyboard
    // user and a screen reader are on a row, not in a table that names none.
    void chooseFirstRowForTheKeyboard();
    void applyTextSize(qint64 points);
    // The stored place, at the size of the text size.
    void applyStoredFrame();
    // The columns fit the keys and the longest word of the rows at the list's text size.
    void fitColumns();
    void fillList();

    QTreeWidget *m_list;
    QLabel *m_fnHint;
    QLabel *m_owner;
    ui::TextSizeControl *m_textSize;
};

// The one shortcuts window, or nullptr while there is none.
ShortcutsWindow *shortcutsWindow();
// Whether the shortcuts window is on screen.
bool shortcutsWindowShown();
// Shows the shortcuts window (creating it at its stored frame when there is none; one never
// placed opens beside `mainWindow`) or hides it when it is shown; returns whether it is shown
// now.
bool toggleShortcutsWindow(const QWidget *mainWindow = nullptr);

} // namespace windows
