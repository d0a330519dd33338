#pragma once

// Reading and writing the files a test sets up or checks.

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

namespace mvtest {

// The whole file; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same, with "<missing>" for a file that cannot be read, so that a comparison with an expected
// content names the fault.
inline QByteArray fileBytesOrMissing(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The file as UTF-8 text; empty when it cannot be read.
inline QString fileText(const QString &path)
{
    return QString::fromUtf8(fileBytes(path));
}

// Replaces the file with `bytes`, creating its folder where missing. False when the file could not
// be written whole.
inline bool writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// The same for a fixture the test cannot go on without: a failed write fails the test.
inline void putFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY2(writeFile(path, bytes), qPrintable(path));
}

// Puts another file with `bytes` where the file at `path` is, as another program saving it does:
// written beside it and renamed over it. Removed first and written again instead, the new file
// could get the old one's number on the disk, and within the file system's clock tick its times
// too, and so be the same file to anyone who tells files apart by these.
inline bool replaceByAnotherFile(const QString &path, const QByteArray &bytes)
{
    const QString beside = path + QStringLiteral(".another");
    return writeFile(beside, bytes) && QFile::remove(path) && QFile::rename(beside, path);
}

// A text file a DOS program wrote, in its 8-bit characters; empty when it cannot be read.
inline QString dosFileText(const QString &path)
{
    return QString::fromLatin1(fileBytes(path));
}

// The file DOS wrote as `name` in `folder`, whatever letter case DOSBox gave its name; empty
// where there is none.
inline QString readDosFile(const QString &folder, const QString &name)
{
    for (const QString &entry : QDir(folder).entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dosFileText(QDir(folder).filePath(entry));
    }
    return {};
}

// The lines of a line file's bytes, without the empty piece after the last line break.
inline QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// The same bytes with line `line` (counted from 1) replaced by `text`.
inline QByteArray withLine(const QByteArray &bytes, int line, const QByteArray &text)
{
    QList<QByteArray> lines = linesOf(bytes);
    lines[line - 1] = text;
    return lines.join('\n') + '\n';
}

// The lines in which two texts differ, one line each ("line 3: before "x", after "y""), for a
// failure that says where; empty when they are equal.
inline QString lineDifferences(const QByteArray &first, const QByteArray &second,
                               const QString &firstName, const QString &secondName)
{
    const QList<QByteArray> a = first.split('\n');
    const QList<QByteArray> b = second.split('\n');
    QStringList differences;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i))
            differences << QStringLiteral("line %1: %2 \"%3\", %4 \"%5\"")
                               .arg(i + 1)
                               .arg(firstName, QString::fromUtf8(a.value(i)), secondName,
                                    QString::fromUtf8(b.value(i)));
    }
    return differences.join(u'\n');
}

// An OSS MIDI device of this computer the tests' account may write, which the kernel's OSS
// emulation makes (snd-seq-oss: /dev/sequencer, /dev/music; snd-rawmidi: /dev/midi00), named
// by the device itself or, where `link`, by a link in /dev to one (udev's /dev/music); empty
// where it has none.
inline QString ossMidiDeviceHere(bool link = false)
{
    QStringList names {QStringLiteral("sequencer"), QStringLiteral("sequencer2"),
                       QStringLiteral("music")};
    names << QDir(QStringLiteral("/dev")).entryList({QStringLiteral("midi*")}, QDir::System);
    for (const QString &name : std::as_const(names)) {
        const QString path = QStringLiteral("/dev/") + name;
        struct stat info
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0
            || S_ISLNK(info.st_mode) != link)
            continue;
        if (::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode)
            && QFileInfo(path).isWritable())
            return path;
    }
    return {};
}

} // namespace mvtest
