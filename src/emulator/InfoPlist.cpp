/*
 * Gives version rules one form of input, a list of key and value lines, whichever way an emulator
 * describes itself. infoPlistOfEmulator picks the source: an executable file is asked for its
 * version and the answer is rewritten as such lines, while anything else is read from disk by
 * readInfoPlist. InfoPlistReader then searches the lines, moving a single position forward only,
 * so the order of searches on one reader matters.
 */
#include "emulator/InfoPlist.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "emulator/VersionQuery.h"

namespace emulator {

namespace {

// Removing one tag can uncover the other at the same end, so passes repeat until one removes
// nothing. "<key></key>Name" loses "<key>" in the first pass and "</key>" in the second, leaving
// "Name". Neither tag may be empty: an empty one would match forever.
QString stripTags(const QString &line, QLatin1StringView open, QLatin1StringView close)
{
    QString text = line.trimmed();
    // The closing tag is the longer one and is tried first at each end.
    const QLatin1StringView tags[] = {close, open};
    bool changed = true;
    while (changed) {
        changed = false;
        for (const QLatin1StringView tag : tags) {
            while (text.startsWith(tag, Qt::CaseInsensitive)) {
                text.remove(0, tag.size());
                changed = true;
            }
            while (text.endsWith(tag, Qt::CaseInsensitive)) {
                text.chop(tag.size());
                changed = true;
            }
        }
    }
    return text;
}

// A plist file is a few kilobytes; a huge file is not one and is not read whole.
constexpr qint64 kMaxPlistBytes = 4 * 1024 * 1024;

} // namespace

QString infoPlistKeyName(const QString &line)
{
    return stripTags(line, QLatin1StringView("<key>"), QLatin1StringView("</key>"));
}

QString infoPlistStringValue(const QString &line)
{
    return stripTags(line, QLatin1StringView("<string>"), QLatin1StringView("</string>"));
}

InfoPlistReader::InfoPlistReader(QStringList lines)
    : m_lines(std::move(lines))
{
}

std::optional<QString> InfoPlistReader::next(const QString &key)
{
    // The position moves past each line as it is read, so a failed search uses up the reader and
    // later searches find nothing either.
    while (m_pos < m_lines.size()) {
        const QString name = infoPlistKeyName(m_lines.at(m_pos++));
        if (name.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        if (m_pos >= m_lines.size())
            return QString();
        return infoPlistStringValue(m_lines.at(m_pos++));
    }
    return std::nullopt;
}

std::optional<QString> InfoPlistReader::last(const QString &key)
{
    std::optional<QString> found;
    // The loop tests whether an entry was found, not whether it has text, so a later empty value
    // replaces an earlier filled one. The reader is at its end afterwards.
    while (const std::optional<QString> value = next(key))
        found = value;
    return found;
}

QString infoPlistCopyright(const QStringList &lines)
{
    InfoPlistReader reader(lines);
    return reader.last(QStringLiteral("NSHumanReadableCopyright")).value_or(QString());
}

InfoPlistSource readInfoPlist(const QString &path)
{
    InfoPlistSource source;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return source;
    QFile file(path);
    // Something that exists but is no regular file, such as a folder, counts as Unreadable, not
    // Missing.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        source.state = InfoPlistSource::State::Unreadable;
        return source;
    }
    const QByteArray bytes = file.read(kMaxPlistBytes);
    QStringDecoder decode(QStringDecoder::Utf8);
    QString text = decode(bytes);
    // The pairs must go first. Replacing lone "\r" first would turn "\r\n" into two line ends, and
    // next() would take the empty line after a key as its value.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    source.lines = text.split(QLatin1Char('\n'));
    source.state = InfoPlistSource::State::Read;
    return source;
}

InfoPlistSource infoPlistOfEmulator(const QString &location, const QString &inside)
{
    const QFileInfo info(location);
    if (!location.isEmpty() && info.isFile() && info.isExecutable()) {
        InfoPlistSource source;
        source.fromExecutable = true;
        if (const std::optional<QString> output = queryVersionOutput(location)) {
            source.lines = infoPlistLinesFromVersionOutput(*output);
            source.family = parseVersionAnswer(*output).family;
            source.state = InfoPlistSource::State::Read;
        } else {
            // Without an answer the state stays Missing, and these two fields carry the reason.
            source.notInTime = versionQueryRanOutOfTime(location);
            source.sandboxFailure = versionQuerySandboxFailure(location);
        }
        return source;
    }
    // Without this check an empty location would read `inside` as a path of its own.
    if (location.isEmpty())
        return {};
    return readInfoPlist(location + inside);
}

QStringList infoPlistLinesFromVersionOutput(const QString &output)
{
    const VersionAnswer answer = parseVersionAnswer(output);
    QString executable;
    switch (answer.family) {
    case VersionAnswer::Family::Plain:
        executable = QStringLiteral("DOSBox");
        break;
    case VersionAnswer::Family::DosboxX:
        executable = QStringLiteral("dosbox-x");
        break;
    case VersionAnswer::Family::Staging:
        executable = QStringLiteral("dosbox");
        break;
    case VersionAnswer::Family::Unknown:
        executable = answer.firstWord;
        break;
    }
    QStringList lines;
    lines << QStringLiteral("<key>CFBundleExecutable</key>")
          << QStringLiteral("<string>%1</string>").arg(executable);
    // An entry without text is left out, so that a search for it reports nothing found instead of
    // an empty value.
    if (!answer.version.isEmpty()) {
        lines << QStringLiteral("<key>CFBundleShortVersionString</key>")
              << QStringLiteral("<string>%1</string>").arg(answer.version);
    }
    if (!answer.copyright.isEmpty()) {
        lines << QStringLiteral("<key>NSHumanReadableCopyright</key>")
              << QStringLiteral("<string>%1</string>").arg(answer.copyright);
    }
    return lines;
}

} // namespace emulator
