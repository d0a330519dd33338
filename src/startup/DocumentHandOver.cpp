#include "startup/DocumentHandOver.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <optional>

#include "startup/SingleInstance.h"

namespace startup {

namespace {

constexpr char Magic[] = "MORVALINTH-OPEN-1";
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
    return QStringLiteral("morvalinth-") + QString::fromLatin1(hash);
}

QStringList documentsFromArguments(const QStringList &arguments, const QString &workingFolder)
{
    QStringList paths;
    const QDir base(workingFolder);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
            continue;
        paths << QDir::cleanPath(base.absoluteFilePath(argument));
    }
    return paths;
}

QByteArray handOverMessage(const QStringList &paths)
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << QByteArray(Magic) << paths;
    return message;
}

std::optional<QStringList> readHandOverMessage(const QByteArray &message)
{
    if (message.size() > MaxMessageBytes)
        return std::nullopt;
    QDataStream in(message);
    in.setVersion(QDataStream::Qt_6_4);
    QByteArray magic;
    in >> magic;
    if (in.status() != QDataStream::Ok || magic != Magic)
        return std::nullopt;
    // The count comes first: read it ourselves so that a huge one allocates nothing.
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > MaxPaths)
        return std::nullopt;
    QStringList paths;
    for (quint32 i = 0; i < count; ++i) {
        QString path;
        in >> path;
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
        paths << path;
    }
    if (!in.atEnd())
        return std::nullopt;
    return paths;
}

bool handDocumentsOver(const QStringList &paths, const QString &dataFolder, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(handOverServerName(dataFolder));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(handOverMessage(paths));
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The running copy answers once it has read the message whole.
    if (!socket.waitForReadyRead(timeoutMs))
        return false;
    const bool taken = socket.readAll().startsWith("OK");
    socket.disconnectFromServer();
    return taken;
}

DocumentReceiver::DocumentReceiver(QObject *parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &DocumentReceiver::takeConnection);
}

bool DocumentReceiver::listen(const QString &dataFolder)
{
    const QString name = handOverServerName(dataFolder);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server->listen(name))
        return true;
    // Only one copy runs (the lock file says so): a socket still there is a crashed copy's.
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

void DocumentReceiver::takeConnection()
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
            const std::optional<QStringList> paths = readHandOverMessage(*buffer);
            if (!paths)
                return; // not whole yet, or never: the sender's end or the timer closes it
            buffer->clear();
            socket->write("OK");
            socket->flush();
            emit documentsReceived(*paths);
        });
    }
}

} // namespace startup
