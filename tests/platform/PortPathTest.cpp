/*
 * Checks the mapping between port numbers and device paths on both platforms, from tables of
 * inputs and expected results. A number outside a path function's range gives an empty path. On
 * the way back, the POSIX function answers 0 for a path it does not know, while the Windows one
 * returns a failed Result.
 */
#include "platform/PortPath.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

namespace varrow::platform {
namespace {

// The path stops at ten characters: the prefix and "COM" take seven, which leaves room for three
// digits. So 1234 ends in COM123, and 1000 gives the same path as 100.
TEST(WindowsDevicePath, ShortNamesThenTheDeviceNamespaceCutAtTheLimit)
{
    const struct
    {
        int portNumber;
        const char *path;
    } cases[] = {
        {0, ""},
        {-3, ""},
        {1, "COM1"},
        {9, "COM9"},
        {10, R"(\\.\COM10)"},
        {99, R"(\\.\COM99)"},
        {100, R"(\\.\COM100)"},
        {255, R"(\\.\COM255)"},
        {999, R"(\\.\COM999)"},
        {1000, R"(\\.\COM100)"},
        {1234, R"(\\.\COM123)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(windowsDevicePath(c.portNumber), QString::fromLatin1(c.path)) << c.portNumber;
}

TEST(PosixDevicePath, EachRangeNamesItsKindOfDevice)
{
    const struct
    {
        int portNumber;
        const char *path;
    } cases[] = {
        {-1, ""},
        {0, ""},
        {1, "/dev/ttyS0"},
        {99, "/dev/ttyS98"},
        {100, "/dev/ttyUSB0"},
        {199, "/dev/ttyUSB99"},
        {200, "/dev/ttyACM0"},
        {299, "/dev/ttyACM99"},
        {300, ""},
        {899, ""},
        {900, "/dev/pts/0"},
        {999, "/dev/pts/99"},
        {1000, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(posixDevicePath(c.portNumber), QString::fromLatin1(c.path)) << c.portNumber;
}

TEST(PosixPortNumber, IsTheInverseOfTheDevicePath)
{
    // Runs past both ends of the valid numbers; those without a path are skipped, as an empty path
    // has no number to return.
    for (int n = -1; n <= 1100; ++n) {
        const QString path = posixDevicePath(n);
        if (!path.isEmpty()) {
            EXPECT_EQ(posixPortNumber(path), n) << path.toStdString();
        }
    }
    // The number must be plain digits without sign, space or leading zero, and must fit its range:
    // ttyS99 would be 100, which already names ttyUSB0.
    const char *noPort[] = {
        "",
        "/dev/ttyS",
        "/dev/ttyS01",
        "/dev/ttyS99",
        "/dev/ttyS-1",
        "/dev/ttyS+1",
        "/dev/ttyUSB100",
        "/dev/pts/",
        "/dev/pts/1x",
        "/dev/pts/100",
        "ttyS0",
        "/dev/ttyAMA0",
        "/dev/tty0",
        "/dev/ttyS 1",
        "/dev/ttyACM1a",
    };
    for (const char *path : noPort)
        EXPECT_EQ(posixPortNumber(QString::fromLatin1(path)), 0) << path;
}

TEST(WindowsPortNumber, DropsThePrefixAndConvertsTheRest)
{
    EXPECT_EQ(windowsPortNumber(QStringLiteral("COM3")).value(), 3);
    EXPECT_EQ(windowsPortNumber(QStringLiteral("COM12")).value(), 12);
    // Three characters are dropped, so the message quotes only "x1".
    const Result<int> malformed = windowsPortNumber(QStringLiteral("COMx1"));
    ASSERT_FALSE(malformed) << "a malformed name gave a number";
    EXPECT_EQ(malformed.error(), QStringLiteral("'x1' is not a valid integer value"));
    EXPECT_EQ(malformed.failure().kind, FailureKind::Runtime);
    EXPECT_FALSE(windowsPortNumber(QStringLiteral("COM")));
}

} // namespace
} // namespace varrow::platform
