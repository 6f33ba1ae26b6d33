#include "diag/Status.h"

#include "link/Link.h"

namespace varrow::diag {

namespace {

std::uint8_t byteOf(const Status &status, StatusByte which)
{
    switch (which) {
    case StatusByte::Sensor:
        return status.sensor;
    case StatusByte::Switches:
        return status.switches;
    case StatusByte::Stage:
        return status.stage;
    }
    return 0;
}

Rgb bitFill(std::uint8_t value, int bit)
{
    return (value >> bit) & 1U ? kRed : kBlack;
}

} // namespace

TwoLaneFills paintTwoLane(const Status &status, TwoLaneFills fills)
{
    for (std::size_t i = 0; i < kTwoLaneDiagRows.size(); ++i) {
        const TwoLaneDiagRow &row = kTwoLaneDiagRows[i];
        if (fills.left[i] == kSilver)
            continue;
        const std::uint8_t value = byteOf(status, row.byte);
        fills.left[i] = bitFill(value, row.leftBit);
        fills.right[i] = bitFill(value, row.rightBit);
    }
    fills.start = bitFill(status.switches, 0);
    fills.reset = bitFill(status.switches, 1);
    return fills;
}

SingleLaneFills paintSingleLane(const Status &status, SingleLaneFills fills)
{
    for (std::size_t i = 0; i < kSingleLaneDiagRows.size(); ++i) {
        const SingleLaneDiagRow &row = kSingleLaneDiagRows[i];
        if (fills.squares[i] == kSilver)
            continue;
        fills.squares[i] = bitFill(byteOf(status, row.byte), row.bit);
    }
    fills.start = bitFill(status.switches, 0);
    fills.reset = bitFill(status.switches, 1);
    return fills;
}

std::optional<Status> pollStatus(link::Link &link)
{
    link.send_cmda(QStringLiteral("D"));
    link.vrcvstra(3);
    if (link.TimeOut)
        return std::nullopt;
    return Status{link.buf[0], link.buf[1], link.buf[2]};
}

} // namespace varrow::diag
