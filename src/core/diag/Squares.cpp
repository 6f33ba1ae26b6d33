/*
 * Turns a track layout and an optional status poll into the squares of a panel. panelSquares walks
 * the diagnostics rows of the layout's kind and asks the layout whether each beam is installed;
 * only an installed beam's square depends on the row's status byte and bit. diagnosticsLayout
 * picks the layout to show when the current connection may not supply one. The compile-time checks
 * tie the diagnostics rows to the layout rows, two separate tables that must name the same beams
 * in the same order.
 */
#include "diag/Squares.h"

namespace varrow::diag {

namespace {

// The status bits' rows are the layout's rows: one square per beam row.
constexpr bool sameBeams(const auto &bitRows, const auto &layoutRows)
{
    if (bitRows.size() != layoutRows.size())
        return false;
    for (std::size_t i = 0; i < layoutRows.size(); ++i) {
        if (bitRows[i].beam != layoutRows[i].beam)
            return false;
    }
    return true;
}
static_assert(sameBeams(kTwoLaneDiagRows, link::kTwoLaneRows));
static_assert(sameBeams(kSingleLaneDiagRows, link::kSingleLaneRows));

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

// Bit 0 is the lowest. A stage byte of 0x12 has bits 1 and 4 set, so on a two-lane panel the left
// Stage and the right PreStage squares become Set.
Square bitSquare(std::uint8_t value, int bit)
{
    return ((value >> bit) & 1U) != 0 ? Square::Set : Square::Clear;
}

// An installed beam's square: Clear until a status says otherwise.
Square beamSquare(bool installed, const std::optional<Status> &status, StatusByte byte, int bit)
{
    if (!installed)
        return Square::NotInstalled;
    return status ? bitSquare(byteOf(*status, byte), bit) : Square::Clear;
}

} // namespace

PanelSquares panelSquares(const link::Layout &layout, const std::optional<Status> &status)
{
    PanelSquares squares;
    squares.panel = layout.panel;
    switch (layout.panel) {
    case link::Panel::TwoLane:
        for (const TwoLaneDiagRow &row : kTwoLaneDiagRows) {
            const bool installed = layout.installed(row.beam);
            squares.left.push_back(beamSquare(installed, status, row.byte, row.leftBit));
            squares.right.push_back(beamSquare(installed, status, row.byte, row.rightBit));
        }
        break;
    case link::Panel::SingleLane:
        for (const SingleLaneDiagRow &row : kSingleLaneDiagRows)
            squares.left.push_back(
                beamSquare(layout.installed(row.beam), status, row.byte, row.bit));
        break;
    case link::Panel::Invalid:
        break;
    }
    if (status) {
        squares.start = bitSquare(status->switches, kStartSwitchBit);
        squares.reset = bitSquare(status->switches, kResetSwitchBit);
    }
    return squares;
}

link::Layout diagnosticsLayout(const std::optional<link::Layout> &current,
                               const std::optional<link::Layout> &lastSingleLane)
{
    // A current single-lane layout is passed over here: it is shown only if the caller also hands
    // it in as lastSingleLane.
    if (current && current->dual())
        return *current;
    if (lastSingleLane)
        return *lastSingleLane;
    // trapCaption stays empty in this layout, and lane keeps its default Left, which
    // laneCaption(true) below has to match.
    link::Layout everyBeam;
    everyBeam.panel = link::Panel::SingleLane;
    for (const link::LayoutRow &row : link::kSingleLaneRows)
        everyBeam.beams.push_back({row.beam, true});
    everyBeam.speedCaption = QStringLiteral("MPH");
    everyBeam.laneCaption = link::laneCaption(true);
    return everyBeam;
}

} // namespace varrow::diag
