#pragma once

// Adding and removing games from the main window: what the "+" and "-" tools and Backspace in the
// user's games list do. The main window hands these to GamesListWidget::setEntryActions.

#include <functional>

#include <QString>

class QWidget;

namespace mainwindow {
class GamesListWidget;
}

namespace entries {

// The add-game wizard, as the adding sees it: it fills the reserved `slot` (its values start
// empty), opens window-modal over `window` and calls `finished` exactly once, with true for OK and
// false for Cancel, Esc or its close button. It stores nothing else: the adding accepts or gives
// back the slot.
using NewGameWizard
    = std::function<void(QWidget *window, qint64 slot, std::function<void(bool ok)> finished)>;
void setNewGameWizard(NewGameWizard wizard);
bool hasNewGameWizard();

// "+": reserves a slot for the new game and runs the wizard on it. OK lists the game under its own
// profile name and selects its row in the user's games list (a filter that would hide it is
// cleared); Cancel gives the slot back whole. Refused with a message while the list is protected
// or full; does nothing while no wizard is installed.
void addGameWithWizard(QWidget *window, mainwindow::GamesListWidget *games);

// A DOS program or batch file handed to the program, added as a new game: a slot is reserved and
// filled from the program at `path`, and the wizard opens on it; OK lists it as "+" does, Cancel
// gives the slot back whole. Refused like "+" (the user is told) and when the program cannot be
// taken. `done` is called once the wizard has closed or the adding was refused.
void addDroppedProgram(QWidget *window, mainwindow::GamesListWidget *games, const QString &path,
                       std::function<void()> done);
// "-" and Backspace: asks with the removal sheet over `window`; OK cleans up the game's profile
// folder, flags it removed and selects the row that took its place (the new last row when it was
// the last, none when it was the only one). Refused with a message while the list is protected.
void removeGameWithQuestion(QWidget *window, mainwindow::GamesListWidget *games, qint64 slot);

} // namespace entries
