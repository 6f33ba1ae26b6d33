// Connecting and disconnecting through the main window, against the simulated timing
// system on a real pseudo-terminal.
#include "link/Connect.h"
#include "ShellFixture.h"
#include "Simulator.h"
#include "Widgets.h"

#include <QTest>

using namespace varrow;
using namespace varrow::ui;
using sim::Exchange;
using sim::Fault;

namespace {

// Each test gets its own fixture object, so its own simulator and window; within one test, loops
// reuse both and must bring the simulator and the dialog list back to a known start themselves.
class ConnectTest : public test::ShellFixture
{
  protected:
    // Port 0 stands for no port chosen: connecting then looks through the listed ports. The button
    // toggles the link, so call this with the link closed; with it open the click would
    // disconnect.
    void connectTo(int port)
    {
        session->setPortNumber(port);
        QTest::mouseClick(window->connectButton, Qt::LeftButton);
    }

    // What a closed link must look like, however it came to be closed. The version label is left
    // out on purpose: a connect that fails at the serial number leaves the version on show.
    void expectClosedDisplay()
    {
        EXPECT_FALSE(session->isOpen());
        EXPECT_EQ(window->linkStatePanel->text(), "Not Connected");
        EXPECT_EQ(window->connectButton->text(), "&Connect");
        EXPECT_NE(test::backgroundOf(window->linkStatePanel), QColor(0, 128, 0));
        EXPECT_TRUE(window->setupButton->isEnabled());
        EXPECT_FALSE(window->downloadButton->isEnabled());
    }

    sim::Simulator sim;
};

// One full round on one window. The clock reads 14:07:09, which the label shows in full, while the
// stamp sent carries the halved seconds, 9 / 2 = 4.
TEST_F(ConnectTest, ConnectShowsTheTimingSystemAndDisconnectReturnsToClosed)
{
    // The version is padded to six characters, and the label is expected to show the two trailing
    // spaces untrimmed.
    sim.update([](sim::Scenario &s) { s.withVersion("1.12  ").withSerialNumber("HX004711"); });
    connectTo(sim.portNumber());

    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    EXPECT_TRUE(session->isOpen());
    EXPECT_EQ(window->linkStatePanel->text(), "Connected");
    EXPECT_EQ(test::backgroundOf(window->linkStatePanel), QColor(0, 128, 0));
    // The mnemonic moves within the caption so that Alt+C works the button in both states.
    EXPECT_EQ(window->connectButton->text(), "Dis&connect");
    EXPECT_EQ(window->versionLabel->text(), "1.12  ");
    EXPECT_EQ(window->serialNumberLabel->text(), "HX004711");
    EXPECT_EQ(window->connectDateLabel->text(), "6/15/19");
    EXPECT_EQ(window->connectTimeLabel->text(), "2:07:09 PM");
    EXPECT_FALSE(window->setupButton->isEnabled())
        << "the port cannot change while the link is open";
    EXPECT_TRUE(window->downloadButton->isEnabled());
    EXPECT_TRUE(window->settingsButton->isEnabled());
    // isHidden() tells whether the button itself was hidden; isVisible() would also be false
    // whenever the window is not shown.
    EXPECT_FALSE(window->diagnosticsButton->isHidden());
    EXPECT_EQ(window->deleteButton->toolTip(), "Delete ALL Race Files from Halvex");
    // The stamp of 15 June 2019, 14:07:09: seconds are halved.
    EXPECT_EQ(sim.lastStamp().value_or(""), "0390615140704");
    // rfind with position 0 matches at the start only, so nothing may be sent ahead of this text,
    // and the stamp must follow the greeting directly.
    EXPECT_EQ(sim.received().rfind("TConnect0390615140704", 0), 0u) << sim.received();

    QTest::mouseClick(window->connectButton, Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    expectClosedDisplay();
    EXPECT_EQ(window->versionLabel->text(), "N/C");
    EXPECT_EQ(window->settingLabel(link::Setting::Printer)->text(), "N/C");
    EXPECT_EQ(window->deleteButton->toolTip(), "Delete Selected Race File from Computer");
    // The simulator gets to Idle in its own time after the goodbye, hence a wait with a limit, not
    // a plain comparison.
    EXPECT_TRUE(sim.waitForState(sim::State::Idle, std::chrono::seconds(2)));
}

TEST_F(ConnectTest, DiscoveryUsesTheOnlyListedPortAndRemembersIt)
{
    ports = {QString::fromStdString(sim.devicePath())};
    connectTo(0);
    // The port found replaces the 0 in the session, so a later connect goes straight to it.
    EXPECT_EQ(session->portNumber(), sim.portNumber());
    EXPECT_TRUE(session->isOpen());
}

TEST_F(ConnectTest, NoOrSeveralListedPortsGivePortNotFound)
{
    // The second list holds the simulator's own working port beside another one: with two
    // candidates none is picked, not even one that would answer.
    for (const QStringList &listed :
         {QStringList{}, QStringList{QString::fromStdString(sim.devicePath()), "/dev/ttyUSB0"}}) {
        dialogs.messages.clear();
        ports = listed;
        connectTo(0);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].text, "Halvex Port Not Found");
        EXPECT_EQ(dialogs.messages[0].caption, "Error");
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Error);
        // The number stays 0, so the next connect searches again.
        EXPECT_EQ(session->portNumber(), 0);
        expectClosedDisplay();
    }
    // Checked after both rounds: the simulator's port was listed in the second, yet not a byte was
    // sent to it.
    EXPECT_TRUE(sim.received().empty());
}

TEST_F(ConnectTest, APortThatCannotBeOpenedIsReportedAndRemembered)
{
    connectTo(500); // names no device
    ASSERT_EQ(dialogs.texts(), QStringList{"Error Connecting to Halvex"});
    // Unlike a failed search, a number chosen beforehand is kept when its port cannot be opened.
    EXPECT_EQ(session->portNumber(), 500);
    expectClosedDisplay();
}

// Breaks one exchange of the connect sequence at a time, in the order they happen. Silence or a
// reply cut short at the greeting counts as no response, and a complete but wrong one as invalid;
// at the probe both give the same connection error.
TEST_F(ConnectTest, EachFailedStepClosesThePortWithItsMessage)
{
    struct Case
    {
        Exchange exchange;
        Fault fault;
        const char *message;
        bool versionShown;
    };
    const Case cases[] = {
        {Exchange::Probe, Fault::silence(), "Error Connecting to Halvex", false},
        {Exchange::Probe, Fault::wrongCase(), "Error Connecting to Halvex", false},
        {Exchange::Greeting, Fault::silence(), "No Response from Halvex", false},
        {Exchange::Greeting, Fault::wrongCase(), "Invalid Response from Halvex", false},
        {Exchange::Greeting, Fault::shortReply(5), "No Response from Halvex", false},
        {Exchange::DateTimeAck, Fault::garbage(18), "Invalid Response from Halvex", false},
        {Exchange::DateTimeAck, Fault::silence(), "No Response from Halvex", false},
        // The version and serial number follow the acknowledgement unasked: both silent.
        {Exchange::Version, Fault::silence(), "No Response from Halvex", false},
        {Exchange::SerialNumber, Fault::silence(), "No Response from Halvex", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message + std::string(" at ") + std::string(sim::exchangeName(c.exchange)));
        dialogs.messages.clear();
        // Puts the label back to a known text, so that a version left by an earlier case cannot be
        // taken for one shown by this case.
        window->versionLabel->setText("N/C");
        sim::Scenario scenario;
        scenario.withFault(c.exchange, c.fault);
        // The serial number is sent without being asked for, so with the version alone silent its
        // bytes would still arrive and the connect would not meet silence.
        if (c.exchange == Exchange::Version)
            scenario.withFault(Exchange::SerialNumber, Fault::silence());
        sim.setScenario(scenario);
        connectTo(sim.portNumber());
        ASSERT_EQ(dialogs.texts(), QStringList{c.message});
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Error);
        expectClosedDisplay();
        EXPECT_EQ(window->versionLabel->text(), c.versionShown ? "1.12  " : "N/C");
        // The next case needs a simulator that has finished with this link; otherwise its probe
        // could meet the old conversation.
        EXPECT_TRUE(sim.waitForState(sim::State::Idle, std::chrono::seconds(2)));
    }
}

TEST_F(ConnectTest, FirmwareVersionDecidesTheDiagnosticsButton)
{
    // 1.09 and 1.10 stand on either side of the limit: the button appears from 1.10 on.
    const std::pair<const char *, bool> cases[] = {
        {"1.09  ", false}, {"1.10  ", true}, {"2.0   ", true}};
    for (const auto &[version, shown] : cases) {
        SCOPED_TRACE(version);
        sim.setScenario(sim::Scenario().withVersion(version));
        connectTo(sim.portNumber());
        ASSERT_TRUE(session->isOpen());
        EXPECT_EQ(!window->diagnosticsButton->isHidden(), shown);
        // Disconnects, so that the next round's click connects again.
        QTest::mouseClick(window->connectButton, Qt::LeftButton);
    }
}

// The firmware writes its version as machine text: a comma locale must connect as any
// other, and a version that is no number with a point stays no number in every locale.
TEST_F(ConnectTest, TheVersionIsReadWithAPointInEveryLocale)
{
    // German and French write a decimal comma, US English a point. Read by the user's locale,
    // "1.12" could fail in the first two and "1,1" could pass there.
    const QLocale locales[] = {QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::French, QLocale::France),
                               QLocale(QLocale::English, QLocale::UnitedStates)};
    for (const QLocale &locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        // Builds the window anew under this locale; the simulator stays the same.
        create(platform::Regional(locale));

        sim.setScenario(sim::Scenario().withVersion("1.12  "));
        connectTo(sim.portNumber());
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
        EXPECT_EQ(window->linkStatePanel->text(), "Connected");
        EXPECT_FALSE(window->diagnosticsButton->isHidden());
        QTest::mouseClick(window->connectButton, Qt::LeftButton);
        ASSERT_FALSE(session->isOpen());

        sim.setScenario(sim::Scenario().withVersion("1,1   "));
        connectTo(sim.portNumber());
        ASSERT_EQ(dialogs.texts(), QStringList{"'1,1' is not a valid floating point value"});
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Stop);
        // The version is found unreadable only after the port is open, so the session is open
        // while the panel still says Not Connected. The next click therefore disconnects.
        EXPECT_TRUE(session->isOpen());
        EXPECT_EQ(window->versionLabel->text(), "1,1   ");
        EXPECT_EQ(window->linkStatePanel->text(), "Not Connected");

        dialogs.messages.clear();
        QTest::mouseClick(window->connectButton,
                          Qt::LeftButton); // the link is open: this disconnects
        EXPECT_FALSE(session->isOpen());
        EXPECT_TRUE(sim.waitForText("D", std::chrono::seconds(1)));
        EXPECT_TRUE(sim.waitForState(sim::State::Idle, std::chrono::seconds(2)));
        dialogs.messages.clear();
    }
}

TEST_F(ConnectTest, DisconnectFromASilentTimingSystemWarnsAndClosesAnyway)
{
    connectTo(sim.portNumber());
    ASSERT_TRUE(session->isOpen());
    // The fault is added after connecting, so that the connect itself succeeds and only the
    // goodbye goes unanswered.
    sim.update([](sim::Scenario &s) { s.withFault(Exchange::Disconnect, Fault::silence()); });
    QTest::mouseClick(window->connectButton, Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "Error Disconnecting from Halvex");
    EXPECT_EQ(dialogs.messages[0].caption, "Warning");
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Warning);
    expectClosedDisplay();
}

// Closing the window sends the same goodbye as the button, but a missing answer brings up no
// warning here.
TEST_F(ConnectTest, ClosingTheWindowSaysGoodbyeSilently)
{
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent timing system" : "answering timing system");
        create();
        sim.setScenario(silent ? sim::Scenario().withFault(Exchange::Disconnect, Fault::silence())
                               : sim::Scenario());
        connectTo(sim.portNumber());
        ASSERT_TRUE(session->isOpen());
        // Drops the bytes of the connect, so that the comparison below sees only what closing
        // sends: a single "D".
        sim.clearRecording();
        window->show();
        window->close();
        EXPECT_EQ(sim.received(), "D");
        EXPECT_FALSE(session->isOpen());
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

// ---- The date/time stamp ----------------------------------------------------------

TEST(DateTimeStamp, FieldsFollowTheTimingSystemsRule)
{
    // The year counts from 1980: 2019 gives 039, 1985 gives 05 and 2979 gives 999, the last that
    // fits three digits. Halved seconds round down and milliseconds are dropped, so 59.999 becomes
    // 29 and 1 becomes 00.
    const std::pair<QDateTime, const char *> cases[] = {
        {{QDate(2019, 6, 15), QTime(14, 7, 9)}, "0390615140704"},
        {{QDate(2020, 1, 1), QTime(0, 0, 0)}, "0400101000000"},
        {{QDate(2024, 12, 31), QTime(23, 59, 59, 999)}, "0441231235929"},
        {{QDate(1985, 3, 4), QTime(5, 6, 7)}, "050304050603"}, // a two-character year
        {{QDate(2979, 1, 1), QTime(0, 0, 1)}, "9990101000000"},
    };
    for (const auto &[when, stamp] : cases)
        EXPECT_EQ(link::dateTimeStamp(when), stamp) << when.toString().toStdString();
}

} // namespace
