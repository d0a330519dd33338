#include "ui/Pictures.h"

#include <vector>

#include <QHash>
#include <QImageReader>
#include <QPalette>
#include <QPointer>

namespace ui {

namespace {

// The program's pictures are PNG files of its own. Read as QPixmap reads a file, a picture is
// first offered to every image plugin installed, each plugin's library loaded for the question,
// even where the format is named; Qt's own PNG reader reads it at once.
QPixmap readOwnPicture(const QString &name)
{
    QImageReader reader(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"),
                        QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

const QPixmap &picture(const QString &name)
{
    static QHash<QString, QPixmap> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end())
        it = loaded.insert(name, readOwnPicture(name));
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
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(picture(QStringLiteral("mvAppIcon%1").arg(size)));
    return icon;
}

bool darkAppearance(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness()
        < palette.color(QPalette::WindowText).lightness();
}

} // namespace ui
