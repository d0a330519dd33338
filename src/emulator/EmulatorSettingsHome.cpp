#include "emulator/EmulatorSettingsHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <QHash>
#include <QMutex>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/AppSupportFolders.h"
#include "data/SettingsLines.h"
#include "emulator/RunOutputs.h"
#include "emulator/RunReach.h"
#include "platform/PathForms.h"
#include "platform/RegularFile.h"

namespace emulator {

void makeSettingsFolders(const QString &settingsHome)
{
    if (settingsHome.isEmpty())
        return;
    for (const QString &folder : {settingsDosbox(settingsHome), settingsConfig(settingsHome),
                                  settingsData(settingsHome), settingsCache(settingsHome)})
        QDir().mkpath(folder);
    // DOSBox Staging makes its settings folder at its first start but writes its settings file
    // there only when it is started without a configuration file of the run. Where it finds no
    // file there it reads ~/.dosbox instead, or no settings file at all: a file of its settings,
    // with nothing set, keeps it to its own folder.
    const QString staging = settingsConfig(settingsHome) + QStringLiteral("/dosbox");
    const QString file = staging + QStringLiteral("/dosbox-staging.conf");
    if (QDir().mkpath(staging) && !QFileInfo::exists(file))
        writeRunHomeFile(file, "# DOSBox Staging's own settings for the runs of this program.\n");
}

bool writeRunHomeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    QFile file(path);
    // Unbuffered: a write the disk refuses fails here, with the system's reason in errno.
    errno = 0;
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)
        && file.write(bytes) == bytes.size())
        return true;
    const int osError = errno;
    // A part of a file would be read as the whole of it.
    if (file.isOpen()) {
        file.close();
        QFile::remove(path);
    }
    if (reason)
        *reason = osError != 0 ? qt_error_string(osError) : file.errorString();
    return false;
}

bool copyRunHomeFile(const QString &from, const QString &to, QString *reason)
{
    QFile source;
    if (!platform::openRegularFile(source, from))
        return true;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return true;
    return writeRunHomeFile(to, bytes, reason);
}

namespace {

const QLatin1String kRunHomePrefix("run-");
// The random letters of a run's home's name, after the prefix.
constexpr int kRunHomeLetters = 13;

// The mark of a run home that is in use: a lock beside it that the program holds while the run
// lasts, which the kernel lets go when the program ends, however it ends. A home whose lock can
// be taken is no running program's.
QString lockOf(const QString &runHome)
{
    return runHome + QStringLiteral(".lock");
}

QMutex &heldLock()
{
    static QMutex lock;
    return lock;
}

// The locks this program holds, by home. Version queries make homes on threads of their own.
QHash<QString, int> &heldLocks()
{
    static QHash<QString, int> locks;
    return locks;
}

// Locks the open lock file `fd` of `runHome` and keeps it as the home's held lock; closes it
// where another open of the file holds the lock, this program's included.
bool lockAndHold(const QString &runHome, int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    const QMutexLocker locker(&heldLock());
    heldLocks().insert(runHome, fd);
    return true;
}

bool holdLockOf(const QString &runHome)
{
    const int fd = ::open(QFile::encodeName(lockOf(runHome)).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    return fd >= 0 && lockAndHold(runHome, fd);
}

// Gives up the lock of `runHome` and, unless `keepMark`, its file, the home left as it is.
void letGoOfLock(const QString &runHome, bool keepMark = false)
{
    if (!keepMark)
        QFile::remove(lockOf(runHome));
    const QMutexLocker locker(&heldLock());
    if (heldLocks().contains(runHome))
        ::close(heldLocks().take(runHome));
}

// Takes the mark of `runHome` when it is one the program left: its lock is there and no program
// holds it (one that ended before it could remove the home), or its outputs' note marks it (one
// whose outputs wait). A folder of that name with neither mark is none of the program's. The lock
// is then held, as a home of the program's own is, until removeRunSettingsHome(): another start
// meanwhile (one that could not take the data folder's lock either) finds the home in use, and
// does not put its outputs in their places a second time beside this one.
bool takeLeftBehind(const QString &runHome)
{
    {
        const QMutexLocker locker(&heldLock());
        if (heldLocks().contains(runHome))
            return false;
    }
    // Not waiting at the open: a FIFO of that name is no mark.
    const int fd = ::open(QFile::encodeName(lockOf(runHome)).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT && outputsWait(runHome) && holdLockOf(runHome);
    // The mark is a plain file of this account; a folder or another account's file of that
    // name is none, and neither is the folder beside it.
    struct stat mark
    {
    };
    if (::fstat(fd, &mark) != 0 || !S_ISREG(mark.st_mode) || mark.st_uid != ::geteuid()) {
        ::close(fd);
        return false;
    }
    return lockAndHold(runHome, fd);
}

// Removes the homes in `familyHome` that no program holds, their outputs put in their places first.
void removeLeftHomesIn(const QString &familyHome)
{
    const QDir family(familyHome);
    for (const QFileInfo &old : family.entryInfoList({kRunHomePrefix + QLatin1Char('*')},
                                                     QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The filter takes names in any letter case; the program makes its homes in one.
        if (old.isSymLink() || !old.fileName().startsWith(kRunHomePrefix)
            || !takeLeftBehind(old.absoluteFilePath()))
            continue;
        deliverRunOutputs(old.absoluteFilePath());
        removeRunSettingsHome(old.absoluteFilePath());
    }
}

// The accounts of a run's home are read with the calls that fill a buffer of the caller's:
// getpwuid() and getgrgid() fill one of the C library's for every thread, and a version query
// ahead makes its run's home on a thread of the pool while a run's start may make another here.
// Asks `lookUp`, one of those calls, for the entry of `id`, with a buffer that grows until the
// entry fits in it; false when there is none.
template<typename Entry, typename Id>
bool lookUpAccount(int (*lookUp)(Id, Entry *, char *, std::size_t, Entry **), Id id, Entry &entry,
                   std::vector<char> &buffer)
{
    Entry *found = nullptr;
    buffer.resize(16384);
    while (lookUp(id, &entry, buffer.data(), buffer.size(), &found) == ERANGE
           && buffer.size() < (std::size_t(1) << 20))
        buffer.resize(buffer.size() * 2);
    return found != nullptr;
}

// A line of /etc/passwd for the account `uid`, and one of /etc/group for the group `gid`.
QByteArray passwdLine(uid_t uid)
{
    passwd entry = {};
    std::vector<char> buffer;
    if (!lookUpAccount(::getpwuid_r, uid, entry, buffer))
        return {};
    return QByteArray(entry.pw_name) + ":x:" + QByteArray::number(entry.pw_uid) + ':'
        + QByteArray::number(entry.pw_gid) + ':' + QByteArray(entry.pw_gecos) + ':'
        + QByteArray(entry.pw_dir) + ':' + QByteArray(entry.pw_shell) + '\n';
}

QByteArray groupLine(gid_t gid)
{
    group entry = {};
    std::vector<char> buffer;
    if (!lookUpAccount(::getgrgid_r, gid, entry, buffer))
        return {};
    return QByteArray(entry.gr_name) + ":x:" + QByteArray::number(entry.gr_gid) + ":\n";
}

// The files of /etc a run is given from its own home: the accounts it needs to name its files
// (root and the user running it, each with its group), and a machine identity of this run alone,
// which the sound and bus clients read where the computer's own would tell who runs the game.
void makeEtcFiles(const QString &runHome)
{
    if (!QDir().mkpath(runHome + QStringLiteral("/.etc")))
        return;
    QByteArray users = passwdLine(0);
    QByteArray groups = groupLine(0);
    if (::getuid() != 0)
        users += passwdLine(::getuid());
    if (::getgid() != 0)
        groups += groupLine(::getgid());
    writeRunHomeFile(runHome + QStringLiteral("/.etc/passwd"), users);
    writeRunHomeFile(runHome + QStringLiteral("/.etc/group"), groups);
    // 128 random bits in the 32 lower-case hex digits the format asks for.
    QRandomGenerator *random = QRandomGenerator::system();
    QByteArray id;
    for (int i = 0; i < 4; ++i)
        id += QByteArray::number(random->generate(), 16).rightJustified(8, '0');
    writeRunHomeFile(runHome + QStringLiteral("/.etc/machine-id"), id + '\n');
}

} // namespace

QString runEtcFile(const QString &runHome, const char *name)
{
    const QString file = runHome + QStringLiteral("/.etc/") + QLatin1String(name);
    return !runHome.isEmpty() && QFileInfo(file).isFile() ? file : QString();
}

QString longestRunHomeName()
{
    return kRunHomePrefix + QString(kRunHomeLetters, u'x');
}

QString makeRunSettingsHome(const QString &familyHome, QString *problem)
{
    int osError = 0;
    const auto notMade = [&] {
        if (problem)
            *problem = QDir::toNativeSeparators(familyHome) + u'\n'
                + (osError != 0 ? qt_error_string(osError) : QString());
        return QString();
    };
    if (familyHome.isEmpty())
        return {};
    errno = 0;
    if (!QDir().mkpath(familyHome)) {
        osError = errno;
        return notMade();
    }
    removeLeftHomesIn(familyHome);
    const QDir family(familyHome);
    QRandomGenerator *random = QRandomGenerator::system();
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name = kRunHomePrefix
            + QString::number(random->generate64(), 36).rightJustified(kRunHomeLetters, u'0');
        const QString home = family.filePath(name);
        // The mark is held before the home is made: a home without it is one left behind, and
        // another start, of this program or of another thread here, removes such homes as it
        // makes its own.
        errno = 0;
        if (!holdLockOf(home)) {
            osError = errno;
            continue;
        }
        // Made here and nowhere else: a home of that name that is there already is not ours.
        errno = 0;
        if (!family.mkdir(name)) {
            osError = errno;
            letGoOfLock(home);
            continue;
        }
        makeSettingsFolders(home);
        makeEtcFiles(home);
        return home;
    }
    return notMade();
}

void removeRunSettingsHome(const QString &runHome)
{
    const QFileInfo home(runHome);
    if (runHome.isEmpty() || !home.fileName().startsWith(kRunHomePrefix) || home.isSymLink())
        return;
    // A home whose outputs could not all be put in their places stays with what they hold, its
    // lock let go, so the next start tries again. The lock's file stays: another start may have
    // opened it while this one held it, and takes that one; a file made afresh would let a third
    // start hold the home at the same time and put the same outputs in their places again.
    if (outputsWait(runHome)) {
        letGoOfLock(runHome, true);
        return;
    }
    // The mark goes last, once the home is gone: until then the home is known to be in use, and
    // one that could not be removed whole keeps its lock's file, free, for the next start.
    letGoOfLock(runHome, !QDir(runHome).removeRecursively());
}

void removeLeftRunHomes()
{
    const QString families = emulatorSettingsHome(core::EmulatorVariant::None);
    if (families.isEmpty())
        return;
    const QDir all(QFileInfo(families).absolutePath());
    for (const QFileInfo &family : all.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!family.isSymLink())
            removeLeftHomesIn(family.absoluteFilePath());
    }
}

bool runOutputsWaitInside(const QString &folder)
{
    const QString families = emulatorSettingsHome(core::EmulatorVariant::None);
    if (families.isEmpty() || folder.isEmpty())
        return false;
    // The note names its places as the kernel sees them.
    const QString real = realRunPath(folder);
    const QDir all(QFileInfo(families).absolutePath());
    for (const QFileInfo &family : all.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (family.isSymLink())
            continue;
        for (const QFileInfo &home : QDir(family.absoluteFilePath())
                                         .entryInfoList({kRunHomePrefix + QLatin1Char('*')},
                                                        QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (home.isSymLink() || !outputsWait(home.absoluteFilePath()))
                continue;
            for (const QString &place : waitingPlaces(home.absoluteFilePath())) {
                if (platform::isInsideFolder(place, real))
                    return true;
            }
        }
    }
    return false;
}

} // namespace emulator
