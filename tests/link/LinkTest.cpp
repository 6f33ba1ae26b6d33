#include "link/Link.h"

#include "Pty.h"
#include "link/Connect.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

namespace varrow::link {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A link whose far end is a pseudo-terminal that the test plays the timing system on.
// The port is opened by its number through the program's own rule (900 + n for
// /dev/pts/n); only on a machine with more pseudo-terminals than the rule reaches is
// the slave opened by path.
struct LinkOnPty
{
    explicit LinkOnPty(std::chrono::milliseconds inactivity = Link::kInactivity)
        : link(inactivity, openerFor(pty))
    {
        link.setPortNumber(pty.portNumber() != 0 ? pty.portNumber() : 999);
    }

    static Link::Opener openerFor(const test::Pty &pty)
    {
        if (pty.portNumber() != 0)
            return {};
        return [path = pty.slavePath()](int) { return openSerialDevice(path); };
    }

    test::Pty pty;
    Link link;
};

void fill(Link &link, char c)
{
    std::ranges::fill(link.buffer(), static_cast<std::uint8_t>(c));
}

TEST(Link, OpensOnlyAPortThatIsThereAndFree)
{
    LinkOnPty a(100ms);
    const int port = a.link.portNumber();

    // Each refusal says why.
    a.link.setPortNumber(0);
    const Result<void> noNumber = a.link.open();
    ASSERT_FALSE(noNumber);
    EXPECT_EQ(noNumber.error(), "No port number is known.");
    a.link.setPortNumber(500); // names no device
    const Result<void> noDevice = a.link.open();
    ASSERT_FALSE(noDevice);
    EXPECT_EQ(noDevice.error(), "no device for this port number");
    EXPECT_FALSE(a.link.isOpen());

    a.link.setPortNumber(port);
    ASSERT_TRUE(a.link.open());
    Link second(100ms, LinkOnPty::openerFor(a.pty));
    second.setPortNumber(port);
    const Result<void> busy = second.open();
    ASSERT_FALSE(busy) << "the port is in use";
    EXPECT_TRUE(busy.error().endsWith(": the port is in use by another program"))
        << busy.error().toStdString();

    a.link.close();
    EXPECT_FALSE(a.link.isOpen());
    a.link.close();
    EXPECT_TRUE(second.open()) << "closing must free the port";
}

// The operator is told the connect failed in the program's own words; the system's
// reason for it stays in the report.
TEST(Link, APortThatWillNotOpenKeepsTheSystemsReason)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("no-such-port"));
    Link link(100ms, [&](int) { return openSerialDevice(missing); });
    link.setPortNumber(1); // any number: the opener above picks the device
    const QString reason = missing + ": " + QString::fromLocal8Bit(std::strerror(ENOENT));

    const Result<void> opened = link.open();
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.failure().kind, FailureKind::Runtime);
    EXPECT_EQ(opened.error(), reason);
    EXPECT_FALSE(link.isOpen());

    const ConnectReport report = connectExchange(link, QStringLiteral("0390615140704"));
    EXPECT_EQ(report.outcome, ConnectReport::Outcome::OpenFailed);
    EXPECT_EQ(report.reason, reason);
    const Result<void> status = report.status();
    ASSERT_FALSE(status);
    EXPECT_EQ(status.failure().kind, FailureKind::Refused);
    EXPECT_EQ(status.error(), "Error Connecting to Halvex");
}

TEST(Link, ACompleteReplyEndsTheReceive)
{
    LinkOnPty t;
    ASSERT_TRUE(t.link.open());
    EXPECT_TRUE(t.link.send(QStringLiteral("Connect")));
    EXPECT_EQ(t.pty.read(7, 1000ms), "Connect");

    std::jthread timingSystem([&] {
        t.pty.write("Conn");
        std::this_thread::sleep_for(30ms);
        t.pty.write("ected");
    });
    const auto start = Clock::now();
    EXPECT_TRUE(t.link.receive(9));
    EXPECT_EQ(t.link.text(0, 9), QStringLiteral("Connected"));
    EXPECT_LT(Clock::now() - start, t.link.inactivity()) << "waited out the silence";
}

TEST(Link, SilenceEndsTheReceiveWithWhatArrived)
{
    const struct
    {
        const char *name;
        QByteArray sent;
        bool hangUp;
        const char *buf;
    } cases[] = {
        {"no reply", "", false, "xxxxx"},
        {"part of a reply", "OK", false, "OKxxx"},
        {"line hung up after part of a reply", "OK", true, "OKxxx"},
    };
    for (const auto &c : cases) {
        LinkOnPty t(100ms);
        ASSERT_TRUE(t.link.open()) << c.name;
        fill(t.link, 'x');
        // The hang-up comes while the receive runs: the kernel drops what a hung-up
        // line had not yet delivered, as a pulled cable would.
        std::jthread timingSystem([&] {
            t.pty.write(c.sent);
            if (c.hangUp) {
                std::this_thread::sleep_for(30ms);
                t.pty.close();
            }
        });
        const auto start = Clock::now();
        const Result<void> received = t.link.receive(5);
        EXPECT_FALSE(received) << c.name;
        EXPECT_GE(Clock::now() - start, 100ms) << c.name;
        EXPECT_EQ(t.link.text(0, 6), QString::fromLatin1(c.buf) + u'x') << c.name;
    }
}

TEST(Link, SlowBytesAreFineWhileEachComesInTime)
{
    LinkOnPty t(400ms);
    ASSERT_TRUE(t.link.open());
    std::jthread timingSystem([&] {
        for (char c : QByteArray("ABCDEF")) {
            std::this_thread::sleep_for(200ms);
            t.pty.write(QByteArray(1, c));
        }
    });
    const auto start = Clock::now();
    EXPECT_TRUE(t.link.receive(6));
    EXPECT_EQ(t.link.text(0, 6), QStringLiteral("ABCDEF"));
    EXPECT_GE(Clock::now() - start, 1000ms) << "the whole reply took longer than the inactivity";
}

TEST(Link, TheProgramWaitsTwoSecondsOfSilence)
{
    LinkOnPty t;
    EXPECT_EQ(t.link.inactivity(), 2000ms);
    ASSERT_TRUE(t.link.open());
    const auto start = Clock::now();
    const Result<void> received = t.link.receive(1);
    const auto took = Clock::now() - start;
    ASSERT_FALSE(received);
    EXPECT_EQ(received.failure().kind, FailureKind::NoResponse);
    EXPECT_EQ(received.error(), "No Response from Halvex");
    EXPECT_GE(took, 2000ms);
    EXPECT_LT(took, 3000ms);
}

TEST(Link, SurplusBytesStartTheNextReceive)
{
    LinkOnPty t(100ms);
    ASSERT_TRUE(t.link.open());
    t.pty.write("OKXYZ12");
    EXPECT_TRUE(t.link.receive(2));
    EXPECT_EQ(t.link.text(0, 2), QStringLiteral("OK"));

    // Between exchanges the event loop runs; nothing may get lost or reordered there.
    std::this_thread::sleep_for(20ms);
    QCoreApplication::processEvents();

    EXPECT_TRUE(t.link.receive(3));
    EXPECT_EQ(t.link.text(0, 3), QStringLiteral("XYZ"));
    t.pty.write("3");
    EXPECT_TRUE(t.link.receive(3));
    EXPECT_EQ(t.link.text(0, 3), QStringLiteral("123"));

    // A request longer than the buffer gives up at once and leaves the line alone.
    t.pty.write("AB");
    EXPECT_FALSE(t.link.receive(Link::kBufSize + 1));
    EXPECT_TRUE(t.link.receive(2));
    EXPECT_EQ(t.link.text(0, 2), QStringLiteral("AB"));
}

TEST(Link, AClosedLinkSendsNothingAndHearsNothing)
{
    Link link(100ms);
    fill(link, 'x');
    EXPECT_FALSE(link.send(QStringLiteral("T")));
    const auto start = Clock::now();
    EXPECT_FALSE(link.receive(1));
    EXPECT_GE(Clock::now() - start, 100ms);
    EXPECT_EQ(link.byte(0), 'x');
}

TEST(Link, EveryByteValuePassesUnchanged)
{
    LinkOnPty t(200ms);
    ASSERT_TRUE(t.link.open());

    // Control characters included: no flow control, line editing or signals on the line.
    QByteArray all;
    QString command;
    for (int code = 0; code < 256; ++code) {
        all.append(char(code));
        command.append(QChar(char16_t(code)));
    }
    // Characters above code 255 go out as their low 8 bits.
    command.append(QChar(char16_t(0x0154)));
    command.append(QChar(char16_t(0x2100)));
    command.append(QChar(char16_t(0xFFFF)));
    EXPECT_TRUE(t.link.send(command));
    EXPECT_EQ(t.pty.read(259, 2000ms), all + QByteArray("\x54\x00\xff", 3));

    t.pty.write(all);
    EXPECT_TRUE(t.link.receive(256));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(t.link.buffer().data()), 256), all);
    EXPECT_EQ(t.link.text(0, 256), command.left(256));
}

} // namespace
} // namespace varrow::link
