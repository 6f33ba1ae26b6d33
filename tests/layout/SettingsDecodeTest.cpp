/*
 * Checks how the 28-byte settings reply becomes the texts shown to the operator. The tests start
 * from one good reply, kTwoLane, and most overwrite bytes at fixed positions before decoding, so a
 * difference in the result can be traced to the bytes changed. Besides the reply, the decoder
 * takes a speed caption, which matters only for one sign code. A setting without a text is an
 * empty optional, which is distinct from an empty string and from "N/A".
 */
#include "link/Settings.h"

#include <gtest/gtest.h>

namespace varrow::link {

// Names a setting in failure messages.
std::ostream &operator<<(std::ostream &os, Setting setting)
{
    return os << "setting " << static_cast<int>(setting);
}

namespace {

// Byte positions:           0123456789012345678901234567
constexpr char kTwoLane[] = "DY22500YNNY0715000700250YNYY";

std::optional<QString> value(const Settings &s, Setting setting)
{
    // The return type makes the comparison one between optionals, so a setting without a text
    // matches no string, not even an empty one.
    return s[setting];
}

TEST(SettingsDecode, FullReply)
{
    // Traced by position: bytes 2 and 3 are both '2' but read as "RT & ET" and "Pro"; bytes 4 to
    // 6, "500", become "0.500"; bytes 11 and 12, "07", become "7"; bytes 13 to 16, "1500", become
    // "1.500".
    const Settings s = decodeSettings(kTwoLane, "MPH");
    const std::pair<Setting, const char *> expected[] = {
        {Setting::Printer, "On"},         {Setting::SignSetup, "RT & ET"},
        {Setting::TreeType, "Pro"},       {Setting::TreeSpeed, "0.500"},
        {Setting::TopBulbLock, "On"},     {Setting::RealRed, "Off"},
        {Setting::DualRed, "Off"},        {Setting::AutoStart, "On"},
        {Setting::AutoStartTime, "7"},    {Setting::StageOnTime, "1.500"},
        {Setting::StageToStart, "0.700"}, {Setting::StartDelay, "0.250"},
        {Setting::AutoNumber, "On"},      {Setting::PerfectTree, "Off"},
        {Setting::WinLights, "On"},       {Setting::AutoReset, "On"},
    };
    // Ties the table to the number of settings, so one added without a row here fails the test.
    ASSERT_EQ(s.values.size(), std::size(expected));
    for (const auto &[label, text] : expected)
        EXPECT_EQ(value(s, label), QString::fromLatin1(text)) << label;
}

TEST(SettingsDecode, SingleLaneHasNoTopBulbLockOrWinLights)
{
    QByteArray reply(kTwoLane);
    // Bytes 7 and 26 are still 'Y' here, so "N/A" can only come from byte 0.
    reply[0] = 'S';
    const Settings s = decodeSettings(reply, "MPH");
    EXPECT_EQ(s[Setting::TopBulbLock], "N/A");
    EXPECT_EQ(s[Setting::WinLights], "N/A");

    reply[0] = 's'; // anything but an upper-case S lets bytes 7 and 26 decide
    reply[7] = 'N';
    // A lower-case 'y' counts as off, just like 'N'.
    reply[26] = 'y';
    const Settings t = decodeSettings(reply, "MPH");
    EXPECT_EQ(t[Setting::TopBulbLock], "Off");
    EXPECT_EQ(t[Setting::WinLights], "Off");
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
    // Each code goes into both byte 2 and byte 3, so a row checks the sign table and the tree
    // table together. '8' is a sign code that takes its unit from the caption, but it names no
    // tree; '3', '5' and '0' name neither.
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
        EXPECT_EQ(s[Setting::SignSetup], c.sign) << c.code << " " << c.caption;
        EXPECT_EQ(s[Setting::TreeType], c.tree) << c.code;
    }
}

TEST(SettingsDecode, DigitsAreShownAsReceived)
{
    struct Case
    {
        int at;
        const char *digits;
        Setting label;
        const char *text;
    };
    // Three digits get "0." in front, and four are split after the first. The auto start time
    // loses a leading zero, but "00" keeps one digit. Nothing is checked or trimmed: "x9 " comes
    // out as "0.x9 ", with its space.
    const Case cases[] = {
        {4, "500", Setting::TreeSpeed, "0.500"},      {11, "07", Setting::AutoStartTime, "7"},
        {11, "15", Setting::AutoStartTime, "15"},     {11, "00", Setting::AutoStartTime, "0"},
        {11, "A0", Setting::AutoStartTime, "A0"},     {13, "1500", Setting::StageOnTime, "1.500"},
        {17, "0700", Setting::StageToStart, "0.700"}, {21, "250", Setting::StartDelay, "0.250"},
        {4, "x9 ", Setting::TreeSpeed, "0.x9 "},
    };
    for (const Case &c : cases) {
        QByteArray reply(kTwoLane);
        reply.replace(c.at, static_cast<qsizetype>(qstrlen(c.digits)), c.digits);
        // The replacement must be as long as what it covers. Otherwise the later fields would
        // shift and the reply would have the wrong length, which decodes to nothing.
        ASSERT_EQ(reply.size(), kSettingsReplySize);
        EXPECT_EQ(value(decodeSettings(reply, "MPH"), c.label), QString::fromLatin1(c.text))
            << c.label << " " << c.digits;
    }
}

TEST(SettingsDecode, EachFlagByteDrivesItsLabel)
{
    const std::pair<int, Setting> flagsAt[] = {
        {1, Setting::Printer},      {7, Setting::TopBulbLock}, {8, Setting::RealRed},
        {9, Setting::DualRed},      {10, Setting::AutoStart},  {24, Setting::AutoNumber},
        {25, Setting::PerfectTree}, {26, Setting::WinLights},  {27, Setting::AutoReset},
    };
    // Byte 0 stays 'D', so the top bulb lock and the win lights follow their own bytes.
    QByteArray allOff(kTwoLane);
    for (const auto &[at, label] : flagsAt)
        allOff[at] = 'y';
    for (const auto &[at, label] : flagsAt) {
        QByteArray reply = allOff;
        reply[at] = 'Y';
        const Settings s = decodeSettings(reply, "MPH");
        // All nine settings are compared for each byte, so two swapped bytes, or one byte driving
        // two settings, would show. With byte 25 set, only PerfectTree may read "On".
        for (const auto &[otherAt, other] : flagsAt)
            EXPECT_EQ(value(s, other), otherAt == at ? "On" : "Off") << "byte " << at;
    }
}

TEST(SettingsDecode, WrongLengthDecodesNothing)
{
    // One byte short loses only byte 27, the auto reset flag, yet no setting at all may be
    // decoded.
    const Settings s = decodeSettings(QByteArray(kTwoLane).left(27), "KPH");
    for (const std::optional<QString> &text : s.values)
        EXPECT_FALSE(text.has_value());
}

} // namespace
} // namespace varrow::link
