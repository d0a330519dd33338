#include "mainwindow/DroppedItems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include "core/DocumentTypes.h"
#include "core/ItemsAskedOnce.h"
#include "core/TextCleanup.h"

namespace mainwindow {

namespace {

// The bytes of the local path the address names, as its percent signs write them: Qt's reading
// of the path makes each byte that is no UTF-8 a U+FFFD.
QByteArray pathBytes(const QUrl &url)
{
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

// Whether the address names a file of this computer. It may name the computer, as the
// drag-and-drop protocol of X asks ("file://localhost/...", or the machine's own name); Qt would
// read such a path as "//localhost/...", which names nothing here. A file of another host is no
// item of this computer.
bool isFileHere(const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    const QString host = url.host();
    return host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

// The path of a file address of this computer, without the computer's name.
QString localPath(const QUrl &url)
{
    QUrl here = url;
    here.setHost(QString());
    return here.toLocalFile();
}

bool isUnnamable(const QUrl &url)
{
    if (!isFileHere(url))
        return false;
    const QByteArray bytes = pathBytes(url);
    return QFile::encodeName(QFile::decodeName(bytes)) != bytes;
}

// Whether the address names an item of a network place or device that a file manager reaches
// through its own access (GVFS, KIO): it hands on such addresses as they are.
bool isRemoteItem(const QUrl &url)
{
    static const QStringList schemes
        = {QStringLiteral("sftp"),    QStringLiteral("smb"),     QStringLiteral("ftp"),
           QStringLiteral("ftps"),    QStringLiteral("dav"),     QStringLiteral("davs"),
           QStringLiteral("webdav"),  QStringLiteral("webdavs"), QStringLiteral("afp"),
           QStringLiteral("nfs"),     QStringLiteral("fish"),    QStringLiteral("mtp"),
           QStringLiteral("gphoto2"), QStringLiteral("afc"),     QStringLiteral("google-drive")};
    return url.isValid() && schemes.contains(url.scheme().toLower());
}

bool isTaken(const QUrl &url, QString *path)
{
    if (!isFileHere(url))
        return false;
    // Cleaned as the command line's items are: a folder's address may end in a slash (a web
    // browser's list of a folder writes them so), and the opener knows an item by its name.
    const QFileInfo item(QDir::cleanPath(localPath(url)));
    if (!item.exists())
        return false;
    // An item the user may not read would only end in the opener's error, or in nothing: so would
    // a pipe or a device named as a program or an image.
    if (!core::isReadableFileOrFolder(item))
        return false;
    if (!core::isOfAnyFileType(item, core::mainWindowDropTypes()))
        return false;
    if (path)
        *path = QDir::toNativeSeparators(item.absoluteFilePath());
    return true;
}

} // namespace

bool acceptsDrop(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls) {
        if (isTaken(url, nullptr) || isUnnamable(url) || isRemoteItem(url))
            return true;
    }
    return false;
}

QStringList unnamableDroppedPaths(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        if (isUnnamable(url))
            paths << core::shownName(
                QDir::toNativeSeparators(QDir::cleanPath(QFile::decodeName(pathBytes(url)))));
    }
    return paths;
}

QStringList remoteDroppedItems(const QList<QUrl> &urls)
{
    QStringList items;
    for (const QUrl &url : urls) {
        if (isRemoteItem(url))
            items << core::shownName(url.toDisplayString(QUrl::RemovePassword));
    }
    items.removeDuplicates();
    return items;
}

QString remoteItemsText()
{
    return QCoreApplication::translate(
        "DroppedItems",
        "These items were not taken: they are not in a folder of this computer but on a network "
        "place or device that the file manager reaches, and DOSBox can be given only the folders "
        "and files of this computer. Copy them into a folder of this computer, then drop them "
        "from there.");
}

QStringList droppedPaths(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        QString path;
        if (isTaken(url, &path))
            paths.append(path);
    }
    return paths;
}

int openDroppedItems(const QList<QUrl> &urls, const core::DocumentOpener &open)
{
    // An item is asked about once: the drag may name it twice (in two spellings, or through a
    // link to it), and an item inside a dropped folder is among the programs the folder's own
    // question offers.
    core::ItemsAskedOnce once(droppedPaths(urls));
    int handed = 0;
    // Checked one at a time: an item the opener of an earlier one moved or deleted is skipped.
    // The opener is given the item; its runs borrow the standard profile by themselves, so the
    // selection is left as it is.
    for (const QUrl &url : urls) {
        QString path;
        if (!isTaken(url, &path))
            continue;
        if (!once.take(path))
            continue;
        open(path, core::DocumentArrival::Dropped);
        ++handed;
    }
    return handed;
}

} // namespace mainwindow
