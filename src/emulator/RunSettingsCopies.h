#pragma once

// The copies of a run's settings files: a configuration file, or the user's own settings file of
// the run's emulator, rewritten so that each place it names is where the run finds it (the
// places the run writes among its own outputs) and each file or folder it names by a relative
// path is named in full, for the copy lies in another folder than the file.

#include <utility>

#include <QByteArray>
#include <QList>
#include <QString>

#include "emulator/RunReach.h"

namespace emulator {

// `path` with the places of `moved` (a path of the computer, and where a run finds it) put where
// the run finds them, the path itself or a path inside one, by the nearest place that holds it;
// empty where none holds it.
QString movedPath(const QString &path, const QList<std::pair<QString, QString>> &moved);

// The text of the configuration file `confPath` for a run that finds the places of `moved`
// elsewhere: its settings of a place the run writes (captures, the key map, a log) name them where
// the run finds them, its other settings of a file or folder name it in full, for the copy lies in
// another folder (a path DOSBox-X takes from the folder it is started in, the reach's
// `workingDirectory`, stays as it is). Its values are read as the emulator of the reach reads
// them. Empty where nothing of it changes.
QByteArray confWithPlacesMoved(const QString &confPath, const RunReach &reach,
                               const QList<std::pair<QString, QString>> &moved);

// The text of the copy of the user's own settings file `confPath` in a run's settings folder: as
// confWithPlacesMoved() gives it, its whole text where nothing of it changes. Its settings of a
// file or folder name it in full, for the copy lies in another folder; those of a place the run
// writes (captures, the key map, a log) name it where the run finds it, by `moved`, or where the
// file says where `moved` does not hold it.
QByteArray userSettingsCopy(const QString &confPath, const RunReach &reach,
                            const QList<std::pair<QString, QString>> &moved);

} // namespace emulator
