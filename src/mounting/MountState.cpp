/*
 * Collects drive commands and finds out which DOS letters are taken by reading the command texts
 * themselves.
 */
#include "mounting/MountState.h"

#include <QRegularExpression>

namespace mounting {

void MountState::addLine(const QString &line)
{
    if (!line.isEmpty())
        lines << line;
}

bool MountState::hasDriveLine(QChar letter) const
{
    // The letter must follow the command directly and end there: for `c`, "IMGMOUNT C: x" matches,
    // "mount cd x" does not.
    const QRegularExpression re(QStringLiteral("^\\s*(img)?mount\\s+%1(:|\\s|$)")
                                    .arg(QRegularExpression::escape(QString(letter.toLower()))),
                                QRegularExpression::CaseInsensitiveOption);
    for (const QString &line : lines) {
        if (re.match(line).hasMatch())
            return true;
    }
    for (const QString &line : bootLines) {
        if (re.match(line).hasMatch())
            return true;
    }
    return false;
}

QStringList MountState::allLines() const
{
    return lines + bootLines;
}

} // namespace mounting
