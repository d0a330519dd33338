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

#ifdef Q_OS_LINUX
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

// The platforms Qt is told to try, in turn: those of the `-platform` option, else of
// QT_QPA_PLATFORM ("wayland;xcb"), each without its options ("xcb:option"); none where Qt
// chooses.
QStringList namedPlatforms(const QStringList &arguments)
{
    const QString named = optionValue(arguments, QLatin1String("platform"))
                              .value_or(qEnvironmentVariable("QT_QPA_PLATFORM"));
    QStringList platforms;
    for (const QString &entry : named.split(u';', Qt::SkipEmptyParts))
        platforms << entry.section(u':', 0, 0).trimmed();
    platforms.removeAll(QString());
    return platforms;
}

// The X display Qt would use: `-display`'s, else DISPLAY's.
QString xDisplayOf(const QStringList &arguments)
{
    return optionValue(arguments, QLatin1String("display"))
        .value_or(qEnvironmentVariable("DISPLAY"));
}

bool xServerNamed(const QStringList &arguments)
{
    return !xDisplayOf(arguments).isEmpty();
}

// Why the X server Qt would use cannot show the windows; empty when it answers.
QString xServerProblem(const QStringList &arguments)
{
    const QString display = xDisplayOf(arguments);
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
    return {};
}

// Why the Wayland compositor Qt would use cannot show the windows; empty when it answers, or
// when a connection is handed over in WAYLAND_SOCKET, which is Qt's to judge.
QString waylandProblem()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")
        || waylandCompositorAnswers(waylandSocketPath()))
        return {};
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = QStringLiteral("wayland-0");
    return QCoreApplication::translate(
               "DisplayReach",
               "Morvalinth cannot show its window: the Wayland display \"%1\" cannot be "
               "reached. It has ended, or it does not let this program in.")
        .arg(name);
}
#endif

} // namespace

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

QString displayProblem(const QStringList &arguments)
{
#ifdef Q_OS_LINUX
    const QStringList named = namedPlatforms(arguments);
    if (!named.isEmpty()) {
        // Qt tries them in turn, and aborts when none starts.
        QString first;
        for (const QString &platform : named) {
            QString problem;
            if (platform == QLatin1String("xcb"))
                problem = xServerProblem(arguments);
            else if (platform.startsWith(QLatin1String("wayland")))
                problem = waylandProblem();
            else
                return {}; // a platform of no display this program knows to ask
            if (problem.isEmpty())
                return {};
            if (first.isEmpty())
                first = problem;
        }
        return first;
    }
    // A compositor that does not answer leaves Qt to the X server, as if none were named.
    if (qtTriesWaylandFirst()) {
        const QString wayland = waylandProblem();
        if (wayland.isEmpty())
            return {};
        if (!xServerNamed(arguments))
            return wayland;
    }
    return xServerProblem(arguments);
#else
    Q_UNUSED(arguments)
    return {};
#endif
}

} // namespace platform
