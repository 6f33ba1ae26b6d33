// What the session holds for the diagnostics window: the layout it shows and the status
// of the last poll, against the simulated timing system.
#include "Simulator.h"
#include "session/TimingSystemSession.h"

#include <gtest/gtest.h>

namespace varrow {
namespace {

using sim::Exchange;
using sim::Fault;
using sim::Scenario;

// A short inactivity time: a silent timing system costs milliseconds.
SessionEnvironment quickEnvironment()
{
    SessionEnvironment env;
    env.inactivity = std::chrono::milliseconds(150);
    return env;
}

class SessionDiagnosticsTest : public ::testing::Test
{
  protected:
    // A failed ASSERT leaves only this helper, not the test that called it. The port number must
    // be set before connecting, since the simulator decides which port it is on.
    void connect(const Scenario &scenario)
    {
        sim.setScenario(scenario);
        session.setPortNumber(sim.portNumber());
        ASSERT_TRUE(session.connect());
        ASSERT_TRUE(session.readLayout());
    }

    sim::Simulator sim;
    // Declared after the simulator, so it is destroyed first, while the far end still exists.
    TimingSystemSession session{quickEnvironment()};
};

TEST_F(SessionDiagnosticsTest, KeepsTheLastPollsStatusWhileDiagnosticsRun)
{
    // The two replies differ in all three bytes. Sensor 0x44 can therefore come only from the
    // first poll and stage 0x22 only from the second, which shows that each poll replaces the
    // status before it.
    connect(Scenario().twoLane("NM66YYYY").withDiag({{0x44, 0x03, 0x11}, {0x00, 0x02, 0x22}}));
    EXPECT_EQ(session.diagnosticsLayout().panel, link::Panel::TwoLane);
    session.startDiagnostics();
    EXPECT_FALSE(session.status()) << "no status before the first poll";

    ASSERT_TRUE(session.pollStatus());
    ASSERT_TRUE(session.status());
    EXPECT_EQ(session.status()->sensor, 0x44);
    ASSERT_TRUE(session.pollStatus());
    EXPECT_EQ(session.status()->stage, 0x22);

    session.endDiagnostics();
    EXPECT_FALSE(session.status()) << "diagnostics ended";
    session.startDiagnostics();
    EXPECT_FALSE(session.status()) << "a new start shows no earlier status";
    ASSERT_TRUE(session.pollStatus());
    // The fault is set only after a good poll, so there is a status for the failed poll to clear.
    sim.update([](Scenario &s) { s.withFault(Exchange::DiagPoll, Fault::shortReply(2)); });
    EXPECT_FALSE(session.pollStatus());
    EXPECT_FALSE(session.status()) << "an unanswered poll leaves no status";
    EXPECT_TRUE(session.isOpen()) << "the window closes the link, not the poll";
}

TEST_F(SessionDiagnosticsTest, ShowsTheLastSingleLaneLayoutWhenThisConnectionHasNone)
{
    // The text holds a single N, and Vrt is the beam expected to be missing below. Closing empties
    // layout(), yet diagnosticsLayout() must still give what was read before.
    connect(Scenario().singleLane("YK20YYNYYYYR"));
    session.close();
    EXPECT_FALSE(session.layout());
    const link::Layout shown = session.diagnosticsLayout();
    EXPECT_EQ(shown.panel, link::Panel::SingleLane);
    EXPECT_EQ(shown.laneCaption, "Right Lane");
    EXPECT_FALSE(shown.installed(link::Beam::Vrt));
}

} // namespace
} // namespace varrow
