#pragma once

// Documents given to a second start go to the copy that runs: the running copy listens on a local
// socket named after its data folder, beside its lock file; a second start with documents sends
// them there and ends. A message that is not ours, or too big, is ignored.

#include <future>
#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include "startup/SingleInstance.h"

namespace startup {

// The socket of the copy that uses `dataFolder`: a file beside the lock file, or, where that path
// is too long for a socket, a name made from the folder in the user's own folder for sockets
// (platform::ownRuntimeFolder). Empty where neither can be: no copy listens then.
QString handOverServerName(const QString &dataFolder);

// The command line as the system gave it (`argc`, `argv`), each argument as a text that names the
// same file again. An argument whose bytes the system's file-name encoding cannot give back (a
// Latin-1 folder name from an old archive on a UTF-8 system) would name another file, or none: it
// is left out and put into `unnamable`, as near as it can be shown.
QStringList commandLineArguments(int argc, const char *const *argv, QStringList *unnamable);
// What the user is told of such documents.
QString unnamableDocumentsText();

// What a second start hands over: its documents, none where it only asks the running copy to come
// forward, and the token its launcher gave it for the window it would have shown
// (platform/WindowActivation.h).
struct HandOver
{
    QStringList paths;
    QByteArray token;
};

// The message of a hand-over, and its reading: nothing for a message that is not one, is cut
// short, holds more than 1,000 paths or is larger than 1 MB. A message of an earlier build, which
// carries documents alone, is read too.
QByteArray handOverMessage(const HandOver &handOver);
std::optional<HandOver> readHandOverMessage(const QByteArray &message);

// Sends `handOver` to the copy that uses `dataFolder`. True when it took it.
bool handDocumentsOver(const HandOver &handOver, const QString &dataFolder, int timeoutMs = 3000);
// The same for a second start: while another copy holds the data folder's lock it may still be
// starting, before it listens, so the hand-over is tried again for up to `patienceMs`. False when
// no copy runs, or none took it.
bool handDocumentsToRunningCopy(const HandOver &handOver, const QString &dataFolder,
                                int patienceMs = 20000);

// The start of a copy given `paths`: it takes the lock of `dataFolder` through `instance`, and when
// another copy holds it, hands the documents over. Copies started at the same moment race for the
// lock, and the winner listens only a moment after it took it: the hand-over is tried again for up
// to `patienceMs`, and should the winner end meanwhile, this copy takes the lock and runs itself.
// HandedOver when another copy took the documents; AlreadyRunning when none did in time.
SingleInstance::Status takeLockOrHandOver(SingleInstance &instance, const HandOver &handOver,
                                          const QString &dataFolder, int patienceMs = 20000);

// The listening side, for as long as it lives. It listens on a thread of its own, so that a copy
// still busy with its start takes the documents of a second start at once.
class DocumentReceiver : public QObject
{
    Q_OBJECT
public:
    explicit DocumentReceiver(QObject *parent = nullptr);
    ~DocumentReceiver() override;
    // Starts listening for the copy that uses `dataFolder`; a socket left by a copy that crashed
    // is taken over, one another copy answers on is left to it. The listening begins on its thread:
    // the start goes on meanwhile, and a second start tries again until it listens. The outcome
    // tells false when it cannot listen.
    std::future<bool> listen(const QString &dataFolder);

    // Documents received from now on wait until release(): the copy is not ready for them yet.
    void hold();
    // Hands over the documents that waited, and every later one as it comes.
    void release();

Q_SIGNALS:
    // A second start asked this copy's window to come forward, under its launcher's token; before
    // its documents, if it brought any.
    void comeForwardAsked(const QByteArray &token);
    void documentsReceived(const QStringList &paths);

private:
    class ListeningEnd;
    void take(const QStringList &paths, const QByteArray &token);

    QThread m_thread;
    ListeningEnd *m_end;
    QStringList m_waiting;
    std::optional<QByteArray> m_waitingToken;
    bool m_holding = false;
};

} // namespace startup
