#include "platform/RegularFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool isRegularFile(const QString &path)
{
    struct stat info
    {
    };
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0
        && S_ISREG(info.st_mode);
}

bool openRegularFile(QFile &file, const QString &path, QString *problem)
{
    file.close();
    file.setFileName(path);
    // The system's reason; a FIFO, a device or a socket is an invalid argument to a reading.
    const auto refuse = [problem](int error) {
        if (problem)
            *problem = qt_error_string(error);
        return false;
    };
    // Looked at before the open, so that no device is opened at all; the open itself does not
    // wait, and what it opened is looked at again.
    struct stat before
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &before) != 0)
        return refuse(path.isEmpty() ? ENOENT : errno);
    if (!S_ISREG(before.st_mode))
        return refuse(S_ISDIR(before.st_mode) ? EISDIR : EINVAL);
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refuse(errno);
    struct stat info
    {
    };
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int error = !S_ISREG(info.st_mode) ? EINVAL : errno;
        ::close(fd);
        return refuse(error);
    }
    return true;
}

QString fileIdentity(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return QStringLiteral("%1:%2").arg(qulonglong(info.st_dev)).arg(qulonglong(info.st_ino));
}

} // namespace platform
