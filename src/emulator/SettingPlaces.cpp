/*
 * Reads DOSBox configuration files by the rules of each emulator family and works out which files
 * and folders their settings name. settingLinesOf() turns a file into settings with section and
 * line number, lastOfEachSetting() keeps the ones that count, settingPlaceAsRead() parts a name
 * from what follows it in the value, and settingPath() makes a full path of the name. Serial and
 * parallel ports go through portFileOf() and portFilePath() instead, because there the file is one
 * option among several words. Keys are compared in lower case, so callers pass the key of a
 * ReadSetting and not its spelling in the file.
 */
#include "emulator/SettingPlaces.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "emulator/VersionAnswers.h"
#include "mounting/SystemLocationGuard.h"

namespace emulator {

namespace {

// The sections each family has: DOSBox-X 2023.03.31's and Staging 0.80.1's as their settings
// dumps list them; plain DOSBox's as 0.74-3's do, with those the plain builds that have more
// have (the NE2000 card's, Glide's, the mouse's, the Voodoo card's) and those of every setting
// that names a place.
bool hasSection(const QString &section, core::EmulatorFamily family)
{
    static const QSet<QString> plain {
        QStringLiteral("sdl"),      QStringLiteral("dosbox"),   QStringLiteral("render"),
        QStringLiteral("cpu"),      QStringLiteral("mixer"),    QStringLiteral("midi"),
        QStringLiteral("sblaster"), QStringLiteral("gus"),      QStringLiteral("speaker"),
        QStringLiteral("joystick"), QStringLiteral("serial"),   QStringLiteral("dos"),
        QStringLiteral("ipx"),      QStringLiteral("autoexec"), QStringLiteral("ne2000"),
        QStringLiteral("glide"),    QStringLiteral("mouse"),    QStringLiteral("voodoo"),
        QStringLiteral("parallel"), QStringLiteral("printer"),  QStringLiteral("log"),
        QStringLiteral("ttf"),      QStringLiteral("dosv"),     QStringLiteral("fluidsynth"),
        QStringLiteral("mt32")};
    // Names with a comma are matched as a whole, with one blank after it: "ide, primary" is found,
    // "ide,primary" is not. The names stand in lower case because settingLinesOf() lowers a header
    // before it asks.
    static const QSet<QString> dosboxX {QStringLiteral("sdl"),
                                        QStringLiteral("log"),
                                        QStringLiteral("dosbox"),
                                        QStringLiteral("render"),
                                        QStringLiteral("pc98"),
                                        QStringLiteral("dosv"),
                                        QStringLiteral("video"),
                                        QStringLiteral("vsync"),
                                        QStringLiteral("cpu"),
                                        QStringLiteral("keyboard"),
                                        QStringLiteral("ttf"),
                                        QStringLiteral("voodoo"),
                                        QStringLiteral("mixer"),
                                        QStringLiteral("midi"),
                                        QStringLiteral("sblaster"),
                                        QStringLiteral("gus"),
                                        QStringLiteral("innova"),
                                        QStringLiteral("speaker"),
                                        QStringLiteral("joystick"),
                                        QStringLiteral("mapper"),
                                        QStringLiteral("serial"),
                                        QStringLiteral("parallel"),
                                        QStringLiteral("printer"),
                                        QStringLiteral("dos"),
                                        QStringLiteral("ipx"),
                                        QStringLiteral("ne2000"),
                                        QStringLiteral("ethernet, pcap"),
                                        QStringLiteral("ethernet, slirp"),
                                        QStringLiteral("ide, primary"),
                                        QStringLiteral("ide, secondary"),
                                        QStringLiteral("ide, tertiary"),
                                        QStringLiteral("ide, quaternary"),
                                        QStringLiteral("ide, quinternary"),
                                        QStringLiteral("ide, sexternary"),
                                        QStringLiteral("ide, septernary"),
                                        QStringLiteral("ide, octernary"),
                                        QStringLiteral("fdc, primary"),
                                        QStringLiteral("4dos"),
                                        QStringLiteral("config"),
                                        QStringLiteral("autoexec")};
    static const QSet<QString> staging {
        QStringLiteral("sdl"),        QStringLiteral("dosbox"),   QStringLiteral("render"),
        QStringLiteral("composite"),  QStringLiteral("cpu"),      QStringLiteral("mouse"),
        QStringLiteral("mixer"),      QStringLiteral("midi"),     QStringLiteral("fluidsynth"),
        QStringLiteral("mt32"),       QStringLiteral("sblaster"), QStringLiteral("gus"),
        QStringLiteral("innovation"), QStringLiteral("speaker"),  QStringLiteral("reelmagic"),
        QStringLiteral("joystick"),   QStringLiteral("serial"),   QStringLiteral("dos"),
        QStringLiteral("ipx"),        QStringLiteral("ethernet"), QStringLiteral("autoexec")};
    // Plain DOSBox leaves the switch, so its set also answers for a family value the switch does
    // not name.
    switch (family) {
    case core::EmulatorFamily::DOSBoxX:
        return dosboxX.contains(section);
    case core::EmulatorFamily::Staging:
        return staging.contains(section);
    case core::EmulatorFamily::PlainDOSBox:
        break;
    }
    return plain.contains(section);
}

// The one section the emulator of `family` reads the setting `key` in, of the settings the run's
// reach reads, as the settings dumps of 0.74-3, DOSBox-X 2023.03.31 and Staging 0.80.1 place
// them; empty for another, which is read in any section.
QString sectionOfKey(const QString &key, core::EmulatorFamily family)
{
    static const QHash<QString, QString> sections {
        {QStringLiteral("ipx"), QStringLiteral("ipx")},
        {QStringLiteral("ne2000"), QStringLiteral("ne2000")},
        {QStringLiteral("mididevice"), QStringLiteral("midi")},
        {QStringLiteral("midiconfig"), QStringLiteral("midi")},
        {QStringLiteral("fluid.soundfont"), QStringLiteral("midi")},
        {QStringLiteral("soundfont"), QStringLiteral("fluidsynth")},
        {QStringLiteral("romdir"), QStringLiteral("mt32")},
        {QStringLiteral("captures"), QStringLiteral("dosbox")},
        {QStringLiteral("language"), QStringLiteral("dosbox")},
        {QStringLiteral("savefile"), QStringLiteral("dosbox")},
        {QStringLiteral("mapperfile"), QStringLiteral("sdl")},
        {QStringLiteral("mapperfile_sdl1"), QStringLiteral("sdl")},
        {QStringLiteral("mapperfile_sdl2"), QStringLiteral("sdl")},
        {QStringLiteral("logfile"), QStringLiteral("log")},
        {QStringLiteral("glshader"), QStringLiteral("render")},
        {QStringLiteral("pixelshader"), QStringLiteral("render")},
        {QStringLiteral("phonebookfile"), QStringLiteral("serial")},
        {QStringLiteral("docpath"), QStringLiteral("printer")},
        {QStringLiteral("fontpath"), QStringLiteral("printer")},
        {QStringLiteral("font"), QStringLiteral("ttf")},
        {QStringLiteral("fontbold"), QStringLiteral("ttf")},
        {QStringLiteral("fontital"), QStringLiteral("ttf")},
        {QStringLiteral("fontboit"), QStringLiteral("ttf")},
        {QStringLiteral("fontxsbcs"), QStringLiteral("dosv")},
        {QStringLiteral("fontxsbcs16"), QStringLiteral("dosv")},
        {QStringLiteral("fontxsbcs24"), QStringLiteral("dosv")},
        {QStringLiteral("fontxdbcs"), QStringLiteral("dosv")},
        {QStringLiteral("fontxdbcs14"), QStringLiteral("dosv")},
        {QStringLiteral("fontxdbcs24"), QStringLiteral("dosv")}};
    // Staging has its NE2000 card in [ethernet].
    if (key == QLatin1String("ne2000") && family == core::EmulatorFamily::Staging)
        return QStringLiteral("ethernet");
    // The kind of a port is also the name of its section: "serial1" to "serial9" belong in
    // [serial], "parallel1" to "parallel9" in [parallel]. That spares the table eighteen entries.
    if (const QString port = portKindOf(key); !port.isEmpty())
        return port;
    // A key the table lacks gives an empty string, which settingLinesOf() takes as "accept it in
    // whatever section it stands".
    return sections.value(key);
}

} // namespace

// Walks the file once, carrying the current section along. The number kept with a setting counts
// from 0 over all lines, headers and comments included; the code that writes a run's copy counts
// the same way and finds its lines by it, so skipped lines must go on counting.
QList<ReadSetting> settingLinesOf(const QString &confPath, core::EmulatorFamily family)
{
    QList<ReadSetting> settings;
    QFile file(confPath);
    // A file that cannot be opened gives the same empty list as one without settings; the caller
    // cannot tell the two apart.
    if (!file.open(QIODevice::ReadOnly))
        return settings;
    QString section;
    for (qsizetype number = 0; !file.atEnd(); ++number) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            const qsizetype end = line.indexOf(u']');
            // A header without its closing bracket is passed over and the section before it stays
            // in force.
            if (end < 0)
                continue;
            const QString name = line.mid(1, end - 1).toLower();
            // An unknown section ends the current one for DOSBox-X alone. After "[sdl]" and
            // "[foo]", a mapperfile line is dropped for DOSBox-X, while for the other families it
            // still counts as one of [sdl].
            if (hasSection(name, family))
                section = name;
            else if (family == core::EmulatorFamily::DOSBoxX)
                section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines before the first known header have no section and are no settings. Those of
        // [autoexec] are DOS commands, where "set a=b" holds an equals sign too. An equals sign at
        // position 0 has no name before it, and -1 means there is none.
        if (section.isEmpty() || section == QLatin1String("autoexec") || equals <= 0
            || line.startsWith(u'#') || line.startsWith(u'%'))
            continue;
        const QString written = line.left(equals).trimmed();
        const QString key = written.toLower();
        const QString only = sectionOfKey(key, family);
        // A setting in a section that is not its own is left out: "captures=" counts under
        // [dosbox] but not under [sdl].
        if (!only.isEmpty() && only != section)
            continue;
        // The value is all that follows the first equals sign, with its leading blanks, since
        // portFileOf() reports positions within it. The name is kept both lowered, for comparing,
        // and as the file spells it.
        settings.append({confPath, section, key, written, line.mid(equals + 1), number});
    }
    return settings;
}

QList<ReadSetting> settingsInEffect(const QStringList &confPaths, core::EmulatorFamily family)
{
    QList<ReadSetting> all;
    // The files are joined in the order given, so a setting in a later file overrides the same one
    // in an earlier file.
    for (const QString &path : confPaths)
        all << settingLinesOf(path, family);
    return lastOfEachSetting(all);
}

QList<ReadSetting> lastOfEachSetting(const QList<ReadSetting> &settings)
{
    QSet<QString> later;
    QList<ReadSetting> counting;
    // Going backwards, the first time a setting is met is its last one in the file, and prepend()
    // restores the order: a=1, b=2, a=3 in one section becomes b=2, a=3.
    for (auto it = settings.crbegin(); it != settings.crend(); ++it) {
        // The section is part of the name, so the same key in two sections counts as two settings.
        // A line break separates the parts because neither, having been read from a single line,
        // can hold one.
        const QString name = it->section + u'\n' + it->key;
        if (later.contains(name))
            continue;
        later.insert(name);
        counting.prepend(*it);
    }
    return counting;
}

QString portKindOf(const QString &key)
{
    // One digit from 1 to 9 must follow: "serial1" gives "serial", while "serial", "serial0" and
    // "serial10" give an empty string.
    static const QRegularExpression port(QStringLiteral("^(serial|parallel)[1-9]$"));
    const QRegularExpressionMatch match = port.match(key);
    return match.hasMatch() ? match.captured(1) : QString();
}

SettingPlace settingPlaceAsRead(const QString &key, const QString &value,
                                core::EmulatorFamily family)
{
    const QString read = core::settingValueAsRead(value, family);
    if (family == core::EmulatorFamily::DOSBoxX && key == QLatin1String("midiconfig")) {
        // Whatever starts at "delaysysex" is an option and no part of the name: "/m/a.sf2
        // delaysysex" gives the name "/m/a.sf2" and the rest " delaysysex". The rest keeps its
        // blank, so that a copy can put it straight after a changed path.
        const qsizetype delay = read.indexOf(QLatin1String("delaysysex"));
        const QString named = delay < 0 ? read : read.left(delay).trimmed();
        return {named, read.mid(named.size())};
    }
    if (family != core::EmulatorFamily::Staging || key != QLatin1String("soundfont"))
        return {read, {}};
    // A last word that looks like a volume is parted from the name: "piano.sf2 50" gives
    // "piano.sf2" and " 50". The word must begin with a digit, after a sign or not, and be at most
    // three characters long, so "Grand 2024.sf2" stays whole, its last word having eight.
    const qsizetype blank = read.lastIndexOf(u' ');
    const QString last = blank < 0 ? QString() : read.mid(blank + 1);
    static const QRegularExpression volume(QStringLiteral("^[+-]?[0-9]"));
    if (last.isEmpty() || last.size() > 3 || !volume.match(last).hasMatch())
        return {read, {}};
    return {read.left(blank).trimmed(), read.mid(blank)};
}

bool homeSignIsHome(const QString &key)
{
    // For this one setting "~" is an ordinary character: "~/a.sf2" is a relative path there,
    // looked for in a folder named "~" of the start folder.
    return key != QLatin1String("fluid.soundfont");
}

bool fromHomeFolder(const QString &key, const QString &read)
{
    // Only "~" alone or before a slash stands for the home folder; "~ann/a.map" is a relative
    // name.
    return homeSignIsHome(key)
        && (read == QLatin1String("~") || read.startsWith(QLatin1String("~/")));
}

namespace {

// A path a configuration file names, `path` as the emulator reads it: "~" in the home folder
// where `home` is given, a relative one beside the file, as DOSBox reads its path settings.
QString namedPath(QString path, const QString &confFolder, const QString &home)
{
    // Without this an empty value would come out as the configuration file's own folder.
    if (path.isEmpty())
        return {};
    // Only the sign is cut off and the slash after it stays: with the home "/home/u", "~/a.map"
    // becomes "/home/u/a.map" and "~" becomes "/home/u".
    if (!home.isEmpty() && (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))))
        path = home + path.mid(1);
    if (!QDir::isAbsolutePath(path))
        path = confFolder + QLatin1Char('/') + path;
    // Resolves "." and ".." in the text alone, without looking at the disk or following links:
    // "../cap" beside a file in "/g/conf" becomes "/g/cap".
    return QDir::cleanPath(path);
}

} // namespace

bool fromStartFolder(const QString &key)
{
    // Relative names of these settings start at the folder the emulator is started in, not beside
    // the configuration file. settingPath() picks its base folder by this, and the code that
    // copies settings decides by it which relative names it may leave as they are.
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
    // The start folder is tried first, and with the plain name alone; ".sf2" is added only in the
    // SoundFont folders below.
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
    // The first hit wins, so the order of the list matters: the user's data folder hides a font of
    // the same name in a system folder, and the settings folder comes last. Both names are tried
    // in one folder before the next: "piano", then "piano.sf2".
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
    // Must come before the general rules, which would look for the name beside the configuration
    // file. A name from the root or the home folder skips the search and is resolved below like
    // other paths.
    if (folders.family == core::EmulatorFamily::Staging && key == QLatin1String("soundfont")
        && !absolute)
        return read.isEmpty() ? QString() : stagingSoundFont(read, folders);
    // With no start folder known, a relative name cannot be resolved. Joined to an empty folder,
    // "a.sf2" would come out as "/a.sf2", a file at the root that the setting does not mean.
    if (fromStartFolder(key) && folders.workingDirectory.isEmpty() && !absolute)
        return {};
    return namedPath(read, fromStartFolder(key) ? folders.workingDirectory : confFolder, homeSign);
}

// Splits at blanks, with a quoted word kept whole. The text of a word lacks its quotes, but
// position and length include them, so that a replacement covers them too: in file "file:/a b" the
// second word has the text file:/a b, position 5 and length 11.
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
            // A quote that is never closed takes everything up to the end of the options.
            const qsizetype end = options.indexOf(u'"', i + 1);
            i = end < 0 ? options.size() : end + 1;
            words.append({options.mid(start + 1, (end < 0 ? options.size() : end) - start - 1),
                          start, i - start});
            continue;
        }
        // A quote counts only at the start of a word. In file:"/a b" it does not hold the blank,
        // and two words come out.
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
    // Only a port set to "file", in just this spelling, writes to a file; a port of another kind
    // gives nothing even if a later word looks like a file option. The check for no words comes
    // first because first() needs one.
    if (words.isEmpty() || words.first().text != QLatin1String("file"))
        return std::nullopt;
    static const QStringList serialOptions {QStringLiteral("file:")};
    static const QStringList parallelOptions {QStringLiteral("dev:"), QStringLiteral("file:"),
                                              QStringLiteral("append:")};
    const bool parallel = key.startsWith(QLatin1String("parallel"));
    // Where the read value stands in the setting: after the blanks and a quote taken off.
    const qsizetype readAt = value.indexOf(read);
    // The order of this list decides, not the order in the setting: a parallel port with both
    // "append:" and "dev:" is taken by its "dev:". For a serial port only "file:" is looked for.
    for (const QString &option : parallel ? parallelOptions : serialOptions) {
        // The search starts after the word "file" that names the port's kind; that word is there,
        // as checked above. Options match in upper or lower case.
        const auto word = std::find_if(words.begin() + 1, words.end(), [&](const OptionWord &w) {
            return w.text.startsWith(option, Qt::CaseInsensitive);
        });
        if (word == words.end())
            continue;
        const QString named = word->text.mid(option.size());
        // After "dev:" the sign "~" does not mean the home folder, so "dev:~/x" counts as relative
        // and is turned away below.
        const bool fromHome = option != QLatin1String("dev:")
            && (named == QLatin1String("~") || named.startsWith(QLatin1String("~/")));
        // A relative name ends the whole search; options further down the list are not tried in
        // its place.
        if (!QDir::isAbsolutePath(named) && !fromHome)
            return std::nullopt;
        // The word's position counts within the value as read. Adding where that begins turns it
        // into a position in the setting's raw text, which is what the copying code replaces; the
        // length covers the quotes.
        return PortFile {option, named, readAt + word->at, word->length};
    }
    return std::nullopt;
}

QString portFilePath(const QString &named, const QString &home)
{
    // The option is not asked for again here: portFileOf() has already turned away a "~" after
    // "dev:", so one that arrives from it means the home folder.
    const bool fromHome = named == QLatin1String("~") || named.startsWith(QLatin1String("~/"));
    return QDir::cleanPath(fromHome ? home + named.mid(1) : named);
}

// Tells places the emulator writes from those it reads. A copy of the settings points written
// places to where the run finds them, so a written setting missing here would be treated as one
// that is only read.
WrittenPlace writtenPlaceOf(const QString &key)
{
    if (key == QLatin1String("captures") || key == QLatin1String("capture_dir")
        || key == QLatin1String("docpath"))
        return WrittenPlace::Folder;
    // The prefix also takes in "mapperfile_sdl1" and "mapperfile_sdl2".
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
    // With no kept answer, or one of another family, the language setting goes on counting as one
    // that may name a file.
    if (!answer || answer->family != VersionAnswer::Family::Staging)
        return false;
    const QStringList numbers = answer->version.split(u'.');
    bool read = false;
    const int major = numbers.value(0).toInt(&read);
    // "0.80.1" and "1.0" answer true, "0.79" false. A first part that is no number also gives
    // false.
    return read && (major > 0 || numbers.value(1).toInt() >= 80);
}

} // namespace

QString midiDeviceOf(const QList<ReadSetting> &settings, core::EmulatorFamily family)
{
    QString device;
    // The last matching setting in the list wins, even an empty one, so the list has to be in the
    // order the emulator reads it. Only the first word counts, in lower case: "Synth x" gives
    // "synth".
    for (const ReadSetting &setting : settings) {
        if (setting.section == QLatin1String("midi") && setting.key == QLatin1String("mididevice"))
            device = core::settingValueAsRead(setting.value, family)
                         .section(QLatin1Char(' '), 0, 0)
                         .toLower();
    }
    return device;
}

QString dosboxXMidiDevice(const QList<ReadSetting> &settings, core::EmulatorFamily family)
{
    // Other families get an empty device, with which namesPlace() does not take their midiconfig
    // for a file.
    return family == core::EmulatorFamily::DOSBoxX ? midiDeviceOf(settings, family) : QString();
}

bool namesPlace(const QString &key, core::EmulatorFamily family, const QString &program,
                const QString &midiDevice)
{
    // What midiconfig means hangs on the device: it counts as a file's name with "synth" alone.
    // The comparison is exact, so the device must come in lower case, as midiDeviceOf() gives it.
    if (key == QLatin1String("midiconfig"))
        return midiDevice == QLatin1String("synth");
    return mounting::settingNamesHostPath(key)
        && (key != QLatin1String("language") || !takesOnlyOwnLanguages(family, program));
}

} // namespace emulator
