#include "emulator/SettingPlaces.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "emulator/VersionAnswers.h"
#include "mounting/SystemLocationGuard.h"

namespace emulator {

SettingPlace settingPlaceAsRead(const QString &key, const QString &value,
                                core::EmulatorFamily family)
{
    const QString read = core::settingValueAsRead(value, family);
    if (family == core::EmulatorFamily::DOSBoxX && key == QLatin1String("midiconfig")) {
        const qsizetype delay = read.indexOf(QLatin1String("delaysysex"));
        const QString named = delay < 0 ? read : read.left(delay).trimmed();
        return {named, read.mid(named.size())};
    }
    if (family != core::EmulatorFamily::Staging || key != QLatin1String("soundfont"))
        return {read, {}};
    const qsizetype blank = read.lastIndexOf(u' ');
    const QString last = blank < 0 ? QString() : read.mid(blank + 1);
    static const QRegularExpression volume(QStringLiteral("^[+-]?[0-9]"));
    if (last.isEmpty() || last.size() > 3 || !volume.match(last).hasMatch())
        return {read, {}};
    return {read.left(blank).trimmed(), read.mid(blank)};
}

bool homeSignIsHome(const QString &key)
{
    return key != QLatin1String("fluid.soundfont");
}

bool fromHomeFolder(const QString &key, const QString &read)
{
    return homeSignIsHome(key)
        && (read == QLatin1String("~") || read.startsWith(QLatin1String("~/")));
}

namespace {

// A path a configuration file names, `path` as the emulator reads it: "~" in the home folder
// where `home` is given, a relative one beside the file, as DOSBox reads its path settings.
QString namedPath(QString path, const QString &confFolder, const QString &home)
{
    if (path.isEmpty())
        return {};
    if (!home.isEmpty() && (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))))
        path = home + path.mid(1);
    if (!QDir::isAbsolutePath(path))
        path = confFolder + QLatin1Char('/') + path;
    return QDir::cleanPath(path);
}

} // namespace

bool fromStartFolder(const QString &key)
{
    return key == QLatin1String("docpath") || key == QLatin1String("fontpath")
        || key == QLatin1String("fluid.soundfont") || key == QLatin1String("midiconfig");
}

namespace {

// The SoundFont Staging plays by the name `read`, one given neither from the root nor from the
// home folder, as it looks for it (measured on 0.80.1): as named from the folder it is started
// in, then in the SoundFont folders of its user's data folder, of the system's data folders and
// of its own settings folder, in each by the name and by the name with ".sf2" after it. Never
// beside the configuration file. None where it is in none of them, or only in the start folder
// of a run started in no folder of its user's.
QString stagingSoundFont(const QString &read, const SettingFolders &folders)
{
    if (!folders.workingDirectory.isEmpty()) {
        const QString there = QDir::cleanPath(folders.workingDirectory + u'/' + read);
        if (QFileInfo::exists(there))
            return there;
    }
    QStringList looked {folders.dataHome + QStringLiteral("/dosbox/soundfonts"),
                        folders.dataHome + QStringLiteral("/soundfonts"),
                        folders.dataHome + QStringLiteral("/sounds/sf2")};
    for (const QString &system : folders.dataDirs)
        looked << system + QStringLiteral("/soundfonts") << system + QStringLiteral("/sounds/sf2");
    looked << folders.configHome + QStringLiteral("/dosbox/soundfonts");
    for (const QString &folder : std::as_const(looked)) {
        for (const QString &name : {read, read + QStringLiteral(".sf2")}) {
            const QString path = QDir::cleanPath(folder + u'/' + name);
            if (QFileInfo::exists(path))
                return path;
        }
    }
    return {};
}

} // namespace

QString settingPath(const QString &key, const QString &read, const QString &confFolder,
                    const SettingFolders &folders)
{
    const QString homeSign = homeSignIsHome(key) ? folders.home : QString();
    const bool absolute = QDir::isAbsolutePath(read) || fromHomeFolder(key, read);
    if (folders.family == core::EmulatorFamily::Staging && key == QLatin1String("soundfont")
        && !absolute)
        return read.isEmpty() ? QString() : stagingSoundFont(read, folders);
    if (fromStartFolder(key) && folders.workingDirectory.isEmpty() && !absolute)
        return {};
    return namedPath(read, fromStartFolder(key) ? folders.workingDirectory : confFolder, homeSign);
}

QList<OptionWord> portOptionWords(const QString &options)
{
    QList<OptionWord> words;
    qsizetype i = 0;
    while (i < options.size()) {
        if (options.at(i) == u' ') {
            ++i;
            continue;
        }
        const qsizetype start = i;
        if (options.at(i) == u'"') {
            const qsizetype end = options.indexOf(u'"', i + 1);
            i = end < 0 ? options.size() : end + 1;
            words.append({options.mid(start + 1, (end < 0 ? options.size() : end) - start - 1),
                          start, i - start});
            continue;
        }
        while (i < options.size() && options.at(i) != u' ')
            ++i;
        words.append({options.mid(start, i - start), start, i - start});
    }
    return words;
}

std::optional<PortFile> portFileOf(const QString &key, const QString &value,
                                   core::EmulatorFamily family)
{
    if (family != core::EmulatorFamily::DOSBoxX)
        return std::nullopt;
    const QString read = core::settingValueAsRead(value, family);
    const QList<OptionWord> words = portOptionWords(read);
    if (words.isEmpty() || words.first().text != QLatin1String("file"))
        return std::nullopt;
    static const QStringList serialOptions {QStringLiteral("file:")};
    static const QStringList parallelOptions {QStringLiteral("dev:"), QStringLiteral("file:"),
                                              QStringLiteral("append:")};
    const bool parallel = key.startsWith(QLatin1String("parallel"));
    // Where the read value stands in the setting: after the blanks and a quote taken off.
    const qsizetype readAt = value.indexOf(read);
    for (const QString &option : parallel ? parallelOptions : serialOptions) {
        const auto word = std::find_if(words.begin() + 1, words.end(), [&](const OptionWord &w) {
            return w.text.startsWith(option, Qt::CaseInsensitive);
        });
        if (word == words.end())
            continue;
        const QString named = word->text.mid(option.size());
        const bool fromHome = option != QLatin1String("dev:")
            && (named == QLatin1String("~") || named.startsWith(QLatin1String("~/")));
        if (!QDir::isAbsolutePath(named) && !fromHome)
            return std::nullopt;
        return PortFile {option, named, readAt + word->at, word->length};
    }
    return std::nullopt;
}

QString portFilePath(const QString &named, const QString &home)
{
    const bool fromHome = named == QLatin1String("~") || named.startsWith(QLatin1String("~/"));
    return QDir::cleanPath(fromHome ? home + named.mid(1) : named);
}

WrittenPlace writtenPlaceOf(const QString &key)
{
    if (key == QLatin1String("captures") || key == QLatin1String("capture_dir")
        || key == QLatin1String("docpath"))
        return WrittenPlace::Folder;
    if (key.startsWith(QLatin1String("mapperfile")) || key == QLatin1String("logfile")
        || key == QLatin1String("savefile"))
        return WrittenPlace::File;
    return WrittenPlace::None;
}

namespace {

// Whether the run's emulator takes a language by its name alone: DOSBox Staging from 0.80 on
// reads the first two letters of its language setting as the language and opens only its own
// translations by it (measured on 0.80.1: "/home/ann/de.lng" is the language "/h", "deutsch" is
// "de"), never a file the setting names. Known by the version the executable answered.
bool takesOnlyOwnLanguages(core::EmulatorFamily family, const QString &program)
{
    if (family != core::EmulatorFamily::Staging)
        return false;
    const std::optional<VersionAnswer> answer = keptVersionAnswer(program);
    if (!answer || answer->family != VersionAnswer::Family::Staging)
        return false;
    const QStringList numbers = answer->version.split(u'.');
    bool read = false;
    const int major = numbers.value(0).toInt(&read);
    return read && (major > 0 || numbers.value(1).toInt() >= 80);
}

} // namespace

QString midiDeviceOf(const QString &confPath, core::EmulatorFamily family)
{
    QFile file(confPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString device;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine(64 * 1024)).trimmed();
        if (line.compare(QLatin1String("[autoexec]"), Qt::CaseInsensitive) == 0)
            break;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && !line.startsWith(QLatin1Char('#'))
            && line.left(equals).trimmed().compare(QLatin1String("mididevice"), Qt::CaseInsensitive)
                == 0)
            device = core::settingValueAsRead(line.mid(equals + 1), family)
                         .section(QLatin1Char(' '), 0, 0)
                         .toLower();
    }
    return device;
}

QString dosboxXMidiDevice(const QString &confPath, core::EmulatorFamily family)
{
    return family == core::EmulatorFamily::DOSBoxX ? midiDeviceOf(confPath, family) : QString();
}

bool namesPlace(const QString &key, core::EmulatorFamily family, const QString &program,
                const QString &midiDevice)
{
    if (key == QLatin1String("midiconfig"))
        return midiDevice == QLatin1String("synth");
    return mounting::settingNamesHostPath(key)
        && (key != QLatin1String("language") || !takesOnlyOwnLanguages(family, program));
}

} // namespace emulator
