#include "platform/DisplayReach.h"

#include <QCoreApplication>

#include <optional>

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

} // namespace

QString displayProblem(const QStringList &arguments)
{
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || optionValue(arguments, QLatin1String("platform")) || qtTriesWaylandFirst())
        return {};
    const QString display = optionValue(arguments, QLatin1String("display"))
                                .value_or(qEnvironmentVariable("DISPLAY"));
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
