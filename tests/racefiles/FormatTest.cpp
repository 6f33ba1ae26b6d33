#include "racefiles/Format.h"
#include "RaceFileBuilder.h"

#include <gtest/gtest.h>

using namespace varrow::racefiles;
using varrow::test::bytesOf;

namespace {

TEST(FieldRule, DecodesDigitsAndForeignCharactersByPlace)
{
    struct Case
    {
        QByteArray bytes;
        std::int32_t value;
    };
    const Case cases[] = {
        {"00512", 512},
        {"00000", 0},
        {"99999", 99999},
        {"-0012", -29988},                  // "-" counts -3 at its place: a foul
        {"     ", -16 * 11111},             // blanks count -16 each
        {QByteArray(5, '\0'), -48 * 11111}, // zero bytes of a short file
        {"9999999999", 1410065407},         // wraps modulo 2^32
        {QByteArray(10, '\xff'), static_cast<std::int32_t>(207ULL * 1111111111ULL)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fieldValue(bytesOf(c.bytes), 0, int(c.bytes.size()) - 1), c.value)
            << c.bytes.toStdString();
}

TEST(FieldRule, ReadsOnlyTheGivenRun)
{
    const QByteArray record = "L0004200512";
    EXPECT_EQ(fieldValue(bytesOf(record), 6, 10), 512);
    EXPECT_EQ(fieldValue(bytesOf(record), 1, 5), 42);
}

TEST(HeaderDecoding, ModeAndMasksWrapInEightBits)
{
    struct Case
    {
        QByteArray bytes;
        std::int32_t runs;
        int mode, mask1, mask2;
    };
    const Case cases[] = {
        {"0001217C", 12, 1, 7, 12},
        {"00006D80", 6, 20, 8, 0},  // "D": two-lane, KPH, speed always shown
        {"000000Ff", 0, 0, 15, 47}, // lower-case hex digits lie 32 higher
        {"00000:9A", 0, 10, 9, 10},
        {QByteArray(8, '\0'), -48 * 11111, 208, 201, 201},
        {"99999 ~\xff", 99999, 240, 71, 200},
    };
    for (const Case &c : cases) {
        const Header h = decodeHeader(bytesOf(c.bytes));
        EXPECT_EQ(h.numRuns, c.runs) << c.bytes.toHex().toStdString();
        EXPECT_EQ(h.mode, c.mode) << c.bytes.toHex().toStdString();
        EXPECT_EQ(h.sensorMsk1, c.mask1) << c.bytes.toHex().toStdString();
        EXPECT_EQ(h.sensorMsk2, c.mask2) << c.bytes.toHex().toStdString();
    }
    EXPECT_TRUE(isSingleLane(decodeHeader(bytesOf(QByteArray("0001217C"))).mode));
    EXPECT_EQ(recordSize(20), kDualRecordSize);
    EXPECT_EQ(recordSize(1), kSingleRecordSize);
}

struct FixedCase
{
    std::int32_t field;
    int fieldDecimals, precision, decimals;
    const char *text;
};

TEST(FixedRendering, RoundsOnTheExactDecimalValue)
{
    const FixedCase cases[] = {
        // reaction times (P 4, D 3)
        {512, 3, 4, 3, "0.512"},
        {0, 3, 4, 3, "0.000"},
        {12345, 3, 4, 3, "12.350"}, // a half, below it in double precision
        {12344, 3, 4, 3, "12.340"},
        {-12345, 3, 4, 3, "-12.350"}, // halves go away from zero
        {-29988, 3, 4, 3, "-29.990"},
        {99999, 3, 4, 3, "100.000"}, // carry adds a digit in front
        {1, 3, 4, 3, "0.001"},
        {-1, 3, 4, 3, "-0.001"},
        // ETs, 60 ft, mid ET, margins (P 5, D 3)
        {10123, 3, 5, 3, "10.123"},
        {99999, 3, 5, 3, "99.999"},
        {250, 3, 5, 3, "0.250"},
        // dials (hundredths, P 4, D 2)
        {950, 2, 4, 2, "9.50"},
        {1234, 2, 4, 2, "12.34"},
        // decimal places limit before significant digits do
        {1005, 3, 3, 2, "1.01"}, // 1.005 lies below the half in double precision
        {1004, 3, 3, 2, "1.00"},
        {9995, 2, 3, 2, "100.00"},
        {9995, 2, 3, 1, "100.0"},
        // a magnitude that rounds to zero has no sign
        {-4, 3, 4, 2, "0.00"},
        {-5, 3, 4, 2, "-0.01"},
        {-499, 3, 4, 0, "0"},
        {-500, 3, 4, 0, "-1"},
        // more integer digits than the precision: scientific form
        {2147483647, 3, 4, 3, "2.147E006"},
        {-2147483647 - 1, 3, 4, 3, "-2.147E006"},
        {100000, 3, 2, 0, "1E2"},
        {1234567, 3, 3, 4, "1.23E0003"},
        {1234567, 3, 3, 5, "1.23E3"}, // no minimum exponent width above four decimals
        {99950, 2, 3, 1, "1E3"},
        {12345, 3, 2, 3, "12.000"}, // two digits before the point: still fixed
        {123456, 3, 2, 3, "1.2E002"},
    };
    for (const FixedCase &c : cases)
        EXPECT_EQ(renderFixed(c.field, c.fieldDecimals, c.precision, c.decimals, u'.'), c.text)
            << c.field << " /10^" << c.fieldDecimals << " P" << c.precision << " D" << c.decimals;
}

TEST(SpeedRendering, FewerDecimalsAsTheSpeedGrows)
{
    const std::pair<std::int32_t, const char *> cases[] = {
        {999, "9.99"},  {1000, "10.0"}, {1234, "12.3"},      {9995, "100.0"}, {9999, "100.0"},
        {10000, "100"}, {12345, "123"}, {12350, "124"},      {99949, "999"},  {99950, "1E3"},
        {99999, "1E3"}, {0, "0.00"},    {-29988, "-300.00"},
    };
    for (const auto &[field, text] : cases)
        EXPECT_EQ(renderSpeed(field, u'.'), text) << field;
}

TEST(Rendering, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(renderFixed(512, 3, 4, 3, u','), "0,512");
    EXPECT_EQ(renderFixed(2147483647, 3, 4, 3, u','), "2,147E006");
    EXPECT_EQ(renderFixed(500, 3, 4, 0, u','), "1");
    EXPECT_EQ(renderSpeed(1234, u','), "12,3");
    EXPECT_EQ(renderSpeed(12345, u','), "123");
}

} // namespace
