// What each square of a layout panel shows, from a decoded layout and a status poll.
#include "diag/Squares.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace varrow::diag {
namespace {

// One letter per square, rows top to bottom: n not installed, c clear, s set.
std::string letters(const std::vector<Square> &squares)
{
    std::string text;
    // Keeps the order of the squares. An empty list gives "", which is how the cases write the
    // right side of a single-lane panel. A value that is neither NotInstalled nor Clear comes out
    // as 's'.
    for (const Square s : squares)
        text += s == Square::NotInstalled ? 'n' : s == Square::Clear ? 'c' : 's';
    return text;
}

// Start comes first, then reset: "sc" means that only the start switch is set.
std::string switches(const PanelSquares &squares)
{
    return letters({squares.start, squares.reset});
}

struct Case
{
    const char *what;
    char code;                    // the layout reply's code byte, "S" or "D"
    const char *body;             // and its body
    // Without a status, installed squares and both switches show clear, the same as after a poll
    // with no bits set.
    std::optional<Status> status; // sensor, switches, stage
    const char *left;             // single lane: the lane's squares
    // For a single lane, "" demands that there are no right squares at all.
    const char *right;
    const char *startAndReset;
};

// A square needs both sources: the layout says whether its beam is installed, and only then does a
// status bit choose between clear and set. For example, "NM66NYYY" has N at byte 0 (guard) and
// byte 4 (pre-stage), so with every bit set both lanes read "nsnss". Status{0x33, 0, 0xCC} sets
// sensor bits 0, 1, 4 and 5 and stage bits 2, 3, 6 and 7, none of which belongs to a two-lane
// square.
TEST(PanelSquares, FollowTheLayoutAndTheStatusBits)
{
    // Two-lane rows: pre-stage, stage, guard, speed, ET. Single-lane rows: pre-stage,
    // stage, guard, VRT, 60 ft, mid ET, speed, ET.
    const Case cases[] = {
        {"two-lane, no status yet", 'D', "YM66YYYY", std::nullopt, "ccccc", "ccccc", "cc"},
        {"guard not installed", 'D', "NM66YYYY", std::nullopt, "ccncc", "ccncc", "cc"},
        {"stage bits 0 and 4: pre-stage", 'D', "YM66YYYY", Status{0, 0, 17}, "scccc", "scccc",
         "cc"},
        {"stage bits 1 and 5: stage", 'D', "YM66YYYY", Status{0, 0, 34}, "csccc", "csccc", "cc"},
        {"guard and speed share bit 2", 'D', "YM66YYYY", Status{0x04, 0, 0}, "ccssc", "ccccc",
         "cc"},
        {"and bit 6 on the right", 'D', "YM66YYYY", Status{0x40, 0, 0}, "ccccc", "ccssc", "cc"},
        {"ET left", 'D', "YM66YYYY", Status{0x08, 0, 0}, "ccccs", "ccccc", "cc"},
        {"ET right", 'D', "YM66YYYY", Status{0x80, 0, 0}, "ccccc", "ccccs", "cc"},
        {"bits no two-lane row shows", 'D', "YM66YYYY", Status{0x33, 0, 0xCC}, "ccccc", "ccccc",
         "cc"},
        {"a beam not installed stays so, every bit set", 'D', "NM66NYYY", Status{0xFF, 0xFF, 0xFF},
         "nsnss", "nsnss", "ss"},
        {"a lower-case flag is not installed", 'D', "yM66YyYY", Status{0xFF, 0, 0xFF}, "snnss",
         "snnss", "cc"},

        {"single lane, no status yet", 'S', "YK20YYNYYYYL", std::nullopt, "cccncccc", "", "cc"},
        {"pre-stage", 'S', "YK20YYYYYYYL", Status{0, 0, 0x01}, "sccccccc", "", "cc"},
        {"stage", 'S', "YK20YYYYYYYL", Status{0, 0, 0x02}, "cscccccc", "", "cc"},
        {"guard and VRT share bit 2", 'S', "YK20YYYYYYYL", Status{0x04, 0, 0}, "ccsscccc", "",
         "cc"},
        {"bit 2 with VRT not installed", 'S', "YK20YYNYYYYL", Status{0x04, 0, 0}, "ccsncccc", "",
         "cc"},
        {"60 ft", 'S', "YK20YYYYYYYL", Status{0x08, 0, 0}, "ccccsccc", "", "cc"},
        {"mid ET", 'S', "YK20YYYYYYYL", Status{0x10, 0, 0}, "cccccscc", "", "cc"},
        {"speed", 'S', "YK20YYYYYYYL", Status{0x20, 0, 0}, "ccccccsc", "", "cc"},
        {"ET", 'S', "YK20YYYYYYYL", Status{0x40, 0, 0}, "cccccccs", "", "cc"},
        {"bits no single-lane row shows", 'S', "YK20YYYYYYYL", Status{0x83, 0, 0xFC}, "cccccccc",
         "", "cc"},
        {"nothing installed, every bit set", 'S', "NK20NNNNNNNL", Status{0xFF, 0xFF, 0xFF},
         "nnnnnnnn", "", "ss"},

        {"start switch", 'S', "YK20YYYYYYYL", Status{0, 0x01, 0}, "cccccccc", "", "sc"},
        {"reset switch", 'D', "YM66YYYY", Status{0, 0x02, 0}, "ccccc", "ccccc", "cs"},
        {"switch bits 2 to 7 show nowhere", 'D', "YM66YYYY", Status{0, 0xFC, 0}, "ccccc", "ccccc",
         "cc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const link::Layout layout = link::decodeLayout(std::uint8_t(c.code), c.body);
        // A body whose length does not fit its code decodes as Invalid, which has no rows.
        // Stopping here points at a mistyped case rather than at the squares; the cases after it
        // do not run.
        ASSERT_NE(layout.panel, link::Panel::Invalid);
        const PanelSquares squares = panelSquares(layout, c.status);
        EXPECT_EQ(squares.panel, layout.panel);
        EXPECT_EQ(letters(squares.left), c.left);
        EXPECT_EQ(letters(squares.right), c.right);
        EXPECT_EQ(switches(squares), c.startAndReset);
    }
}

TEST(PanelSquares, AnInvalidLayoutHasNoRowsAndTheSwitchesStillShow)
{
    // A default Layout counts as Invalid, so the sensor and stage bits have no square to light.
    // The switches do not depend on the layout: 0x03 sets bit 0 for start and bit 1 for reset.
    const PanelSquares squares = panelSquares(link::Layout{}, Status{0xFF, 0x03, 0xFF});
    EXPECT_EQ(squares.panel, link::Panel::Invalid);
    EXPECT_TRUE(squares.left.empty());
    EXPECT_TRUE(squares.right.empty());
    EXPECT_EQ(switches(squares), "ss");
}

// The current layout wins even when a single-lane one is remembered. With neither, the fallback is
// a single left lane in MPH with all eight beams installed.
TEST(DiagnosticsLayout, TwoLaneOfThisConnectionElseTheLastSingleLaneElseEveryBeam)
{
    // These layouts differ in squares and captions, so the result tells which one was picked: the
    // first and third lack the guard, the second lacks VRT (N at byte 6) and ends in R for the
    // right lane.
    const link::Layout twoLane = link::decodeLayout('D', "NK20YYYY");
    const link::Layout rightLane = link::decodeLayout('S', "YK20YYNYYYYR");
    const link::Layout leftLane = link::decodeLayout('S', "NM66YYYYYYYL");
    struct LayoutCase
    {
        const char *what;
        std::optional<link::Layout> current, lastSingleLane;
        link::Panel panel;
        // With no status a square can only be clear or not installed, so this string shows the
        // installed flags alone.
        const char *squares; // with no status
        const char *speedCaption;
        const char *laneCaption;
    };
    const LayoutCase cases[] = {
        {"two-lane now", twoLane, rightLane, link::Panel::TwoLane, "ccncc", "KPH", ""},
        {"single lane now", leftLane, leftLane, link::Panel::SingleLane, "ccnccccc", "MPH",
         "Left Lane"},
        {"no layout now: the last single lane", std::nullopt, rightLane, link::Panel::SingleLane,
         "cccncccc", "KPH", "Right Lane"},
        {"none ever: every beam", std::nullopt, std::nullopt, link::Panel::SingleLane, "cccccccc",
         "MPH", "Left Lane"},
    };
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.what);
        const link::Layout shown = diagnosticsLayout(c.current, c.lastSingleLane);
        EXPECT_EQ(shown.panel, c.panel);
        EXPECT_EQ(letters(panelSquares(shown, std::nullopt).left), c.squares);
        EXPECT_EQ(shown.speedCaption, c.speedCaption);
        EXPECT_EQ(shown.laneCaption, c.laneCaption);
    }
}

} // namespace
} // namespace varrow::diag
