#pragma once

// What the program's own xcb calls share: replies freed as xcb hands them out, and atoms by name.
// Only for files built with xcb (MV_HAVE_XCB).

#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace platform::xcb {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T> using Reply = std::unique_ptr<T, FreeReply>;

inline xcb_atom_t atomNamed(xcb_connection_t *c, const char *name, bool onlyIfExists = true)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, onlyIfExists ? 1 : 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace platform::xcb
