#include "diag/Status.h"

#include <gtest/gtest.h>

namespace varrow::diag {
namespace {

constexpr Rgb B = kBlack;
constexpr Rgb S = kSilver;
constexpr Rgb R = kRed;

// Rows: Pre-stage, Stage, Guard, Speed, ET.
TwoLaneFills twoLane(std::array<Rgb, 5> left, std::array<Rgb, 5> right)
{
    TwoLaneFills f;
    f.left = left;
    f.right = right;
    return f;
}

TEST(DiagStatus, TwoLaneStageBits)
{
    // 17: bits 0 and 4, both lanes' pre-stage beams.
    const TwoLaneFills after = paintTwoLane({0, 0, 17}, twoLane({B, B, B, B, B}, {B, B, B, B, B}));
    EXPECT_EQ(after.left, (std::array<Rgb, 5>{R, B, B, B, B}));
    EXPECT_EQ(after.right, (std::array<Rgb, 5>{R, B, B, B, B}));

    // 34: bits 1 and 5, the stage beams; a red square turns black again.
    const TwoLaneFills next = paintTwoLane({0, 0, 34}, after);
    EXPECT_EQ(next.left, (std::array<Rgb, 5>{B, R, B, B, B}));
    EXPECT_EQ(next.right, (std::array<Rgb, 5>{B, R, B, B, B}));
}

TEST(DiagStatus, TwoLaneSensorBits)
{
    struct Case
    {
        std::uint8_t sensor;
        std::array<Rgb, 5> left;
        std::array<Rgb, 5> right;
    };
    const Case cases[] = {
        {0x04, {B, B, R, R, B}, {B, B, B, B, B}}, // guard and speed share bit 2
        {0x40, {B, B, B, B, B}, {B, B, R, R, B}}, // and bit 6 on the right
        {0x08, {B, B, B, B, R}, {B, B, B, B, B}}, {0x80, {B, B, B, B, B}, {B, B, B, B, R}},
        {0x33, {B, B, B, B, B}, {B, B, B, B, B}}, // bits 0, 1, 4, 5 show nowhere
    };
    for (const Case &c : cases) {
        const TwoLaneFills after =
            paintTwoLane({c.sensor, 0, 0}, twoLane({B, B, B, B, B}, {B, B, B, B, B}));
        EXPECT_EQ(after.left, c.left) << int(c.sensor);
        EXPECT_EQ(after.right, c.right) << int(c.sensor);
    }
}

TEST(DiagStatus, TwoLaneRowFollowsItsLeftSquareOnly)
{
    // Guard beams not installed: the row stays silver; speed still follows bits 2 and 6.
    const TwoLaneFills after =
        paintTwoLane({0xFF, 0, 0xFF}, twoLane({B, B, S, B, B}, {B, B, S, B, B}));
    EXPECT_EQ(after.left, (std::array<Rgb, 5>{R, R, S, R, R}));
    EXPECT_EQ(after.right, (std::array<Rgb, 5>{R, R, S, R, R}));

    // The left square decides for the whole row: a silver right square beside a black
    // left one is painted, a black right square beside a silver left one is not.
    const TwoLaneFills mixed =
        paintTwoLane({0xFF, 0, 0xFF}, twoLane({S, B, B, B, B}, {B, S, B, B, B}));
    EXPECT_EQ(mixed.left[0], S);
    EXPECT_EQ(mixed.right[0], B);
    EXPECT_EQ(mixed.left[1], R);
    EXPECT_EQ(mixed.right[1], R);

    // Exactly 192,192,192 is silver; anything near it is painted.
    const TwoLaneFills nearSilver =
        paintTwoLane({0, 0, 0x01}, twoLane({Rgb{192, 192, 191}, B, B, B, B}, {B, B, B, B, B}));
    EXPECT_EQ(nearSilver.left[0], R);
}

TEST(DiagStatus, SingleLaneBits)
{
    struct Case
    {
        Status status;
        std::array<Rgb, 8> squares;
    };
    // Rows: Pre-stage, Stage, Guard, VRT, 60 ft, Mid ET, Speed, ET.
    const Case cases[] = {
        {{0, 0, 0x01}, {R, B, B, B, B, B, B, B}}, {{0, 0, 0x02}, {B, R, B, B, B, B, B, B}},
        {{0, 0, 0xFC}, {B, B, B, B, B, B, B, B}}, // stage bits 2 to 7 show nowhere
        {{0x04, 0, 0}, {B, B, R, R, B, B, B, B}}, // guard and VRT share bit 2
        {{0x08, 0, 0}, {B, B, B, B, R, B, B, B}}, {{0x10, 0, 0}, {B, B, B, B, B, R, B, B}},
        {{0x20, 0, 0}, {B, B, B, B, B, B, R, B}}, {{0x40, 0, 0}, {B, B, B, B, B, B, B, R}},
        {{0x83, 0, 0}, {B, B, B, B, B, B, B, B}}, // sensor bits 0, 1, 7 show nowhere
    };
    for (const Case &c : cases) {
        SingleLaneFills fills;
        fills.squares.fill(B);
        EXPECT_EQ(paintSingleLane(c.status, fills).squares, c.squares)
            << int(c.status.sensor) << "/" << int(c.status.stage);
    }
}

TEST(DiagStatus, SingleLaneSilverIsNeverPainted)
{
    // Guard installed, VRT not: the guard follows bit 2, VRT stays silver.
    SingleLaneFills fills;
    fills.squares = {B, S, B, S, B, S, B, S};
    const SingleLaneFills after = paintSingleLane({0xFF, 0, 0xFF}, fills);
    EXPECT_EQ(after.squares, (std::array<Rgb, 8>{R, S, R, S, R, S, R, S}));
}

TEST(DiagStatus, SwitchesIgnoreSilver)
{
    for (const std::uint8_t sw : {0x00, 0x01, 0x02, 0x03, 0xFC, 0xFF}) {
        const Rgb start = (sw & 1) ? R : B;
        const Rgb reset = (sw & 2) ? R : B;
        TwoLaneFills two = twoLane({B, B, B, B, B}, {B, B, B, B, B});
        two.start = S;
        two.reset = S;
        two = paintTwoLane({0, sw, 0}, two);
        EXPECT_EQ(two.start, start) << int(sw);
        EXPECT_EQ(two.reset, reset) << int(sw);

        SingleLaneFills one;
        one.start = S;
        one.reset = S;
        one = paintSingleLane({0, sw, 0}, one);
        EXPECT_EQ(one.start, start) << int(sw);
        EXPECT_EQ(one.reset, reset) << int(sw);
    }
}

} // namespace
} // namespace varrow::diag
