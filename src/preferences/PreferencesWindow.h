#pragma once

// The preferences window: one page per group of program settings, chosen by an exclusive toolbar.
// The pages edit one working copy; OK applies it, Cancel, Esc and the close button drop it. Every
// close saves the preferences files.

#include <optional>

#include <QDialog>

#include "preferences/PreferencesValues.h"

class QAction;
class QActionGroup;
class QDialogButtonBox;
class QPushButton;
class QStackedWidget;
class QToolBar;

namespace preferences {

class KeyboardDefaultsPage;
class PreferencesPage;

class PreferencesWindow : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesWindow(QWidget *parent = nullptr);
    ~PreferencesWindow() override;

    Page page() const;
    void showPage(Page page);
    void retranslate();

    void accept() override;
    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Gives the page panel the height the shown page's wrapped texts take at its width.
    void fitShownPage();
    // Widens the page panel, where the window would be taller than its screen, until the
    // page's wrapped texts let it fit.
    void widenToFitItsScreen();
    int widestPageWidth() const;
    // Follows the program's emulator runs: the pages learn whether one is going.
    void watchRun(QObject *run);
    void updateRunning();
    void forgetTypedText();

    PreferencesValues m_values;
    // As the window opened, to tell the user's changes from those of other windows meanwhile.
    const PreferencesValues m_loaded;
    QToolBar *m_toolbar;
    QActionGroup *m_pageActions;
    QAction *m_actions[5];
    QStackedWidget *m_pages;
    // In the order of the toolbar.
    PreferencesPage *m_editors[5];
    KeyboardDefaultsPage *m_keyboard;
    QPushButton *m_setAllKeyboards;
    // The widest page's width and the lists' text size at the last fit, and the width the shown
    // page was widened to for its screen (0 for none).
    int m_widestPage = 0;
    qint64 m_widenedAtTextSize = 0;
    int m_widenedTo = 0;
    QDialogButtonBox *m_buttons;
};

// Opens the preferences window window-modal over `parent`, on `page` when given (the remembered
// page otherwise); an open window is brought to the front instead. The window deletes itself when
// it closes.
PreferencesWindow *openPreferencesWindow(QWidget *parent, std::optional<Page> page = {});

} // namespace preferences
