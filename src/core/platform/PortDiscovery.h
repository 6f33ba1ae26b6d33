#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace varrow::platform {

// The serial ports the system lists, as device paths ("/dev/ttyUSB0") on POSIX or
// port names ("COM3") on Windows.
using PortListSource = std::function<QStringList()>;

// The ports this machine really has. On POSIX it reads sysfs only (it never opens a
// device): ttyS nodes without a UART behind them, the kernel's console and every
// pseudo-terminal are left out. `sysClassTty` lets tests give a fake sysfs tree.
QStringList systemSerialPorts(const QString &sysClassTty = QStringLiteral("/sys/class/tty"));

// Exactly one listed port gives its number; none or several give 0. A listed name that
// is no port name is a Runtime failure (Windows lists names, not numbers).
Result<int> discoverPort(const QStringList &ports);

} // namespace varrow::platform
