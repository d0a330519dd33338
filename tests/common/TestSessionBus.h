#pragma once

// The session bus a test's processes reach. Qt's accessibility bridge asks for it as the first
// widget is made on an X or Wayland display, and a machine without a desktop session (CI's, a
// test's own Xvfb or Weston) names none: libdbus then launches one for the X display, forking
// from Qt's bus thread to run dbus-launch. A process of AddressSanitizer's build does not survive
// that fork: its allocator (GCC 12's) takes no care of one, so when another thread held one of
// its locks in that moment the child stops for good at its first allocation, before dbus-launch,
// and the process waits for it: the program started in a Wayland session of a test, its lists,
// pictures and fonts read on threads of their own meanwhile, never showed its window. A desktop
// session always names its bus; the tests name one where nothing listens, and every connection
// fails at once. A bus the machine's session or the test itself named (ScreenReader.h) stays.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace mvtest {

// Before the application is made; `folder` is the test's scratch folder.
inline void pinSessionBus(const QString &folder)
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // An address's value escapes every byte but these.
    QByteArray path;
    for (const char byte : QFile::encodeName(folder + QStringLiteral("/no-session-bus"))) {
        if (QByteArrayLiteral("-_/.\\*").contains(byte) || (byte >= '0' && byte <= '9')
            || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'))
            path += byte;
        else
            path += '%' + QByteArray::number(uchar(byte), 16).rightJustified(2, '0');
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path);
}

} // namespace mvtest
