#pragma once

namespace ui {

// Whether the user is in the middle of something that work arriving from outside (a games list
// handed over by a second start, the quiet save's question about a list another program wrote)
// must wait for: a window that waits for an answer, or an action that waits in an event loop of
// its own, as a run's preparation does while it walks a drive's folder before the walk's window
// shows. Such an action holds its game's row and values through the wait; a list read again
// under it would put other games in their place.
bool userMidAction();

} // namespace ui
