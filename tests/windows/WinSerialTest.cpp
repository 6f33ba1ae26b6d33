#include "Scenario.h"
#include "TempDir.h"
#include "link/Connect.h"
#include "link/Link.h"
#include "platform/PortDiscovery.h"
#include "platform/PortPath.h"
#include "platform/WinSerialPort.h"
#include "racefiles/Download.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace varrow {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The COM port the test harness mapped to the simulator, and the scenario it plays.
class WinSerial : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const QByteArray port = qgetenv("VARROW_TEST_COMPORT");
        m_scenarioPath = QString::fromLocal8Bit(qgetenv("VARROW_TEST_SCENARIO"));
        if (port.isEmpty() || m_scenarioPath.isEmpty())
            GTEST_SKIP() << "needs the simulator behind a COM port (run-wine-tests.sh)";
        m_comport = port.toInt();
        ASSERT_GT(m_comport, 0);
    }

    // A link that gives up after `inactivity` of silence, on the simulator's port.
    link::Link openLink(std::chrono::milliseconds inactivity = link::Link::kInactivity) const
    {
        link::Link link(inactivity);
        link.setPortNumber(m_comport);
        return link;
    }

    sim::Scenario scenario() const { return sim::Scenario::load(m_scenarioPath.toStdString()); }

    int m_comport = 0;
    QString m_scenarioPath;
};

TEST_F(WinSerial, DiscoveryFindsTheOnlyListedPort)
{
    const QStringList ports = platform::systemSerialPorts();
    ASSERT_EQ(ports, QStringList{QStringLiteral("COM%1").arg(m_comport)});
    const auto found = platform::discoverPort(ports);
    ASSERT_TRUE(found.ok()) << found.error().toStdString();
    EXPECT_EQ(found.value(), m_comport);
}

// (That a second open of a held port fails is the Windows serial driver's doing; Wine
// does not enforce it for the pseudo-terminals behind its ports, so it is not tested here.)
TEST_F(WinSerial, ProbeIsAnsweredThenThePortClosesForGood)
{
    link::Link link = openLink();
    ASSERT_TRUE(link.open());
    ASSERT_TRUE(link.send(QStringLiteral("T")));
    ASSERT_TRUE(link.receive(1));
    EXPECT_EQ(link.text(0, 1), QStringLiteral("T"));
    link.close();
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(link.send(QStringLiteral("T")));
}

TEST_F(WinSerial, SilenceEndsTheReceiveAfterTheInactivityTime)
{
    constexpr auto kInactivity = 300ms;
    link::Link link = openLink(kInactivity);
    ASSERT_TRUE(link.open());
    std::ranges::fill(link.buffer(), std::uint8_t{'x'});
    const auto start = Clock::now();
    const Result<void> received = link.receive(1); // nothing was asked, so nothing comes
    const auto took = Clock::now() - start;
    ASSERT_FALSE(received);
    EXPECT_EQ(received.failure().kind, FailureKind::NoResponse);
    EXPECT_GE(took, kInactivity);
    EXPECT_EQ(link.byte(0), 'x');
}

TEST_F(WinSerial, PortsThatDoNotExistFailToOpen)
{
    for (int comport : {m_comport + 1, 99}) {
        const auto port = platform::WinSerialPort::open(platform::devicePath(comport));
        EXPECT_FALSE(port) << comport;
        EXPECT_FALSE(port.error().isEmpty()) << comport;
    }
}

// The whole download through the Windows port into a store on a Windows file system:
// each race file arrives under its name, byte for byte, and no temporary file is left.
TEST_F(WinSerial, DownloadSavesEveryFileWhole)
{
    const sim::Scenario served = scenario();
    ASSERT_FALSE(served.files.empty());

    link::Link link = openLink();
    const auto report = link::connectExchange(link, QStringLiteral("0461215101200"));
    ASSERT_EQ(report.outcome, link::ConnectReport::Outcome::Connected)
        << report.message.toStdString();

    test::TempDir store;
    const auto result = racefiles::downloadRaceFiles(link, store.path());
    EXPECT_EQ(result.outcome, racefiles::DownloadReport::Outcome::Done)
        << result.message.toStdString();
    ASSERT_EQ(result.saved.size(), static_cast<qsizetype>(served.files.size()));
    for (std::size_t i = 0; i < served.files.size(); ++i) {
        const auto &file = served.files[i];
        const QString name = QString::fromStdString(file.name) + QStringLiteral(".txt");
        EXPECT_EQ(QDir::toNativeSeparators(result.saved[static_cast<qsizetype>(i)]),
                  QDir::toNativeSeparators(store.filePath(name)));
        EXPECT_EQ(store.readFile(name), QByteArray::fromStdString(file.content)) << file.name;
    }
    EXPECT_EQ(QDir(store.path()).entryList(QDir::Files).size(),
              static_cast<qsizetype>(served.files.size()));
    EXPECT_TRUE(link::disconnectExchange(link));
    link.close();
}

} // namespace
} // namespace varrow
