#include "mainwindow/GameIcons.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>

#include "core/App.h"
#include "core/AppEvents.h"
#include "platform/PathForms.h"
#include "platform/RegularFile.h"
#include "platform/TextCompare.h"

namespace mainwindow {

QString gameIconFolder(const GameSlot &game)
{
    // A user's game whose drive C mounts a folder of its own keeps its icons there, beside what
    // DOS sees on C:, even where the game folder lies elsewhere.
    const bool driveCFolder = App.CurrentSelList == core::LeftBarList::UsersGames
        && game.DrivesMntType[1] == 1 && !game.Drivepathes[1].isEmpty();
    const SlotText &stored = driveCFolder ? game.Drivepathes[1] : game.PathToGameFldr;
    if (stored.isEmpty())
        return {};
    return platform::fullHostPath(stored.toString());
}

QString IconFolderNames::twinOf(const QString &folder, const QString &name)
{
    auto found = m_names.find(folder);
    if (found == m_names.end()) {
        QStringList listed
            = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
        // In the icon dialog's order, so that of two twins the list shows the one it chooses.
        std::sort(listed.begin(), listed.end(), [](const QString &a, const QString &b) {
            return platform::compareText(a, b) < 0;
        });
        found = m_names.insert(folder, listed);
    }
    const qsizetype index = platform::indexOfFileName(*found, name);
    return index < 0 ? QString() : found->at(index);
}

void IconFolderNames::forget(const QString &folder)
{
    m_names.remove(folder);
}

QStringList gameIconFolders(const GameSlot &game)
{
    QStringList folders;
    // An icon chosen before the chooser listed drive C's folder lies in the game folder.
    for (const QString &folder :
         {gameIconFolder(game),
          game.PathToGameFldr.isEmpty() ? QString()
                                        : platform::fullHostPath(game.PathToGameFldr.toString())}) {
        if (!folder.isEmpty() && !folders.contains(folder))
            folders << folder;
    }
    return folders;
}

QString gameIconPath(const GameSlot &game, IconFolderNames &names)
{
    if (game.Gameicofile.isEmpty())
        return {};
    const QString stored = game.Gameicofile.toString();
    const QStringList folders = gameIconFolders(game);
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(stored);
        if (QFileInfo::exists(path))
            return path;
    }
    // Only a name missing as stored is looked for in another letter case.
    for (const QString &folder : folders) {
        const QString twin = names.twinOf(folder, stored);
        if (!twin.isEmpty())
            return QDir(folder).filePath(twin);
    }
    QString folder = platform::fullHostPath(game.PathToGameFldr.toString());
    if (folder.isEmpty())
        return {};
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + stored;
}

QString gameIconPath(const GameSlot &game)
{
    IconFolderNames names;
    return gameIconPath(game, names);
}

qint64 addGameIcon(qint64 slot)
{
    if (!hasSlot(slot))
        return 0;
    const GameSlot &game = slotAt(slot);
    if (!game.Gameicofile.isEmpty() || game.PathToGameFldr.isEmpty())
        return 0;
    const QString folderPath = platform::fullHostPath(game.PathToGameFldr.toString());
    const QDir folder(folderPath);
    if (folderPath.isEmpty() || !folder.exists() || !QFileInfo(folder.path()).isReadable())
        return 0;
    // Only the icons' names are listed and sorted, not each of a big folder's other files.
    const QFileInfoList items = folder.entryInfoList(
        {QStringLiteral("*.ico")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    qint64 count = 0;
    QString chosen;
    for (const QFileInfo &item : items) {
        const QString name = item.fileName();
        if (item.isDir() || name.startsWith(u"._") || !name.endsWith(u".ico", Qt::CaseInsensitive))
            continue;
        ++count;
        chosen = name;
    }
    editSlot(slot, [count, &chosen](GameSlot &g) {
        g.GameicoCount = count;
        if (!chosen.isEmpty())
            g.Gameicofile = chosen;
    });
    return count;
}

int builtInPictureSide(qint64 textSize)
{
    if (textSize == 12 || textSize == 16 || textSize == 18)
        return 16;
    if (textSize == 24 || textSize == 30 || textSize == 36)
        return 32;
    return 0;
}

QImage builtInProgramPicture(qint64 textSize, qreal ratio)
{
    const int side = builtInPictureSide(textSize);
    if (side == 0 || ratio <= 0)
        return {};
    // Drawn once for each size and ratio the lists ask for.
    static QHash<QPair<int, qreal>, QImage> pictures;
    QImage &picture = pictures[qMakePair(side, ratio)];
    if (picture.isNull()) {
        // A small DOS screen: a dark window with a title bar and a prompt.
        const int pixels = qRound(side * ratio);
        picture = QImage(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        const qreal unit = pixels / 16.0;
        painter.scale(unit, unit);
        painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        painter.setBrush(QColor(0x10, 0x10, 0x30));
        painter.drawRect(QRectF(0.5, 1.5, 15, 13));
        painter.fillRect(QRectF(1, 2, 14, 2.5), QColor(0x90, 0x90, 0x90));
        painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1));
        painter.drawLine(QPointF(3, 7), QPointF(5, 9));
        painter.drawLine(QPointF(5, 9), QPointF(3, 11));
        painter.drawLine(QPointF(7, 11.5), QPointF(11, 11.5));
        painter.end();
        picture.setDevicePixelRatio(ratio);
    }
    return picture;
}

QImage fittedPicture(const QImage &picture, int side, qreal ratio)
{
    if (picture.isNull() || side <= 0 || ratio <= 0)
        return picture;
    const int pixels = qMax(1, qRound(side * ratio));
    QImage fitted = picture.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}

namespace {

bool isIconSized(const QSize &size)
{
    return size.width() <= kMaxIconSide && size.height() <= kMaxIconSide;
}

// The pictures of one file, smallest first: every size of an .ico, the first frame of an animation.
// A size is checked before it is decoded where the header tells it, and after: a small picture
// in the header may hold a huge one (an .ico's sizes are PNG files of their own).
QList<QImage> readIconSizes(QImageReader &reader)
{
    constexpr int kMostSizes = 16;
    QList<QImage> sizes;
    const int count
        = reader.supportsAnimation() ? 1 : std::clamp(reader.imageCount(), 1, kMostSizes);
    for (int index = 0; index < count; ++index) {
        if (index > 0 && !reader.jumpToImage(index))
            break;
        const QSize claimed = reader.size();
        if (claimed.isValid() && !isIconSized(claimed))
            continue;
        const QImage image = reader.read();
        if (!image.isNull() && isIconSized(image.size()))
            sizes << image;
    }
    std::stable_sort(sizes.begin(), sizes.end(), [](const QImage &a, const QImage &b) {
        return std::max(a.width(), a.height()) < std::max(b.width(), b.height());
    });
    // The games list draws its pictures at 16 to 64 device pixels, the icon chooser at its largest
    // text size on a doubled screen at about 100: of the sizes above this only the smallest is
    // kept, so that a list of many games holds no 256-pixel copy of each.
    constexpr int kLargestDrawn = 128;
    const auto drawn = std::find_if(sizes.cbegin(), sizes.cend(), [](const QImage &image) {
        return std::max(image.width(), image.height()) >= kLargestDrawn;
    });
    if (drawn != sizes.cend())
        sizes.resize(std::distance(sizes.cbegin(), drawn) + 1);
    return sizes;
}

QImage sharpestFor(const QList<QImage> &sizes, int pixels)
{
    if (sizes.isEmpty())
        return {};
    if (pixels > 0) {
        for (const QImage &image : sizes) {
            if (std::max(image.width(), image.height()) >= pixels)
                return image;
        }
    }
    return sizes.constLast();
}

} // namespace

QImage IconCache::picture(const QString &path, int pixels)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile() || file.size() <= 0 || file.size() > kMaxIconFileBytes)
        return {};
    const QDateTime modified = file.lastModified();
    auto found = m_entries.constFind(path);
    if (found != m_entries.constEnd() && found->modified == modified && found->size == file.size())
        return sharpestFor(found->sizes, pixels);
    // Opened here, never by the reader: a FIFO that took the file's place would hold the window.
    QFile device;
    if (!platform::openRegularFile(device, path))
        return {};
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    const QList<QImage> sizes = readIconSizes(reader);
    m_entries.insert(path, {modified, file.size(), sizes});
    return sharpestFor(sizes, pixels);
}

void IconCache::forget(const QString &path)
{
    m_entries.remove(path);
}

} // namespace mainwindow
