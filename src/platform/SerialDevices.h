#pragma once

// The host's serial devices that a directserial port of the emulator can use, named as the emulator
// takes them: the device file's name without its folder ("ttyS0", "ttyUSB0", "ttyACM0" on Linux;
// "cu.usbserial-1410" on macOS).

#include <QStringList>

namespace platform {

// The devices present now. On Linux: /dev/ttyS*, /dev/ttyUSB* and /dev/ttyACM*, each kind in
// natural order (ttyS2 before ttyS10), built-in ports first; a ttyS device that the kernel keeps
// without a UART behind it is left out.
QStringList hostSerialDevices();

// The same, for a device folder and the kernel's tty class folder given (tests use their own). The
// tty class folder may be empty or missing: then no ttyS device is left out.
QStringList listSerialDevices(const QString &deviceDir, const QString &ttyClassDir);

// The device for the emulator's "realport:" parameter from a stored device name: as listed above,
// also when an older entry stored it with its /dev/ folder or, on macOS, without the "cu." prefix.
QString realportName(const QString &storedName);

} // namespace platform
