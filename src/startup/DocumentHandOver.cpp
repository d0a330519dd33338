#include "startup/DocumentHandOver.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

#include "platform/SpecialFolders.h"
#include "startup/SingleInstance.h"

namespace startup {

namespace {

// The first builds sent documents alone; the second form carries the launcher's token first.
constexpr char DocumentsMagic[] = "MORVALINTH-OPEN-1";
constexpr char Magic[] = "MORVALINTH-OPEN-2";
constexpr qsizetype MaxTokenBytes = 1000;
constexpr qint64 MaxMessageBytes = 1024 * 1024;
constexpr qsizetype MaxPaths = 1000;
// A socket path is at most 107 bytes on Linux.
constexpr qsizetype MaxSocketPath = 100;

} // namespace

QString handOverServerName(const QString &dataFolder)
{
    const QString beside = QDir(dataFolder).filePath(QStringLiteral("Morvalinth.socket"));
    if (QFile::encodeName(beside).size() <= MaxSocketPath)
        return beside;
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(QDir::cleanPath(dataFolder)),
                                                     QCryptographicHash::Sha1)
                                .toHex()
                                .left(16);
    // Never in a folder all accounts share, where another account could listen under the name
    // first: it would take the documents, and answer every start that it runs already, so that
    // none would. Without a folder of the user's own there is no hand-over.
    const QString own = platform::ownRuntimeFolder();
    if (own.isEmpty())
        return {};
    const QString named = own + QStringLiteral("/morvalinth-") + QString::fromLatin1(hash);
    return QFile::encodeName(named).size() <= MaxSocketPath ? named : QString();
}

QStringList commandLineArguments(int argc, const char *const *argv, QStringList *unnamable)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString text = QFile::decodeName(bytes);
        if (i > 0 && QFile::encodeName(text) != bytes) {
            if (unnamable)
                *unnamable << text;
            continue;
        }
        arguments << text;
    }
    return arguments;
}

QString unnamableDocumentsText()
{
    return QCoreApplication::translate(
        "DocumentHandOver",
        "These documents cannot be opened: their names are not written in the system's "
        "character encoding (UTF-8), so the program cannot name them to the system again. "
        "Rename them (a file manager can), then open them once more.");
}

namespace {

QByteArray messageOf(const char *magic, const HandOver &handOver)
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << QByteArray(magic);
    if (qstrcmp(magic, Magic) == 0)
        out << handOver.token;
    out << handOver.paths;
    return message;
}

enum class Sent { NoCopy, Taken, NotTaken };

Sent sendMessage(const QByteArray &message, const QString &dataFolder, int timeoutMs)
{
    const QString name = handOverServerName(dataFolder);
    if (name.isEmpty())
        return Sent::NoCopy;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return Sent::NoCopy;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return Sent::NotTaken;
    // The running copy answers once it has read the message whole.
    if (!socket.waitForReadyRead(timeoutMs))
        return Sent::NotTaken;
    const bool taken = socket.readAll().startsWith("OK");
    socket.disconnectFromServer();
    return taken ? Sent::Taken : Sent::NotTaken;
}

} // namespace

QByteArray handOverMessage(const HandOver &handOver)
{
    return messageOf(Magic, handOver);
}

std::optional<HandOver> readHandOverMessage(const QByteArray &message)
{
    if (message.size() > MaxMessageBytes)
        return std::nullopt;
    QDataStream in(message);
    in.setVersion(QDataStream::Qt_6_4);
    QByteArray magic;
    in >> magic;
    if (in.status() != QDataStream::Ok || (magic != Magic && magic != DocumentsMagic))
        return std::nullopt;
    HandOver handOver;
    if (magic == Magic) {
        // The length comes first: read it ourselves so that a huge one allocates nothing.
        quint32 length = 0;
        in >> length;
        if (in.status() != QDataStream::Ok
            || (length != 0xffffffffU && length > quint32(MaxTokenBytes)))
            return std::nullopt;
        if (length != 0xffffffffU) {
            handOver.token.resize(qsizetype(length));
            if (in.readRawData(handOver.token.data(), int(length)) != int(length))
                return std::nullopt;
        }
    }
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > MaxPaths)
        return std::nullopt;
    for (quint32 i = 0; i < count; ++i) {
        QString path;
        in >> path;
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
        handOver.paths << path;
    }
    if (!in.atEnd())
        return std::nullopt;
    return handOver;
}

bool handDocumentsOver(const HandOver &handOver, const QString &dataFolder, int timeoutMs)
{
    const Sent sent = sendMessage(handOverMessage(handOver), dataFolder, timeoutMs);
    if (sent != Sent::NotTaken)
        return sent == Sent::Taken;
    // A copy of an earlier build, still running after an update, waits for more of a message it
    // does not know: it takes the documents in its own form, without the token.
    return !handOver.paths.isEmpty()
        && sendMessage(messageOf(DocumentsMagic, handOver), dataFolder, timeoutMs) == Sent::Taken;
}

// The listening end, on a thread of its own: a copy that is still starting (reading a big list,
// or waiting on a message of its start) answers a second start at once, and the documents wait
// for it to be ready.
class DocumentReceiver::ListeningEnd : public QObject
{
    Q_OBJECT
public:
    ListeningEnd()
        : m_server(new QLocalServer(this))
    {
        connect(m_server, &QLocalServer::newConnection, this, &ListeningEnd::takeConnection);
    }

    bool listen(const QString &name)
    {
        if (name.isEmpty())
            return false;
        // Qt puts its socket in place of one that is there. One another copy answers on stays
        // that copy's: a copy that could not take the lock (its data folder on a full disk) runs
        // on without it, and listens there all the same. One nobody answers on is a crashed
        // copy's.
        QLocalSocket answering;
        answering.connectToServer(name);
        if (answering.waitForConnected(1000)) {
            answering.abort();
            return false;
        }
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        if (m_server->listen(name))
            return true;
        QLocalServer::removeServer(name);
        return m_server->listen(name);
    }

Q_SIGNALS:
    // moc writes the definition, with parameter names of its own.
    // NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
    void received(const QStringList &paths, const QByteArray &token);

private:
    void takeConnection()
    {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QPointer<QLocalSocket> guarded(socket);
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // A sender that never finishes is dropped.
            QTimer::singleShot(10000, socket, [guarded] {
                if (guarded)
                    guarded->abort();
            });
            connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
                *buffer += socket->readAll();
                if (buffer->size() > MaxMessageBytes) {
                    socket->abort();
                    return;
                }
                const std::optional<HandOver> handOver = readHandOverMessage(*buffer);
                if (!handOver)
                    return; // not whole yet, or never: the sender's end or the timer closes it
                buffer->clear();
                // Queued for the copy before the sender hears that it may end.
                emit received(handOver->paths, handOver->token);
                socket->write("OK");
                socket->flush();
            });
        }
    }

    QLocalServer *m_server;
};

bool handDocumentsToRunningCopy(const HandOver &handOver, const QString &dataFolder, int patienceMs)
{
    QElapsedTimer waited;
    waited.start();
    while (true) {
        if (handDocumentsOver(handOver, dataFolder))
            return true;
        if (!SingleInstance::heldByAnotherCopy(dataFolder) || waited.elapsed() > patienceMs)
            return false;
        QThread::msleep(200);
    }
}

SingleInstance::Status takeLockOrHandOver(SingleInstance &instance, const HandOver &handOver,
                                          const QString &dataFolder, int patienceMs)
{
    SingleInstance::Status status = instance.acquire(dataFolder);
    QElapsedTimer waited;
    waited.start();
    while (status == SingleInstance::Status::AlreadyRunning) {
        if (handDocumentsOver(handOver, dataFolder))
            return SingleInstance::Status::HandedOver;
        if (waited.elapsed() > patienceMs)
            break;
        QThread::msleep(100);
        status = instance.acquire(dataFolder);
    }
    return status;
}

DocumentReceiver::DocumentReceiver(QObject *parent)
    : QObject(parent)
    , m_end(new ListeningEnd)
{
    m_end->moveToThread(&m_thread);
    connect(m_end, &ListeningEnd::received, this, &DocumentReceiver::take);
    m_thread.start();
}

DocumentReceiver::~DocumentReceiver()
{
    QMetaObject::invokeMethod(
        m_end, [end = m_end] { delete end; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

std::future<bool> DocumentReceiver::listen(const QString &dataFolder)
{
    auto listening = std::make_shared<std::promise<bool>>();
    std::future<bool> outcome = listening->get_future();
    QMetaObject::invokeMethod(
        m_end,
        [end = m_end, name = handOverServerName(dataFolder), listening] {
            listening->set_value(end->listen(name));
        },
        Qt::QueuedConnection);
    return outcome;
}

void DocumentReceiver::hold()
{
    m_holding = true;
}

void DocumentReceiver::release()
{
    m_holding = false;
    if (m_waitingToken)
        emit comeForwardAsked(*std::exchange(m_waitingToken, std::nullopt));
    if (!m_waiting.isEmpty())
        emit documentsReceived(std::exchange(m_waiting, {}));
}

void DocumentReceiver::take(const QStringList &paths, const QByteArray &token)
{
    if (m_holding) {
        // The last start's token: the one whose launcher still waits.
        m_waitingToken = token;
        m_waiting << paths;
        return;
    }
    emit comeForwardAsked(token);
    if (!paths.isEmpty())
        emit documentsReceived(paths);
}

} // namespace startup

#include "DocumentHandOver.moc"
