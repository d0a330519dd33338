/*
 * Matches the names in a device folder against a pattern, drops the ttyS entries whose port type
 * reads 0, and sorts the rest by kind, number and name. The same names serve as the emulator's
 * parameter, so a stored name is brought to that form too. No device is opened: the name and the
 * tty class decide.
 */
#include "platform/SerialDevices.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace platform {

namespace {

struct Device
{
    // Index into `kinds`: 0 for S, 1 for USB, 2 for ACM. On macOS kind and number both stay 0,
    // which leaves the sort to the name.
    int kind = 0;
    qint64 number = 0;
    QString name;
};

// The kernel creates a ttyS node for every port it reserves, usually 4 or 32 of them, whether a
// UART is there or not; the port's type in the tty class is 0 (unknown) for the empty ones.
[[maybe_unused]] bool hasUart(const QString &ttyClassDir, const QString &name)
{
    if (ttyClassDir.isEmpty())
        return true;
    QFile type(QDir(ttyClassDir).filePath(name + QStringLiteral("/type")));
    if (!type.open(QIODevice::ReadOnly))
        return true;
    bool ok = false;
    const int value = QString::fromLatin1(type.read(32)).trimmed().toInt(&ok);
    // Text that is no number keeps the port, as does a type file that cannot be opened: only a
    // readable 0 hides it.
    return !ok || value != 0;
}

} // namespace

QStringList listSerialDevices(const QString &deviceDir, const QString &ttyClassDir)
{
#ifdef Q_OS_MACOS
    Q_UNUSED(ttyClassDir);
    static const QRegularExpression pattern(QStringLiteral("^cu\\.(.+)$"));
#else
    static const QRegularExpression pattern(QStringLiteral("^tty(S|USB|ACM)(\\d{1,9})$"));
    const QStringList kinds = {QStringLiteral("S"), QStringLiteral("USB"), QStringLiteral("ACM")};
#endif

    std::vector<Device> devices;
    // QDir::System brings in the device nodes, which Files alone would leave out.
    const QStringList entries
        = QDir(deviceDir).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = pattern.match(entry);
        if (!match.hasMatch())
            continue;
        Device device;
        device.name = entry;
#ifndef Q_OS_MACOS
        device.kind = int(kinds.indexOf(match.captured(1)));
        device.number = match.captured(2).toLongLong();
        if (device.kind == 0 && !hasUart(ttyClassDir, entry))
            continue;
#endif
        devices.push_back(device);
    }
    // By number ttyS2 comes before ttyS10, by name it would come after.
    std::sort(devices.begin(), devices.end(), [](const Device &a, const Device &b) {
        if (a.kind != b.kind)
            return a.kind < b.kind;
        if (a.number != b.number)
            return a.number < b.number;
        return a.name < b.name;
    });

    QStringList names;
    for (const Device &device : devices)
        names << device.name;
    return names;
}

QStringList hostSerialDevices()
{
    return listSerialDevices(QStringLiteral("/dev"), QStringLiteral("/sys/class/tty"));
}

QString realportName(const QString &storedName)
{
    QString name = storedName;
    // DOSBox puts the device folder in front itself.
    if (name.startsWith(QLatin1String("/dev/")))
        name = name.mid(5);
#ifdef Q_OS_MACOS
    if (!name.startsWith(QLatin1String("cu."), Qt::CaseInsensitive))
        name.prepend(QLatin1String("cu."));
#endif
    return name;
}

} // namespace platform
