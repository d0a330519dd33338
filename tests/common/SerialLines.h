#pragma once

// A serial line of this computer, for tests that write one as a serial port: the program gives
// a run only a character device with a serial line's name.

#include <QDir>
#include <QString>

#include "emulator/RunReach.h"

namespace mvtest {

// The name of the first serial line of /dev ("ttyS0"); empty where the computer has none.
inline QString serialLineHere()
{
    const QDir dev(QStringLiteral("/dev"));
    for (const QString &name : dev.entryList({QStringLiteral("tty?*")}, QDir::System)) {
        if (emulator::isSerialDevice(dev.filePath(name)))
            return name;
    }
    return {};
}

} // namespace mvtest
