#include "mounting/LinkWalk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QThread>

#include <cstring>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/WorkOnItsThread.h"
#include "platform/PathForms.h"

namespace mounting {

namespace {

// How long a walk goes on before its window shows: a game's usual folder is walked well before,
// and no window flashes up at each start.
constexpr int kWindowAfterMs = 400;

struct WalkHooks
{
    QMutex lock;
    WalkWindow window;
    WalkPause pause;
    std::atomic<quint64> stopped {0};
};

WalkHooks &hooks()
{
    static WalkHooks each;
    return each;
}

// The innermost WalksRemembered alive; only the application's thread makes them.
WalksRemembered *rememberedNow = nullptr;

bool onApplicationThread()
{
    const auto *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// `path` without "." and ".." and doubled slashes, as QDir::cleanPath() makes it, by its bytes.
QByteArray cleanBytes(const QByteArray &path)
{
    QList<QByteArray> kept;
    for (const QByteArray &part : path.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            if (!kept.isEmpty())
                kept.removeLast();
            continue;
        }
        kept.append(part);
    }
    return '/' + kept.join('/');
}

// Where a link leads: the path it resolves to, or, where that is not there (yet), the path it
// names, resolved as far as it exists. A place made after the check would be there for the run.
// The link is named by its bytes: its name, or one of its folders', may not be UTF-8.
QString linkDestination(const QByteArray &link)
{
    if (const QByteArray real = platform::resolvedPathBytes(link); !real.isEmpty())
        return QFile::decodeName(real);
    // A relative target is read from where the link really lies: the game's folder may be
    // reached through a link, and a ".." climbs from its real place.
    const QByteArray target = platform::linkLeadsTo(link);
    if (target.isEmpty())
        return {};
    // The part that exists, with its links resolved, and the rest as named.
    QByteArray existing = cleanBytes(target);
    QByteArray rest;
    while (existing != "/" && platform::resolvedPathBytes(existing).isEmpty()) {
        const qsizetype slash = existing.lastIndexOf('/');
        rest = existing.mid(slash) + rest;
        existing = slash > 0 ? existing.left(slash) : QByteArray("/");
    }
    const QByteArray base = platform::resolvedPathBytes(existing);
    return QDir::cleanPath(QFile::decodeName((base.isEmpty() ? existing : base) + rest));
}

} // namespace

std::optional<QList<FoundLink>> linksBelow(const QByteArray &folder, WalkProgress *progress)
{
    // The entries are read by their bytes: Qt lists none whose name is not UTF-8 (a folder of an
    // old Latin-1 archive), and DOSBox lists, enters and follows them all.
    struct Open
    {
        DIR *dir;
        QByteArray path;
    };
    std::vector<Open> open;
    const auto enter = [&open](const QByteArray &path) {
        if (DIR *dir = ::opendir(path.constData()))
            open.push_back({dir, path});
    };
    const auto closeAll = [&open] {
        for (const Open &each : open)
            ::closedir(each.dir);
        open.clear();
    };
    QList<FoundLink> links;
    enter(folder);
    while (!open.empty()) {
        if (progress && progress->stop.load(std::memory_order_relaxed)) {
            closeAll();
            return std::nullopt;
        }
        const dirent *entry = ::readdir(open.back().dir);
        if (!entry) {
            ::closedir(open.back().dir);
            open.pop_back();
            continue;
        }
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (progress)
            progress->entries.fetch_add(1, std::memory_order_relaxed);
        const QByteArray &in = open.back().path;
        const QByteArray path = (in.endsWith('/') ? in : in + '/') + name;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat info
            {
            };
            if (::lstat(path.constData(), &info) != 0)
                continue;
            type = S_ISLNK(info.st_mode) ? DT_LNK : S_ISDIR(info.st_mode) ? DT_DIR : DT_REG;
        }
        if (type == DT_LNK)
            links.append({path, linkDestination(path)});
        else if (type == DT_DIR)
            enter(path);
    }
    return links;
}

void setWalkWindow(WalkWindow window)
{
    const QMutexLocker locked(&hooks().lock);
    hooks().window = std::move(window);
}

std::optional<QList<FoundLink>> walkForLinks(const QByteArray &folder)
{
    WalkHooks &each = hooks();
    WalkPause pause;
    WalkWindow window;
    {
        const QMutexLocker locked(&each.lock);
        pause = each.pause;
        window = each.window;
    }
    if (!onApplicationThread()) {
        if (pause)
            pause(WalkProgress());
        return linksBelow(folder);
    }
    WalksRemembered *memory = rememberedNow;
    if (memory) {
        if (const QList<FoundLink> *known = memory->linksOf(folder))
            return *known;
    }
    // The walk's own thread writes its result; this one reads it only after the thread's end.
    auto progress = std::make_shared<WalkProgress>();
    std::optional<QList<FoundLink>> found;
    // Until the window is up, the user's input waits: a second click would start a second run
    // of the same game halfway through this one's preparation. The window then keeps the user's
    // input to itself while the rest of the program waits.
    core::waitForWorkOnItsThread(
        QStringLiteral("FolderWalk"),
        [&found, &folder, &progress, &pause] {
            if (pause)
                pause(*progress);
            found = linksBelow(folder, progress.get());
        },
        kWindowAfterMs,
        window ? std::function<std::function<void()>()>(
            [&window, &folder, &progress] { return window(QFile::decodeName(folder), progress); })
               : std::function<std::function<void()>()>(),
        true, [&progress] { progress->stop.store(true); });
    if (!found)
        each.stopped.fetch_add(1);
    else if (memory && memory == rememberedNow)
        memory->remember(folder, *found);
    return found;
}

WalksRemembered::WalksRemembered()
{
    if (onApplicationThread()) {
        m_outer = rememberedNow;
        rememberedNow = this;
    }
}

WalksRemembered::~WalksRemembered()
{
    if (rememberedNow == this)
        rememberedNow = m_outer;
}

const QList<FoundLink> *WalksRemembered::linksOf(const QByteArray &folder) const
{
    const auto known = m_links.constFind(folder);
    return known == m_links.constEnd() ? nullptr : &*known;
}

void WalksRemembered::remember(const QByteArray &folder, const QList<FoundLink> &links)
{
    m_links.insert(folder, links);
}

quint64 stoppedWalks()
{
    return hooks().stopped.load();
}

void setWalkPauseForTesting(WalkPause pause)
{
    const QMutexLocker locked(&hooks().lock);
    hooks().pause = std::move(pause);
}

} // namespace mounting
