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

bool darkAppearance(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness()
        < palette.color(QPalette::WindowText).lightness();
}

} // namespace ui
