#include "platform/PortDiscovery.h"

#include "platform/PortPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace varrow::platform {

#ifdef Q_OS_WIN

QStringList systemSerialPorts(const QString &)
{
    // One value per serial port; the data is the port name ("COM3"). The value names
    // are driver paths full of backslashes ("\Device\Serial0"), which QSettings
    // would take for subkeys, so the registry is read directly.
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key)
        != ERROR_SUCCESS)
        return {};
    QStringList ports;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD nameLength = 256;
        wchar_t data[256] = {};
        DWORD dataBytes = sizeof data - sizeof(wchar_t); // room for a terminating zero
        DWORD type = 0;
        const LONG r = RegEnumValueW(key, i, name, &nameLength, nullptr, &type,
                                     reinterpret_cast<BYTE *>(data), &dataBytes);
        if (r == ERROR_NO_MORE_ITEMS)
            break;
        // A value that is not a readable text still counts as a listed port; its empty
        // name then fails the number conversion, and the operator sees why.
        ports << (r == ERROR_SUCCESS && type == REG_SZ ? QString::fromWCharArray(data) : QString());
    }
    RegCloseKey(key);
    return ports;
}

#else

namespace {

QByteArray readAttribute(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().trimmed();
}

// Legacy BSD pseudo-terminals: masters pty[p-za-e][0-9a-f], slaves tty[p-za-e][0-9a-f].
bool isPseudoTerminal(const QString &name)
{
    static const QRegularExpression legacy(QStringLiteral("^(pty|tty)[p-za-e][0-9a-f]$"));
    return name == QLatin1String("ptmx") || name.startsWith(QLatin1String("pts"))
           || legacy.match(name).hasMatch();
}

} // namespace

// Only sysfs attributes are read here: opening a tty node to probe it can disturb
// whatever sits on that line (the kernel console among them).
QStringList systemSerialPorts(const QString &sysClassTty)
{
    const QDir root(sysClassTty);
    const QByteArray active = readAttribute(root.filePath(QStringLiteral("console/active")));
    QSet<QString> consoles;
    for (const QByteArray &name : active.simplified().split(' '))
        if (!name.isEmpty())
            consoles.insert(QString::fromLatin1(name));

    QStringList ports;
    const QStringList names =
        root.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        // Virtual consoles and other software ttys have no device behind them.
        if (!QFileInfo::exists(root.filePath(name + QStringLiteral("/device"))))
            continue;
        if (isPseudoTerminal(name) || consoles.contains(name))
            continue;
        // The kernel registers ttyS nodes for every possible legacy port; type 0
        // means no UART answered there.
        if (name.startsWith(QLatin1String("ttyS"))
            && readAttribute(root.filePath(name + QStringLiteral("/type"))) == "0")
            continue;
        ports << QStringLiteral("/dev/") + name;
    }
    return ports;
}

#endif

Result<int> discoverPort(const QStringList &ports)
{
    if (ports.size() != 1)
        return 0;
    return portNumber(ports.front());
}

} // namespace varrow::platform
