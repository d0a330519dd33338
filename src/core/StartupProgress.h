#pragma once

// Progress of the start-up window. The steps do not count themselves: a routine that takes part
// puts its step name into App.LastMethod and calls advanceStartupProgress(), which turns the name
// into a position between 0 and 141 and refreshes the window. The same routines run later too
// (adding a game, checking an emulator); once start-up is over the call does nothing.

#include <functional>
#include <optional>

#include <QString>

namespace core {

struct StartProgress
{
    // The position of the progress bar and the index of the step text shown.
    qint64 MvStartVorgangCounter = 0;
};

// The progress of this run. The start-up sequence sets it back to 0 when it begins.
StartProgress &startProgress();
void resetStartProgress();

// The progress window installs itself here; it receives the position after every call made during
// start-up, also when the step name was unknown.
using StartProgressRefresh = std::function<void(qint64 counter)>;
void setStartProgressRefresh(StartProgressRefresh refresh);

// The position for a step name, compared without regard to letter case. A few steps move on from
// where the bar stands (previous); the array sizing depends on the number of games read. Empty for
// a name that is not a step: the bar stays where it is.
std::optional<qint64> startProgressValue(const QString &stepName, qint64 previous,
                                         qint64 numberOfGames);

// Advances the progress for App.LastMethod while App.DasProgrammStartet is set, and refreshes the
// window; otherwise nothing changes.
void advanceStartupProgress();

} // namespace core
