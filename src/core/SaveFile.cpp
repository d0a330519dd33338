#include "core/SaveFile.h"

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace core {

QString SaveResult::detail() const
{
    return QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason;
}

SaveFile::SaveFile(const QString &path)
    : m_file(path)
{
    m_result.path = path;
}

SaveFile::~SaveFile()
{
    if (m_open)
        cancel();
}

bool SaveFile::fail(SaveResult::Status status, int osError)
{
    if (m_result.failed())
        return false;
    m_result.status = status;
    // Qt is left without a reason when a write stops part-way; the system's own is the better one.
    QString reason = osError != 0 ? qt_error_string(osError) : m_file.errorString();
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        reason = QCoreApplication::translate("SaveFile", "The disk did not take every byte.");
    m_result.reason = reason;
    return false;
}

bool SaveFile::open(bool makeFolder)
{
    if (makeFolder) {
        const QString folder = QFileInfo(m_result.path).absolutePath();
        errno = 0;
        if (!QDir().mkpath(folder)) {
            const int osError = errno;
            m_result.status = SaveResult::Status::FolderFailed;
            m_result.reason = osError != 0 && osError != EEXIST
                ? qt_error_string(osError)
                : QCoreApplication::translate("SaveFile", "The folder %1 could not be made.")
                      .arg(QDir::toNativeSeparators(folder));
            return false;
        }
    }
    errno = 0;
    // Unbuffered: a write the disk refuses fails at once, not later in a flush nobody checks.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(SaveResult::Status::OpenFailed, errno);
    m_open = true;
    return true;
}

bool SaveFile::write(QByteArrayView bytes)
{
    if (!m_open || failed())
        return false;
    errno = 0;
    if (m_file.write(bytes.data(), bytes.size()) != bytes.size())
        return fail(SaveResult::Status::WriteFailed, errno);
    return true;
}

bool SaveFile::seek(qint64 offset)
{
    if (!m_open || failed())
        return false;
    errno = 0;
    return m_file.seek(offset) || fail(SaveResult::Status::WriteFailed, errno);
}

bool SaveFile::resize(qint64 size)
{
    if (!m_open || failed())
        return false;
    errno = 0;
    return m_file.resize(size) || fail(SaveResult::Status::WriteFailed, errno);
}

SaveResult SaveFile::commit()
{
    if (!m_open)
        return m_result;
    if (failed()) {
        cancel();
        return m_result;
    }
    errno = 0;
    if (!m_file.flush()) {
        fail(SaveResult::Status::WriteFailed, errno);
        cancel();
        return m_result;
    }
#ifdef Q_OS_UNIX
    // A disk that delays its allocation reports a full disk only here; a file system that cannot
    // sync (EINVAL) has nothing more to report.
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        fail(SaveResult::Status::WriteFailed, errno);
        cancel();
        return m_result;
    }
#endif
    errno = 0;
    m_open = false;
    if (m_file.commit())
        m_result.status = SaveResult::Status::Saved;
    else
        fail(SaveResult::Status::ReplaceFailed, errno);
    return m_result;
}

void SaveFile::cancel()
{
    if (!m_open)
        return;
    m_open = false;
    m_file.cancelWriting();
    m_file.commit(); // after cancelWriting this only removes the temporary file
}

SaveResult SaveFile::save(const QString &path, QByteArrayView bytes, bool makeFolder)
{
    SaveFile file(path);
    if (file.open(makeFolder))
        file.write(bytes);
    return file.commit();
}

SaveResult SaveFile::saveChanged(const QString &path, QByteArrayView bytes)
{
    if (QFile current(path); current.size() == bytes.size() && current.open(QIODevice::ReadOnly)
        && current.readAll() == bytes) {
        SaveResult result;
        result.path = path;
        result.status = SaveResult::Status::Unchanged;
        return result;
    }
    return save(path, bytes);
}

QStringList SaveFile::leftOverFiles(const QString &folder)
{
    // Qt names them with six random letters of either case, all of one case now and then too.
    static const QRegularExpression unfinished(
        QStringLiteral("^.+\\.(?i:txt|conf|bat|html|MvGamesX64|MvToolbX64|MvToolbGmsX64)"
                       "\\.[A-Za-z]{6}$"));
    QStringList found;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (unfinished.match(name).hasMatch())
            found << dir.filePath(name);
    }
    return found;
}

QString SaveFile::savedFileOf(const QString &leftOver)
{
    return leftOver.left(leftOver.size() - 7);
}

bool SaveFile::mayBeUsersOwn(const QString &leftOver)
{
    const QString suffix = leftOver.right(6);
    return suffix == suffix.toLower() || suffix == suffix.toUpper();
}

} // namespace core
