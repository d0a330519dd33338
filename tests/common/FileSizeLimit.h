#pragma once

// A disk that refuses bytes as a full one does, without root: files larger than a limit cannot be
// written by this process while the limit lives. The write fails with EFBIG instead of the signal
// that would end the process. The limit holds for every file the process writes, its own output
// too: say nothing while it lives.

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/SaveFile.h"

namespace mvtest {

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }

    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before {};
};

// Runs `work` in a child process that the kernel ends as a kill would, at the byte `bytes` of the
// first file it writes past that size: the files and notes stay as they are at that byte. Copies
// go through names of their own, as on a disk without nameless files, so that a half file can be
// seen. Whether the child was ended there.
inline bool cutAtByte(rlim_t bytes, const std::function<void()> &work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        core::SaveFile::useNamelessFilesForTesting(false);
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit none {0, 0};
        setrlimit(RLIMIT_CORE, &none);
        rlimit limit {bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        work();
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status)
        && WTERMSIG(status) == SIGXFSZ;
}

} // namespace mvtest
