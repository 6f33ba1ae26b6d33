#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace varrow::link {

class Link;

// Which layout panel of the main window the timing system's answer to "L" selects.
enum class Panel {
    SingleLane, // code "S": one lane with a chosen set of timing beams (Panel3)
    TwoLane,    // code "D": a left and a right racing lane (Panel1)
    Invalid,    // any other code: no panel is shown
};

// The beam positions a layout can report.
enum class Beam { PreStage, Stage, Guard, Vrt, SixtyFoot, MidEt, Speed, Et };

// One beam row of the two-lane panel: both lanes' squares and captions follow the
// same flag byte of the body.
struct TwoLaneRow
{
    Beam beam;
    std::string_view leftSquare;
    std::string_view leftCaption;
    std::string_view rightCaption;
    std::string_view rightSquare;
    int bodyByte;
};

// One beam row of the single-lane panel.
struct SingleLaneRow
{
    Beam beam;
    std::string_view square;
    std::string_view caption;
    int bodyByte;
};

// The main window's layout panels, rows top to bottom, with the object names of the
// controls each flag drives.
inline constexpr std::array<TwoLaneRow, 5> kTwoLaneRows{{
    {Beam::PreStage, "Shape1", "Label24", "Label25", "Shape2", 4},
    {Beam::Stage, "Shape5", "Label26", "Label27", "Shape6", 5},
    {Beam::Guard, "Shape9", "Label28", "Label29", "Shape10", 0},
    {Beam::Speed, "Shape11", "Label30", "Label31", "Shape12", 6},
    {Beam::Et, "Shape15", "Label32", "Label33", "Shape16", 7},
}};

inline constexpr std::array<SingleLaneRow, 8> kSingleLaneRows{{
    {Beam::PreStage, "Shape3", "Label37", 4},
    {Beam::Stage, "Shape7", "Label39", 5},
    {Beam::Guard, "Shape13", "Label41", 0},
    {Beam::Vrt, "Shape14", "Label42", 6},
    {Beam::SixtyFoot, "Shape8", "Label38", 7},
    {Beam::MidEt, "Shape4", "Label40", 8},
    {Beam::Speed, "Shape18", "Label43", 9},
    {Beam::Et, "Shape20", "Label45", 10},
}};

// Speed captions (two-lane: both lanes) and the trap caption of each panel. The
// speed-trap flag colours the trap caption along with the speed row.
inline constexpr std::array<std::string_view, 2> kTwoLaneSpeedCaptions{"Label30", "Label31"};
inline constexpr std::string_view kTwoLaneTrapCaption = "Label34";
inline constexpr std::string_view kSingleLaneSpeedCaption = "Label43";
inline constexpr std::string_view kSingleLaneTrapCaption = "Label47";
inline constexpr std::string_view kLaneCaption = "Label35";

inline constexpr int kSingleLaneBodySize = 12;
inline constexpr int kTwoLaneBodySize = 8;

struct BeamFlag
{
    Beam beam;
    bool installed; // only an upper-case "Y" means installed
};

// A decoded layout reply: everything the main window shows on its layout panel.
struct Layout
{
    Panel panel = Panel::Invalid;
    std::vector<BeamFlag> beams; // the panel's rows, top to bottom
    QString speedCaption;        // "KPH" or "MPH"
    QString trapCaption;         // e.g. "Trap: 20m", "Trap: 66ft"
    QString laneCaption;         // single-lane only: "Left Lane" or "Right Lane"

    bool dual() const { return panel == Panel::TwoLane; }
    // False also for a beam the panel has no row for.
    bool installed(Beam beam) const;
};

// Decodes the layout code byte and the body that followed it. A code other than "S"
// or "D" (case matters), or a body of the wrong length, gives Panel::Invalid.
Layout decodeLayout(std::uint8_t code, QByteArrayView body);

// The layout exchange: "L", then the code byte, then a body of 12 bytes after "S" or
// 8 after "D". After any other code one more byte is read, whatever it holds and even
// if it never comes, and the result is Panel::Invalid with the link left open.
// A valid layout also sets link.dual; an invalid one or silence leaves it as it was.
// std::nullopt: the timing system fell silent after the code or within the body.
std::optional<Layout> readLayout(Link &link);

} // namespace varrow::link
