#include "diag/Status.h"

#include "link/Link.h"
#include "link/Protocol.h"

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
    fills.start = bitFill(status.switches, kStartSwitchBit);
    fills.reset = bitFill(status.switches, kResetSwitchBit);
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
    fills.start = bitFill(status.switches, kStartSwitchBit);
    fills.reset = bitFill(status.switches, kResetSwitchBit);
    return fills;
}

TwoLaneFills openTwoLane(const link::Layout &layout, TwoLaneFills fills)
{
    for (std::size_t i = 0; i < kTwoLaneDiagRows.size(); ++i) {
        const Rgb fill = layout.installed(kTwoLaneDiagRows[i].beam) ? kBlack : kSilver;
        fills.left[i] = fill;
        fills.right[i] = fill;
    }
    return fills;
}

SingleLaneFills openSingleLane(const link::Layout &layout, SingleLaneFills fills)
{
    for (std::size_t i = 0; i < kSingleLaneDiagRows.size(); ++i)
        fills.squares[i] = layout.installed(kSingleLaneDiagRows[i].beam) ? kBlack : kSilver;
    return fills;
}

Result<Status> pollStatus(link::Link &link)
{
    link.send(link::protocol::kStatusPoll);
    if (Result<void> received = link.receive(3); !received)
        return received.failure();
    return Status{link.byte(0), link.byte(1), link.byte(2)};
}

} // namespace varrow::diag
