#include "ui/Pictures.h"

#include <array>
#include <mutex>
#include <thread>
#include <vector>

#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPointer>

namespace ui {

namespace {

const QString kPictureFolder = QStringLiteral(":/pictures/");
const QString kPictureSuffix = QStringLiteral(".png");
// The sizes of the program's icon, which the start needs before any other picture.
constexpr std::array kIconSizes = {16, 32, 48, 64, 128, 256};

QString iconName(int size)
{
    return QStringLiteral("mvAppIcon%1").arg(size);
}

// The program's pictures are PNG files of its own. Read as QPixmap reads a file, a picture is
// first offered to every image plugin installed, each plugin's library loaded for the question,
// even where the format is named; Qt's own PNG reader reads it at once.
QImage readOwnPicture(const QString &name)
{
    QImageReader reader(kPictureFolder + name + kPictureSuffix, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The pictures read ahead and not yet asked for.
struct PicturesAhead
{
    std::mutex lock;
    QHash<QString, QImage> read;
};

PicturesAhead &picturesAhead()
{
    static PicturesAhead ahead;
    return ahead;
}

} // namespace

PicturesReadAhead::PicturesReadAhead()
    : m_reading([] {
        QStringList names;
        for (const int size : kIconSizes)
            names << iconName(size);
        for (const QString &file :
             QDir(kPictureFolder).entryList({QLatin1Char('*') + kPictureSuffix})) {
            const QString name = file.chopped(kPictureSuffix.size());
            if (!names.contains(name))
                names << name;
        }
        for (const QString &name : std::as_const(names)) {
            const QImage image = readOwnPicture(name);
            const std::lock_guard locked(picturesAhead().lock);
            picturesAhead().read.insert(name, image);
        }
    })
{
}

const QPixmap &picture(const QString &name)
{
    static QHash<QString, QPixmap> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end()) {
        QImage image;
        {
            const std::lock_guard locked(picturesAhead().lock);
            image = picturesAhead().read.take(name);
        }
        // Not read ahead, or not yet: read here rather than wait.
        if (image.isNull())
            image = readOwnPicture(name);
        it = loaded.insert(name, QPixmap::fromImage(image));
    }
    return it.value();
}

QIcon standardIcon(const QStyle *style, QStyle::StandardPixmap which)
{
    struct Made
    {
        // A style that is gone leaves a null pointer, never one another style may take over.
        QPointer<const QStyle> style;
        QStyle::StandardPixmap which;
        QIcon icon;
    };
    static std::vector<Made> made;
    for (const Made &one : made) {
        if (one.which == which && one.style == style)
            return one.icon;
    }
    std::erase_if(made, [](const Made &one) { return one.style.isNull(); });
    QIcon icon = style->standardIcon(which);
    made.push_back({style, which, icon});
    return icon;
}

QIcon programIcon()
{
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addPixmap(picture(iconName(size)));
    return icon;
}

bool darkAppearance(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness()
        < palette.color(QPalette::WindowText).lightness();
}

namespace {

// One face of a filter tool in `ink`.
QPixmap filterPicture(bool crown, const QColor &ink)
{
    QPixmap face(34, 28);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 2));
    if (crown) {
        const QPointF points[] = {{5, 20}, {5, 8}, {10, 15}, {16, 8}, {22, 15}, {27, 8}, {27, 20}};
        painter.drawPolyline(points, 7);
        painter.drawLine(QPointF(5, 20), QPointF(27, 20));
    } else {
        painter.drawRect(QRectF(7, 4, 20, 20));
        painter.drawLine(QPointF(7, 8), QPointF(24, 8));
        painter.setBrush(ink);
        painter.drawEllipse(QRectF(13, 12, 8, 8));
    }
    return face;
}

} // namespace

// The faces of the two filter tools: a crown for favourites, a window with a picture for icons,
// drawn in the ink of the buttons' captions: a disabled one as light as the grey "+" beside it.
QIcon filterToolFace(bool crown, const QPalette &palette)
{
    QIcon face;
    face.addPixmap(filterPicture(crown, palette.color(QPalette::Active, QPalette::ButtonText)),
                   QIcon::Normal);
    face.addPixmap(filterPicture(crown, palette.color(QPalette::Disabled, QPalette::ButtonText)),
                   QIcon::Disabled);
    return face;
}

} // namespace ui
