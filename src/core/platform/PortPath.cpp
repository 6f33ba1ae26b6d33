#include "platform/PortPath.h"

#include "platform/Numbers.h"

#include <array>

namespace varrow::platform {

QString windowsDevicePath(int portNumber)
{
    if (portNumber < 1)
        return {};
    const QString number = QString::number(portNumber);
    // Ports 1-9 open by their plain name; from 10 on Windows needs the device
    // namespace prefix. The path buffer had fixed room, so longer numbers are cut.
    if (portNumber <= 9)
        return QStringLiteral("COM") + number;
    const qsizetype limit = portNumber <= 99 ? 9 : 10;
    return (QStringLiteral("\\\\.\\COM") + number).left(limit);
}

namespace {

struct PosixRange
{
    int first; // port number of device 0
    int last;
    const char *prefix;
};

constexpr std::array<PosixRange, 4> kPosixRanges{{
    {1, 99, "/dev/ttyS"},
    {100, 199, "/dev/ttyUSB"},
    {200, 299, "/dev/ttyACM"},
    {900, 999, "/dev/pts/"},
}};

} // namespace

QString posixDevicePath(int portNumber)
{
    for (const auto &r : kPosixRanges) {
        if (portNumber >= r.first && portNumber <= r.last)
            return QLatin1String(r.prefix) + QString::number(portNumber - r.first);
    }
    return {};
}

int posixPortNumber(const QString &devicePath)
{
    for (const auto &r : kPosixRanges) {
        const QLatin1String prefix(r.prefix);
        if (!devicePath.startsWith(prefix))
            continue;
        const QString index = devicePath.mid(prefix.size());
        // Only the canonical spelling names a port ("ttyUSB01" is no device of ours).
        if (index.isEmpty() || index.size() > 2 || (index.size() > 1 && index[0] == u'0'))
            continue;
        int n = 0;
        bool digits = true;
        for (QChar c : index) {
            digits = digits && c >= u'0' && c <= u'9';
            n = n * 10 + (c.unicode() - u'0');
        }
        if (digits && n <= r.last - r.first)
            return r.first + n;
    }
    return 0;
}

Result<int> windowsPortNumber(const QString &portName)
{
    return parseInt(portName.mid(3));
}

QString devicePath(int portNumber)
{
#ifdef Q_OS_WIN
    return windowsDevicePath(portNumber);
#else
    return posixDevicePath(portNumber);
#endif
}

Result<int> portNumber(const QString &listedPort)
{
#ifdef Q_OS_WIN
    return windowsPortNumber(listedPort);
#else
    return posixPortNumber(listedPort);
#endif
}

} // namespace varrow::platform
