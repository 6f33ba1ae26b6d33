#include "racefiles/RaceFileCheck.h"

#include "racefiles/Format.h"

namespace varrow::racefiles {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isMaskDigit(char c)
{
    return isDigit(c) || (c >= 'A' && c <= 'F');
}

} // namespace

QString notARaceFileReason(QByteArrayView header)
{
    const QString notOne = QStringLiteral("not a race file");
    if (header.size() < kHeaderSize)
        return notOne;
    for (int i = 0; i < 5; ++i) {
        if (!isDigit(header[i]))
            return notOne;
    }
    // Mode values 0 to 31: the bits up to 4, which is as far as any reader looks.
    if (header[5] < '0' || header[5] > '0' + 31)
        return notOne;
    if (!isMaskDigit(header[6]) || !isMaskDigit(header[7]))
        return notOne;
    return {};
}

} // namespace varrow::racefiles
