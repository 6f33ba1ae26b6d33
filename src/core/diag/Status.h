#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace varrow::link {
class Link;
}

namespace varrow::diag {

// A square's fill. Red: the status bit is set; black: it is clear; silver: the beam is
// not installed (copied from the main window's layout panel) and is never repainted.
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

// The diagnostics window's two-lane panel, rows top to bottom. The guard beams have no
// bit of their own: the Guard row shows the speed trap's bits 2 and 6.
struct TwoLaneDiagRow
{
    std::string_view caption;
    std::string_view leftSquare;
    std::string_view rightSquare;
    StatusByte byte;
    int leftBit;
    int rightBit;
};

inline constexpr std::array<TwoLaneDiagRow, 5> kTwoLaneDiagRows{{
    {"Label24", "Shape1", "Shape2", StatusByte::Stage, 0, 4},
    {"Label26", "Shape5", "Shape6", StatusByte::Stage, 1, 5},
    {"Label28", "Shape9", "Shape10", StatusByte::Sensor, 2, 6},
    {"Label30", "Shape11", "Shape12", StatusByte::Sensor, 2, 6},
    {"Label32", "Shape15", "Shape16", StatusByte::Sensor, 3, 7},
}};

// The single-lane panel, rows top to bottom. `mainSquare` is the main window's square
// of the same row, whose fill the window copies on activation (matched by row, not by
// name). Guard and VRT share bit 2.
struct SingleLaneDiagRow
{
    std::string_view caption;
    std::string_view square;
    std::string_view mainSquare;
    StatusByte byte;
    int bit;
};

inline constexpr std::array<SingleLaneDiagRow, 8> kSingleLaneDiagRows{{
    {"Label37", "Shape7", "Shape3", StatusByte::Stage, 0},
    {"Label39", "Shape13", "Shape7", StatusByte::Stage, 1},
    {"Label41", "Shape17", "Shape13", StatusByte::Sensor, 2},
    {"Label42", "Shape18", "Shape14", StatusByte::Sensor, 2},
    {"Label38", "Shape14", "Shape8", StatusByte::Sensor, 3},
    {"Label40", "Shape8", "Shape4", StatusByte::Sensor, 4},
    {"Label43", "Shape19", "Shape18", StatusByte::Sensor, 5},
    {"Label45", "Shape20", "Shape20", StatusByte::Sensor, 6},
}};

struct SwitchSquares
{
    std::string_view start; // switch bit 0
    std::string_view reset; // switch bit 1
};

inline constexpr SwitchSquares kTwoLaneSwitchSquares{"Shape3", "Shape4"};
inline constexpr SwitchSquares kSingleLaneSwitchSquares{"Shape22", "Shape21"};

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

// The fills after a poll. A two-lane row whose left square is silver is left alone
// (both squares); otherwise each square follows its bit. Start and Reset always follow
// switch bits 0 and 1.
TwoLaneFills paintTwoLane(const Status &status, TwoLaneFills fills);
// As above; each single-lane square is left alone while it is silver.
SingleLaneFills paintSingleLane(const Status &status, SingleLaneFills fills);

// One status poll: "D", then 3 bytes. std::nullopt when the timing system fell silent.
// The three bytes are not checked: any value is a status.
std::optional<Status> pollStatus(link::Link &link);

} // namespace varrow::diag
