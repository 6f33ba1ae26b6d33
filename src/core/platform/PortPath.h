#pragma once

#include "platform/Result.h"

#include <QString>

namespace varrow::platform {

// Device path of COM port `portNumber` on Windows: "COM7", "\\.\COM10"; cut at the
// length limit, so numbers above 999 lose their last digits. Empty below 1.
QString windowsDevicePath(int portNumber);

// Device path of port `portNumber` on Linux and other POSIX systems:
//   1-99    -> /dev/ttyS<n-1>   (COM1 is the kernel's ttyS0)
//   100-199 -> /dev/ttyUSB<n-100>
//   200-299 -> /dev/ttyACM<n-200>
//   900-999 -> /dev/pts/<n-900> (pseudo-terminals: the simulator, serial bridges)
// Any other number names no device: the result is empty.
QString posixDevicePath(int portNumber);

// The inverse of posixDevicePath: the port number of a device, 0 when it has none.
int posixPortNumber(const QString &devicePath);

// The number of a port as Windows lists it ("COM3" gives 3): the name without its first
// three characters, converted like any typed number, so a malformed name is a Runtime
// failure "'<rest>' is not a valid integer value".
Result<int> windowsPortNumber(const QString &portName);

// The rules of the system the program runs on.
QString devicePath(int portNumber);
Result<int> portNumber(const QString &listedPort);

} // namespace varrow::platform
