#pragma once

#include "platform/Result.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace varrow::link {

class Link;

// Which kind of track the timing system's answer to "L" describes.
enum class Panel {
    SingleLane, // code "S": one lane with a chosen set of timing beams
    TwoLane,    // code "D": a left and a right racing lane
    Invalid,    // any other code
};

// The beam positions a layout can report.
enum class Beam { PreStage, Stage, Guard, Vrt, SixtyFoot, MidEt, Speed, Et };

// One beam row of a layout: the body byte whose flag says it is installed.
struct LayoutRow
{
    Beam beam;
    int bodyByte;
};

// The rows of each kind of track, top to bottom as every window shows them. On a
// two-lane track both lanes' beams of a row follow the same flag.
inline constexpr std::array<LayoutRow, 5> kTwoLaneRows{{
    {Beam::PreStage, 4},
    {Beam::Stage, 5},
    {Beam::Guard, 0},
    {Beam::Speed, 6},
    {Beam::Et, 7},
}};

inline constexpr std::array<LayoutRow, 8> kSingleLaneRows{{
    {Beam::PreStage, 4},
    {Beam::Stage, 5},
    {Beam::Guard, 0},
    {Beam::Vrt, 6},
    {Beam::SixtyFoot, 7},
    {Beam::MidEt, 8},
    {Beam::Speed, 9},
    {Beam::Et, 10},
}};

inline constexpr int kSingleLaneBodySize = 12;
inline constexpr int kTwoLaneBodySize = 8;

// The lane a single-lane track runs on.
enum class Lane { Left, Right };

struct BeamFlag
{
    Beam beam;
    bool installed; // only an upper-case "Y" means installed
};

// A decoded layout reply.
struct Layout
{
    Panel panel = Panel::Invalid;
    std::vector<BeamFlag> beams; // the kind's rows, top to bottom
    QString speedCaption;        // "KPH" or "MPH"
    QString trapCaption;         // e.g. "Trap: 20m", "Trap: 66ft"
    QString laneCaption;         // single-lane only: "Left Lane" or "Right Lane"
    Lane lane = Lane::Left;      // single-lane only: the lane the caption names

    bool dual() const { return panel == Panel::TwoLane; }
    // False also for a beam the kind has no row for.
    bool installed(Beam beam) const;
};

// A single-lane layout's caption of its lane: "Left Lane" or "Right Lane".
QString laneCaption(bool left);

// Decodes the layout code byte and the body that followed it. A code other than "S"
// or "D" (case matters), or a body of the wrong length, gives Panel::Invalid.
Layout decodeLayout(std::uint8_t code, QByteArrayView body);

// The layout exchange: "L", then the code byte, then a body of 12 bytes after "S" or
// 8 after "D". After any other code one more byte is read, whatever it holds and even
// if it never comes, and the result is Panel::Invalid with the link left open.
// A NoResponse failure: the timing system fell silent after the code or within the body.
Result<Layout> readLayout(Link &link);

} // namespace varrow::link
