/*
 * Escapes only the user's value, before it enters the caption, so the surrounding text's own
 * access key survives.
 */
#include "ui/Captions.h"

#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"

namespace ui {

QString captionValue(const QString &value)
{
    return core::escapeAccessKeys(core::toSingleLine(value));
}

QString captionWith(const QString &text, QStringView placeholder, const QString &value)
{
    return core::replacePlaceholder(text, placeholder, captionValue(value));
}

QString windowTitleAsWritten(const QString &title)
{
    QString written = title;
    // Replaces in place, hence the copy; inserted marks are not searched again.
    return written.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

} // namespace ui
