#pragma once

// Whether a run's emulator has a display to show its window on in the user's desktop session.

#include <QProcessEnvironment>
#include <QString>

#include "core/EmulatorFacts.h"

namespace emulator {

// The environment of a run of the emulator `facts` tell, for its window: SDL 1.2 knows no Wayland
// video driver, and a session's SDL_VIDEODRIVER=wayland, which SDL 2 games are given, stopped
// plain DOSBox at once ("Can't init SDL No available video device"). Without it SDL 1.2 takes the
// X display, Xwayland's in a Wayland session; of a list of drivers, the first other one.
QProcessEnvironment runDisplayEnvironment(const EmulatorFacts &facts,
                                          QProcessEnvironment environment);

// Whether a run of the emulator `facts` tell would show no window in the session of
// `environment`: plain DOSBox is built on SDL 1.2, which shows a window on an X display alone.
// In a Wayland session without Xwayland (WAYLAND_DISPLAY without DISPLAY) SDL 1.2 falls back on
// a text terminal's output: started from a terminal, the run goes on where nobody sees it and
// fills the console with the terminal's codes; started from the desktop, it ends at once on
// "Error opening terminal". Another video driver the user chose for SDL stays the user's.
// `environment` is the run's (runDisplayEnvironment).
bool showsNoWindowIn(const EmulatorFacts &facts, const QProcessEnvironment &environment);

// What the user is told of a run that was not started for that.
QString noXDisplayText();

} // namespace emulator
