#pragma once

// A disk that refuses bytes as a full one does, without root: files larger than a limit cannot be
// written by this process while the limit lives. The write fails with EFBIG instead of the signal
// that would end the process. The limit holds for every file the process writes, its own output
// too: say nothing while it lives.

#include <csignal>
#include <sys/resource.h>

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

} // namespace mvtest
