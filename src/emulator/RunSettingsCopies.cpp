#include "emulator/RunSettingsCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "core/Dialect.h"
#include "emulator/SettingPlaces.h"
#include "platform/PathForms.h"

namespace emulator {

QString movedPath(const QString &path, const QList<std::pair<QString, QString>> &moved)
{
    // The nearest place that holds it: a key map in the captures folder is a place of its own.
    const std::pair<QString, QString> *nearest = nullptr;
    for (const auto &place : moved) {
        if (platform::isInsideFolder(path, place.first)
            && (!nearest || place.first.size() > nearest->first.size()))
            nearest = &place;
    }
    return nearest ? nearest->second + path.mid(nearest->first.size()) : QString();
}

namespace {

// The option `option` of a port that names `path`, quoted whole where it holds a blank: the
// emulator splits a port's options at blanks. A quoted word ends at the next double quote, so a
// path that holds one too is named from "~" where it lies in the run's home `runHome` (a file the
// run writes in a folder of its own, whose path holds that of the user's home): the emulator
// reads "~" at the start of a "file:" or "append:" name as its home folder, not of a "dev:" one.
QString portFileOption(const QString &option, const QString &path, const QString &runHome)
{
    if (!path.contains(QLatin1Char(' ')))
        return option + path;
    QString named = path;
    if (path.contains(u'"') && option.compare(QLatin1String("dev:"), Qt::CaseInsensitive) != 0
        && !runHome.isEmpty() && platform::isInsideFolder(path, runHome) && path != runHome)
        named = u'~' + path.mid(runHome.size());
    return u'"' + option + named + u'"';
}

// The text of the configuration file `confPath` with its settings of a file or folder naming it in
// full, and those of a place the run writes where the run finds it by `moved`; `whole` gives the
// text also where nothing of it changes, else it is empty there.
QByteArray confWithPlacesNamed(const QString &confPath, const RunReach &reach,
                               const QList<std::pair<QString, QString>> &moved, bool whole)
{
    QFile file(confPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString folder = QFileInfo(confPath).absolutePath();
    // The lines the emulator takes for settings; the others are copied as they are.
    QHash<qsizetype, QString> keys;
    const QList<ReadSetting> settingLines = settingLinesOf(confPath, reach.family);
    for (const ReadSetting &setting : settingLines)
        keys.insert(setting.line, setting.key);
    const QString midiDevice = dosboxXMidiDevice(lastOfEachSetting(settingLines), reach.family);
    QByteArray text;
    bool changed = false;
    for (qsizetype number = 0; !file.atEnd(); ++number) {
        const QByteArray raw = file.readLine();
        const QString line = QString::fromUtf8(raw).trimmed();
        const bool settings = keys.contains(number);
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key = keys.value(number);
        // A port's file is named where the run finds it, the rest of the port's setting as it is;
        // one from the home folder is named in full, for the run's emulator has a home of its own.
        const std::optional<PortFile> output = settings
                && (key.startsWith(QLatin1String("serial"))
                    || key.startsWith(QLatin1String("parallel")))
            ? portFileOf(key, line.mid(equals + 1), reach.family)
            : std::nullopt;
        if (output) {
            const QString path = portFilePath(output->named, reach.home);
            QString now = movedPath(path, moved);
            for (const auto &[file, link] : reach.portLinks) {
                if (now.isEmpty() && file == path)
                    now = link;
            }
            if (now.isEmpty() && !QDir::isAbsolutePath(output->named))
                now = path;
            if (!now.isEmpty()) {
                const QString value
                    = line.mid(equals + 1)
                          .replace(output->at, output->length,
                                   portFileOption(output->option, now, reach.settingsHome));
                text += line.left(equals).toUtf8() + '=' + value.toUtf8() + '\n';
                changed = true;
                continue;
            }
        }
        if (!settings || !namesPlace(key, reach.family, reach.program, midiDevice)
            || key.startsWith(QLatin1String("serial"))
            || key.startsWith(QLatin1String("parallel"))) {
            text += raw;
            continue;
        }
        const SettingPlace place
            = settingPlaceAsRead(key, line.mid(equals + 1).trimmed(), reach.family);
        const QString &read = place.read;
        const QString path = settingPath(key, read, folder, settingFoldersOf(reach));
        if (key == QLatin1String("midiconfig") && QFileInfo(path).isDir()) {
            text += raw;
            continue;
        }
        const bool written = writtenPlaceOf(key) != WrittenPlace::None;
        QString now = written ? movedPath(path, moved) : QString();
        // A copy lies in another folder than the file, but the emulator starts where it did: a
        // folder it writes from there is left as it is. One from the home folder is named in
        // full, and so is a file it reads from there: a held run not given the folder it is
        // started in starts in one of its own, which holds none of it.
        const bool fromHome = fromHomeFolder(key, read);
        const bool relative = !QDir::isAbsolutePath(read) && (fromHome || !fromStartFolder(key));
        // Where no place of the run holds it, the emulator writes there itself: outside a sandbox.
        if (now.isEmpty() && whole && written && !path.isEmpty() && relative)
            now = path;
        // A word (a language's name, a shader of the emulator's own) names no file.
        const bool readFromStart = !written && !QDir::isAbsolutePath(read);
        if (now.isEmpty() && (relative || readFromStart) && QFileInfo::exists(path))
            now = path;
        if (now.isEmpty()) {
            text += raw;
            continue;
        }
        if (writtenPlaceOf(key) == WrittenPlace::Folder || QFileInfo(now).isDir())
            now = core::folderAsSettingValue(now);
        text += line.left(equals).toUtf8() + '=' + now.toUtf8() + place.after.toUtf8() + '\n';
        changed = true;
    }
    return changed || whole ? text : QByteArray();
}

} // namespace

QByteArray confWithPlacesMoved(const QString &confPath, const RunReach &reach,
                               const QList<std::pair<QString, QString>> &moved)
{
    if (moved.isEmpty())
        return {};
    return confWithPlacesNamed(confPath, reach, moved, false);
}

QByteArray userSettingsCopy(const QString &confPath, const RunReach &reach,
                            const QList<std::pair<QString, QString>> &moved)
{
    return confWithPlacesNamed(confPath, reach, moved, true);
}

} // namespace emulator
