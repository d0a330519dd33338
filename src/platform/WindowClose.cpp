/*
 * Finds the windows of other programs by their class and asks them to close, over an X connection
 * opened for each call. The search walks the window tree of each screen, then keeps the windows
 * that bear the mark and accept the close request; both public functions rest on it. Built without
 * XCB, they find nothing and answer false.
 */
#include "platform/WindowClose.h"

#ifdef MV_HAVE_XCB
#include <QByteArray>
#include <QList>

#include <vector>

#include "platform/XcbReplies.h"
#endif

namespace platform {

#ifdef MV_HAVE_XCB

namespace {

using xcb::atomNamed;
using xcb::Reply;

struct Connection
{
    // xcb_connect gives back an object even when it fails, so ok() must be asked before any
    // request, and the destructor disconnects in either case.
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    ~Connection() { xcb_disconnect(c); }
    bool ok() const { return c && !xcb_connection_has_error(c); }
};

// The windows below the root, down to the clients a window manager frames.
std::vector<xcb_window_t> windowsBelow(xcb_connection_t *c, xcb_window_t root)
{
    std::vector<xcb_window_t> found;
    std::vector<xcb_window_t> level {root};
    // Three levels, the root itself left out: a client without a frame is found at the first, one
    // inside a window manager's frame at the second or third.
    for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
        std::vector<xcb_query_tree_cookie_t> cookies;
        cookies.reserve(level.size());
        // The requests of a level all go out before the first reply is awaited, so a level costs
        // about one round trip, not one for each window.
        for (const xcb_window_t w : level)
            cookies.push_back(xcb_query_tree(c, w));
        level.clear();
        for (const xcb_query_tree_cookie_t cookie : cookies) {
            const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, cookie, nullptr));
            // A window may vanish between being listed and being asked; it is passed over and the
            // walk goes on.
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

// Whether the class of a window, its WM_CLASS value (the instance's name and the class's, each
// ended by a zero byte), names `mark`.
bool classNames(const xcb_get_property_reply_t *reply, const QByteArray &mark)
{
    if (!reply || reply->format != 8)
        return false;
    const QByteArray value(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    // "game", zero, "Game", zero splits into "game", "Game" and an empty last piece. An empty mark
    // would match that piece, which is why windowsMarked turns it away. The match is exact, letter
    // case included.
    const QList<QByteArray> names = value.split('\0');
    return names.contains(mark);
}

// The top-level windows that bear `mark` as their class and take the close request.
std::vector<xcb_window_t> windowsMarked(xcb_connection_t *c, const QByteArray &mark)
{
    const xcb_atom_t protocols = atomNamed(c, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atomNamed(c, "WM_DELETE_WINDOW");
    if (mark.isEmpty() || protocols == XCB_ATOM_NONE || deleteWindow == XCB_ATOM_NONE)
        return {};

    std::vector<xcb_window_t> windows;
    for (xcb_screen_iterator_t s = xcb_setup_roots_iterator(xcb_get_setup(c)); s.rem;
         xcb_screen_next(&s)) {
        const std::vector<xcb_window_t> below = windowsBelow(c, s.data->root);
        windows.insert(windows.end(), below.begin(), below.end());
    }
    std::vector<xcb_get_property_cookie_t> classes;
    std::vector<xcb_get_property_cookie_t> taken;
    classes.reserve(windows.size());
    taken.reserve(windows.size());
    for (const xcb_window_t w : windows) {
        // Lengths are asked in units of four bytes: up to 1,024 bytes of class here, and up to 32
        // atoms below.
        classes.push_back(xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256));
        taken.push_back(xcb_get_property(c, 0, w, protocols, XCB_ATOM_ATOM, 0, 32));
    }
    std::vector<xcb_window_t> found;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // Both replies are fetched before either is judged, so that a skipped window leaves none
        // waiting on the connection.
        const Reply<xcb_get_property_reply_t> named(xcb_get_property_reply(c, classes[i], nullptr));
        const Reply<xcb_get_property_reply_t> asks(xcb_get_property_reply(c, taken[i], nullptr));
        if (!classNames(named.get(), mark) || !asks || asks->format != 32)
            continue;
        // Only the windows that take the close request: a program's own top-level windows.
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(asks.get()));
        // The length comes in bytes and an atom takes four: 8 bytes are two atoms.
        const int count = xcb_get_property_value_length(asks.get()) / 4;
        for (int a = 0; a < count; ++a) {
            if (atoms[a] == deleteWindow) {
                found.push_back(windows[i]);
                // One entry for a window is enough, even if its list names the atom twice.
                break;
            }
        }
    }
    return found;
}

} // namespace

// False also when the X server cannot be reached, so it does not prove that the windows are gone.
bool hasWindowsMarked(const QString &mark)
{
    if (mark.isEmpty())
        return false;
    const Connection x;
    return x.ok() && !windowsMarked(x.c, mark.toUtf8()).empty();
}

// True means that at least one window was found and sent the request, not that it has closed: the
// program behind it may ask its user first or refuse.
bool closeWindowsMarked(const QString &mark)
{
    if (mark.isEmpty())
        return false;
    const Connection x;
    if (!x.ok())
        return false;
    xcb_connection_t *c = x.c;
    const std::vector<xcb_window_t> windows = windowsMarked(c, mark.toUtf8());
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
        // With an empty event mask the server delivers the event to the client that created the
        // window, whatever events that client selected.
        xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    }
    // Delivered before the connection goes.
    const Reply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return !windows.empty();
}

#else

bool hasWindowsMarked(const QString &)
{
    return false;
}

bool closeWindowsMarked(const QString &)
{
    return false;
}

#endif

} // namespace platform
