#pragma once

// Fabricated emulators for the tests: application bundles with an Info.plist in a temporary
// Applications folder, and small executables that print a version answer, on a temporary search
// path. Every test starts from an empty App, empty folders, no Option key and no hooks.

#include <fcntl.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/TestFiles.h"
#include "core/App.h"
#include "emulator/VersionQuery.h"
#include "platform/EmulatorLocations.h"
#include "platform/ModifierKeys.h"

namespace mvtest {

using PlistEntries = QList<QPair<QString, QString>>;

// The Info.plist text of `entries`, one element a line as the program reads them.
inline QByteArray plistText(const PlistEntries &entries)
{
    QByteArray text
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto &[key, value] : entries) {
        text += "\t<key>" + key.toUtf8() + "</key>\n";
        text += "\t<string>" + value.toUtf8() + "</string>\n";
    }
    text += "</dict>\n</plist>\n";
    return text;
}

// Gives the item at `path` the modification date `year`-`month`-`day` `hour`:00 local time.
inline void setItemDate(const QString &path, int year, int month = 6, int day = 15, int hour = 12)
{
    const QDateTime when(QDate(year, month, day), QTime(hour, 0));
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(when.toSecsSinceEpoch());
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

// A bundle `folder`/`name` with `entries` in its Info.plist and the files `macosFiles` in
// Contents/MacOS. Returns the bundle's path.
inline QString makeBundle(const QString &folder, const QString &name, const PlistEntries &entries,
                          const QStringList &macosFiles = {}, int year = 0)
{
    const QString bundle = folder + QLatin1Char('/') + name;
    QDir().mkpath(bundle + QStringLiteral("/Contents/MacOS"));
    writeFile(bundle + QStringLiteral("/Contents/Info.plist"), plistText(entries));
    for (const QString &file : macosFiles)
        writeFile(bundle + QStringLiteral("/Contents/MacOS/") + file, "#!/bin/sh\n");
    if (year > 0)
        setItemDate(bundle, year);
    return bundle;
}

// An executable `folder`/`name` that prints `output` whatever it is asked. Returns its path.
inline QString makeVersionScript(const QString &folder, const QString &name, const QString &output,
                                 int year = 0)
{
    const QString path = folder + QLatin1Char('/') + name;
    // Only shell built-ins: the search path in the tests holds nothing but the fabricated programs.
    QByteArray script = "#!/bin/sh\n";
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        QString quoted = line;
        quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
        script += "printf '%s\\n' '" + quoted.toUtf8() + "'\n";
    }
    writeFile(path, script);
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    if (year > 0)
        setItemDate(path, year);
    return path;
}

// Temporary Applications folders and search path for one test.
class EmulatorWorld
{
public:
    EmulatorWorld()
    {
        // Without its folder every path below would start at the root: a full disk must stop
        // the test, not let it write fabricated programs into /bin.
        if (!m_dir.isValid())
            qFatal("EmulatorWorld: no temporary folder: %s", qPrintable(m_dir.errorString()));
        QDir().mkpath(system());
        QDir().mkpath(user());
        QDir().mkpath(bin());
        m_savedPath = qgetenv("PATH");
        qputenv("PATH", bin().toLocal8Bit());
        platform::setApplicationFoldersForTesting(system(), user());
        platform::setOptionKeyForTesting(false);
        emulator::clearVersionQueryCacheForTesting();
    }
    ~EmulatorWorld()
    {
        qputenv("PATH", m_savedPath);
        platform::setApplicationFoldersForTesting(std::nullopt, std::nullopt);
        platform::setOptionKeyForTesting(std::nullopt);
        emulator::clearVersionQueryCacheForTesting();
    }
    QString system() const { return m_dir.path() + QStringLiteral("/Applications"); }
    QString user() const { return m_dir.path() + QStringLiteral("/home/Applications"); }
    QString bin() const { return m_dir.path() + QStringLiteral("/bin"); }
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_savedPath;
};

// The version answers of the real emulators.
inline QString debianDosboxAnswer()
{
    return QStringLiteral("\nDOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.\n\n"
                          "DOSBox is written by the DOSBox Team (See AUTHORS file))\n"
                          "DOSBox comes with ABSOLUTELY NO WARRANTY.  This is free software,\n");
}
inline QString dosboxXAnswer(const QString &version = QStringLiteral("2022.08.0"))
{
    return QStringLiteral("DOSBox-X version %1 SDL2, copyright 2011-2022 The DOSBox-X Team.\n"
                          "DOSBox-X project maintainer: somebody\n")
        .arg(version);
}
inline QString stagingAnswer(const QString &version = QStringLiteral("0.80.1"))
{
    return QStringLiteral(
               "dosbox-staging, version %1\n\nCopyright (C) 2020-2022  The DOSBox Staging Team\n")
        .arg(version);
}

} // namespace mvtest
