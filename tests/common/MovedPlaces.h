#pragma once

// What a run in the namespace is told of a place it writes outside its drives (the captures
// folder, the key mapper's folder): the place lies below the run's own unlistable folder, where no
// host path leads, not at the host path the user chose.

#include <QRegularExpression>
#include <QString>

namespace mvtest {

// Whether `seen`, a path the emulator reported, is `hostPath` as a run is given it: the host path
// itself where no namespace moves it, else a place of the run's own folder, followed by the
// same `rest` (a file name below the place).
inline bool isRunsPlaceOf(const QString &seen, const QString &hostPath, const QString &rest = {})
{
    if (seen == hostPath + rest)
        return true;
    static const QRegularExpression moved(
        QStringLiteral("^/run/morvalinth/[0-9a-z]+/places/[0-9]+$"));
    return seen.endsWith(rest) && moved.match(seen.chopped(rest.size())).hasMatch();
}

} // namespace mvtest
