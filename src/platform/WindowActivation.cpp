#include "platform/WindowActivation.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

#ifdef MV_HAVE_XCB
#include "platform/XcbReplies.h"
#endif

namespace platform {

namespace {

constexpr qsizetype kMaxTokenBytes = 1000;

#ifdef MV_HAVE_XCB

// The startup-notification protocol: the message with its closing zero byte, 20 bytes an event,
// the first of type _NET_STARTUP_INFO_BEGIN, to the root window.
void sendStartupMessage(xcb_connection_t *c, xcb_window_t root, const QByteArray &message)
{
    const xcb_atom_t begin = xcb::atomNamed(c, "_NET_STARTUP_INFO_BEGIN", false);
    const xcb_atom_t more = xcb::atomNamed(c, "_NET_STARTUP_INFO", false);
    const QByteArray bytes = message + '\0';
    for (qsizetype sent = 0; sent < bytes.size(); sent += 20) {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = root;
        event.type = sent == 0 ? begin : more;
        std::copy_n(bytes.constData() + sent, std::min<qsizetype>(20, bytes.size() - sent),
                    event.data.data8);
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
    }
}

bool activateOnX11(QWindow *window, const QByteArray &id)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    const auto w = xcb_window_t(window->winId());
    const xcb::Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    if (!tree)
        return false;
    // The window manager takes the start's time from the window's id for its check whether the
    // window may take the keyboard.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, xcb::atomNamed(c, "_NET_STARTUP_ID", false),
                        xcb::atomNamed(c, "UTF8_STRING", false), 8, uint32_t(id.size()),
                        id.constData());
    sendStartupMessage(c, tree->root, startupDoneMessage(id));
    const quint32 time = startupTimeOf(id);
    if (time != 0) {
        // As a window of a fresh start is activated: by the application, at the time the user
        // asked for the start.
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = w;
        event.type = xcb::atomNamed(c, "_NET_ACTIVE_WINDOW", false);
        event.data.data32[0] = 1;
        event.data.data32[1] = time;
        xcb_send_event(c, 0, tree->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&event));
    }
    xcb_flush(c);
    return time != 0;
}

#endif

} // namespace

QByteArray activationTokenOfThisStart()
{
    const QByteArray wayland = qgetenv("XDG_ACTIVATION_TOKEN");
    return usableActivationToken(wayland.isEmpty() ? qgetenv("DESKTOP_STARTUP_ID") : wayland);
}

QByteArray usableActivationToken(const QByteArray &token)
{
    if (token.size() > kMaxTokenBytes)
        return {};
    const bool printable
        = std::all_of(token.begin(), token.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
    return printable ? token : QByteArray();
}

bool activateForStart(QWindow *window, const QByteArray &token)
{
    const QByteArray id = usableActivationToken(token);
    if (!window || id.isEmpty())
        return false;
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        // Qt's Wayland shell hands the compositor this token with the window's next activation
        // and forgets it then.
        qputenv("XDG_ACTIVATION_TOKEN", id);
        return false;
    }
#ifdef MV_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return activateOnX11(window, id);
#endif
    return false;
}

QByteArray startupDoneMessage(const QByteArray &id)
{
    QByteArray value = id;
    if (id.contains(' ') || id.contains('"') || id.contains('\\')) {
        value.replace('\\', "\\\\");
        value.replace('"', "\\\"");
        value = '"' + value + '"';
    }
    return "remove: ID=" + value;
}

quint32 startupTimeOf(const QByteArray &id)
{
    const qsizetype at = id.lastIndexOf("_TIME");
    if (at < 0)
        return 0;
    bool ok = false;
    const quint32 time = id.mid(at + 5).toUInt(&ok);
    return ok ? time : 0;
}

} // namespace platform
