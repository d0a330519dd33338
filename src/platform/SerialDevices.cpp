#include "platform/SerialDevices.h"

namespace SerialDevices {

QString realportName(const QString &listedName)
{
#ifdef Q_OS_MACOS
    if (listedName.startsWith(QLatin1String("cu."), Qt::CaseInsensitive))
        return listedName;
    return QStringLiteral("cu.") + listedName;
#else
    // DOSBox puts "/dev/" in front itself.
    if (listedName.startsWith(QLatin1String("/dev/")))
        return listedName.mid(5);
    return listedName;
#endif
}

} // namespace SerialDevices
