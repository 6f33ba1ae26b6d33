/*
 * Talks to a running Simulator over its pseudo-terminal and compares the bytes that come back. A
 * test usually builds a Scenario, starts a Simulator on it, opens a RawClient on devicePath() and
 * calls connect(), because the layout, settings, download and diagnostics commands need a
 * connected session. Replies are read by exact length, and drain() then shows whether anything
 * extra was sent. The simulator works alongside the test, so a change that brings no reply is
 * awaited with waitForState or waitForText before it is checked. What the simulator recorded is
 * read back through received(), ignored(), served() and servedCount().
 */
#include "Simulator.h"
#include "RawClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace varrow::sim {
namespace {

using namespace std::chrono_literals;
using test::RawClient;
using Clock = std::chrono::steady_clock;

// 15 June 2019, 14:07:09
constexpr std::string_view kStamp = "0390615140704";
constexpr std::string_view kAck = "Date/Time Received";

// Runs the connect exchange as the program does and returns everything received.
std::string connect(RawClient &client, std::string_view stamp = kStamp)
{
    // Each reply is read before the next send, which keeps the "T" alone on the line: directly
    // followed by other bytes it can mean something else, as "TD" does once connected.
    client.send("T");
    std::string got = client.read(1);
    client.send("Connect");
    got += client.read(9);
    client.send(stamp);
    // The acknowledgement, version and serial number arrive together as 18 + 6 + 8 = 32 bytes. A
    // scenario with a version or serial number of another length would not match this count.
    got += client.read(18 + 6 + 8);
    return got;
}

std::string race(int runs, char mode, std::size_t records, std::size_t recordSize)
{
    // The body is all '0' characters, as only its length matters to the download: race(4, '0', 2,
    // 56) gives 8 + 112 = 120 bytes, race(3, '1', 3, 35) gives 8 + 105 = 113.
    return racefile::fileHeader(runs, mode, 'C', '0') + std::string(records * recordSize, '0');
}

TEST(Simulator, DevicePathAndPortNumberName)
{
    Simulator sim;
    const std::string path = sim.devicePath();
    // rfind with position 0 tests for a prefix. It is an ASSERT because the next line cuts off
    // these nine characters and converts the rest: /dev/pts/3 becomes port 903.
    ASSERT_EQ(path.rfind("/dev/pts/", 0), 0u) << path;
    EXPECT_EQ(sim.portNumber(), 900 + std::stoi(path.substr(9)));
}

TEST(Simulator, ConnectExchangeRecordsTheStamp)
{
    struct Case
    {
        const char *name;
        std::string_view stamp;
    };
    // Years 1980 to 1989 give a 12-digit stamp, taken after the line falls quiet.
    for (const Case &c : {Case{"13 digits", kStamp}, Case{"1980s, 12 digits", "075122359291"}}) {
        SCOPED_TRACE(c.name);
        Simulator sim(Scenario{}.withVersion("1.09ab").withSerialNumber("SN123456"));
        RawClient client(sim.devicePath());
        EXPECT_EQ(connect(client, c.stamp),
                  "TConnected" + std::string(kAck) + "1.09ab" + "SN123456");
        EXPECT_EQ(sim.lastStamp(), std::string(c.stamp));
        EXPECT_EQ(sim.state(), State::Connected);
        EXPECT_EQ(sim.received(), "TConnect" + std::string(c.stamp));
    }
}

TEST(Simulator, ConnectedRepliesAsScripted)
{
    // script edits a default Scenario before the simulator starts; expected is the whole reply,
    // byte for byte.
    struct Case
    {
        const char *name;
        std::function<void(Scenario &)> script;
        std::string command;
        std::string expected;
    };
    // A download reply is OK and a three-character count, then for each file OK, the name padded
    // to eight, a three-digit size, OK and the content. These two files therefore show up with
    // sizes 120 and 113.
    const std::string twoLane = race(4, '0', 2, 56);
    const std::string single = race(3, '1', 3, 35);
    const std::vector<Case> cases{
        {"two-lane layout", [](Scenario &s) { s.twoLane("NM66YYYY"); }, "L", "DNM66YYYY"},
        {"single-lane layout", [](Scenario &s) { s.singleLane("YK20YYNYYYYL"); }, "L",
         "SYK20YYNYYYYL"},
        {"unknown layout code", [](Scenario &s) { s.withLayout("s", "x"); }, "L", "sx"},
        {"settings", [](Scenario &s) { s.withSettings("SY91500YNNY0715000700250YNYY"); }, "S",
         "SY91500YNNY0715000700250YNYY"},
        {"no race files", [](Scenario &) {}, "RL", "OK000"},
        {"two race files",
         [&](Scenario &s) { s.withFile("BRKT0612", twoLane).withFile("TUNE", single); }, "RL",
         "OK002OKBRKT0612120OK" + twoLane + "OKTUNE    113OK" + single},
        {"download refused", [&](Scenario &s) { s.withFile("A", twoLane).withDownloadOk("NO"); },
         "RL", "NO"},
        {"raw count, name and size",
         [](Scenario &s) {
             // The raw fields replace what would be derived from the name and content, even where
             // they make no valid number. The content itself still goes out, and IGNORED must not
             // appear.
             RaceFile f;
             f.name = "IGNORED";
             f.content = "12345";
             f.rawName = " LEADSP ";
             f.rawSize = "0x5";
             s.withFile(f).withFileCount("00A");
         },
         "RL", "OK00AOK LEADSP 0x5OK12345"},
        {"skipped entry and skipped content",
         [](Scenario &s) {
             // The count stays 3 although one file is skipped. A marker other than OK ends the
             // entry at that point: GONE sends just NO, while EMPTY sends its name, its size of
             // 015 and XX, but no content. The file after them must still arrive complete.
             RaceFile skipped;
             skipped.name = "GONE";
             skipped.content = "never sent";
             skipped.marker = "NO";
             RaceFile empty;
             empty.name = "EMPTY";
             empty.content = "not sent either";
             empty.contentMarker = "XX";
             s.withFile(skipped).withFile(empty).withFile("LAST", "abc");
         },
         "RL", "OK003NOOKEMPTY   015XXOKLAST    003OKabc"},
        {"delete", [](Scenario &s) { s.withFile("A", "x"); }, "RD", "OK"},
        {"delete refused", [](Scenario &s) { s.withFile("A", "x").withDeleteReply("NO"); }, "RD",
         "NO"},
        {"disconnect", [](Scenario &) {}, "D", "Disconnected"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        c.script(scenario);
        Simulator sim(scenario);
        RawClient client(sim.devicePath());
        connect(client);
        client.send(c.command);
        EXPECT_EQ(client.read(c.expected.size()), c.expected);
        // The read above stops at the expected length, so surplus bytes would go unnoticed without
        // this.
        EXPECT_EQ(client.drain(100ms), "") << "nothing beyond the reply";
    }
}

TEST(Simulator, DeleteClearsTheStoredFilesOnlyWhenItSaysOK)
{
    for (const std::string reply : {"OK", "NO"}) {
        SCOPED_TRACE(reply);
        Simulator sim(Scenario{}.withFile("A", "abc").withDeleteReply(reply));
        RawClient client(sim.devicePath());
        connect(client);
        client.send("RD");
        ASSERT_EQ(client.read(2), reply);
        client.send("RL");
        // The count in a new download tells whether the file is still stored. Five bytes are
        // enough; after a refused delete the rest of the reply stays unread.
        EXPECT_EQ(client.read(5), reply == "OK" ? "OK000" : "OK001");
    }
}

TEST(Simulator, DisconnectReturnsToIdle)
{
    Simulator sim;
    RawClient client(sim.devicePath());
    connect(client);
    client.send("D");
    EXPECT_EQ(client.read(12), "Disconnected");
    // Checked without waiting, so the simulator must have changed state by the time the client
    // holds the full reply.
    EXPECT_EQ(sim.state(), State::Idle);
    // In idle "L" means nothing; a goodbye is still answered.
    client.send("LD");
    EXPECT_EQ(client.read(12), "Disconnected");
    EXPECT_EQ(client.drain(100ms), "");
    EXPECT_EQ(sim.ignored(), "L");
}

TEST(Simulator, DiagnosticsFollowsTheStatusSequence)
{
    struct Case
    {
        const char *name;
        bool loop;
        std::vector<int> entries; // which entry each of five polls gets
    };
    // Two entries for five polls, so the sequence runs out on the third: without the loop it stays
    // on entry 1, with it entry 0 comes round again.
    const std::vector<DiagStatus> seq{{0x01, 0x02, 0x03}, {0x44, 0x00, 0x11}};
    for (const Case &c :
         {Case{"hold the last", false, {0, 1, 1, 1, 1}}, Case{"loop", true, {0, 1, 0, 1, 0}}}) {
        SCOPED_TRACE(c.name);
        Simulator sim(Scenario{}.withDiag(seq, c.loop));
        RawClient client(sim.devicePath());
        connect(client);
        std::string expected;
        for (int i : c.entries) {
            // Appending a list of characters keeps the zero byte in the second status, which a C
            // string would cut off.
            expected += {char(seq[i].sensor), char(seq[i].switches), char(seq[i].stage)};
        }
        std::string got;
        client.send("TD"); // activation, then the first poll at once
        got += client.read(3);
        EXPECT_EQ(sim.state(), State::Diagnostics);
        for (int i = 0; i < 4; ++i) {
            client.send("D");
            got += client.read(3);
        }
        EXPECT_EQ(got, expected);
        client.send("E");
        // "E" brings no reply to read, so the state is awaited before the next command is sent.
        ASSERT_TRUE(sim.waitForState(State::Connected, 2s));
        client.send("L");
        EXPECT_EQ(client.read(9), "DNM66YYYY") << "back to the connected commands";
        // One poll came with the activation and four from the loop; activation and exit do not
        // count as polls.
        EXPECT_EQ(sim.servedCount(Exchange::DiagPoll), 5u);
    }
}

TEST(Simulator, ProbeWhileConnectedStartsOver)
{
    // The program closed and reopened the line so quickly that no hang-up was seen:
    // a lone "T" is a probe, not diagnostics.
    Simulator sim;
    RawClient client(sim.devicePath());
    connect(client);
    client.send("T");
    EXPECT_EQ(client.read(1), "T");
    EXPECT_EQ(sim.state(), State::Probed);
    client.send("Connect");
    EXPECT_EQ(client.read(9), "Connected");
}

TEST(Simulator, ClosingTheLineResetsToIdle)
{
    // The nine-byte layout reply takes about 8 x 40 = 320 ms this way, so it is still being sent
    // when the client closes the line after two bytes.
    Simulator sim(Scenario{}.withFault(Exchange::Layout, Fault::byteDelay(40)));
    {
        RawClient client(sim.devicePath());
        connect(client);
        ASSERT_EQ(sim.state(), State::Connected);
        client.send("L"); // leave the reply unread: it must not greet the next client
        client.read(2);
    }
    // The simulator has to notice the hang-up first; a client opened earlier could meet the old
    // session.
    ASSERT_TRUE(sim.waitForState(State::Idle, 2s));
    sim.update([](Scenario &s) { s.faults.clear(); });
    RawClient again(sim.devicePath());
    // Seven bytes were left at 40 ms each, about 280 ms. Listening for 300 ms would catch them if
    // the old reply were still running.
    EXPECT_EQ(again.drain(300ms), "");
    EXPECT_EQ(connect(again), "TConnected" + std::string(kAck) + "1.12  HX000001");
}

TEST(Simulator, ScenarioChangesWhileRunning)
{
    Simulator sim(Scenario{}.twoLane());
    RawClient client(sim.devicePath());
    connect(client);
    client.send("L");
    EXPECT_EQ(client.read(9), "DNM66YYYY");
    client.send("D");
    ASSERT_EQ(client.read(12), "Disconnected");

    sim.update([](Scenario &s) { s.singleLane("YK20YYNYYYYL"); });
    connect(client);
    // Both commands go out in one write and must be answered in order: 13 bytes of layout, then 28
    // of settings.
    client.send("LS");
    EXPECT_EQ(client.read(13), "SYK20YYNYYYYL");
    EXPECT_EQ(client.read(28).substr(0, 1), "S") << "settings follow the layout";
}

struct FaultCase
{
    const char *name;
    Exchange exchange;
    Fault fault;
    // Receives the unspoiled reply along with the bytes that arrived, so a check can compare
    // against part of it.
    std::function<void(const std::string &reply, const std::string &got)> check;
};

// Brings the client to the point where `e` is the next exchange, sends its command
// and returns the reply it should get and what it got.
std::pair<std::string, std::string> runExchange(RawClient &client, Exchange e, const Scenario &s)
{
    std::string reply;
    switch (e) {
    case Exchange::Probe:
        client.send("T");
        reply = "T";
        break;
    case Exchange::Greeting:
        client.send("T");
        // The probe's echo is read and dropped here, so that the result holds the greeting alone.
        client.read(1);
        client.send("Connect");
        reply = "Connected";
        break;
    case Exchange::Layout:
        connect(client);
        client.send("L");
        reply = s.layoutCode + s.layoutBody;
        break;
    case Exchange::Settings:
        connect(client);
        client.send("S");
        reply = s.settings;
        break;
    case Exchange::Download:
        connect(client);
        client.send("RL");
        // Written out for a scenario whose one file is "A" with content "abcde"; callers that ask
        // for the download must set up that file.
        reply = "OK001OK" + std::string("A") + std::string(7, ' ') + "005OKabcde";
        break;
    default:
        ADD_FAILURE() << "no route to " << exchangeName(e);
        return {};
    }
    // A spoiled reply may be shorter or longer than the proper one. The timeout ends the wait for
    // missing bytes, and the drain collects extra ones: four garbage bytes for a probe come as one
    // here and three there.
    std::string got = client.read(reply.size(), 500ms);
    got += client.drain(100ms);
    return {reply, got};
}

TEST(Simulator, FaultsSpoilTheReply)
{
    const std::vector<FaultCase> cases{
        {"silence", Exchange::Probe, Fault::silence(),
         [](const std::string &, const std::string &got) { EXPECT_EQ(got, ""); }},
        {"wrong case", Exchange::Greeting, Fault::wrongCase(),
         [](const std::string &, const std::string &got) { EXPECT_EQ(got, "connected"); }},
        {"short reply", Exchange::Settings, Fault::shortReply(5),
         [](const std::string &reply, const std::string &got) {
             EXPECT_EQ(got, reply.substr(0, 5));
         }},
        {"garbage", Exchange::Probe, Fault::garbage(4),
         [](const std::string &, const std::string &got) {
             ASSERT_EQ(got.size(), 4u);
             // The first byte must differ from the proper answer, or a client that reads one byte
             // would take the garbage for a good probe.
             EXPECT_NE(got[0], 'T');
             for (char c : got) {
                 EXPECT_TRUE(c >= '!' && c <= '~') << int(c);
             }
         }},
        {"delay between bytes", Exchange::Layout, Fault::byteDelay(25),
         [](const std::string &reply, const std::string &got) { EXPECT_EQ(got, reply); }},
    };
    for (const FaultCase &c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s = Scenario{}.withFile("A", "abcde").withFault(c.exchange, c.fault);
        Simulator sim(s);
        RawClient client(sim.devicePath());
        const auto start = Clock::now();
        const auto [reply, got] = runExchange(client, c.exchange, s);
        c.check(reply, got);
        if (c.fault.kind == FaultKind::ByteDelay) {
            // Nine bytes have eight gaps between them, so at least 8 x 25 = 200 ms must pass. It
            // is a lower bound, as the measured time includes the connect exchange.
            EXPECT_GE(Clock::now() - start, (reply.size() - 1) * 25ms);
        }
    }
}

TEST(Simulator, HangUpMidReplyKillsTheLine)
{
    // Seven bytes are exactly "OK001OK", so the line drops after the first entry's marker and
    // before its name.
    Scenario s = Scenario{}.withFile("A", "abcde").withFault(Exchange::Download, Fault::hangUp(7));
    Simulator sim(s);
    RawClient client(sim.devicePath());
    const auto [reply, got] = runExchange(client, Exchange::Download, s);
    EXPECT_EQ(got, reply.substr(0, 7));
    EXPECT_TRUE(client.lineEnded());
    EXPECT_TRUE(sim.waitForState(State::Dead, 2s));
}

TEST(Simulator, FaultLimitedToItsNextOccurrences)
{
    Simulator sim(Scenario{}.withFault(Exchange::Probe, Fault::silence().times(2)));
    RawClient client(sim.devicePath());
    // The fault covers two probes: the first two time out with nothing read, the later two are
    // answered.
    for (const char *expected : {"", "", "T", "T"}) {
        client.send("T");
        EXPECT_EQ(client.read(1, 500ms), expected);
        client.send("D"); // back to idle for the next probe
        // The goodbye is read to its end, or its bytes would be taken for the answer to the next
        // probe.
        client.read(12);
    }
    // Probes that were met with silence count as served too.
    EXPECT_EQ(sim.servedCount(Exchange::Probe), 4u);
}

TEST(Simulator, ThrottleKeepsToTheLineRate)
{
    const std::string content(900, '7');
    Simulator sim(Scenario{}.withFile("BIG", content).withThrottle());
    RawClient client(sim.devicePath());
    connect(client);
    // Count reply, entry marker, name, size, content marker and content: 920 bytes.
    const std::size_t total = 5 + 2 + 8 + 3 + 2 + content.size();
    const auto start = Clock::now();
    client.send("RL");
    ASSERT_EQ(client.read(total).size(), total);
    const auto lineTime = std::chrono::nanoseconds(86'806) * static_cast<long>(total);
    // 920 bytes at 86,806 ns each take about 79.9 ms. A tenth is allowed for timing tolerance, so
    // the download must last at least about 71.9 ms.
    EXPECT_GE(Clock::now() - start, lineTime * 9 / 10);
}

TEST(Simulator, RecordsEveryByteAndExchange)
{
    Simulator sim;
    RawClient client(sim.devicePath());
    client.send("xyz");
    // Waiting for the bytes keeps them apart from the connect exchange that follows. Three have
    // arrived, so the wait for a fourth has to time out.
    ASSERT_TRUE(sim.waitForText("xyz", 2s));
    EXPECT_FALSE(sim.waitForReceived(4, 50ms));
    connect(client);
    EXPECT_EQ(sim.ignored(), "xyz");

    const auto served = sim.served();
    std::vector<Exchange> kinds;
    kinds.reserve(served.size());
    for (const ServedExchange &s : served) {
        kinds.push_back(s.what);
    }
    // The ignored "xyz" leaves no entry, and the single stamp sent by connect() accounts for the
    // last three.
    EXPECT_EQ(kinds,
              (std::vector<Exchange>{Exchange::Probe, Exchange::Greeting, Exchange::DateTimeAck,
                                     Exchange::Version, Exchange::SerialNumber}));
    // Equal times pass, since is_sorted objects only to an entry earlier than the one before it.
    EXPECT_TRUE(std::is_sorted(served.begin(), served.end(),
                               [](const auto &a, const auto &b) { return a.at < b.at; }));
    // Clears the received bytes, the served list and the last stamp together.
    sim.clearRecording();
    EXPECT_EQ(sim.received(), "");
    EXPECT_TRUE(sim.served().empty());
    EXPECT_FALSE(sim.lastStamp());
}

} // namespace
} // namespace varrow::sim
