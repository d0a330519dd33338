/*
 * The names are chosen by platform when the program is built, and whatever standardMidiDevice
 * returns is also in the list of hostMidiDevices, so a new game's device can be found there.
 */
#include "platform/HostMidi.h"

namespace platform {

QString standardMidiDevice(bool olderEmulator)
{
#ifdef Q_OS_MACOS
    return olderEmulator ? QStringLiteral("coreaudio") : QStringLiteral("coremidi");
#else
    Q_UNUSED(olderEmulator);
    return QStringLiteral("default");
#endif
}

QStringList hostMidiDevices()
{
#ifdef Q_OS_MACOS
    return {QStringLiteral("default"), QStringLiteral("coreaudio"), QStringLiteral("coremidi"),
            QStringLiteral("none")};
#else
    return {QStringLiteral("default"), QStringLiteral("alsa"), QStringLiteral("oss"),
            QStringLiteral("none")};
#endif
}

} // namespace platform
