#pragma once

// The start of a benchmark program that measures windows: a home folder of its own, so that the
// program's data folders are fresh ones, and the offscreen platform unless another is chosen.

#include <QApplication>
#include <QByteArray>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "BenchMain.h"

namespace benchlib {

// Before the application is made: `home` the home folder, the program's folders in test mode,
// the offscreen platform unless QT_QPA_PLATFORM chooses another. False where `home` is not there.
inline bool prepareWindowBenchmarks(const QTemporaryDir &home)
{
    if (!home.isValid())
        return false;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", QByteArray());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    return true;
}

// The whole main() of a benchmark program of windows that needs nothing more.
inline int runWindowBenchmarks(int argc, char **argv)
{
    QTemporaryDir home;
    if (!prepareWindowBenchmarks(home))
        return 1;
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}

} // namespace benchlib
