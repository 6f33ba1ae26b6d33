// The layout panels, the settings readout and the diagnostics window, against the
// simulated timing system.
#include "DiagnosticsWindow.h"
#include "ShellFixture.h"
#include "Simulator.h"
#include "Widgets.h"

#include <QTest>
#include <QTimer>
#include <algorithm>
#include <vector>

using namespace varrow;
using namespace varrow::ui;
using sim::Exchange;
using sim::Fault;

namespace {

// Runs the real main window against a simulator that answers from a scripted scenario, then checks
// the colours, captions, message boxes and link state that result. A scenario holds short reply
// codes for layout, settings and status, and the tests compare single letters or bits of them with
// single widgets. The simulator belongs to this class, while the session, window and recorded
// dialogs come from the base fixture. Order matters: the scenario must be in place before the
// click that starts an exchange, and a dialog handler before the click that opens the dialog.
class LayoutWindowTest : public test::ShellFixture
{
  protected:
    // Expects a closed link. The button toggles, so calling this while connected would hang up
    // instead of connecting. Callers read the widgets straight after it, so they rely on the whole
    // connect exchange having finished when the click returns.
    void connectWith(const sim::Scenario &scenario)
    {
        sim.setScenario(scenario);
        session->setPortNumber(sim.portNumber());
        QTest::mouseClick(window->connectButton, Qt::LeftButton);
    }
    // The same click as in connectWith(), so it hangs up only if the link is open at that moment.
    void disconnect() { QTest::mouseClick(window->connectButton, Qt::LeftButton); }

    // As a member of the derived class it is destroyed before the base fixture's own members.
    sim::Simulator sim;
};

// The colours the operator learns: installed, not installed, a status bit set.
const QColor kBlack(0, 0, 0);
const QColor kSilver(192, 192, 192);
const QColor kRed(255, 0, 0);

// Looks only below the given panel. The diagnostics dialog has panels with the same object names
// as the main window, so the starting widget decides which copy is read.
QColor fill(const QWidget *panel, const QString &name)
{
    return test::fillOf(test::named(panel, name));
}

QColor ink(const QWidget *panel, const QString &name)
{
    return test::inkOf(test::named(panel, name));
}

// A missing label gives an empty string. The callers all compare with non-empty text, so a wrong
// name shows up as a failed comparison and not as a crash.
QString text(const QWidget *panel, const QString &name)
{
    const auto *label = test::named<QLabel>(panel, name);
    return label ? label->text() : QString();
}

// Milliseconds between the status polls the timing system has answered.
std::vector<double> pollGaps(const sim::Simulator &sim)
{
    // Answers to other exchanges are skipped, so a gap spans whatever was served between two
    // polls.
    std::vector<std::chrono::steady_clock::time_point> at;
    for (const auto &served : sim.served()) {
        if (served.what == Exchange::DiagPoll)
            at.push_back(served.at);
    }
    std::vector<double> gaps;
    // Starts at the second poll, so n polls give n - 1 gaps, and none or one give an empty list.
    // Callers must check for that before indexing.
    for (std::size_t i = 1; i < at.size(); ++i)
        gaps.push_back(std::chrono::duration<double, std::milli>(at[i] - at[i - 1]).count());
    return gaps;
}

TEST_F(LayoutWindowTest, SingleLaneLayoutShowsItsPanel)
{
    // Read against the checks below: K gives "KPH", 20 gives "Trap: 20m", the N, third letter
    // after the digits, turns VRT silver, and the final L gives "Left Lane".
    connectWith(sim::Scenario().singleLane("YK20YYNYYYYL"));
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    const QWidget *panel = control("singleLanePanel");
    // isHidden() reports the panel's own flag. isVisible() would also depend on the main window
    // being on screen.
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(control("twoLanePanel")->isHidden());
    EXPECT_EQ(text(panel, "singleLaneSpeedCaption"), "KPH");
    EXPECT_EQ(text(panel, "singleLaneTrapCaption"), "Trap: 20m");
    EXPECT_EQ(text(panel, "laneCaption"), "Left Lane");
    for (const char *beam : {"PreStage", "Stage", "Guard", "SixtyFoot", "MidEt", "Speed", "Et"}) {
        EXPECT_EQ(fill(panel, QStringLiteral("singleLane%1Square").arg(beam)), kBlack) << beam;
        EXPECT_EQ(ink(panel, QStringLiteral("singleLane%1Caption").arg(beam)), kBlack) << beam;
    }
    EXPECT_EQ(fill(panel, "singleLaneVrtSquare"), kSilver) << "VRT is not installed";
    EXPECT_EQ(ink(panel, "singleLaneVrtCaption"), kSilver);
    EXPECT_EQ(ink(panel, "singleLaneTrapCaption"), kBlack) << "the speed beam is installed";
}

TEST_F(LayoutWindowTest, TwoLaneLayoutShowsItsPanelAndAReconnectSwitchesPanels)
{
    connectWith(sim::Scenario().twoLane("NM66YYYY"));
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    // Both pointers are used again after the reconnect, so the test also relies on the panels
    // being kept and only shown or hidden.
    const QWidget *twoLane = control("twoLanePanel");
    const QWidget *singleLane = control("singleLanePanel");
    EXPECT_FALSE(twoLane->isHidden());
    EXPECT_TRUE(singleLane->isHidden());
    EXPECT_EQ(text(twoLane, "leftSpeedCaption"), "MPH");
    EXPECT_EQ(text(twoLane, "rightSpeedCaption"), "MPH");
    EXPECT_EQ(text(twoLane, "twoLaneTrapCaption"), "Trap: 66ft");
    for (const char *lane : {"left", "right"}) {
        EXPECT_EQ(fill(twoLane, QStringLiteral("%1GuardSquare").arg(lane)), kSilver) << lane;
        EXPECT_EQ(ink(twoLane, QStringLiteral("%1GuardCaption").arg(lane)), kSilver) << lane;
        for (const char *beam : {"PreStage", "Stage", "Speed", "Et"}) {
            // With lane "left" and beam "PreStage" the name becomes "leftPreStageSquare".
            EXPECT_EQ(fill(twoLane, QStringLiteral("%1%2Square").arg(lane, beam)), kBlack)
                << lane << beam;
            EXPECT_EQ(ink(twoLane, QStringLiteral("%1%2Caption").arg(lane, beam)), kBlack)
                << lane << beam;
        }
    }

    disconnect();
    // Checked before the next connect, so it is the disconnect that must hide the panel and not
    // the arrival of a single-lane layout.
    EXPECT_TRUE(twoLane->isHidden());
    // Single lane, its speed trap not installed: the trap caption goes silver with it.
    connectWith(sim::Scenario().singleLane("YM66YYYYYNYL"));
    EXPECT_TRUE(twoLane->isHidden());
    EXPECT_FALSE(singleLane->isHidden());
    // In this code the N is the sixth letter after the digits, which is the speed beam; the third
    // is now Y, so VRT turns black.
    EXPECT_EQ(fill(singleLane, "singleLaneSpeedSquare"), kSilver);
    EXPECT_EQ(ink(singleLane, "singleLaneTrapCaption"), kSilver);
    EXPECT_EQ(fill(singleLane, "singleLaneVrtSquare"), kBlack);
}

TEST_F(LayoutWindowTest, AnInvalidLayoutCodeIsReportedAndTheSettingsStillFollow)
{
    connectWith(sim::Scenario().withLayout("s", "Z"));
    // Comparing the whole list also shows that the settings exchange after the bad layout raised
    // no box of its own.
    EXPECT_EQ(dialogs.texts(), QStringList{"Invalid Response from Halvex"});
    EXPECT_TRUE(session->isOpen());
    EXPECT_TRUE(control("twoLanePanel")->isHidden());
    EXPECT_TRUE(control("singleLanePanel")->isHidden());
    EXPECT_EQ(window->settingLabel(link::Setting::Printer)->text(), "On")
        << "the settings exchange lined up after the extra byte";
}

TEST_F(LayoutWindowTest, ALayoutTimeOutAfterConnectClosesTheLinkAndTheSettingsReportTheirOwn)
{
    connectWith(sim::Scenario().withFault(Exchange::Layout, Fault::silence()));
    // One box comes from the layout and one from the settings that follow. The parentheses around
    // the list are needed because the macro would otherwise split its arguments at the comma
    // inside the braces.
    EXPECT_EQ(dialogs.texts(), (QStringList{"No Response from Halvex", "No Response from Halvex"}));
    EXPECT_FALSE(session->isOpen());
    EXPECT_EQ(window->linkStatePanel->text(), "Not Connected");
    EXPECT_EQ(window->versionLabel->text(), "N/C");
    EXPECT_FALSE(window->settingsButton->isEnabled());
}

TEST_F(LayoutWindowTest, SettingsFillTheSetupGroupAndUnlistedCodesKeepTheirText)
{
    // Two-lane in kilometres; sign code 8 names the unit.
    connectWith(sim::Scenario().twoLane("YK20YYYY").withSettings("DY81500YNNY0715000700250YNYY"));
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    // The reply splits as sign 8, tree type 1, then 500 for "0.500"; after four flags come 07 for
    // "7" and 1500 for "1.500".
    EXPECT_EQ(window->settingLabel(link::Setting::SignSetup)->text(), "KPH & ET");
    EXPECT_EQ(window->settingLabel(link::Setting::TreeType)->text(), "Full");
    EXPECT_EQ(window->settingLabel(link::Setting::TreeSpeed)->text(), "0.500");
    EXPECT_EQ(window->settingLabel(link::Setting::AutoStartTime)->text(), "7");
    EXPECT_EQ(window->settingLabel(link::Setting::StageOnTime)->text(), "1.500");
    EXPECT_EQ(window->settingLabel(link::Setting::TopBulbLock)->text(), "On");

    // Changes the reply while the link stays open. A reconnect here could reset the labels, and
    // the checks for kept text would then prove nothing.
    sim.update([](sim::Scenario &s) { s.withSettings("SY37500YNNY1515000700250YNYY"); });
    QTest::mouseClick(window->settingsButton, Qt::LeftButton);
    EXPECT_EQ(window->settingLabel(link::Setting::SignSetup)->text(), "KPH & ET")
        << "sign code 3 keeps the earlier text";
    EXPECT_EQ(window->settingLabel(link::Setting::TreeType)->text(), "Full")
        << "tree code 7 keeps the earlier text";
    // The flags are the same as in the first reply, where this label read "On". What differs is
    // the leading letter, S for D, and the sign, tree and auto start digits.
    EXPECT_EQ(window->settingLabel(link::Setting::TopBulbLock)->text(), "N/A");
    EXPECT_EQ(window->settingLabel(link::Setting::WinLights)->text(), "N/A");
    EXPECT_EQ(window->settingLabel(link::Setting::AutoStartTime)->text(), "15");
}

TEST_F(LayoutWindowTest, SettingsBeforeAnyConnectWaitAndReportNoResponse)
{
    // A disabled button ignores clicks, so the box that follows also shows that the button starts
    // out enabled.
    QTest::mouseClick(window->settingsButton, Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(), QStringList{"No Response from Halvex"});
    EXPECT_FALSE(window->settingsButton->isEnabled()) << "the buttons take the closed-link state";
    EXPECT_TRUE(sim.received().empty());
}

// ---- Diagnostics window -------------------------------------------------------------

TEST_F(LayoutWindowTest, DiagnosticsMirrorTheLayoutAndFollowTheStatusBits)
{
    // Two-lane, guard not installed; stage 17 (bits 0 and 4), switch 3, sensor bit 2.
    connectWith(sim::Scenario().twoLane("NM66YYYY").withDiag({{0x04, 3, 17}}));
    ASSERT_FALSE(window->diagnosticsButton->isHidden());
    // Drops the connect traffic, so that the recorded text begins with the bytes the diagnostics
    // window sends.
    sim.clearRecording();
    int polls = 0;
    std::vector<double> gaps;
    // Runs inside the click that opens the window, so the captured locals are filled by the time
    // that click returns.
    dialogs.onModal = [&](QDialog &d) {
        const QWidget *panel = test::named(&d, "twoLanePanel");
        EXPECT_FALSE(panel->isHidden());
        EXPECT_TRUE(test::named(&d, "singleLanePanel")->isHidden());
        EXPECT_TRUE(test::named<QTimer>(&d, "pollTimer")->isActive());
        // Five bits are set and five squares are red: stage bits 0 and 4 light the two pre-stage
        // squares, switch 3 (bits 0 and 1) start and reset, and sensor bit 2 the left speed.
        for (const char *red : {"leftPreStageSquare", "rightPreStageSquare", "leftSpeedSquare",
                                "twoLaneStartSquare", "twoLaneResetSquare"})
            EXPECT_EQ(fill(panel, red), kRed) << red;
        for (const char *black : {"leftStageSquare", "rightStageSquare", "rightSpeedSquare",
                                  "leftEtSquare", "rightEtSquare"})
            EXPECT_EQ(fill(panel, black), kBlack) << black;
        for (const char *silver : {"leftGuardSquare", "rightGuardSquare"})
            EXPECT_EQ(fill(panel, silver), kSilver) << silver << " is not installed";
        // qWait() keeps the event loop turning, which the poll timer needs in order to fire. At
        // 150 ms about four polls fit in, so the later minimum of 3 leaves some slack.
        QTest::qWait(600); // the timer keeps polling
        polls = int(sim.servedCount(Exchange::DiagPoll));
        gaps = pollGaps(sim);
        QTest::mouseClick(test::named<QPushButton>(&d, "exitButton"), Qt::LeftButton);
        EXPECT_FALSE(test::named<QTimer>(&d, "pollTimer")->isActive());
    };
    QTest::mouseClick(window->diagnosticsButton, Qt::LeftButton);
    EXPECT_GE(polls, 3);
    // Polls come every 150 ms; a busy machine only makes the gaps longer.
    ASSERT_FALSE(gaps.empty());
    // The median needs sorted gaps. It keeps one unusually short gap, such as after a delayed
    // timer event, from failing the test.
    std::sort(gaps.begin(), gaps.end());
    EXPECT_GE(gaps[gaps.size() / 2], 120.0) << "median gap between polls, ms";
    // The closing byte may still be under way when the click returns, so it gets up to a second.
    EXPECT_TRUE(sim.waitForText("E", std::chrono::seconds(1)));
    EXPECT_EQ(sim.received().substr(0, 2), "TD");
    EXPECT_TRUE(session->isOpen());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(LayoutWindowTest, DiagnosticsReopenedOnASingleLaneSystemShareTheGuardBitAndKeepSilver)
{
    // First a two-lane timing system, then, on a new connection, a single-lane one.
    connectWith(sim::Scenario().twoLane());
    // No handler is set yet. This opening only gives the window a two-lane state that the second
    // opening must not carry over.
    QTest::mouseClick(window->diagnosticsButton, Qt::LeftButton);
    disconnect();
    // Guard installed, VRT not: only the guard square follows bit 2.
    connectWith(sim::Scenario().singleLane("YK20YYNYYYYR").withDiag({{0x04, 0, 0}}));
    dialogs.onModal = [&](QDialog &d) {
        const QWidget *panel = test::named(&d, "singleLanePanel");
        EXPECT_FALSE(panel->isHidden());
        EXPECT_TRUE(test::named(&d, "twoLanePanel")->isHidden());
        // The same sensor value 0x04 lights the left speed square on a two-lane system, so the
        // meaning of a bit depends on the layout.
        EXPECT_EQ(fill(panel, "singleLaneGuardSquare"), kRed);
        EXPECT_EQ(fill(panel, "singleLaneVrtSquare"), kSilver) << "VRT is not installed";
        EXPECT_EQ(fill(panel, "singleLaneSixtyFootSquare"), kBlack);
        EXPECT_EQ(text(panel, "laneCaption"), "Right Lane");
        EXPECT_EQ(text(panel, "singleLaneSpeedCaption"), "KPH");
    };
    QTest::mouseClick(window->diagnosticsButton, Qt::LeftButton);
    EXPECT_EQ(dialogs.modalsRun, (QStringList{"diagnosticsWindow", "diagnosticsWindow"}));
}

TEST_F(LayoutWindowTest, APollTimeOutOnOpeningClosesEverythingOnce)
{
    connectWith(sim::Scenario().withFault(Exchange::DiagPoll, Fault::silence()));
    // Starts as true so that the check after the click also fails if the handler never ran.
    bool timerRan = true;
    dialogs.onModal = [&](QDialog &d) {
        timerRan = test::named<QTimer>(&d, "pollTimer")->isActive();
        // Gives the event loop time to carry out the close, which need not have happened yet when
        // the handler starts.
        QTest::qWait(50);
        EXPECT_FALSE(d.isVisible()) << "the window closes itself";
    };
    QTest::mouseClick(window->diagnosticsButton, Qt::LeftButton);
    EXPECT_FALSE(timerRan);
    // A single entry shows that neither the timer nor the closing of the window raised a second
    // box.
    EXPECT_EQ(dialogs.texts(), QStringList{"No Response from Halvex"});
    EXPECT_FALSE(session->isOpen());
    EXPECT_FALSE(session->status());
    EXPECT_EQ(window->linkStatePanel->text(), "Not Connected");
}

} // namespace
