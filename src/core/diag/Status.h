#pragma once

#include "link/Layout.h"
#include "platform/Result.h"

#include <array>
#include <cstdint>

namespace varrow::link {
class Link;
}

namespace varrow::diag {

// The three bytes the timing system answers a status poll with, in wire order.
struct Status
{
    std::uint8_t sensor = 0;   // timing beams
    std::uint8_t switches = 0; // start (bit 0) and reset (bit 1) switches
    std::uint8_t stage = 0;    // pre-stage and stage beams
};

enum class StatusByte { Sensor, Switches, Stage };

// The diagnostics rows of a two-lane track, top to bottom, in the order of the layout's
// rows. The guard beams have no bit of their own: the Guard row shows the speed trap's
// bits 2 and 6.
struct TwoLaneDiagRow
{
    link::Beam beam;
    StatusByte byte;
    int leftBit;
    int rightBit;
};

inline constexpr std::array<TwoLaneDiagRow, 5> kTwoLaneDiagRows{{
    {link::Beam::PreStage, StatusByte::Stage, 0, 4},
    {link::Beam::Stage, StatusByte::Stage, 1, 5},
    {link::Beam::Guard, StatusByte::Sensor, 2, 6},
    {link::Beam::Speed, StatusByte::Sensor, 2, 6},
    {link::Beam::Et, StatusByte::Sensor, 3, 7},
}};

// The rows of a single-lane track, top to bottom. Guard and VRT share bit 2.
struct SingleLaneDiagRow
{
    link::Beam beam;
    StatusByte byte;
    int bit;
};

inline constexpr std::array<SingleLaneDiagRow, 8> kSingleLaneDiagRows{{
    {link::Beam::PreStage, StatusByte::Stage, 0},
    {link::Beam::Stage, StatusByte::Stage, 1},
    {link::Beam::Guard, StatusByte::Sensor, 2},
    {link::Beam::Vrt, StatusByte::Sensor, 2},
    {link::Beam::SixtyFoot, StatusByte::Sensor, 3},
    {link::Beam::MidEt, StatusByte::Sensor, 4},
    {link::Beam::Speed, StatusByte::Sensor, 5},
    {link::Beam::Et, StatusByte::Sensor, 6},
}};

// The start and reset switches: bits 0 and 1 of the switch byte.
inline constexpr int kStartSwitchBit = 0;
inline constexpr int kResetSwitchBit = 1;

// One status poll: "D", then 3 bytes. A NoResponse failure when the timing system fell
// silent. The three bytes are not checked: any value is a status.
Result<Status> pollStatus(link::Link &link);

} // namespace varrow::diag
