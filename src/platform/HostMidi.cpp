#include "platform/HostMidi.h"

namespace HostMidi {

QString standardMidiDevice(bool olderEmulator)
{
#ifdef Q_OS_MACOS
    return olderEmulator ? QStringLiteral("coreaudio") : QStringLiteral("coremidi");
#else
    Q_UNUSED(olderEmulator);
    return QStringLiteral("default");
#endif
}

} // namespace HostMidi
