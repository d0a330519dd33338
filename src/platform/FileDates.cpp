/*
 * Takes one date from the file system's record of an item, and the year's text from that same
 * date.
 */
#include "platform/FileDates.h"

#include <QFileInfo>

namespace platform {

QDateTime creationDate(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.exists())
        return {};
#ifdef Q_OS_MACOS
    const QDateTime birth = info.birthTime();
    // A file system without birth times gives an invalid date, and the modification date stands
    // in.
    if (birth.isValid())
        return birth;
#endif
    return info.lastModified();
}

QString creationYearText(const QString &path)
{
    const QDateTime date = creationDate(path);
    if (!date.isValid())
        return {};
    // Padded with zeros: the year 987 gives "0987".
    return QStringLiteral("%1").arg(date.date().year(), 4, 10, QLatin1Char('0'));
}

} // namespace platform
