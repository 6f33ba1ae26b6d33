#pragma once

#include "diag/Status.h"
#include "link/Layout.h"

#include <optional>
#include <vector>

namespace varrow::diag {

// What one square of a layout panel shows.
enum class Square {
    NotInstalled, // the layout says the beam is not installed: no status bit changes it
    Clear,        // installed, and its status bit is clear (or no status was read yet)
    Set,          // installed, and its status bit is set
};

// What every square of a panel shows. The beam rows are the kind's rows top to bottom
// (link::kTwoLaneRows, link::kSingleLaneRows); a single lane has its squares in `left`
// and none in `right`. The start and reset switches are always there: each is Set or
// Clear.
struct PanelSquares
{
    link::Panel panel = link::Panel::Invalid;
    std::vector<Square> left;
    std::vector<Square> right;
    Square start = Square::Clear;
    Square reset = Square::Clear;

    friend bool operator==(const PanelSquares &, const PanelSquares &) = default;
};

// The squares of the layout's panel: the layout says which beams are installed, the
// status (when one was read) which bits are set. Without a status every installed beam
// and both switches are Clear; that is also all the main window's panel ever shows.
// A layout of Panel::Invalid has no rows.
PanelSquares panelSquares(const link::Layout &layout, const std::optional<Status> &status);

// The layout the diagnostics window shows: this connection's layout when it is a
// two-lane one; otherwise the single-lane layout last read on any connection; before
// any, a single lane with every beam installed, its speed in miles per hour.
link::Layout diagnosticsLayout(const std::optional<link::Layout> &current,
                               const std::optional<link::Layout> &lastSingleLane);

} // namespace varrow::diag
