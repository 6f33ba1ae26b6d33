// Live download in the main window, against the simulator's race day: the switch, the
// status line, the store after many fetches, and how Live ends.
#include "ShellFixture.h"
#include "Simulator.h"
#include "racefiles/ViewerModel.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace varrow;
using namespace std::chrono_literals;

namespace {

class LiveTest : public test::ShellFixture
{
  protected:
    void SetUp() override
    {
        // A second of the interval lasts 10 ms: the shortest interval, 5, is 50 ms.
        liveSecond = 10ms;
        test::ShellFixture::SetUp();
    }

    QString storeFolder() const { return docs.filePath("Dunmarrow/Halvex/Varrow"); }

    void connectTo(sim::Simulator &sim)
    {
        session->setPortNumber(sim.portNumber());
        QTest::mouseClick(window->connectButton, Qt::LeftButton);
        ASSERT_TRUE(session->isOpen()) << dialogs.texts().join("; ").toStdString();
        ASSERT_TRUE(window->liveSwitch->isEnabled());
    }

    // Every file of the store by name.
    QMap<QString, QByteArray> storeContents() const
    {
        QMap<QString, QByteArray> files;
        const QDir dir(storeFolder());
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
            QFile f(dir.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            files[name] = f.readAll();
        }
        return files;
    }

    std::size_t downloadsServed(const sim::Simulator &sim) const
    {
        return sim.servedCount(sim::Exchange::Download);
    }
};

TEST_F(LiveTest, ARaceDayArrivesOnceWithEveryRunCountedOnce)
{
    sim::Simulator sim(sim::Scenario{}.withRaceDay(30ms, 3));
    session->setLiveInterval(5);
    connectTo(sim);
    EXPECT_FALSE(window->liveSwitch->isChecked()) << "Live is off after a connect";
    QSignalSpy fetched(&window->live(), &LiveDownload::fetched);

    window->liveSwitch->click();
    ASSERT_TRUE(window->live().isOn());
    QTRY_VERIFY_WITH_TIMEOUT(fetched.count() >= 8 && sim.raceDayRuns() >= 10, 30000);
    // The race day ends; one more fetch takes in its last pairs.
    sim.update([](sim::Scenario &s) { s.raceDay.interval = 0ms; });
    const qsizetype seen = fetched.count();
    QTRY_VERIFY_WITH_TIMEOUT(fetched.count() >= seen + 2, 10000);

    window->liveSwitch->click();
    EXPECT_FALSE(window->live().isOn());
    QTRY_VERIFY(!session->liveFetchRunning());
    const std::size_t served = downloadsServed(sim);
    QTest::qWait(300); // six intervals
    EXPECT_EQ(downloadsServed(sim), served) << "Live went on after it was switched off";
    EXPECT_TRUE(session->isOpen());

    // Each version of each file once; no two files of the store hold the same bytes.
    const QMap<QString, QByteArray> store = storeContents();
    QSet<QByteArray> distinct;
    for (const QByteArray &bytes : store)
        distinct.insert(bytes);
    EXPECT_EQ(distinct.size(), store.size()) << "a byte-identical copy in the store";
    for (const sim::RaceFile &f : sim.scenario().files) {
        EXPECT_TRUE(distinct.contains(QByteArray::fromStdString(f.content))) << f.name;
    }
    // The list shows them, and every run the race day timed was counted new once.
    EXPECT_EQ(listed(), QStringList(store.keys()));
    int newRuns = 0;
    for (const QList<QVariant> &signal : fetched)
        newRuns += signal[0].value<racefiles::LiveReport>().newRuns;
    EXPECT_EQ(newRuns, 2 * sim.raceDayRuns());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+ new runs at \\S.*$"))
                    .match(window->liveStatus->text())
                    .hasMatch())
        << window->liveStatus->text().toStdString();
}

TEST_F(LiveTest, TheStatusLineSaysWhatCameAndWhenTheNextIsDue)
{
    sim::Simulator sim(sim::Scenario{}.withRaceDay(0ms, 8));
    sim.update([](sim::Scenario &s) {
        s.addRaceDayRun();
        s.addRaceDayRun();
    });
    session->setLiveInterval(300); // three seconds here: one fetch, then a wait
    connectTo(sim);
    QSignalSpy fetched(&window->live(), &LiveDownload::fetched);
    window->liveSwitch->click();
    QTRY_VERIFY_WITH_TIMEOUT(fetched.count() == 1, 5000);
    const QString next = platform::Regional(QLocale(QLocale::English, QLocale::UnitedStates))
                             .longTime(window->live().nextFetchAt().time());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^4 new runs at \\S.*; next at \\S"))
                    .match(window->liveStatus->text())
                    .hasMatch())
        << window->liveStatus->text().toStdString();
    EXPECT_TRUE(window->liveStatus->text().contains(next))
        << window->liveStatus->text().toStdString();
    EXPECT_EQ(listed(), QStringList{"RACE01.txt"});
}

TEST_F(LiveTest, DisconnectAndExitEndIt)
{
    // Every byte of the download 2 ms apart: a fetch takes a while.
    sim::Simulator sim(
        sim::Scenario::demo().withFault(sim::Exchange::Download, sim::Fault::byteDelay(2)));
    session->setLiveInterval(5);
    connectTo(sim);
    window->liveSwitch->click();
    QTRY_VERIFY_WITH_TIMEOUT(session->liveFetchRunning(), 5000);

    // Disconnect in the middle of a fetch: the fetch ends first, then the goodbye.
    QTest::mouseClick(window->connectButton, Qt::LeftButton);
    EXPECT_FALSE(session->isOpen());
    EXPECT_FALSE(session->liveFetchRunning());
    EXPECT_FALSE(window->liveSwitch->isChecked());
    EXPECT_FALSE(window->liveSwitch->isEnabled());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    ASSERT_TRUE(sim.waitForState(sim::State::Idle, 2s));
    const std::size_t served = downloadsServed(sim);
    QTest::qWait(200);
    EXPECT_EQ(downloadsServed(sim), served);

    // Exit in the middle of a fetch: the same, then the window closes.
    connectTo(sim);
    window->show();
    window->liveSwitch->click();
    QTRY_VERIFY_WITH_TIMEOUT(session->liveFetchRunning(), 5000);
    sim.clearRecording();
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(session->liveFetchRunning());
    EXPECT_FALSE(session->isOpen());
    EXPECT_TRUE(sim.waitForText("D", 2s)) << "no goodbye after the fetch";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
}

TEST_F(LiveTest, ATimeOutClosesTheLinkWithOneBox)
{
    sim::Simulator sim(
        sim::Scenario::demo().withFault(sim::Exchange::Download, sim::Fault::silence()));
    session->setLiveInterval(5);
    connectTo(sim);
    window->liveSwitch->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialogs.messages.isEmpty(), 5000);
    QTest::qWait(500); // ten intervals
    EXPECT_EQ(dialogs.texts(), QStringList{"No Response from Halvex"});
    EXPECT_FALSE(session->isOpen());
    EXPECT_FALSE(window->liveSwitch->isChecked());
    EXPECT_FALSE(window->liveSwitch->isEnabled());
    EXPECT_EQ(window->linkStatePanel->text(), "Not Connected");
}

TEST_F(LiveTest, ItWaitsWhileTheDiagnosticsUseTheLink)
{
    sim::Simulator sim(sim::Scenario::demo());
    session->setLiveInterval(5);
    connectTo(sim);
    QSignalSpy fetched(&window->live(), &LiveDownload::fetched);
    window->liveSwitch->click();
    QTRY_VERIFY_WITH_TIMEOUT(fetched.count() >= 1, 5000);

    // What the diagnostics window does while it is open.
    session->startDiagnostics();
    ASSERT_TRUE(session->pollStatus());
    const std::size_t served = downloadsServed(sim);
    QTest::qWait(300);
    EXPECT_EQ(downloadsServed(sim), served) << "a fetch in the middle of the diagnostics";
    EXPECT_TRUE(window->live().isOn());
    session->endDiagnostics();
    QTRY_VERIFY_WITH_TIMEOUT(downloadsServed(sim) > served, 5000);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    // Fetches of files the store has already bring nothing new.
    EXPECT_EQ(listed().size(), 4);
}

// The windows open over the race files take in what Live brings: the viewer of a file
// that grew shows its newer version, the statistics list the new file ticked.
TEST_F(LiveTest, OpenWindowsTakeInTheNewFiles)
{
    sim::Simulator sim(sim::Scenario{}.withRaceDay(0ms, 8));
    const auto pair = [&] { sim.update([](sim::Scenario &s) { s.addRaceDayRun(); }); };
    pair();
    session->setLiveInterval(5);
    connectTo(sim);
    window->liveSwitch->click();
    QTRY_VERIFY_WITH_TIMEOUT(listed() == QStringList{"RACE01.txt"}, 5000);
    ASSERT_TRUE(test::selectFile(*window->raceFileList, "RACE01.txt"));

    dialogs.onModal = [&](QDialog &shown) {
        ASSERT_EQ(shown.objectName(), "raceFileViewer");
        EXPECT_EQ(viewer->model().rowCount(), 3) << "the headings and a pair";
        pair();
        QTRY_VERIFY_WITH_TIMEOUT(viewer->shownPath().endsWith("RACE01-1.txt"), 5000);
        EXPECT_EQ(viewer->model().rowCount(), 5) << "the headings and two pairs";
        EXPECT_EQ(viewer->fileNameLabel->text(), "RACE01-1.txt");
    };
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    EXPECT_EQ(dialogs.modalsRun, QStringList{"raceFileViewer"});
    // The list keeps the file selected that the viewer shows.
    EXPECT_EQ(store->selectedName(), "RACE01-1.txt");

    dialogs.onModal = [&](QDialog &shown) {
        auto *list = test::named<QListView>(&shown, "fileList");
        ASSERT_TRUE(list);
        EXPECT_EQ(test::texts(*list), (QStringList{"RACE01-1.txt", "RACE01.txt"}));
        pair();
        QTRY_VERIFY_WITH_TIMEOUT(test::texts(*list).size() == 3, 5000);
        EXPECT_EQ(test::texts(*list).last(), "RACE01-2.txt");
        EXPECT_EQ(test::ticks(*list).last(), Qt::Checked);
    };
    QTest::mouseClick(window->statisticsButton, Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
}

TEST_F(LiveTest, TheIntervalIsSetInSetup)
{
    setup->show();
    EXPECT_EQ(setup->liveIntervalEdit->value(), 20) << "the default";
    EXPECT_EQ(setup->liveIntervalEdit->minimum(), 5);
    EXPECT_EQ(setup->liveIntervalEdit->maximum(), 300);
    setup->liveIntervalEdit->setValue(45);
    setup->cancelButton->click();
    EXPECT_EQ(session->liveInterval(), 20) << "Cancel keeps it";
    setup->show();
    setup->liveIntervalEdit->setValue(45);
    setup->saveButton->click();
    EXPECT_EQ(session->liveInterval(), 45);
    setup->show();
    EXPECT_EQ(setup->liveIntervalEdit->value(), 45);
    setup->close();
}

} // namespace
