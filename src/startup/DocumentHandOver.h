#pragma once

// Documents given to a second start go to the copy that runs: the running copy listens on a local
// socket named after its data folder, beside its lock file; a second start with documents sends
// them there and ends. A message that is not ours, or too big, is ignored.

#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace startup {

// The socket of the copy that uses `dataFolder`: a file beside the lock file, or, where that path
// is too long for a socket, a name made from the folder.
QString handOverServerName(const QString &dataFolder);

// The documents named on a command line (the program's own name first), as full paths taken in
// `workingFolder`; options (beginning with "-") are left out.
QStringList documentsFromArguments(const QStringList &arguments, const QString &workingFolder);

// The message of a hand-over, and its reading: nothing for a message that is not one, is cut
// short, holds more than 1,000 paths or is larger than 1 MB.
QByteArray handOverMessage(const QStringList &paths);
std::optional<QStringList> readHandOverMessage(const QByteArray &message);

// Sends `paths` to the copy that uses `dataFolder`. True when it took them.
bool handDocumentsOver(const QStringList &paths, const QString &dataFolder, int timeoutMs = 3000);

// The listening side, for as long as it lives.
class DocumentReceiver : public QObject
{
    Q_OBJECT
public:
    explicit DocumentReceiver(QObject *parent = nullptr);
    // Starts listening for the copy that uses `dataFolder`; a socket left by a copy that crashed
    // is taken over. False when it cannot listen.
    bool listen(const QString &dataFolder);

Q_SIGNALS:
    void documentsReceived(const QStringList &paths);

private:
    void takeConnection();
    QLocalServer *m_server;
};

} // namespace startup
