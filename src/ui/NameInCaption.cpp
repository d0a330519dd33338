#include "ui/NameInCaption.h"

#include <QFontMetrics>

namespace ui {

QString fitNameInText(const QFontMetrics &metrics, const QString &text, qsizetype at,
                      qsizetype length, int room, int leastName)
{
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    if (at < 0 || length <= 0 || at + length > text.size())
        return metrics.elidedText(text, Qt::ElideRight, room);
    QString around = text;
    around.remove(at, length);
    const int left = qMax(leastName, room - metrics.horizontalAdvance(around));
    QString name = metrics.elidedText(text.mid(at, length), Qt::ElideRight, left);
    // Not even a letter of it fits: the ellipsis alone stands for it.
    if (name.isEmpty())
        name = QString(QChar(0x2026));
    return around.insert(at, name);
}

} // namespace ui
