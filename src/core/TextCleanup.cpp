#include "core/TextCleanup.h"

#include <algorithm>

#include <QStringList>

namespace core {

QString collapseSlashes(const QString &path)
{
    // Most paths have nothing to collapse; they are handed back shared, as they are.
    if (!path.contains(u"//"))
        return path;
    QString cleaned;
    cleaned.reserve(path.size());
    for (const QChar c : path) {
        if (c == QLatin1Char('/') && cleaned.endsWith(QLatin1Char('/')))
            continue;
        cleaned.append(c);
    }
    return cleaned;
}

QString removeDoubledVolumes(const QString &path, bool volumeRelative)
{
    if (!volumeRelative)
        return path;
    const QString prefix = QStringLiteral("/Volumes/Volumes");
    if (!path.startsWith(prefix, Qt::CaseInsensitive))
        return path;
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

namespace {

// Characters that end a line or space out a text: they stand between words, so they give a blank.
bool breaksLine(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

} // namespace

bool hasControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return isControl(c.unicode()); });
}

QString toSingleLine(const QString &text)
{
    if (!hasControlCharacter(text))
        return text;
    QString cleaned;
    cleaned.reserve(text.size());
    bool blankDue = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (breaksLine(u)) {
            // A break at the very start or end (a pasted line with its line end) leaves nothing.
            blankDue = !cleaned.isEmpty();
        } else if (!isControl(u)) {
            if (blankDue)
                cleaned.append(u' ');
            blankDue = false;
            cleaned.append(c);
        }
    }
    return cleaned;
}

} // namespace core
