#pragma once

// Whether the program has a display to show its windows on, told before Qt's platform is asked
// for one: without it, Qt's start aborts the process with the advice to reinstall the program.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Why the program's windows cannot show, as the user is told it; empty when they can, or when
// the platform Qt is told to use (by QT_QPA_PLATFORM or `-platform`) is none of a display this
// program knows to ask. A Wayland compositor named by WAYLAND_DISPLAY or the session, which Qt
// tries before the X server, is asked first; where it does not answer, Qt goes on to the X
// server. `arguments` is the command line as given, Qt's own options in it.
QString displayProblem(const QStringList &arguments);

// Whether a compositor listens at the socket `path`: a socket its ended compositor left behind
// refuses, and so does one it has bound and does not listen on yet.
bool waylandCompositorAnswers(const QByteArray &path);

} // namespace platform
