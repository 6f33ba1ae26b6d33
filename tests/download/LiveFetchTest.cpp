/*
 * Checks the fetch that saves only race files the store does not hold yet and counts the runs they
 * add. Files built here from simulator records are placed in the store, on the simulated device or
 * on both, and the report is compared with what was saved, which earlier version each file extends
 * and how many runs are new. One test goes through a table of single fetches, another repeats
 * fetches while the device's files grow, and the last calls the run counter and the version test
 * directly.
 */
#include "racefiles/LiveFetch.h"
#include "SimSession.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace varrow::racefiles {
namespace {

namespace rf = sim::racefile;
using sim::Scenario;
using test::SimSession;

// A two-lane race file of `pairs` pairs, entries from `first` on.
std::string twoLane(int pairs, int first = 100)
{
    // The header takes the number of runs, two for each pair.
    std::string bytes = rf::fileHeader(2 * pairs, '0', 'C', '0');
    for (int i = 0; i < pairs; ++i) {
        // Entries count on from `first`: pair 0 has 100 and 101, pair 1 has 102 and 103. Files
        // with the same `first` therefore begin with the same records, which makes twoLane(2) an
        // earlier version of twoLane(3); another `first` breaks that.
        const std::string left = "  " + std::to_string(first + 2 * i);
        const std::string right = "  " + std::to_string(first + 2 * i + 1);
        bytes += rf::twoLaneRecord({'L', left, "1000", "00500", "13000", "10100"},
                                   {'R', right, "1000", "00450", "12900", "10200"}, 'R', "00050");
    }
    return bytes;
}

std::string singleLane(int runs)
{
    std::string bytes = rf::fileHeader(runs, '1', '7', 'C');
    for (int i = 0; i < runs; ++i)
        bytes += rf::singleLaneRecord('L', "  " + std::to_string(300 + i), "00487", "0512", "01532",
                                      "06421", "15312", "09876");
    return bytes;
}

class LiveFetch : public ::testing::Test
{
  protected:
    QString store() const { return m_root.filePath(QStringLiteral("Varrow")); }
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(store())); }

    void put(const QString &name, const std::string &bytes)
    {
        m_root.writeFile(QStringLiteral("Varrow/") + name, QByteArray::fromStdString(bytes));
    }
    QByteArray stored(const QString &name) const
    {
        return m_root.readFile(QStringLiteral("Varrow/") + name);
    }
    // Includes hidden files, so a leftover temporary file would show up in the list.
    QStringList storeFiles() const
    {
        return QDir(store()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QString path(const char *name) const
    {
        return QDir(store()).filePath(QString::fromLatin1(name));
    }

    test::TempDir m_root;
};

// What one fetch saves and counts as new, by what the store already holds.
TEST_F(LiveFetch, SavesOnlyWhatIsNewAndCountsTheNewRuns)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<const char *, std::string>> before; // the store
        std::vector<std::pair<const char *, std::string>> device;
        QStringList saved;
        // Runs parallel to `saved`: one entry per saved file, empty where that file extends none.
        QStringList extends; // names
        int newRuns;
    };
    // A pair counts as two runs, so the first case has 3 x 2 + 2 = 8. In the extended case the
    // device holds 5 pairs and HEAT1-1.txt, the longest earlier version, 2, leaving 3 pairs or 6
    // runs; measured against HEAT1.txt it would be 8.
    const std::vector<Case> cases{
        {"an empty store takes everything",
         {},
         {{"HEAT1", twoLane(3)}, {"TUNE", singleLane(2)}},
         {"HEAT1.txt", "TUNE.txt"},
         {"", ""},
         8},
        {"a byte-identical file under any name is not saved again",
         {{"HEAT1.txt", twoLane(3)}, {"merged.txt", singleLane(2)}},
         {{"HEAT1", twoLane(3)}, {"TUNE", singleLane(2)}},
         {},
         {},
         0},
        {"an extended file: the next suffix, only the pairs added are new",
         {{"HEAT1.txt", twoLane(1)}, {"HEAT1-1.txt", twoLane(2)}},
         {{"HEAT1", twoLane(5)}},
         {"HEAT1-2.txt"},
         {"HEAT1-1.txt"},
         6},
        {"a same-named file that is no earlier version: every run is new",
         {{"HEAT1.txt", twoLane(2, 500)}},
         {{"HEAT1", twoLane(3)}},
         {"HEAT1-1.txt"},
         {""},
         6},
        {"a longer file of the same name is no earlier version",
         {{"HEAT1.txt", twoLane(4)}},
         {{"HEAT1", twoLane(3)}},
         {"HEAT1-1.txt"},
         {""},
         6},
        {"an earlier version under another name does not count",
         {{"OTHER.txt", twoLane(2)}},
         {{"HEAT1", twoLane(3)}},
         {"HEAT1.txt"},
         {""},
         6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(store()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(store()));
        for (const auto &[name, bytes] : c.before)
            put(QString::fromLatin1(name), bytes);
        Scenario scenario;
        for (const auto &[name, bytes] : c.device)
            scenario.withFile(name, bytes);
        SimSession s(scenario);
        ASSERT_TRUE(s.connect());

        const LiveReport r = fetchNewRaceFiles(s.link, store());
        EXPECT_EQ(r.download.outcome, DownloadReport::Outcome::Done)
            << r.download.message.toStdString();
        // Counts every file the device sent, including those already in the store.
        EXPECT_EQ(r.received, static_cast<int>(c.device.size()));
        QStringList saved;
        for (const QString &p : r.download.saved)
            saved << QFileInfo(p).fileName();
        EXPECT_EQ(saved, c.saved);
        QStringList extends;
        for (const QString &p : r.extends)
            extends << (p.isEmpty() ? QString() : QFileInfo(p).fileName());
        EXPECT_EQ(extends, c.extends);
        EXPECT_EQ(r.newRuns, c.newRuns);
        for (const QString &name : saved) {
            // Finds the device file by prefix, as HEAT1-2.txt came from HEAT1. This works while no
            // device name within a case begins with another.
            const auto sent = std::find_if(c.device.begin(), c.device.end(), [&](const auto &d) {
                return name.startsWith(QString::fromLatin1(d.first));
            });
            // Fatal, because the iterator is dereferenced next.
            ASSERT_NE(sent, c.device.end());
            EXPECT_EQ(stored(name).toStdString(), sent->second);
        }
        // A second fetch of the same files brings nothing.
        const LiveReport again = fetchNewRaceFiles(s.link, store());
        EXPECT_TRUE(again.download.saved.isEmpty());
        EXPECT_EQ(again.newRuns, 0);
    }
}

// The simulator's race day fetched round after round: every version of each file is in
// the store once, and no two files of the store hold the same bytes.
TEST_F(LiveFetch, RaceDayRoundsKeepEachVersionOnce)
{
    SimSession s(Scenario{}.withRaceDay(std::chrono::milliseconds(0), 3));
    ASSERT_TRUE(s.connect());
    int runs = 0;
    // Rounds 0, 3 and 6 add no pair, so they fetch files that have not changed and must bring no
    // runs.
    for (int round = 0; round < 8; ++round) {
        // One or two pairs timed between fetches, sometimes none.
        for (int pair = 0; pair < round % 3; ++pair)
            s.sim.update([](Scenario &sc) { sc.addRaceDayRun(); });
        const LiveReport r = fetchNewRaceFiles(s.link, store());
        ASSERT_EQ(r.download.outcome, DownloadReport::Outcome::Done);
        // Summed over all rounds: a run counted twice or missed in any fetch would shift the
        // total.
        runs += r.newRuns;
    }
    // 0+1+2+0+1+2+0+1 pairs: 7, in RACE01 (3), RACE02 (3), RACE03 (1).
    EXPECT_EQ(runs, 14);
    QSet<QByteArray> seen;
    for (const QString &name : storeFiles()) {
        const QByteArray bytes = stored(name);
        EXPECT_FALSE(seen.contains(bytes)) << "a copy: " << name.toStdString();
        seen.insert(bytes);
    }
    // Each file's last version is the timing system's.
    for (const sim::RaceFile &f : s.sim.scenario().files) {
        EXPECT_TRUE(seen.contains(QByteArray::fromStdString(f.content))) << f.name;
    }
    // Round 1 saves RACE01 with one pair and round 2 the full three as RACE01-1. Rounds 4 and 5 do
    // the same for RACE02, and round 7 starts RACE03.
    EXPECT_EQ(storeFiles(), QStringList({"RACE01-1.txt", "RACE01.txt", "RACE02-1.txt", "RACE02.txt",
                                         "RACE03.txt"}));
}

TEST_F(LiveFetch, RunsAndVersions)
{
    // The view points into the string without copying. A temporary passed to it lives until the
    // end of the full expression, long enough for the call around it.
    const auto view = [](const std::string &s) { return QByteArrayView(s.data(), s.size()); };
    EXPECT_EQ(runsIn(view(twoLane(3))), 6);
    EXPECT_EQ(runsIn(view(singleLane(4))), 4);
    EXPECT_EQ(runsIn(view("0000")), 0);
    const std::string two = twoLane(2), three = twoLane(3);
    EXPECT_TRUE(extendsRaceFile(view(three), view(two)));
    // The relation goes one way: a shorter file does not extend a longer one.
    EXPECT_FALSE(extendsRaceFile(view(two), view(three)));
    EXPECT_FALSE(extendsRaceFile(view(twoLane(3, 500)), view(two)));
    // Another kind of header is another file, whatever its records.
    std::string kph = two;
    // One byte changes and the records stay equal, so only the header can cause the refusal.
    kph[5] = '4';
    EXPECT_FALSE(extendsRaceFile(view(three), view(kph)));
}

} // namespace
} // namespace varrow::racefiles
