#include "ui/Pictures.h"

#include <QHash>
#include <QPalette>

namespace ui {

const QPixmap &picture(const QString &name)
{
    static QHash<QString, QPixmap> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end())
        it = loaded.insert(name,
                           QPixmap(QStringLiteral(":/pictures/") + name + QStringLiteral(".png")));
    return it.value();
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
