#pragma once

// The key lines of a DOSBox configuration as "section.key" (lower case) to value, for every line
// outside [autoexec]: what a test compares with what DOSBox gives back (config -writeconf). And
// the lines of its [autoexec] section: what a run gave DOSBox to do.

#include <QHash>
#include <QString>
#include <QStringList>

namespace mvtest {

inline QHash<QString, QString> parseConf(const QString &text)
{
    QHash<QString, QString> values;
    QString section;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).toLower();
            continue;
        }
        if (section == QLatin1String("autoexec"))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(section + QLatin1Char('.') + line.left(eq).trimmed().toLower(),
                          line.mid(eq + 1).trimmed());
    }
    return values;
}

// The lines of the [autoexec] section, in order, without empty lines and comments.
inline QStringList autoexecLines(const QString &text)
{
    QStringList lines;
    bool inAutoexec = false;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inAutoexec = line.compare(QLatin1String("[autoexec]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inAutoexec && !line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines << line;
    }
    return lines;
}

} // namespace mvtest
