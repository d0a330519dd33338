#pragma once

// A window brought forward for a start the desktop launched: the launcher gives each start a
// token (DESKTOP_STARTUP_ID on X11, XDG_ACTIVATION_TOKEN on Wayland), shows a busy pointer until
// a window of that start is shown, and lets only such a window take the keyboard from the one the
// user works in. A second start that hands its documents to the running copy ends without a
// window of its own, so it hands its token over too, and the running copy's window uses it.

#include <QByteArray>

class QWindow;

namespace platform {

// The token the desktop gave this start; empty when it gave none (a start from a terminal).
QByteArray activationTokenOfThisStart();

// `token` as the window system may be given it: at most 1,000 printable ASCII characters; empty
// for anything else, which came from another process and is not passed on.
QByteArray usableActivationToken(const QByteArray &token);

// Brings `window`, which is shown, forward under a start's `token`: on X11 the window bears the
// start's id, the launcher is told that the start is done and the window manager is asked to
// activate it at the time of the start; on Wayland the compositor gets the token with the next
// activation. True when it asked the window system itself; false when the caller activates the
// window as usual (no usable token, or another window system).
bool activateForStart(QWindow *window, const QByteArray &token);

// The message that tells an X11 launcher that the start of `id` is done: "remove: ID=" and the id,
// quoted where it holds a space, a quote or a backslash.
QByteArray startupDoneMessage(const QByteArray &id);

// The X server time a launcher's id carries after its last "_TIME"; 0 when it carries none.
quint32 startupTimeOf(const QByteArray &id);

} // namespace platform
