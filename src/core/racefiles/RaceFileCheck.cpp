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
    QString notOne = QStringLiteral("not a race file");
    if (header.size() < kHeaderSize)
        return notOne;
    for (int i = 0; i < 5; ++i) {
        if (!isDigit(header[i]))
            return notOne;
    }
    // Any printable mode character from "0" on: the readers look at bits 0 to 4 only,
    // and what the timing system keeps in the others is its own business.
    if (header[5] < '0' || header[5] > '~')
        return notOne;
    if (!isMaskDigit(header[6]) || !isMaskDigit(header[7]))
        return notOne;
    return {};
}

} // namespace varrow::racefiles
