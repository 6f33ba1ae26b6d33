// The layout panels, the settings readout and the diagnostics window, against the
// simulated timing system.
#include "DiagnosticsWindow.h"
#include "ShellFixture.h"
#include "Simulator.h"
#include "Widgets.h"

#include <QTest>
#include <QTimer>

using namespace varrow;
using namespace varrow::ui;
using sim::Exchange;
using sim::Fault;

namespace {

class LayoutWindowTest : public test::ShellFixture
{
  protected:
    void SetUp() override
    {
        test::ShellFixture::SetUp();
        form3 = std::make_unique<ui::DiagnosticsWindow>(form1.get());
    }
    void TearDown() override
    {
        form3.reset();
        test::ShellFixture::TearDown();
    }

    void connectWith(const sim::Scenario &scenario)
    {
        sim.setScenario(scenario);
        form1->comport = sim.portNumber();
        QTest::mouseClick(form1->Button9, Qt::LeftButton);
    }
    void disconnect() { QTest::mouseClick(form1->Button9, Qt::LeftButton); }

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
    std::unique_ptr<ui::DiagnosticsWindow> form3;
};

const QColor kBlack(Qt::black);

TEST_F(LayoutWindowTest, SingleLaneLayoutShowsItsPanel)
{
    connectWith(sim::Scenario().singleLane("YK20YYNYYYYL"));
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    EXPECT_FALSE(form1->Panel3->isHidden());
    EXPECT_TRUE(form1->Panel1->isHidden());
    EXPECT_FALSE(form1->dual);
    EXPECT_EQ(form1->Label43->text(), "KPH");
    EXPECT_EQ(form1->Label47->text(), "Trap: 20m");
    EXPECT_EQ(form1->Label35->text(), "Left Lane");
    const std::pair<const char *, const char *> installed[] = {
        {"Shape13", "Label41"}, {"Shape3", "Label37"}, {"Shape7", "Label39"},
        {"Shape8", "Label38"},  {"Shape4", "Label40"}, {"Shape18", "Label43"},
        {"Shape20", "Label45"}};
    for (const auto &[square, caption] : installed) {
        EXPECT_EQ(fill(form1->Panel3, square), kBlack) << square;
        EXPECT_EQ(ink(form1->Panel3, caption), kBlack) << caption;
    }
    EXPECT_EQ(fill(form1->Panel3, "Shape14"), kSilver) << "VRT is not installed";
    EXPECT_EQ(ink(form1->Panel3, "Label42"), kSilver);
}

TEST_F(LayoutWindowTest, TwoLaneLayoutShowsItsPanelAndAReconnectSwitchesPanels)
{
    connectWith(sim::Scenario().twoLane("NM66YYYY"));
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    EXPECT_FALSE(form1->Panel1->isHidden());
    EXPECT_TRUE(form1->Panel3->isHidden());
    EXPECT_TRUE(form1->dual);
    EXPECT_EQ(form1->Label30->text(), "MPH");
    EXPECT_EQ(form1->Label31->text(), "MPH");
    EXPECT_EQ(form1->Label34->text(), "Trap: 66ft");
    for (const char *guard : {"Shape9", "Shape10"})
        EXPECT_EQ(fill(form1->Panel1, guard), kSilver) << guard;
    for (const char *guard : {"Label28", "Label29"})
        EXPECT_EQ(ink(form1->Panel1, guard), kSilver) << guard;
    for (const char *beam :
         {"Shape1", "Shape2", "Shape5", "Shape6", "Shape11", "Shape12", "Shape15", "Shape16"})
        EXPECT_EQ(fill(form1->Panel1, beam), kBlack) << beam;

    disconnect();
    EXPECT_TRUE(form1->Panel1->isHidden());
    connectWith(sim::Scenario().singleLane());
    EXPECT_TRUE(form1->Panel1->isHidden());
    EXPECT_FALSE(form1->Panel3->isHidden());
}

TEST_F(LayoutWindowTest, AnInvalidLayoutCodeIsReportedAndTheSettingsStillFollow)
{
    connectWith(sim::Scenario().withLayout("s", "Z"));
    EXPECT_EQ(dialogs.texts(), QStringList{"Invalid Response from Halvex"});
    EXPECT_TRUE(form1->link().isOpen());
    EXPECT_TRUE(form1->Panel1->isHidden());
    EXPECT_TRUE(form1->Panel3->isHidden());
    EXPECT_EQ(form1->printer->text(), "On")
        << "the settings exchange lined up after the extra byte";
}

TEST_F(LayoutWindowTest, ALayoutTimeOutAfterConnectClosesTheLinkAndTheSettingsReportTheirOwn)
{
    connectWith(sim::Scenario().withFault(Exchange::Layout, Fault::silence()));
    EXPECT_EQ(dialogs.texts(), (QStringList{"No Response from Halvex", "No Response from Halvex"}));
    EXPECT_FALSE(form1->link().isOpen());
    EXPECT_EQ(form1->Panel2->text(), "Not Connected");
    EXPECT_EQ(form1->Version->text(), "N/C");
    EXPECT_FALSE(form1->Button1->isEnabled());
}

TEST_F(LayoutWindowTest, SettingsFillTheSetupGroupAndUnlistedCodesKeepTheirText)
{
    // Two-lane in kilometres; sign code 8 names the unit.
    connectWith(sim::Scenario().twoLane("YK20YYYY").withSettings("DY81500YNNY0715000700250YNYY"));
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    EXPECT_EQ(form1->SignSetup->text(), "KPH & ET");
    EXPECT_EQ(form1->TType->text(), "Full");
    EXPECT_EQ(form1->TSpd->text(), "0.500");
    EXPECT_EQ(form1->AutoTime->text(), "7");
    EXPECT_EQ(form1->StgOnTime->text(), "1.500");
    EXPECT_EQ(form1->TBL->text(), "On");

    sim.update([](sim::Scenario &s) { s.withSettings("SY37500YNNY1515000700250YNYY"); });
    QTest::mouseClick(form1->Button1, Qt::LeftButton);
    EXPECT_EQ(form1->SignSetup->text(), "KPH & ET") << "sign code 3 keeps the earlier text";
    EXPECT_EQ(form1->TType->text(), "Full") << "tree code 7 keeps the earlier text";
    EXPECT_EQ(form1->TBL->text(), "N/A");
    EXPECT_EQ(form1->WinLgt->text(), "N/A");
    EXPECT_EQ(form1->AutoTime->text(), "15");
}

TEST_F(LayoutWindowTest, SettingsBeforeAnyConnectWaitAndReportNoResponse)
{
    QTest::mouseClick(form1->Button1, Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(), QStringList{"No Response from Halvex"});
    EXPECT_FALSE(form1->Button1->isEnabled()) << "the buttons take the closed-link state";
    EXPECT_TRUE(sim.received().empty());
}

// ---- Diagnostics window -------------------------------------------------------------

TEST_F(LayoutWindowTest, DiagnosticsMirrorTheLayoutAndFollowTheStatusBits)
{
    // Two-lane, guard not installed; stage 17 (bits 0 and 4), switch 3, sensor bit 2.
    connectWith(sim::Scenario().twoLane("NM66YYYY").withDiag({{0x04, 3, 17}}));
    ASSERT_FALSE(form1->Button2->isHidden());
    sim.clearRecording();
    int polls = 0;
    dialogs.onModal = [&](QDialog &d) {
        auto &w = static_cast<ui::DiagnosticsWindow &>(d);
        EXPECT_FALSE(w.Panel1->isHidden());
        EXPECT_TRUE(w.Panel3->isHidden());
        EXPECT_TRUE(w.Timer1->isActive());
        EXPECT_EQ(w.stage, 17);
        for (const char *red : {"Shape1", "Shape2", "Shape11", "Shape3", "Shape4"})
            EXPECT_EQ(fill(w.Panel1, red), kRed) << red;
        for (const char *black : {"Shape5", "Shape6", "Shape12", "Shape15", "Shape16"})
            EXPECT_EQ(fill(w.Panel1, black), kBlack) << black;
        for (const char *silver : {"Shape9", "Shape10"})
            EXPECT_EQ(fill(w.Panel1, silver), kSilver) << silver << " is never painted";
        QTest::qWait(600); // the timer keeps polling
        polls = int(sim.servedCount(Exchange::DiagPoll));
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        EXPECT_FALSE(w.Timer1->isActive());
    };
    QTest::mouseClick(form1->Button2, Qt::LeftButton);
    EXPECT_GE(polls, 3);
    EXPECT_TRUE(sim.waitForText("E", std::chrono::seconds(1)));
    EXPECT_EQ(sim.received().substr(0, 2), "TD");
    EXPECT_TRUE(form1->link().isOpen());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(LayoutWindowTest, DiagnosticsReopenedOnASingleLaneSystemShareTheGuardBitAndKeepSilver)
{
    // First a two-lane timing system, then, on a new connection, a single-lane one.
    connectWith(sim::Scenario().twoLane());
    QTest::mouseClick(form1->Button2, Qt::LeftButton);
    disconnect();
    // Guard installed, VRT not: only the guard square follows bit 2.
    connectWith(sim::Scenario().singleLane("YK20YYNYYYYR").withDiag({{0x04, 0, 0}}));
    dialogs.onModal = [&](QDialog &d) {
        auto &w = static_cast<ui::DiagnosticsWindow &>(d);
        EXPECT_FALSE(w.Panel3->isHidden());
        EXPECT_TRUE(w.Panel1->isHidden());
        EXPECT_EQ(fill(w.Panel3, "Shape17"), kRed) << "guard";
        EXPECT_EQ(fill(w.Panel3, "Shape18"), kSilver) << "VRT";
        EXPECT_EQ(fill(w.Panel3, "Shape14"), kBlack) << "60 ft";
        EXPECT_EQ(w.label("Label35", w.Panel3)->text(), "Right Lane");
        EXPECT_EQ(w.label("Label43", w.Panel3)->text(), "KPH");
    };
    QTest::mouseClick(form1->Button2, Qt::LeftButton);
    EXPECT_EQ(dialogs.modalsRun, (QStringList{"Form3", "Form3"}));
}

TEST_F(LayoutWindowTest, APollTimeOutOnOpeningClosesEverythingOnce)
{
    connectWith(sim::Scenario().withFault(Exchange::DiagPoll, Fault::silence()));
    bool timerRan = true;
    dialogs.onModal = [&](QDialog &d) {
        auto &w = static_cast<ui::DiagnosticsWindow &>(d);
        timerRan = w.Timer1->isActive();
        QTest::qWait(50);
        EXPECT_FALSE(w.isVisible()) << "the window closes itself";
    };
    QTest::mouseClick(form1->Button2, Qt::LeftButton);
    EXPECT_FALSE(timerRan);
    EXPECT_EQ(dialogs.texts(), QStringList{"No Response from Halvex"});
    EXPECT_FALSE(form1->link().isOpen());
    EXPECT_EQ(form1->Panel2->text(), "Not Connected");
}

} // namespace
