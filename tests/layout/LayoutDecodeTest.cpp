/*
 * Checks decodeLayout() on hand-written replies, with no link involved. A reply is a code byte,
 * 'S' or 'D', and a body of 12 or 8 bytes that carries the installed flags, the trap's unit and
 * digits and, for a single lane, the lane letter. The tables kSingleLaneRows and kTwoLaneRows tie
 * each beam to its body byte, and the decoded rows must follow the order of those tables.
 */
#include "link/Layout.h"

#include <gtest/gtest.h>

#include <map>

namespace varrow::link {
namespace {

// Keyed by beam, so the comparison ignores row order. A beam listed twice would collapse into one
// entry, which the separate checks of the row count catch.
std::map<Beam, bool> flags(const Layout &layout)
{
    std::map<Beam, bool> m;
    for (const BeamFlag &f : layout.beams)
        m[f.beam] = f.installed;
    return m;
}

TEST(LayoutDecode, SingleLaneReply)
{
    // Byte 0 is the guard flag, byte 1 the unit, bytes 2 and 3 the trap digits, bytes 4 to 10 the
    // other flags and byte 11 the lane. The N at byte 6 is the VRT beam.
    const Layout layout = decodeLayout('S', "YK20YYNYYYYL");
    EXPECT_EQ(layout.panel, Panel::SingleLane);
    EXPECT_FALSE(layout.dual());
    EXPECT_EQ(layout.speedCaption, "KPH");
    EXPECT_EQ(layout.trapCaption, "Trap: 20m");
    EXPECT_EQ(layout.laneCaption, "Left Lane");
    EXPECT_EQ(layout.lane, Lane::Left);

    // Rows in the panel's order, so the window can pair them with its squares.
    ASSERT_EQ(layout.beams.size(), kSingleLaneRows.size());
    for (std::size_t i = 0; i < kSingleLaneRows.size(); ++i)
        EXPECT_EQ(layout.beams[i].beam, kSingleLaneRows[i].beam) << i;

    const std::map<Beam, bool> expected{
        {Beam::PreStage, true},  {Beam::Stage, true}, {Beam::Guard, true}, {Beam::Vrt, false},
        {Beam::SixtyFoot, true}, {Beam::MidEt, true}, {Beam::Speed, true}, {Beam::Et, true},
    };
    EXPECT_EQ(flags(layout), expected);
}

TEST(LayoutDecode, TwoLaneReply)
{
    const Layout layout = decodeLayout('D', "NM66YYYY");
    EXPECT_EQ(layout.panel, Panel::TwoLane);
    EXPECT_TRUE(layout.dual());
    EXPECT_EQ(layout.speedCaption, "MPH");
    EXPECT_EQ(layout.trapCaption, "Trap: 66ft");
    EXPECT_TRUE(layout.laneCaption.isEmpty());

    ASSERT_EQ(layout.beams.size(), kTwoLaneRows.size());
    for (std::size_t i = 0; i < kTwoLaneRows.size(); ++i)
        EXPECT_EQ(layout.beams[i].beam, kTwoLaneRows[i].beam) << i;
    const std::map<Beam, bool> expected{
        {Beam::PreStage, true}, {Beam::Stage, true}, {Beam::Guard, false},
        {Beam::Speed, true},    {Beam::Et, true},
    };
    EXPECT_EQ(flags(layout), expected);
    EXPECT_FALSE(layout.installed(Beam::Vrt)); // no such row on a two-lane track
}

// Each flag byte moves exactly its own row: a flag read from the wrong byte shows here.
TEST(LayoutDecode, EachFlagByteDrivesItsRow)
{
    for (const LayoutRow &row : kSingleLaneRows) {
        // With a single Y among the flags, two rows reading the same byte would both come out
        // installed and fail the check.
        QByteArray body("NK20NNNNNNNL");
        body[row.bodyByte] = 'Y';
        const Layout layout = decodeLayout('S', body);
        for (const BeamFlag &f : layout.beams)
            EXPECT_EQ(f.installed, f.beam == row.beam) << "byte " << row.bodyByte;
    }
    for (const LayoutRow &row : kTwoLaneRows) {
        QByteArray body("NK20NNNN");
        body[row.bodyByte] = 'Y';
        const Layout layout = decodeLayout('D', body);
        for (const BeamFlag &f : layout.beams)
            EXPECT_EQ(f.installed, f.beam == row.beam) << "byte " << row.bodyByte;
    }
}

TEST(LayoutDecode, TrapCaption)
{
    struct Case
    {
        const char *unitAndDigits;
        // A leading zero is dropped, so "06" shows as 6 and "00" as 0, while "7?" passes through
        // although it is no number.
        const char *caption;
        const char *speed;
    };
    // Only an upper-case K means metric; digits are shown as received.
    const Case cases[] = {
        {"K20", "Trap: 20m", "KPH"}, {"M66", "Trap: 66ft", "MPH"}, {"M06", "Trap: 6ft", "MPH"},
        {"K00", "Trap: 0m", "KPH"},  {"k20", "Trap: 20ft", "MPH"}, {"X7?", "Trap: 7?ft", "MPH"},
    };
    for (const Case &c : cases) {
        for (const char code : {'S', 'D'}) {
            QByteArray body = code == 'S' ? QByteArray("Y...YYYYYYYL") : QByteArray("Y...YYYY");
            // Fills the three dots without changing the length, which has to fit the code: "K20"
            // turns "Y...YYYY" into "YK20YYYY".
            body.replace(1, 3, c.unitAndDigits);
            const Layout layout = decodeLayout(static_cast<std::uint8_t>(code), body);
            EXPECT_EQ(layout.trapCaption, c.caption) << c.unitAndDigits << code;
            EXPECT_EQ(layout.speedCaption, c.speed) << c.unitAndDigits << code;
        }
    }
}

TEST(LayoutDecode, OnlyUpperCaseFlagsAndCodesCount)
{
    // The lane letter is not refused when it is lower case: 'l' is not 'L', so it reads as the
    // right lane.
    const Layout lower = decodeLayout('S', "yK20yyyyyyyl");
    EXPECT_EQ(lower.panel, Panel::SingleLane);
    for (const BeamFlag &f : lower.beams)
        EXPECT_FALSE(f.installed);
    EXPECT_EQ(lower.laneCaption, "Right Lane");
    EXPECT_EQ(lower.lane, Lane::Right);

    EXPECT_EQ(decodeLayout('s', "YK20YYNYYYYL").panel, Panel::Invalid);
    EXPECT_EQ(decodeLayout('d', "NM66YYYY").panel, Panel::Invalid);
    EXPECT_EQ(decodeLayout('X', "NM66YYYY").panel, Panel::Invalid);
    // A body that does not fit its code is no layout either.
    EXPECT_EQ(decodeLayout('S', "NM66YYYY").panel, Panel::Invalid);
    // Too long fails like too short: 'D' takes 8 bytes and gets 12 here.
    EXPECT_EQ(decodeLayout('D', "YK20YYNYYYYL").panel, Panel::Invalid);
}

} // namespace
} // namespace varrow::link
