#include "platform/WindowClose.h"

#ifdef MV_HAVE_XCB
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

} // namespace

bool closeWindowsOfProcess(qint64 pid)
{
    if (pid <= 0)
        return false;
    const Connection x;
    if (!x.ok())
        return false;
    xcb_connection_t *c = x.c;
    const xcb_atom_t protocols = atomNamed(c, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atomNamed(c, "WM_DELETE_WINDOW");
    const xcb_atom_t ownPid = atomNamed(c, "_NET_WM_PID");
    if (protocols == XCB_ATOM_NONE || deleteWindow == XCB_ATOM_NONE)
        return false;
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

    bool closed = false;
    for (const xcb_window_t w : closable) {
        quint32 owner = serverKnowsPids ? serverPidOf(c, w) : 0;
        if (owner == 0 && ownPid != XCB_ATOM_NONE) {
            const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
                c, xcb_get_property(c, 0, w, ownPid, XCB_ATOM_CARDINAL, 0, 1), nullptr));
            if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4)
                std::memcpy(&owner, xcb_get_property_value(reply.get()), 4);
        }
        if (qint64(owner) != pid)
            continue;
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = w;
        event.type = protocols;
        event.data.data32[0] = deleteWindow;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
        closed = true;
    }
    // Delivered before the connection goes.
    const Reply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return closed;
}

#else

bool closeWindowsOfProcess(qint64)
{
    return false;
}

#endif

} // namespace platform
