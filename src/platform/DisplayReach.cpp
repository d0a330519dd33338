#include "platform/DisplayReach.h"

#include <QCoreApplication>

#include <optional>

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

#ifdef MV_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

// The value of Qt's option `name` on the command line (`-name value` or `--name value`); none
// when it is not given.
std::optional<QString> optionValue(const QStringList &arguments, QLatin1String name)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument == u'-' + name || argument == QLatin1String("--") + name)
            return arguments.at(i + 1);
    }
    return std::nullopt;
}

// Whether Qt tries a Wayland compositor before the X server: where WAYLAND_DISPLAY names one, or
// in a Wayland session.
bool qtTriesWaylandFirst()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

#ifdef Q_OS_LINUX
// The compositor's socket Qt connects to, as the Wayland library names it: WAYLAND_DISPLAY
// ("wayland-0" where it names none), in XDG_RUNTIME_DIR unless it is a full path; empty where
// no runtime folder names its place.
QByteArray waylandSocketPath()
{
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    if (name.startsWith('/'))
        return name;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    return runtime + '/' + name;
}

// Whether a compositor listens at `path`: a socket its ended compositor left behind refuses.
bool waylandCompositorAnswers(const QByteArray &path)
{
    sockaddr_un address {};
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface's type
    const bool reached
        = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(socket);
    return reached;
}
#endif

} // namespace

QString displayProblem(const QStringList &arguments)
{
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || optionValue(arguments, QLatin1String("platform")))
        return {};
    // A compositor that does not answer leaves Qt to the X server, as if none were named; a
    // connection handed over in WAYLAND_SOCKET is Qt's to judge.
    QByteArray waylandGone;
    if (qtTriesWaylandFirst()) {
        const QByteArray socket = waylandSocketPath();
        if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET") || waylandCompositorAnswers(socket))
            return {};
        waylandGone = qgetenv("WAYLAND_DISPLAY");
        if (waylandGone.isEmpty())
            waylandGone = "wayland-0";
    }
    const QString display = optionValue(arguments, QLatin1String("display"))
                                .value_or(qEnvironmentVariable("DISPLAY"));
    if (display.isEmpty() && !waylandGone.isEmpty())
        return QCoreApplication::translate(
                   "DisplayReach",
                   "Morvalinth cannot show its window: the Wayland display \"%1\" cannot be "
                   "reached, and no X display is named. It has ended, or it does not let this "
                   "program in.")
            .arg(QString::fromLocal8Bit(waylandGone));
    if (display.isEmpty())
        return QCoreApplication::translate(
            "DisplayReach",
            "Morvalinth cannot show its window: no display is named to show it on. Start it "
            "on a desktop, or name its display in DISPLAY.");
#ifdef MV_HAVE_XCB
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const bool reached = connection && xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reached)
        return QCoreApplication::translate(
                   "DisplayReach",
                   "Morvalinth cannot show its window: the display \"%1\" cannot be reached. It "
                   "has ended, or it does not let this program in.")
            .arg(display);
#endif
#else
    Q_UNUSED(arguments)
#endif
    return {};
}

} // namespace platform
