#include "ui/Pictures.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QStyleOption>

#include "ui/StandardPictures.h"

namespace ui {

namespace {

const QString kPictureFolder = QStringLiteral(":/pictures/");
const QString kPictureSuffix = QStringLiteral(".png");
// Each picture has a drawing at twice its size beside it, for a scaled screen.
const QString kLargerSuffix = QStringLiteral("@2x");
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
    const QString file = kPictureFolder + name + kPictureSuffix;
    // A drawing the picture does not have (the program's icon has no larger ones) is none; asked
    // for, the reader would tell the terminal so at every start.
    if (!QFile::exists(file))
        return {};
    QImageReader reader(file, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Whether a screen of `ratio` takes the pictures' larger drawings: a scaled one (125 % to 200 %)
// would show the small ones enlarged and soft; where it is scaled less than 200 % the larger
// drawing is brought down to its pixels.
bool takesLargerPictures(qreal ratio)
{
    return ratio > 1.0;
}

// Which drawings the screens take, for reading ahead: the small ones, the larger ones, or both on
// a desktop of screens scaled differently.
std::pair<bool, bool> drawingsTheScreensTake()
{
    bool small = false;
    bool larger = false;
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (takesLargerPictures(screen->devicePixelRatio()))
            larger = true;
        else
            small = true;
    }
    return {small || !larger, larger};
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
    : m_reading([taken = drawingsTheScreensTake()] {
        const auto [small, larger] = taken;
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
            if (small || !hasLarger)
                names << name;
            if (larger && hasLarger)
                names << name + kLargerSuffix;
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

namespace {

// The drawing read from the file `file`, at a device pixel ratio of 1; kept for the run.
const QPixmap &ownDrawing(const QString &file)
{
    static QHash<QString, QPixmap> loaded;
    auto it = loaded.find(file);
    if (it == loaded.end())
        it = loaded.insert(file, QPixmap::fromImage(takeOwnPicture(file)));
    return it.value();
}

// The drawings of the picture `name`, the small one first; none it does not have.
QList<QPixmap> drawingsOf(const QString &name)
{
    QList<QPixmap> drawings;
    for (const QString &file : {name, name + kLargerSuffix}) {
        const QPixmap &drawing = ownDrawing(file);
        if (!drawing.isNull())
            drawings << drawing;
    }
    return drawings;
}

} // namespace

const QPixmap &picture(const QString &name, qreal ratio)
{
    static QHash<std::pair<QString, qreal>, QPixmap> made;
    // Every ratio up to 100 % takes the small drawing.
    const auto key = std::pair(name, std::max(ratio, 1.0));
    auto it = made.find(key);
    if (it == made.end())
        it = made.insert(key, pictureIcon(name).pixmap(ownDrawing(name).size(), key.second));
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
        icon.addPixmap(picture(iconName(size), 1.0));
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

namespace {

// The icon of one or several of the program's pictures, drawn for each screen from the drawing of
// its pixels (see pictureIcon()).
class PictureIconEngine : public QIconEngine
{
public:
    PictureIconEngine(QStringList names, QString disabled)
        : m_names(std::move(names))
        , m_disabled(std::move(disabled))
    {
    }

    QIconEngine *clone() const override { return new PictureIconEngine(m_names, m_disabled); }
    QString key() const override { return QStringLiteral("ui::PictureIcon"); }
    bool isNull() override { return drawings(QIcon::Normal).isEmpty(); }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        return chosen(size, mode).second;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const QPixmap &drawing : drawings(mode))
            sizes << drawing.size();
        return sizes;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        if (drawn.isNull())
            return;
        drawn.setDevicePixelRatio(ratio);
        const QSizeF shown = QSizeF(drawn.size()) / ratio;
        const QPointF at(rect.x() + (rect.width() - shown.width()) / 2.0,
                         rect.y() + (rect.height() - shown.height()) / 2.0);
        painter->drawPixmap(QRectF(at, shown), drawn, QRectF(drawn.rect()));
    }

    // Asked in device pixels: Qt asks for the logical size times the screen's ratio.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const auto [drawing, fitted] = chosen(size, mode);
        if (drawing.isNull() || fitted.isEmpty())
            return {};
        QPixmap drawn = drawing.size() == fitted
            ? drawing
            : drawing.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Normal || (mode == QIcon::Disabled && !m_disabled.isEmpty()))
            return drawn;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }

private:
    // The drawings of the pictures for `mode`, each picture's small one first.
    QList<QPixmap> drawings(QIcon::Mode mode) const
    {
        if (mode == QIcon::Disabled && !m_disabled.isEmpty())
            return drawingsOf(m_disabled);
        QList<QPixmap> all;
        for (const QString &name : m_names)
            all << drawingsOf(name);
        return all;
    }

    // The drawing shown in `size` device pixels, and the size it is shown at: the one that fills
    // most of it without being enlarged, of those alike the smallest, of those the first.
    std::pair<QPixmap, QSize> chosen(const QSize &size, QIcon::Mode mode) const
    {
        std::pair<QPixmap, QSize> best;
        for (const QPixmap &drawing : drawings(mode)) {
            QSize fitted = drawing.size();
            if (fitted.width() > size.width() || fitted.height() > size.height())
                fitted.scale(size, Qt::KeepAspectRatio);
            const qint64 area = qint64(fitted.width()) * fitted.height();
            const qint64 bestArea = qint64(best.second.width()) * best.second.height();
            if (best.first.isNull() || area > bestArea
                || (area == bestArea
                    && qint64(drawing.width()) * drawing.height()
                        < qint64(best.first.width()) * best.first.height()))
                best = {drawing, fitted};
        }
        return best;
    }

    QStringList m_names;
    QString m_disabled;
};

// Keeps a label's picture drawn for the screen its window stands on.
class IconOnLabel : public QObject
{
public:
    explicit IconOnLabel(QLabel *label)
        : QObject(label)
        , m_label(label)
    {
        setObjectName(objectNameOfIt());
        label->installEventFilter(this);
    }

    static QString objectNameOfIt() { return QStringLiteral("mvIconOnLabel"); }

    void show(const QIcon &icon, QSize size)
    {
        m_icon = icon;
        m_size = size;
        show();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A label is made before its window is, for the highest ratio of all screens; shown, or
        // moved to another screen, it takes its own screen's.
        if (watched == m_label
            && (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal))
            show();
        return false;
    }

private:
    void show() { m_label->setPixmap(m_icon.pixmap(m_size, m_label->devicePixelRatioF())); }

    QLabel *m_label;
    QIcon m_icon;
    QSize m_size;
};

} // namespace

QIcon pictureIcon(const QString &name, const QString &disabled)
{
    return QIcon(new PictureIconEngine({name}, disabled));
}

QIcon pictureIcon(const QStringList &names)
{
    return QIcon(new PictureIconEngine(names, {}));
}

void showIcon(QLabel *label, const QIcon &icon, QSize size)
{
    // Only a follower of its own bears the name.
    auto *follower = static_cast<IconOnLabel *>(
        label->findChild<QObject *>(IconOnLabel::objectNameOfIt(), Qt::FindDirectChildrenOnly));
    if (icon.isNull()) {
        delete follower;
        return;
    }
    if (!follower)
        follower = new IconOnLabel(label);
    follower->show(icon, size);
}

void showPicture(QLabel *label, const QString &name)
{
    if (name.isEmpty())
        showIcon(label, {}, {});
    else
        showIcon(label, pictureIcon(name), picture(name, 1.0).size());
}

} // namespace ui
