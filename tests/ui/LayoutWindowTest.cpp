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

class LayoutWindowTest : public test::ShellFixture
{
  protected:
    void connectWith(const sim::Scenario &scenario)
    {
        sim.setScenario(scenario);
        session->setPortNumber(sim.portNumber());
        QTest::mouseClick(window->connectButton, Qt::LeftButton);
    }
    void disconnect() { QTest::mouseClick(window->connectButton, Qt::LeftButton); }

    QColor fill(QWidget *panel, const char *name) const
    {
        const auto *shape = panel->findChild<Shape *>(QLatin1String(name));
        return shape ? shape->brushColor() : QColor();
    }
    QColor ink(QWidget *panel, const char *name) const
    {
        const auto *label = panel->findChild<AutoLabel *>(QLatin1String(name));
        return label ? label->fontColor() : QColor();
    }

    sim::Simulator sim;
};

const QColor kBlack(Qt::black);

// Milliseconds between the status polls the timing system has answered.
std::vector<double> pollGaps(const sim::Simulator &sim)
{
    std::vector<std::chrono::steady_clock::time_point> at;
    for (const auto &served : sim.served()) {
        if (served.what == Exchange::DiagPoll)
            at.push_back(served.at);
    }
    std::vector<double> gaps;
    for (std::size_t i = 1; i < at.size(); ++i)
        gaps.push_back(std::chrono::duration<double, std::milli>(at[i] - at[i - 1]).count());
    return gaps;
}

TEST_F(LayoutWindowTest, SingleLaneLayoutShowsItsPanel)
{
    connectWith(sim::Scenario().singleLane("YK20YYNYYYYL"));
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    EXPECT_FALSE(window->singleLanePanel->isHidden());
    EXPECT_TRUE(window->twoLanePanel->isHidden());
    ASSERT_TRUE(session->layout());
    EXPECT_FALSE(session->layout()->dual());
    EXPECT_EQ(control<AutoLabel>("Label43")->text(), "KPH");
    EXPECT_EQ(control<AutoLabel>("Label47")->text(), "Trap: 20m");
    EXPECT_EQ(control<AutoLabel>("Label35")->text(), "Left Lane");
    const std::pair<const char *, const char *> installed[] = {
        {"Shape13", "Label41"}, {"Shape3", "Label37"}, {"Shape7", "Label39"},
        {"Shape8", "Label38"},  {"Shape4", "Label40"}, {"Shape18", "Label43"},
        {"Shape20", "Label45"}};
    for (const auto &[square, caption] : installed) {
        EXPECT_EQ(fill(window->singleLanePanel, square), kBlack) << square;
        EXPECT_EQ(ink(window->singleLanePanel, caption), kBlack) << caption;
    }
    EXPECT_EQ(fill(window->singleLanePanel, "Shape14"), kSilver) << "VRT is not installed";
    EXPECT_EQ(ink(window->singleLanePanel, "Label42"), kSilver);
}

TEST_F(LayoutWindowTest, TwoLaneLayoutShowsItsPanelAndAReconnectSwitchesPanels)
{
    connectWith(sim::Scenario().twoLane("NM66YYYY"));
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    EXPECT_FALSE(window->twoLanePanel->isHidden());
    EXPECT_TRUE(window->singleLanePanel->isHidden());
    ASSERT_TRUE(session->layout());
    EXPECT_TRUE(session->layout()->dual());
    EXPECT_EQ(control<AutoLabel>("Label30")->text(), "MPH");
    EXPECT_EQ(control<AutoLabel>("Label31")->text(), "MPH");
    EXPECT_EQ(control<AutoLabel>("Label34")->text(), "Trap: 66ft");
    for (const char *guard : {"Shape9", "Shape10"})
        EXPECT_EQ(fill(window->twoLanePanel, guard), kSilver) << guard;
    for (const char *guard : {"Label28", "Label29"})
        EXPECT_EQ(ink(window->twoLanePanel, guard), kSilver) << guard;
    for (const char *beam :
         {"Shape1", "Shape2", "Shape5", "Shape6", "Shape11", "Shape12", "Shape15", "Shape16"})
        EXPECT_EQ(fill(window->twoLanePanel, beam), kBlack) << beam;

    disconnect();
    EXPECT_TRUE(window->twoLanePanel->isHidden());
    connectWith(sim::Scenario().singleLane());
    EXPECT_TRUE(window->twoLanePanel->isHidden());
    EXPECT_FALSE(window->singleLanePanel->isHidden());
}

TEST_F(LayoutWindowTest, AnInvalidLayoutCodeIsReportedAndTheSettingsStillFollow)
{
    connectWith(sim::Scenario().withLayout("s", "Z"));
    EXPECT_EQ(dialogs.texts(), QStringList{"Invalid Response from Halvex"});
    EXPECT_TRUE(session->isOpen());
    EXPECT_TRUE(window->twoLanePanel->isHidden());
    EXPECT_TRUE(window->singleLanePanel->isHidden());
    EXPECT_EQ(window->settingLabel(link::Setting::Printer)->text(), "On")
        << "the settings exchange lined up after the extra byte";
}

TEST_F(LayoutWindowTest, ALayoutTimeOutAfterConnectClosesTheLinkAndTheSettingsReportTheirOwn)
{
    connectWith(sim::Scenario().withFault(Exchange::Layout, Fault::silence()));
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
    EXPECT_EQ(window->settingLabel(link::Setting::SignSetup)->text(), "KPH & ET");
    EXPECT_EQ(window->settingLabel(link::Setting::TreeType)->text(), "Full");
    EXPECT_EQ(window->settingLabel(link::Setting::TreeSpeed)->text(), "0.500");
    EXPECT_EQ(window->settingLabel(link::Setting::AutoStartTime)->text(), "7");
    EXPECT_EQ(window->settingLabel(link::Setting::StageOnTime)->text(), "1.500");
    EXPECT_EQ(window->settingLabel(link::Setting::TopBulbLock)->text(), "On");

    sim.update([](sim::Scenario &s) { s.withSettings("SY37500YNNY1515000700250YNYY"); });
    QTest::mouseClick(window->settingsButton, Qt::LeftButton);
    EXPECT_EQ(window->settingLabel(link::Setting::SignSetup)->text(), "KPH & ET")
        << "sign code 3 keeps the earlier text";
    EXPECT_EQ(window->settingLabel(link::Setting::TreeType)->text(), "Full")
        << "tree code 7 keeps the earlier text";
    EXPECT_EQ(window->settingLabel(link::Setting::TopBulbLock)->text(), "N/A");
    EXPECT_EQ(window->settingLabel(link::Setting::WinLights)->text(), "N/A");
    EXPECT_EQ(window->settingLabel(link::Setting::AutoStartTime)->text(), "15");
}

TEST_F(LayoutWindowTest, SettingsBeforeAnyConnectWaitAndReportNoResponse)
{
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
    sim.clearRecording();
    int polls = 0;
    std::vector<double> gaps;
    dialogs.onModal = [&](QDialog &d) {
        auto &w = static_cast<ui::DiagnosticsWindow &>(d);
        EXPECT_FALSE(w.twoLanePanel->isHidden());
        EXPECT_TRUE(w.singleLanePanel->isHidden());
        EXPECT_TRUE(w.pollTimer->isActive());
        for (const char *red : {"Shape1", "Shape2", "Shape11", "Shape3", "Shape4"})
            EXPECT_EQ(fill(w.twoLanePanel, red), kRed) << red;
        for (const char *black : {"Shape5", "Shape6", "Shape12", "Shape15", "Shape16"})
            EXPECT_EQ(fill(w.twoLanePanel, black), kBlack) << black;
        for (const char *silver : {"Shape9", "Shape10"})
            EXPECT_EQ(fill(w.twoLanePanel, silver), kSilver) << silver << " is never painted";
        QTest::qWait(600); // the timer keeps polling
        polls = int(sim.servedCount(Exchange::DiagPoll));
        gaps = pollGaps(sim);
        QTest::mouseClick(w.twoLaneExitButton, Qt::LeftButton);
        EXPECT_FALSE(w.pollTimer->isActive());
    };
    QTest::mouseClick(window->diagnosticsButton, Qt::LeftButton);
    EXPECT_GE(polls, 3);
    // Polls come every 150 ms; a busy machine only makes the gaps longer.
    ASSERT_FALSE(gaps.empty());
    std::sort(gaps.begin(), gaps.end());
    EXPECT_GE(gaps[gaps.size() / 2], 120.0) << "median gap between polls, ms";
    EXPECT_TRUE(sim.waitForText("E", std::chrono::seconds(1)));
    EXPECT_EQ(sim.received().substr(0, 2), "TD");
    EXPECT_TRUE(session->isOpen());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(LayoutWindowTest, DiagnosticsReopenedOnASingleLaneSystemShareTheGuardBitAndKeepSilver)
{
    // First a two-lane timing system, then, on a new connection, a single-lane one.
    connectWith(sim::Scenario().twoLane());
    QTest::mouseClick(window->diagnosticsButton, Qt::LeftButton);
    disconnect();
    // Guard installed, VRT not: only the guard square follows bit 2.
    connectWith(sim::Scenario().singleLane("YK20YYNYYYYR").withDiag({{0x04, 0, 0}}));
    dialogs.onModal = [&](QDialog &d) {
        auto &w = static_cast<ui::DiagnosticsWindow &>(d);
        EXPECT_FALSE(w.singleLanePanel->isHidden());
        EXPECT_TRUE(w.twoLanePanel->isHidden());
        EXPECT_EQ(fill(w.singleLanePanel, "Shape17"), kRed) << "guard";
        EXPECT_EQ(fill(w.singleLanePanel, "Shape18"), kSilver) << "VRT";
        EXPECT_EQ(fill(w.singleLanePanel, "Shape14"), kBlack) << "60 ft";
        EXPECT_EQ(w.laneCaption->text(), "Right Lane");
        EXPECT_EQ(w.singleLaneSpeedCaption->text(), "KPH");
    };
    QTest::mouseClick(window->diagnosticsButton, Qt::LeftButton);
    EXPECT_EQ(dialogs.modalsRun, (QStringList{"Form3", "Form3"}));
}

TEST_F(LayoutWindowTest, APollTimeOutOnOpeningClosesEverythingOnce)
{
    connectWith(sim::Scenario().withFault(Exchange::DiagPoll, Fault::silence()));
    bool timerRan = true;
    dialogs.onModal = [&](QDialog &d) {
        auto &w = static_cast<ui::DiagnosticsWindow &>(d);
        timerRan = w.pollTimer->isActive();
        QTest::qWait(50);
        EXPECT_FALSE(w.isVisible()) << "the window closes itself";
    };
    QTest::mouseClick(window->diagnosticsButton, Qt::LeftButton);
    EXPECT_FALSE(timerRan);
    EXPECT_EQ(dialogs.texts(), QStringList{"No Response from Halvex"});
    EXPECT_FALSE(session->isOpen());
    EXPECT_EQ(window->linkStatePanel->text(), "Not Connected");
}

} // namespace
