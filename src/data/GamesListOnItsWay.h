#pragma once

// The games list put on the disk on a thread of its own, so that the window does not wait while
// the disk does. One list is on its way at a time. Every other write of the list (the quit's, the
// copies sheet's) and a restore that moves the list aside wait for it first, so that the older list
// cannot land over theirs; whoever sent it learns how its write went on the thread that sent it,
// once, whether the thread ended on its own or was waited for.

#include <functional>

#include <QByteArray>
#include <QString>

#include "core/SaveFile.h"

namespace data {

// Writes `bytes` to `path` through core::SaveFile on a thread of its own (the folder made where it
// went missing), then calls `arrived` with the outcome on this thread. Waits first for a list still
// on its way.
void sendListOnItsWay(const QString &path, QByteArray bytes,
                      std::function<void(const core::SaveResult &)> arrived);
// Whether a list is on its way to the disk.
bool listOnItsWay();
// Waits until the list on its way, if any, is on the disk, and hands its outcome to its sender.
void waitForListOnItsWay();

// Tests: a disk that is slow to take the list. Each list sent from now on waits up to
// `milliseconds` before it is written, or until this is called with 0, which lets it go.
void holdListsOnTheirWayForTesting(int milliseconds);

} // namespace data
