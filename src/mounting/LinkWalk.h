#pragma once

// The walk through a drive's folder for the links in it, which the drive guard judges before a
// run. A game's folder may hold a hundred thousand files in folders thirty deep, or lie on a slow
// disk: the walk then takes seconds. On the window's thread it runs on a thread of its own while
// the window goes on painting; past a moment a window shows how far it has come and lets the user
// stop it. A stopped walk knows nothing of the folder: the guard then gives DOS none of it.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace mounting {

// A link found below the folder: its path and where it leads (empty where that cannot be told),
// both by their bytes as DOSBox reads them.
struct FoundLink
{
    QByteArray path;
    QString destination;
};

// How far a walk has come, and the wish to stop it, shared between the thread that walks and the
// one that waits for it.
struct WalkProgress
{
    std::atomic<qint64> entries {0};
    std::atomic<bool> stop {false};
};

// Every link below `folder` in the order the host lists each folder, without following one;
// nothing when `progress` asked the walk to stop before its end.
std::optional<QList<FoundLink>> linksBelow(const QByteArray &folder,
                                           WalkProgress *progress = nullptr);

// What the window's thread shows once a walk has lasted a moment: given the folder and the walk's
// progress, it shows a window (whose stop sets `stop`) and gives what closes it.
using WalkWindow = std::function<std::function<void()>(const QString &folder,
                                                       std::shared_ptr<WalkProgress> progress)>;
void setWalkWindow(WalkWindow window);

// The links below `folder` for the guard: on the application's thread walked on a thread of its
// own, the events of the window's thread going on (input waits until the walk window is up),
// elsewhere at once. Nothing when the user stopped the walk.
std::optional<QList<FoundLink>> walkForLinks(const QByteArray &folder);

// While one is alive on the application's thread, each folder is walked once and its links
// remembered: a run's preparation judges its drives twice (the drive lines, then its configuration
// file's), and the user waits for a big folder once. They nest; the innermost remembers.
class WalksRemembered
{
public:
    WalksRemembered();
    ~WalksRemembered();
    WalksRemembered(const WalksRemembered &) = delete;
    WalksRemembered &operator=(const WalksRemembered &) = delete;

    const QList<FoundLink> *linksOf(const QByteArray &folder) const;
    void remember(const QByteArray &folder, const QList<FoundLink> &links);

private:
    QHash<QByteArray, QList<FoundLink>> m_links;
    WalksRemembered *m_outer = nullptr;
};

// How many walks were stopped since the program started, by the user or by the program's quit:
// what began before a walk and must not go on without it (a run's start) compares the count.
quint64 stoppedWalks();

// Called on the walking thread before it reads anything, given the walk's progress: a test holds
// the walk there, as long as it likes or until the walk is asked to stop.
using WalkPause = std::function<void(const WalkProgress &progress)>;
void setWalkPauseForTesting(WalkPause pause);

} // namespace mounting
