/*
 * Runs SerialPort on the slave side of a pseudo-terminal while the test plays the device, or a
 * competing program, around it. The tests cover the line settings, the errors for lines that
 * cannot be opened, exclusive use, the dropping of old input and the timing of reads. Each test
 * that needs a line makes its own Pty, so no lock or queued byte passes from one test to the next.
 */
#include "platform/SerialPort.h"

#include "Pty.h"
#include "TempDir.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace varrow::platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What another program does to take a line for itself: open it, then lock it.
// Returns the descriptor, or -1 when either step is refused.
int openAndLock(const QString &path)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    // The lock belongs to this one opening of the file, so it conflicts with another opening even
    // inside the same process. That lets the test stand in for another program. LOCK_NB makes a
    // held lock fail at once instead of blocking the test.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST(SerialPort, ConfiguresTheLineForTheTimingSystem)
{
    test::Pty pty;
    const auto port = SerialPort::open(pty.slavePath());
    ASSERT_TRUE(port) << port.error().toStdString();

    // On Linux the master reports the slave's settings.
    termios t{};
    ASSERT_EQ(::tcgetattr(pty.fd(), &t), 0);
    EXPECT_EQ(::cfgetospeed(&t), speed_t(B115200));
    EXPECT_EQ(::cfgetispeed(&t), speed_t(B115200));
    // Eight data bits, no parity, one stop bit and no hardware handshake.
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_TRUE(t.c_cflag & CREAD);
    // No software flow control and no rewriting of bytes: replies are binary.
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | INPCK), 0u);
    // With ICANON set, bytes would be held back until a line end; ECHO would send replies back to
    // the device, and ISIG would turn some byte values into signals.
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
}

TEST(SerialPort, NamesWhyALineCannotBeOpened)
{
    test::TempDir dir;
    dir.writeFile(QStringLiteral("plain"), "not a terminal");
    // An empty path, a terminal number that should not exist, and a file that can be opened but is
    // no terminal.
    const QString paths[] = {QString(), QStringLiteral("/dev/pts/99999"),
                             dir.filePath(QStringLiteral("plain"))};
    for (const QString &path : paths) {
        const auto port = SerialPort::open(path);
        EXPECT_FALSE(port) << path.toStdString();
        EXPECT_FALSE(port.error().isEmpty()) << path.toStdString();
    }
}

TEST(SerialPort, ALineInUseCannotBeOpenedAgainByAnyone)
{
    test::Pty pty;
    auto opened = SerialPort::open(pty.slavePath());
    ASSERT_TRUE(opened) << opened.error().toStdString();
    // Taken out of the Result so that reset can close the port in the middle of the test.
    std::unique_ptr<SerialPort> first = std::move(opened).value();

    const auto again = SerialPort::open(pty.slavePath());
    EXPECT_FALSE(again);
    EXPECT_FALSE(again.error().isEmpty());
    // Also when another program tries, whoever it runs as.
    EXPECT_EQ(openAndLock(pty.slavePath()), -1);

    first.reset();
    const int other = openAndLock(pty.slavePath());
    EXPECT_GE(other, 0) << "closing the port must release the line";
    // This descriptor holds the lock, so it must be closed before the port is opened again below.
    if (other >= 0)
        ::close(other);
    EXPECT_TRUE(SerialPort::open(pty.slavePath()));
}

TEST(SerialPort, ALineHeldByAnotherProgramKeepsItsSettings)
{
    test::Pty pty;
    const int other = openAndLock(pty.slavePath());
    ASSERT_GE(other, 0);
    termios mine{};
    ASSERT_EQ(::tcgetattr(other, &mine), 0);
    ::cfsetspeed(&mine, B9600);
    // The speed and these flags differ from what SerialPort sets, so a port that configured the
    // line before finding it taken would show in the comparison below.
    mine.c_lflag |= ICANON | ECHO;
    ASSERT_EQ(::tcsetattr(other, TCSANOW, &mine), 0);

    EXPECT_FALSE(SerialPort::open(pty.slavePath()));

    termios after{};
    ASSERT_EQ(::tcgetattr(other, &after), 0);
    EXPECT_EQ(::cfgetospeed(&after), speed_t(B9600));
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO), tcflag_t(ICANON | ECHO));
    ::close(other);
}

TEST(SerialPort, OpeningDropsWhatWasWaitingOnTheLine)
{
    test::Pty pty;
    // Bytes the timing system sent before the program took the line.
    const int holder = ::open(pty.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    // The holder has the slave open but takes no lock, so the open below is not refused.
    pty.write("stale");
    std::this_thread::sleep_for(20ms);

    const auto opened = SerialPort::open(pty.slavePath());
    ::close(holder);
    ASSERT_TRUE(opened) << opened.error().toStdString();
    const auto &port = *opened;
    std::uint8_t byte = 0;
    EXPECT_FALSE(port->readByte(byte, 30ms)) << "left over: " << char(byte);
    // A fresh byte shows that opening dropped the old input without leaving the line deaf.
    pty.write("N");
    ASSERT_TRUE(port->readByte(byte, 1000ms));
    EXPECT_EQ(byte, 'N');
}

TEST(SerialPort, AReadWithoutAByteLastsTheWholeWait)
{
    const struct
    {
        const char *name;
        bool hangUp;
    } cases[] = {{"silent line", false}, {"hung-up line", true}};
    for (const auto &c : cases) {
        test::Pty pty;
        const auto opened = SerialPort::open(pty.slavePath());
        ASSERT_TRUE(opened) << c.name;
        const auto &port = *opened;
        // Reading from a hung-up terminal returns at once, so the port has to sit out the rest of
        // the time itself. A caller that polls in a loop would otherwise spin once the cable is
        // gone.
        if (c.hangUp)
            pty.close();
        std::uint8_t byte = 0;
        const auto start = Clock::now();
        EXPECT_FALSE(port->readByte(byte, 80ms)) << c.name;
        EXPECT_GE(Clock::now() - start, 80ms) << c.name;
        // Writing to a line that is gone is not an error anyone is told about.
        port->writeByte('D');
    }
}

} // namespace
} // namespace varrow::platform
