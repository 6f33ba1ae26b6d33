#include "Simulator.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace varrow::sim {
namespace {

using namespace std::chrono_literals;

int runCount(const RaceFile &f)
{
    return std::stoi(f.content.substr(0, 5));
}

std::size_t records(const RaceFile &f, std::size_t recordSize)
{
    return (f.content.size() - 8) / recordSize;
}

// What each pair or run of the race day goes into, by layout, the files already stored
// and the number of pairs a file takes.
TEST(RaceDay, EachPairGoesIntoTheNewestFileUntilItIsFull)
{
    struct Case
    {
        const char *name;
        Scenario scenario;
        int pairs;
        std::vector<std::string> names; // the files afterwards, in order
        std::vector<std::size_t> records;
        std::size_t recordSize;
    };
    Scenario singleStored = Scenario{}.singleLane();
    singleStored.withFile("TUNE",
                          racefile::fileHeader(1, '1', '7', 'C')
                              + racefile::singleLaneRecord('R', "   42", "00487", "0512", "01532",
                                                           "06421", "15312", "09876"));
    Scenario twoLaneStoredSingle = singleStored;
    twoLaneStoredSingle.twoLane();
    Scenario nameTaken = Scenario{}.withFile("RACE01", racefile::fileHeader(0, '1', '7', 'C'));
    const std::vector<Case> cases{
        {"two-lane, none stored",
         Scenario{}.withRaceDay(1s, 3),
         7,
         {"RACE01", "RACE02", "RACE03"},
         {3, 3, 1},
         56},
        {"single-lane file stored goes on",
         Scenario(singleStored).withRaceDay(1s, 3),
         4,
         {"TUNE", "RACE01"},
         {3, 2},
         35},
        {"newest file of the other layout",
         Scenario(twoLaneStoredSingle).withRaceDay(1s, 3),
         1,
         {"TUNE", "RACE01"},
         {0, 1},
         56},
        {"a file takes at most 17 pairs",
         Scenario{}.withRaceDay(1s, 28),
         18,
         {"RACE01", "RACE02"},
         {17, 1},
         56},
        {"a name in use is skipped",
         Scenario(nameTaken).twoLane().withRaceDay(1s, 2),
         1,
         {"RACE01", "RACE02"},
         {0, 1},
         56},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s = c.scenario;
        for (int i = 0; i < c.pairs; ++i)
            s.addRaceDayRun();
        ASSERT_EQ(s.files.size(), c.names.size());
        for (std::size_t i = 0; i < s.files.size(); ++i) {
            const RaceFile &f = s.files[i];
            EXPECT_EQ(f.name, c.names[i]);
            if (i + 1 == s.files.size() || c.records[i] > 0) {
                EXPECT_EQ(records(f, c.recordSize), c.records[i]) << f.name;
            }
            EXPECT_LE(f.content.size(), 999u);
            // The header counts every run: a pair is two.
            if (f.name != "TUNE" && c.records[i] > 0) {
                EXPECT_EQ(runCount(f),
                          static_cast<int>(c.records[i]) * (c.recordSize == 56 ? 2 : 1));
            }
        }
    }
}

// A pair only adds: the file before it is the start of the file after it, so a race file
// downloaded earlier is an earlier version of the later one.
TEST(RaceDay, AFileGrowsOnlyAtItsEnd)
{
    Scenario s = Scenario{}.withRaceDay(1s, 8);
    s.addRaceDayRun();
    const std::string before = s.files.back().content;
    s.addRaceDayRun();
    const std::string after = s.files.back().content;
    ASSERT_EQ(after.size(), before.size() + 56);
    EXPECT_EQ(after.substr(5, before.size() - 5), before.substr(5));
    EXPECT_NE(after, before);
    // Two pairs are two different races.
    EXPECT_NE(after.substr(8, 56), after.substr(64, 56));
}

// The race day's clock runs whatever the line does, and stops with the simulator.
TEST(RaceDay, TheSimulatorAddsAPairEveryInterval)
{
    Simulator sim(Scenario{}.withRaceDay(20ms, 2));
    ASSERT_TRUE(sim.waitForRaceDayRuns(5, 5s));
    const Scenario now = sim.scenario();
    ASSERT_GE(now.files.size(), 3u);
    EXPECT_EQ(now.files[0].name, "RACE01");
    EXPECT_EQ(records(now.files[0], 56), 2u);
    // Off: nothing more is added.
    sim.update([](Scenario &s) { s.raceDay.interval = 0ms; });
    const int stopped = sim.raceDayRuns();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(sim.raceDayRuns(), stopped);
}

TEST(RaceDay, TheProgramsOptions)
{
    struct Case
    {
        QStringList arguments;
        int status;
        const char *printed; // on the standard output, or nothing checked
    };
    const std::vector<Case> cases{
        {{"--help"}, 0, "--race-day SECONDS"},
        {{"--race-day", "0"}, 2, nullptr},
        {{"--race-day", "fast"}, 2, nullptr},
        {{"--race-day", "2", "--pairs-per-file", "29"}, 2, nullptr},
        {{"--pairs-per-file", "2.5"}, 2, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess sim;
        sim.start(QStringLiteral(HALVEX_SIM_PROGRAM), c.arguments);
        ASSERT_TRUE(sim.waitForFinished(5000));
        EXPECT_EQ(sim.exitCode(), c.status);
        if (c.printed) {
            EXPECT_TRUE(sim.readAllStandardOutput().contains(c.printed));
        }
    }
    // A valid race day starts serving and says so.
    QProcess sim;
    sim.start(QStringLiteral(HALVEX_SIM_PROGRAM), {"--race-day", "0.5", "--pairs-per-file", "4"});
    ASSERT_TRUE(sim.waitForReadyRead(5000));
    QByteArray out;
    for (int i = 0; i < 50 && !out.contains("Race day"); ++i) {
        sim.waitForReadyRead(100);
        out += sim.readAllStandardOutput();
    }
    EXPECT_TRUE(out.contains("Race day: a pair every 0.5 s, a new race file after 4"))
        << out.data();
    sim.terminate();
    ASSERT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitCode(), 0);
}

} // namespace
} // namespace varrow::sim
