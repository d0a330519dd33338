#pragma once

// A page of the current game (drives, display, sound, ...). The main window shows one game at a
// time: it calls showSlot() when the selection or the emulator changes. A page shows the game as
// the chosen emulator takes it and writes only on the user's own action, one member at a time,
// through the SlotBinder it owns (or editSlot() for what a binder cannot tie). When the user
// chooses another emulator the page shows its game again, as that emulator takes it.

#include <functional>

#include <QWidget>

#include "core/EmulatorFacts.h"
#include "ui/SlotBinder.h"

namespace ui {

class GamePage : public QWidget
{
    Q_OBJECT

public:
    explicit GamePage(QWidget *parent = nullptr);
    ~GamePage() override;

    // Shows the game in `slot` adapted to the emulator `facts` describe. Fills the tied controls
    // from that adapted copy; stores nothing. A page that shows more than its tied controls
    // overrides it and calls this first.
    // A slot that holds no game is shown as showNoGame() shows it.
    virtual void showSlot(qint64 slot, const EmulatorFacts &facts);
    // Shows no game: the page forgets the game it showed and takes no edits until it is given
    // another one, so that nothing typed or clicked reaches a game no longer on screen.
    virtual void showNoGame();
    // The game shown; -1 before the first one and while no game is shown.
    qint64 shownSlot() const { return m_binder->slot(); }

    // Sets every caption from its text; called again when the language changes.
    virtual void retranslate() = 0;

protected:
    SlotBinder &binder() const { return *m_binder; }
    // Has `refresh` run whenever the game shown is changed elsewhere (a dialog's OK, a reset).
    void followChangesOfShownGame(std::function<void()> refresh);
    // Stores `change` in the game shown, unless no game is shown or an emulator is running (the
    // game's settings then stay as they are). True where it stored.
    bool storeInShownGame(const std::function<void(GameSlot &)> &change);
    void changeEvent(QEvent *event) override;

private:
    SlotBinder *m_binder;
};

} // namespace ui
