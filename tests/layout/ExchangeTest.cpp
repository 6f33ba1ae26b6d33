/*
 * Runs the layout, settings and status reads over a link opened to a simulated device. A Scenario
 * scripts what the device answers, SimSession holds the simulator and the link, and connect() has
 * to succeed before a read. The tests then check that a read yields a whole reply or a failure,
 * and they use sim.update() to change the answers while the connection stays up.
 */
#include "SimSession.h"
#include "diag/Status.h"
#include "link/Layout.h"
#include "link/Settings.h"

#include <gtest/gtest.h>

namespace varrow::link {
namespace {

using sim::Exchange;
using sim::Fault;
using sim::Scenario;
using test::SimSession;

TEST(LayoutExchange, ReadsEitherLayout)
{
    SimSession s(Scenario().singleLane());
    ASSERT_TRUE(s.connect());
    const Result<Layout> single = readLayout(s.link);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->panel, Panel::SingleLane);
    EXPECT_EQ(single->trapCaption, "Trap: 20m");
    EXPECT_EQ(single->laneCaption, "Left Lane");
    EXPECT_FALSE(single->installed(Beam::Vrt));
    EXPECT_TRUE(single->installed(Beam::Et));

    // Changes the answer on the open connection: a layout kept from the first read would still say
    // single lane below.
    s.sim.update([](Scenario &sc) { sc.twoLane(); });
    const Result<Layout> two = readLayout(s.link);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->panel, Panel::TwoLane);
    EXPECT_EQ(two->trapCaption, "Trap: 66ft");
    EXPECT_FALSE(two->installed(Beam::Guard));
}

TEST(LayoutExchange, SilenceIsNoResponse)
{
    // A single-lane reply is the code byte and 12 body bytes, so shortReply(6) breaks off after 5
    // of the body.
    struct Case
    {
        const char *name;
        Fault fault;
    };
    const Case cases[] = {
        {"no code", Fault::silence()},
        {"code only", Fault::shortReply(1)},
        {"half a body", Fault::shortReply(6)},
    };
    for (const Case &c : cases) {
        SimSession s(Scenario().singleLane().withFault(Exchange::Layout, c.fault));
        ASSERT_TRUE(s.connect());
        const Result<Layout> layout = readLayout(s.link);
        ASSERT_FALSE(layout) << c.name;
        EXPECT_EQ(layout.failure().kind, FailureKind::NoResponse) << c.name;
        EXPECT_EQ(layout.error(), "No Response from Halvex") << c.name;
    }
}

TEST(LayoutExchange, InvalidCodeTakesOneMoreByteAndKeepsStep)
{
    // Codes are case-sensitive: "s" and "d" are refused just as "X" is. "Q" is the one byte sent
    // after the code.
    for (const char *code : {"X", "s", "d"}) {
        SimSession s(Scenario().withLayout(code, "Q"));
        ASSERT_TRUE(s.connect());
        const Result<Layout> layout = readLayout(s.link);
        ASSERT_FALSE(layout) << code;
        EXPECT_EQ(layout.failure().kind, FailureKind::Refused) << code;
        EXPECT_EQ(layout.error(), "Invalid Response from Halvex") << code;
        EXPECT_TRUE(s.link.isOpen()) << code;

        // The extra byte is gone: the settings that follow are read whole and in step.
        const Result<QByteArray> settings = readSettings(s.link);
        // A "Q" left unread would turn up as the first settings byte and shift the rest by one.
        ASSERT_TRUE(settings) << code;
        EXPECT_EQ(settings->toStdString(), std::string(Scenario::kSettings)) << code;
    }
}

TEST(LayoutExchange, InvalidCodeWithoutExtraByteIsStillInvalid)
{
    // Only the code arrives. The failure must stay Refused, not NoResponse, so the missing byte
    // does not hide the bad code.
    SimSession s(Scenario().withLayout("X", ""));
    ASSERT_TRUE(s.connect());
    const Result<Layout> layout = readLayout(s.link);
    ASSERT_FALSE(layout);
    EXPECT_EQ(layout.failure().kind, FailureKind::Refused);
}

TEST(SettingsExchange, ReadsTwentyEightBytesOrNothing)
{
    // times(1) limits the fault to the first read. The second must equal kSettings, so none of the
    // 27 bytes may carry over into it.
    SimSession s(Scenario().withFault(Exchange::Settings, Fault::shortReply(27).times(1)));
    ASSERT_TRUE(s.connect());
    EXPECT_FALSE(readSettings(s.link)); // 27 of 28 bytes decode to nothing

    const Result<QByteArray> reply = readSettings(s.link);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->toStdString(), std::string(Scenario::kSettings));
    const Settings decoded = decodeSettings(*reply, QStringLiteral("MPH"));
    EXPECT_EQ(decoded[Setting::SignSetup], "RT & ET");
    EXPECT_EQ(decoded[Setting::TreeSpeed], "0.400");

    s.sim.update([](Scenario &sc) { sc.withFault(Exchange::Settings, Fault::silence()); });
    EXPECT_FALSE(readSettings(s.link));
}

TEST(StatusPoll, ReadsThreeBytesOrNothing)
{
    // The polls take these entries in order. The first one's three bytes all differ, so a mix-up
    // of sensor, switches and stage would show.
    SimSession s(Scenario().withDiag({{0x44, 0x03, 0x11}, {0x00, 0x02, 0x22}}));
    ASSERT_TRUE(s.connect());
    s.link.send(QStringLiteral("T")); // diagnostics on: the first poll follows at once

    const Result<diag::Status> first = diag::pollStatus(s.link);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sensor, 0x44);
    EXPECT_EQ(first->switches, 0x03);
    EXPECT_EQ(first->stage, 0x11);
    const Result<diag::Status> second = diag::pollStatus(s.link);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->sensor, 0x00);
    EXPECT_EQ(second->switches, 0x02);
    EXPECT_EQ(second->stage, 0x22);

    s.sim.update([](Scenario &sc) { sc.withFault(Exchange::DiagPoll, Fault::shortReply(2)); });
    EXPECT_FALSE(diag::pollStatus(s.link));
}

} // namespace
} // namespace varrow::link
