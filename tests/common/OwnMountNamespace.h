#pragma once

// A test that mounts (a small tmpfs that fills up, a read-only bind) does so in a mount namespace
// of its own, so that it needs no root and leaves the computer's mounts alone: a user who is not
// root gets a user namespace around it in which the test is root, as `unshare -rm` gives. Called
// first in main(), while the process has one thread (the kernel makes a user namespace for no
// other). The tests' own `mount` and `umount` run in it as its children.

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace mvtest {

namespace detail {

inline bool writeProcFile(const char *path, const std::string &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return written;
}

} // namespace detail

// Whether the process may mount now; false leaves it as it was (the mounting cases skip).
inline bool enterOwnMountNamespace()
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return false;
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        if (!detail::writeProcFile("/proc/self/setgroups", "deny")
            || !detail::writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
            || !detail::writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    // What is mounted here stays here.
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace mvtest
