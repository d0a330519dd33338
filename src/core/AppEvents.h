#pragma once

// The application's one notifier. The core says here what changed; the games list, the pages and
// the menus listen. The core never calls into a window: where it needs a window to follow (a menu
// title, the window sizes, a sheet to show), it emits a signal here.

#include <functional>

#include <QList>
#include <QObject>
#include <QString>

struct GameSlot;

class AppEvents : public QObject
{
    Q_OBJECT

public:
    // The one instance, created on first use and living as long as the program.
    static AppEvents &instance();

    // Whether a window shows the small message sheet; without one the core shows its message
    // through core/Messages.h.
    bool hasSmallMessageSheet() const;

signals:
    // A stored value of the game in `slot` changed.
    void slotChanged(qint64 slot);
    // The games list was replaced as a whole (read, restored, sorted).
    void gamesListReset();
    // The Toolbox copy was looked for again (App.PathToToolbox[1], App.Toolboxispresent[1]):
    // the built-in entries may have become available or unavailable.
    void toolboxChanged();
    // The chosen emulator or what is known of it changed.
    void emulatorChanged();
    // A value the program keeps on disk changed (a game, the standard profile, a preference):
    // it is to be written soon.
    void changesToSave();

    // What the windows show of the chosen emulator: the title of the DOSBox menu ("Boxer",
    // "DBGL", "Vadi"), the text of the menu item that runs plain DOSBox and of the Window menu's
    // first item.
    void dosboxMenuTitleChanged(const QString &title);
    void runDosboxItemTextChanged(const QString &text);
    void windowMenuFirstItemTextChanged(const QString &text);
    // The menu titles are to be fitted to the screen width again.
    void menuTitlesRefitRequested();
    // The keyboard page and the keyboard and network toolbar items follow App.vv.
    void keyboardControlsRefreshRequested();
    // The display page shows the machines of the emulator now found.
    void displayPaneRefreshRequested();
    // The small message sheet is to show the token in App.ErrMsgVar, modal over the main window.
    void smallMessageSheetRequested();
    // The emulator was quit: the console window closes when it is open.
    void consoleCloseRequested();
    // The stored frames of the file viewer, the shortcuts window and the console were set back
    // (View > Reset window size): an open one takes its frame at once, as the main window does,
    // rather than storing the frame it had again as it closes.
    void windowFramesReset();
    // The start-up progress moved to `position` (0 to 141); reported during start-up only.
    void startupProgressChanged(qint64 position);

private:
    AppEvents() = default;
};

// Marks the file that stores `slot` as needing a save: the games list for the user's games in use,
// the Toolbox lists for the Toolbox programs and the included games. The standard profile (slot 0)
// is written whenever its file's bytes differ and needs no mark; spare slots above the last game
// are stored nowhere. Every stored slot's change is announced by AppEvents::changesToSave.
void markSlotUnsaved(qint64 slot);

// The one write path for stored game values: applies `change` to the game in `slot`, gives the
// paths it stored in full their "~/" form, marks the file that holds it as unsaved and emits
// AppEvents::slotChanged once; a change that leaves the game as it was marks and tells nothing.
// A user's slot flagged removed before and after the change (a game being added, one removed) is
// written to no file: it is told through slotChanged but marks nothing.
// Returns false, changing nothing, when there is no such slot.
bool editSlot(qint64 slot, const std::function<void(GameSlot &)> &change);

// For a pass that changed stored values of many games at once (a repair, a reader): marks the
// file of every slot in `changedSlots` as unsaved and tells the listeners once: slotChanged for a
// single slot, gamesListReset for more, so that no window refills itself a thousand times.
void markSlotsChanged(const QList<qint64> &changedSlots);
