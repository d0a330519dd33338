#include "core/SaveFile.h"

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <QRandomGenerator>

#include <atomic>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/TextCuts.h"
#include "platform/PathForms.h"

namespace core {

namespace {

// Links a save follows to the file they lead to before it gives up (the system's own limit).
constexpr int kMostLinks = 40;
// Names tried for a new file before the save gives up: one is taken only by another save's.
constexpr int kNameTries = 100;
// The most bytes a file's name may have on the systems the program runs on.
constexpr qsizetype kLongestName = 255;

std::atomic_bool &namelessFiles()
{
    static std::atomic_bool nameless {true};
    return nameless;
}

} // namespace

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
    // A save writes through links to the file they lead to, as an editor does, and where the
    // system leads: a link's ".." climbs from the folder the link really lies in.
    m_target = m_result.path;
    for (int hops = 0; QFileInfo(m_target).isSymLink(); ++hops) {
        if (hops == kMostLinks)
            return fail(SaveResult::Status::OpenFailed, ELOOP);
        errno = 0;
        const QByteArray next = platform::linkLeadsTo(QFile::encodeName(m_target));
        if (next.isEmpty())
            return fail(SaveResult::Status::OpenFailed, errno != 0 ? errno : ENOENT);
        m_target = QFile::decodeName(next);
    }
    const QByteArray target = QFile::encodeName(m_target);
    struct stat existing = {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return fail(SaveResult::Status::OpenFailed, EISDIR);
    // A file its owner made read-only stays as it is: the new one would take its place.
    if (exists && ::access(target.constData(), W_OK) != 0)
        return fail(SaveResult::Status::OpenFailed, errno);
    errno = 0;
    int handle = -1;
#ifdef O_TMPFILE
    // Where the system can, the new file has no name until it is complete: a save cut short
    // leaves nothing behind. It is given one through /proc.
    if (namelessFiles() && ::access("/proc/self/fd", F_OK) == 0)
        handle = ::open(QFile::encodeName(QFileInfo(m_target).absolutePath()).constData(),
                        O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#endif
    if (handle < 0) {
        for (int tries = 0; handle < 0 && tries < kNameTries; ++tries) {
            m_newName = newFileNameOf(m_target);
            handle = ::open(QFile::encodeName(m_newName).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (handle < 0 && errno != EEXIST)
                break;
        }
        if (handle < 0) {
            const int osError = errno;
            m_newName.clear();
            return fail(SaveResult::Status::OpenFailed, osError);
        }
    }
    // The file keeps the access rights it had; a new one gets the usual ones.
    if (exists)
        (void)::fchmod(handle, existing.st_mode & 07777);
    // Unbuffered: a write the disk refuses fails at once, not later in a flush nobody checks.
    if (!m_file.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        if (!m_newName.isEmpty())
            ::unlink(QFile::encodeName(m_newName).constData());
        m_newName.clear();
        return fail(SaveResult::Status::OpenFailed, 0);
    }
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
    // A disk that delays its allocation reports a full disk only here; a file system that cannot
    // sync (EINVAL) has nothing more to report.
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        fail(SaveResult::Status::WriteFailed, errno);
        cancel();
        return m_result;
    }
    if (m_newName.isEmpty()) {
        const QByteArray own = "/proc/self/fd/" + QByteArray::number(m_file.handle());
        // Where there is no old file, the new one takes its name at once.
        if (::linkat(AT_FDCWD, own.constData(), AT_FDCWD, QFile::encodeName(m_target).constData(),
                     AT_SYMLINK_FOLLOW)
            == 0) {
            m_file.close();
            m_open = false;
            m_result.status = SaveResult::Status::Saved;
            return m_result;
        }
        // Else it takes a name of its own first: the rename that puts it in place of the old
        // one is then one step, and the old file is there until it is done.
        bool named = false;
        for (int tries = 0; !named && tries < kNameTries; ++tries) {
            m_newName = newFileNameOf(m_target);
            named = ::linkat(AT_FDCWD, own.constData(), AT_FDCWD,
                             QFile::encodeName(m_newName).constData(), AT_SYMLINK_FOLLOW)
                == 0;
            if (!named && errno != EEXIST)
                break;
        }
        if (!named) {
            m_newName.clear();
            fail(SaveResult::Status::ReplaceFailed, errno);
            cancel();
            return m_result;
        }
    }
    m_file.close();
    m_open = false;
    const QByteArray newName = QFile::encodeName(m_newName);
    m_newName.clear();
    if (::rename(newName.constData(), QFile::encodeName(m_target).constData()) == 0) {
        m_result.status = SaveResult::Status::Saved;
    } else {
        fail(SaveResult::Status::ReplaceFailed, errno);
        ::unlink(newName.constData());
    }
    return m_result;
}

void SaveFile::cancel()
{
    if (!m_open)
        return;
    m_open = false;
    m_file.close();
    if (!m_newName.isEmpty())
        ::unlink(QFile::encodeName(m_newName).constData());
    m_newName.clear();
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

QString SaveFile::newFileNameOf(const QString &path)
{
    // The mark and its letters fit in a name of the system's longest: a longer name gives up
    // characters of its end for them.
    const QFileInfo file(path);
    const qsizetype added = qsizetype(qstrlen(kNewFileMark)) + kNewFileLetters;
    const QString own = leftWholeCharactersInUtf8(file.fileName(), kLongestName - added);
    QString name = (own.size() == file.fileName().size() ? path : file.path() + u'/' + own)
        + QLatin1String(kNewFileMark);
    for (int letter = 0; letter < kNewFileLetters; ++letter) {
        const int pick = int(QRandomGenerator::global()->bounded(52));
        name += QChar(pick < 26 ? u'a' + pick : u'A' + (pick - 26));
    }
    return name;
}

void SaveFile::useNamelessFilesForTesting(bool nameless)
{
    namelessFiles() = nameless;
}

QStringList SaveFile::leftOverFiles(const QString &folder)
{
    static const QRegularExpression unfinished(
        QStringLiteral("^.+%1[A-Za-z]{%2}$")
            .arg(QRegularExpression::escape(QLatin1String(kNewFileMark)))
            .arg(kNewFileLetters));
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
    return leftOver.left(leftOver.size() - qsizetype(qstrlen(kNewFileMark)) - kNewFileLetters);
}

void SaveFile::removeLeftOversOf(const QString &path, const QStringList &leftOvers)
{
    const QString name = QFileInfo(path).fileName();
    for (const QString &leftOver : leftOvers) {
        if (QFileInfo(savedFileOf(leftOver)).fileName() == name)
            QFile::remove(leftOver);
    }
}

void SaveFile::removeLeftOversOf(const QString &path)
{
    removeLeftOversOf(path, leftOverFiles(QFileInfo(path).absolutePath()));
}

} // namespace core
