#pragma once

#include "diag/Squares.h"
#include "link/Layout.h"

#include <QCoreApplication>
#include <QFrame>
#include <array>
#include <vector>

namespace varrow::ui {

class AutoLabel;
class BeamSquare;

// How a layout panel is drawn: Compact in the main window's Connect group, with the trap
// length; Large over the whole diagnostics window, with the start and reset switches.
enum class PanelSize { Compact, Large };

// A kind of track as squares and captions: a row per beam of the kind
// (link::kTwoLaneRows or link::kSingleLaneRows), a square per lane. It shows what it is
// given and holds nothing else; it starts hidden. Its controls are named after what they
// show: leftGuardSquare, rightSpeedCaption, singleLaneVrtSquare, singleLaneStartSquare,
// twoLaneTrapCaption, laneCaption. A screen reader reads each square's beam, lane and
// state.
class LayoutPanel : public QFrame
{
    Q_DECLARE_TR_FUNCTIONS(LayoutPanel)

  public:
    LayoutPanel(QWidget *parent, link::Panel kind, PanelSize size);

    link::Panel kind() const { return m_kind; }

    // The captions the layout names: the speed unit, the trap length, the lane (which
    // the single-lane squares' spoken names name too).
    void showCaptions(const link::Layout &layout);
    // Every square's fill. On a Compact panel a beam's captions follow its square
    // (silver while the beam is not installed), and the trap caption follows the speed
    // beam. Squares of another kind of panel are not shown.
    void showSquares(const diag::PanelSquares &squares);

  private:
    struct BeamRow
    {
        link::Beam beam;
        std::array<BeamSquare *, 2> squares{}; // left (or the only lane), right
        std::array<AutoLabel *, 2> captions{}; // one per lane, or one for the row
    };

    void buildCompactTwoLane();
    void buildCompactSingleLane();
    void buildLargeTwoLane();
    void buildLargeSingleLane();
    // A beam's square when `beam` is given, else a switch's.
    BeamSquare *square(const QString &name, int x, int y, bool beam = true);
    AutoLabel *caption(const QString &name, const QString &text, int x, int y);
    // The trap and lane captions until a layout names them.
    static QString trapCaption();
    static QString leftLaneCaption();
    // The start and reset switches of a Large panel: captions at x, squares at squareX,
    // their names starting with `prefix`.
    void buildSwitches(const QString &prefix, int x, int squareX, int startY, int resetY);

    link::Panel m_kind;
    PanelSize m_size;
    std::vector<BeamRow> m_rows;
    AutoLabel *m_trapCaption = nullptr;  // Compact panels
    AutoLabel *m_laneCaption = nullptr;  // single-lane panels
    BeamSquare *m_startSquare = nullptr; // Large panels
    BeamSquare *m_resetSquare = nullptr;
};

} // namespace varrow::ui
