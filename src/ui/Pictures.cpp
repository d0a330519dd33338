#include "ui/Pictures.h"

#include <array>
#include <mutex>
#include <thread>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QStyleOption>

#include "ui/StandardPictures.h"

namespace ui {

namespace {

const QString kPictureFolder = QStringLiteral(":/pictures/");
const QString kPictureSuffix = QStringLiteral(".png");
// Each picture has a drawing at twice its size beside it, for a scaled screen.
const QString kLargerSuffix = QStringLiteral("@2x");
constexpr qreal kLargerRatio = 2.0;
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

// Whether the screens take the pictures' larger drawings: a scaled one (125 % to 200 %) would
// show the small ones enlarged and soft; where it is scaled less than 200 % the larger drawing is
// brought down to its pixels.
bool takesLargerPictures()
{
    return qApp && qApp->devicePixelRatio() > 1.0;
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
    : m_reading([larger = takesLargerPictures()] {
        QStringList names;
        for (const int size : kIconSizes)
            names << iconName(size);
        // Of each picture the drawing the screens take.
        const QStringList files
            = QDir(kPictureFolder).entryList({QLatin1Char('*') + kPictureSuffix});
        for (const QString &file : files) {
            const QString name = file.chopped(kPictureSuffix.size());
            if (name.endsWith(kLargerSuffix) || names.contains(name))
                continue;
            const bool hasLarger = files.contains(name + kLargerSuffix + kPictureSuffix);
            names << (larger && hasLarger ? name + kLargerSuffix : name);
        }
        for (const QString &name : std::as_const(names)) {
            const QImage image = readOwnPicture(name);
            const std::lock_guard locked(picturesAhead().lock);
            picturesAhead().read.insert(name, image);
        }
    })
{
}

namespace {

// The picture read ahead under `name`, else read now; a null image where there is none.
QImage takeOwnPicture(const QString &name)
{
    QImage image;
    {
        const std::lock_guard locked(picturesAhead().lock);
        image = picturesAhead().read.take(name);
    }
    // Not read ahead, or not yet: read here rather than wait.
    if (image.isNull())
        image = readOwnPicture(name);
    return image;
}

} // namespace

const QPixmap &picture(const QString &name)
{
    static QHash<QString, QPixmap> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end()) {
        QPixmap pixmap;
        if (takesLargerPictures()) {
            pixmap = QPixmap::fromImage(takeOwnPicture(name + kLargerSuffix));
            pixmap.setDevicePixelRatio(kLargerRatio);
        }
        if (pixmap.isNull())
            pixmap = QPixmap::fromImage(takeOwnPicture(name));
        it = loaded.insert(name, pixmap);
    }
    return it.value();
}

QIcon standardIcon(const QStyle *style, QStyle::StandardPixmap which)
{
    // Asked anew each time: the desktop's theme may come or change while the program runs, and Qt
    // keeps the theme's pictures it has found.
    if (std::optional<OwnStandardPicture> own = ownStandardPicture(which)) {
        const auto draw = own->draw;
        return QIcon::fromTheme(
            own->themeName, drawnIcon(kOwnPictureDesign, [draw](QPainter &painter, QIcon::Mode) {
                painter.setRenderHint(QPainter::Antialiasing);
                draw(painter);
            }));
    }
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

class DrawnIconEngine : public QIconEngine
{
public:
    DrawnIconEngine(QSize design, PictureDrawing draw, bool drawsDisabled)
        : m_design(design)
        , m_draw(std::move(draw))
        , m_drawsDisabled(drawsDisabled)
    {
    }

    QIconEngine *clone() const override
    {
        return new DrawnIconEngine(m_design, m_draw, m_drawsDisabled);
    }
    QString key() const override { return QStringLiteral("ui::DrawnIcon"); }

    // The drawing takes the whole size asked for, as wide or high as its own shape lets it.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return m_design.scaled(size, Qt::KeepAspectRatio);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize size = m_design.scaled(rect.size(), Qt::KeepAspectRatio);
        if (size.isEmpty())
            return;
        const QPointF at(rect.x() + (rect.width() - size.width()) / 2.0,
                         rect.y() + (rect.height() - size.height()) / 2.0);
        if (!drawsItself(mode)) {
            // The style's form of the picture for that mode, as of every other icon.
            const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
            QPixmap drawn = pixmap((QSizeF(size) * ratio).toSize(), mode, state);
            drawn.setDevicePixelRatio(ratio);
            painter->drawPixmap(QRectF(at, QSizeF(size)), drawn, QRectF(drawn.rect()));
            return;
        }
        painter->save();
        painter->translate(at);
        painter->scale(qreal(size.width()) / m_design.width(),
                       qreal(size.height()) / m_design.height());
        m_draw(*painter, mode);
        painter->restore();
    }

    // Asked in device pixels: Qt asks for the logical size times the screen's ratio.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize actual = actualSize(size, mode, state);
        if (actual.isEmpty())
            return {};
        const QIcon::Mode drawnMode = drawsItself(mode) ? mode : QIcon::Normal;
        QPixmap drawn(actual);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            paint(&painter, QRect(QPoint(0, 0), actual), drawnMode, state);
        }
        if (drawnMode == mode)
            return drawn;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }

private:
    bool drawsItself(QIcon::Mode mode) const
    {
        return mode == QIcon::Normal || (mode == QIcon::Disabled && m_drawsDisabled);
    }

    QSize m_design;
    PictureDrawing m_draw;
    bool m_drawsDisabled;
};

// One face of a filter tool in `ink`, drawn in 34x28.
void drawFilterFace(QPainter &painter, bool crown, const QColor &ink)
{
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
}

} // namespace

QIcon drawnIcon(QSize design, PictureDrawing draw, bool drawsDisabled)
{
    return QIcon(new DrawnIconEngine(design, std::move(draw), drawsDisabled));
}

// The faces of the two filter tools: a crown for favourites, a window with a picture for icons,
// drawn in the ink of the buttons' captions: a disabled one as light as the grey "+" beside it.
QIcon filterToolFace(bool crown, const QPalette &palette)
{
    const QColor normal = palette.color(QPalette::Active, QPalette::ButtonText);
    const QColor disabled = palette.color(QPalette::Disabled, QPalette::ButtonText);
    return drawnIcon(
        QSize(34, 28),
        [crown, normal, disabled](QPainter &painter, QIcon::Mode mode) {
            drawFilterFace(painter, crown, mode == QIcon::Disabled ? disabled : normal);
        },
        true);
}

} // namespace ui
