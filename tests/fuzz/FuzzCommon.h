#pragma once

// What every fuzz program shares: an application object, a home of its own in a temporary folder
// (nothing touches the user's files), the slots sized as at start-up, and a message sink that
// answers every question with its default, so that a reader that tells the user does not wait.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include "core/Messages.h"

void resetAppForTesting();
namespace data {
bool sizeGameSlots();
}

namespace mvfuzz {

class QuietSink : public core::MessageSink
{
public:
    void show(const QString &, const QString &) override { }
    int ask(const QString &, const QString &, const QStringList &, int defaultIndex, int) override
    {
        return defaultIndex;
    }
};

// The temporary home, made once.
inline QString &home()
{
    static QString path;
    return path;
}

inline void start(int *argc, char ***argv)
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/morvalinth-fuzz-XXXXXX"));
    home() = dir.path();
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", QByteArray());
    qputenv("XDG_CONFIG_HOME", QByteArray());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    static QCoreApplication app(*argc, *argv);
    static QuietSink sink;
    core::installMessageSink(&sink);
    resetAppForTesting();
    data::sizeGameSlots();
}

// Writes the bytes into `path` (below the home), replacing what was there.
inline void putFile(const QString &path, const uint8_t *bytes, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(bytes), qint64(size));
}

// With MV_FUZZ_SEEDS naming a folder, a program writes the inputs it starts from there, each
// `selector` (the first byte, which chooses the reader) and then the file, and ends.
inline QString seedsFolder()
{
    return qEnvironmentVariable("MV_FUZZ_SEEDS");
}
inline void putSeed(const QString &name, char selector, const QByteArray &file)
{
    QDir().mkpath(seedsFolder());
    QFile seed(seedsFolder() + u'/' + name);
    if (seed.open(QIODevice::WriteOnly | QIODevice::Truncate))
        seed.write(QByteArray(1, selector) + file);
}
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray bytesOf(const uint8_t *bytes, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size));
}

} // namespace mvfuzz
