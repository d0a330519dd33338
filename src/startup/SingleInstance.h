#pragma once

// One copy of the program at a time: two would write the same preferences and games list over each
// other at quit. The first start holds a lock file in the data folder for as long as it runs; a
// second start finds it taken, says so and ends before it reads or writes anything.

#include <QLockFile>
#include <QString>

#include <memory>

namespace startup {

class SingleInstance
{
public:
    enum class Status {
        // This is the only copy: the lock is held until this object goes.
        Acquired,
        // Another copy runs: nothing has been touched.
        AlreadyRunning,
        // The data folder cannot hold the lock (not writable); the start goes on without it, and
        // the start-up reports the folder itself.
        Unavailable,
        // Another copy runs and took the documents this start was given: this one ends.
        HandedOver,
    };

    // Takes the lock in `dataFolder` (by default the program's data folder), making that folder
    // when it does not exist yet. A lock left behind by a copy that crashed is taken over.
    Status acquire(const QString &dataFolder = defaultDataFolder());

    // Begins taking the lock of `dataFolder` on a thread of its own, while the start builds its
    // window: the lock is written through to the disk, which keeps the start waiting for it. The
    // next acquire() of the same folder takes its outcome; one for another folder leaves it.
    static void acquireAhead(const QString &dataFolder = defaultDataFolder());

    // Lets the lock go (at the end of the process): the next start takes it at once.
    void release() { m_lock.reset(); }

    // Another copy holds the lock of `dataFolder` and still runs: the system's lock of the file is
    // held, not merely the number it names taken by some process. Only reads the lock file.
    static bool heldByAnotherCopy(const QString &dataFolder);

    static QString defaultDataFolder();
    static QString lockFileName();

    // What a second start tells the user before it ends.
    static QString alreadyRunningText();

    // What acquire() found and the lock it holds when it was taken.
    struct Taking
    {
        Status status = Status::Unavailable;
        std::unique_ptr<QLockFile> lock;
    };

private:
    static Taking take(const QString &dataFolder);

    std::unique_ptr<QLockFile> m_lock;
};

} // namespace startup
