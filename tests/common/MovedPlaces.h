#pragma once

// What a sandboxed run is told of a place it writes outside its drives (the captures folder, the
// key mapper's folder): a folder of the run's own home that holds nothing else, from where the
// program puts what it wrote in place when the run ends, not the host path the user chose.

#include <QRegularExpression>
#include <QString>

namespace mvtest {

// Whether `seen`, a path the emulator reported, is `hostPath` as a run is given it: the host path
// itself where no sandbox moves it, else a place of the run's own home (inside the namespace, or
// on the computer in the kernel's ruleset), followed by the same `rest` (a file name below it).
inline bool isRunsPlaceOf(const QString &seen, const QString &hostPath, const QString &rest = {})
{
    if (seen == hostPath + rest)
        return true;
    static const QRegularExpression moved(
        QStringLiteral("^(/run/morvalinth/[0-9a-z]+/home|/.+/run-[0-9a-z]+)/\\.outputs/[0-9]+$"));
    return seen.endsWith(rest) && moved.match(seen.chopped(rest.size())).hasMatch();
}

} // namespace mvtest
