#pragma once

#include "link/Layout.h"
#include "platform/Result.h"

#include <array>
#include <cstdint>

namespace varrow::link {
class Link;
}

namespace varrow::diag {

// A square's fill. Red: the status bit is set; black: it is clear; silver: the beam is
// not installed (as the layout says) and is never repainted.
struct Rgb
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kRed{255, 0, 0};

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

// Current fills of a panel's squares, rows in the order of the tables above.
struct TwoLaneFills
{
    std::array<Rgb, 5> left{};
    std::array<Rgb, 5> right{};
    Rgb start{};
    Rgb reset{};
};

struct SingleLaneFills
{
    std::array<Rgb, 8> squares{};
    Rgb start{};
    Rgb reset{};
};

// The fills of a panel when the window opens: black for an installed beam, silver for
// one that is not. The switches keep their fills.
TwoLaneFills openTwoLane(const link::Layout &layout, TwoLaneFills fills);
SingleLaneFills openSingleLane(const link::Layout &layout, SingleLaneFills fills);

// The fills after a poll. A two-lane row whose left square is silver is left alone
// (both squares); otherwise each square follows its bit. Start and Reset always follow
// switch bits 0 and 1.
TwoLaneFills paintTwoLane(const Status &status, TwoLaneFills fills);
// As above; each single-lane square is left alone while it is silver.
SingleLaneFills paintSingleLane(const Status &status, SingleLaneFills fills);

// One status poll: "D", then 3 bytes. A NoResponse failure when the timing system fell
// silent. The three bytes are not checked: any value is a status.
Result<Status> pollStatus(link::Link &link);

} // namespace varrow::diag
