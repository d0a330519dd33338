#pragma once

// Serial devices of the host as the emulators name them.

#include <QString>

namespace SerialDevices {

// The device for DOSBox's "realport:" parameter from the name the device list shows: on Linux the
// name under /dev without that folder ("ttyS0"), on macOS the call-out device ("cu.usbserial").
QString realportName(const QString &listedName);

} // namespace SerialDevices
