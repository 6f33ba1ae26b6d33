#include "link/Settings.h"

#include <gtest/gtest.h>

namespace varrow::link {
namespace {

// Byte positions:           0123456789012345678901234567
constexpr char kTwoLane[] = "DY22500YNNY0715000700250YNYY";

std::optional<QString> value(const Settings &s, std::string_view label)
{
    for (const auto &[name, text] : s.labels())
        if (name == label)
            return *text;
    ADD_FAILURE() << "no label " << label;
    return std::nullopt;
}

TEST(SettingsDecode, FullReply)
{
    const Settings s = decodeSettings(kTwoLane, "MPH");
    const std::pair<std::string_view, const char *> expected[] = {
        {"printer", "On"}, {"SignSetup", "RT & ET"}, {"TType", "Pro"},      {"TSpd", "0.500"},
        {"TBL", "On"},     {"RealRed", "Off"},       {"DualRed", "Off"},    {"AutoStart", "On"},
        {"AutoTime", "7"}, {"StgOnTime", "1.500"},   {"Stg2Strt", "0.700"}, {"RdmDelay", "0.250"},
        {"AutoNum", "On"}, {"PftTree", "Off"},       {"WinLgt", "On"},      {"AutoRst", "On"},
    };
    ASSERT_EQ(s.labels().size(), std::size(expected));
    for (const auto &[label, text] : expected)
        EXPECT_EQ(value(s, label), QString::fromLatin1(text)) << label;
}

TEST(SettingsDecode, SingleLaneHasNoTopBulbLockOrWinLights)
{
    QByteArray reply(kTwoLane);
    reply[0] = 'S';
    const Settings s = decodeSettings(reply, "MPH");
    EXPECT_EQ(s.TBL, "N/A");
    EXPECT_EQ(s.WinLgt, "N/A");

    reply[0] = 's'; // anything but an upper-case S lets bytes 7 and 26 decide
    reply[7] = 'N';
    reply[26] = 'y';
    const Settings t = decodeSettings(reply, "MPH");
    EXPECT_EQ(t.TBL, "Off");
    EXPECT_EQ(t.WinLgt, "Off");
}

TEST(SettingsDecode, SignAndTreeCodes)
{
    struct Case
    {
        char code;
        const char *caption;
        std::optional<QString> sign;
        std::optional<QString> tree;
    };
    const Case cases[] = {
        {'1', "MPH", "RT Only", "Full"},
        {'2', "MPH", "RT & ET", "Pro"},
        {'4', "MPH", "ET Only", "Blocker"},
        {'8', "KPH", "KPH & ET", std::nullopt},
        {'8', "MPH", "MPH & ET", std::nullopt},
        {'8', "kph", "MPH & ET", std::nullopt}, // the caption must read exactly "KPH"
        {'8', "N/C", "MPH & ET", std::nullopt},
        {'9', "KPH", "All", std::nullopt},
        {'3', "KPH", std::nullopt, std::nullopt},
        {'5', "KPH", std::nullopt, std::nullopt},
        {'0', "KPH", std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        QByteArray reply(kTwoLane);
        reply[2] = c.code;
        reply[3] = c.code;
        const Settings s = decodeSettings(reply, QString::fromLatin1(c.caption));
        EXPECT_EQ(s.SignSetup, c.sign) << c.code << " " << c.caption;
        EXPECT_EQ(s.TType, c.tree) << c.code;
    }
}

TEST(SettingsDecode, DigitsAreShownAsReceived)
{
    struct Case
    {
        int at;
        const char *digits;
        std::string_view label;
        const char *text;
    };
    const Case cases[] = {
        {4, "500", "TSpd", "0.500"},       {11, "07", "AutoTime", "7"},
        {11, "15", "AutoTime", "15"},      {11, "00", "AutoTime", "0"},
        {11, "A0", "AutoTime", "A0"},      {13, "1500", "StgOnTime", "1.500"},
        {17, "0700", "Stg2Strt", "0.700"}, {21, "250", "RdmDelay", "0.250"},
        {4, "x9 ", "TSpd", "0.x9 "},
    };
    for (const Case &c : cases) {
        QByteArray reply(kTwoLane);
        reply.replace(c.at, static_cast<qsizetype>(qstrlen(c.digits)), c.digits);
        ASSERT_EQ(reply.size(), kSettingsReplySize);
        EXPECT_EQ(value(decodeSettings(reply, "MPH"), c.label), QString::fromLatin1(c.text))
            << c.label << " " << c.digits;
    }
}

TEST(SettingsDecode, EachFlagByteDrivesItsLabel)
{
    const std::pair<int, std::string_view> flagsAt[] = {
        {1, "printer"},  {7, "TBL"},      {8, "RealRed"}, {9, "DualRed"},  {10, "AutoStart"},
        {24, "AutoNum"}, {25, "PftTree"}, {26, "WinLgt"}, {27, "AutoRst"},
    };
    QByteArray allOff(kTwoLane);
    for (const auto &[at, label] : flagsAt)
        allOff[at] = 'y';
    for (const auto &[at, label] : flagsAt) {
        QByteArray reply = allOff;
        reply[at] = 'Y';
        const Settings s = decodeSettings(reply, "MPH");
        for (const auto &[otherAt, other] : flagsAt)
            EXPECT_EQ(value(s, other), otherAt == at ? "On" : "Off") << "byte " << at;
    }
}

TEST(SettingsDecode, WrongLengthDecodesNothing)
{
    const Settings s = decodeSettings(QByteArray(kTwoLane).left(27), "KPH");
    for (const auto &[name, text] : s.labels())
        EXPECT_FALSE(text->has_value()) << name;
}

} // namespace
} // namespace varrow::link
