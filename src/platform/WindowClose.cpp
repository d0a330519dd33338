#include "platform/WindowClose.h"

#ifdef MV_HAVE_XCB
#include <QFile>
#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#endif

namespace platform {

#ifdef MV_HAVE_XCB

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T> using Reply = std::unique_ptr<T, FreeReply>;

struct Connection
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    ~Connection() { xcb_disconnect(c); }
    bool ok() const { return c && !xcb_connection_has_error(c); }
};

xcb_atom_t atomNamed(xcb_connection_t *c, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The windows below the root, down to the clients a window manager frames.
std::vector<xcb_window_t> windowsBelow(xcb_connection_t *c, xcb_window_t root)
{
    std::vector<xcb_window_t> found;
    std::vector<xcb_window_t> level {root};
    for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
        std::vector<xcb_query_tree_cookie_t> cookies;
        cookies.reserve(level.size());
        for (const xcb_window_t w : level)
            cookies.push_back(xcb_query_tree(c, w));
        level.clear();
        for (const xcb_query_tree_cookie_t cookie : cookies) {
            const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, cookie, nullptr));
            if (!tree)
                continue;
            const xcb_window_t *children = xcb_query_tree_children(tree.get());
            const int count = xcb_query_tree_children_length(tree.get());
            level.insert(level.end(), children, children + count);
        }
        found.insert(found.end(), level.begin(), level.end());
    }
    return found;
}

// The X-Resource extension, through which the server tells the process behind a client.
xcb_extension_t resourceExtension = {"X-Resource", 0};

// The process id the server knows the client of `window` by (its QueryClientIds, the
// client's process id); 0 when it does not tell.
quint32 serverPidOf(xcb_connection_t *c, xcb_window_t window)
{
    struct
    {
        uint8_t major;
        uint8_t minor;
        uint16_t length;
        uint32_t specs;
        uint32_t client;
        uint32_t mask;
    } request {};
    constexpr uint32_t processIdMask = 2;
    request.specs = 1;
    request.client = window;
    request.mask = processIdMask;
    iovec parts[4];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    parts[3].iov_base = nullptr;
    parts[3].iov_len = 0;
    const xcb_protocol_request_t kind {2, &resourceExtension, 4, 0};
    const unsigned int sequence = xcb_send_request(c, XCB_REQUEST_CHECKED, parts + 2, &kind);
    xcb_generic_error_t *error = nullptr;
    const Reply<uint8_t> reply(static_cast<uint8_t *>(xcb_wait_for_reply(c, sequence, &error)));
    std::free(error);
    if (!reply)
        return 0;
    const auto word = [&reply](std::size_t at) {
        uint32_t value = 0;
        std::memcpy(&value, reply.get() + at, 4);
        return value;
    };
    const std::size_t size = 32 + std::size_t(word(4)) * 4;
    const uint32_t ids = word(8);
    std::size_t at = 32;
    for (uint32_t i = 0; i < ids && at + 12 <= size; ++i) {
        const uint32_t mask = word(at + 4);
        const uint32_t bytes = word(at + 8);
        at += 12;
        if (mask == processIdMask && bytes == 4 && at + 4 <= size)
            return word(at);
        at += bytes;
    }
    return 0;
}

// The pid by which `pid` knows itself, which it writes on its windows: the innermost of its pids
// where it runs in a PID namespace of its own.
quint32 ownPidOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (!line.startsWith("NSpid:"))
                continue;
            const QList<QByteArray> pids = line.mid(6).simplified().split(' ');
            bool ok = false;
            const quint32 inner = pids.constLast().toUInt(&ok);
            if (ok && inner > 0)
                return inner;
        }
    }
    return quint32(pid);
}

QByteArray propertyOf(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 64), nullptr));
    if (!reply)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The top-level windows of `pid` that take the close request. The X server's record of the
// client behind a window decides where it has one; otherwise the window's own note of its process
// and machine, as a window manager's close of a hung program reads them. A process in a PID
// namespace notes the pid it has there, one that every such namespace hands out, so its note
// counts only when the windows that bear it are those of one client alone.
std::vector<xcb_window_t> closableWindowsOf(xcb_connection_t *c, qint64 pid)
{
    const xcb_atom_t protocols = atomNamed(c, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atomNamed(c, "WM_DELETE_WINDOW");
    const xcb_atom_t ownPid = atomNamed(c, "_NET_WM_PID");
    const xcb_atom_t machine = atomNamed(c, "WM_CLIENT_MACHINE");
    if (protocols == XCB_ATOM_NONE || deleteWindow == XCB_ATOM_NONE)
        return {};
    const xcb_query_extension_reply_t *resources = xcb_get_extension_data(c, &resourceExtension);
    const bool serverKnowsPids = resources && resources->present;

    std::vector<xcb_window_t> windows;
    for (xcb_screen_iterator_t s = xcb_setup_roots_iterator(xcb_get_setup(c)); s.rem;
         xcb_screen_next(&s)) {
        const std::vector<xcb_window_t> below = windowsBelow(c, s.data->root);
        windows.insert(windows.end(), below.begin(), below.end());
    }
    // Only the windows that take the close request: a program's own top-level windows.
    std::vector<xcb_get_property_cookie_t> asked;
    asked.reserve(windows.size());
    for (const xcb_window_t w : windows)
        asked.push_back(xcb_get_property(c, 0, w, protocols, XCB_ATOM_ATOM, 0, 32));
    std::vector<xcb_window_t> closable;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, asked[i], nullptr));
        if (!reply || reply->format != 32)
            continue;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        for (int a = 0; a < count; ++a) {
            if (atoms[a] == deleteWindow) {
                closable.push_back(windows[i]);
                break;
            }
        }
    }

    const quint32 notedPid = ownPidOf(pid);
    const QByteArray host = QSysInfo::machineHostName().toLocal8Bit();
    std::vector<xcb_window_t> found;
    std::vector<xcb_window_t> noted;
    for (const xcb_window_t w : closable) {
        const quint32 client = serverKnowsPids ? serverPidOf(c, w) : 0;
        if (qint64(client) == pid) {
            found.push_back(w);
            continue;
        }
        // A client the server knows as another process reaches it through that one (a display
        // forwarded by ssh): only its note of the very pid counts, never a namespace's.
        if (client != 0 && notedPid != quint32(pid))
            continue;
        const QByteArray note
            = ownPid == XCB_ATOM_NONE ? QByteArray() : propertyOf(c, w, ownPid, XCB_ATOM_CARDINAL);
        if (note.size() != 4 || qFromUnaligned<quint32>(note.constData()) != notedPid)
            continue;
        const QByteArray onMachine
            = machine == XCB_ATOM_NONE ? QByteArray() : propertyOf(c, w, machine, XCB_ATOM_STRING);
        if (!onMachine.isEmpty() && onMachine != host)
            continue;
        noted.push_back(w);
    }
    if (notedPid != quint32(pid) && !noted.empty()) {
        // A client's windows share the high bits of their ids.
        const uint32_t clientMask = ~xcb_get_setup(c)->resource_id_mask;
        const uint32_t client = noted.front() & clientMask;
        if (std::any_of(noted.begin(), noted.end(),
                        [&](xcb_window_t w) { return (w & clientMask) != client; }))
            noted.clear();
    }
    found.insert(found.end(), noted.begin(), noted.end());
    return found;
}

} // namespace

bool hasClosableWindows(qint64 pid)
{
    if (pid <= 0)
        return false;
    const Connection x;
    return x.ok() && !closableWindowsOf(x.c, pid).empty();
}

bool closeWindowsOfProcess(qint64 pid)
{
    if (pid <= 0)
        return false;
    const Connection x;
    if (!x.ok())
        return false;
    xcb_connection_t *c = x.c;
    const std::vector<xcb_window_t> windows = closableWindowsOf(c, pid);
    const xcb_atom_t protocols = atomNamed(c, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atomNamed(c, "WM_DELETE_WINDOW");
    for (const xcb_window_t w : windows) {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = w;
        event.type = protocols;
        event.data.data32[0] = deleteWindow;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    }
    // Delivered before the connection goes.
    const Reply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return !windows.empty();
}

#else

bool hasClosableWindows(qint64)
{
    return false;
}

bool closeWindowsOfProcess(qint64)
{
    return false;
}

#endif

} // namespace platform
