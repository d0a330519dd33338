/*
 * These are pure string functions: each builds or returns a value from its arguments alone and
 * never asks the disk whether a path exists.
 */
#include "startup/PathStrings.h"

#include <QStringList>

namespace FixesModul {

QString FixDblSlashMethod(const QString &path)
{
    QString cleaned;
    cleaned.reserve(path.size());
    for (const QChar c : path) {
        // The test looks at the output so far, so in "a///b" the second and third slash are both
        // dropped.
        if (c == QLatin1Char('/') && cleaned.endsWith(QLatin1Char('/')))
            continue;
        cleaned.append(c);
    }
    return cleaned;
}

QString FixDoubleVolumesMethod(const QString &path, bool volumeRelative)
{
    if (!volumeRelative)
        return path;
    const QString prefix = QStringLiteral("/Volumes/Volumes");
    if (!path.startsWith(prefix, Qt::CaseInsensitive))
        return path;
    // Keeps whole names only: "/Volumes/VolumesOld/x" has "O" after the prefix and stays as it is.
    if (path.size() > prefix.size() && path.at(prefix.size()) != QLatin1Char('/'))
        return path;
    return QStringLiteral("/Volumes") + path.mid(prefix.size());
}

QString removeSlashBeforeTilde(const QString &path)
{
    if (path.startsWith(QLatin1String("/~/")))
        return path.mid(1);
    if (path == QLatin1String("/~"))
        return QStringLiteral("~/");
    return path;
}

QString RemoveChr13Method(const QString &text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar c : text) {
        // Halves of a surrogate pair have a category of their own, so characters beyond 16 bits
        // pass through whole.
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            break;
        default:
            cleaned.append(c);
        }
    }
    return cleaned;
}

} // namespace FixesModul
