#include "data/SettingsLines.h"

#include <limits>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/App.h"
#include "core/ProgramMessages.h"
#include "platform/SpecialFolders.h"

namespace data {

QString programFolderPath()
{
    if (!App.PathToAppSupport.isEmpty())
        return App.PathToAppSupport;
    const QString support = SpecialFolders::applicationSupport();
    if (support.isEmpty())
        return {};
    return support + u'/' + QLatin1String(SpecialFolders::BundleIdentifier);
}

QString preferencesFolderPath()
{
    const QString program = programFolderPath();
    return program.isEmpty() ? QString() : program + QStringLiteral("/Preferences");
}

bool preferencesFolderReadable()
{
    const QFileInfo program(programFolderPath());
    const QFileInfo preferences(preferencesFolderPath());
    return !programFolderPath().isEmpty() && program.isDir() && program.isReadable()
        && preferences.isDir() && preferences.isReadable();
}

bool preferencesFolderWritable()
{
    const QFileInfo program(programFolderPath());
    return !programFolderPath().isEmpty() && program.isDir() && program.isWritable()
        && QFileInfo(preferencesFolderPath()).isDir();
}

QString boolLine(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString integerLine(qint64 value)
{
    return QString::number(value);
}

bool boolFromLine(const QString &line)
{
    return line.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

qint64 integerFromLine(const QString &line, bool *isNumber)
{
    // Leading blanks are passed over and whatever follows the digits is ignored, as a number typed
    // by hand is read; a run of digits too long for 64 bits is no number at all.
    qsizetype i = 0;
    while (i < line.size() && (line.at(i) == u' ' || line.at(i) == u'\t'))
        ++i;
    bool negative = false;
    if (i < line.size() && (line.at(i) == u'-' || line.at(i) == u'+')) {
        negative = line.at(i) == u'-';
        ++i;
    }
    const qsizetype firstDigit = i;
    quint64 magnitude = 0;
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    bool overflow = false;
    while (i < line.size() && line.at(i) >= u'0' && line.at(i) <= u'9') {
        const quint64 digit = quint64(line.at(i).unicode() - u'0');
        if (magnitude > (limit - digit) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + digit;
        ++i;
    }
    const bool ok = i > firstDigit && !overflow;
    if (isNumber)
        *isNumber = ok;
    if (!ok)
        return 0;
    if (negative)
        return magnitude == quint64(std::numeric_limits<qint64>::max()) + 1
            ? std::numeric_limits<qint64>::min()
            : -qint64(magnitude);
    return qint64(magnitude);
}

QString singleLine(const QString &value)
{
    QString clean = value;
    for (QChar &c : clean) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return clean;
}

std::optional<QString> LineSource::next()
{
    if (m_position >= m_lines.size()) {
        m_endedEarly = true;
        return std::nullopt;
    }
    return m_lines.at(m_position++);
}

SettingsFileLines readSettingsFile(const QString &path)
{
    SettingsFileLines result;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        result.status = SettingsFileStatus::FileMissing;
        return result;
    }
    QFile file(path);
    if (!info.isReadable() || info.size() > kMaxSettingsFileBytes
        || !file.open(QIODevice::ReadOnly)) {
        result.status = SettingsFileStatus::Unreadable;
        return result;
    }
    // Read one byte beyond the limit, so that a file that grew after the size test is caught too.
    const QByteArray bytes = file.read(kMaxSettingsFileBytes + 1);
    if (bytes.size() > kMaxSettingsFileBytes || file.error() != QFileDevice::NoError) {
        result.status = SettingsFileStatus::Unreadable;
        return result;
    }
    const QString text = QString::fromUtf8(bytes);
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        result.lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line break is a last line without its end.
    if (start < size)
        result.lines << text.mid(start);
    return result;
}

std::optional<qint64> revisionOnDisk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Line 1 is a short number; a few bytes are enough, whatever the file holds after it.
    const QByteArray head = file.read(64);
    qsizetype end = 0;
    while (end < head.size() && head.at(end) != '\n' && head.at(end) != '\r')
        ++end;
    bool isNumber = false;
    const qint64 revision = integerFromLine(QString::fromLatin1(head.left(end)), &isNumber);
    if (!isNumber)
        return std::nullopt;
    return revision;
}

bool writeSettingsFile(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString ioExceptionMessage(const QString &subprogram)
{
    return QStringLiteral("IOException") + ProgramMessages::lineBreak
        + ProgramMessages::subprogramLine(subprogram);
}

} // namespace data
